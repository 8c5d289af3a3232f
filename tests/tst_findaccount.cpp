/*
 * Tests the Find dialog (findaccount) and how the main window shows and clears what it finds.
 * Before every test a fresh book gets six accounts of kinds 0 to 5 and two owners, and the clock
 * is frozen. Dialog tests fill the widgets, call bill() to build a WHERE clause with ?
 * placeholders plus a separate value list, and run that pair through foundIds to see which record
 * IDs match. Window tests open the dialog through on_pBtn_find_clicked and drive it from a
 * zero-delay timer that fires inside the modal dialog's event loop. They then check the result
 * model, the filter bar and how the bar is cleared.
 */
#include <QApplication>
#include <QRegularExpression>
#include <QTimer>
#include <QtTest>

#include "support/clock.h"
#include "support/msgbox.h"
#include "app/filterbar.h"
#include "app/uimainwindow.h"
#include "dialogs/uifindaccount.h"
#include "searchfixture.h"
#include "testsupport.h"

// Accounts of every kind, in Vek_AccProp order.
static const QStringList accounts = {QStringLiteral("Wallet"), QStringLiteral("Savings"), QStringLiteral("Debit"),
                                     QStringLiteral("Visa"),   QStringLiteral("Loans"),   QStringLiteral("Other")};

// init builds a fresh TestBook before every slot and cleanup deletes it, so rows added by one test
// never reach another.
class TestFindAccount : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void conditionText_data();
    void conditionText();
    void captionsFollowTheAccountKind();
    void presets_data();
    void presets();
    void noneAfterPresetUsesTheDateAgain();
    void oneDayIsInclusive();
    void blanksOnlyMatchAll();
    void typedTextIsAValue_data();
    void typedTextIsAValue();
    void interestRateComparesNumbers();
    void nonNumericRateIsRefused();
    void otherModesAndNoAccountFindNothing();
    void findStartsOnTheShownAccount();
    void mainWindowShowsResults();
    void defaultSearchFindsPastRecords();
    void filterBarClears_data();
    void filterBarClears();
    void otherBookEndsTheFilter();

private:
    // Creates the six accounts and the two owners; init calls it right after the book is made.
    void prepareBook();
    // A month of the wallet: past records and one dated after now.
    static void addWalletMonth();
    // Opens Find from the window and presses Find with the account chosen
    // and everything else as the dialog opens.
    static void findAll(MainWindow &window, const QString &account);
    // Selects the account, the classify entry and the three field texts.
    static void fill(findaccount &dialog, const QString &account, int classify, const QString &freeText,
                     const QString &person, const QString &share);

    // Owned by the test object: created in init, deleted and set to null in cleanup. The static
    // helpers do not touch it.
    TestBook *book = nullptr;
};

void TestFindAccount::init()
{
    // Any warning about a missing signal fails the test, so a connection to a signal that does not
    // exist in the dialog or window is caught.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("No matching signal")));
    // Frozen before the book and any dialog exist. The end-of-day bound used in conditionText_data
    // is taken from this day.
    Clock::setNow(QDateTime(QDate(2010, 3, 5), QTime(12, 0, 0)));
    book = new TestBook;
    prepareBook();
}

void TestFindAccount::cleanup()
{
    delete book;
    book = nullptr;
    Clock::setNow(QDateTime());
}

void TestFindAccount::prepareBook()
{
    // types[i] is the kind given to accounts[i]: Wallet is kind 0 and Other kind 5.
    const int types[] = {0, 1, 2, 3, 4, 5};
    for (int i = 0; i < accounts.size(); ++i)
        QVERIFY(addAccount(accounts.at(i), types[i]));
    QSqlQuery query;
    // Dad and Mum show up as items 1 and 2 of the funder box for a cash account.
    SQL_OK(query, QStringLiteral("INSERT INTO Vek_AccOwners VALUES(0,'Dad','self',''),(1,'Mum','spouse','')"));
}

void TestFindAccount::fill(findaccount &dialog, const QString &account, int classify, const QString &freeText,
                           const QString &person, const QString &share)
{
    // findText returns -1 for an unknown name, and index -1 leaves no account selected.
    dialog.cbx_account->setCurrentIndex(dialog.cbx_account->findText(account));
    dialog.cbx_classify->setCurrentIndex(classify);
    dialog.lE_findcontext->setText(freeText);
    // On an editable box this sets the typed text; on a non-editable box it only selects a
    // matching item and otherwise changes nothing.
    dialog.cbx_contributive->setCurrentText(person);
    dialog.lE_sharein->setText(share);
}

