// The reports as values, computed from a book, and the document view that
// renders them.
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <memory>

#include "support/clock.h"
#include "reports/balancesheetreport.h"
#include "reports/ratioreport.h"
#include "reports/reportdocument.h"
#include "reports/reportformat.h"
#include "reports/statisticsreport.h"
#include "store/money.h"
#include "reportfixture.h"
#include "testsupport.h"

namespace {

// The account names of the fixture. The statistics use the cash account and the bank card; Visa
// and Loans stay out of them.
const QString kCash = QStringLiteral("CashFlows_2011");
const QString kBank = QStringLiteral("Bank");
const QString kVisa = QStringLiteral("Visa");
const QString kLoans = QStringLiteral("Loans");

// A row as the tests compare it: its label and figures in cents.
using Line = QPair<QString, QList<qint64>>;
using Lines = QList<Line>;

// Today is 2011-06-15; the statistics cover 2010 of the cash account and the
// bank card. Amounts with cents whose doubles do not add up exactly.
void buildFixture()
{
    // Four accounts, of types 0, 2, 3 and 4. The balance sheet lists type 3 only among liabilities
    // and type 4 on both sides.
    QVERIFY(addAccount(kCash, 0));
    QVERIFY(addAccount(kBank, 2));
    QVERIFY(addAccount(kVisa, 3));
    QVERIFY(addAccount(kLoans, 4));
    // 100.10 becomes 10010 cents in January's Deposit figure.
    addRecord(kCash, QStringLiteral("2010-01-05 09:00:00"), 0, 100.10, 0);  // Deposit
    addRecord(kBank, QStringLiteral("2010-01-20 09:00:00"), 7, 50, 0);      // Borrow: shares the Deposit row
    addRecord(kCash, QStringLiteral("2010-02-01 00:00:00"), 6, 10, 0);      // Receivables: the same row
    // With 20.20 on 31 March and 0.10 on 1 April, March holds 3025 + 2020 = 5045 cents of food and
    // April holds 10.
    addRecord(kCash, QStringLiteral("2010-03-01 00:00:00"), 17, 0, 30.25);  // food
    addRecord(kBank, QStringLiteral("2010-03-31 23:59:59"), 18, 0, 20.20);  // full meal: in the food row
    addRecord(kCash, QStringLiteral("2010-04-01 00:00:00"), 18, 0, 0.10);
    addRecord(kCash, QStringLiteral("2010-07-07 07:00:00"), 1, 0, 40);      // Withdrawal
    addRecord(kBank, QStringLiteral("2010-09-30 12:00:00"), 17, 0, 0.20);
    // The last second of 2010 still counts in December: 150000 cents of wages.
    addRecord(kCash, QStringLiteral("2010-12-31 23:59:59"), 94, 1500, 0);   // wages
    // Both of these fall outside 2010. They still count in the balance sheet, which covers every
    // date.
    addRecord(kCash, QStringLiteral("2011-01-01 00:00:00"), 94, 5000, 0);   // this year
    addRecord(kCash, QStringLiteral("2009-12-31 23:59:59"), 17, 0, 1000);   // the year before
    // Visa is not among the chosen accounts, so these 40 appear only in the balance sheet, as a
    // debt.
    addRecord(kVisa, QStringLiteral("2010-05-05 10:00:00"), 17, 0, 40);     // not chosen
    // The Loans account is left out of the statistics. The balance sheet shows the 500 as an asset
    // of 50000 cents and the 200 below as a liability of 20000.
    addRecord(kLoans, QStringLiteral("2010-01-04 10:00:00"), 5, 0, 500);    // lent: receivable
    addRecord(kLoans, QStringLiteral("2010-01-05 10:00:00"), 7, 200, 0);    // borrowed: payable
}

// The accounts passed to every statistics computation in these tests.
const QStringList kChosen{kCash, kBank};

// Every row that is not a category without figures.
Lines linesOf(const ReportTable &table)
{
    Lines lines;
    for (const ReportRow &row : table.rows) {
        // all_of over an empty list is true, so headings also count as "empty". The kind check
        // keeps them and drops only item rows without figures; totals stay even at zero.
        const bool empty = std::all_of(row.cells.cbegin(), row.cells.cend(), [](qint64 c) { return c == 0; });
        if (row.kind != ReportRow::Item || !empty)
            lines << Line(row.label, row.cells);
    }
    return lines;
}

ReportTable statistics(Database &store, ReportTable::Period period)
{
    // The statistics these tests compare: the year 2010 of the chosen accounts, with no progress
    // callback.
    return StatisticsReport(store).compute(kChosen, 2010, period);
}

// Formats each figure the way the document must show it. With no currency the text has no currency
// suffix, as in "50.75".
QStringList amounts(const QList<qint64> &cells, const QString &currency = QString())
{
    QStringList texts;
    for (qint64 c : cells)
        texts << ReportFormat::amount(c, currency);
    return texts;
}

// The texts of one table row, from column from to the last column. text comes from the shared test
// support.
QStringList rowTexts(QTextTable *table, int row, int from)
{
    QStringList texts;
    for (int c = from; c < table->columns(); ++c)
        texts << text(table, row, c);
    return texts;
}

} // namespace

class TestReportData : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void reports_data();
    void reports();
    void statisticsColumns_data();
    void statisticsColumns();
    void ratioWithoutDivisor();
    void progressReachesItsEnd();
    void documentShowsTheValue_data();
    void documentShowsTheValue();
    void householdMonth_data();
    void householdMonth();
    void sumsHaveNoResidue();
    void balanceSheetPerCurrency();
    void statisticsPerCurrency();
    void movementOf_data();
    void movementOf();
    void flowSumsGroupRowsByPartner();
};

