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
#include "reportfixture.h"
#include "testsupport.h"

namespace {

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
    QVERIFY(addAccount(kCash, 0));
    QVERIFY(addAccount(kBank, 2));
    QVERIFY(addAccount(kVisa, 3));
    QVERIFY(addAccount(kLoans, 4));
    addRecord(kCash, QStringLiteral("2010-01-05 09:00:00"), 0, 100.10, 0);  // Deposit
    addRecord(kBank, QStringLiteral("2010-01-20 09:00:00"), 7, 50, 0);      // Borrow: shares the Deposit row
    addRecord(kCash, QStringLiteral("2010-02-01 00:00:00"), 6, 10, 0);      // Receivables: the same row
    addRecord(kCash, QStringLiteral("2010-03-01 00:00:00"), 17, 0, 30.25);  // food
    addRecord(kBank, QStringLiteral("2010-03-31 23:59:59"), 18, 0, 20.20);  // full meal: in the food row
    addRecord(kCash, QStringLiteral("2010-04-01 00:00:00"), 18, 0, 0.10);
    addRecord(kCash, QStringLiteral("2010-07-07 07:00:00"), 1, 0, 40);      // Withdrawal
    addRecord(kBank, QStringLiteral("2010-09-30 12:00:00"), 17, 0, 0.20);
    addRecord(kCash, QStringLiteral("2010-12-31 23:59:59"), 94, 1500, 0);   // wages
    addRecord(kCash, QStringLiteral("2011-01-01 00:00:00"), 94, 5000, 0);   // this year
    addRecord(kCash, QStringLiteral("2009-12-31 23:59:59"), 17, 0, 1000);   // the year before
    addRecord(kVisa, QStringLiteral("2010-05-05 10:00:00"), 17, 0, 40);     // not chosen
    addRecord(kLoans, QStringLiteral("2010-01-04 10:00:00"), 5, 0, 500);    // lent: receivable
    addRecord(kLoans, QStringLiteral("2010-01-05 10:00:00"), 7, 200, 0);    // borrowed: payable
}

const QStringList kChosen{kCash, kBank};

// Every row that is not a category without figures.
Lines linesOf(const ReportTable &table)
{
    Lines lines;
    for (const ReportRow &row : table.rows) {
        const bool empty = std::all_of(row.cells.cbegin(), row.cells.cend(), [](qint64 c) { return c == 0; });
        if (row.kind != ReportRow::Item || !empty)
            lines << Line(row.label, row.cells);
    }
    return lines;
}

ReportTable statistics(Database &store, ReportTable::Period period)
{
    return StatisticsReport(store).compute(kChosen, 2010, period);
}

QTextTable *tableOf(QTextDocument *document)
{
    const QList<QTextFrame *> frames = document->rootFrame()->childFrames();
    for (QTextFrame *frame : frames)
        if (auto *table = qobject_cast<QTextTable *>(frame))
            return table;
    return nullptr;
}

QString text(QTextTable *table, int row, int column)
{
    return ReportFormat::cellText(table->cellAt(row, column));
}

QStringList amounts(const QList<qint64> &cells)
{
    QStringList texts;
    for (qint64 c : cells)
        texts << ReportFormat::amount(c);
    return texts;
}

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
};

void TestReportData::init()
{
    Clock::setNow(QDateTime(QDate(2011, 6, 15), QTime(12, 0)));
}

void TestReportData::cleanup()
{
    Clock::setNow(QDateTime());
}

