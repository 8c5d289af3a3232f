/*
 * Checks that a transfer between two accounts writes one row into each account's table, and that
 * bad requests are refused without writing anything. Database::transfer takes a six-field request:
 * date, amount, out account, in account, person and description. The tests expect it to return 1
 * on success, 0 for a bad or failed request, 2 or 3 for an unknown out or in account, and 4 when a
 * debit-credit account takes part. The Transfer dialog reads the same fields from its widgets,
 * reports problems through MsgBox, and hands its request out through strSqlExec, which
 * dialogRequest feeds back into Database::transfer. Every test builds its own TestBook and seeds
 * it.
 */
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>

#include "support/clock.h"
#include "support/msgbox.h"
#include "dialogs/uitransfer.h"
#include "store/database.h"
#include "store/money.h"
#include "testsupport.h"

namespace {

// Fixed time used as the request's date and as the expected ExchangeDate. dialogRequest also hands
// it to Clock, so the dialog's default date matches it.
const QString stamp = QStringLiteral("2026-05-06 07:08:09");

// One owner, Ann with ID 0, and five accounts. The test rows treat type 0 as cash, 1 as passbook
// and 2 as card, and the refusal tests treat Loans, type 4, as a debit-credit account.
void seedBook()
{
    QSqlQuery query;
    // The result of this insert is not checked; only the addAccount calls are verified.
    query.exec(QStringLiteral("INSERT INTO Vek_AccOwners VALUES(0,'Ann','self','0')"));
    QVERIFY(addAccount(QStringLiteral("Cash"), 0));
    QVERIFY(addAccount(QStringLiteral("Wallet"), 0));
    QVERIFY(addAccount(QStringLiteral("Book"), 1));
    QVERIFY(addAccount(QStringLiteral("Card"), 2));
    QVERIFY(addAccount(QStringLiteral("Loans"), 4));
}

// Returns one string per row of the table, in ID order. The table name is quoted because each
// account's rows live in a table named after the account.
QStringList rows(const QString &table, const QString &columns)
{
    return TestBook::column(QStringLiteral("SELECT %1 FROM \"%2\" ORDER BY ID").arg(columns, table));
}

// The texts of the messages MsgBox reports as shown, in order, so the validation tests can demand
// exactly one message with exact wording.
QStringList shownTexts()
{
    QStringList out;
    for (const MsgBox::Shown &s : MsgBox::shown())
        out << s.text;
    return out;
}

} // namespace

class TestTransfer : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void rowsAndCategories_data();
    void rowsAndCategories();
    void refusedRequests_data();
    void refusedRequests();
    void secondRowFailureLeavesNothing();
    void dialogValidation_data();
    void dialogValidation();
    void dialogRequest();
    void largestAmountAndBalances();
};

void TestTransfer::init()
{
    // A slot named after a widget and signal that finds no match makes Qt warn "No matching
    // signal"; that warning fails the test instead of going unnoticed.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("No matching signal")));
}

void TestTransfer::rowsAndCategories_data()
{
    // The last two columns are the category numbers expected in the in row and in the out row. For
    // example, card to cash expects 96 in Cash and 2 in Card.
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("inCategory");
    QTest::addColumn<QString>("outCategory");

    // Cash that comes from an account which is not cash is "withdraw cash".
    QTest::newRow("card to cash") << "Card" << "Cash" << "96" << "2";
    QTest::newRow("cash to cash") << "Wallet" << "Cash" << "2" << "2";
    QTest::newRow("cash to passbook") << "Cash" << "Book" << "0" << "92";
    QTest::newRow("passbook to card") << "Book" << "Card" << "2" << "1";
    QTest::newRow("passbook to cash") << "Book" << "Cash" << "96" << "1";
}

