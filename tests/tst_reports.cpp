// Periodic statistics, balance sheet, financial ratios and the account chooser.
#include <QApplication>
#include <QListView>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardItemModel>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QTimer>
#include <functional>

#include "support/clock.h"
#include "support/msgbox.h"
#include "app/uimainwindow.h"
#include "reports/balancesheetreport.h"
#include "reports/reportformat.h"
#include "reports/statisticsreport.h"
#include "reports/uiselectaccount.h"
#include "reportfixture.h"
#include "testsupport.h"

namespace {

// Account name used by most tests, always created with type 0; its record comments call it the
// cash account.
const QString kCash = QStringLiteral("CashFlows_2011");

// A report row as the tests compare it: its label and figures in cents.
using Line = QPair<QString, QList<qint64>>;
using Lines = QList<Line>;

// Widget overload: it forwards to the document-level tableOf. That call yields null when the
// document has no table, which cancelledChooserBuildsNothing checks through this overload.
QTextTable *tableOf(QTextEdit *browser)
{
    return tableOf(browser->document());
}

// Collects the text of every column of one row so a whole row can be compared at once. Callers use
// mid(2) to drop the two label columns.
QStringList rowTexts(QTextTable *table, int row)
{
    QStringList out;
    for (int c = 0; c < table->columns(); ++c)
        out << text(table, row, c);
    return out;
}

// The first row whose column 1 (or merged column 0) reads name.
int rowNamed(QTextTable *table, const QString &name)
{
    // Item rows carry their name in column 1, while column 0 holds the merged Income or Expense
    // side label. Totals and captions span columns 0 and 1, so column 0 counts only when it spans
    // two. A result of -1 lets tests prove that a row is not shown.
    for (int r = 0; r < table->rows(); ++r)
        if (text(table, r, 1) == name || (text(table, r, 0) == name && table->cellAt(r, 0).columnSpan() == 2))
            return r;
    return -1;
}

// Reads the colour of the one cell's own format, not of the table or its row.
QColor background(QTextTable *table, int row, int column)
{
    return table->cellAt(row, column).format().background().color();
}

// Runs action while the account chooser is answered: the given rows are
// clicked in order, then OK (or Cancel when accept is false).
void withChooser(const QList<int> &rows, bool accept, const std::function<void()> &action,
                 QString *title = nullptr)
{
    // Set by the timer callback and checked after action returns, so a chooser that never opened
    // fails the test instead of passing silently.
    bool answered = false;
    // Action usually blocks in exec(), so the answer has to come from a timer that fires inside
    // the dialog's own event loop. On each miss it retries 10 ms later until tries reaches zero.
    std::function<void(int)> answer = [&](int tries) {
        // activeModalWidget is null, or some other widget, until exec() has shown the chooser.
        auto *chooser = qobject_cast<Selectaccount *>(QApplication::activeModalWidget());
        if (!chooser) {
            if (tries > 0)
                QTimer::singleShot(10, [&answer, tries] { answer(tries - 1); });
            return;
        }
        answered = true;
        if (title)
            *title = chooser->windowTitle();
        // Real mouse clicks on the viewport give the chooser the same selection order a user
        // makes. chooserListsAccountsInSelectionOrder relies on that order.
        auto *view = chooser->findChild<QListView *>(QStringLiteral("lView_account"));
        for (int row : rows) {
            const QModelIndex index = view->model()->index(row, 0);
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
        }
        // With an empty rows list, OK is pressed with nothing selected, which
        // emptySelectionGivesZeros uses.
        chooser->findChild<QPushButton *>(accept ? QStringLiteral("pBtn_OK") : QStringLiteral("pBtn_Cancel"))
            ->click();
    };
    // Queued before action runs, so it fires once action enters the modal loop. 500 tries at 10 ms
    // give the chooser about five seconds to appear.
    QTimer::singleShot(0, [&answer] { answer(500); });
    action();
    QVERIFY(answered);
}

} // namespace

// Each slot builds its own TestBook with accounts and records. It then checks either the values a
// report computes or the document and labels MainWindow shows. init fixes the clock and locale
// before each slot, and cleanup clears the clock after it.
class TestReports : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void staticstotalSumsOneGroup();
    void chooserListsAccountsInSelectionOrder();
    void cancelledChooserBuildsNothing();
    void emptySelectionGivesZeros();
    void monthlyTable();
    void periodBoundaries_data();
    void periodBoundaries();
    void noIncomeCategory();
    void balanceSheet_data();
    void balanceSheet();
    void pageNavigation();
    void menuItemsOpenWhatTheyName();
    void typedRatios_data();
    void typedRatios();
    void ratiosFromBook();
    void ratioChooserCancelled();
    void ratioOverSeveralCurrencies();
};

void TestReports::init()
{
    // QMetaObject::connectSlotsByName warns about an on_ slot that has no matching signal. This
    // turns that warning into a failure, so every MainWindow built here checks its auto-connected
    // slot names against its widgets.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("No matching signal")));
    // Noon on 15 June 2011 makes "last year" in the ratio tests 2010. Reports that are given no
    // year fall in 2011.
    Clock::setNow(QDateTime(QDate(2011, 6, 15), QTime(12, 0)));
    // Amounts are shown in the locale's form: the plain one here.
    QLocale::setDefault(QLocale::c());
}

void TestReports::cleanup()
{
    // A null QDateTime undoes the time fixed in init.
    Clock::setNow(QDateTime());
}

