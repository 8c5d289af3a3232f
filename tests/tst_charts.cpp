// The charts' values taken from the reports, and the chart panel drawing them.
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPalette>
#include <QTemporaryDir>

#include "app/chartseries.h"
#include "app/uimainwindow.h"
#include "charts/chartpanel.h"
#include "reports/balancesheetreport.h"
#include "reports/statisticsreport.h"
#include "store/database.h"
#include "support/clock.h"
#include "reportfixture.h"
#include "testsupport.h"

namespace {

const QString kWallet = QStringLiteral("Wallet");
const QString kGiro = QStringLiteral("Giro");

// Today is 2011-06-15. Eight expense categories in 2011, two of them (and
// a subcategory of food) small; wages in January and May; interest the year
// before.
void buildFixture()
{
    // Wallet uses account type 0 and Giro type 2. The records below are spread across both.
    QVERIFY(addAccount(kWallet, 0));
    QVERIFY(addAccount(kGiro, 2));
    // addRecord is called with account, stamp, category ID, income and expense. This interest of 7
    // falls in 2010, so it reaches 2011 only through net worth.
    addRecord(kGiro, QStringLiteral("2010-12-01 10:00:00"), 100, 7, 0);       // interest
    addRecord(kWallet, QStringLiteral("2011-01-10 10:00:00"), 94, 1000, 0);   // wages
    // 100.10 plus the 20 of the full-meal subcategory gives the food slice its 12010 hundredths.
    addRecord(kWallet, QStringLiteral("2011-01-15 10:00:00"), 17, 0, 100.10); // food
    addRecord(kWallet, QStringLiteral("2011-02-03 10:00:00"), 18, 0, 20);     // full meal: food
    addRecord(kWallet, QStringLiteral("2011-02-05 10:00:00"), 27, 0, 80);     // life
    addRecord(kWallet, QStringLiteral("2011-03-01 10:00:00"), 33, 0, 60);     // traffic
    addRecord(kWallet, QStringLiteral("2011-03-02 10:00:00"), 40, 0, 50);     // trappings
    addRecord(kWallet, QStringLiteral("2011-04-01 10:00:00"), 48, 0, 300);    // rent
    addRecord(kWallet, QStringLiteral("2011-04-02 10:00:00"), 56, 0, 10);     // social relationship
    addRecord(kWallet, QStringLiteral("2011-05-01 10:00:00"), 69, 0, 5.55);   // network
    addRecord(kWallet, QStringLiteral("2011-05-02 10:00:00"), 73, 0, 4.45);   // electric appliances
    // A stamp at the last second of May still counts in May. This gives the 200000 income there.
    addRecord(kGiro, QStringLiteral("2011-05-31 23:59:59"), 94, 2000, 0);     // wages
}

// Each slice becomes "label=cents", so whole slice lists can be compared as strings.
QStringList sliceTexts(const QList<ChartSlice> &slices)
{
    QStringList texts;
    for (const ChartSlice &slice : slices)
        texts << QStringLiteral("%1=%2").arg(slice.label).arg(slice.cents);
    return texts;
}

// The chart values of the fixture as the Chart tab builds them.
ChartData chartData(int year)
{
    Database store;
    StatisticsReport statistics(store);
    const QStringList accounts{kWallet, kGiro};
    QList<ReportTable> years;
    // One monthly table is built for each year from the requested one up to 2011. The first table
    // feeds the expense and month charts, and all of them feed net worth.
    for (int y = year; y <= 2011; ++y)
        years << statistics.compute(accounts, y, ReportTable::Monthly);
    ChartData data;
    data.year = year;
    data.currency = ChartSeries::chartCurrency(years.first());
    data.expenses = ChartSeries::expensesByCategory(years.first(), 6, data.currency);
    data.months = ChartSeries::periods(years.first(), data.currency);
    // Net worth is built from the balance sheet of the whole book, not only these two accounts,
    // and it ends at Clock::today().
    data.netWorth = ChartSeries::netWorth(BalanceSheetReport(store).compute(), years, year, Clock::today(),
                                          data.currency);
    return data;
}

// These are the six largest expense slices of 2011 in descending order. The rent slice carries the
// parent category's full label: 300 becomes 30000.
const QStringList kTopSix{
    QStringLiteral("rent/water/electricity/gas/communications=30000"),
    QStringLiteral("food=12010"),
    QStringLiteral("life=8000"),
    QStringLiteral("traffic=6000"),
    QStringLiteral("trappings=5000"),
    QStringLiteral("social relationship=1000"),
};

} // namespace