void TestReportData::init()
{
    // The fixed "today" puts last year in 2010, which the ratio rows rely on.
    Clock::setNow(QDateTime(QDate(2011, 6, 15), QTime(12, 0)));
    QLocale::setDefault(QLocale::c());
}

void TestReportData::cleanup()
{
    Clock::setNow(QDateTime());
    QLocale::setDefault(QLocale::c());
}

// Balance sheet: Cash's 553975 cents are 100.10 + 10 - 30.25 - 0.10 - 40 + 1500 + 5000 - 1000 =
// 5539.75, and Bank's 2960 are 50 - 20.20 - 0.20. Net worth is 606935 - 24000 = 582935.
void TestReportData::reports_data()
{
    // "Total" is income less expense in each column: 10010 in January, -5045 in March, and 160010
    // - 9075 = 150935 for the year. "Change in balances" adds the transfers and loans, so 150935 +
    // 6000 = 156935, what the two chosen accounts moved by in 2010.
    QTest::addColumn<QString>("report");
    QTest::addColumn<Lines>("lines");  // every row but categories without figures
    QTest::addColumn<double>("ratio"); // the ratios only

    // The Borrow and Receivables records are loans: they leave income for the
    // section of transfers and loans, and the change in balances is what the
    // accounts' balances moved by.
    QTest::newRow("monthly") << "monthly" << Lines{
        {"Deposit", {10010, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 10010}},
        {"wages", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 150000, 150000}},
        {"Total income", {10010, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 150000, 160010}},
        {"Withdrawal", {0, 0, 0, 0, 0, 0, 4000, 0, 0, 0, 0, 0, 4000}},
        {"food", {0, 0, 5045, 10, 0, 0, 0, 0, 20, 0, 0, 0, 5075}},
        {"Total expense", {0, 0, 5045, 10, 0, 0, 4000, 0, 20, 0, 0, 0, 9075}},
        {"Total", {10010, 0, -5045, -10, 0, 0, -4000, 0, -20, 0, 0, 150000, 150935}},
        {"Transfers and loans", {}},
        {"Loans lent and collected", {0, 1000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1000}},
        {"Loans borrowed and repaid", {5000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5000}},
        {"Total transfers and loans", {5000, 1000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 6000}},
        {"Change in balances", {15010, 1000, -5045, -10, 0, 0, -4000, 0, -20, 0, 0, 150000, 156935}},
    } << 0.0;
    // Quarters add up their months: the first quarter's total is 10010 - 5045 = 4965, and the
    // third's expense is 4000 + 20 = 4020.
    QTest::newRow("quarterly") << "quarterly" << Lines{
        {"Deposit", {10010, 0, 0, 0, 10010}},
        {"wages", {0, 0, 0, 150000, 150000}},
        {"Total income", {10010, 0, 0, 150000, 160010}},
        {"Withdrawal", {0, 0, 4000, 0, 4000}},
        {"food", {5045, 10, 20, 0, 5075}},
        {"Total expense", {5045, 10, 4020, 0, 9075}},
        {"Total", {4965, -10, -4020, 150000, 150935}},
        {"Transfers and loans", {}},
        {"Loans lent and collected", {1000, 0, 0, 0, 1000}},
        {"Loans borrowed and repaid", {5000, 0, 0, 0, 5000}},
        {"Total transfers and loans", {6000, 0, 0, 0, 6000}},
        {"Change in balances", {10965, -10, -4020, 150000, 156935}},
    } << 0.0;
    // One column for 2010 and the All Year column, which are equal here.
    QTest::newRow("annual") << "annual" << Lines{
        {"Deposit", {10010, 10010}},
        {"wages", {150000, 150000}},
        {"Total income", {160010, 160010}},
        {"Withdrawal", {4000, 4000}},
        {"food", {5075, 5075}},
        {"Total expense", {9075, 9075}},
        {"Total", {150935, 150935}},
        {"Transfers and loans", {}},
        {"Loans lent and collected", {1000, 1000}},
        {"Loans borrowed and repaid", {5000, 5000}},
        {"Total transfers and loans", {6000, 6000}},
        {"Change in balances", {156935, 156935}},
    } << 0.0;
    // Balances over every date; the debit-and-credit account on both sides,
    // the card only as a debt.
    QTest::newRow("balance sheet") << "balance" << Lines{
        {"Assets", {}},
        {kCash, {553975, 553975}},
        {kBank, {2960, 556935}},
        {kLoans, {50000, 606935}},
        {"Liabilities", {}},
        {kVisa, {4000, 4000}},
        {kLoans, {20000, 24000}},
        {"Net Worth", {}},
        {"Total Assets", {606935}},
        {"Total Liabilities", {24000}},
        {"Net Worth", {582935}},
    } << 0.0;
    // Assets leave the debit-and-credit account out; last year is 2010.
    QTest::newRow("current ratio") << "current" << Lines{{"inputs", {556935, 9075}}}
                                   << 556935.0 / (9075.0 / 12);
    // Assets are 553975 + 2960 = 556935 without Loans. Liabilities are Visa's 4000 plus Loans'
    // 20000.
    QTest::newRow("asset liability ratio") << "asset liability" << Lines{{"inputs", {556935, 24000}}}
                                           << 24000.0 / 556935.0;
    // Debt over 2010 income: 24000 / 160010.
    QTest::newRow("debt to income ratio") << "debt to income" << Lines{{"inputs", {24000, 160010}}}
                                          << 24000.0 / 160010.0;
}