// Calls staticstotal with an account, an inclusive from/to range, a category group and a final
// flag choosing which amount is summed. Group 1 with flag 0 adds the two in-range amounts: 100 +
// 20 = 120. With flag 1 it adds the earlier amount arguments: 1 + 2 = 3. The 2011 record and the
// group-27 record count in neither sum.
void TestReports::staticstotalSumsOneGroup()
{
    TestBook book;
    QVERIFY(addAccount(kCash, 0));
    addRecord(kCash, QStringLiteral("2010-01-01 00:00:00"), 17, 1, 100);   // food, at the lower bound
    addRecord(kCash, QStringLiteral("2010-12-31 23:59:59"), 18, 2, 20);    // full meal, at the upper bound
    addRecord(kCash, QStringLiteral("2011-01-01 00:00:00"), 17, 4, 1000);  // after the range
    addRecord(kCash, QStringLiteral("2010-06-01 00:00:00"), 27, 8, 3000);  // another group
    const QString from = QStringLiteral("2010-01-01 00:00:00");
    const QString to = QStringLiteral("2010-12-31 23:59:59");
    Database store;
    QCOMPARE(store.staticstotal(kCash, from, to, 1, 0), 120.0);
    QCOMPARE(store.staticstotal(kCash, from, to, 1, 1), 3.0);
    QCOMPARE(store.staticstotal(kCash, from, to, 99, 0), 0.0);          // a group without categories
    // An empty account name returns -2 instead of a sum.
    QCOMPARE(store.staticstotal(QString(), from, to, 1, 0), -2.0);
    QSqlQuery query;
    // With the category table gone the id lookup fails, and the method returns -1, a code distinct
    // from the -2 above.
    SQL_OK(query, QStringLiteral("DROP TABLE Vek_ItemOfInExp"));
    QCOMPARE(store.staticstotal(kCash, from, to, 1, 0), -1.0);           // the id list can not be read
}

// The list shows accounts in the order they were added: row 0 is the cash account and row 2 is
// Bank. strSqlExec returns names in click order, so clicking rows 2 then 0 puts Bank first.
void TestReports::chooserListsAccountsInSelectionOrder()
{
    TestBook book;
    QVERIFY(addAccount(kCash, 0));
    QVERIFY(addAccount(QStringLiteral("Visa"), 3));
    QVERIFY(addAccount(QStringLiteral("Bank"), 2));

    Selectaccount chooser;
    // The title is set on construction, before exec() shows the dialog.
    QCOMPARE(chooser.windowTitle(), QStringLiteral("Select Account"));
    QStringList result;
    withChooser({2, 0}, true, [&] {
        QCOMPARE(chooser.exec(), int(QDialog::Accepted));
        result = chooser.strSqlExec();
    });
    QCOMPARE(result, (QStringList{QStringLiteral("Bank"), kCash}));
    // The list model still holds all three accounts after the dialog has closed.
    auto *view = chooser.findChild<QListView *>(QStringLiteral("lView_account"));
    QCOMPARE(view->model()->rowCount(), 3);
    QCOMPARE(view->model()->index(0, 0).data().toString(), kCash);
}

// Cancelling the chooser from the statistics button must show one critical message box and leave
// the browser untouched.
void TestReports::cancelledChooserBuildsNothing()
{
    TestBook book;
    QVERIFY(addAccount(kCash, 0));
    book.writeConfig();
    MainWindow w;
    QTextDocument *before = w.tBrowse_annual->document();
    withChooser({0}, false, [&] { w.on_pBtn_statics_clicked(); });
    QCOMPARE(MsgBox::shown().size(), 1);
    QCOMPARE(MsgBox::shown().first().icon, QMessageBox::Critical);
    QCOMPARE(MsgBox::shown().first().title, QStringLiteral("Select Account"));
    QCOMPARE(MsgBox::shown().first().text, QStringLiteral("\nDid not select any account will not be of statistical ..."));
    // Comparing document pointers proves the browser was not handed a new document, not merely
    // that its text is unchanged.
    QCOMPARE(w.tBrowse_annual->document(), before);
    QVERIFY(!tableOf(w.tBrowse_annual));
}

void TestReports::emptySelectionGivesZeros()
{
    TestBook book;
    QVERIFY(addAccount(kCash, 0));
    addRecord(kCash, QStringLiteral("2011-02-03 10:00:00"), 17, 0, 25);
    book.writeConfig();
    MainWindow w;
    // The annual button sets staticsMode 0. Its table has two label columns, the single year
    // period and the year total.
    w.rBtn_byannual->click();
    QCOMPARE(w.staticsMode, 0);
    // OK with nothing chosen is not a cancel: no message box appears and a table is still built.
    // The 25.00 on the cash account counts nowhere because no account was chosen.
    withChooser({}, true, [&] { w.on_pBtn_statics_clicked(); });
    QVERIFY(MsgBox::shown().isEmpty());
    QTextTable *table = tableOf(w.tBrowse_annual);
    QVERIFY(table);
    QCOMPARE(table->columns(), 4);
    // No year was set on the window, and the header reads 2011, the year of the fixed clock.
    QCOMPARE(text(table, 0, 2), QStringLiteral("2011 Year"));
    // Row 0 is the header. Every figure cell below it must read 0.00, except the caption row that
    // spans all columns and has no figures.
    for (int r = 1; r < table->rows(); ++r) {
        if (table->cellAt(r, 0).columnSpan() == table->columns())
            continue; // the caption of the transfers and loans
        for (int c = 2; c < 4; ++c)
            QCOMPARE(text(table, r, c), QStringLiteral("0.00"));
    }
    QVERIFY(rowNamed(table, QStringLiteral("Total income")) > 0);
    QVERIFY(rowNamed(table, QStringLiteral("Total expense")) > 0);
    // The grand Total follows Total expense directly, and Change in balances closes the table.
    // monthlyTable checks the same layout with real figures.
    QCOMPARE(rowNamed(table, QStringLiteral("Total")), rowNamed(table, QStringLiteral("Total expense")) + 1);
    QCOMPARE(rowNamed(table, QStringLiteral("Change in balances")), table->rows() - 1);
    QVERIFY(w.pBar_Evnt->isHidden());
}

