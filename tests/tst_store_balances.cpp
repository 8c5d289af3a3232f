#include <QtTest>

#include "app/clock.h"
#include "store/database.h"
#include "storetest.h"
#include "testsupport.h"

class TestStoreBalances : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void balanceByLayout_data();
    void balanceByLayout();
    void emptyAndUnknownAccounts();
    void storedBalance();
};

namespace {

struct Row {
    const char *date;
    int category;
    const char *income;
    const char *expense;
    const char *fee;
};

} // namespace

void TestStoreBalances::cleanup()
{
    Clock::setNow(QDateTime());
}

void TestStoreBalances::balanceByLayout_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QList<Row>>("records");
    QTest::addColumn<double>("balance");
    const QList<Row> cashRows{{"2026-01-02 10:00:00", 94, "100", "0", "0"}, {"2026-01-03 10:00:00", 17, "0", "30", "0"}};
    QTest::newRow("cash") << 0 << 0 << cashRows << 70.0;
    QList<Row> earlier = cashRows;
    earlier << Row{"2025-12-31 23:59:59", 17, "0", "0.35", "0"};
    QTest::newRow("cash, a row dated before the others") << 0 << 0 << earlier << 69.65;
    QTest::newRow("other") << 5 << 0 << cashRows << 70.0;
    QTest::newRow("passbook") << 1 << 0 << cashRows << 70.0;
    const QList<Row> cardRows{{"2026-01-02 10:00:00", 0, "100", "20", "1.5"}};
    QTest::newRow("bank card with fee") << 2 << 0 << cardRows << 78.5;
    QTest::newRow("credit card with fee") << 3 << 0 << cardRows << 78.5;
    const QList<Row> debtRows{{"2026-01-02 10:00:00", 5, "0", "500", "0"},
                              {"2026-01-03 10:00:00", 7, "200", "0", "0"},
                              {"2026-01-04 10:00:00", 17, "0", "1000", "0"}};
    QTest::newRow("debit-credit, lent") << 4 << 0 << debtRows << 500.0;
    QTest::newRow("debit-credit, borrowed") << 4 << 1 << debtRows << 200.0;
    QTest::newRow("rounded to cents")
        << 0 << 0 << QList<Row>{{"2026-01-02 10:00:00", 94, "0.1", "0", "0"}, {"2026-01-02 10:00:00", 94, "0.2", "0", "0"},
                                {"2026-01-02 11:00:00", 94, "10.004", "0", "0"}}
        << 10.3;
}

void TestStoreBalances::balanceByLayout()
{
    QFETCH(int, type);
    QFETCH(int, kind);
    QFETCH(QList<Row>, records);
    QFETCH(double, balance);
    TestBook book;
    QVERIFY(addAccount(QStringLiteral("Acc"), type));
    Database store;
    for (const Row &row : records) {
        QStringList list = longRecord(QLatin1String(row.date), row.category, QLatin1String(row.income),
                                      QLatin1String(row.expense), QStringLiteral("Acc"), -1);
        list[5] = QLatin1String(row.fee);
        QVERIFY(store.insert(QStringLiteral("Acc"), type, list));
    }
    LogCapture log;
    QCOMPARE(store.readbalance(QStringLiteral("Acc"), kind), balance);
    QVERIFY(log.contains(QStringLiteral("account :Acc bal:%1").arg(balance)));
}

void TestStoreBalances::emptyAndUnknownAccounts()
{
    TestBook book;
    QVERIFY(addAccount(QStringLiteral("Empty"), 2));
    Database store;
    LogCapture log;
    QCOMPARE(store.readbalance(QString(), 0), 0.0);
    QVERIFY(log.lines.isEmpty());
    QCOMPARE(store.readbalance(QStringLiteral("Empty"), 0), 0.0);
    QVERIFY(log.lines.last().endsWith(QStringLiteral("account :Empty bal:\"")));
    QCOMPARE(store.readbalance(QStringLiteral("Nobody"), 0), 0.0);
    QVERIFY(log.contains(QStringLiteral("account:Nobody error:")));
}

void TestStoreBalances::storedBalance()
{
    TestBook book;
    QVERIFY(addAccount(QStringLiteral("O'Brien's card"), 3, QString(), QStringLiteral("5000")));
    Clock::setNow(QDateTime(QDate(2026, 5, 6), QTime(7, 8, 9)));
    Database store;
    QVERIFY(store.accbalances(QStringLiteral("O'Brien's card"), 6200));
    QCOMPARE(rows("SELECT AccBalances, typeof(AccBalances), LastExchangeDate FROM Vek_AccProp"),
             QStringList{"6200|integer|2026-05-06 07:08:09"});
    QVERIFY(store.accbalances(QStringLiteral("O'Brien's card"), -1200.25));
    QCOMPARE(rows("SELECT AccBalances FROM Vek_AccProp"), QStringList{"-1200.25"});
    // A name that matches no row is no failure.
    QVERIFY(store.accbalances(QStringLiteral("Nobody"), 1));
    QSqlQuery query;
    SQL_OK(query, QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON Vek_AccProp BEGIN SELECT RAISE(ABORT,'no'); END"));
    LogCapture log;
    QVERIFY(!store.accbalances(QStringLiteral("O'Brien's card"), 1));
    QVERIFY(log.contains(QStringLiteral("Account the balance of the property and the last date of update failedd")));
    QVERIFY(log.contains(QStringLiteral("account properties  update command failedd:no")));
}

QTEST_GUILESS_MAIN(TestStoreBalances)
#include "tst_store_balances.moc"
