#include <QtTest>

#include "support/clock.h"
#include "models/custommodelmenu.h"
#include "models/sqlquerymodelbill.h"
#include "support/moneyformat.h"
#include "store/database.h"
#include "store/money.h"
#include "store/recordbatch.h"
#include "store/undohistory.h"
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
    void keptInStepByEveryWrite();
    void keptThroughUndoAndRedo_data();
    void keptThroughUndoAndRedo();
    void unknownBalanceIsSummed();
    void keptFigureAnswersOnceChecked();
    void largeAccountsCheckedInBackground();
    void creditCardAvailable_data();
    void creditCardAvailable();
    void columnAddsUpToTheCent();
};

namespace {

struct Row {
    const char *date;
    int category;
    const char *income;
    const char *expense;
    const char *fee;
};

// The three figures of an account that must agree, in cents text: the stored
// AccBalances, the store's balance, and what the ledger's last row shows
// (for a credit card the limit less the payable figure, for a debit-and-
// credit account the lent less the borrowed figure).
QStringList figures(const QString &name, int type)
{
    Database store;
    const QString stored = TestBook::value(QStringLiteral("SELECT AccBalances FROM Vek_AccProp WHERE AccName = '%1'")
                                               .arg(name))
                               .toString();
    SqlQueryModelBill ledger;
    ledger.setQuery(name, type);
    while (ledger.canFetchMore())
        ledger.fetchMore();
    const int last = ledger.rowCount() - 1;
    auto cell = [&](int column) { return last < 0 ? 0.0 : ledger.data(ledger.index(last, column)).toDouble(); };
    double shown = 0;
    switch (type) {
    case 1:
        shown = cell(8);
        break;
    case 3:
        shown = TestBook::value(QStringLiteral("SELECT InitAcc FROM Vek_AccProp WHERE AccName = '%1'").arg(name))
                    .toDouble()
            - cell(10);
        break;
    case 4:
        shown = cell(8) - cell(9);
        break;
    default:
        shown = cell(10);
        break;
    }
    auto text = [](double value) { return Money::centsText(Money::toCents(value)); };
    return {stored, text(store.accountbalance(name)), text(shown)};
}

QStringList same(const QString &figure)
{
    return QStringList(3, figure);
}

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

// After every kind of record write the stored balance, the store's figure
// and the ledger's last running balance are one and the same.
void TestStoreBalances::keptInStepByEveryWrite()
{
    TestBook book;
    QVERIFY(addAccount(QStringLiteral("Cash"), 0, QString(), QStringLiteral("120")));
    QVERIFY(addAccount(QStringLiteral("Card"), 2));
    QVERIFY(addAccount(QStringLiteral("Book"), 1));
    QVERIFY(addAccount(QStringLiteral("Loans"), 4));
    Database store;
    const QString day = QStringLiteral("2026-02-0%1 10:00:00");

    // The opening record of a new account.
    QVERIFY(store.insert(QStringLiteral("Cash"), 0, longRecord(day.arg(1), 16, "120", "0", "Cash", -1)));
    QCOMPARE(figures(QStringLiteral("Cash"), 0), same(QStringLiteral("120")));

    QStringList shortRecord = longRecord(day.arg(2), 17, "0", "16.2", "Cash", -1).mid(0, 23);
    shortRecord << QStringLiteral("Cash") << QStringLiteral("-1");
    QVERIFY(store.insertshort(QStringLiteral("Cash"), 0, shortRecord));
    QCOMPARE(figures(QStringLiteral("Cash"), 0), same(QStringLiteral("103.8")));

    QVERIFY(store.update(QStringLiteral("Cash"), 0, 1, longRecord(day.arg(2), 17, "3.8", "0", QString(), 0)));
    QCOMPARE(figures(QStringLiteral("Cash"), 0), same(QStringLiteral("123.8")));

    QCOMPARE(store.transfer({day.arg(3), "50.05", "Cash", "Card", "Ann", ""}), 1);
    QCOMPARE(figures(QStringLiteral("Cash"), 0), same(QStringLiteral("73.75")));
    QCOMPARE(figures(QStringLiteral("Card"), 2), same(QStringLiteral("50.05")));

    // Changing the card half moves the cash half with it.
    QVERIFY(store.update(QStringLiteral("Card"), 2, 0, longRecord(day.arg(3), 2, "60", "0", QString(), 0)));
    QCOMPARE(figures(QStringLiteral("Cash"), 0), same(QStringLiteral("63.8")));
    QCOMPARE(figures(QStringLiteral("Card"), 2), same(QStringLiteral("60")));

    // A loan paid out of the passbook: both halves on the same side.
    QVERIFY(store.insert(QStringLiteral("Loans"), 4, longRecord(day.arg(4), 5, "0", "500", "Book", 0)));
    QVERIFY(store.insert(QStringLiteral("Book"), 1, longRecord(day.arg(4), 1, "0", "500", "Loans", 0)));
    QVERIFY(store.insert(QStringLiteral("Loans"), 4, longRecord(day.arg(5), 7, "200", "0", "Loans", -1)));
    QCOMPARE(figures(QStringLiteral("Loans"), 4), same(QStringLiteral("300")));
    QVERIFY(store.update(QStringLiteral("Book"), 1, 0, longRecord(day.arg(4), 1, "0", "450", QString(), 0)));
    QCOMPARE(figures(QStringLiteral("Loans"), 4), same(QStringLiteral("250")));
    QCOMPARE(figures(QStringLiteral("Book"), 1), same(QStringLiteral("-450")));

    QVERIFY(store.del(QStringLiteral("Cash"), 2));
    QCOMPARE(figures(QStringLiteral("Cash"), 0), same(QStringLiteral("123.8")));
    QCOMPARE(figures(QStringLiteral("Card"), 2), same(QStringLiteral("0")));

    // A batch (the text import) brings the balance in line when it is done.
    {
        auto line = [](const QString &date, int category, const char *income, const char *expense) {
            QStringList list = longRecord(date, category, QLatin1String(income), QLatin1String(expense),
                                          QStringLiteral("Cash"), -1);
            list[10] = QStringLiteral("1");
            list[21] = QStringLiteral("9");
            return list;
        };
        RecordBatch batch(QStringLiteral("Cash"), 0);
        QVERIFY(batch.ready());
        QVERIFY(batch.insert(line(day.arg(6), 17, "0", "0.35")));
        QVERIFY(batch.insert(line(day.arg(7), 94, "1000.1", "0")));
        QVERIFY(!batch.insert(line(day.arg(8), 94, "1e308", "0")));
    }
    QCOMPARE(figures(QStringLiteral("Cash"), 0), same(QStringLiteral("1123.55")));

    QVERIFY(store.clear(QStringLiteral("Cash")));
    QCOMPARE(figures(QStringLiteral("Cash"), 0), same(QStringLiteral("0")));
}

void TestStoreBalances::keptThroughUndoAndRedo_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("cash") << 0;
    QTest::newRow("passbook") << 1;
    QTest::newRow("bank card") << 2;
    QTest::newRow("credit card") << 3;
    QTest::newRow("debit-credit") << 4;
}