void TestReports::monthlyTable()
{
    TestBook book;
    QVERIFY(addAccount(kCash, 0));
    QVERIFY(addAccount(QStringLiteral("Bank"), 2));
    // Reserved income categories share the Deposit row; the loans (Borrow,
    // Receivables) are no income but movements of their own.
    addRecord(kCash, QStringLiteral("2010-01-05 09:00:00"), 0, 100, 0);  // Deposit
    addRecord(QStringLiteral("Bank"), QStringLiteral("2010-01-20 09:00:00"), 7, 50, 0); // Borrow
    addRecord(kCash, QStringLiteral("2010-02-01 00:00:00"), 6, 10, 0);   // Receivables, at the boundary
    // The food group: head and subcategory in one row.
    addRecord(kCash, QStringLiteral("2010-03-01 00:00:00"), 17, 0, 30);
    addRecord(QStringLiteral("Bank"), QStringLiteral("2010-03-31 23:59:59"), 18, 0, 20.5);
    addRecord(kCash, QStringLiteral("2010-12-31 23:59:59"), 94, 1500000, 0); // wages
    addRecord(kCash, QStringLiteral("2010-07-07 07:00:00"), 1, 0, 40);   // Withdrawal
    // Outside the year.
    addRecord(kCash, QStringLiteral("2009-12-31 23:59:59"), 17, 0, 1000);
    addRecord(kCash, QStringLiteral("2011-01-01 00:00:00"), 17, 0, 1000);
    // Another account not chosen.
    QVERIFY(addAccount(QStringLiteral("Other"), 0));
    addRecord(QStringLiteral("Other"), QStringLiteral("2010-05-05 00:00:00"), 17, 0, 999);
    book.writeConfig();

    MainWindow w;
    // Picks 2010 as the report year, which leaves out the 2009 and 2011 food records.
    w.dEdit_year->setDate(QDate(2010, 9, 9));
    w.rBtn_byquarterly->click();
    w.rBtn_bymoonth->click();
    // 2 is the monthly layout, the value periodBoundaries maps to ReportTable::Monthly.
    QCOMPARE(w.staticsMode, 2);
    // Rows 0 and 1 are the cash account and Bank. Other is never chosen, so its 999.00 must appear
    // nowhere.
    withChooser({0, 1}, true, [&] { w.on_pBtn_statics_clicked(); });
    QTextTable *table = tableOf(w.tBrowse_annual);
    QVERIFY(table);
    // 15 columns: two label columns, twelve months (Jan at 2 through Dec at 13) and All Year at
    // 14.
    QCOMPARE(table->columns(), 15);

    // Header: "Month" stacked over "Category" in one merged cell.
    QCOMPARE(table->cellAt(0, 0).columnSpan(), 2);
    QCOMPARE(text(table, 0, 0), QStringLiteral("                     Month\n            Category"));
    QCOMPARE(text(table, 0, 2), QStringLiteral("Jan"));
    QCOMPARE(text(table, 0, 13), QStringLiteral("Dec"));
    QCOMPARE(text(table, 0, 14), QStringLiteral("All Year"));

    // Income: the shared row, then one row per income group (21..34).
    QCOMPARE(text(table, 1, 1), QStringLiteral("Deposit"));
    QCOMPARE(rowNamed(table, QStringLiteral("Receivables")), -1);
    QCOMPARE(rowNamed(table, QStringLiteral("Borrow")), -1);
    // Column 2 is January, where the 5 January deposit falls.
    QCOMPARE(text(table, 1, 2), QStringLiteral("100.00"));
    QCOMPARE(text(table, 1, 3), QStringLiteral("0.00"));
    QCOMPARE(text(table, 1, 14), QStringLiteral("100.00"));
    const int wages = rowNamed(table, QStringLiteral("wages"));
    // wages is the first income group, directly after the shared Deposit row.
    QCOMPARE(wages, 2);
    QCOMPARE(text(table, wages, 13), QStringLiteral("1500000.00"));
    // Amounts and names keep to one line however narrow the view ("2,\n800.00" before).
    QVERIFY(table->cellAt(wages, 13).firstCursorPosition().blockFormat().nonBreakableLines());
    const int totalIncome = rowNamed(table, QStringLiteral("Total income"));
    // Row 0 is the header, and the 15 income rows under the merged side label follow. That puts
    // Total income at row 16.
    QCOMPARE(totalIncome, 16);
    QCOMPARE(table->cellAt(1, 0).rowSpan(), 15);
    QCOMPARE(text(table, 1, 0), QStringLiteral(" I \n n \n c \n o \n m \n e \n"));
    QCOMPARE(table->cellAt(totalIncome, 0).columnSpan(), 2);
    QCOMPARE(rowTexts(table, totalIncome).mid(2),
             (QStringList{"100.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00",
                          "1500000.00", "1500100.00"}));

    // Expense: Withdrawal heads the shared row, food holds its subcategory.
    QCOMPARE(text(table, totalIncome + 1, 1), QStringLiteral("Withdrawal"));
    // Month m sits at column m + 1, so July is column 8.
    QCOMPARE(text(table, totalIncome + 1, 8), QStringLiteral("40.00"));
    QCOMPARE(rowNamed(table, QStringLiteral("full meal")), -1);
    const int food = rowNamed(table, QStringLiteral("food"));
    // March (column 4) holds 30.00 from the cash account plus 20.50 from Bank. The record at
    // 23:59:59 on 31 March still counts in March.
    QCOMPARE(food, totalIncome + 2);
    QCOMPARE(rowTexts(table, food).mid(2),
             (QStringList{"0.00", "0.00", "50.50", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00",
                          "0.00", "50.50"}));
    const int totalExpense = rowNamed(table, QStringLiteral("Total expense"));
    // The 21 expense rows match the rowSpan checked below, which puts Total expense 22 rows below
    // Total income.
    QCOMPARE(totalExpense, totalIncome + 22);
    QCOMPARE(table->cellAt(totalIncome + 1, 0).rowSpan(), 21);
    QCOMPARE(text(table, totalIncome + 1, 0), QStringLiteral(" E \n x \n p \n e \n n \n s \n e \n"));
    // 90.50 is the 40.00 withdrawal plus 50.50 for food.
    QCOMPARE(text(table, totalExpense, 14), QStringLiteral("90.50"));

    const int total = rowNamed(table, QStringLiteral("Total"));
    QCOMPARE(total, totalExpense + 1);
    QCOMPARE(text(table, total, 0), QStringLiteral("Total"));
    // Each column is income minus expense. March is 0 - 50.50, July is 0 - 40, and the year is
    // 1500100 - 90.50 = 1500009.50.
    QCOMPARE(rowTexts(table, total).mid(2),
             (QStringList{"100.00", "0.00", "-50.50", "0.00", "0.00", "0.00", "-40.00", "0.00", "0.00", "0.00", "0.00",
                          "1500000.00", "1500009.50"}));

    // Below the result, the loans in their own section; with them the
    // change in the two accounts' balances.
    QCOMPARE(text(table, total + 1, 0), QStringLiteral("Transfers and loans"));
    // The Receivables record at midnight opening February falls in February, column 3. Borrow's
    // 50.00 on 20 January falls in column 2.
    QCOMPARE(text(table, rowNamed(table, QStringLiteral("Loans lent and collected")), 3), QStringLiteral("10.00"));
    QCOMPARE(text(table, rowNamed(table, QStringLiteral("Loans borrowed and repaid")), 2), QStringLiteral("50.00"));
    // 10.00 lent and collected plus 50.00 borrowed gives 60.00.
    QCOMPARE(text(table, rowNamed(table, QStringLiteral("Total transfers and loans")), 14), QStringLiteral("60.00"));
    const int change = rowNamed(table, QStringLiteral("Change in balances"));
    QCOMPARE(change, table->rows() - 1);
    // The result plus transfers and loans: 1500009.50 + 60.00 = 1500069.50.
    QCOMPARE(text(table, change, 14), QStringLiteral("1500069.50"));

    // Cell backgrounds.
    QCOMPARE(background(table, wages, 1), QColor(255, 230, 191));
    QCOMPARE(background(table, wages, 5), QColor(255, 242, 222));
    QCOMPARE(background(table, wages, 14), QColor(251, 166, 255));
    QCOMPARE(background(table, food, 1), QColor(191, 255, 191));
    QCOMPARE(background(table, food, 5), QColor(222, 255, 222));
    QCOMPARE(background(table, totalIncome, 14), QColor(255, 206, 166));
    QCOMPARE(background(table, total, 4), QColor(255, 206, 166));
    QVERIFY(w.pBar_Evnt->isHidden());
}

