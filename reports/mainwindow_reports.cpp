// Periodic statistics, the balance sheet and the financial ratios.
#include "app/uimainwindow.h"

// The body is empty: a click changes nothing in the window.
void MainWindow::on_pBtn_statics_clicked()
{
}

void MainWindow::on_rBtn_byannual_clicked(bool checked)
{
    // Q_UNUSED only silences the unused-parameter warning; the choice is not stored.
    Q_UNUSED(checked)
}

void MainWindow::on_rBtn_byquarterly_clicked(bool checked)
{
    Q_UNUSED(checked)
}

void MainWindow::on_rBtn_bymoonth_clicked(bool checked)
{
    Q_UNUSED(checked)
}

void MainWindow::on_tView_statistics_clicked(const QModelIndex &index)
{
    Q_UNUSED(index)
}

// The account list is not read, so no figures are produced.
void MainWindow::bymonthstatics(const QStringList &accounts)
{
    Q_UNUSED(accounts)
}

void MainWindow::byquarterstatics(const QStringList &accounts)
{
    Q_UNUSED(accounts)
}

void MainWindow::byyearstatics(const QStringList &accounts)
{
    Q_UNUSED(accounts)
}

// The body is empty: a click changes nothing.
void MainWindow::on_pBtn_computer_clicked()
{
}

void MainWindow::showstatistics()
{
}

void MainWindow::on_tView_analmenu_clicked(const QModelIndex &index)
{
    Q_UNUSED(index)
}

void MainWindow::on_pBtn_calculate_clicked()
{
}

// The body is empty: no ratio is computed or shown.
void MainWindow::currentratio()
{
}

void MainWindow::assetliabilityratio()
{
}

void MainWindow::debttoIncomeratio()
{
}