// Each write is one undo step; after every write, undo and redo the stored
// balance is exactly the sum of the rows, in both accounts of a transfer.
void TestStoreBalances::keptThroughUndoAndRedo()
{
    QFETCH(int, type);
    TestBook book;
    QVERIFY(addAccount(QStringLiteral("Acc"), type, QString(), QStringLiteral("1000")));
    QVERIFY(addAccount(QStringLiteral("Cash"), 0, QString(), QStringLiteral("250")));
    Database store;
    auto agree = [&](const char *when) {
        for (const auto &[name, accType] : {std::pair{QStringLiteral("Acc"), type}, std::pair{QStringLiteral("Cash"), 0}}) {
            // Stored and summed; the ledger's own figures are checked above.
            QStringList f = figures(name, accType).mid(0, 2);
            // And what a long-lived store answers, from the kept figure once it
            // found it right.
            f << Money::centsText(Money::toCents(store.accountbalance(name)));
            if (f.at(0) != f.at(1) || f.at(2) != f.at(1))
                return QStringLiteral("%1 after %2: %3").arg(name, QLatin1String(when), f.join(QLatin1Char(' ')));
        }
        return QString();
    };
    auto record = [](int day, int category, const char *income, const char *expense, const char *fee) {
        QStringList list = longRecord(QStringLiteral("2026-04-%1 08:00:00").arg(day, 2, 10, QLatin1Char('0')),
                                      category, QLatin1String(income), QLatin1String(expense), QStringLiteral("Acc"), -1);
        list[5] = QLatin1String(fee);
        return list;
    };
    const QList<std::function<bool()>> writes{
        [&] { return store.insert(QStringLiteral("Acc"), type, record(1, 5, "0.1", "0", "0")); },
        [&] { return store.insert(QStringLiteral("Acc"), type, record(2, 7, "0", "12.34", "0.05")); },
        [&] { return store.insert(QStringLiteral("Acc"), type, record(2, 17, "999999.99", "0", "0")); },
        [&] { return store.update(QStringLiteral("Acc"), type, 1, record(3, 6, "0.2", "0.3", "1.01")); },
        [&] {
            if (type != 4)
                return store.transfer({QStringLiteral("2026-04-04 08:00:00"), "70.07", "Cash", "Acc", "Ann", ""}) == 1;
            // A debit-and-credit account is paired by its own two records.
            return store.insert(QStringLiteral("Acc"), type, longRecord(QStringLiteral("2026-04-04 08:00:00"), 5, "0",
                                                                        "70.07", QStringLiteral("Cash"), 0))
                && store.insert(QStringLiteral("Cash"), 0, longRecord(QStringLiteral("2026-04-04 08:00:00"), 1, "0",
                                                                      "70.07", QStringLiteral("Acc"), 3));
        },
        [&] { return store.update(QStringLiteral("Cash"), 0, 0, longRecord(QStringLiteral("2026-04-05 08:00:00"), 2,
                                                                           "0", "80.08", QString(), 0)); },
        [&] { return store.del(QStringLiteral("Acc"), 0); },
        [&] { return store.del(QStringLiteral("Acc"), 3); },
    };
    const char *names[] = {"add", "add with fee", "add large", "modify", "transfer", "modify a transfer half",
                           "delete", "delete a transfer half"};
    for (int i = 0; i < writes.size(); ++i) {
        UndoStep step(QLatin1String(names[i]));
        QVERIFY2(writes.at(i)(), names[i]);
        QVERIFY(step.commit());
        QCOMPARE(agree(names[i]), QString());
    }
    for (int i = writes.size() - 1; i >= 0; --i) {
        QCOMPARE(UndoHistory::undo(), UndoHistory::Result::Done);
        QCOMPARE(agree(names[i]), QString());
    }
    QCOMPARE(figures(QStringLiteral("Acc"), type).at(1), type == 3 ? QStringLiteral("1000") : QStringLiteral("0"));
    for (int i = 0; i < writes.size(); ++i) {
        QCOMPARE(UndoHistory::redo(), UndoHistory::Result::Done);
        QCOMPARE(agree(names[i]), QString());
    }
}