class TestCharts : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void expensesGroupTheRest_data();
    void expensesGroupTheRest();
    void monthsAndNetWorth();
    void emptyBook();
    void panelDrawsTheValues();
    void panelSavesPngAndSvg();
    void panelFollowsDarkPalette();
    void chartTabFollowsStatistics();
};

void TestCharts::init()
{
    // Today is mid-June 2011, so the 2011 net-worth series ends with June.
    Clock::setNow(QDateTime(QDate(2011, 6, 15), QTime(12, 0)));
    QLocale::setDefault(QLocale::c());
}

void TestCharts::cleanup()
{
    Clock::setNow(QDateTime());
    // The default palette is restored so that the dark palette of panelFollowsDarkPalette does not
    // leak into later tests.
    QApplication::setPalette(QPalette());
}

void TestCharts::expensesGroupTheRest_data()
{
    // top is the number of slices shown by name, slices is the expected list, and otherParts is
    // the expected content of the last slice.
    QTest::addColumn<int>("top");
    QTest::addColumn<QStringList>("slices");
    QTest::addColumn<QStringList>("otherParts");

    // With six slices named, network (555) and electric appliances (445) are folded into one
    // "Other" slice of 1000.
    QTest::newRow("six and the rest") << 6 << (kTopSix + QStringList{QStringLiteral("Other=1000")})
                                      << QStringList{QStringLiteral("network=555"),
                                                     QStringLiteral("electric appliances=445")};
    // One category beyond the top is shown by its own name.
    QTest::newRow("seven and one") << 7
                                   << (kTopSix + QStringList{QStringLiteral("network=555"),
                                                             QStringLiteral("electric appliances=445")})
                                   << QStringList();
    // A top larger than the eight categories names them all. The last slice is then a plain
    // category with no parts.
    QTest::newRow("everything") << 20
                                << (kTopSix + QStringList{QStringLiteral("network=555"),
                                                          QStringLiteral("electric appliances=445")})
                                << QStringList();
}

void TestCharts::expensesGroupTheRest()
{
    QFETCH(int, top);
    QFETCH(QStringList, slices);
    QFETCH(QStringList, otherParts);
    TestBook book;
    buildFixture();
    Database store;
    const ReportTable table = StatisticsReport(store).compute({kWallet, kGiro}, 2011, ReportTable::Monthly);
    // The slices come straight from the monthly table. Nothing else is read from the book.
    const DonutData donut = ChartSeries::expensesByCategory(table, top);
    QCOMPARE(sliceTexts(donut.slices), slices);
    QCOMPARE(sliceTexts(donut.slices.last().parts), otherParts);
    // The slices add up to the report's total expense.
    QCOMPARE(donut.total(), table.find(ReportRow::Total, ReportRow::Expense)->cells.last());
    // Food opens into the category itself and its subcategory; a category
    // spent on alone has nothing to open.
    QCOMPARE(sliceTexts(donut.slices.at(1).parts),
             (QStringList{QStringLiteral("food=10010"), QStringLiteral("full meal=2000")}));
    // Slice 2 is life. It was spent on only as the category itself, so it has no parts.
    QVERIFY(donut.slices.at(2).parts.isEmpty());
    // Each group's parts add up to its row in every period.
    for (const ReportRow &row : table.rows) {
        // Only rows with parts are groups. Every group must be in the expense section.
        if (row.parts.isEmpty())
            continue;
        QCOMPARE(row.section, ReportRow::Expense);
        // The sum runs over every cell, the year total included, so a part missing from any month
        // shows up here.
        QList<qint64> sum(row.cells.size(), 0);
        for (const ReportRow &part : row.parts)
            for (int c = 0; c < part.cells.size(); ++c)
                sum[c] += part.cells.at(c);
        QCOMPARE(sum, row.cells);
    }
}