// The transfer-in table already holds two rows, the transfer-out table none:
// each row must name the ID the other one really received.
void TestTransfer::rowsAndCategories()
{
    QFETCH(QString, out);
    QFETCH(QString, in);
    QFETCH(QString, inCategory);
    QFETCH(QString, outCategory);
    TestBook book;
    seedBook();
    Database store;
    // Two earlier rows take IDs 0 and 1 in the in table, so the transfer's in row gets ID 2 while
    // the out row gets ID 0 in its empty table.
    const int inType = store.acctypeId(in);
    for (int i = 0; i < 2; ++i)
        QVERIFY(store.insert(in, inType, longRecord(QStringLiteral("2026-01-01 00:00:00"), 0, "1", "0", in, -1)));

    // Request order is date, amount, out account, in account, person, description.
    QCOMPARE(store.transfer({stamp, "500", out, in, "Ann", "rent"}), 1);

    // The in row is the last one. It has Income 500 and Expense 0, names the out account, and its
    // AccNamID 0 is the out row's ID.
    QCOMPARE(rows(in, "ID || '|' || ExchangeDate || '|' || ItemOfInExp || '|' || Income || '|' || Expense || '|' || "
                      "Description || '|' || AccName || '|' || AccNamID").last(),
             QStringList({"2", stamp, inCategory, "500", "0", "rent", out, "0"}).join(QLatin1Char('|')));
    // The out table holds exactly this one row. It has Expense 500, names the in account, and its
    // AccNamID 2 points back at the in row.
    QCOMPARE(rows(out, "ID || '|' || ExchangeDate || '|' || ItemOfInExp || '|' || Income || '|' || Expense || '|' || "
                       "Description || '|' || AccName || '|' || AccNamID"),
             QStringList{QStringList({"0", stamp, outCategory, "0", "500", "rent", in, "2"}).join(QLatin1Char('|'))});
    // Only the card-to-cash row has Card as its out account, so TransferredTo names Cash, the in
    // account.
    if (out == QLatin1String("Card"))
        QCOMPARE(rows(out, "Fee || '|' || TransferredTo || '|' || PurchaseType || '|' || SwipeTheCard"),
                 QStringList{QStringLiteral("0|Cash|9|9")});
    // A cash account receiving money records the source account as NameOfCommodity and the person
    // as Contributive.
    if (in == QLatin1String("Cash"))
        QCOMPARE(rows(in, "NameOfCommodity || '|' || Contributive").last(), out + QStringLiteral("|Ann"));
}

void TestTransfer::refusedRequests_data()
{
    QTest::addColumn<QStringList>("request");
    QTest::addColumn<int>("code");
    // An empty list has none of the six fields and gets the general refusal 0.
    QTest::newRow("empty request") << QStringList() << 0;
    QTest::newRow("no such transfer-out account") << QStringList{stamp, "5", "Nope", "Cash", "Ann", ""} << 2;
    // An empty account name counts as an unknown account, code 2, like a name that does not exist.
    QTest::newRow("no transfer-out account named") << QStringList{stamp, "5", "", "Cash", "Ann", ""} << 2;
    QTest::newRow("no such transfer-in account") << QStringList{stamp, "5", "Cash", "Nope", "Ann", ""} << 3;
    QTest::newRow("debit-credit out") << QStringList{stamp, "5", "Loans", "Cash", "Ann", ""} << 4;
    QTest::newRow("debit-credit in") << QStringList{stamp, "5", "Cash", "Loans", "Ann", ""} << 4;
    // The same account on both sides has no code of its own and gets 0.
    QTest::newRow("same account") << QStringList{stamp, "5", "Cash", "Cash", "Ann", ""} << 0;
    QTest::newRow("amount not a number") << QStringList{stamp, "nan", "Cash", "Card", "Ann", ""} << 0;
    // The direction comes from the two accounts: the amount is positive,
    // in cents, and within what the book holds exactly.
    QTest::newRow("amount zero") << QStringList{stamp, "0", "Cash", "Card", "Ann", ""} << 0;
    QTest::newRow("amount zero with cents") << QStringList{stamp, "0.00", "Cash", "Card", "Ann", ""} << 0;
    QTest::newRow("amount negative") << QStringList{stamp, "-5", "Cash", "Card", "Ann", ""} << 0;
    QTest::newRow("amount with three decimals") << QStringList{stamp, "5.001", "Cash", "Card", "Ann", ""} << 0;
    // One cent above 999999999999.99, the largest amount that largestAmountAndBalances shows is
    // accepted.
    QTest::newRow("amount beyond the bound")
        << QStringList{stamp, "1000000000000.01", "Cash", "Card", "Ann", ""} << 0;
    QTest::newRow("amount in exponent form") << QStringList{stamp, "1e308", "Cash", "Card", "Ann", ""} << 0;
    QTest::newRow("amount infinite") << QStringList{stamp, "inf", "Cash", "Card", "Ann", ""} << 0;
}