void TestReportData::reports()
{
    QFETCH(QString, report);
    QFETCH(Lines, lines);
    QFETCH(double, ratio);

    TestBook book;
    buildFixture();
    Database store;
    // Clock::today gives 2011-06-15, set in init, so lastYearTotal covers 2010.
    const QDate today = Clock::today();
    if (report == QLatin1String("monthly")) {
        QCOMPARE(linesOf(statistics(store, ReportTable::Monthly)), lines);
    } else if (report == QLatin1String("quarterly")) {
        QCOMPARE(linesOf(statistics(store, ReportTable::Quarterly)), lines);
    } else if (report == QLatin1String("annual")) {
        QCOMPARE(linesOf(statistics(store, ReportTable::Annual)), lines);
    } else if (report == QLatin1String("balance")) {
        // The balance sheet takes no accounts and no year: it covers every account and every date.
        QCOMPARE(linesOf(BalanceSheetReport(store).compute()), lines);
    } else {
        RatioReport ratios(store);
        RatioValue value;
        if (report == QLatin1String("current"))
            value = RatioReport::currentRatio(ratios.totalAssets(),
                                              ratios.lastYearTotal(kChosen, ReportRow::Expense, today));
        else if (report == QLatin1String("asset liability"))
            value = RatioReport::assetLiabilityRatio(ratios.totalAssets(), ratios.totalDebt());
        else
            value = RatioReport::debtToIncomeRatio(ratios.totalDebt(),
                                                   ratios.lastYearTotal(kChosen, ReportRow::Income, today));
        // Each ratio's two inputs, in cents, are compared as a one-line table, so a mismatch
        // prints both of them.
        QCOMPARE((Lines{{"inputs", {value.first, value.second}}}), lines);
        QVERIFY(value.defined);
        // ratio is a float, so the expected double is narrowed first. QCOMPARE on floats allows a
        // relative tolerance.
        QCOMPARE(value.ratio, static_cast<float>(ratio));
    }
}

void TestReportData::statisticsColumns_data()
{
    QTest::addColumn<int>("period");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("labels");

    QTest::newRow("monthly") << int(ReportTable::Monthly) << "Month"
                             << QStringList{"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul",
                                            "Aug", "Sep", "Oct", "Nov", "Dec", "All Year"};
    QTest::newRow("quarterly") << int(ReportTable::Quarterly) << "Quarterly"
                               << QStringList{"First Quarter", "Second Quarter", "Third Quater", "Fourth Quater",
                                              "All Year"};
    QTest::newRow("annual") << int(ReportTable::Annual) << "Annual" << QStringList{"2010 Year", "All Year"};
}

// Every row has a figure per column; the rows come in the book's category
// order, income before expense.
void TestReportData::statisticsColumns()
{
    QFETCH(int, period);
    TestBook book;
    // An empty book. The table still has a row for each category of the book, so the layout is
    // checked without any records.
    Database store;
    const ReportTable table = statistics(store, ReportTable::Period(period));
    QTEST(table.title, "title");
    QTEST(table.columnLabels, "labels");
    QCOMPARE(table.period, ReportTable::Period(period));
    for (const ReportRow &row : table.rows)
        QCOMPARE(row.cells.size(), row.kind == ReportRow::Heading ? 0 : table.columnLabels.size());
    const int totalIncome = table.indexOf(QStringLiteral("Total income"), ReportRow::Total);
    // Fifteen income category rows come before their total.
    QCOMPARE(totalIncome, 15);
    QCOMPARE(table.rows.first().label, QStringLiteral("Deposit"));
    QCOMPARE(table.rows.first().section, ReportRow::Income);
    QCOMPARE(table.rows.at(totalIncome + 1).label, QStringLiteral("Withdrawal"));
    QCOMPARE(table.rows.at(totalIncome + 1).section, ReportRow::Expense);
    // Twenty-one expense category rows lie between the income total and the expense total.
    QCOMPARE(table.indexOf(QStringLiteral("Total expense"), ReportRow::Total), totalIncome + 22);
    // The grand total follows the expense total directly.
    QCOMPARE(table.rows.at(totalIncome + 23).kind, ReportRow::GrandTotal);
    // The section of movements: heading, one row per kind, its total, then
    // the change in balances.
    QCOMPARE(table.rows.at(totalIncome + 24).kind, ReportRow::Heading);
    QCOMPARE(table.rows.at(totalIncome + 24).section, ReportRow::Transfers);
    QCOMPARE(table.rows.at(totalIncome + 24).label, QStringLiteral("Transfers and loans"));
    // One row per movement kind starts at totalIncome + 25. Their total is at + 30, so there are
    // five kinds, and the change in balances is last, at + 31.
    for (int i = 0; i < StatisticsReport::MovementKinds; ++i)
        QCOMPARE(table.rows.at(totalIncome + 25 + i).label, StatisticsReport::movementLabels().at(i));
    QCOMPARE(table.rows.at(totalIncome + 30).label, QStringLiteral("Total transfers and loans"));
    QCOMPARE(table.rows.last().label, QStringLiteral("Change in balances"));
    QCOMPARE(table.rows.size(), totalIncome + 32);
}

void TestReportData::ratioWithoutDivisor()
{
    // A zero divisor leaves the ratio undefined. The divisor is the expense for the current ratio,
    // the assets for the asset-liability ratio, and the income for debt to income.
    QVERIFY(!RatioReport::currentRatio(100, 0).defined);
    QVERIFY(!RatioReport::assetLiabilityRatio(0, 100).defined);
    QVERIFY(!RatioReport::debtToIncomeRatio(100, 0).defined);
    const RatioValue third = RatioReport::debtToIncomeRatio(100, 300);
    QVERIFY(third.defined);
    // number prints six significant digits, so 100 / 300 gives "0.333333".
    QCOMPARE(ReportFormat::number(double(third.ratio)), QStringLiteral("0.333333"));
    // first and second keep the inputs as given.
    QCOMPARE(third.first, 100);
    QCOMPARE(third.second, 300);
}

