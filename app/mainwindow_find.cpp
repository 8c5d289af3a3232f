// Searching the records of the shown account.
#include "app/uimainwindow.h"

void MainWindow::on_pBtn_find_clicked()
{
}