// Each row fixes the inputs and the exact clause and values bill() must produce. The clause starts
// with the quoted table and WHERE, then each non-empty field adds its column with LIKE ? ESCAPE
// and AND. The date choice adds one comparison at the end; with all dates the trailing AND is
// dropped. Spacing is compared character for character.
void TestFindAccount::conditionText_data()
{
    QTest::addColumn<QString>("account");
    QTest::addColumn<int>("classify");
    QTest::addColumn<QString>("freeText");
    QTest::addColumn<QString>("person");
    QTest::addColumn<QString>("share");
    QTest::addColumn<QString>("date"); // "all" (as opened), "before", "after" or a preset button
    QTest::addColumn<QString>("clause");
    QTest::addColumn<QVariantList>("values");

    const QString like = QStringLiteral("  LIKE ? ESCAPE '\\' AND ");
    // Before and after compare with the end of the clock's day, not the noon time the clock shows.
    const QString endOfDay = QStringLiteral("2010-03-05 23:59:59");

    // Worked example: 1 Day replaces before or after with BETWEEN the start and end of the clock's
    // day, and rice is bound as %rice%.
    QTest::newRow("cash, items, 1 Day (worked example)")
        << "Wallet" << 0 << "rice" << "" << "" << "rbt_1day"
        << QString("\"Wallet\" WHERE  NameOfCommodity" + like + "  ExchangeDate  BETWEEN ? AND ? ")
        << QVariantList{"%rice%", "2010-03-05 00:00:00", endOfDay};
    // Surrounding blanks are trimmed, so "  lunch " binds as %lunch%. classify 1 searches
    // Description, and the funder and share fields add Contributive and ShareIn.
    QTest::newRow("cash, description, funder, share")
        << "Wallet" << 1 << "  lunch " << "Mum" << "half" << "after"
        << QString("\"Wallet\" WHERE  Description" + like + " Contributive" + like + " ShareIn" + like
                   + " ExchangeDate  >= ? ")
        << QVariantList{"%lunch%", "%Mum%", "%half%", endOfDay};
    QTest::newRow("other, items")
        << "Other" << 0 << "book" << "" << "" << "before"
        << QString("\"Other\" WHERE  NameOfCommodity" + like + " ExchangeDate  <= ? ")
        << QVariantList{"%book%", endOfDay};
    // For a passbook the same three fields search TradeCode, Operator and Checker.
    QTest::newRow("passbook, trade code, operator, auditor")
        << "Savings" << 0 << "T01" << "Li" << "Wu" << "before"
        << QString("\"Savings\" WHERE  TradeCode" + like + " Operator" + like + " Checker" + like
                   + " ExchangeDate  <= ? ")
        << QVariantList{"%T01%", "%Li%", "%Wu%", endOfDay};
    // For a bank card they search BankCode, Operator and TransactionNo.
    QTest::newRow("bank card, receiving bank, operator, transaction")
        << "Debit" << 0 << "6222" << "Li" << "TX9" << "after"
        << QString("\"Debit\" WHERE  BankCode" + like + " Operator" + like + " TransactionNo" + like
                   + " ExchangeDate  >= ? ")
        << QVariantList{"%6222%", "%Li%", "%TX9%", endOfDay};
    QTest::newRow("credit card, memo")
        << "Visa" << 1 << "hotel" << "" << "" << "after"
        << QString("\"Visa\" WHERE  Description" + like + " ExchangeDate  >= ? ")
        << QVariantList{"%hotel%", endOfDay};
    // For the debit-credit kind the person comes first and the free text goes to SourseOfFunds.
    // The rate is an exact InterestRates=? bound as the double 3.5, not a LIKE pattern.
    QTest::newRow("debit-credit, personnel, account, rate")
        << "Loans" << 0 << "bank" << "Zhang" << "3.5" << "after"
        << QString("\"Loans\" WHERE Person" + like + "SourseOfFunds" + like + "InterestRates=? AND "
                   + " ExchangeDate  >= ? ")
        << QVariantList{"%Zhang%", "%bank%", 3.5, endOfDay};
    QTest::newRow("debit-credit, description")
        << "Loans" << 1 << "car" << "" << "" << "after"
        << QString("\"Loans\" WHERE Description" + like + " ExchangeDate  >= ? ")
        << QVariantList{"%car%", endOfDay};
    QTest::newRow("only the date")
        << "Wallet" << 0 << "" << "" << "" << "before"
        << QString("\"Wallet\" WHERE  ExchangeDate  <= ? ") << QVariantList{endOfDay};
    QTest::newRow("all dates, items")
        << "Wallet" << 0 << "rice" << "" << "" << "all"
        << QString("\"Wallet\" WHERE  NameOfCommodity  LIKE ? ESCAPE '\\' ") << QVariantList{"%rice%"};
    QTest::newRow("all dates, card memo and operator")
        << "Visa" << 1 << "hotel" << "Li" << "" << "all"
        << QString("\"Visa\" WHERE  Description" + like + " Operator  LIKE ? ESCAPE '\\' ")
        << QVariantList{"%hotel%", "%Li%"};
    QTest::newRow("all dates, debit-credit rate")
        << "Loans" << 0 << "" << "" << "3.5" << "all"
        << QString("\"Loans\" WHERE InterestRates=? ") << QVariantList{3.5};
    // Nothing typed and all dates gives WHERE 1 with no values, which matches every record.
    QTest::newRow("all dates, nothing typed")
        << "Wallet" << 0 << "" << "" << "" << "all" << QString("\"Wallet\" WHERE 1 ") << QVariantList{};
    // Text that is only blanks still adds its condition, bound as %% (see blanksOnlyMatchAll).
    QTest::newRow("blanks only")
        << "Savings" << 1 << "   " << "" << "" << "after"
        << QString("\"Savings\" WHERE  Description" + like + " ExchangeDate  >= ? ")
        << QVariantList{"%%", endOfDay};
}

