/*
 * Tests the SqlTransaction guard against a fresh TestBook per test: nested guards where an inner
 * one that is destroyed uncommitted drops only its own writes, a trigger that makes SQLite end the
 * whole transaction, and Database store operations run inside such a lost transaction. init builds
 * the Notes table and the trigger, and cleanup deletes the book. After a loss, every guard reports
 * it, writes are refused and no commit succeeds until all the guards are gone.
 */
#include <QtTest>

#include "store/database.h"
#include "searchfixture.h"
#include "storetest.h"
#include "testsupport.h"

namespace {
int count(const QString &table)
{
    // The table name is put into the SQL text unquoted, so this helper is only called with fixed
    // table names.
    return TestBook::value(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)).toInt();
}

// Returns the exec result, so a test can assert that a refused write gives false.
bool insert(const QString &value)
{
    QSqlQuery query;
    query.prepare(QStringLiteral("INSERT INTO Notes(Text) VALUES(?)"));
    query.addBindValue(value);
    return query.exec();
}
}

class TestSqlTransaction : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void nestedCommitAndRollback();
    void rolledBackBySqliteRefusesLaterWrites();
    void storeOperationAfterLostTransaction();

private:
    TestBook *book = nullptr;
};

void TestSqlTransaction::init()
{
    // A new book for each test, so the Notes table and the trigger start empty every time.
    book = new TestBook;
    QSqlQuery query;
    SQL_OK(query, QStringLiteral("CREATE TABLE Notes(Text TEXT)"));
    // Stands for a full disk: SQLite ends the whole transaction by itself.
    SQL_OK(query, QStringLiteral("CREATE TRIGGER full BEFORE INSERT ON Notes WHEN NEW.Text = 'boom' "
                                 "BEGIN SELECT RAISE(ROLLBACK, 'database or disk is full'); END"));
}

void TestSqlTransaction::cleanup()
{
    delete book;
    book = nullptr;
}

void TestSqlTransaction::nestedCommitAndRollback()
{
    {
        SqlTransaction outer;
        QVERIFY(insert(QStringLiteral("kept")));
        {
            // An inner guard opened while the outer one is active is active too; it is destroyed
            // without commit, so only "dropped" is undone.
            SqlTransaction inner;
            QVERIFY(inner.isActive());
            QVERIFY(insert(QStringLiteral("dropped")));
        }
        {
            SqlTransaction inner;
            QVERIFY(insert(QStringLiteral("inner kept")));
            // Committing the inner guard keeps "inner kept", but only once the outer guard commits
            // as well.
            QVERIFY(inner.commit());
        }
        QVERIFY(!outer.lost());
        QVERIFY(outer.commit());
    }
    // The expected order, "kept" then "inner kept", also shows that "dropped" is gone.
    QCOMPARE(TestBook::column(QStringLiteral("SELECT Text FROM Notes")), (QStringList{"kept", "inner kept"}));
    // With every guard gone, a plain insert is kept on its own, so the count is 3: kept, inner
    // kept and after.
    QVERIFY(insert(QStringLiteral("after")));
    QCOMPARE(count(QStringLiteral("Notes")), 3);
}

void TestSqlTransaction::rolledBackBySqliteRefusesLaterWrites()
{
    {
        SqlTransaction outer;
        SqlTransaction inner;
        QVERIFY(insert(QStringLiteral("first")));
        QVERIFY(!inner.lost());
        // "boom" fires RAISE(ROLLBACK), so SQLite ends the whole transaction and both guards
        // report it as lost.
        QVERIFY(!insert(QStringLiteral("boom")));
        QVERIFY(inner.lost());
        QVERIFY(outer.lost());
        // Outside the transaction each of these would be committed on its own.
        QVERIFY(!insert(QStringLiteral("stray")));
        // A guard created after the loss never becomes active, and its commit fails.
        SqlTransaction late;
        QVERIFY(!late.isActive());
        QVERIFY(!late.commit());
        QVERIFY(!inner.commit());
        QVERIFY(!outer.commit());
        QVERIFY(!outer.error().isEmpty());
    }
    // Zero rows: "first" went with the rolled-back transaction, and "stray" was refused.
    QCOMPARE(count(QStringLiteral("Notes")), 0);
    QVERIFY(book->logText().contains(QLatin1String("was rolled back by SQLite before its commit")));
    // Once the guards are gone, writing works again.
    QVERIFY(insert(QStringLiteral("after")));
    QCOMPARE(count(QStringLiteral("Notes")), 1);
}

// A store operation that runs inside a caller's transaction after SQLite
// ended it writes nothing: its own guard does not start and its statements
// would not be kept.
void TestSqlTransaction::storeOperationAfterLostTransaction()
{
    QVERIFY(addAccount(QStringLiteral("Wallet"), 0));
    QVERIFY(addAccount(QStringLiteral("Purse"), 0));
    QVERIFY(addRow(QStringLiteral("Wallet"), {"ID", "ExchangeDate", "Income"}, {0, "2010-01-01 00:00:00", 10}));
    Database store;
    LogCapture log;
    {
        SqlTransaction caller;
        QVERIFY(!insert(QStringLiteral("boom")));
        QVERIFY(caller.lost());
        const QStringList request = {QStringLiteral("2010-03-05 11:00:00"), QStringLiteral("25"),
                                     QStringLiteral("Wallet"), QStringLiteral("Purse"), QString(),
                                     QStringLiteral("move")};
        // transfer answers 0 here, and Wallet keeping its single row with Purse empty shows that
        // nothing was written.
        QCOMPARE(store.transfer(request), 0);
        QVERIFY(!store.clear(QStringLiteral("Wallet")));
    }
    QCOMPARE(count(QStringLiteral("Wallet")), 1);
    QCOMPARE(count(QStringLiteral("Purse")), 0);
    QVERIFY(log.contains(QStringLiteral("the enclosing transaction was already rolled back")));
}

QTEST_MAIN(TestSqlTransaction)
#include "tst_sqltransaction.moc"
