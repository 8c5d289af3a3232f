// The Chart tab of the statistics page: the charts of the accounts and year
// chosen, taken from the same report values as the Report tab.
#include "app/uimainwindow.h"

#include <QVBoxLayout>

#include "app/chartseries.h"
#include "charts/chartpanel.h"
#include "reports/balancesheetreport.h"
#include "reports/statisticsreport.h"
#include "support/clock.h"

void MainWindow::setupCharts()
{
    // The charts are made when first needed: the tab is opened or a
    // statistics report is computed.
    connect(tab_summarizing, &QTabWidget::currentChanged, this, [this]() {
        if (tab_summarizing->currentWidget() == tab_graphics)
            makeChartPanel();
    });
}

void MainWindow::makeChartPanel()
{
    if (chartPanel)
        return;
    auto *layout = new QVBoxLayout(tab_graphics);
    chartPanel = new ChartPanel(tab_graphics);
    chartPanel->setObjectName(QStringLiteral("chartPanel"));
    layout->addWidget(chartPanel);
}

void MainWindow::showCharts(const QStringList &accounts, int year, const ReportTable *monthly)
{
    makeChartPanel();
    StatisticsReport statistics(dataBase, &log);
    const ReportTable months = monthly ? *monthly : statistics.compute(accounts, year, ReportTable::Monthly);

    ChartData data;
    data.year = year;
    data.currency = ChartSeries::chartCurrency(months);
    data.expenses = ChartSeries::expensesByCategory(months, 6, data.currency);
    data.months = ChartSeries::periods(months, data.currency);

    // Net worth covers the whole book: today's balance sheet, taken back
    // month by month through the change in balances of every account.
    const QDate today = Clock::today();
    if (year <= today.year()) {
        const QStringList every = dataBase.accnamelist().mid(1);
        QList<ReportTable> years;
        for (int y = year; y <= today.year(); ++y)
            years << (y == year && every == accounts ? months
                                                     : statistics.compute(every, y, ReportTable::Monthly));
        const ReportTable sheet = BalanceSheetReport(dataBase).compute();
        data.netWorth = ChartSeries::netWorth(sheet, years, year, today, data.currency);
        // The schedules carry the line on into the coming months.
        if (year == today.year())
            data.projected = ChartSeries::projectedNetWorth(data.netWorth, ScheduleStore().projection(today, 7, &dataBase),
                                                            data.currency);
    }
    chartPanel->setData(data);
}
