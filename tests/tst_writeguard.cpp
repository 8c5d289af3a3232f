/*
 * Tests a WriteGuard installed on the default database connection: a callback set with
 * setBeforeFirstWrite runs before the first real write to the book and can block it, and
 * setWritesAllowed(false) makes writes fail. Each test fills a fresh TestBook, snapshots its
 * content with bookContent, and compares that snapshot with the book or the backup afterwards.
 * Each test installs the guard and uninstalls it at the end.
 */
#include <QtTest>

#include "bookfilefixture.h"
#include "store/bookbackup.h"
#include "store/database.h"
#include "store/writeguard.h"
#include "testsupport.h"

class TestWriteGuard : public QObject
{
    Q_OBJECT

private slots:
    void backupBeforeTheFirstWrite();
    void heldBackWritesAreRefused();
};

// The backup taken by the callback holds the book as it was before the
// first write; reading and temporary tables do not count as writing.
void TestWriteGuard::backupBeforeTheFirstWrite()
{
    TestBook book;
    fillBook(10);
    const QString before = bookContent(book.bookFile());
    const QString folder = BookBackup::defaultFolder(book.bookFile());
    WriteGuard guard;
    int calls = 0;
    QString backup;
    // The callback reports success only when backupFile returned a non-empty path, so a failed
    // backup would keep the write out.
    guard.setBeforeFirstWrite([&] {
        ++calls;
        backup = BookBackup::backupFile(book.bookFile(), folder, QDateTime(QDate(2026, 1, 1), QTime(8, 0))).path;
        return !backup.isEmpty();
    });
    QVERIFY(guard.install(QSqlDatabase::database()));

    QSqlQuery query;
    SQL_OK(query, "SELECT COUNT(*) FROM Cash");
    SQL_OK(query, "CREATE TEMP TABLE scratch(x int)");
    SQL_OK(query, "INSERT INTO scratch VALUES(1)");
    // A SELECT and writes to a TEMP table leave the callback uncalled and hasWritten false.
    QCOMPARE(calls, 0);
    QVERIFY(!guard.hasWritten());

    Database store;
    {
        SqlTransaction transaction;
        QVERIFY(store.insert("Cash", 0, longRecord("2026-05-05 10:00:00", 23, "7", "0", "Cash", -1)));
        QVERIFY(store.insert("Cash", 0, longRecord("2026-05-06 10:00:00", 23, "8", "0", "Cash", -1)));
        QVERIFY(transaction.commit());
    }
    QVERIFY(store.del("Savings", 1));
    // Two inserts committed in one transaction plus a delete from another table still give exactly
    // one call.
    QCOMPARE(calls, 1);
    QVERIFY(guard.hasWritten());
    QCOMPARE(bookContent(backup), before);
    QVERIFY(bookContent(book.bookFile()) != before);
    guard.uninstall(QSqlDatabase::database());
}

void TestWriteGuard::heldBackWritesAreRefused()
{
    TestBook book;
    fillBook(10);
    const QString before = bookContent(book.bookFile());
    WriteGuard guard;
    QVERIFY(guard.install(QSqlDatabase::database()));

    guard.setWritesAllowed(false);
    Database store;
    // Both the insert and the table creation fail while writes are held back.
    QVERIFY(!store.insert("Cash", 0, longRecord("2026-05-05 10:00:00", 23, "7", "0", "Cash", -1)));
    QVERIFY(!store.createAccTable(0, "Other"));
    QSqlQuery query;
    QVERIFY(!query.exec("DELETE FROM Cash"));
    QVERIFY2(query.lastError().text().contains("not authorized"), qPrintable(query.lastError().text()));
    // Reads keep working while writes are held back, and the book file stays unchanged.
    SQL_OK(query, "SELECT COUNT(*) FROM Cash");
    QCOMPARE(bookContent(book.bookFile()), before);

    // A callback that fails keeps the write out too, and is asked again.
    guard.setWritesAllowed(true);
    int calls = 0;
    // The counter makes the first call return false and the second return true, so only the second
    // DELETE goes through.
    guard.setBeforeFirstWrite([&] { return ++calls > 1; });
    QVERIFY(!query.exec("DELETE FROM Cash WHERE ID = 0"));
    QCOMPARE(bookContent(book.bookFile()), before);
    SQL_OK(query, "DELETE FROM Cash WHERE ID = 0");
    QCOMPARE(calls, 2);
    QVERIFY(bookContent(book.bookFile()) != before);
    guard.uninstall(QSqlDatabase::database());
}

QTEST_MAIN(TestWriteGuard)
#include "tst_writeguard.moc"