void TestFindAccount::conditionText()
{
    QFETCH(QString, account);
    QFETCH(int, classify);
    QFETCH(QString, freeText);
    QFETCH(QString, person);
    QFETCH(QString, share);
    QFETCH(QString, date);
    QFETCH(QString, clause);
    QFETCH(QVariantList, values);

    findaccount dialog;
    fill(dialog, account, classify, freeText, person, share);
    // Before and after have named buttons; any other value is a preset button found by the object
    // name in the data row.
    if (date == QLatin1String("before"))
        dialog.rbt_befor->setChecked(true);
    else if (date == QLatin1String("after"))
        dialog.rbt_after->setChecked(true);
    else if (date != QLatin1String("all"))
        dialog.findChild<QRadioButton *>(date)->setChecked(true);
    // bill() only builds the clause and values; the dialog is neither shown nor accepted.
    dialog.bill();

    QCOMPARE(dialog.strSqlExec(), clause);
    QCOMPARE(dialog.sqlValues(), values);
    QCOMPARE(dialog.accountName(), account);
    // Every condition is a statement SQLite accepts.
    QVERIFY(!foundIds(clause, values).value(0).contains(QLatin1String("failed")));
}

void TestFindAccount::captionsFollowTheAccountKind()
{
    findaccount dialog;
    auto entries = [&dialog] {
        QStringList out;
        for (int i = 0; i < dialog.cbx_classify->count(); ++i)
            out << dialog.cbx_classify->itemText(i);
        return out;
    };
    QCOMPARE(dialog.findMode, 0);
    QVERIFY(dialog.lab_currentselect->text().contains(QLatin1String("Billing")));
    QCOMPARE(dialog.cbx_account->itemText(0), QString());

    // Choosing an account relabels the classify entries and the two side fields. A card account
    // gets an editable, empty operator box; a cash account lists the owners after the entry at
    // index 0.
    dialog.cbx_account->setCurrentIndex(dialog.cbx_account->findText(QStringLiteral("Visa")));
    QCOMPARE(entries(), (QStringList{" Receiving Bank No.", "Memo"}));
    QCOMPARE(dialog.lab_contributive->text(), QStringLiteral("Operator"));
    QCOMPARE(dialog.lab_sharein->text(), QStringLiteral("Transaction No."));
    QCOMPARE(dialog.cbx_contributive->count(), 0);
    QVERIFY(dialog.cbx_contributive->isEditable());

    dialog.cbx_account->setCurrentIndex(dialog.cbx_account->findText(QStringLiteral("Wallet")));
    QCOMPARE(entries(), (QStringList{"Items", "Description"}));
    QCOMPARE(dialog.lab_contributive->text(), QStringLiteral("Funder"));
    QCOMPARE(dialog.lab_sharein->text(), QStringLiteral("Share of people"));
    QCOMPARE(dialog.cbx_contributive->itemText(1), QStringLiteral("Dad"));
    QCOMPARE(dialog.cbx_contributive->itemText(2), QStringLiteral("Mum"));

    dialog.cbx_account->setCurrentIndex(dialog.cbx_account->findText(QStringLiteral("Savings")));
    QCOMPARE(entries(), (QStringList{"Trade Code", "Description"}));
    QCOMPARE(dialog.lab_sharein->text(), QStringLiteral("Auditor"));

    dialog.cbx_account->setCurrentIndex(dialog.cbx_account->findText(QStringLiteral("Loans")));
    QCOMPARE(entries(), (QStringList{"Account", " Description"}));
    QCOMPARE(dialog.lab_contributive->text(), QStringLiteral("Personnel"));
    QCOMPARE(dialog.lab_sharein->text(), QStringLiteral("Interest Rate"));

    // The empty entry leaves the last kind in place.
    dialog.cbx_account->setCurrentIndex(0);
    QCOMPARE(entries(), (QStringList{"Account", " Description"}));
}

