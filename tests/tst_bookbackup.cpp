/*
 * Exercises BookBackup on real book files made by the test fixture: taking a backup from an open
 * connection or from the file, refusing files that are not books, rotating old backups, listing
 * them, and restoring one over a changed, damaged or locked book. Each test builds its book with
 * TestBook and fillBook, then judges results with BookSafety::check, bookContent and raw file
 * bytes. Tests that restore first close the default connection with closeBook. They also check the
 * copy of the book's state taken just before a restore replaces it, and what becomes of the book's
 * lock.
 */
#include <QDir>
#include <QtTest>

#include "bookfilefixture.h"
#include "store/bookbackup.h"
#include "store/booklock.h"
#include "store/booksafety.h"
#include "testsupport.h"

namespace {

// Parses one fixed shape, so at("2026-03-04 05:06:07") is the moment that backup names carry as
// 20260304-050607; text in any other shape gives an invalid QDateTime.
QDateTime at(const QString &text)
{
    return QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// One backup a day at nine, from the first day to the last.
QList<QDateTime> daily(const QDate &first, const QDate &last)
{
    QList<QDateTime> moments;
    // Both ends are included: 2026-01-01 to 2026-01-05 gives five moments, and a first day after
    // the last gives an empty list.
    for (QDate day = first; day <= last; day = day.addDays(1))
        moments << QDateTime(day, QTime(9, 0));
    return moments;
}

QStringList dates(const QList<QDateTime> &moments)
{
    QStringList out;
    for (const QDateTime &moment : moments)
        out << moment.date().toString(Qt::ISODate);
    // Sorting lets expected lists be built in any order; only the date survives, so two backups on
    // one day would appear as the same string twice.
    out.sort();
    return out;
}

QStringList filesIn(const QString &folder)
{
    // Only plain files, sorted by name; with the yyyyMMdd-HHmmss stamp that order is also oldest
    // first, and a folder that does not exist yields an empty list.
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

void closeBook()
{
    // The false argument fetches the default connection without opening it, then closes it; the
    // tests call this before a restore, so the book is no longer open in this process.
    QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false).close();
}

} // namespace

class TestBookBackup : public QObject
{
    Q_OBJECT

private slots:
    void backupIsTheSameBook();
    void backupRefusesWhatIsNoBook();
    void rotation_data();
    void rotation();
    void listShowsDateSizeAndRecords();
    void restoreBringsBackTheBackup();
    void restoreOverDamagedBook();
    void restoreRefused();
};

void TestBookBackup::backupIsTheSameBook()
{
    TestBook book;
    fillBook(300);
    const QString folder = BookBackup::defaultFolder(book.bookFile());
    // The backup folder sits beside the book, named after the book file plus "-backups".
    QCOMPARE(folder, book.bookFile() + QStringLiteral("-backups"));
    const QString content = bookContent(book.bookFile());
    QVERIFY(!content.isEmpty());

    // backupConnection copies through the open default connection, while backupFile copies from
    // the file on disk; the loop below holds both to the same content.
    const BookBackup::Outcome first =
        BookBackup::backupConnection(QSqlDatabase::database(), book.bookFile(), folder, at("2026-03-04 05:06:07"));
    QVERIFY2(first.ok, qPrintable(first.problem));
    QCOMPARE(first.path, QDir(folder).filePath(QStringLiteral("book-20260304-050607.cpd")));
    // Taken in the same second: a name of its own, not over the first.
    const BookBackup::Outcome second = BookBackup::backupFile(book.bookFile(), folder, at("2026-03-04 05:06:07"));
    QVERIFY2(second.ok, qPrintable(second.problem));
    // Two backups in the same second must not collide: the second one gets a "-2" before the
    // extension.
    QCOMPARE(second.path, QDir(folder).filePath(QStringLiteral("book-20260304-050607-2.cpd")));
    // "-2.cpd" sorts before ".cpd" because '-' comes before '.', so the newer file is listed first
    // here.
    QCOMPARE(filesIn(folder), QStringList({"book-20260304-050607-2.cpd", "book-20260304-050607.cpd"}));

    // Each copy must pass the integrity check and match the book in content, in record count (300)
    // and in the income sums of both accounts.
    for (const QString &path : {first.path, second.path}) {
        QVERIFY(BookSafety::check(path).ok());
        QCOMPARE(bookContent(path), content);
        QCOMPARE(BookBackup::recordCount(path), qint64(300));
        QCOMPARE(incomeSum(path, "Cash"), incomeSum(book.bookFile(), "Cash"));
        QCOMPARE(incomeSum(path, "Savings"), incomeSum(book.bookFile(), "Savings"));
    }
}

void TestBookBackup::backupRefusesWhatIsNoBook()
{
    TestBook book(false);
    const QString folder = book.path() + QStringLiteral("/backups");
    QFile empty(book.path() + QStringLiteral("/empty.cpd"));
    QVERIFY(empty.open(QIODevice::WriteOnly));
    empty.close();
    QFile text(book.path() + QStringLiteral("/text.cpd"));
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write(QByteArray("not a book at all, just some words\n").repeated(300));
    text.close();

    // A missing file, a zero-length file and a text file of 300 repeated lines must each fail with
    // a problem text that is not empty.
    for (const char *name : {"missing.cpd", "empty.cpd", "text.cpd"}) {
        const BookBackup::Outcome outcome =
            BookBackup::backupFile(book.path() + '/' + QLatin1String(name), folder, at("2026-01-01 00:00:00"));
        QVERIFY2(!outcome.ok, name);
        QVERIFY2(!outcome.problem.isEmpty(), name);
    }
    // No file may land in the folder; this comparison also holds if the folder was never created.
    QCOMPARE(filesIn(folder), QStringList());
}

void TestBookBackup::rotation_data()
{
    // Each row gives the moments at which backups are made, the two rotation limits, and the
    // moments expected to survive.
    QTest::addColumn<QList<QDateTime>>("moments");
    QTest::addColumn<int>("keepNewest");
    QTest::addColumn<int>("keepMonths");
    QTest::addColumn<QList<QDateTime>>("kept");

    // Five backups stay under a limit of ten newest, so nothing is removed.
    QTest::newRow("fewer than the newest kept") << daily(QDate(2026, 1, 1), QDate(2026, 1, 5)) << 10 << 12
                                                 << daily(QDate(2026, 1, 1), QDate(2026, 1, 5));

    // Fourteen months of daily backups: the last ten days, and the first of
    // each month of the last year; January and February 2025 are gone.
    QList<QDateTime> yearly = daily(QDate(2026, 2, 6), QDate(2026, 2, 15));
    for (QDate month(2025, 3, 1); month <= QDate(2026, 2, 1); month = month.addMonths(1))
        yearly << QDateTime(month, QTime(9, 0));
    QTest::newRow("daily over fourteen months") << daily(QDate(2025, 1, 1), QDate(2026, 2, 15)) << 10 << 12
                                                << yearly;

    // Months with few backups keep their first one; a month without any
    // keeps nothing from another.
    QList<QDateTime> sparse{at("2025-06-10 08:00:00"), at("2025-06-20 08:00:00"), at("2025-09-05 08:00:00")};
    sparse << daily(QDate(2025, 12, 1), QDate(2025, 12, 12));
    QList<QDateTime> sparseKept{at("2025-06-10 08:00:00"), at("2025-09-05 08:00:00")};
    // Worked through: December 1 to 12 is twelve days; the ten newest are December 3 to 12,
    // December 1 stays as its month's first, and December 2 goes; June 20 goes because June 10 is
    // June's first.
    sparseKept << QDateTime(QDate(2025, 12, 1), QTime(9, 0)) << daily(QDate(2025, 12, 3), QDate(2025, 12, 12));
    QTest::newRow("gaps between months") << sparse << 10 << 12 << sparseKept;

    QList<QDateTime> small = daily(QDate(2026, 3, 8), QDate(2026, 3, 10));
    small << QDateTime(QDate(2026, 3, 1), QTime(9, 0)) << QDateTime(QDate(2026, 2, 1), QTime(9, 0));
    // With limits 3 and 2: March 8 to 10 are the three newest, March 1 and February 1 are the
    // firsts of the two months kept, and all of January falls outside.
    QTest::newRow("counts from the configuration") << daily(QDate(2026, 1, 1), QDate(2026, 3, 10)) << 3 << 2
                                                   << small;
}

void TestBookBackup::rotation()
{
    QFETCH(QList<QDateTime>, moments);
    QFETCH(int, keepNewest);
    QFETCH(int, keepMonths);
    QFETCH(QList<QDateTime>, kept);

    TestBook book(false);
    const QString folder = BookBackup::defaultFolder(book.bookFile());
    QVERIFY(QDir().mkpath(folder));
    // Files that are not this book's backups are never touched.
    const QStringList strangers{"notes.txt", "other-20200101-000000.cpd", "book-20200101-000000.cpd.old"};
    for (const QString &name : strangers) {
        QFile file(QDir(folder).filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

    // As the program does: a backup, then the rotation, at each moment.
    for (const QDateTime &moment : moments) {
        // The files are left empty, so what survives rests on their names alone.
        QFile file(QDir(folder).filePath(BookBackup::fileName(book.bookFile(), moment)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // Rotation runs after every backup with that backup's moment as now, so a file removed
        // early cannot come back at a later step.
        BookBackup::rotate(book.bookFile(), folder, moment, keepNewest, keepMonths);
    }

    QStringList left;
    for (const QString &name : filesIn(folder)) {
        if (!strangers.contains(name)) {
            QVERIFY2(name.startsWith(QStringLiteral("book-")), qPrintable(name));
            // mid(5, 15) skips "book-" and takes the 15-character stamp:
            // "book-20260304-050607.cpd" gives "20260304-050607", hence 2026-03-04.
            left << QDateTime::fromString(name.mid(5, 15), QStringLiteral("yyyyMMdd-HHmmss")).date().toString(Qt::ISODate);
        }
    }
    for (const QString &name : strangers)
        QVERIFY2(filesIn(folder).contains(name), qPrintable(name));
    QCOMPARE(left, dates(kept));
}

void TestBookBackup::listShowsDateSizeAndRecords()
{
    TestBook book;
    fillBook(20);
    const QString folder = BookBackup::defaultFolder(book.bookFile());
    // The first backup holds 20 records; after one insert, the second holds 21.
    QVERIFY(BookBackup::backupConnection(QSqlDatabase::database(), book.bookFile(), folder, at("2026-01-02 10:00:00")).ok);
    Database store;
    QVERIFY(store.insert("Cash", 0, longRecord("2026-05-05 10:00:00", 23, "7", "0", "Cash", -1)));
    QVERIFY(BookBackup::backupConnection(QSqlDatabase::database(), book.bookFile(), folder, at("2026-02-03 10:00:00")).ok);
    // Something with a backup's name that is no book.
    QFile broken(QDir(folder).filePath(BookBackup::fileName(book.bookFile(), at("2026-01-01 10:00:00"))));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("garbage");
    broken.close();

    const QList<BookBackup::Entry> entries = BookBackup::list(book.bookFile(), folder);
    // The list is expected newest first, and the garbage file is kept in it with records -1 rather
    // than dropped.
    QCOMPARE(entries.size(), 3);
    QCOMPARE(entries.at(0).when, at("2026-02-03 10:00:00"));
    QCOMPARE(entries.at(0).records, qint64(21));
    QCOMPARE(entries.at(1).when, at("2026-01-02 10:00:00"));
    QCOMPARE(entries.at(1).records, qint64(20));
    QCOMPARE(entries.at(2).records, qint64(-1));
    for (const BookBackup::Entry &entry : entries)
        QCOMPARE(entry.size, QFileInfo(entry.path).size());
}

void TestBookBackup::restoreBringsBackTheBackup()
{
    TestBook book;
    fillBook(300);
    const QString folder = BookBackup::defaultFolder(book.bookFile());
    const BookBackup::Outcome saved =
        BookBackup::backupConnection(QSqlDatabase::database(), book.bookFile(), folder, at("2026-01-02 10:00:00"));
    QVERIFY(saved.ok);
    const QString good = bookContent(book.bookFile());
    {
        // The Database is scoped so that it is destroyed before the book is closed and restored.
        Database store;
        QVERIFY(store.insert("Cash", 0, longRecord("2026-05-05 10:00:00", 23, "7", "0", "Cash", -1)));
        QVERIFY(store.del("Savings", 1));
    }
    const QString changed = bookContent(book.bookFile());
    QVERIFY(changed != good);
    closeBook();

    // The restore moment names the copy of the current book that is saved before the backup is put
    // back, returned in restored.path.
    const BookBackup::Outcome restored =
        BookBackup::restore(book.bookFile(), saved.path, folder, at("2026-01-03 10:00:00"));
    QVERIFY2(restored.ok, qPrintable(restored.problem));
    QCOMPARE(bookContent(book.bookFile()), good);
    QVERIFY(BookSafety::check(book.bookFile()).ok());
    // The state before the restore was saved first.
    QCOMPARE(restored.path, QDir(folder).filePath(QStringLiteral("book-20260103-100000.cpd")));
    QCOMPARE(bookContent(restored.path), changed);
    // The lock taken for the restore is given back.
    QVERIFY(!QFileInfo::exists(BookLock::lockPath(book.bookFile())));
}

void TestBookBackup::restoreOverDamagedBook()
{
    TestBook book;
    // fillBook takes 600 records here, and overwriteMiddle must leave the book failing its check.
    fillBook(600);
    const QString folder = BookBackup::defaultFolder(book.bookFile());
    const BookBackup::Outcome saved =
        BookBackup::backupConnection(QSqlDatabase::database(), book.bookFile(), folder, at("2026-01-02 10:00:00"));
    QVERIFY(saved.ok);
    const QString good = bookContent(book.bookFile());
    closeBook();
    overwriteMiddle(book.bookFile());
    const QByteArray damaged = fileBytes(book.bookFile());
    QVERIFY(!BookSafety::check(book.bookFile()).ok());
    // A journal left beside the damaged book must not be played into the
    // restored one.
    QFile journal(book.bookFile() + QStringLiteral("-journal"));
    // Four KiB of 0x01 bytes stand in the journal's place; after the restore the file must be
    // gone.
    QVERIFY(journal.open(QIODevice::WriteOnly));
    journal.write(QByteArray(4096, '\x01'));
    journal.close();

    const BookBackup::Outcome restored =
        BookBackup::restore(book.bookFile(), saved.path, folder, at("2026-01-03 10:00:00"));
    QVERIFY2(restored.ok, qPrintable(restored.problem));
    QVERIFY(!QFileInfo::exists(journal.fileName()));
    QVERIFY(BookSafety::check(book.bookFile()).ok());
    QCOMPARE(bookContent(book.bookFile()), good);
    // The damaged state is kept, byte for byte.
    QVERIFY(!restored.path.isEmpty());
    // The copy taken before the restore keeps the damaged file byte for byte, not a repaired
    // version.
    QCOMPARE(fileBytes(restored.path), damaged);
}

void TestBookBackup::restoreRefused()
{
    TestBook book;
    fillBook(300);
    const QString folder = BookBackup::defaultFolder(book.bookFile());
    const BookBackup::Outcome saved =
        BookBackup::backupConnection(QSqlDatabase::database(), book.bookFile(), folder, at("2026-01-02 10:00:00"));
    QVERIFY(saved.ok);
    {
        Database store;
        QVERIFY(store.insert("Cash", 0, longRecord("2026-05-05 10:00:00", 23, "7", "0", "Cash", -1)));
    }
    closeBook();
    const QByteArray before = fileBytes(book.bookFile());

    // Another holder of the book.
    {
        // Another BookLock in this same process takes the book, so the refusal's text must name
        // this test's own process id.
        BookLock other(book.bookFile());
        QCOMPARE(other.acquire(), BookLock::Result::Taken);
        const BookBackup::Outcome refused =
            BookBackup::restore(book.bookFile(), saved.path, folder, at("2026-01-03 10:00:00"));
        QVERIFY(!refused.ok);
        QVERIFY2(refused.problem.contains(QString::number(QCoreApplication::applicationPid())),
                 qPrintable(refused.problem));
        QCOMPARE(fileBytes(book.bookFile()), before);
        // The folder still holds only the first backup: a refused restore saves no copy of the
        // current state.
        QCOMPARE(filesIn(folder).size(), 1);
    }

    // A backup that does not pass the check.
    QVERIFY(QFile::copy(saved.path, book.path() + QStringLiteral("/broken.cpd")));
    // A damaged copy of the backup is refused too, and again neither the book nor the folder
    // changes.
    overwriteMiddle(book.path() + QStringLiteral("/broken.cpd"));
    const BookBackup::Outcome broken =
        BookBackup::restore(book.bookFile(), book.path() + QStringLiteral("/broken.cpd"), folder, at("2026-01-03 10:00:00"));
    QVERIFY(!broken.ok);
    QCOMPARE(fileBytes(book.bookFile()), before);
    QCOMPARE(filesIn(folder).size(), 1);

    // The caller's own lock on the book does not stand in the way.
    BookLock mine(book.bookFile());
    QCOMPARE(mine.acquire(), BookLock::Result::Taken);
    const BookBackup::Outcome restored =
        BookBackup::restore(book.bookFile(), saved.path, folder, at("2026-01-03 10:00:00"), &mine);
    QVERIFY2(restored.ok, qPrintable(restored.problem));
    QVERIFY(mine.isLocked());
    QCOMPARE(bookContent(book.bookFile()), bookContent(saved.path));
}

QTEST_MAIN(TestBookBackup)
#include "tst_bookbackup.moc"