// A book whose stored balance is missing (written before the store kept it)
// gets the full sum at the next write, not a change added to nothing; a new
// account starts from the sum of its rows, not from the figure it was given.
void TestStoreBalances::unknownBalanceIsSummed()
{
    TestBook book;
    QVERIFY(addAccount(QStringLiteral("Card"), 2, QString(), QStringLiteral("300")));
    QCOMPARE(rows("SELECT AccBalances FROM Vek_AccProp"), QStringList{"0"});
    Database store;
    QVERIFY(store.insert(QStringLiteral("Card"), 2, longRecord("2026-01-01 00:00:00", 0, "300", "0", "Card", -1)));
    QSqlQuery query;
    SQL_OK(query, QStringLiteral("UPDATE Vek_AccProp SET AccBalances = NULL"));
    QVERIFY(store.insert(QStringLiteral("Card"), 2, longRecord("2026-01-02 00:00:00", 3, "0", "0.5", "Card", -1)));
    QCOMPARE(figures(QStringLiteral("Card"), 2), same(QStringLiteral("299.5")));
}

// A store that found an account's kept figure equal to its rows answers
// with that figure instead of summing the rows each time, and sums again
// whenever the figure may no longer be the rows' sum.
void TestStoreBalances::keptFigureAnswersOnceChecked()
{
    TestBook book;
    QVERIFY(addAccount(QStringLiteral("Visa"), 3, QString(), QStringLiteral("1000")));
    Database store;
    QVERIFY(store.insert(QStringLiteral("Visa"), 3, longRecord("2026-01-01 00:00:00", 3, "0", "200", "Visa", -1)));
    QCOMPARE(Money::toCents(store.accountbalance(QStringLiteral("Visa"))), 80000);
    QCOMPARE(Money::toCents(store.readbalance(QStringLiteral("Visa"), 0)), -20000);
    // A row written past the store: the checked figure still answers, a
    // fresh store sums, and so does this one once told to forget.
    QSqlQuery query;
    SQL_OK(query, QStringLiteral("INSERT INTO Visa(ID, ExchangeDate, ItemOfInExp, Income, Expense, Fee) "
                                 "VALUES(7, '2026-01-02 00:00:00', 3, 0, 50, 0)"));
    QCOMPARE(Money::toCents(store.accountbalance(QStringLiteral("Visa"))), 80000);
    QCOMPARE(Money::toCents(Database().accountbalance(QStringLiteral("Visa"))), 75000);
    store.forgetKeptBalances();
    QCOMPARE(Money::toCents(store.accountbalance(QStringLiteral("Visa"))), 75000);
    // The figure is not the sum: every answer sums.
    QCOMPARE(Money::toCents(store.readbalance(QStringLiteral("Visa"), 0)), -25000);
    QVERIFY(store.refreshbalance(QStringLiteral("Visa")));
    QCOMPARE(Money::toCents(store.accountbalance(QStringLiteral("Visa"))), 75000);
    // A figure set by hand, and a new limit, are checked again.
    QVERIFY(store.accbalances(QStringLiteral("Visa"), 0));
    QCOMPARE(Money::toCents(store.accountbalance(QStringLiteral("Visa"))), 75000);
    QVERIFY(store.refreshbalance(QStringLiteral("Visa")));
    QCOMPARE(Money::toCents(store.accountbalance(QStringLiteral("Visa"))), 75000);
    SQL_OK(query, QStringLiteral("UPDATE Vek_AccProp SET InitAcc = 2000 WHERE AccName = 'Visa'"));
    QCOMPARE(Money::toCents(store.accountbalance(QStringLiteral("Visa"))), 175000);
    // And a store write keeps the figure and the answer with the rows.
    QVERIFY(store.refreshbalance(QStringLiteral("Visa")));
    QVERIFY(store.insert(QStringLiteral("Visa"), 3, longRecord("2026-01-03 00:00:00", 0, "25.5", "0", "Visa", -1)));
    QCOMPARE(Money::toCents(store.accountbalance(QStringLiteral("Visa"))), 177550);
    QCOMPARE(Money::toCents(Database().accountbalance(QStringLiteral("Visa"))), 177550);
}

