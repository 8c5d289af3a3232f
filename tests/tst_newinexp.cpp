/*
 * Drives the NewInExp entry dialog as a user would: it fills named child widgets, clicks a save
 * button, then reads back the rows written to the account tables and the side tables. Each test
 * starts from a fresh TestBook seeded with two owners and five accounts, with the clock fixed to
 * stamp and the default locale set to C, so stamps and typed amounts are predictable. Message
 * boxes go through MsgBox, which records every text shown and hands out queued answers; cleanup
 * fails a test that leaves a queued answer unused. SQLite triggers that raise ABORT make one
 * chosen write fail, to check that nothing else is written with it.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSqlRecord>
#include <QTabWidget>
#include <QtTest>

#include "support/clock.h"
#include "support/msgbox.h"
#include "dialogs/uinewinexp.h"
#include "store/database.h"
#include "store/money.h"
#include "testsupport.h"

namespace {

// The fixed now set by init(); a record entered without a change of date is stamped with exactly
// this text.
const QString stamp = QStringLiteral("2026-03-04 10:20:30");

template <typename T>
T *widget(QWidget *parent, const char *name)
{
    // Finds a child by object name and aborts the whole run when it is missing, so a renamed
    // widget stops the tests at once instead of crashing on a null pointer.
    T *found = parent->findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("no widget %s", name);
    return found;
}

// The accounts every test works with; every account belongs to Ann.
void seedBook()
{
    QSqlQuery query;
    // The owner inserts are not checked; the account additions are, but QVERIFY inside this void
    // helper only returns from the helper, and the test goes on after recording the failure.
    query.exec(QStringLiteral("INSERT INTO Vek_AccOwners VALUES(0,'Ann','self','0')"));
    query.exec(QStringLiteral("INSERT INTO Vek_AccOwners VALUES(1,'Bob','spouse','1')"));
    // Account types used: Cash 0, Book 1, Card 2, Loans 4, Purse 5; the tests refer to the
    // accounts by these names.
    QVERIFY(addAccount(QStringLiteral("Cash"), 0));
    QVERIFY(addAccount(QStringLiteral("Book"), 1));
    QVERIFY(addAccount(QStringLiteral("Card"), 2));
    QVERIFY(addAccount(QStringLiteral("Loans"), 4));
    QVERIFY(addAccount(QStringLiteral("Purse"), 5));
}

QStringList row(const QString &table, int id)
{
    QSqlQuery query;
    QStringList out;
    // The table name is quoted as an identifier because account tables carry the account's name; a
    // failed query or a missing row gives an empty list.
    if (!query.exec(QStringLiteral("SELECT * FROM \"%1\" WHERE ID = %2").arg(table).arg(id)) || !query.next())
        return out;
    // Every column comes back as text in table order, starting with the ID.
    for (int i = 0; i < query.record().count(); ++i)
        out << query.value(i).toString();
    return out;
}

int count(const QString &table)
{
    // Counts all rows of a table quoted the same way as in row().
    return TestBook::value(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(table)).toInt();
}

// The problem marked beside a field of the form; empty when there is none.
QString problemOf(QWidget *dialog, const char *name)
{
    // The dialog marks a field by setting a dynamic property named problem on it; an unset
    // property gives an empty string.
    return widget<QWidget>(dialog, name)->property("problem").toString();
}

QStringList shownTexts()
{
    QStringList out;
    // The texts of every box MsgBox recorded in this test, in the order shown.
    for (const MsgBox::Shown &s : MsgBox::shown())
        out << s.text;
    return out;
}

} // namespace

// Every test builds its own dialog and book; init and cleanup run around each one, and around each
// data row.
class TestNewInExp : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void fieldList_data();
    void fieldList();
    void capitalSourceRefusals_data();
    void capitalSourceRefusals();
    void partnerFailureLeavesNothing();
    void amountRefused_data();
    void amountRefused();
    void swipeWritesSlipWithoutPartner();
    void saveAndAddStepsTwentySeconds();
    void modifyLoadsAndKeepsRecord_data();
    void modifyLoadsAndKeepsRecord();
    void modifyKeepsTransferIncome();
    void purchaseTypeNoneDeletesShop();
    void categoryTakenById_data();
    void categoryTakenById();
    void zeroRecordSideFromCategory_data();
    void zeroRecordSideFromCategory();
    void layoutNumberChecked_data();
    void layoutNumberChecked();
    void failedSideRecordLeavesNothing_data();
    void failedSideRecordLeavesNothing();
    void failedSideRecordKeepsChange_data();
    void failedSideRecordKeepsChange();
};

void TestNewInExp::init()
{
    // Fails the test on the warning connectSlotsByName gives when a slot named after a widget
    // signal finds no such signal.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("No matching signal")));
    // Called before every test so no state kept by NewInExp across dialogs carries over into the
    // next test.
    NewInExp::forgetAskedQuestions();
    // Amounts as typed in the C locale: a point for decimals, a comma groups.
    QLocale::setDefault(QLocale::c());
    // With the clock fixed, a record saved here is stamped with stamp, which fieldList and the
    // twenty-second test compare.
    Clock::setNow(QDateTime::fromString(stamp, QStringLiteral("yyyy-MM-dd HH:mm:ss")));
}

void TestNewInExp::cleanup()
{
    // Every answer queued with MsgBox::queueAnswer must have been used by a box.
    QCOMPARE(MsgBox::pendingAnswers(), 0);
    // Clears the fixed time set in init().
    Clock::setNow(QDateTime());
}

// inputs are name=value pairs for fillDialog; expected is the full list of 25 positions the dialog
// hands to the store, in order.
void TestNewInExp::fieldList_data()
{
    QTest::addColumn<QString>("account");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QStringList>("expected");

    const QString d = stamp;
    // A cash expense: a leading dash on the category, the amount at position 3 on the expense
    // side, and an owner's name as source, so no partner is made and positions 23 and 24 are Cash
    // and -1.
    QTest::newRow("cash")
        << QStringLiteral("Cash")
        << QStringList{"cBox_itemOfInExp=-    full meal", "lEdit_money=12.5", "lEdit_amount=3", "lEdit_nameOfCommodity=Rice",
                       "cBox_contributive=Bob", "lEdit_shareIn=half", "lEdit_purpose=meal", "lEdit_description=note"}
        << QStringList{d, "18", "0", "12.5", "0", "0", "Rice", "", "", "", "3", "Unknown", "Bob", "", "", "half",
                       "", "", "meal", "", "note", "9", "9", "Cash", "-1"};
    // An income into Purse puts 100 at position 2 on the income side; with no source entered,
    // position 12 holds the account's owner.
    QTest::newRow("other as cash")
        << QStringLiteral("Purse")
        << QStringList{"cBox_itemOfInExp=+wages", "lEdit_money=100", "lEdit_amount=1", "lEdit_nameOfCommodity=May",
                       "lEdit_purpose=pay", "lEdit_description=note"}
        << QStringList{d, "94", "100", "0", "0", "0", "May", "", "", "", "1", "Unknown", "Ann", "", "", "", "", "",
                       "pay", "", "note", "9", "9", "Purse", "-1"};
    // A passbook deposit with Cash as source: position 23 names Cash and 24 the partner ID 0, and
    // position 18 holds the transfer note the partner keeps as its purpose.
    QTest::newRow("passbook")
        << QStringLiteral("Book")
        << QStringList{"cBox_itemOfInExp=+Deposit", "lEdit_money=12.5", "lEdit_amount=Teller", "lEdit_nameOfCommodity=TC9",
                       "lEdit_Operator=Aud", "cBox_contributive=Cash", "lEdit_description=note"}
        << QStringList{d, "0", "12.5", "0", "0", "0", "Book", "TC9", "Book", "Cash", "1", "Unknown", "Ann", "",
                       "Teller", "", "Aud", "Book", "save money toBook", "Unknown", "note", "9", "9", "Cash", "0"};
    // A card withdrawal: the charge 1.5 appears at positions 4 and 5, and the operator text at
    // both 14 and 16.
    QTest::newRow("card")
        << QStringLiteral("Card")
        << QStringList{"cBox_itemOfInExp=-Withdrawal", "lEdit_money=12.5", "lEdit_amount=1.5", "lEdit_nameOfCommodity=RB1",
                       "lEdit_shareIn=TN5", "lEdit_Operator=ATM3", "lEdit_purpose=H7", "cBox_contributive=Cash",
                       "lEdit_description=note"}
        << QStringList{d, "1", "0", "12.5", "1.5", "1.5", "Card", "Card", "RB1", "Cash", "1", "TN5", "Ann", "",
                       "ATM3", "", "ATM3", "Cash", "Cardwithdraw cash", "H7", "note", "9", "9", "Cash", "0"};
    // The debit-credit rate 0.05 fills positions 4 and 5 as a card's charge does, the purpose text
    // goes to position 13, and unset details read Unknown.
    QTest::newRow("debit-credit")
        << QStringLiteral("Loans")
        << QStringList{"cBox_itemOfInExp=-Loan", "lEdit_money=12.5", "lEdit_amount=0.05", "lEdit_purpose=Joe",
                       "cBox_contributive=Cash", "lEdit_description=note"}
        << QStringList{d, "5", "0", "12.5", "0.05", "0.05", "Loans", "Loans", "Loans", "Cash", "1", "Unknown", "Ann",
                       "Joe", "Unknown", "", "Unknown", "Loans", "save money toLoans", "Unknown", "note", "9", "9",
                       "Cash", "0"};
}

// The list handed to the store, position by position, and the rows it gives:
// the record in its account and, with a capital source, the partner in the
// source account booked on the other side (the same side between
// debit-credit records) and linked back.
void TestNewInExp::fieldList()
{
    QFETCH(QString, account);
    QFETCH(QStringList, inputs);
    QFETCH(QStringList, expected);
    TestBook book;
    seedBook();

    NewInExp dialog(nullptr, account);
    fillDialog(&dialog, inputs);
    // One click on Save and Close runs the checks, the write and the accept.
    widget<QPushButton>(&dialog, "pBtn_saveAndClose")->click();
    // No box may have been shown: a question or an error would appear here.
    QCOMPARE(shownTexts(), QStringList());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // strSqlExec() is true after this successful save; partnerFailureLeavesNothing checks that it
    // is false after a failed one.
    QVERIFY(dialog.strSqlExec());
    QCOMPARE(dialog.fieldList(), expected);

    const QStringList own = row(account, 0);
    QVERIFY(!own.isEmpty());
    // Stored columns 1 and 2 equal list positions 0 and 1, because the table has the ID ahead of
    // the list.
    QCOMPARE(own.mid(1, 2), expected.mid(0, 2));
    // The last two stored columns are the link, list positions 23 and 24.
    QCOMPARE(own.at(own.size() - 2), expected.at(23));
    QCOMPARE(own.last(), expected.at(24));

    // A record is linked when its partner account differs from its own, as for the passbook, card
    // and debit-credit rows here.
    const bool linked = expected.at(23) != account;
    // Cash holds a row when it is the account itself or the partner; for Purse it stays empty.
    QCOMPARE(count(QStringLiteral("Cash")), (account == QLatin1String("Cash") || linked) ? 1 : 0);
    if (linked) {
        const QStringList partner = row(QStringLiteral("Cash"), 0);
        const bool sameSide = account == QLatin1String("Loans");
        // A 12.5 expense in Card makes a 12.5 income in Cash, while the Loans expense stays an
        // expense in its Cash partner.
        QCOMPARE(partner.at(3).toDouble(), (sameSide ? expected.at(2) : expected.at(3)).toDouble());
        QCOMPARE(partner.at(4).toDouble(), (sameSide ? expected.at(3) : expected.at(2)).toDouble());
        // The partner's link points back to the account and to the record's ID 0.
        QCOMPARE(partner.at(partner.size() - 2), account);
        QCOMPARE(partner.last(), QStringLiteral("0"));
        // A cash partner keeps the transfer note as its purpose.
        QCOMPARE(partner.at(9), expected.at(18));
    }
}

// Each row enters a source into a card deposit of 40: box is the question expected, problem the
// mark beside the source field, and written the rows expected in Card.
void TestNewInExp::capitalSourceRefusals_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("box");     // the question asked, if any
    QTest::addColumn<QString>("problem"); // marked beside the partner field, if any
    QTest::addColumn<int>("written");

    // A debit-credit account as source is refused with a mark beside the field and no box.
    QTest::newRow("debit-credit source")
        << QStringLiteral("Loans") << int(QMessageBox::NoButton) << QString()
        << QStringLiteral("Current account and Debit and Credit account does not have operations!") << 0;
    QTest::newRow("same account") << QStringLiteral("Card") << int(QMessageBox::NoButton) << QString()
                                  << QStringLiteral("Capital Source and the current account for the same account!") << 0;
    QTest::newRow("no such account") << QStringLiteral("Wallet") << int(QMessageBox::NoButton) << QString()
                                     << QStringLiteral("There is no account named \"Wallet\".") << 0;
    // An empty source asks a question: No keeps the dialog open with nothing written, and Yes
    // writes the record without a partner.
    const QString empty =
        QStringLiteral("\nCapital Source for the empty is not recommended to continue, whether to continue?");
    QTest::newRow("empty source, No") << QString() << int(QMessageBox::No) << empty << QString() << 0;
    QTest::newRow("empty source, Yes") << QString() << int(QMessageBox::Yes) << empty << QString() << 1;
}

void TestNewInExp::capitalSourceRefusals()
{
    QFETCH(QString, source);
    QFETCH(int, answer);
    QFETCH(QString, box);
    QFETCH(QString, problem);
    QFETCH(int, written);
    TestBook book;
    seedBook();
    // Only the empty-source rows queue an answer, so cleanup fails if the dialog does not ask for
    // it.
    if (answer != QMessageBox::NoButton)
        MsgBox::queueAnswer(QMessageBox::StandardButton(answer));

    NewInExp dialog(nullptr, QStringLiteral("Card"));
    fillDialog(&dialog, {"cBox_itemOfInExp=+Deposit", "lEdit_money=40"});
    // Set through the edit text so names that are not list items, such as an unknown account or an
    // empty text, can be entered.
    widget<QComboBox>(&dialog, "cBox_contributive")->setEditText(source);
    widget<QPushButton>(&dialog, "pBtn_saveAndClose")->click();

    QCOMPARE(shownTexts(), box.isEmpty() ? QStringList() : QStringList{box});
    QCOMPARE(problemOf(&dialog, "cBox_contributive"), problem);
    QCOMPARE(count(QStringLiteral("Card")), written);
    // No partner row appears in any other account.
    QCOMPARE(count(QStringLiteral("Loans")) + count(QStringLiteral("Cash")), 0);
    QCOMPARE(dialog.result() == QDialog::Accepted, written == 1);
    if (written)
        QCOMPARE(row(QStringLiteral("Card"), 0).mid(14), (QStringList{"Card", "-1"}));
}

// The record and its partner are one write: when the partner cannot be
// written, the record is gone too, the dialog says so and stays open.
void TestNewInExp::partnerFailureLeavesNothing()
{
    TestBook book;
    seedBook();
    QSqlQuery query;
    // A trigger that aborts every insert into Cash makes the partner write fail while the Card
    // insert on its own could succeed.
    SQL_OK(query, QStringLiteral("CREATE TRIGGER t BEFORE INSERT ON \"Cash\" BEGIN SELECT RAISE(ABORT,'x'); END"));

    NewInExp dialog(nullptr, QStringLiteral("Card"));
    fillDialog(&dialog, {"cBox_itemOfInExp=+Deposit", "lEdit_money=40", "lEdit_amount=0", "lEdit_nameOfCommodity=RB",
                   "lEdit_purpose=H1", "cBox_contributive=Cash"});
    widget<QPushButton>(&dialog, "pBtn_saveAndClose")->click();

    // Neither table holds a row, so the Card insert went back with the failed partner.
    QCOMPARE(count(QStringLiteral("Card")), 0);
    QCOMPARE(count(QStringLiteral("Cash")), 0);
    QVERIFY(dialog.result() != QDialog::Accepted);
    QVERIFY(!dialog.strSqlExec());
    // The box gives SQLite's reason, here the trigger's.
    QCOMPARE(shownTexts(),
             QStringList{QStringLiteral("\n transaction insert failed!\nSQLite's reason: x Unable to fetch row")});

    // Once the partner can be written, the same input goes through.
    SQL_OK(query, QStringLiteral("DROP TRIGGER t"));
    // The same dialog, still open with its input, is saved again.
    widget<QPushButton>(&dialog, "pBtn_saveAndClose")->click();
    QCOMPARE(count(QStringLiteral("Card")), 1);
    QCOMPARE(count(QStringLiteral("Cash")), 1);
}

// Each row pairs a typed amount with the mark expected beside the amount field; messages built by
// Money::problemText follow its wording.
void TestNewInExp::amountRefused_data()
{
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("message");
    using P = Money::Problem;
    const QString numeric = QStringLiteral("\nAmount: enter a number such as 1234.56.");
    QTest::newRow("empty") << QString() << QStringLiteral("\nThe amount is empty!");
    QTest::newRow("letters") << QStringLiteral("abc") << numeric;
    // A comma where the locale groups digits, but not as a grouping.
    QTest::newRow("comma") << QStringLiteral("12,5") << numeric;
    // 2,50.00 has a group of two digits after the comma, so it is no valid grouping.
    QTest::newRow("misplaced grouping") << QStringLiteral("2,50.00") << numeric;
    QTest::newRow("nan") << QStringLiteral("nan") << numeric;
    QTest::newRow("inf") << QStringLiteral("inf") << numeric;
    // 1e999 is refused as a form that is not a number, not as too large.
    QTest::newRow("overflow") << QStringLiteral("1e999") << numeric;
    QTest::newRow("three decimals") << QStringLiteral("12.345") << Money::problemText(P::TooManyDecimals, "Amount");
    QTest::newRow("a cent beyond the bound")
        << QStringLiteral("1000000000000.01") << Money::problemText(P::TooLarge, "Amount");
    QTest::newRow("not held exactly") << QStringLiteral("999999999999999.99") << Money::problemText(P::TooLarge, "Amount");
}

void TestNewInExp::amountRefused()
{
    QFETCH(QString, amount);
    QFETCH(QString, message);
    TestBook book;
    seedBook();

    NewInExp dialog(nullptr, QStringLiteral("Cash"));
    fillDialog(&dialog, {"lEdit_amount=1", "lEdit_nameOfCommodity=Rice", "lEdit_purpose=meal"});
    widget<QLineEdit>(&dialog, "lEdit_money")->setText(amount);
    // Both save buttons must refuse in the same way and leave the same mark.
    for (const char *button : {"pBtn_saveAndNew", "pBtn_saveAndClose"}) {
        widget<QPushButton>(&dialog, button)->click();
        // Messages start with a newline; the mark beside the field holds them trimmed.
        QCOMPARE(problemOf(&dialog, "lEdit_money"), message.trimmed());
    }
    // Shown beside the field, not in a box.
    QCOMPARE(shownTexts(), QStringList());
    QCOMPARE(count(QStringLiteral("Cash")), 0);
    QVERIFY(dialog.result() != QDialog::Accepted);
}

// A card swipe offers no capital source: the record stands alone, without
// asking about the source, and the slip is written with its link.
void TestNewInExp::swipeWritesSlipWithoutPartner()
{
    TestBook book;
    seedBook();

    NewInExp dialog(nullptr, QStringLiteral("Card"));
    // Choosing -SwipeTheCard disables the source box and enables the slip frame before anything is
    // saved.
    fillDialog(&dialog, {"cBox_itemOfInExp=-SwipeTheCard", "lEdit_money=30", "lEdit_amount=0", "lEdit_nameOfCommodity=RB",
                   "lEdit_purpose=H1"});
    QVERIFY(!widget<QComboBox>(&dialog, "cBox_contributive")->isEnabled());
    QVERIFY(widget<QFrame>(&dialog, "frm_swipecard")->isEnabled());

    fillDialog(&dialog, {"lEdit_MerchantName=Corner", "lEdit_TerminalID=T1", "lEdit_AuthNO=A9"});
    widget<QPushButton>(&dialog, "pBtn_saveAndClose")->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(shownTexts(), QStringList());
    // From stored column 12 on: two values the dialog sets, then the self-link Card and -1.
    QCOMPARE(row(QStringLiteral("Card"), 0).mid(12), (QStringList{"9", "3", "Card", "-1"}));
    QCOMPARE(count(QStringLiteral("Cash")), 0);
    // The slip row links to the record by account name and its ID 0.
    QCOMPARE(TestBook::column(QStringLiteral("SELECT MerchantName || '|' || TerminalID || '|' || AuthNO || '|' || "
                                             "AccName || '|' || AccNamID FROM Vek_SwipeTheCard")),
             QStringList{QStringLiteral("Corner|T1|A9|Card|0")});
}

// Save and Add keeps the dialog open, keeps the category and clears the amount; since the clock
// stays fixed, the twenty-second step between records comes from the dialog.
void TestNewInExp::saveAndAddStepsTwentySeconds()
{
    TestBook book;
    seedBook();

    NewInExp dialog(nullptr, QStringLiteral("Cash"));
    const QStringList entry{"lEdit_money=5", "lEdit_amount=1", "lEdit_nameOfCommodity=Tea", "lEdit_purpose=drink"};
    fillDialog(&dialog, QStringList{"cBox_itemOfInExp=-    water"} + entry);
    widget<QPushButton>(&dialog, "pBtn_saveAndNew")->click();
    QCOMPARE(widget<QLineEdit>(&dialog, "lEdit_money")->text(), QString());
    // The category stays chosen for the next record.
    QCOMPARE(widget<QComboBox>(&dialog, "cBox_itemOfInExp")->currentText(), QStringLiteral("-    water"));
    // Only the cleared fields are filled again.
    fillDialog(&dialog, entry);
    widget<QPushButton>(&dialog, "pBtn_saveAndNew")->click();

    QCOMPARE(shownTexts(), QStringList());
    // The second stamp is the first plus twenty seconds, and both records store category 20.
    QCOMPARE(TestBook::column(QStringLiteral("SELECT ExchangeDate || '|' || ItemOfInExp FROM Cash ORDER BY ID")),
             (QStringList{"2026-03-04 10:20:30|20", "2026-03-04 10:20:50|20"}));
    // Save and Add does not accept the dialog.
    QVERIFY(dialog.result() != QDialog::Accepted);
}

// inputs create the record, and shown lists what the change dialog must display, in the same
// name=value form.
void TestNewInExp::modifyLoadsAndKeepsRecord_data()
{
    QTest::addColumn<QString>("account");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QStringList>("shown");

    // "water" is also part of "rent/water/..." and of "water rate".
    QTest::newRow("cash, name inside other names")
        << QStringLiteral("Cash")
        << QStringList{"cBox_itemOfInExp=-    water", "lEdit_money=12.5", "lEdit_amount=3", "lEdit_nameOfCommodity=Rice",
                       "cBox_contributive=Bob", "lEdit_shareIn=half", "lEdit_purpose=meal", "lEdit_description=note"}
        << QStringList{"cBox_itemOfInExp=-    water", "lEdit_money=12.5", "lEdit_amount=3", "lEdit_nameOfCommodity=Rice",
                       "cBox_contributive=Bob", "lEdit_shareIn=half", "lEdit_purpose=meal", "lEdit_description=note"};
    // Categories up to 17 are shown alone, by name, and cannot be changed.
    QTest::newRow("cash, fixed category")
        << QStringLiteral("Cash")
        << QStringList{"cBox_itemOfInExp=-food", "lEdit_money=4", "lEdit_amount=1", "lEdit_nameOfCommodity=Bread",
                       "lEdit_purpose=meal"}
        << QStringList{"cBox_itemOfInExp=food", "lEdit_money=4", "lEdit_nameOfCommodity=Bread"};
    // An unknown name as source is accepted for Purse without a box.
    QTest::newRow("other as cash")
        << QStringLiteral("Purse")
        << QStringList{"cBox_itemOfInExp=+award a bonus", "lEdit_money=7", "lEdit_amount=2",
                       "lEdit_nameOfCommodity=Prize", "cBox_contributive=Someone", "lEdit_purpose=gift"}
        << QStringList{"cBox_itemOfInExp=+award a bonus", "lEdit_money=7", "lEdit_amount=2",
                       "lEdit_nameOfCommodity=Prize", "cBox_contributive=Someone", "lEdit_purpose=gift"};
    QTest::newRow("passbook")
        << QStringLiteral("Book")
        << QStringList{"cBox_itemOfInExp=-Withdrawal", "lEdit_money=60", "lEdit_amount=Teller",
                       "lEdit_nameOfCommodity=TC9", "lEdit_Operator=Aud", "cBox_contributive=Cash"}
        << QStringList{"cBox_itemOfInExp=-Withdrawal", "lEdit_money=60", "lEdit_amount=Teller",
                       "lEdit_nameOfCommodity=TC9", "lEdit_Operator=Aud", "cBox_contributive=Cash"};
    QTest::newRow("card")
        << QStringLiteral("Card")
        << QStringList{"cBox_itemOfInExp=+Deposit", "lEdit_money=250", "lEdit_amount=1.5", "lEdit_nameOfCommodity=RB1",
                       "lEdit_shareIn=TN5", "lEdit_Operator=ATM3", "lEdit_purpose=H7", "cBox_contributive=Cash"}
        << QStringList{"cBox_itemOfInExp=+Deposit", "lEdit_money=250", "lEdit_amount=1.5", "lEdit_nameOfCommodity=RB1",
                       "lEdit_shareIn=TN5", "lEdit_Operator=ATM3", "lEdit_purpose=H7", "cBox_contributive=Cash"};
    // A debit-credit record with the card as source, so its partner is in Card.
    QTest::newRow("debit-credit")
        << QStringLiteral("Loans")
        << QStringList{"cBox_itemOfInExp=+Borrow", "lEdit_money=900", "lEdit_amount=0.05", "lEdit_purpose=Joe",
                       "cBox_contributive=Card"}
        << QStringList{"cBox_itemOfInExp=+Borrow", "lEdit_money=900", "lEdit_amount=0.05", "lEdit_purpose=Joe",
                       "cBox_contributive=Card"};
}

// A record opened for a change shows what was entered, and saving it
// unchanged leaves it and its partner exactly as they were.
void TestNewInExp::modifyLoadsAndKeepsRecord()
{
    QFETCH(QString, account);
    QFETCH(QStringList, inputs);
    QFETCH(QStringList, shown);
    TestBook book;
    seedBook();
    {
        NewInExp entry(nullptr, account);
        fillDialog(&entry, inputs);
        widget<QPushButton>(&entry, "pBtn_saveAndClose")->click();
        QCOMPARE(entry.result(), int(QDialog::Accepted));
    }
    QCOMPARE(shownTexts(), QStringList());
    const QStringList before = row(account, 0);
    // For an unlinked record the link names its own account and -1, so both partner reads give
    // empty lists and compare equal.
    const QStringList partnerLink = before.mid(before.size() - 2);
    const QStringList partnerBefore = row(partnerLink.at(0), partnerLink.at(1).toInt());

    // The clock is moved on so that a change which restamped the record would differ from the
    // stored stamp.
    Clock::setNow(QDateTime::fromString(QStringLiteral("2027-01-01 00:00:00"), QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    // Opened with 0, the ID of the record just written.
    NewInExp dialog(nullptr, account, 0);
    QCOMPARE(widget<QDateTimeEdit>(&dialog, "dEdit_exchangeDate")->dateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
             stamp);
    // The account of an existing record cannot be changed.
    QVERIFY(!widget<QComboBox>(&dialog, "cBox_accInExp")->isEnabled());
    QCOMPARE(widget<QComboBox>(&dialog, "cBox_accInExp")->currentText(), account);
    for (const QString &item : shown) {
        // Each shown item is split at its first '=' into the widget name and the expected text.
        const int eq = item.indexOf(QLatin1Char('='));
        QWidget *target = dialog.findChild<QWidget *>(item.left(eq));
        QVERIFY(target);
        // The shown lists hold only line edits and combo boxes.
        const QString text = qobject_cast<QLineEdit *>(target) ? qobject_cast<QLineEdit *>(target)->text()
                                                              : qobject_cast<QComboBox *>(target)->currentText();
        QCOMPARE(item.left(eq) + QLatin1Char('=') + text, item);
    }

    widget<QPushButton>(&dialog, "pBtn_saveAndClose")->click();
    QCOMPARE(shownTexts(), QStringList());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // Saving unchanged leaves the record and its partner equal column for column.
    QCOMPARE(row(account, 0), before);
    QCOMPARE(row(partnerLink.at(0), partnerLink.at(1).toInt()), partnerBefore);
}

// The income half of a transfer into a card carries the "Transfer" action,
// which is listed as an expense; changing its description keeps its income.
void TestNewInExp::modifyKeepsTransferIncome()
{
    TestBook book;
    seedBook();
    Database store;
    // transfer() books 500 from Cash into Card, and 1 is the result compared here after success.
    QCOMPARE(store.transfer({stamp, "500", "Cash", "Card", "Ann", "pay in"}), 1);

    NewInExp dialog(nullptr, QStringLiteral("Card"), 0);
    // The Card half opens on -Transfer, a dash entry, although its stored amount is an income.
    QCOMPARE(widget<QComboBox>(&dialog, "cBox_itemOfInExp")->currentText(), QStringLiteral("-Transfer"));
    fillDialog(&dialog, {"lEdit_amount=0", "lEdit_nameOfCommodity=RB", "lEdit_purpose=H1", "lEdit_description=changed"});
    widget<QPushButton>(&dialog, "pBtn_saveAndClose")->click();
    QCOMPARE(shownTexts(), QStringList());

    QCOMPARE(TestBook::column(QStringLiteral("SELECT Income || '|' || Expense || '|' || Description FROM Card")),
             QStringList{QStringLiteral("500|0|changed")});
    // The partner keeps its own description.
    QCOMPARE(TestBook::column(QStringLiteral("SELECT Income || '|' || Expense || '|' || Description FROM Cash")),
             QStringList{QStringLiteral("0|500|pay in")});
}

// A shop entered with a record goes to Vek_PurchaseType, and a change that sets the purchase type
// to none deletes that row.
void TestNewInExp::purchaseTypeNoneDeletesShop()
{
    TestBook book;
    seedBook();
    {
        NewInExp entry(nullptr, QStringLiteral("Cash"));
        // The shop box starts disabled and is enabled after the inputs, which include choosing a
        // solid shop.
        QVERIFY(!widget<QGroupBox>(&entry, "gBox_PurchaseType")->isEnabled());
        fillDialog(&entry, {"cBox_itemOfInExp=-    foodstuffs", "lEdit_money=9", "lEdit_amount=1", "lEdit_nameOfCommodity=Rice",
                      "lEdit_purpose=meal", "rBtn_solidShop=1"});
        QVERIFY(widget<QGroupBox>(&entry, "gBox_PurchaseType")->isEnabled());
        fillDialog(&entry, {"lEdit_tName=Market", "lEdit_Tel=555", "cBox_Credit=Good", "lEdit_Add=Main St"});
        widget<QPushButton>(&entry, "pBtn_saveAndClose")->click();
        QCOMPARE(entry.result(), int(QDialog::Accepted));
    }
    // With a shop the record's column 11 holds 10; after the shop is removed it holds 9.
    QCOMPARE(row(QStringLiteral("Cash"), 0).at(11), QStringLiteral("10"));
    QCOMPARE(TestBook::column(QStringLiteral("SELECT tName || '|' || tAdd || '|' || tTel || '|' || Credit || '|' || "
                                             "AccName || '|' || AccNamID FROM Vek_PurchaseType")),
             QStringList{QStringLiteral("Market|Main St|Good|555|Cash|0")});

    NewInExp dialog(nullptr, QStringLiteral("Cash"), 0);
    // The change dialog loads the shop back into its fields.
    QVERIFY(widget<QRadioButton>(&dialog, "rBtn_solidShop")->isChecked());
    QCOMPARE(widget<QLineEdit>(&dialog, "lEdit_tName")->text(), QStringLiteral("Market"));
    QCOMPARE(widget<QLineEdit>(&dialog, "lEdit_Tel")->text(), QStringLiteral("555"));
    QCOMPARE(widget<QComboBox>(&dialog, "cBox_Credit")->currentText(), QStringLiteral("Good"));
    widget<QRadioButton>(&dialog, "rBtn_none")->setChecked(true);
    widget<QPushButton>(&dialog, "pBtn_saveAndClose")->click();

    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(count(QStringLiteral("Vek_PurchaseType")), 0);
    QCOMPARE(row(QStringLiteral("Cash"), 0).at(11), QStringLiteral("9"));
}

// Each row picks a category entry by its text and, where texts repeat, by occurrence; id is the
// category stored and sides the income|expense pair written for 7.5.
void TestNewInExp::categoryTakenById_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("occurrence"); // which of the entries of that text
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("sides"); // income|expense

    // Dashes and plus signs inside a name must not be taken for the side marker at its start.
    QTest::newRow("dash in the name") << "-    cell-phone fee" << 0 << 54 << "0|7.5";
    QTest::newRow("dash in a seeded name") << "-    suit-dress" << 0 << 41 << "0|7.5";
    QTest::newRow("plus in the name") << "+    overtime+shift" << 0 << 108 << "7.5|0";
    // Two entries read -    water: the first stores 20 and the second the added 109.
    QTest::newRow("first of two of one name") << "-    water" << 0 << 20 << "0|7.5";
    QTest::newRow("second of two of one name") << "-    water" << 1 << 109 << "0|7.5";
}

// The record keeps the category chosen, whatever its name holds or shares
// with another category: on entering and on a change.
void TestNewInExp::categoryTakenById()
{
    QFETCH(QString, entry);
    QFETCH(int, occurrence);
    QFETCH(int, id);
    QFETCH(QString, sides);
    TestBook book;
    seedBook();
    QSqlQuery query;
    // An income member of "wages" and a second "water", in the group "network".
    SQL_OK(query, QStringLiteral("INSERT INTO Vek_ItemOfInExp VALUES(108,21,'overtime+shift',1,'extra','1',1)"));
    // The second water category with ID 109.
    SQL_OK(query, QStringLiteral("INSERT INTO Vek_ItemOfInExp VALUES(109,7,'water',0,'cooling','0',1)"));

    NewInExp dialog(nullptr, QStringLiteral("Cash"));
    auto *categories = widget<QComboBox>(&dialog, "cBox_itemOfInExp");
    int index = -1;
    // Counts matching texts until the wanted occurrence; index stays -1 when there are too few
    // matches.
    for (int i = 0, seen = 0; i < categories->count() && index < 0; ++i) {
        if (categories->itemText(i) == entry && seen++ == occurrence)
            index = i;
    }
    QVERIFY(index >= 0);
    categories->setCurrentIndex(index);
    fillDialog(&dialog, {"lEdit_money=7.5", "lEdit_amount=1", "lEdit_nameOfCommodity=Item", "lEdit_purpose=use"});
    widget<QPushButton>(&dialog, "pBtn_saveAndClose")->click();
    QCOMPARE(shownTexts(), QStringList());
    const QString columns = QStringLiteral("SELECT ItemOfInExp || '|' || Income || '|' || Expense FROM Cash");
    // The stored category is the chosen ID, not the first category whose text matches.
    QCOMPARE(TestBook::column(columns), QStringList{QString::number(id) + QLatin1Char('|') + sides});

    NewInExp change(nullptr, QStringLiteral("Cash"), 0);
    // The change dialog selects the same combo position, so a repeated name does not jump to its
    // first occurrence.
    QCOMPARE(widget<QComboBox>(&change, "cBox_itemOfInExp")->currentIndex(), index);
    fillDialog(&change, {"lEdit_description=changed"});
    widget<QPushButton>(&change, "pBtn_saveAndClose")->click();
    QCOMPARE(shownTexts(), QStringList());
    QCOMPARE(TestBook::column(columns), QStringList{QString::number(id) + QLatin1Char('|') + sides});
}

// Each row stores a record of 0 under category and then changes its amount to 5; sides is where
// the 5 must land.
void TestNewInExp::zeroRecordSideFromCategory_data()
{
    QTest::addColumn<QString>("account");
    QTest::addColumn<int>("category");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QString>("sides"); // income|expense after the change

    const QStringList cash{"lEdit_amount=1", "lEdit_nameOfCommodity=Count", "lEdit_purpose=check"};
    const QStringList card{"lEdit_amount=0", "lEdit_nameOfCommodity=RB", "lEdit_purpose=H1"};
    QTest::newRow("cash, income category") << "Cash" << 107 << cash << "5|0";
    QTest::newRow("cash, expense category") << "Cash" << 93 << cash << "0|5";
    QTest::newRow("other, income category") << "Purse" << 94 << cash << "5|0";
    QTest::newRow("passbook deposit") << "Book" << 0 << QStringList{"lEdit_amount=Teller", "lEdit_nameOfCommodity=TC"}
                                      << "5|0";
    QTest::newRow("card deposit") << "Card" << 0 << card << "5|0";
    QTest::newRow("card withdrawal") << "Card" << 1 << card << "0|5";
    QTest::newRow("debit-credit borrow") << "Loans" << 7 << QStringList{"lEdit_amount=0.05", "lEdit_purpose=Joe"}
                                         << "5|0";
}

// A record of 0 (a verification without difference) books a changed amount
// on the side of its category.
void TestNewInExp::zeroRecordSideFromCategory()
{
    QFETCH(QString, account);
    QFETCH(int, category);
    QFETCH(QStringList, inputs);
    QFETCH(QString, sides);
    TestBook book;
    seedBook();
    Database store;
    // Inserted directly through the store, without the dialog, with both amount arguments 0 and -1
    // as the last one.
    QVERIFY(store.insert(account, store.acctypeId(account), longRecord(stamp, category, "0", "0", account, -1)));

    NewInExp dialog(nullptr, account, 0);
    // Only the amount changes, from 0 to 5; the other inputs fill what the form needs for the
    // account type.
    fillDialog(&dialog, inputs + QStringList{"lEdit_money=5"});
    widget<QPushButton>(&dialog, "pBtn_saveAndClose")->click();
    QCOMPARE(shownTexts(), QStringList());
    // The 5 lands on one side only, chosen by the category, since a record of 0 has no side of its
    // own.
    QCOMPARE(TestBook::column(QStringLiteral("SELECT ItemOfInExp || '|' || Income || '|' || Expense FROM \"%1\"")
                                  .arg(account)),
             QStringList{QString::number(category) + QLatin1Char('|') + sides});
}

// The lEdit_amount field holds a different number per account type: the unit for cash, the service
// charge for card and the interest rate for debit-credit; message is the mark expected beside it.
void TestNewInExp::layoutNumberChecked_data()
{
    QTest::addColumn<QString>("account");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QString>("message"); // empty: accepted

    using P = Money::Problem;
    const QStringList cash{"lEdit_money=5", "lEdit_nameOfCommodity=Rice", "lEdit_purpose=meal"};
    const QStringList card{"cBox_itemOfInExp=-Withdrawal", "lEdit_money=5", "lEdit_nameOfCommodity=RB",
                           "lEdit_purpose=H1", "cBox_contributive=Cash"};
    const QStringList loan{"lEdit_money=5", "lEdit_purpose=Joe", "cBox_contributive=Cash"};
    // A unit must be a whole number.
    QTest::newRow("unit with decimals") << "Cash" << cash + QStringList{"lEdit_amount=2.5"}
                                        << Money::problemText(P::NotInteger, "Unit");
    QTest::newRow("unit in words") << "Cash" << cash + QStringList{"lEdit_amount=two"}
                                   << Money::problemText(P::NotNumber, "Unit");
    // The details are optional; an empty charge or rate is no charge.
    QTest::newRow("no unit") << "Cash" << cash << "";
    QTest::newRow("no service charge") << "Card" << card << "";
    // A service charge is money: at most two decimals, within the bound.
    QTest::newRow("service charge of three decimals")
        << "Card" << card + QStringList{"lEdit_amount=1.555"} << Money::problemText(P::TooManyDecimals, "Service Charge");
    // 10000000000000 whole units is ten times the bound.
    QTest::newRow("service charge beyond the bound")
        << "Card" << card + QStringList{"lEdit_amount=10000000000000"} << Money::problemText(P::TooLarge, "Service Charge");
    QTest::newRow("interest rate in words") << "Loans" << loan + QStringList{"lEdit_amount=five"}
                                            << "\nInterest Rate: enter a number such as 1234.56.";
    // 5e-2 is refused although it equals a valid rate, because exponents are not read.
    QTest::newRow("interest rate as exponent") << "Loans" << loan + QStringList{"lEdit_amount=5e-2"}
                                               << "\nInterest Rate: enter a number such as 1234.56.";
    // A rate is no amount of money: more decimals are fine.
    QTest::newRow("interest rate of three decimals") << "Loans" << loan + QStringList{"lEdit_amount=0.125"} << "";
}

void TestNewInExp::layoutNumberChecked()
{
    QFETCH(QString, account);
    QFETCH(QStringList, inputs);
    QFETCH(QString, message);
    TestBook book;
    seedBook();

    NewInExp dialog(nullptr, account);
    fillDialog(&dialog, inputs);
    widget<QPushButton>(&dialog, "pBtn_saveAndClose")->click();
    // Problems are marked beside the field, never shown in a box.
    QCOMPARE(shownTexts(), QStringList());
    QCOMPARE(problemOf(&dialog, "lEdit_amount"), message.trimmed());
    // One record when accepted, none when refused.
    QCOMPARE(count(account), message.isEmpty() ? 1 : 0);
    QCOMPARE(dialog.result() == QDialog::Accepted, message.isEmpty());
}

// Rows name the side table whose insert is made to fail, the save button used and the start of the
// box text expected.
void TestNewInExp::failedSideRecordLeavesNothing_data()
{
    QTest::addColumn<QString>("account");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QString>("sideTable");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("message");

    const QStringList shop{"cBox_itemOfInExp=-    water", "lEdit_money=9", "lEdit_amount=1", "lEdit_nameOfCommodity=Rice",
                           "lEdit_purpose=meal", "rBtn_solidShop=1", "lEdit_tName=Market"};
    const QString shopFailed = QStringLiteral("\nThe transaction details could not be saved, so the transaction was "
                                              "not saved either; nothing was written.");
    QTest::newRow("shop, Save and Clolse") << "Cash" << shop << "Vek_PurchaseType" << "pBtn_saveAndClose" << shopFailed;
    // The same failure through Save and Add, which keeps the dialog open.
    QTest::newRow("shop, Save and Add") << "Cash" << shop << "Vek_PurchaseType" << "pBtn_saveAndNew" << shopFailed;
    QTest::newRow("card slip")
        << "Card"
        << QStringList{"cBox_itemOfInExp=-SwipeTheCard", "lEdit_money=30", "lEdit_amount=0", "lEdit_nameOfCommodity=RB",
                       "lEdit_purpose=H1", "lEdit_MerchantName=Corner"}
        << "Vek_SwipeTheCard" << "pBtn_saveAndClose"
        << QStringLiteral("\nThe Swipe The Card record could not be saved, so the transaction was not saved either; "
                          "nothing was written.");
}

// A record whose side record cannot be written is not written either, so
// saving again once the side record can be written gives one record.
void TestNewInExp::failedSideRecordLeavesNothing()
{
    QFETCH(QString, account);
    QFETCH(QStringList, inputs);
    QFETCH(QString, sideTable);
    QFETCH(QString, button);
    QFETCH(QString, message);
    TestBook book;
    seedBook();
    QSqlQuery query;
    // The trigger aborts inserts into the side table only; the account table stays writable.
    SQL_OK(query, QStringLiteral("CREATE TRIGGER t BEFORE INSERT ON %1 BEGIN SELECT RAISE(ABORT,'x'); END").arg(sideTable));

    NewInExp dialog(nullptr, account);
    fillDialog(&dialog, inputs);
    auto *save = dialog.findChild<QPushButton *>(button);
    QVERIFY(save);
    save->click();
    // Exactly one box, whose text starts with the message; the rest of it may carry the database's
    // reason.
    QCOMPARE(shownTexts().size(), 1);
    QVERIFY2(shownTexts().first().startsWith(message), qPrintable(shownTexts().first()));
    QCOMPARE(count(account), 0);
    QCOMPARE(count(sideTable), 0);
    QVERIFY(dialog.result() != QDialog::Accepted);
    // No record counted as added after the failed save.
    QCOMPARE(dialog.recordsAdded(), 0);

    SQL_OK(query, QStringLiteral("DROP TRIGGER t"));
    // The second click after dropping the trigger saves; the box list still holds only the first
    // failure's box.
    save->click();
    QCOMPARE(shownTexts().size(), 1);
    QCOMPARE(count(account), 1);
    // The side row links to the new record by account name and ID 0.
    QCOMPARE(TestBook::column(QStringLiteral("SELECT AccName || '|' || AccNamID FROM %1").arg(sideTable)),
             QStringList{account + QStringLiteral("|0")});
    QCOMPARE(dialog.recordsAdded(), 1);
}

// trigger names the statement on Vek_PurchaseType that is made to fail: UPDATE when the shop
// details change, DELETE when the shop is removed.
void TestNewInExp::failedSideRecordKeepsChange_data()
{
    QTest::addColumn<QString>("trigger");
    QTest::addColumn<QStringList>("inputs");
    QTest::newRow("shop details changed") << "UPDATE" << QStringList{"lEdit_money=12", "lEdit_tName=Bazaar"};
    QTest::newRow("shop removed") << "DELETE" << QStringList{"lEdit_money=12", "rBtn_none=1"};
}

// A change whose shop record cannot follow leaves the record as it was.
void TestNewInExp::failedSideRecordKeepsChange()
{
    QFETCH(QString, trigger);
    QFETCH(QStringList, inputs);
    TestBook book;
    seedBook();
    Database store;
    // Built from longRecord with a few positions set by hand, so the change dialog opens on a cash
    // record with a shop.
    QStringList record = longRecord(stamp, 20, "0", "9", "Cash", -1);
    record[6] = QStringLiteral("Rice");
    record[10] = QStringLiteral("1");
    record[18] = QStringLiteral("meal");
    record[21] = QStringLiteral("10");
    QVERIFY(store.insert(QStringLiteral("Cash"), 0, record));
    // The shop row, linked to Cash record 0 by its last two fields.
    QVERIFY(store.insert(QStringList{"Market", "Al", "Main St", "Good", "555", "", "Good", "", "", "Cash", "0"}));
    const QStringList before = row(QStringLiteral("Cash"), 0);
    QSqlQuery query;
    // Only the chosen kind of statement on the shop table fails.
    SQL_OK(query, QStringLiteral("CREATE TRIGGER t BEFORE %1 ON Vek_PurchaseType BEGIN SELECT RAISE(ABORT,'x'); END")
                      .arg(trigger));

    NewInExp dialog(nullptr, QStringLiteral("Cash"), 0);
    fillDialog(&dialog, inputs);
    widget<QPushButton>(&dialog, "pBtn_saveAndClose")->click();
    QCOMPARE(shownTexts().size(), 1);
    QVERIFY2(shownTexts().first().startsWith(QStringLiteral("\nThe transaction details could not be saved, so the "
                                                            "change was not saved either")),
             qPrintable(shownTexts().first()));
    QVERIFY(dialog.result() != QDialog::Accepted);
    // The record is as it was, amount included, although 12 was typed.
    QCOMPARE(row(QStringLiteral("Cash"), 0), before);
    // The shop row keeps its old name.
    QCOMPARE(TestBook::column(QStringLiteral("SELECT tName FROM Vek_PurchaseType")), QStringList{"Market"});
}

QTEST_MAIN(TestNewInExp)
#include "tst_newinexp.moc"