void TestReportData::progressReachesItsEnd()
{
    TestBook book;
    buildFixture();
    Database store;
    QList<QPair<int, int>> steps;
    // Keeps every (done, total) pair that the report passes to the callback.
    const ReportProgress record = [&steps](int done, int total) { steps << qMakePair(done, total); };
    StatisticsReport(store).compute(kChosen, 2010, ReportTable::Quarterly, record);
    QVERIFY(!steps.isEmpty());
    // The last step has done equal to total, and done runs 1, 2, 3 and so on without gaps or
    // repeats.
    QCOMPARE(steps.last().first, steps.last().second);
    for (int i = 0; i < steps.size(); ++i)
        QCOMPARE(steps.at(i).first, i + 1);

    steps.clear();
    BalanceSheetReport(store).compute(record);
    // One step per asset and per liability row.
    QCOMPARE(steps.size(), 5);
    QCOMPARE(steps.last(), qMakePair(5, 5));
}

void TestReportData::documentShowsTheValue_data()
{
    QTest::addColumn<int>("period"); // NoPeriod: the balance sheet
    QTest::newRow("monthly") << int(ReportTable::Monthly);
    QTest::newRow("quarterly") << int(ReportTable::Quarterly);
    QTest::newRow("annual") << int(ReportTable::Annual);
    QTest::newRow("balance sheet") << int(ReportTable::NoPeriod);
}

// The document holds each row of the value, in order, with its figures
// written by the money formatter.
void TestReportData::documentShowsTheValue()
{
    QFETCH(int, period);
    TestBook book;
    buildFixture();
    Database store;

    if (period == ReportTable::NoPeriod) {
        const ReportTable value = BalanceSheetReport(store).compute();
        // The document is created without a parent, so the unique_ptr owns it and deletes it.
        std::unique_ptr<QTextDocument> document(ReportDocument::balanceSheet(value, nullptr));
        QTextTable *table = tableOf(document.get());
        QVERIFY(table);
        // The balance-sheet document has one table row per row of the value, headings included,
        // and no extra header row.
        QCOMPARE(table->rows(), value.rows.size());
        QCOMPARE(rowTexts(table, 0, 0), (QStringList{"Assets", "Balance", "Total"}));
        // 553975 cents are written with two decimals and the account's currency. The third column
        // is the running total of assets.
        QCOMPARE(rowTexts(table, 1, 0), (QStringList{kCash, "5539.75 RMB", "5539.75 RMB"}));
        QCOMPARE(rowTexts(table, 3, 0), (QStringList{kLoans, "500.00 RMB", "6069.35 RMB"}));
        QCOMPARE(rowTexts(table, 4, 0), (QStringList{"Liabilities", "Amount", "Total"}));
        // The liabilities' running total: Visa's 40.00 plus Loans' 200.00.
        QCOMPARE(rowTexts(table, 6, 0), (QStringList{kLoans, "200.00 RMB", "240.00 RMB"}));
        QCOMPARE(rowTexts(table, 7, 0), (QStringList{"Net Worth", "Amount", "Total"}));
        // The first two totals put their amount in the second column and leave the third empty.
        // The last Net Worth uses the third: 6069.35 - 240.00 = 5829.35.
        QCOMPARE(rowTexts(table, 8, 0), (QStringList{"Total Assets", "6069.35 RMB", ""}));
        QCOMPARE(rowTexts(table, 9, 0), (QStringList{"Total Liabilities", "240.00 RMB", ""}));
        QCOMPARE(rowTexts(table, 10, 0), (QStringList{"Net Worth", "", "5829.35 RMB"}));
        for (int r = 0; r < value.rows.size(); ++r) {
            const ReportRow &row = value.rows.at(r);
            QCOMPARE(text(table, r, 0), row.label);
            // Only item rows are compared with the formatter; headings hold captions such as
            // "Balance".
            if (row.kind == ReportRow::Item)
                QCOMPARE(rowTexts(table, r, 1), amounts(row.cells, row.currency));
        }
        // Amounts stand right-aligned.
        QCOMPARE(table->cellAt(1, 1).firstCursorPosition().blockFormat().alignment() & Qt::AlignRight,
                 Qt::AlignRight);
        return;
    }

    const ReportTable value = statistics(store, ReportTable::Period(period));
    std::unique_ptr<QTextDocument> document(ReportDocument::statistics(value, nullptr));
    QTextTable *table = tableOf(document.get());
    QVERIFY(table);
    // Two label columns come before the figures: totals use the first and items the second.
    QCOMPARE(table->columns(), value.columnLabels.size() + 2);
    // One extra table row on top holds the title and the column labels.
    QCOMPARE(table->rows(), value.rows.size() + 1);
    QCOMPARE(rowTexts(table, 0, 2), value.columnLabels);
    // The title cell starts with a space and contains the title.
    QVERIFY(text(table, 0, 0).startsWith(QLatin1String(" ")));
    QVERIFY(text(table, 0, 0).contains(value.title));
    for (int i = 0; i < value.rows.size(); ++i) {
        const ReportRow &row = value.rows.at(i);
        const int r = i + 1;
        if (row.kind == ReportRow::Heading) {
            // The section of movements has its caption across the table.
            QCOMPARE(text(table, r, 0), row.label);
            QCOMPARE(table->cellAt(r, 0).columnSpan(), table->columns());
            continue;
        }
        if (row.kind == ReportRow::Item) {
            QCOMPARE(text(table, r, 1), row.label);
        } else {
            QCOMPARE(text(table, r, 0), row.label);
            // Total rows span both label columns.
            QCOMPARE(table->cellAt(r, 0).columnSpan(), 2);
        }
        QCOMPARE(rowTexts(table, r, 2), amounts(row.cells));
    }
    // +1 skips the header row. The last column is All Year, where food's 5075 cents show as
    // "50.75", without a currency.
    const int food = value.indexOf(QStringLiteral("food"), ReportRow::Item) + 1;
    QCOMPARE(text(table, food, table->columns() - 1), QStringLiteral("50.75"));
}