// Each row puts a 70.00 food record on one edge of a period. period is the zero-based period
// column expected to hold it, or -1 for a date outside 2010.
void TestReports::periodBoundaries_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("date");
    QTest::addColumn<int>("period"); // -1: not in the year

    QTest::newRow("month: midnight opening March") << 2 << "2010-03-01 00:00:00" << 2;
    QTest::newRow("month: last second of February") << 2 << "2010-02-28 23:59:59" << 1;
    QTest::newRow("month: first instant of the year") << 2 << "2010-01-01 00:00:00" << 0;
    QTest::newRow("month: last second of the year") << 2 << "2010-12-31 23:59:59" << 11;
    QTest::newRow("quarter: 15 March") << 1 << "2010-03-15 12:00:00" << 0;
    QTest::newRow("quarter: midnight opening March") << 1 << "2010-03-01 00:00:00" << 0;
    QTest::newRow("quarter: midnight opening April") << 1 << "2010-04-01 00:00:00" << 1;
    QTest::newRow("quarter: 30 June") << 1 << "2010-06-30 18:00:00" << 1;
    QTest::newRow("quarter: midnight opening July") << 1 << "2010-07-01 00:00:00" << 2;
    QTest::newRow("quarter: 15 September") << 1 << "2010-09-15 08:00:00" << 2;
    QTest::newRow("quarter: midnight opening October") << 1 << "2010-10-01 00:00:00" << 3;
    QTest::newRow("quarter: last second of the year") << 1 << "2010-12-31 23:59:59" << 3;
    QTest::newRow("quarter: next year") << 1 << "2011-01-01 00:00:00" << -1;
    QTest::newRow("annual: last second of the year") << 0 << "2010-12-31 23:59:59" << 0;
    QTest::newRow("annual: year before") << 0 << "2009-12-31 23:59:59" << -1;
}

// Computes the report straight from StatisticsReport, without a window. It checks that each
// boundary instant lands in exactly one period and that the year column and totals agree.
void TestReports::periodBoundaries()
{
    QFETCH(int, mode);
    QFETCH(QString, date);
    QFETCH(int, period);

    TestBook book;
    QVERIFY(addAccount(kCash, 0));
    addRecord(kCash, date, 17, 0, 70);
    // 5.00 of wages in May lies inside every layout's year, so the last row always includes 500
    // cents of income.
    addRecord(kCash, QStringLiteral("2010-05-20 10:00:00"), 94, 5, 0);
    Database store;
    // The same mapping MainWindow's staticsMode follows: 2 monthly, 1 quarterly, 0 annual.
    const ReportTable::Period kind = mode == 2 ? ReportTable::Monthly
        : mode == 1                            ? ReportTable::Quarterly
                                               : ReportTable::Annual;
    const ReportTable table = StatisticsReport(store).compute({kCash}, 2010, kind);
    // The enum value doubles as the number of period columns, and the year column follows at index
    // periods.
    const int periods = int(kind);
    QCOMPARE(table.columnLabels.size(), periods + 1);
    if (mode == 1)
        QCOMPARE(table.columnLabels.mid(0, 4), (QStringList{"First Quarter", "Second Quarter", "Third Quater",
                                                            "Fourth Quater"}));

    // Looks up the food row by label among rows of kind Item.
    const int food = table.indexOf(QStringLiteral("food"), ReportRow::Item);
    QVERIFY(food >= 0);
    const QList<qint64> cells = table.rows.at(food).cells;
    for (int p = 0; p < periods; ++p)
        QCOMPARE(cells.at(p), p == period ? 7000 : 0);
    // The year column is the sum of its periods: every record counted once.
    QCOMPARE(cells.at(periods), period >= 0 ? 7000 : 0);
    QCOMPARE(table.find(ReportRow::Total, ReportRow::Expense)->cells.at(periods), period >= 0 ? 7000 : 0);
    // The last row is the result: 500 - 7000 = -6500 when food falls in the year, otherwise just
    // the 500 of wages.
    QCOMPARE(table.rows.last().cells.at(periods), period >= 0 ? -6500 : 500);
}

