#ifndef REPORTFORMAT_H
#define REPORTFORMAT_H

#include <QString>
#include <QTextCharFormat>
#include <QTextTable>
#include <QTextTableFormat>

// Formats shared by the report tables.
namespace ReportFormat {

// Cell backgrounds of the periodic statistics.
enum Cell { A, B, C, D, E, F, G };

// Dark red bold text of headings and totals.
QTextCharFormat heading(int pointSize);
// Black 9-point text of figures and names.
QTextCharFormat body();
// A cell format with one of the report backgrounds.
QTextCharFormat cell(Cell which);
// Centred table with solid borders.
QTextTableFormat table();
// Ratios and other plain numbers: general format, 6 significant digits.
QString number(double value);
// An amount in cents, as every amount is shown (MoneyFormat, the default
// locale), with its currency code after it when one is given.
QString amount(qint64 cents, const QString &currency = QString());
// The text of a table cell, paragraphs separated by "\n".
QString cellText(const QTextTableCell &cell);

}

#endif
