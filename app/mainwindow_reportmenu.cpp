// The report pages: choosing a page, the period kind and the accounts.
#include "app/uimainwindow.h"

#include <QCoreApplication>

#include "support/msgbox.h"
#include "reports/uiselectaccount.h"

void MainWindow::on_pBtn_statics_clicked()
{
    Selectaccount chooser(this);
    if (chooser.exec() != QDialog::Accepted) {
        MsgBox::critical(this, tr("Select Account"),
                         tr("\nDid not select any account will not be of statistical ..."));
        return;
    }
    const QStringList accounts = chooser.strSqlExec();
    statisticsAccounts = accounts;
    showPeriodStatistics(accounts);
}

void MainWindow::showPeriodStatistics(const QStringList &accounts)
{
    switch (staticsMode) {
    case 1:
        byquarterstatics(accounts);
        break;
    case 2:
        bymonthstatics(accounts);
        break;
    case 0:
        byyearstatics(accounts);
        break;
    default:
        break;
    }
}

void MainWindow::on_rBtn_byannual_clicked(bool checked)
{
    if (checked)
        staticsMode = 0;
}

void MainWindow::on_rBtn_byquarterly_clicked(bool checked)
{
    if (checked)
        staticsMode = 1;
}

void MainWindow::on_rBtn_bymoonth_clicked(bool checked)
{
    if (checked)
        staticsMode = 2;
}

void MainWindow::on_tView_statistics_clicked(const QModelIndex &index)
{
    // The menu lists "Annual Returns" before "Balance Sheet", the pages are
    // in the other order: an item named after a page opens that page.
    const QString text = index.data().toString();
    int page = index.row();
    if (text == tr("Balance Sheet"))
        page = 0;
    else if (text == tr("Annual Returns"))
        page = 1;
    if (page == 0 || page == 1)
        sWidget_report->setCurrentIndex(page);
}

void MainWindow::showReportProgress(int done, int total)
{
    if (pBar_Evnt->maximum() != total)
        pBar_Evnt->setRange(0, total);
    pBar_Evnt->setValue(done);
    QCoreApplication::processEvents();
}