void TestReports::noIncomeCategory()
{
    TestBook book;
    QSqlQuery query;
    // Deleting every category whose Type is not 0 leaves no income rows, as the assertions below
    // show, while the traffic expense row remains.
    SQL_OK(query, QStringLiteral("DELETE FROM Vek_ItemOfInExp WHERE Type <> 0"));
    QVERIFY(addAccount(kCash, 0));
    // 12.00 on 1 April under category 33 shows in the traffic row in the second quarter.
    addRecord(kCash, QStringLiteral("2011-04-01 10:00:00"), 33, 0, 12);
    Database store;
    const ReportTable value = StatisticsReport(store).compute({kCash}, 2011, ReportTable::Quarterly);
    QCOMPARE(value.rows.first().kind, ReportRow::Total);
    QCOMPARE(value.rows.first().label, QStringLiteral("Total income"));
    // Four quarters plus the year, all zero.
    QCOMPARE(value.rows.first().cells, (QList<qint64>{0, 0, 0, 0, 0}));
    // With no income items, the expense section begins right after Total income.
    QCOMPARE(value.rows.at(1).section, ReportRow::Expense);
    QCOMPARE(value.rows.at(value.indexOf(QStringLiteral("traffic"), ReportRow::Item)).cells,
             (QList<qint64>{0, 1200, 0, 0, 1200}));
    // No income minus 1200 cents of traffic gives -1200, both in Q2 and for the year.
    QCOMPARE(value.rows.last().cells, (QList<qint64>{0, -1200, 0, 0, -1200}));

    // Without income rows the document has no income label: "Total income"
    // follows the header and the expense label comes next.
    book.writeConfig();
    MainWindow w;
    w.dEdit_year->setDate(QDate(2011, 1, 1));
    // Set directly instead of by clicking; 1 is the quarterly layout.
    w.staticsMode = 1;
    withChooser({0}, true, [&] { w.on_pBtn_statics_clicked(); });
    QTextTable *table = tableOf(w.tBrowse_annual);
    QVERIFY(table);
    QCOMPARE(text(table, 1, 0), QStringLiteral("Total income"));
    QCOMPARE(table->cellAt(1, 0).columnSpan(), 2);
    QCOMPARE(text(table, 2, 0), QStringLiteral(" E \n x \n p \n e \n n \n s \n e \n"));
    // The last row is the change in balances: -12.00, since there are no transfers or loans.
    QCOMPARE(rowTexts(table, table->rows() - 1).mid(2), (QStringList{"0.00", "-12.00", "0.00", "0.00", "-12.00"}));
}

void TestReports::balanceSheet_data()
{
    QTest::addColumn<int>("accounts"); // how many of: cash, card, debit-credit, bank card
    QTest::addColumn<Lines>("rows");   // label and cents of every row
    QTest::addColumn<QString>("liabilities"); // the document's "Total Liabilities" figure

    // Amounts are in cents. An account row lists its own balance, then the running total of its
    // side. Headings carry no figures, and each total row carries one. The 2,500,000.00 deposit on
    // the cash account gives 250000000.
    QTest::newRow("cash only") << 1
                               << Lines{
                                      {"Assets", {}},
                                      {kCash, {250000000, 250000000}},
                                      {"Liabilities", {}},
                                      {"Net Worth", {}},
                                      {"Total Assets", {250000000}},
                                      {"Total Liabilities", {0}},
                                      {"Net Worth", {250000000}},
                                  }
                               << "0.00 RMB";
    // Accounts in property order, whatever their names and types; the
    // debit-and-credit account on both sides, the credit card once.
    QTest::newRow("every kind") << 4
                                << Lines{
                                       {"Assets", {}},
                                       {kCash, {250000000, 250000000}},
                                       {"Loans", {50000, 250050000}},
                                       {"Bank", {100000, 250150000}},
                                       {"Liabilities", {}},
                                       {"Visa", {4000, 4000}},
                                       {"Loans", {20000, 24000}},
                                       {"Net Worth", {}},
                                       {"Total Assets", {250150000}},
                                       {"Total Liabilities", {24000}},
                                       {"Net Worth", {250126000}},
                                   }
                                << "240.00 RMB";
    // Spending on a credit card is a debt: it lowers the net worth.
    QTest::newRow("card spending") << 2
                                   << Lines{
                                          {"Assets", {}},
                                          {kCash, {250000000, 250000000}},
                                          {"Liabilities", {}},
                                          {"Visa", {4000, 4000}},
                                          {"Net Worth", {}},
                                          {"Total Assets", {250000000}},
                                          {"Total Liabilities", {4000}},
                                          {"Net Worth", {249996000}},
                                      }
                                   << "40.00 RMB";
    // An overpaid card is money the bank owes back: a negative liability.
    QTest::newRow("negative liabilities") << 3
                                          << Lines{
                                                 {"Assets", {}},
                                                 {kCash, {250000000, 250000000}},
                                                 {"Liabilities", {}},
                                                 {"Visa", {-6000, -6000}},
                                                 {"Net Worth", {}},
                                                 {"Total Assets", {250000000}},
                                                 {"Total Liabilities", {-6000}},
                                                 {"Net Worth", {250006000}},
                                             }
                                          << "-60.00 RMB";
}

// Compares the computed rows with the data. It then builds the same sheet through the summary
// button and checks the document.
void TestReports::balanceSheet()
{
    QFETCH(int, accounts);
    QFETCH(Lines, rows);

    TestBook book;
    QVERIFY(addAccount(kCash, 0));
    addRecord(kCash, QStringLiteral("2011-01-02 10:00:00"), 0, 2500000, 0);
    if (accounts >= 2) {
        QVERIFY(addAccount(QStringLiteral("Visa"), 3));
        // 40.00 spent on the card becomes a 4000-cent liability.
        addRecord(QStringLiteral("Visa"), QStringLiteral("2011-01-03 10:00:00"), 3, 0, 40);
        // Only for case 3: 100.00 paid onto the card brings it to 40 - 100 = -60.00, stored as
        // -6000.
        if (accounts == 3)
            addRecord(QStringLiteral("Visa"), QStringLiteral("2011-01-04 10:00:00"), 0, 100, 0);
    }
    if (accounts >= 4) {
        QVERIFY(addAccount(QStringLiteral("Loans"), 4));
        // The 500.00 expense appears as a 50000-cent Loans row under Assets. The 200.00 Borrow
        // appears as a 20000-cent Loans row under Liabilities. Assets total 250000000 + 50000 +
        // 100000 = 250150000, liabilities 4000 + 20000 = 24000, and net worth is the difference,
        // 250126000.
        addRecord(QStringLiteral("Loans"), QStringLiteral("2011-01-04 10:00:00"), 5, 0, 500);
        addRecord(QStringLiteral("Loans"), QStringLiteral("2011-01-05 10:00:00"), 7, 200, 0);
        QVERIFY(addAccount(QStringLiteral("Bank"), 2));
        addRecord(QStringLiteral("Bank"), QStringLiteral("2011-01-06 10:00:00"), 0, 1000, 0);
    }
    Database store;
    const ReportTable value = BalanceSheetReport(store).compute();
    Lines shown;
    for (const ReportRow &row : value.rows)
        shown << Line(row.label, row.cells);
    QCOMPARE(shown, rows);

    book.writeConfig();
    MainWindow w;
    // The button writes the balance sheet into tBrowser_summarizing.
    w.pBtn_computer->click();
    QTextTable *table = tableOf(w.tBrowser_summarizing);
    QVERIFY(table);
    QCOMPARE(table->columns(), 3);
    // The document has one row per computed row.
    QCOMPARE(table->rows(), rows.size());
    QCOMPARE(table->format().border(), 1.0);
    // Document amounts have two decimals and the currency. Row 1, the first after the Assets
    // heading, shows the balance and the running total.
    QCOMPARE(rowTexts(table, 1), (QStringList{kCash, "2500000.00 RMB", "2500000.00 RMB"}));
    QFETCH(QString, liabilities);
    // A total row leaves its third cell empty.
    QCOMPARE(rowTexts(table, table->rows() - 2), (QStringList{"Total Liabilities", liabilities, QString()}));
    QVERIFY(w.pBar_Evnt->isHidden());
}

