// The balance sheet page: every account's balance as an asset or a
// liability, then total assets, total liabilities and net worth.
#include "app/uimainwindow.h"

#include "reports/balancesheetreport.h"
#include "reports/reportdocument.h"

void MainWindow::on_pBtn_computer_clicked()
{
    showstatistics();
}

void MainWindow::showstatistics()
{
    pBar_Evnt->show();
    pBar_Evnt->setValue(0);
    BalanceSheetReport report(dataBase);
    const ReportTable table = report.compute([this](int done, int total) { showReportProgress(done, total); });
    pBar_Evnt->hide();
    tBrowser_summarizing->setDocument(ReportDocument::balanceSheet(table, tBrowser_summarizing));
    shownBalanceSheet = std::make_shared<ReportTable>(table);
}
