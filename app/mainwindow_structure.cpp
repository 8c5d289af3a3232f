// New accounts, categories, persons, banks and the account properties page.
#include "app/uimainwindow.h"

void MainWindow::on_tBtn_AddAcc_clicked()
{
}

void MainWindow::on_pBtn_inExpNew_clicked()
{
}

void MainWindow::on_pBtn_inExpModi_clicked()
{
}

void MainWindow::on_tView_itemOfInExp_doubleClicked(const QModelIndex &index)
{
    Q_UNUSED(index)
}

void MainWindow::on_pBtn_inExpDel_clicked()
{
}

void MainWindow::on_pBtn_personNew_clicked()
{
}

void MainWindow::on_pBtn_personModify_clicked()
{
}

void MainWindow::on_tView_accoweners_doubleClicked(const QModelIndex &index)
{
    Q_UNUSED(index)
}

void MainWindow::on_pBtn_personDel_clicked()
{
}

void MainWindow::on_pBtn_organnew_clicked()
{
}

void MainWindow::on_pBtn_organmodify_clicked()
{
}

void MainWindow::on_tView_organ_doubleClicked(const QModelIndex &index)
{
    Q_UNUSED(index)
}

void MainWindow::on_pBtn_organdel_clicked()
{
}

void MainWindow::on_cBox_bank_currentIndexChanged(const QString &text)
{
    Q_UNUSED(text)
}

void MainWindow::on_cBox_bankAdd_currentIndexChanged(const QString &text)
{
    Q_UNUSED(text)
}

void MainWindow::showaccprop()
{
}

void MainWindow::on_pBtn_updateAccPorp_clicked()
{
}

void MainWindow::updateAccBalances(int zero)
{
    Q_UNUSED(zero)
}