using Totals = QMap<QString, qint64>;

namespace {

// A household's October: opening balances of 120 (cash) and 5,000 (bank
// card), a salary of 2,800 and 3.21 interest, 300 moved from the card to the
// cash (with a 1.50 fee), spending in cash and on the credit card, a 2.50
// card fee, the credit card paid from the bank card, and 500 lent to a
// friend from the bank card.
void buildHousehold()
{
    QVERIFY(addAccount(QStringLiteral("Wallet"), 0));
    QVERIFY(addAccount(QStringLiteral("Giro"), 2));
    QVERIFY(addAccount(kVisa, 3));
    QVERIFY(addAccount(QStringLiteral("Friend"), 4));
    // Category 16 marks the opening balances: 120 and 5000, 512000 cents together.
    addRecord(QStringLiteral("Wallet"), QStringLiteral("2010-10-01 08:00:00"), 16, 120, 0);
    addRecord(QStringLiteral("Giro"), QStringLiteral("2010-10-01 08:00:00"), 16, 5000, 0);
    addRecord(QStringLiteral("Giro"), QStringLiteral("2010-10-02 09:00:00"), 0, 2800, 0);   // salary
    addRecord(QStringLiteral("Giro"), QStringLiteral("2010-10-31 23:00:00"), 100, 3.21, 0); // interest
    Database store;
    // Moves 300 from Giro to Wallet; the call reports one transfer made.
    QCOMPARE(store.transfer({QStringLiteral("2010-10-05 10:00:00"), QStringLiteral("300"), QStringLiteral("Giro"),
                             QStringLiteral("Wallet"), QString(), QString()}),
             1);
    QSqlQuery query;
    // Puts a fee of 1.50 on Giro's outgoing half of that transfer. The fee joins the card purchase
    // and the account fee in the Withdrawal row: 230 + 2.50 + 1.50 = 234.00.
    SQL_OK(query, QStringLiteral("UPDATE Giro SET Fee = 1.5 WHERE Expense = 300"));
    addRecord(QStringLiteral("Wallet"), QStringLiteral("2010-10-06 12:00:00"), 17, 0, 45.60); // food
    addRecord(QStringLiteral("Wallet"), QStringLiteral("2010-10-07 12:00:00"), 33, 0, 12.40); // traffic
    addRecord(kVisa, QStringLiteral("2010-10-08 15:00:00"), 3, 0, 230);                      // card purchase
    addRecord(QStringLiteral("Giro"), QStringLiteral("2010-10-09 00:00:00"), 4, 0, 2.50);     // account fee
    // Pays the 230 owed on the credit card from Giro. For Giro alone this is a card repayment of
    // -23000, which cancels out when Visa is chosen too.
    QCOMPARE(store.transfer({QStringLiteral("2010-10-20 10:00:00"), QStringLiteral("230"), QStringLiteral("Giro"),
                             kVisa, QString(), QString()}),
             1);
    // The loan: the claim in the debit-and-credit account, its capital
    // source paying it out (the same side, as a loan record is not mirrored).
    addPair(QStringLiteral("2010-10-25 18:00:00"), QStringLiteral("Friend"), 5, 0, 500, QStringLiteral("Giro"), 5,
            0, 500);
}

// The year totals of the rows that have one, by label.
QMap<QString, qint64> yearTotals(const ReportTable &table)
{
    // The map is keyed by label, so a label that appears twice keeps its last figure. Headings
    // drop out through their empty cells and item rows through a zero year total, while totals
    // stay even at zero.
    QMap<QString, qint64> totals;
    for (const ReportRow &row : table.rows)
        if (!row.cells.isEmpty() && (row.kind != ReportRow::Item || row.cells.last() != 0))
            totals.insert(row.label, row.cells.last());
    return totals;
}

} // namespace

void TestReportData::householdMonth_data()
{
    // Whole household: Total is 280321 - 29200 = 251121, and adding the opening balances of 512000
    // gives 763121. The Withdrawal row holds 230 + 2.50 + 1.50.
    QTest::addColumn<QStringList>("accounts");
    // Wallet alone: 120 + 300 - 45.60 - 12.40 = 362.00, that is -5800 + 12000 + 30000 = 36200.
    // Giro alone: 279921 + 500000 - 30000 - 23000 - 50000 = 676921.
    QTest::addColumn<Totals>("totals");

    // Income is the salary and the interest; expense the spending and the
    // fees; every movement between the accounts cancels out but the
    // opening balances, and the change in balances is the net worth.
    QTest::newRow("whole household") << QStringList{"Wallet", "Giro", kVisa, "Friend"}
                                     << Totals{{"Deposit", 280000},
                                               {"interest", 321},
                                               {"Total income", 280321},
                                               {"Withdrawal", 23400},
                                               {"food", 4560},
                                               {"traffic", 1240},
                                               {"Total expense", 29200},
                                               {"Total", 251121},
                                               {"Opening balances", 512000},
                                               {"Total transfers and loans", 512000},
                                               {"Change in balances", 763121}};
    // One account alone: what came in from the card is a transfer.
    QTest::newRow("cash alone") << QStringList{"Wallet"}
                                << Totals{{"Total income", 0},
                                          {"food", 4560},
                                          {"traffic", 1240},
                                          {"Total expense", 5800},
                                          {"Total", -5800},
                                          {"Opening balances", 12000},
                                          {"Transfers between accounts", 30000},
                                          {"Total transfers and loans", 42000},
                                          {"Change in balances", 36200}};
    // The bank card: the transfer, the card payment and the loan leave it.
    QTest::newRow("bank card alone") << QStringList{"Giro"}
                                     << Totals{{"Deposit", 280000},
                                               {"interest", 321},
                                               {"Total income", 280321},
                                               {"Withdrawal", 400},
                                               {"Total expense", 400},
                                               {"Total", 279921},
                                               {"Opening balances", 500000},
                                               {"Transfers between accounts", -30000},
                                               {"Credit card repayments", -23000},
                                               {"Loans lent and collected", -50000},
                                               {"Total transfers and loans", 397000},
                                               {"Change in balances", 676921}};
}

