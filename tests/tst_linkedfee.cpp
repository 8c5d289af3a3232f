// A record with another card as its capital source: the fee is charged once.
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>

#include "support/clock.h"
#include "support/msgbox.h"
#include "dialogs/uinewinexp.h"
#include "store/database.h"
#include "testsupport.h"

// Saves one record through the NewInExp dialog with another account named as the capital source,
// and checks that both halves are written with the fee on the typed account only.
class TestLinkedFee : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void oneFeeOnThePayingHalf_data();
    void oneFeeOnThePayingHalf();
};

void TestLinkedFee::init()
{
    // A warning about a signal that matches nothing fails the test, so a broken connection in the
    // dialog is caught.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("No matching signal")));
    // Fixes the clock so saved records get a known time; cleanup clears it with a null QDateTime.
    Clock::setNow(QDateTime(QDate(2026, 3, 4), QTime(10, 20, 30)));
}

void TestLinkedFee::cleanup()
{
    Clock::setNow(QDateTime());
}

void TestLinkedFee::oneFeeOnThePayingHalf_data()
{
    // Each row names the account typed in, the source account and the category; a cash source has
    // no Fee column to check.
    QTest::addColumn<QString>("account");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("category");
    QTest::newRow("bank card from bank card") << "Card" << "Savings" << "-Withdrawal";
    QTest::newRow("bank card deposit from bank card") << "Card" << "Savings" << "+Deposit";
    QTest::newRow("credit card from bank card") << "Visa" << "Card" << "-Withdrawal";
    QTest::newRow("bank card from credit card") << "Card" << "Visa" << "-Withdrawal";
    QTest::newRow("bank card from cash") << "Card" << "Cash" << "-Withdrawal";
}

void TestLinkedFee::oneFeeOnThePayingHalf()
{
    QFETCH(QString, account);
    QFETCH(QString, source);
    QFETCH(QString, category);
    TestBook book;
    QSqlQuery query;
    // An owner row and four accounts, one cash, two bank cards and a credit card, exist before the
    // dialog opens.
    SQL_OK(query, QStringLiteral("INSERT INTO Vek_AccOwners VALUES(0,'Ann','self','0')"));
    QVERIFY(addAccount(QStringLiteral("Cash"), 0));
    QVERIFY(addAccount(QStringLiteral("Card"), 2));
    QVERIFY(addAccount(QStringLiteral("Savings"), 2));
    QVERIFY(addAccount(QStringLiteral("Visa"), 3, QString(), QStringLiteral("5000")));

    NewInExp dialog(nullptr, account);
    // Fields are filled by object name; lEdit_amount carries the 1.5 that must end up as the only
    // fee.
    fillDialog(&dialog, {QStringLiteral("cBox_itemOfInExp=") + category, "lEdit_money=40", "lEdit_amount=1.5",
                         "lEdit_nameOfCommodity=RB1", "lEdit_purpose=H7", QStringLiteral("cBox_contributive=") + source});
    dialog.findChild<QPushButton *>(QStringLiteral("pBtn_saveAndClose"))->click();
    // No message box may appear, and the dialog must close accepted.
    QCOMPARE(MsgBox::shown().size(), 0);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));

    // The record typed in the account pays the fee; its partner does not.
    QCOMPARE(TestBook::value(QStringLiteral("SELECT Fee || '|' || AccName FROM \"%1\"").arg(account)).toString(),
             QStringLiteral("1.5|") + source);
    if (source != QLatin1String("Cash")) {
        QCOMPARE(TestBook::value(QStringLiteral("SELECT Fee || '|' || AccName FROM \"%1\"").arg(source)).toString(),
                 QStringLiteral("0|") + account);
    } else {
        QCOMPARE(TestBook::value(QStringLiteral("SELECT AccName FROM Cash")).toString(), account);
    }
    // TOTAL gives 0.0 for a table with no rows where SUM would give NULL, so the sum over the
    // three card tables is a number and must be exactly 1.5.
    const double fees = TestBook::value(QStringLiteral("SELECT (SELECT TOTAL(Fee) FROM Card) + (SELECT TOTAL(Fee) "
                                                       "FROM Savings) + (SELECT TOTAL(Fee) FROM Visa)"))
                            .toDouble();
    QCOMPARE(fees, 1.5);
}

QTEST_MAIN(TestLinkedFee)
#include "tst_linkedfee.moc"
