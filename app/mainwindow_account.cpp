// Account tree, ledger view and structure lists.
#include "app/uimainwindow.h"

void MainWindow::showaccmenu(int which)
{
    Q_UNUSED(which)
}

void MainWindow::showItem()
{
}

void MainWindow::showPerson()
{
}

void MainWindow::showBank()
{
}

void MainWindow::showaccrec(int mode)
{
    Q_UNUSED(mode)
}

void MainWindow::on_tView_AccMenu_clicked(const QModelIndex &index)
{
    Q_UNUSED(index)
}

void MainWindow::on_tBox_menu_currentChanged(int index)
{
    Q_UNUSED(index)
}