// A model whose items only carry their row numbers as text drives the slots by row alone.
void TestReports::pageNavigation()
{
    TestBook book;
    book.writeConfig();
    MainWindow w;
    QStandardItemModel menu;
    for (int i = 0; i < 4; ++i)
        menu.appendRow(new QStandardItem(QString::number(i)));

    w.on_tView_statistics_clicked(menu.index(0, 0));
    QCOMPARE(w.sWidget_report->currentIndex(), 0);
    w.on_tView_statistics_clicked(menu.index(1, 0));
    QCOMPARE(w.sWidget_report->currentIndex(), 1);
    w.on_tView_statistics_clicked(menu.index(2, 0));
    // Row 2 does not move the stacked widget, so page 1 stays current.
    QCOMPARE(w.sWidget_report->currentIndex(), 1);

    w.on_tView_analmenu_clicked(menu.index(1, 0));
    // Row 1 sets asset liability mode and relabels the boxes for it.
    QCOMPARE(w.ratioMode, 1);
    QCOMPARE(w.lab_currentratio->text(), QStringLiteral("This calculation requires:Debit and Credit account."));
    QCOMPARE(w.lab_expense->text(), QStringLiteral("Total debit:"));
    QCOMPARE(w.lab_cr->text(), QStringLiteral("Asset liability ratio :"));
    w.on_tView_analmenu_clicked(menu.index(2, 0));
    QCOMPARE(w.ratioMode, 2);
    QCOMPARE(w.lab_totalass->text(), QStringLiteral("Total debit:"));
    QCOMPARE(w.lab_expense->text(), QStringLiteral("Annual income:"));
    QCOMPARE(w.lab_cr->text(), QStringLiteral("Debt to Income ratio:"));
    QVERIFY(w.lab_tip->text().contains(QLatin1String("leave the box empty")));
    w.on_tView_analmenu_clicked(menu.index(3, 0));
    // Row 3 changes nothing, so ratioMode stays 2.
    QCOMPARE(w.ratioMode, 2);
    w.on_tView_analmenu_clicked(menu.index(0, 0));
    QCOMPARE(w.ratioMode, 0);
    QCOMPARE(w.lab_cr->text(), QStringLiteral("Current ratio :"));
    QCOMPARE(w.sWidget_analysis->currentIndex(), 0);
}

// The program's own menus name their items in another order than the rows
// of the pages and ratios: an item opens what it names.
void TestReports::menuItemsOpenWhatTheyName()
{
    TestBook book;
    book.writeConfig();
    MainWindow w;
    // Finds the first item whose display text is exactly name, searching from row 0. A missing
    // name gives an invalid index, which the QVERIFY calls below catch.
    auto itemNamed = [](QAbstractItemView *view, const QString &name) {
        const QModelIndexList found =
            view->model()->match(view->model()->index(0, 0), Qt::DisplayRole, name, 1, Qt::MatchExactly);
        return found.isEmpty() ? QModelIndex() : found.first();
    };

    // Shows this toolbox page before its view is used.
    w.tBox_menu->setCurrentIndex(2);
    QModelIndex item = itemNamed(w.tView_statistics, QStringLiteral("Annual Returns"));
    QVERIFY(item.isValid());
    w.on_tView_statistics_clicked(item);
    QCOMPARE(w.sWidget_report->currentWidget(), w.p_other);
    item = itemNamed(w.tView_statistics, QStringLiteral("Balance Sheet"));
    QVERIFY(item.isValid());
    w.on_tView_statistics_clicked(item);
    QCOMPARE(w.sWidget_report->currentWidget(), w.p_balancesheet);

    w.tBox_menu->setCurrentIndex(3);
    // Listed out of mode order, so each click must change the mode.
    const QList<QPair<QString, int>> ratios{{QStringLiteral("Debt to Income ratio"), 2},
                                            {QStringLiteral("Current ratio"), 0},
                                            {QStringLiteral("Asset liability ratio"), 1}};
    for (const auto &ratio : ratios) {
        item = itemNamed(w.tView_analmenu, ratio.first);
        QVERIFY(item.isValid());
        w.on_tView_analmenu_clicked(item);
        QCOMPARE(w.ratioMode, ratio.second);
    }
    // After the last click the labels are those of the asset-liability ratio.
    QCOMPARE(w.lab_cr->text(), QStringLiteral("Asset liability ratio :"));
}