void TestFindAccount::presets_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    // logged tells whether the period is written to the book's log as start----end.
    QTest::addColumn<bool>("logged");

    // The clock stands at 2010-03-31 10:20:30 for these rows.
    QTest::newRow("1 Day") << "rbt_1day" << "2010-03-31 00:00:00" << "2010-03-31 23:59:59" << false;
    QTest::newRow("1 Week") << "rbt_1week" << "2010-03-24 10:20:30" << "2010-03-31 10:20:30" << true;
    // Going back one month from the 31st lands on the last day of the shorter month.
    QTest::newRow("1 Month") << "rbt_1month" << "2010-02-28 10:20:30" << "2010-03-31 10:20:30" << true;
    QTest::newRow("6 Months") << "rbt_6month" << "2009-09-30 10:20:30" << "2010-03-31 10:20:30" << true;
    QTest::newRow("1 Year") << "rbt_1year" << "2009-03-31 10:20:30" << "2010-03-31 10:20:30" << true;
}

void TestFindAccount::presets()
{
    QFETCH(QString, button);
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(bool, logged);

    // Overrides the clock set in init for this test only; cleanup clears it.
    const QDateTime now(QDate(2010, 3, 31), QTime(10, 20, 30));
    Clock::setNow(now);
    {
        findaccount dialog;
        // All dates until a date direction or a period is chosen.
        QVERIFY(dialog.rbt_anydate->isChecked());
        QVERIFY(!dialog.dateTimeEdit->isEnabled());
        QCOMPARE(dialog.dateTimeEdit->dateTime(), now);
        // A preset keeps the date edit disabled and fills periodStart and periodEnd.
        dialog.findChild<QRadioButton *>(button)->setChecked(true);
        QVERIFY(!dialog.dateTimeEdit->isEnabled());
        QCOMPARE(dialog.periodStart, start);
        QCOMPARE(dialog.periodEnd, end);
        // "1 Day" keeps showing now; the longer periods show their start.
        QCOMPARE(dialog.dateTimeEdit->dateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                 logged ? start : QStringLiteral("2010-03-31 10:20:30"));

        fill(dialog, QStringLiteral("Wallet"), 0, QString(), QString(), QString());
        dialog.bill();
        // With no text typed, the clause holds only BETWEEN, bound to the preset's start and end.
        QCOMPARE(dialog.strSqlExec(), QStringLiteral("\"Wallet\" WHERE   ExchangeDate  BETWEEN ? AND ? "));
        QCOMPARE(dialog.sqlValues(), (QVariantList{start, end}));
    }
    // Checked after the dialog is destroyed; only the longer presets log their period.
    QCOMPARE(book->logText().contains(start + QStringLiteral("----") + end), logged);
}

void TestFindAccount::noneAfterPresetUsesTheDateAgain()
{
    findaccount dialog;
    // The 1 Week preset moves the edit to a week earlier; rbt_0 then cancels the preset but keeps
    // all dates.
    dialog.rbt_1week->setChecked(true);
    dialog.rbt_0->setChecked(true);
    QVERIFY(!dialog.dateTimeEdit->isEnabled()); // still all dates
    dialog.rbt_befor->setChecked(true);
    QVERIFY(dialog.dateTimeEdit->isEnabled());
    fill(dialog, QStringLiteral("Wallet"), 0, QString(), QString(), QString());
    dialog.bill();
    // The edit still shows the week's start: the before condition uses that day.
    QCOMPARE(dialog.strSqlExec(), QStringLiteral("\"Wallet\" WHERE  ExchangeDate  <= ? "));
    // The week's start is seven days before the init clock's day, and before binds the end of that
    // day.
    QCOMPARE(dialog.sqlValues(), (QVariantList{"2010-02-26 23:59:59"}));
}