// The account tree shows a large account's kept figure at once and has it
// checked on a worker thread: one that differs from the records gives way
// to their sum.
void TestStoreBalances::largeAccountsCheckedInBackground()
{
    TestBook book;
    QVERIFY(addAccount(QStringLiteral("Cash"), 0));
    QVERIFY(addAccount(QStringLiteral("Odd"), 0));
    Database store;
    for (const QString &account : {QStringLiteral("Cash"), QStringLiteral("Odd")}) {
        QVERIFY(store.insert(account, 0, longRecord("2026-01-01 00:00:00", 1, "100.25", "0", account, -1)));
        QVERIFY(store.insert(account, 0, longRecord("2026-01-02 00:00:00", 20, "0", "0.5", account, -1)));
    }
    // The kept figure of one account is wrong, as another tool may leave it.
    QSqlQuery query;
    SQL_OK(query, QStringLiteral("UPDATE Vek_AccProp SET AccBalances = 1 WHERE AccName = 'Odd'"));
    custommodelmenu::setCheckedInBackgroundFrom(2);
    custommodelmenu tree;
    QSignalSpy checked(&tree, &custommodelmenu::balancesChecked);
    tree.set();
    auto shown = [&tree](const QString &name) {
        const QList<QStandardItem *> found = tree.findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
        if (found.isEmpty())
            return QString();
        const QModelIndex at = found.first()->index();
        return at.siblingAtColumn(1).data().toString();
    };
    QCOMPARE(shown(QStringLiteral("Odd")), MoneyFormat::text(qint64(100)));
    QCOMPARE(shown(QStringLiteral("Cash")), MoneyFormat::text(qint64(9975)));
    QVERIFY(checked.wait(10000));
    custommodelmenu::setCheckedInBackgroundFrom(50000);
    QCOMPARE(shown(QStringLiteral("Odd")), MoneyFormat::text(qint64(9975)));
    QCOMPARE(shown(QStringLiteral("Cash")), MoneyFormat::text(qint64(9975)));
    QCOMPARE(Money::toCents(tree.balance(QStringLiteral("Odd"))), 9975);
    // A record written through the store after the check moves both.
    QVERIFY(store.insert(QStringLiteral("Odd"), 0, longRecord("2026-01-03 00:00:00", 1, "1", "0", "Odd", -1)));
    QVERIFY(store.insert(QStringLiteral("Cash"), 0, longRecord("2026-01-03 00:00:00", 1, "1", "0", "Cash", -1)));
    tree.refreshBalances();
    QCOMPARE(shown(QStringLiteral("Odd")), MoneyFormat::text(qint64(10075)));
    QCOMPARE(shown(QStringLiteral("Cash")), MoneyFormat::text(qint64(10075)));
}