void TestReportData::reports_data()
{
    QTest::addColumn<QString>("report");
    QTest::addColumn<Lines>("lines");  // every row but categories without figures
    QTest::addColumn<double>("ratio"); // the ratios only

    QTest::newRow("monthly") << "monthly" << Lines{
        {"Deposit", {15010, 1000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 16010}},
        {"wages", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 150000, 150000}},
        {"Total income", {15010, 1000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 150000, 166010}},
        {"Withdrawal", {0, 0, 0, 0, 0, 0, 4000, 0, 0, 0, 0, 0, 4000}},
        {"food", {0, 0, 5045, 10, 0, 0, 0, 0, 20, 0, 0, 0, 5075}},
        {"Total expense", {0, 0, 5045, 10, 0, 0, 4000, 0, 20, 0, 0, 0, 9075}},
        {"Total", {15010, 1000, -5045, -10, 0, 0, -4000, 0, -20, 0, 0, 150000, 156935}},
    } << 0.0;
    QTest::newRow("quarterly") << "quarterly" << Lines{
        {"Deposit", {16010, 0, 0, 0, 16010}},
        {"wages", {0, 0, 0, 150000, 150000}},
        {"Total income", {16010, 0, 0, 150000, 166010}},
        {"Withdrawal", {0, 0, 4000, 0, 4000}},
        {"food", {5045, 10, 20, 0, 5075}},
        {"Total expense", {5045, 10, 4020, 0, 9075}},
        {"Total", {10965, -10, -4020, 150000, 156935}},
    } << 0.0;
    QTest::newRow("annual") << "annual" << Lines{
        {"Deposit", {16010, 16010}},
        {"wages", {150000, 150000}},
        {"Total income", {166010, 166010}},
        {"Withdrawal", {4000, 4000}},
        {"food", {5075, 5075}},
        {"Total expense", {9075, 9075}},
        {"Total", {156935, 156935}},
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
    QTest::newRow("asset liability ratio") << "asset liability" << Lines{{"inputs", {556935, 24000}}}
                                           << 24000.0 / 556935.0;
    QTest::newRow("debt to income ratio") << "debt to income" << Lines{{"inputs", {24000, 166010}}}
                                          << 24000.0 / 166010.0;
}

