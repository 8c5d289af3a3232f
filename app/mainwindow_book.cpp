// Book wizard, the yearly cash account, about and help.
#include "app/uimainwindow.h"

void MainWindow::configwizard(const QString &configPath, int mode)
{
    Q_UNUSED(configPath)
    Q_UNUSED(mode)
}

void MainWindow::createcashacc()
{
}

void MainWindow::doNew()
{
}

void MainWindow::doOpen()
{
}

void MainWindow::doHelp()
{
}

void MainWindow::doFeedback()
{
}

void MainWindow::doAbout()
{
}

void MainWindow::doTranslate()
{
}

