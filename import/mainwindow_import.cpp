// Importing records from a text file.
#include "app/uimainwindow.h"

void MainWindow::doImport()
{
}

bool MainWindow::process_line(const QString &line)
{
    Q_UNUSED(line)
    return false;
}