void TestTransfer::refusedRequests()
{
    QFETCH(QStringList, request);
    QFETCH(int, code);
    TestBook book;
    seedBook();
    Database store;
    QCOMPARE(store.transfer(request), code);
    // After any refusal, no account table may hold a row, so a partly written transfer would fail
    // here.
    for (const char *table : {"Cash", "Card", "Loans"})
        QCOMPARE(rows(QLatin1String(table), QStringLiteral("ID")), QStringList());
}

void TestTransfer::secondRowFailureLeavesNothing()
{
    TestBook book;
    seedBook();
    QSqlQuery query;
    // The trigger makes SQLite abort every insert into Card, the out account of the request below.
    SQL_OK(query, QStringLiteral("CREATE TRIGGER t BEFORE INSERT ON \"Card\" BEGIN SELECT RAISE(ABORT,'x'); END"));
    Database store;
    QCOMPARE(store.transfer({stamp, "500", "Card", "Cash", "Ann", ""}), 0);
    // Cash must stay empty too: when one of the two rows cannot be written, neither is kept.
    QCOMPARE(rows(QStringLiteral("Cash"), QStringLiteral("ID")), QStringList());
    QCOMPARE(rows(QStringLiteral("Card"), QStringLiteral("ID")), QStringList());
}

void TestTransfer::dialogValidation_data()
{
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("message");

    // The expected texts start with a line break, exactly as the dialog shows them.
    const QString same = QStringLiteral("\nIn the account can not transfer...");
    const QString debit = QStringLiteral("\nDebit and Credit account can not transfer...");
    using P = Money::Problem;
    const QString field = QStringLiteral("Transfer Amount");
    // Amount messages come from Money::problemText with the field's name, so these rows follow
    // Money's wording rather than repeating it.
    const QString numeric = Money::problemText(P::NotNumber, field);
    // Two empty selections are equal, so they report the same-account message rather than a
    // missing account.
    QTest::newRow("both left empty") << "" << "" << "5" << same;
    QTest::newRow("same account") << "Cash" << "Cash" << "5" << same;
    QTest::newRow("debit-credit in") << "Cash" << "Loans" << "5" << debit;
    QTest::newRow("debit-credit out") << "Loans" << "Cash" << "5" << debit;
    QTest::newRow("no amount") << "Cash" << "Card" << "" << QStringLiteral("\nThe amount is empty!");
    QTest::newRow("letters") << "Cash" << "Card" << "abc" << numeric;
    QTest::newRow("nan") << "Cash" << "Card" << "nan" << numeric;
    QTest::newRow("infinite") << "Cash" << "Card" << "-inf" << numeric;
    // 1e999 lies beyond the range of a double and is reported like letters, nan and infinity.
    QTest::newRow("overflow") << "Cash" << "Card" << "1e999" << numeric;
    // The accounts give the direction: zero or a negative amount is no transfer.
    QTest::newRow("zero") << "Cash" << "Card" << "0" << Money::problemText(P::NotPositive, field);
    QTest::newRow("zero cents") << "Cash" << "Card" << "0.00" << Money::problemText(P::NotPositive, field);
    QTest::newRow("negative") << "Cash" << "Card" << "-5" << Money::problemText(P::NotPositive, field);
    QTest::newRow("three decimals") << "Cash" << "Card" << "5.001" << Money::problemText(P::TooManyDecimals, field);
    QTest::newRow("beyond the bound") << "Cash" << "Card" << "1000000000000.01" << Money::problemText(P::TooLarge, field);
}

