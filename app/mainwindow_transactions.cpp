// Entering, changing, deleting and clearing records; transfers; verification.
#include "app/uimainwindow.h"

void MainWindow::on_pBtn_incAexp_clicked()
{
}

void MainWindow::on_pBtn_transfer_clicked()
{
}

void MainWindow::on_tView_dataBase_doubleClicked(const QModelIndex &index)
{
    Q_UNUSED(index)
}

void MainWindow::doModifTran()
{
}

void MainWindow::on_pBtn_delete_clicked()
{
}

void MainWindow::on_pBtn_splitIaE_clicked()
{
}

void MainWindow::on_pBtn_audit_clicked()
{
}

