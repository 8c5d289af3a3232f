// The balance the account page shows: the properties tab, the ledger's last
// running balance and the stored figure agree.
#include <QLineEdit>
#include <QRegularExpression>
#include <QStandardItemModel>
#include <QtTest>

#include "support/msgbox.h"
#include "app/uimainwindow.h"
#include "store/database.h"
#include "testsupport.h"

class TestAccountBalance : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void pageShowsTheLedgersBalance_data();
    void pageShowsTheLedgersBalance();
};

void TestAccountBalance::init()
{
    QTest::failOnWarning(QRegularExpression(QStringLiteral("No matching signal")));
}

void TestAccountBalance::pageShowsTheLedgersBalance_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("limit");
    QTest::addColumn<int>("balanceColumn");
    QTest::addColumn<QString>("shown");
    // Rows: income 120, expense 16.2, income 20 (fee 0.25 on a card).
    QTest::newRow("cash") << 0 << "0" << 10 << "123.8";
    QTest::newRow("passbook") << 1 << "0" << 8 << "123.8";
    QTest::newRow("bank card") << 2 << "0" << 10 << "123.55";
    // A credit card shows what can still be spent: the limit plus its
    // balance (the ledger shows nothing payable here).
    QTest::newRow("credit card") << 3 << "5000" << -1 << "5123.55";
}

void TestAccountBalance::pageShowsTheLedgersBalance()
{
    QFETCH(int, type);
    QFETCH(QString, limit);
    QFETCH(int, balanceColumn);
    QFETCH(QString, shown);
    TestBook book;
    QVERIFY(addAccount(QStringLiteral("Acc"), type, QString(), limit));
    Database store;
    const char *const rows[][3] = {{"2026-01-01 08:00:00", "120", "0"}, {"2026-01-02 08:00:00", "0", "16.2"},
                                   {"2026-01-03 08:00:00", "20", "0"}};
    for (const auto &r : rows) {
        QStringList list = longRecord(QLatin1String(r[0]), 0, QLatin1String(r[1]), QLatin1String(r[2]),
                                      QStringLiteral("Acc"), -1);
        list[5] = type >= 2 && QLatin1String(r[1]) == QLatin1String("20") ? QStringLiteral("0.25") : QString();
        QVERIFY(store.insert(QStringLiteral("Acc"), type, list));
    }
    // As a book written by an older version left it: a stale stored figure.
    QSqlQuery query;
    SQL_OK(query, QStringLiteral("UPDATE Vek_AccProp SET AccBalances = 120"));

    book.writeConfig();
    MainWindow w;
    const QList<QStandardItem *> items = w.modelMenu.findItems(QStringLiteral("Acc"), Qt::MatchRecursive);
    QCOMPARE(items.size(), 1);
    w.on_tView_AccMenu_clicked(items.at(0)->index());
    QCOMPARE(w.currentAccount, QStringLiteral("Acc"));
    QCOMPARE(w.lEdit_accBalances->text(), shown);
    if (balanceColumn >= 0) {
        const int last = w.modelBill.rowCount() - 1;
        QCOMPARE(w.modelBill.data(w.modelBill.index(last, balanceColumn)).toString(), shown);
    }

    // "Update Properties" stores the figure the page shows.
    MsgBox::reset();
    w.on_pBtn_updateAccPorp_clicked();
    QCOMPARE(MsgBox::shown().size(), 0);
    QCOMPARE(TestBook::value(QStringLiteral("SELECT AccBalances FROM Vek_AccProp")).toString(), shown);
}

QTEST_MAIN(TestAccountBalance)
#include "tst_accountbalance.moc"