// mode is the analysis menu row, and assets is the deposit placed on the cash account. Three typed
// boxes follow, then the expected texts of the three figure labels and of the sentence label.
void TestReports::typedRatios_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<double>("assets");
    QTest::addColumn<QString>("typedExpense");
    QTest::addColumn<QString>("typedDebt");
    QTest::addColumn<QString>("typedIncome");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("ratio");
    QTest::addColumn<QString>("sentence");

    const QString less = QStringLiteral("Ratio is less than 0.3 means that your income enough to repay. When "
                                        "necessary, you can afford more debt!");
    const QString greater = QStringLiteral("Ratio greater than 0.3 means that your ability to repay debt less!");

    const QString notNumber = QStringLiteral(": enter a plain number such as 1234.56 (digits, an optional minus "
                                             "sign and a point; no letters or grouping signs).");
    // A figure that is not computed is shown as this dash.
    const QString dash = QStringLiteral("\u2014");

    // An empty box is computed from the book; boxes the ratio does not use
    // are left empty.
    QTest::newRow("current ratio 30 months")
        << 0 << 30000.0 << "12000" << "" << "" << "30000.00" << "12000.00" << "30 (Month)"
        << "Your liquid assets can afford the cost of 30 months,The data is only for reference!";
    // The row above computes 30000 / 12000 × 12 = 30 months. Here a typed 0 is a figure, not an
    // empty box, so the ratio has no divisor.
    QTest::newRow("current ratio, no expenditure")
        << 0 << 30000.0 << "0" << "" << "" << "30000.00" << "0.00" << dash
        << "The annual expenditure is 0, so the current ratio can not be calculated. Enter last year's total "
           "expenditure in the <Annual Expenditure> text box, or record last year's expenses in your accounts and "
           "leave the box empty.";
    // 10000 / 30000 shown with six significant digits gives 0.333333.
    QTest::newRow("asset liability 1/3")
        << 1 << 30000.0 << "" << "10000" << "" << "30000.00" << "10000.00" << "0.333333"
        << "This value is smaller the better, I hope you at a later date where the value decreased. This also "
           "means that every dollar you have 0.333333 debt";
    // A typed amount is read as every amount is: no exponents, no more than
    // the program holds, and -1 is no request to compute it.
    QTest::newRow("asset liability, exponent typed")
        << 1 << 30000.0 << "" << "1e20" << "" << "30000.00" << dash << dash
        << QStringLiteral("Total debit") + notNumber;
    // 2,000,000,000,000 is above the 1,000,000,000,000.00 named in the message. The assets are
    // still shown, while the debt and the ratio fall back to the dash.
    QTest::newRow("asset liability, beyond the largest amount")
        << 1 << 30000.0 << "" << "2000000000000" << "" << "30000.00" << dash << dash
        << "Total debit: the amount is larger than the program can hold exactly (at most 1,000,000,000,000.00).";
    QTest::newRow("asset liability, -1 typed")
        << 1 << 30000.0 << "" << "-1" << "" << "30000.00" << dash << dash
        << "Total debit: the amount must be greater than zero.";
    // With no deposit the assets are 0, so there is nothing to divide by.
    QTest::newRow("asset liability, no assets")
        << 1 << 0.0 << "" << "10000" << "" << "0.00" << "10000.00" << dash
        << "The total assets are 0, so the asset liability ratio can not be calculated. Record the balances of "
           "your cash, passbook, bank card or other accounts first.";
    // 3000 / 10000 is exactly 0.3, and it gets the greater sentence: the boundary belongs to
    // "greater".
    QTest::newRow("debt to income exactly 0.3") << 2 << 0.0 << "" << "3000" << "10000" << "3000.00" << "10000.00"
                                                << "0.3" << greater;
    // The leading space is accepted. 2999.5 / 10000 = 0.29995, which is below 0.3.
    QTest::newRow("debt to income below 0.3") << 2 << 0.0 << "" << " 2999.5" << "10000" << "2999.50"
                                              << "10000.00" << "0.29995" << less;
    // 1 / 3 is shown as 0.333333, above 0.3.
    QTest::newRow("debt to income 1/3") << 2 << 0.0 << "" << "1" << "3" << "1.00" << "3.00" << "0.333333"
                                        << greater;
    // A typed 0 income is a zero divisor, so the dash and the income advice are shown.
    QTest::newRow("debt to income, nothing at all")
        << 2 << 0.0 << "" << "0" << "0" << "0.00" << "0.00" << dash
        << "The annual income is 0, so the debt to income ratio can not be calculated. Enter last year's total "
           "income in the <Annual income> text box, or record last year's income in your accounts and leave the "
           "box empty.";
    // The readable debt is still shown; the income and the ratio fall back to the dash.
    QTest::newRow("debt to income, unreadable income")
        << 2 << 0.0 << "" << "5" << "abc" << "5.00" << dash << dash << QStringLiteral("Annual income") + notNumber;
}

void TestReports::typedRatios()
{
    QFETCH(int, mode);
    QFETCH(double, assets);
    QFETCH(QString, typedExpense);
    QFETCH(QString, typedDebt);
    QFETCH(QString, typedIncome);

    TestBook book;
    QVERIFY(addAccount(kCash, 0));
    // Rows with 0 assets add no record and leave the cash account empty.
    if (assets != 0.0)
        addRecord(kCash, QStringLiteral("2011-01-02 10:00:00"), 0, assets, 0);
    book.writeConfig();
    MainWindow w;
    QStandardItemModel menu;
    for (int i = 0; i < 3; ++i)
        menu.appendRow(new QStandardItem(QString::number(i)));
    // Picks the ratio first, because the slot sets ratioMode and relabels the boxes.
    w.on_tView_analmenu_clicked(menu.index(mode, 0));
    w.lEdit_annelexp->setText(typedExpense);
    w.lEdit_totaldebit->setText(typedDebt);
    w.lEdit_annualincome->setText(typedIncome);
    // No chooser is answered here, so every row must complete without one. Errors go to the
    // sentence label, never to a message box.
    w.pBtn_calculate->click();

    QVERIFY(MsgBox::shown().isEmpty());
    QTEST(w.lab_totalass_2->text(), "first");
    QTEST(w.lab_expense_2->text(), "second");
    QTEST(w.lab_cr_2->text(), "ratio");
    QTEST(w.lab_currentratio->text(), "sentence");
}

