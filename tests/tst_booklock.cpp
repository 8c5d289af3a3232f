/*
 * Checks BookLock, the lock file kept beside a book, first between two holders in one process and
 * then against a separate helper process that holds the lock until it is killed. The second test
 * also shows holderOf naming the holder's process id, host and program, BookBackup::restore
 * refusing a held book, and a lock left by a killed process being taken over.
 */
#include <QProcess>
#include <QtTest>

#include "bookfilefixture.h"
#include "store/bookbackup.h"
#include "store/booklock.h"
#include "testsupport.h"

class TestBookLock : public QObject
{
    Q_OBJECT

private slots:
    void oneHolderAtATime();
    void otherProcessHoldsTheBook();
};

void TestBookLock::oneHolderAtATime()
{
    TestBook book(false);
    BookLock first(book.bookFile());
    QCOMPARE(first.acquire(), BookLock::Result::Taken);
    // The lock file is the book's path with ".lock" appended.
    QCOMPARE(BookLock::lockPath(book.bookFile()), book.bookFile() + QStringLiteral(".lock"));
    QVERIFY(QFileInfo::exists(book.bookFile() + QStringLiteral(".lock")));

    BookLock second(book.bookFile());
    // Holding is not per process: a second BookLock in the same process is refused, and its
    // problem text names this process's id.
    QCOMPARE(second.acquire(), BookLock::Result::HeldElsewhere);
    QVERIFY2(second.problem().contains(QString::number(QCoreApplication::applicationPid())),
             qPrintable(second.problem()));
    QVERIFY(!second.isLocked());

    // Releasing deletes the lock file, after which the second lock can take the book.
    first.release();
    QVERIFY(!QFileInfo::exists(BookLock::lockPath(book.bookFile())));
    QCOMPARE(second.acquire(), BookLock::Result::Taken);
}

// A second instance sees the book as held, with the holder's process and
// host; once the holder is killed, its lock is stale and is taken over.
void TestBookLock::otherProcessHoldsTheBook()
{
    TestBook book;
    fillBook(50);
    QSqlDatabase::database().close();
    const QString backup =
        BookBackup::backupFile(book.bookFile(), BookBackup::defaultFolder(book.bookFile()), QDateTime::currentDateTime())
            .path;
    QVERIFY(!backup.isEmpty());

    QProcess holder;
    // The helper program gets the book path; the test waits up to ten seconds for its "locked"
    // line, so the lock exists before anything below runs.
    holder.start(QStringLiteral(BOOKHOLDER_PATH), {book.bookFile()});
    QVERIFY(holder.waitForStarted());
    QVERIFY(holder.waitForReadyRead(10000));
    QCOMPARE(holder.readLine().trimmed(), QByteArray("locked"));

    BookLock mine(book.bookFile());
    QCOMPARE(mine.acquire(), BookLock::Result::HeldElsewhere);
    const BookLock::Holder held = BookLock::holderOf(book.bookFile());
    QVERIFY(held.known);
    QCOMPARE(held.pid, holder.processId());
    QCOMPARE(held.host, QSysInfo::machineHostName());
    QVERIFY2(held.app.contains(QStringLiteral("bookholder")), qPrintable(held.app));
    QVERIFY(mine.problem().contains(QString::number(holder.processId())));
    // Nothing is restored over a book that another instance holds.
    const QByteArray before = fileBytes(book.bookFile());
    QVERIFY(!BookBackup::restore(book.bookFile(), backup, BookBackup::defaultFolder(book.bookFile()),
                                 QDateTime::currentDateTime())
                 .ok);
    QCOMPARE(fileBytes(book.bookFile()), before);

    holder.kill(); // SIGKILL: the lock file stays behind
    QVERIFY(holder.waitForFinished());
    // The killed holder never released, so its lock file is still present.
    QVERIFY(QFileInfo::exists(BookLock::lockPath(book.bookFile())));

    // The stale lock is taken over, and holderOf now reports this process's id.
    QCOMPARE(mine.acquire(), BookLock::Result::Taken);
    QCOMPARE(BookLock::holderOf(book.bookFile()).pid, QCoreApplication::applicationPid());
}

QTEST_MAIN(TestBookLock)
#include "tst_booklock.moc"
