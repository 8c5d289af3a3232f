// The statistics page: income and expense per top-level category and per
// month, quarter or year, shown as a table in the page's browser.
#include "app/uimainwindow.h"

#include "reports/reportdocument.h"
#include "reports/statisticsreport.h"

namespace {

// Computes income and expense for the chosen accounts in the year set in dEdit_year. The progress
// callback drives pBar_Evnt. The table is shown in tBrowse_annual, and a shared copy is kept
// together with its year in shownStatistics and shownStatisticsYear.
void showPeriodReport(MainWindow &w, const QStringList &accounts, ReportTable::Period period)
{
    w.pBar_Evnt->show();
    w.pBar_Evnt->setValue(0);
    StatisticsReport report(w.dataBase, &w.log);
    const ReportTable table = report.compute(accounts, w.dEdit_year->date().year(), period,
                                             [&w](int done, int total) { w.showReportProgress(done, total); });
    w.tBrowse_annual->setDocument(ReportDocument::statistics(table, w.tBrowse_annual));
    w.shownStatistics = std::make_shared<ReportTable>(table);
    w.shownStatisticsYear = w.dEdit_year->date().year();
    // Only the monthly table is passed to the charts. Quarterly and annual reports pass nullptr,
    // with the same accounts and year.
    w.showCharts(accounts, w.dEdit_year->date().year(), period == ReportTable::Monthly ? &table : nullptr);
    w.pBar_Evnt->hide();
}

} // namespace

void MainWindow::bymonthstatics(const QStringList &accounts)
{
    showPeriodReport(*this, accounts, ReportTable::Monthly);
}

void MainWindow::byquarterstatics(const QStringList &accounts)
{
    showPeriodReport(*this, accounts, ReportTable::Quarterly);
}

void MainWindow::byyearstatics(const QStringList &accounts)
{
    showPeriodReport(*this, accounts, ReportTable::Annual);
}