void TestTransfer::dialogValidation()
{
    QFETCH(QString, out);
    QFETCH(QString, in);
    QFETCH(QString, amount);
    QFETCH(QString, message);
    TestBook book;
    seedBook();

    Transfer dialog;
    auto *outBox = dialog.findChild<QComboBox *>(QStringLiteral("cBox_transferOut"));
    auto *inBox = dialog.findChild<QComboBox *>(QStringLiteral("cBox_transferIn"));
    QVERIFY(outBox && inBox);
    // findText("") lands on the blank first item that dialogRequest shows the combo boxes hold,
    // which is how the "both left empty" row selects nothing.
    outBox->setCurrentIndex(outBox->findText(out));
    inBox->setCurrentIndex(inBox->findText(in));
    dialog.findChild<QLineEdit *>(QStringLiteral("lEdit_transferMoney"))->setText(amount);
    dialog.findChild<QPushButton *>(QStringLiteral("pBtn_saveAndClose"))->click();

    // Exactly one message with the expected text, titled Information.
    QCOMPARE(shownTexts(), QStringList{message});
    QCOMPARE(MsgBox::shown().first().title, QStringLiteral("Information"));
    // A refused entry leaves the dialog not accepted and its request empty.
    QVERIFY(dialog.result() != QDialog::Accepted);
    QCOMPARE(dialog.strSqlExec(), QStringList());
}

void TestTransfer::dialogRequest()
{
    TestBook book;
    seedBook();
    // The stamp is set only around construction, where the dialog takes it as its default date;
    // the request later carries it as its first field.
    Clock::setNow(QDateTime::fromString(stamp, QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    Transfer dialog;
    Clock::setNow(QDateTime());
    auto *outBox = dialog.findChild<QComboBox *>(QStringLiteral("cBox_transferOut"));
    auto *inBox = dialog.findChild<QComboBox *>(QStringLiteral("cBox_transferIn"));
    auto *person = dialog.findChild<QComboBox *>(QStringLiteral("cBox_operationer"));
    // The out list starts with a blank item.
    QCOMPARE(outBox->itemText(0), QString());
    outBox->setCurrentIndex(outBox->findText(QStringLiteral("Card")));
    inBox->setCurrentIndex(inBox->findText(QStringLiteral("Cash")));
    person->setCurrentIndex(person->findText(QStringLiteral("Ann")));
    dialog.findChild<QLineEdit *>(QStringLiteral("lEdit_transferMoney"))->setText(QStringLiteral("12.75"));
    // The apostrophe and the percent sign must reach the request and the stored row unchanged,
    // through SQL quoting and any QString::arg substitution.
    dialog.findChild<QLineEdit *>(QStringLiteral("lEdit_Description"))->setText(QStringLiteral("it's 100%"));
    dialog.findChild<QPushButton *>(QStringLiteral("pBtn_saveAndClose"))->click();

    QCOMPARE(shownTexts(), QStringList());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // The dialog's request is the very list Database::transfer takes, in the same field order.
    const QStringList request{stamp, "12.75", "Card", "Cash", "Ann", "it's 100%"};
    QCOMPARE(dialog.strSqlExec(), request);
    Database store;
    QCOMPARE(store.transfer(request), 1);
    QCOMPARE(rows(QStringLiteral("Cash"), QStringLiteral("Income || '|' || Description")),
             QStringList{QStringLiteral("12.75|it's 100%")});
}

// The largest amount the book holds arrives to the cent, and both accounts'
// stored balances follow the transfer.
void TestTransfer::largestAmountAndBalances()
{
    TestBook book;
    seedBook();
    Database store;
    // 999999999999.99 is one cent below 10^12, the largest amount accepted. The stored text must
    // show every cent, with no rounding.
    QCOMPARE(store.transfer({stamp, "999999999999.99", "Card", "Cash", "Ann", ""}), 1);
    QCOMPARE(rows(QStringLiteral("Cash"), QStringLiteral("Income")), QStringList{"999999999999.99"});
    QCOMPARE(rows(QStringLiteral("Card"), QStringLiteral("Expense")), QStringList{"999999999999.99"});
    // Vek_AccProp keeps each account's balance. Card falls by the amount and Cash rises by it.
    QCOMPARE(TestBook::column("SELECT AccName || '|' || AccBalances FROM Vek_AccProp WHERE AccName IN ('Cash', "
                              "'Card') ORDER BY AccName"),
             QStringList({"Card|-999999999999.99", "Cash|999999999999.99"}));
}

// TestTransfer is declared in this .cpp file, so its moc output is included here.
QTEST_MAIN(TestTransfer)
#include "tst_transfer.moc"
