#include <QtTest>

#include "bookfilefixture.h"
#include "store/booksafety.h"
#include "testsupport.h"

class TestBookSafety : public QObject
{
    Q_OBJECT

private slots:
    void durabilitySettings();
    void busyBookIsBusyNotDamaged();
};

// A book left in WAL mode is put back to a rollback journal; a read-only
// connection only gets the busy timeout.
void TestBookSafety::durabilitySettings()
{
    TestBook book;
    fillBook(5);
    QSqlDatabase db = QSqlDatabase::database();
    // WAL is set first so that the test can see applyDurability switch it back.
    QCOMPARE(TestBook::value("PRAGMA journal_mode = WAL").toString(), QString("wal"));
    QString problem;
    QVERIFY2(BookSafety::applyDurability(db, &problem), qPrintable(problem));
    QCOMPARE(TestBook::value("PRAGMA journal_mode").toString(), QString("delete"));
    // Synchronous level 2 is SQLite's FULL setting.
    QCOMPARE(TestBook::value("PRAGMA synchronous").toInt(), 2);
    QCOMPARE(TestBook::value("PRAGMA busy_timeout").toInt(), BookSafety::BusyTimeoutMs);
    db.close();
    // After the switch to a rollback journal, closing leaves no "-wal" file behind.
    QVERIFY(!QFileInfo::exists(book.bookFile() + "-wal"));

    db.setConnectOptions("QSQLITE_OPEN_READONLY");
    QVERIFY(db.open());
    QVERIFY2(BookSafety::applyDurability(db, &problem), qPrintable(problem));
    QCOMPARE(TestBook::value("PRAGMA busy_timeout").toInt(), BookSafety::BusyTimeoutMs);
    db.close();
    // Connect options are cleared so that later opens of this connection are no longer read-only.
    db.setConnectOptions(QString());
}

void TestBookSafety::busyBookIsBusyNotDamaged()
{
    TestBook book;
    fillBook(5);
    QSqlQuery query;
    // The exclusive transaction on the default connection keeps check's access from succeeding, so
    // the report must be Busy with "busy" in its first problem, not a damage finding.
    SQL_OK(query, "BEGIN EXCLUSIVE");
    SQL_OK(query, "DELETE FROM Cash");
    const BookSafety::Report busy = BookSafety::check(book.bookFile());
    QCOMPARE(busy.state, BookSafety::State::Busy);
    QVERIFY2(busy.problems.value(0).contains("busy"), qPrintable(busy.problems.join('\n')));
    SQL_OK(query, "ROLLBACK");
    // Once the transaction is rolled back, the same book passes, so being busy left no mark on it.
    QVERIFY(BookSafety::check(book.bookFile()).ok());
}

QTEST_MAIN(TestBookSafety)
#include "tst_booksafety.moc"