void TestReportData::householdMonth()
{
    QFETCH(QStringList, accounts);
    QFETCH(Totals, totals);
    TestBook book;
    buildHousehold();
    Database store;
    // Annual, so the last cell of each row is the year total.
    const ReportTable table = StatisticsReport(store).compute(accounts, 2010, ReportTable::Annual);
    QCOMPARE(yearTotals(table), totals);

    // The change in balances is what the balances moved by.
    qint64 balances = 0;
    // For an account of type 4, the balance is readbalance with 0 less readbalance with 1. Every
    // other account uses readbalance with 0 alone. Each value is converted to cents before it is
    // added.
    for (const QString &account : accounts)
        balances += store.acctypeId(account) == 4 ? Money::toCents(store.readbalance(account, 0))
                                                      - Money::toCents(store.readbalance(account, 1))
                                                  : Money::toCents(store.readbalance(account, 0));
    QCOMPARE(totals.value(QStringLiteral("Change in balances")), balances);
    // With all four accounts chosen, the statistics' change in balances must equal the balance
    // sheet's net worth, 763121 cents.
    if (accounts.size() == 4) {
        const ReportTable sheet = BalanceSheetReport(store).compute();
        QCOMPARE(sheet.find(ReportRow::GrandTotal, ReportRow::NetWorth)->cells, (QList<qint64>{balances}));
    }
}

// Cents are added, not doubles: 0.1 + 0.2 - 0.3 is nothing, ten thousand
// cents are 100.00, in the value and in the document.
void TestReportData::sumsHaveNoResidue()
{
    TestBook book;
    QVERIFY(addAccount(kCash, 0));
    // 0.1 and 0.2 of wages in January against 0.3 of food. In doubles, 0.1 + 0.2 - 0.3 is not
    // zero; in cents, 10 + 20 - 30 is.
    addRecord(kCash, QStringLiteral("2010-01-10 10:00:00"), 94, 0.1, 0);
    addRecord(kCash, QStringLiteral("2010-01-11 10:00:00"), 94, 0.2, 0);
    addRecord(kCash, QStringLiteral("2010-01-12 10:00:00"), 17, 0, 0.3);
    // The ten thousand inserts share one transaction and are committed once.
    QVERIFY(QSqlDatabase::database().transaction());
    QSqlQuery query;
    // One prepared statement for 0.01 of traffic on 1 February. Only the ID and the account name
    // are bound, with IDs 100 to 10099.
    query.prepare(QStringLiteral("INSERT INTO %1(ID, ExchangeDate, ItemOfInExp, Income, Expense, AccName, AccNamID) "
                                 "VALUES (?, '2010-02-01 10:00:00', 33, 0, 0.01, ?, -1)")
                      .arg(Database::quoteName(kCash)));
    // 10000 × 1 cent = 10000 cents, shown as 100.00.
    for (int i = 0; i < 10000; ++i) {
        query.addBindValue(100 + i);
        query.addBindValue(kCash);
        QVERIFY2(query.exec(), qPrintable(query.lastError().text()));
    }
    QVERIFY(QSqlDatabase::database().commit());

    Database store;
    const ReportTable value = StatisticsReport(store).compute({kCash}, 2010, ReportTable::Monthly);
    std::unique_ptr<QTextDocument> document(ReportDocument::statistics(value, nullptr));
    QTextTable *table = tableOf(document.get());
    QVERIFY(table);
    // Looks the label up as an item first, then as a total. +1 skips the header row and +2 skips
    // the two label columns.
    auto shown = [&](const QString &label, int column) {
        const int row = value.indexOf(label, ReportRow::Item) >= 0 ? value.indexOf(label, ReportRow::Item)
                                                                   : value.indexOf(label, ReportRow::Total);
        return text(table, row + 1, column + 2);
    };
    // Finds the first grand-total row, with the same offsets.
    auto total = [&](int column) {
        int row = 0;
        while (value.rows.at(row).kind != ReportRow::GrandTotal)
            ++row;
        return text(table, row + 1, column + 2);
    };
    QCOMPARE(shown(QStringLiteral("wages"), 0), QStringLiteral("0.30"));
    QCOMPARE(shown(QStringLiteral("food"), 0), QStringLiteral("0.30"));
    QCOMPARE(total(0), QStringLiteral("0.00"));
    QCOMPARE(shown(QStringLiteral("traffic"), 1), QStringLiteral("100.00"));
    // Whole year: 30 + 10000 = 10030 cents of expense.
    QCOMPARE(shown(QStringLiteral("Total expense"), 12), QStringLiteral("100.30"));
    // 30 - 10030 = -10000 cents, written as "-100.00".
    QCOMPARE(total(12), QStringLiteral("-100.00"));
}