void TestFindAccount::oneDayIsInclusive()
{
    // Five rows around the clock's day: the last second before it, its midnight, midday, its last
    // second, and the next midnight. Only the middle three are found, both bounds included.
    const QStringList columns = {"ID", "ExchangeDate", "NameOfCommodity"};
    QVERIFY(addRow("Wallet", columns, {0, "2010-03-04 23:59:59", "a"}));
    QVERIFY(addRow("Wallet", columns, {1, "2010-03-05 00:00:00", "b"}));
    QVERIFY(addRow("Wallet", columns, {2, "2010-03-05 13:30:00", "c"}));
    QVERIFY(addRow("Wallet", columns, {3, "2010-03-05 23:59:59", "d"}));
    QVERIFY(addRow("Wallet", columns, {4, "2010-03-06 00:00:00", "e"}));

    findaccount dialog;
    fill(dialog, QStringLiteral("Wallet"), 0, QString(), QString(), QString());
    dialog.rbt_1day->setChecked(true);
    dialog.bill();
    QCOMPARE(foundIds(dialog.strSqlExec(), dialog.sqlValues()), (QStringList{"1", "2", "3"}));
}

void TestFindAccount::blanksOnlyMatchAll()
{
    const QStringList columns = {"ID", "ExchangeDate", "Description"};
    QVERIFY(addRow("Savings", columns, {0, "2010-03-01 08:00:00", "salary"}));
    QVERIFY(addRow("Savings", columns, {1, "2010-03-02 08:00:00", ""}));
    // A NULL description differs from an empty string: LIKE on NULL gives NULL, so record 2 is not
    // found.
    QVERIFY(addRow("Savings", columns, {2, "2010-03-03 08:00:00", QVariant()}));

    findaccount dialog;
    fill(dialog, QStringLiteral("Savings"), 1, QStringLiteral("    "), QString(), QString());
    dialog.rbt_befor->setChecked(true);
    dialog.bill();
    // LIKE '%%' matches every description that is not NULL.
    QCOMPARE(foundIds(dialog.strSqlExec(), dialog.sqlValues()), (QStringList{"0", "1"}));
}

void TestFindAccount::typedTextIsAValue_data()
{
    QTest::addColumn<QString>("typed");
    // found lists the IDs each typed text must match, whichever of the three fields it is typed
    // into.
    QTest::addColumn<QStringList>("found");

    // Rows: 0 "O'Brien", 1 "50% off", 2 "500 off", 3 "a_b", 4 "axb",
    // 5 "x; DROP TABLE Wallet; --", 6 "rice", 7 "RICE bag".
    QTest::newRow("ordinary text") << "rice" << QStringList{"6", "7"};
    QTest::newRow("quote") << "O'Brien" << QStringList{"0"};
    // A lone quote is matched as a character, so only O'Brien contains it.
    QTest::newRow("lone quote") << "'" << QStringList{"0"};
    // With % and _ escaped, 50% does not match "500 off" and a_b does not match axb.
    QTest::newRow("percent is a character") << "50%" << QStringList{"1"};
    QTest::newRow("underscore is a character") << "a_b" << QStringList{"3"};
    // No stored text holds a backslash, so none matches.
    QTest::newRow("backslash") << "\\" << QStringList{};
    // Statement text is bound as a value: the first row matches its own record and the second
    // matches none. The row count check in the test shows nothing was deleted.
    QTest::newRow("statement in the text") << "x; DROP TABLE Wallet; --" << QStringList{"5"};
    QTest::newRow("closing quote and statement") << "'; DELETE FROM Wallet; --" << QStringList{};
}

void TestFindAccount::typedTextIsAValue()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, found);

    const QStringList names = {"O'Brien", "50% off", "500 off", "a_b", "axb", "x; DROP TABLE Wallet; --",
                               "rice", "RICE bag"};
    // The same text goes into NameOfCommodity, Contributive and ShareIn, so every typed field has
    // a matching column.
    for (int i = 0; i < names.size(); ++i)
        QVERIFY(addRow("Wallet", {"ID", "ExchangeDate", "NameOfCommodity", "Contributive", "ShareIn"},
                       {i, "2010-03-01 08:00:00", names.at(i), names.at(i), names.at(i)}));

    // The same text in each of the three typed fields of the cash layout.
    for (int field = 0; field < 3; ++field) {
        findaccount dialog;
        fill(dialog, QStringLiteral("Wallet"), 0, field == 0 ? typed : QString(), QString(),
             field == 2 ? typed : QString());
        // The funder box is made editable so any text can be typed; otherwise setCurrentText could
        // only pick an existing owner.
        if (field == 1) {
            dialog.cbx_contributive->setEditable(true);
            dialog.cbx_contributive->setCurrentText(typed);
        }
        dialog.rbt_befor->setChecked(true);
        dialog.bill();
        // Exactly two placeholders, the text pattern and the before date, show the text was bound
        // rather than written into the SQL.
        QCOMPARE(dialog.strSqlExec().count(QLatin1Char('?')), 2);
        QCOMPARE(foundIds(dialog.strSqlExec(), dialog.sqlValues()), found);
    }
    // All eight records are still there after every search.
    QCOMPARE(TestBook::value(QStringLiteral("SELECT COUNT(*) FROM Wallet")).toInt(), names.size());
}

