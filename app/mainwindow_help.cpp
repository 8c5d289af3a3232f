// Help menu: the user guide, where to report problems; the Exchange button.
#include "app/uimainwindow.h"

#include <QRegularExpression>

#include "app/feedbackbox.h"
#include "app/helpwindow.h"
#include "dialogs/currencyconverter.h"

void MainWindow::doHelp()
{
    // One guide window, brought to the front when it is open already.
    auto *help = findChild<HelpWindow *>();
    if (!help)
        help = new HelpWindow(this);
    help->show();
    help->raise();
    help->activateWindow();
}

void MainWindow::doFeedback()
{
    auto *box = new FeedbackBox(this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->show();
}

QStringList MainWindow::exchangeCurrencies()
{
    // The currencies of the book's accounts first, then every other one.
    QStringList codes;
    for (const QString &code : dataBase.acccurrencycodelist())
        if (!code.isEmpty() && !codes.contains(code))
            codes << code;
    static const QRegularExpression codeAtEnd(QStringLiteral("\\(([^()]+)\\)$"));
    for (const QString &currency : dataBase.acccurrencylist()) {
        const QString code = codeAtEnd.match(currency).captured(1);
        if (!code.isEmpty() && !codes.contains(code))
            codes << code;
    }
    return codes;
}

void MainWindow::on_pBtn_exchange_clicked()
{
    CurrencyConverter converter(exchangeCurrencies(), configPath, this);
    converter.exec();
}
