#ifndef BANKREADING_H
#define BANKREADING_H

#include <QDate>
#include <QString>
#include <memory>

#include "import/bankrows.h"
#include "store/money.h"

// What the readers of bank files share: how dates and amounts are read from
// text, and the readers of each format (made through BankFiles::open).
namespace BankReading {

// The date formats a CSV file's dates are tried with, the most common first.
const QStringList &dateFormats();
// A date written in one of dateFormats() (one or two digits for day and
// month; a time after the date is ignored); invalid when it is not.
QDate readDate(const QString &text, const QString &format);
// An amount as banks write it: a sign in front or behind, or parentheses;
// grouping signs, blanks and a currency name or sign around the number; the
// given decimal sign. Exact, in cents.
Money::Problem readAmount(const QString &text, QChar decimalSign, qint64 *cents);
// The words for a refused amount of the named column.
QString amountProblem(Money::Problem problem, const QString &text, const QString &column);

// Windows-1252 bytes as text.
QString fromWindows1252(const char *data, qsizetype size);

std::unique_ptr<ImportSource> openText(const QString &path);
std::unique_ptr<ImportSource> openCsv(const QString &path, const CsvLayout &layout, const CsvMapping &mapping);
std::unique_ptr<ImportSource> openOfx(const QString &path);
std::unique_ptr<ImportSource> openQif(const QString &path);
// A source that reads nothing and gives the reason why.
std::unique_ptr<ImportSource> refused(const QString &reason);

}

#endif