void TestFindAccount::interestRateComparesNumbers()
{
    const QStringList columns = {"ID", "ExchangeDate", "InterestRates"};
    // Rates are stored as text. The padded input " 3.50 " finds 3.5 and 3.50 but not 35, and 4
    // finds only record 3.
    QVERIFY(addRow("Loans", columns, {0, "2010-03-01 08:00:00", "3.5"}));
    QVERIFY(addRow("Loans", columns, {1, "2010-03-01 08:00:00", "3.50"}));
    QVERIFY(addRow("Loans", columns, {2, "2010-03-01 08:00:00", "35"}));
    QVERIFY(addRow("Loans", columns, {3, "2010-03-01 08:00:00", "4"}));

    findaccount dialog;
    fill(dialog, QStringLiteral("Loans"), 0, QString(), QString(), QStringLiteral(" 3.50 "));
    dialog.rbt_befor->setChecked(true);
    dialog.bill();
    QCOMPARE(foundIds(dialog.strSqlExec(), dialog.sqlValues()), (QStringList{"0", "1"}));
    dialog.lE_sharein->setText(QStringLiteral("4"));
    dialog.bill();
    QCOMPARE(foundIds(dialog.strSqlExec(), dialog.sqlValues()), (QStringList{"3"}));
}

void TestFindAccount::nonNumericRateIsRefused()
{
    findaccount dialog;
    // A rate that is not a number shows a box titled Find, leaves the result Rejected and builds
    // no clause.
    fill(dialog, QStringLiteral("Loans"), 0, QString(), QString(), QStringLiteral("1 OR 1=1"));
    dialog.pbt_find->click();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(MsgBox::shown().size(), 1);
    QCOMPARE(MsgBox::shown().at(0).title, QStringLiteral("Find"));
    QCOMPARE(dialog.strSqlExec(), QString());

    // A number in the same field is taken.
    dialog.lE_sharein->setText(QStringLiteral("2"));
    // After a numeric rate, the same dialog accepts and builds the InterestRates=? condition.
    dialog.pbt_find->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(dialog.strSqlExec().contains(QLatin1String("InterestRates=?")));
}

void TestFindAccount::otherModesAndNoAccountFindNothing()
{
    {
        findaccount dialog;
        fill(dialog, QStringLiteral("Wallet"), 0, QStringLiteral("rice"), QString(), QString());
        // The personnel search sets findMode 1 and page 1 of the stacked widget; Find then accepts
        // without building a record clause.
        dialog.rbt_person->setChecked(true);
        QCOMPARE(dialog.findMode, 1);
        QCOMPARE(dialog.sWid_context->currentIndex(), 1);
        QCOMPARE(dialog.lab_currentselect->text(), QStringLiteral("<b><font color =red >Personnel</b></font>"));
        dialog.pbt_find->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.strSqlExec(), QString());
    }
    {
        // Without an account the search says what is missing and stays open.
        findaccount dialog;
        dialog.lE_findcontext->setText(QStringLiteral("rice"));
        dialog.pbt_find->click();
        QCOMPARE(dialog.strSqlExec(), QString());
        // Not accepted, so the dialog stays open for the missing account.
        QVERIFY(dialog.result() != int(QDialog::Accepted));
        QCOMPARE(MsgBox::shown().size(), 1);
        QVERIFY(MsgBox::shown().constFirst().text.contains(QLatin1String("Choose the account to search in.")));
    }
}

// Find opened over a ledger searches that ledger: typing a word and pressing
// Find is enough.
void TestFindAccount::findStartsOnTheShownAccount()
{
    addWalletMonth();
    book->writeConfig();
    MainWindow window;
    // currentAccount set directly is the account the dialog opens with.
    window.currentAccount = QStringLiteral("Wallet");
    bool driven = false;
    // Fires inside the modal dialog's event loop started by on_pBtn_find_clicked; driven proves a
    // dialog was found and driven.
    QTimer::singleShot(0, [&driven] {
        auto *dialog = qobject_cast<findaccount *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        driven = true;
        QCOMPARE(dialog->cbx_account->currentText(), QStringLiteral("Wallet"));
        dialog->lE_findcontext->setText(QStringLiteral("tea"));
        dialog->pbt_find->click();
    });
    window.on_pBtn_find_clicked();
    QVERIFY(driven);
    // Of salary, rice, tea and booked ahead, only tea contains tea.
    QCOMPARE(window.modelBill.rowCount(), 1);
}

