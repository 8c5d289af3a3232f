// The balance sheet: every account's balance as an asset or a liability,
// then total assets, total liabilities and net worth.
#include "app/uimainwindow.h"

#include <QCoreApplication>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <cmath>

#include "reports/reportformat.h"

namespace {

void appendRow(QTextTable *table, const QStringList &texts, const QTextCharFormat &format)
{
    table->appendRows(1);
    const int row = table->rows() - 1;
    for (int column = 0; column < texts.size(); ++column)
        table->cellAt(row, column).firstCursorPosition().insertText(texts.at(column), format);
}

} // namespace

void MainWindow::on_pBtn_computer_clicked()
{
    showstatistics();
}

void MainWindow::showstatistics()
{
    // Built before the browser shows it, which would lay the table out again
    // after every change.
    auto *document = new QTextDocument(tBrowser_summarizing);
    QTextCursor cursor(document);

    QTextTableFormat tableFormat = ReportFormat::table();
    tableFormat.setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    QTextTable *table = cursor.insertTable(1, 3, tableFormat);
    QTextTableFormat framed = table->format();
    framed.setBorder(1);
    table->setFormat(framed);

    const QTextCharFormat heading = ReportFormat::heading(12);
    const QTextCharFormat body = ReportFormat::body();
    const QStringList header{tr("Assets"), tr("Balance"), tr("Total")};
    for (int column = 0; column < header.size(); ++column)
        table->cellAt(0, column).firstCursorPosition().insertText(header.at(column), heading);

    const QStringList names = dataBase.accnamelist();
    const QStringList types = dataBase.accnametypeidlist();
    const int count = qMin(names.size(), types.size());
    pBar_Evnt->show();
    pBar_Evnt->setRange(0, types.size() + types.count(QStringLiteral("4")));
    pBar_Evnt->setValue(0);
    auto step = [this] { pBar_Evnt->setValue(pBar_Evnt->value() + 1); };

    double assets = 0.0;
    for (int i = 0; i < count; ++i) {
        const QString &type = types.at(i);
        if (type == QLatin1String("3") || type == QLatin1String("99"))
            continue;
        QCoreApplication::processEvents();
        const double balance = dataBase.readbalance(names.at(i), 0);
        assets += balance;
        appendRow(table, {names.at(i), ReportFormat::number(balance), ReportFormat::number(assets)}, body);
        step();
    }

    appendRow(table, {tr("Liabilities"), tr("Amount"), tr("Total")}, heading);
    double liabilities = 0.0;
    for (int i = 0; i < count; ++i) {
        QCoreApplication::processEvents();
        const QString &type = types.at(i);
        if (type != QLatin1String("3") && type != QLatin1String("4"))
            continue;
        // A credit card shows what is owed on it, so its spending lowers the
        // net worth; a debit-and-credit account its payable side.
        const double balance = dataBase.accountdebt(names.at(i), type.toInt());
        liabilities += balance;
        appendRow(table, {names.at(i), ReportFormat::number(balance), ReportFormat::number(liabilities)}, body);
        step();
    }
    pBar_Evnt->hide();

    appendRow(table, {tr("Net Worth"), tr("Amount"), tr("Total")}, heading);
    appendRow(table, {tr("Total Assets"), ReportFormat::number(assets)}, body);
    // One minus sign in front of the amount, whatever the amount's own sign.
    appendRow(table, {tr("Total Liabilities"), QStringLiteral("-") + ReportFormat::number(std::fabs(liabilities))},
              body);
    appendRow(table, {tr("Net Worth"), QString(), ReportFormat::number(assets - liabilities)}, body);
    tBrowser_summarizing->setDocument(document);
}