void TestCharts::monthsAndNetWorth()
{
    TestBook book;
    buildFixture();
    const ChartData data = chartData(2011);
    // Income is 1000 in January and the Giro's 2000 on 31 May, in hundredths.
    QCOMPARE(data.months.periods.size(), 12);
    QCOMPARE(data.months.income, (QList<qint64>{100000, 0, 0, 0, 200000, 0, 0, 0, 0, 0, 0, 0}));
    // Example: February is 20 (full meal) + 80 (life) = 10000, and May is 5.55 + 4.45 = 1000.
    QCOMPARE(data.months.expense, (QList<qint64>{10010, 10000, 11000, 31000, 1000, 0, 0, 0, 0, 0, 0, 0}));
    // Net is income minus expense each month. January is 100000 − 10010 = 89990.
    QCOMPARE(data.months.net, (QList<qint64>{89990, -10000, -11000, -31000, 199000, 0, 0, 0, 0, 0, 0, 0}));

    // Month ends up to today's month; the interest of the year before counts.
    QStringList points;
    for (const NetWorthPoint &p : data.netWorth)
        points << QStringLiteral("%1=%2").arg(p.date.toString(Qt::ISODate)).arg(p.cents);
    // Each point is the balance at a month's end. January is 700 of 2010 interest plus 89990,
    // which gives 90690. June repeats May because nothing was recorded in June.
    QCOMPARE(points, (QStringList{"2011-01-31=90690", "2011-02-28=80690", "2011-03-31=69690", "2011-04-30=38690",
                                  "2011-05-31=237690", "2011-06-30=237690"}));

    // The year before: the interest at December's end, nothing earlier.
    const ChartData before = chartData(2010);
    // 2010 is wholly past, so all twelve month ends are given. Only December holds the 700
    // interest, and with no 2010 expenses there are no slices.
    QCOMPARE(before.netWorth.size(), 12);
    QCOMPARE(before.netWorth.at(10).cents, 0);
    QCOMPARE(before.netWorth.at(11).cents, 700);
    QVERIFY(before.expenses.slices.isEmpty());
}

void TestCharts::emptyBook()
{
    TestBook book;
    // The book has one account and no records.
    QVERIFY(addAccount(kWallet, 0));
    const ChartData data = chartData(2011);
    QVERIFY(data.expenses.slices.isEmpty());
    QVERIFY(data.isEmpty());

    ChartPanel panel;
    panel.setData(data);
    // Every chart kind must show the empty note, draw nothing and keep the save button disabled.
    for (ChartPanel::Kind kind : {ChartPanel::Expenses, ChartPanel::Months, ChartPanel::NetWorth}) {
        panel.showKind(kind);
        QVERIFY(panel.showsEmptyNote());
        QVERIFY(panel.drawnValues().isEmpty());
        QVERIFY(!panel.findChild<QWidget *>(QStringLiteral("pBtn_chartSave"))->isEnabled());
    }
    QTemporaryDir dir;
    // Saving a PNG fails when there is nothing to draw.
    QVERIFY(!panel.savePng(dir.filePath(QStringLiteral("empty.png"))));
}

void TestCharts::panelDrawsTheValues()
{
    TestBook book;
    buildFixture();
    ChartPanel panel;
    panel.setData(chartData(2011));

    panel.showKind(ChartPanel::Expenses);
    QVERIFY(!panel.showsEmptyNote());
    // The drawn values of the expense chart match the slice texts, "Other" included.
    QCOMPARE(panel.drawnValues(), kTopSix + QStringList{QStringLiteral("Other=1000")});
    // Only a slice made of several opens: a category into its
    // subcategories, "Other" into its categories.
    QVERIFY(!panel.drillInto(QStringLiteral("life")));
    QVERIFY(panel.drillInto(QStringLiteral("food")));
    QCOMPARE(panel.drawnValues(), (QStringList{QStringLiteral("food=10010"), QStringLiteral("full meal=2000")}));
    // Drilling into "Other" works even while food's parts are shown, and one drillOut then returns
    // to the seven top slices.
    QVERIFY(panel.drillInto(QStringLiteral("Other")));
    QCOMPARE(panel.drawnValues(),
             (QStringList{QStringLiteral("network=555"), QStringLiteral("electric appliances=445")}));
    panel.drillOut();
    QCOMPARE(panel.drawnValues().size(), 7);

    panel.showKind(ChartPanel::Months);
    // The month chart draws one "name=comma-separated values" series each for income, expense and
    // net.
    QCOMPARE(panel.drawnValues(), (QStringList{
                                      "Income=100000,0,0,0,200000,0,0,0,0,0,0,0",
                                      "Expenses=10010,10000,11000,31000,1000,0,0,0,0,0,0,0",
                                      "Net=89990,-10000,-11000,-31000,199000,0,0,0,0,0,0,0",
                                  }));
    panel.showKind(ChartPanel::NetWorth);
    QCOMPARE(panel.drawnValues(), (QStringList{"Net worth=90690,80690,69690,38690,237690,237690"}));
}