void TestFindAccount::mainWindowShowsResults()
{
    const QStringList columns = {"ID", "ExchangeDate", "ItemOfInExp", "Income", "Expense", "NameOfCommodity"};
    // 1 Day covers the clock's day, which holds rows 0, 1 and 3; row 2 is a day earlier. Of those,
    // rice and Rice's flour contain rice, since LIKE ignores ASCII case, and tea does not.
    QVERIFY(addRow("Wallet", columns, {0, "2010-03-05 09:00:00", 17, 0, 12, "rice"}));
    QVERIFY(addRow("Wallet", columns, {1, "2010-03-05 10:00:00", 17, 0, 3, "tea"}));
    QVERIFY(addRow("Wallet", columns, {2, "2010-03-04 10:00:00", 17, 0, 9, "brown rice"}));
    QVERIFY(addRow("Wallet", columns, {3, "2010-03-05 08:00:00", 17, 0, 5, "Rice's flour"}));
    book->writeConfig();
    MainWindow window;

    bool driven = false;
    QTimer::singleShot(0, [&driven] {
        auto *dialog = qobject_cast<findaccount *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        driven = true;
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Find"));
        fill(*dialog, QStringLiteral("Wallet"), 0, QStringLiteral("rice"), QString(), QString());
        dialog->rbt_1day->setChecked(true);
        dialog->pbt_find->click();
    });
    window.on_pBtn_find_clicked();
    QVERIFY(driven);

    QCOMPARE(window.currentAccount, QStringLiteral("Wallet"));
    // Kind 0 is the kind prepareBook gave Wallet.
    QCOMPARE(window.currentAccountType, 0);
    QCOMPARE(window.modelBill.searchMode, 1);
    // The search layout has 12 columns, and column 3 holds the commodity name.
    QCOMPARE(window.modelBill.columnCount(), 12);
    QStringList found;
    for (int row = 0; row < window.modelBill.rowCount(); ++row)
        found << window.modelBill.data(window.modelBill.index(row, 3)).toString();
    // The expected order puts the 08:00 record before the 09:00 one.
    QCOMPARE(found, (QStringList{"Rice's flour", "rice"}));
    // The grid shows the search headers: no running balance before PurchaseType.
    QCOMPARE(window.tView_dataBase->model(), &window.modelBill);
    QCOMPARE(window.modelBill.headerData(10, Qt::Horizontal).toString(), QStringLiteral("Purchase channel"));
    // The log shows that the clause built by the dialog was the one run.
    QVERIFY(book->logText().contains(QLatin1String("\"Wallet\" WHERE  NameOfCommodity  LIKE ?")));
}

void TestFindAccount::addWalletMonth()
{
    const QStringList columns = {"ID", "ExchangeDate", "ItemOfInExp", "Income", "Expense", "NameOfCommodity"};
    // Three records before the clock's day and one after it. Income is 1200.50 and expenses are
    // 12.1 + 0.2 + 5 = 17.30, the totals the filter bar reports.
    QVERIFY(addRow("Wallet", columns, {0, "2010-02-01 09:00:00", 94, 1200.5, 0, "salary"}));
    QVERIFY(addRow("Wallet", columns, {1, "2010-02-03 10:00:00", 17, 0, 12.1, "rice"}));
    QVERIFY(addRow("Wallet", columns, {2, "2010-02-20 10:00:00", 17, 0, 0.2, "tea"}));
    QVERIFY(addRow("Wallet", columns, {3, "2010-03-07 08:00:00", 17, 0, 5, "booked ahead"}));
}

void TestFindAccount::findAll(MainWindow &window, const QString &account)
{
    bool driven = false;
    // Fires once the modal dialog is active, picks the account and presses Find with everything
    // else as opened: all dates, no text.
    QTimer::singleShot(0, [&driven, account] {
        auto *dialog = qobject_cast<findaccount *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        driven = true;
        dialog->cbx_account->setCurrentIndex(dialog->cbx_account->findText(account));
        dialog->pbt_find->click();
    });
    window.on_pBtn_find_clicked();
    QVERIFY(driven);
}