// Amounts of different currencies are never added: each account shows its
// own currency, and assets, liabilities and net worth are totalled per
// currency.
void TestReportData::balanceSheetPerCurrency()
{
    TestBook book;
    QVERIFY(addAccount(kCash, 0));
    QVERIFY(addAccount(QStringLiteral("Euro account"), 2));
    QVERIFY(addAccount(QStringLiteral("Euro card"), 3));
    QVERIFY(addAccount(kBank, 2));
    QSqlQuery query;
    // Both Euro accounts get currency id 5, which the report labels EUR. The other accounts keep
    // the currency shown as RMB.
    SQL_OK(query, QStringLiteral("UPDATE Vek_AccProp SET AccCurrencyID = 5 WHERE AccName LIKE 'Euro%'"));
    // These records are dated 2011; the balance sheet covers every date.
    addRecord(kCash, QStringLiteral("2011-01-02 10:00:00"), 0, 100, 0);
    addRecord(QStringLiteral("Euro account"), QStringLiteral("2011-01-02 10:00:00"), 0, 50, 0);
    addRecord(QStringLiteral("Euro card"), QStringLiteral("2011-01-03 10:00:00"), 3, 0, 20);
    addRecord(kBank, QStringLiteral("2011-01-04 10:00:00"), 0, 7, 0);

    Database store;
    const ReportTable value = BalanceSheetReport(store).compute();
    QStringList rows;
    for (const ReportRow &row : value.rows) {
        QStringList cells;
        for (qint64 c : row.cells)
            cells << ReportFormat::amount(c, row.currency);
        rows << (QStringList{row.label} + cells).join(QLatin1Char('|'));
    }
    // Running totals stay within one currency: Bank's 107.00 adds Cash's 100.00 and skips the Euro
    // account. Each currency gets its own three totals, RMB first, and RMB shows Total Liabilities
    // of 0.00 although it has no liability.
    QCOMPARE(rows, (QStringList{"Assets",
                                kCash + "|100.00 RMB|100.00 RMB",
                                "Euro account|50.00 EUR|50.00 EUR",
                                "Bank|7.00 RMB|107.00 RMB",
                                "Liabilities",
                                "Euro card|20.00 EUR|20.00 EUR",
                                "Net Worth",
                                "Total Assets|107.00 RMB",
                                "Total Liabilities|0.00 RMB",
                                "Net Worth|107.00 RMB",
                                "Total Assets|50.00 EUR",
                                "Total Liabilities|20.00 EUR",
                                "Net Worth|30.00 EUR"}));

    std::unique_ptr<QTextDocument> document(ReportDocument::balanceSheet(value, nullptr));
    QTextTable *table = tableOf(document.get());
    QVERIFY(table);
    // The table follows the value row for row: the Euro account is row 2 and the EUR net worth is
    // the last row, 12.
    QCOMPARE(rowTexts(table, 2, 0), (QStringList{"Euro account", "50.00 EUR", "50.00 EUR"}));
    QCOMPARE(rowTexts(table, 12, 0), (QStringList{"Net Worth", "", "30.00 EUR"}));
}

// The periodic statistics over accounts of two currencies: the whole table
// once per currency, in the order the currencies first appear.
void TestReportData::statisticsPerCurrency()
{
    TestBook book;
    QVERIFY(addAccount(QStringLiteral("Euro account"), 0));
    QVERIFY(addAccount(kCash, 0));
    QSqlQuery query;
    SQL_OK(query, QStringLiteral("UPDATE Vek_AccProp SET AccCurrencyID = 5 WHERE AccName = 'Euro account'"));
    addRecord(kCash, QStringLiteral("2010-03-01 10:00:00"), 94, 1000, 0);
    addRecord(QStringLiteral("Euro account"), QStringLiteral("2010-03-02 10:00:00"), 94, 200, 0);
    addRecord(QStringLiteral("Euro account"), QStringLiteral("2010-03-03 10:00:00"), 17, 0, 30);

    Database store;
    const ReportTable value =
        StatisticsReport(store).compute({kCash, QStringLiteral("Euro account")}, 2010, ReportTable::Annual);
    // RMB comes first, the currency of the first account passed to compute, although the Euro
    // account was created first.
    QCOMPARE(value.currencies, (QStringList{"RMB", "EUR"}));
    QStringList totals;
    for (const ReportRow &row : value.rows)
        if (row.kind == ReportRow::GrandTotal || row.label == QLatin1String("Total income"))
            totals << QStringList{row.label, row.currency, QString::number(row.cells.last())}.join(QLatin1Char('|'));
    // EUR's total is 200 - 30 = 170, that is 17000 cents. RMB's 1000 has no expense against it.
    QCOMPARE(totals, (QStringList{"Total income|RMB|100000", "Total|RMB|100000", "Total income|EUR|20000",
                                  "Total|EUR|17000"}));
    for (const ReportRow &row : value.rows)
        QVERIFY(row.currency == QLatin1String("RMB") || row.currency == QLatin1String("EUR"));

    std::unique_ptr<QTextDocument> document(ReportDocument::statistics(value, nullptr));
    QTextTable *table = tableOf(document.get());
    QVERIFY(table);
    QCOMPARE(table->rows(), value.rows.size() + 1);
    // The document's last cell is EUR's year total, written with its currency.
    QCOMPARE(text(table, table->rows() - 1, table->columns() - 1), QStringLiteral("170.00 EUR"));
}