void TestReportData::reports()
{
    QFETCH(QString, report);
    QFETCH(Lines, lines);
    QFETCH(double, ratio);

    TestBook book;
    buildFixture();
    Database store;
    const QDate today = Clock::today();
    if (report == QLatin1String("monthly")) {
        QCOMPARE(linesOf(statistics(store, ReportTable::Monthly)), lines);
    } else if (report == QLatin1String("quarterly")) {
        QCOMPARE(linesOf(statistics(store, ReportTable::Quarterly)), lines);
    } else if (report == QLatin1String("annual")) {
        QCOMPARE(linesOf(statistics(store, ReportTable::Annual)), lines);
    } else if (report == QLatin1String("balance")) {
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
        QCOMPARE((Lines{{"inputs", {value.first, value.second}}}), lines);
        QVERIFY(value.defined);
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
    Database store;
    const ReportTable table = statistics(store, ReportTable::Period(period));
    QTEST(table.title, "title");
    QTEST(table.columnLabels, "labels");
    QCOMPARE(table.period, ReportTable::Period(period));
    for (const ReportRow &row : table.rows)
        QCOMPARE(row.cells.size(), table.columnLabels.size());
    const int totalIncome = table.indexOf(QStringLiteral("Total income"), ReportRow::Total);
    QCOMPARE(totalIncome, 15);
    QCOMPARE(table.rows.first().label, QStringLiteral("Deposit"));
    QCOMPARE(table.rows.first().section, ReportRow::Income);
    QCOMPARE(table.rows.at(totalIncome + 1).label, QStringLiteral("Withdrawal"));
    QCOMPARE(table.rows.at(totalIncome + 1).section, ReportRow::Expense);
    QCOMPARE(table.indexOf(QStringLiteral("Total expense"), ReportRow::Total), totalIncome + 22);
    QCOMPARE(table.rows.last().kind, ReportRow::GrandTotal);
    QCOMPARE(table.rows.size(), totalIncome + 24);
}

void TestReportData::ratioWithoutDivisor()
{
    QVERIFY(!RatioReport::currentRatio(100, 0).defined);
    QVERIFY(!RatioReport::assetLiabilityRatio(0, 100).defined);
    QVERIFY(!RatioReport::debtToIncomeRatio(100, 0).defined);
    const RatioValue third = RatioReport::debtToIncomeRatio(100, 300);
    QVERIFY(third.defined);
    QCOMPARE(ReportFormat::number(double(third.ratio)), QStringLiteral("0.333333"));
    QCOMPARE(third.first, 100);
    QCOMPARE(third.second, 300);
}

void TestReportData::progressReachesItsEnd()
{
    TestBook book;
    buildFixture();
    Database store;
    QList<QPair<int, int>> steps;
    const ReportProgress record = [&steps](int done, int total) { steps << qMakePair(done, total); };
    StatisticsReport(store).compute(kChosen, 2010, ReportTable::Quarterly, record);
    QVERIFY(!steps.isEmpty());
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
// written with 6 significant digits.
void TestReportData::documentShowsTheValue()
{
    QFETCH(int, period);
    TestBook book;
    buildFixture();
    Database store;

    if (period == ReportTable::NoPeriod) {
        const ReportTable value = BalanceSheetReport(store).compute();
        std::unique_ptr<QTextDocument> document(ReportDocument::balanceSheet(value, nullptr));
        QTextTable *table = tableOf(document.get());
        QVERIFY(table);
        QCOMPARE(table->rows(), value.rows.size());
        QCOMPARE(rowTexts(table, 0, 0), (QStringList{"Assets", "Balance", "Total"}));
        QCOMPARE(rowTexts(table, 1, 0), (QStringList{kCash, "5539.75", "5539.75"}));
        QCOMPARE(rowTexts(table, 3, 0), (QStringList{kLoans, "500", "6069.35"}));
        QCOMPARE(rowTexts(table, 4, 0), (QStringList{"Liabilities", "Amount", "Total"}));
        QCOMPARE(rowTexts(table, 6, 0), (QStringList{kLoans, "200", "240"}));
        QCOMPARE(rowTexts(table, 7, 0), (QStringList{"Net Worth", "Amount", "Total"}));
        QCOMPARE(rowTexts(table, 8, 0), (QStringList{"Total Assets", "6069.35", ""}));
        QCOMPARE(rowTexts(table, 9, 0), (QStringList{"Total Liabilities", "-240", ""}));
        QCOMPARE(rowTexts(table, 10, 0), (QStringList{"Net Worth", "", "5829.35"}));
        for (int r = 0; r < value.rows.size(); ++r) {
            const ReportRow &row = value.rows.at(r);
            QCOMPARE(text(table, r, 0), row.label);
            if (row.kind == ReportRow::Item)
                QCOMPARE(rowTexts(table, r, 1), amounts(row.cells));
        }
        return;
    }

    const ReportTable value = statistics(store, ReportTable::Period(period));
    std::unique_ptr<QTextDocument> document(ReportDocument::statistics(value, nullptr));
    QTextTable *table = tableOf(document.get());
    QVERIFY(table);
    QCOMPARE(table->columns(), value.columnLabels.size() + 2);
    QCOMPARE(table->rows(), value.rows.size() + 1);
    QCOMPARE(rowTexts(table, 0, 2), value.columnLabels);
    QVERIFY(text(table, 0, 0).startsWith(QLatin1String(" ")));
    QVERIFY(text(table, 0, 0).contains(value.title));
    for (int i = 0; i < value.rows.size(); ++i) {
        const ReportRow &row = value.rows.at(i);
        const int r = i + 1;
        if (row.kind == ReportRow::Item) {
            QCOMPARE(text(table, r, 1), row.label);
        } else {
            QCOMPARE(text(table, r, 0), row.label);
            QCOMPARE(table->cellAt(r, 0).columnSpan(), 2);
        }
        QCOMPARE(rowTexts(table, r, 2), amounts(row.cells));
    }
    const int food = value.indexOf(QStringLiteral("food"), ReportRow::Item) + 1;
    QCOMPARE(text(table, food, table->columns() - 1), QStringLiteral("50.75"));
}

QTEST_MAIN(TestReportData)
#include "tst_reportdata.moc"