// Find as it opens searches all dates: the past records are found, and the
// bar above the ledger tells how many and what they add up to.
void TestFindAccount::defaultSearchFindsPastRecords()
{
    addWalletMonth();
    book->writeConfig();
    MainWindow window;
    // No filter bar exists until the first search creates it.
    QVERIFY(!window.filterBar);
    findAll(window, QStringLiteral("Wallet"));

    QCOMPARE(window.modelBill.searchMode, 1);
    // All four records, including the one dated after the clock, since the dialog opens on all
    // dates.
    QCOMPARE(window.modelBill.rowCount(), 4);
    QVERIFY(window.filterBar);
    QVERIFY(!window.filterBar->isHidden());
    // Count, account, then income and expense with grouping and two decimals: 1200.5 is shown as
    // 1,200.50.
    QCOMPARE(window.filterBar->summary->text(),
             QStringLiteral("Filter on: 4 records of Wallet found; income 1,200.50, expense 17.30"));
    // The bar sits right above the ledger.
    auto *box = qobject_cast<QBoxLayout *>(window.tView_dataBase->parentWidget()->layout());
    QVERIFY(box);
    // The bar's layout index is one below the ledger's, so it sits directly before it in the same
    // box.
    QCOMPARE(box->indexOf(window.filterBar) + 1, box->indexOf(window.tView_dataBase));

    // A narrower search sums only what it finds.
    QTimer::singleShot(0, [] {
        auto *dialog = qobject_cast<findaccount *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // Text e matches rice, tea and booked ahead but not salary, so income is 0.00 and expense
        // is 12.1 + 0.2 + 5 = 17.30.
        fill(*dialog, QStringLiteral("Wallet"), 0, QStringLiteral("e"), QString(), QString());
        dialog->pbt_find->click();
    });
    window.on_pBtn_find_clicked();
    QCOMPARE(window.modelBill.rowCount(), 3);
    QCOMPARE(window.filterBar->summary->text(),
             QStringLiteral("Filter on: 3 records of Wallet found; income 0.00, expense 17.30"));
}

void TestFindAccount::filterBarClears_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::newRow("clear button") << false;
    QTest::newRow("Esc") << true;
}

// One click on the bar's button, or Esc, shows the whole account again.
void TestFindAccount::filterBarClears()
{
    QFETCH(bool, byKey);
    addWalletMonth();
    book->writeConfig();
    MainWindow window;
    // Shown, so isVisible reflects the bar and the window can take focus for the key press.
    window.show();
    QTimer::singleShot(0, [] {
        auto *dialog = qobject_cast<findaccount *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        fill(*dialog, QStringLiteral("Wallet"), 0, QStringLiteral("rice"), QString(), QString());
        dialog->pbt_find->click();
    });
    window.on_pBtn_find_clicked();
    QCOMPARE(window.modelBill.rowCount(), 1);
    QVERIFY(window.filterBar->isVisible());
    QCOMPARE(window.filterBar->summary->text(),
             QStringLiteral("Filter on: 1 record of Wallet found; income 0.00, expense 12.10"));

    if (byKey) {
        window.activateWindow();
        // Waits until the window is active so the Esc key event reaches the focused table view.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        window.tView_dataBase->setFocus();
        QTest::keyClick(window.tView_dataBase, Qt::Key_Escape);
    } else {
        QTest::mouseClick(window.filterBar->clearButton, Qt::LeftButton);
    }
    // Clearing hides the bar, leaves search mode and reloads the four Wallet records, on the same
    // account.
    QVERIFY(!window.filterBar->isVisible());
    QCOMPARE(window.modelBill.searchMode, 0);
    QCOMPARE(window.currentAccount, QStringLiteral("Wallet"));
    QCOMPARE(window.modelBill.rowCount(), 4);

    // Esc without a filter changes nothing.
    QTest::keyClick(window.tView_dataBase, Qt::Key_Escape);
    QCOMPARE(window.modelBill.rowCount(), 4);
}

// The filter belongs to the book it was made in: opening another book ends it.
void TestFindAccount::otherBookEndsTheFilter()
{
    addWalletMonth();
    // A copy of the same book file, so the only change is that another book is opened.
    const QString other = book->path() + QStringLiteral("/other.cpd");
    QVERIFY(QFile::copy(book->bookFile(), other));
    book->writeConfig();
    MainWindow window;
    findAll(window, QStringLiteral("Wallet"));
    QVERIFY(!window.filterBar->isHidden());
    QVERIFY(window.openBookFile(other));
    QVERIFY(window.filterBar->isHidden());
}

QTEST_MAIN(TestFindAccount)
#include "tst_findaccount.moc"