void TestStoreBalances::creditCardAvailable_data()
{
    QTest::addColumn<QStringList>("records"); // category:income:expense:fee
    QTest::addColumn<QString>("available");
    // Limit 5000: what can still be spent.
    QTest::newRow("nothing spent") << QStringList() << "5000";
    QTest::newRow("spending") << QStringList{"3:0:1200:0"} << "3800";
    QTest::newRow("spending with a fee") << QStringList{"3:0:1200:2.5"} << "3797.5";
    QTest::newRow("spending and a repayment") << QStringList{"3:0:1200:0", "0:500:0:0"} << "4300";
    QTest::newRow("spending, repayment, refund") << QStringList{"3:0:1200:0", "0:500:0:0", "0:100:0:0"} << "4400";
}

void TestStoreBalances::creditCardAvailable()
{
    QFETCH(QStringList, records);
    QFETCH(QString, available);
    TestBook book;
    QVERIFY(addAccount(QStringLiteral("Visa"), 3, QString(), QStringLiteral("5000")));
    Database store;
    int day = 1;
    for (const QString &record : records) {
        const QStringList f = record.split(QLatin1Char(':'));
        QStringList list = longRecord(QStringLiteral("2026-03-0%1 09:00:00").arg(day++), f.at(0).toInt(), f.at(1),
                                      f.at(2), QStringLiteral("Visa"), -1);
        list[5] = f.at(3);
        QVERIFY(store.insert(QStringLiteral("Visa"), 3, list));
    }
    QCOMPARE(figures(QStringLiteral("Visa"), 3), same(available));
}

// Amounts are summed in cents: a column of tenths adds up exactly and the
// stored balance carries no binary noise.
void TestStoreBalances::columnAddsUpToTheCent()
{
    TestBook book;
    QVERIFY(addAccount(QStringLiteral("Cash"), 0));
    Database store;
    QVERIFY(store.insert(QStringLiteral("Cash"), 0, longRecord("2026-01-01 00:00:00", 94, "100.1", "0", "Cash", -1)));
    QVERIFY(store.insert(QStringLiteral("Cash"), 0, longRecord("2026-01-02 00:00:00", 94, "199.8", "0", "Cash", -1)));
    QCOMPARE(rows("SELECT AccBalances FROM Vek_AccProp"), QStringList{"299.9"});
    for (int i = 0; i < 30; ++i)
        QVERIFY(store.insert(QStringLiteral("Cash"), 0, longRecord("2026-01-03 00:00:00", 17, "0", "0.1", "Cash", -1)));
    QCOMPARE(rows("SELECT AccBalances FROM Vek_AccProp"), QStringList{"296.9"});
    QCOMPARE(store.readbalance(QStringLiteral("Cash"), 0), 296.9);
    QVERIFY(store.accbalances(QStringLiteral("Cash"), 100.1 + 199.8));
    QCOMPARE(rows("SELECT AccBalances FROM Vek_AccProp"), QStringList{"299.9"});
    QVERIFY(!store.accbalances(QStringLiteral("Cash"), qInf()));
    QCOMPARE(rows("SELECT AccBalances FROM Vek_AccProp"), QStringList{"299.9"});
}

QTEST_GUILESS_MAIN(TestStoreBalances)
#include "tst_store_balances.moc"