void TestReports::ratiosFromBook()
{
    TestBook book;
    QVERIFY(addAccount(kCash, 0));
    addRecord(kCash, QStringLiteral("2010-03-03 10:00:00"), 94, 1000, 0);   // wages, last year
    addRecord(kCash, QStringLiteral("2010-12-31 23:59:59"), 0, 600, 0);     // Deposit, last year
    addRecord(kCash, QStringLiteral("2010-06-06 10:00:00"), 17, 0, 300);    // food, last year
    addRecord(kCash, QStringLiteral("2010-06-07 10:00:00"), 18, 0, 200);    // full meal, last year
    // This 2011 wage is not in last year's figures but is part of the cash balance.
    addRecord(kCash, QStringLiteral("2011-01-01 00:00:00"), 94, 5000, 0);   // this year
    QVERIFY(addAccount(QStringLiteral("Visa"), 3));
    addRecord(QStringLiteral("Visa"), QStringLiteral("2010-05-05 10:00:00"), 17, 0, 40);
    QVERIFY(addAccount(QStringLiteral("Loans"), 4));
    addRecord(QStringLiteral("Loans"), QStringLiteral("2010-01-04 10:00:00"), 5, 0, 500);
    addRecord(QStringLiteral("Loans"), QStringLiteral("2010-01-05 10:00:00"), 7, 200, 0);
    book.writeConfig();
    MainWindow w;
    QStandardItemModel menu;
    for (int i = 0; i < 3; ++i)
        menu.appendRow(new QStandardItem(QString::number(i)));

    // Debt: what is owed on the card and the payable side of the debit-and-credit
    // account; income: last year's wages and Deposit of the cash account.
    w.on_tView_analmenu_clicked(menu.index(2, 0));
    // A box of spaces counts as empty, as does a cleared one, so both figures come from the book.
    w.lEdit_totaldebit->setText(QStringLiteral("  "));
    w.lEdit_annualincome->clear();
    QString title;
    withChooser({0}, true, [&] { w.pBtn_calculate->click(); }, &title);
    QCOMPARE(title, QStringLiteral("Last year's cash flow accounts"));
    // 240.00 is the 40.00 owed on Visa plus the 200.00 borrowed.
    QCOMPARE(w.lab_totalass_2->text(), QStringLiteral("240.00"));
    // 1000.00 of wages plus the 600.00 deposit, both in 2010. The 5000.00 of 2011 is left out.
    QCOMPARE(w.lab_expense_2->text(), QStringLiteral("1600.00"));
    // 240 / 1600 = 0.15.
    QCOMPARE(w.lab_cr_2->text(), QStringLiteral("0.15"));

    // Another ratio shows none of the figures of the one before until it
    // is computed.
    w.on_tView_analmenu_clicked(menu.index(0, 0));
    QCOMPARE(w.lab_totalass_2->text(), QString());
    QCOMPARE(w.lab_expense_2->text(), QString());
    QCOMPARE(w.lab_cr_2->text(), QString());

    // Assets leave the debit-and-credit account out: only the cash account.
    withChooser({0, 1}, true, [&] { w.pBtn_calculate->click(); });
    QCOMPARE(w.lab_totalass_2->text(), QStringLiteral("6100.00"));
    QCOMPARE(w.lab_expense_2->text(), QStringLiteral("540.00"));
    QCOMPARE(w.lab_cr_2->text(), QStringLiteral("135.556 (Month)"));

    w.on_tView_analmenu_clicked(menu.index(1, 0));
    // No chooser is answered, so this ratio needs none. Debt 240 over assets 6100 gives 0.0393443.
    w.pBtn_calculate->click();
    QCOMPARE(w.lab_expense_2->text(), QStringLiteral("240.00"));
    QCOMPARE(w.lab_cr_2->text(), QStringLiteral("0.0393443"));
    QVERIFY(MsgBox::shown().isEmpty());
}

void TestReports::ratioChooserCancelled()
{
    TestBook book;
    QVERIFY(addAccount(kCash, 0));
    addRecord(kCash, QStringLiteral("2011-01-02 10:00:00"), 0, 900, 0);
    book.writeConfig();
    MainWindow w;
    // Set directly; mode 0 is the current ratio, which asks for last year's accounts.
    w.ratioMode = 0;
    withChooser({0}, false, [&] { w.pBtn_calculate->click(); });
    QCOMPARE(MsgBox::shown().size(), 1);
    QCOMPARE(MsgBox::shown().first().title, QStringLiteral("Select Account"));
    // The assets do not depend on the chooser: 900.00 is shown even though it was cancelled, while
    // expense and ratio stay empty.
    QCOMPARE(w.lab_totalass_2->text(), QStringLiteral("900.00"));
    QCOMPARE(w.lab_expense_2->text(), QString());
    QCOMPARE(w.lab_cr_2->text(), QString());
    QCOMPARE(w.lab_currentratio->text(), QStringLiteral("Calculate last year's cash flow statement ..."));
}

// Balances of several currencies are not added into one figure: the page
// shows a dash and says why.
void TestReports::ratioOverSeveralCurrencies()
{
    TestBook book;
    QVERIFY(addAccount(kCash, 0));
    QVERIFY(addAccount(QStringLiteral("Euro account"), 2));
    QSqlQuery query;
    // Gives the second account a different currency id from the cash account.
    SQL_OK(query, QStringLiteral("UPDATE Vek_AccProp SET AccCurrencyID = 5 WHERE AccName = 'Euro account'"));
    addRecord(kCash, QStringLiteral("2011-01-02 10:00:00"), 0, 900, 0);
    addRecord(QStringLiteral("Euro account"), QStringLiteral("2011-01-02 10:00:00"), 0, 100, 0);
    book.writeConfig();
    MainWindow w;
    QStandardItemModel menu;
    for (int i = 0; i < 3; ++i)
        menu.appendRow(new QStandardItem(QString::number(i)));
    // Asset liability ratio with a typed debt: the debt is shown, and the assets and ratio become
    // the dash.
    w.on_tView_analmenu_clicked(menu.index(1, 0));
    w.lEdit_totaldebit->setText(QStringLiteral("50"));
    w.pBtn_calculate->click();
    QCOMPARE(w.lab_totalass_2->text(), QStringLiteral("\u2014"));
    QCOMPARE(w.lab_expense_2->text(), QStringLiteral("50.00"));
    QCOMPARE(w.lab_cr_2->text(), QStringLiteral("\u2014"));
    QCOMPARE(w.lab_currentratio->text(), QStringLiteral("Your accounts are kept in several currencies (RMB, EUR); "
                                                        "their amounts are not added into one figure."));
    // The mix of currencies is explained on the page, not in a message box.
    QVERIFY(MsgBox::shown().isEmpty());
}

// QTEST_MAIN creates the QApplication that the windows and the modal chooser need.
QTEST_MAIN(TestReports)
#include "tst_reports.moc"