void TestCharts::panelSavesPngAndSvg()
{
    TestBook book;
    buildFixture();
    ChartPanel panel;
    panel.setData(chartData(2011));
    QTemporaryDir dir;
    for (ChartPanel::Kind kind : {ChartPanel::Expenses, ChartPanel::Months, ChartPanel::NetWorth}) {
        panel.showKind(kind);
        // The kind's number is put in each file name, so every chart kind writes its own pair of
        // files.
        const QString png = dir.filePath(QStringLiteral("chart%1.png").arg(int(kind)));
        const QString svg = dir.filePath(QStringLiteral("chart%1.svg").arg(int(kind)));
        // The size given to savePng must be the size of the saved image.
        QVERIFY(panel.savePng(png, QSize(640, 400)));
        QVERIFY(panel.saveSvg(svg, QSize(640, 400)));
        const QImage image(png);
        QCOMPARE(image.size(), QSize(640, 400));
        // Something was drawn: not every pixel has the background's colour.
        bool drawn = false;
        // Every fourth pixel in both directions is compared with the top-left pixel, which is
        // taken as the background.
        for (int y = 0; y < image.height() && !drawn; y += 4)
            for (int x = 0; x < image.width() && !drawn; x += 4)
                drawn = image.pixel(x, y) != image.pixel(0, 0);
        QVERIFY(drawn);
        // Only the opening and closing svg tags are checked, not what is drawn.
        QFile file(svg);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        QVERIFY(text.contains("<svg"));
        QVERIFY(text.contains("</svg>"));
    }
}

void TestCharts::panelFollowsDarkPalette()
{
    TestBook book;
    buildFixture();
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(30, 30, 30));
    dark.setColor(QPalette::Base, QColor(20, 20, 20));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    // The dark palette is set for the whole application before the panel is built.
    QApplication::setPalette(dark);
    ChartPanel panel;
    panel.setData(chartData(2011));
    panel.showKind(ChartPanel::Months);
    QTemporaryDir dir;
    const QString png = dir.filePath(QStringLiteral("dark.png"));
    QVERIFY(panel.savePng(png, QSize(400, 300)));
    // The background is the palette's dark base, not a light theme's white.
    QCOMPARE(QColor(QImage(png).pixel(2, 2)).lightness() < 64, true);
}

// The Chart tab is made when first needed and shows the accounts and year of
// the statistics just computed, by month whatever period the table has.
void TestCharts::chartTabFollowsStatistics()
{
    TestBook book;
    buildFixture();
    book.writeConfig();
    MainWindow w;
    // chartPanel stays null until the Chart tab is made current.
    QVERIFY(!w.chartPanel);
    w.tab_summarizing->setCurrentWidget(w.tab_graphics);
    QVERIFY(w.chartPanel);
    // No statistics have been computed yet, so the new panel shows its empty note.
    QVERIFY(w.chartPanel->showsEmptyNote());
    w.dEdit_year->setDate(QDate(2011, 1, 1));
    // The statistics are asked for by quarter and for Wallet alone. The chart still has twelve
    // months, and it holds only Wallet's January wages, not Giro's May ones.
    w.byquarterstatics({kWallet});
    w.chartPanel->showKind(ChartPanel::Months);
    QCOMPARE(w.chartPanel->drawnValues().value(0), QStringLiteral("Income=100000,0,0,0,0,0,0,0,0,0,0,0"));
    // Net worth covers every account, the one not chosen too.
    w.chartPanel->showKind(ChartPanel::NetWorth);
    // The series is the same as with both accounts chosen, so Giro's wages and interest are
    // counted.
    QCOMPARE(w.chartPanel->drawnValues(), (QStringList{"Net worth=90690,80690,69690,38690,237690,237690"}));
}

// The moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestCharts)
#include "tst_charts.moc"