void TestReportData::movementOf_data()
{
    QTest::addColumn<int>("type");     // the record's account type
    QTest::addColumn<int>("category");
    QTest::addColumn<bool>("incoming");
    QTest::addColumn<int>("partner");  // the linked account's type; -1 standing alone
    QTest::addColumn<int>("movement");

    // Counted keeps the record in income or expense. Every other value moves it into the section
    // of transfers and loans.
    const int counted = StatisticsReport::Counted;
    // A partner of -1 means the record has no linked account.
    QTest::newRow("salary paid into a bank card") << 2 << 0 << true << -1 << counted;
    QTest::newRow("wages in cash") << 0 << 94 << true << -1 << counted;
    QTest::newRow("card purchase") << 3 << 3 << false << -1 << counted;
    QTest::newRow("card service fee") << 2 << 4 << false << -1 << counted;
    QTest::newRow("opening record") << 0 << 16 << true << -1 << int(StatisticsReport::Opening);
    QTest::newRow("transfer into cash") << 0 << 95 << true << 2 << int(StatisticsReport::Transfers);
    QTest::newRow("transfer out of a passbook") << 1 << 1 << false << 0 << int(StatisticsReport::Transfers);
    QTest::newRow("funding half of a capital source") << 0 << 0 << false << 1 << int(StatisticsReport::Transfers);
    QTest::newRow("cash taken from a credit card") << 0 << 2 << true << 3 << int(StatisticsReport::Transfers);
    // Both halves of a card payment map to the same kind, seen from the bank card here and from
    // the credit card in the next row.
    QTest::newRow("credit card paid from a bank card") << 2 << 2 << false << 3
                                                       << int(StatisticsReport::CardRepayments);
    QTest::newRow("credit card receiving the payment") << 3 << 2 << true << 2
                                                       << int(StatisticsReport::CardRepayments);
    // A credit card paid in with no partner still counts as a repayment, not as income.
    QTest::newRow("credit card paid in at the counter") << 3 << 0 << true << -1
                                                        << int(StatisticsReport::CardRepayments);
    QTest::newRow("loan lent") << 4 << 5 << false << 0 << int(StatisticsReport::LoansLent);
    QTest::newRow("loan collected in cash") << 0 << 6 << true << 4 << int(StatisticsReport::LoansLent);
    QTest::newRow("money borrowed") << 2 << 7 << true << -1 << int(StatisticsReport::LoansBorrowed);
    QTest::newRow("debt repaid") << 4 << 8 << false << 0 << int(StatisticsReport::LoansBorrowed);
}

void TestReportData::movementOf()
{
    QFETCH(int, type);
    QFETCH(int, category);
    QFETCH(bool, incoming);
    QFETCH(int, partner);
    // QTEST compares the result with the "movement" column of the current row.
    QTEST(int(StatisticsReport::movementOf(type, category, incoming, partner)), "movement");
}

// The sums behind the statistics, per category, month and partner: a row
// linked to an account the book no longer has, or to its own account, stands
// alone; a category the book does not have is left out; amounts add up in
// cents; only the period counts.
void TestReportData::flowSumsGroupRowsByPartner()
{
    TestBook book;
    QVERIFY(addAccount(QStringLiteral("Cash"), 0));
    QVERIFY(addAccount(QStringLiteral("Bank"), 1));
    QSqlQuery query;
    // Category 20 in January: IDs 1, 3, 4 and 5 stand alone, since 'Gone' is no account of the
    // book, 'Cash' is the record's own account and ID 5 has AccNamID -1. They sum to 10.10 + 1.01
    // + 0.10 + 7 = 18.21. ID 2, linked to Bank, is kept apart at 5.05. Three incomes of 0.10 in
    // March make 30 cents. Category 9999, the row at 2011-01-01 00:00:00 and the row without a
    // date are all left out.
    SQL_OK(query, QStringLiteral(
                      "INSERT INTO Cash(ID, ExchangeDate, ItemOfInExp, Income, Expense, AccName, AccNamID) VALUES "
                      "(1, '2010-01-03 08:00:00', 20, 0, 10.1, '', -1),"
                      "(2, '2010-01-04 08:00:00', 20, 0, 5.05, 'Bank', 3),"
                      "(3, '2010-01-05 08:00:00', 20, 0, 1.01, 'Gone', 4),"
                      "(4, '2010-01-06 08:00:00', 20, 0, 0.1, 'Cash', 1),"
                      "(5, '2010-01-07 08:00:00', 20, 0, 7, 'Bank', -1),"
                      "(6, '2010-03-01 08:00:00', 1, 0.1, 0, '', -1),"
                      "(7, '2010-03-02 08:00:00', 1, 0.1, 0, '', -1),"
                      "(8, '2010-03-03 08:00:00', 1, 0.1, 0, '', -1),"
                      "(9, '2010-03-04 08:00:00', 9999, 0, 3, '', -1),"
                      "(10, '2011-01-01 00:00:00', 20, 0, 99, '', -1),"
                      "(11, NULL, 20, 0, 99, '', -1)"));
    Database store;
    QList<Database::FlowSum> sums;
    // The end bound is excluded, so a record at exactly 2011-01-01 00:00:00 falls outside.
    QVERIFY(store.flowsums(QStringLiteral("Cash"), QStringLiteral("2010-01-01 00:00:00"),
                           QStringLiteral("2011-01-01 00:00:00"), sums));
    QStringList found;
    for (const Database::FlowSum &s : std::as_const(sums))
        found << QStringLiteral("%1/%2/%3:%4-%5").arg(s.category).arg(s.month).arg(s.partner).arg(s.income).arg(s.expense);
    // Sorted, so the order in which the sums arrive does not matter.
    found.sort();
    QCOMPARE(found, (QStringList{"1/3/:30-0", "20/1/:0-1821", "20/1/Bank:0-505"}));
}

// QTEST_MAIN supplies main with the application object. The moc include is needed for the Q_OBJECT
// class declared in this .cpp.
QTEST_MAIN(TestReportData)
#include "tst_reportdata.moc"
