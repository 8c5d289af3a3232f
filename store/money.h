#ifndef MONEY_H
#define MONEY_H

#include <QByteArrayView>
#include <QCoreApplication>
#include <QLocale>
#include <QString>
#include <QtGlobal>

#include "support/cents.h"

// Amounts of money as the program holds them: whole cents in a 64-bit
// integer. Every amount a user types passes through parseAmount(), every
// amount the store writes through roundToCents(), so what is stored is exactly
// what was typed and a column of cents adds up exactly.
namespace Money {

enum class Problem {
    None,
    Empty,           // nothing typed
    NotNumber,       // letters, "nan", "inf", grouping signs, exponents
    TooManyDecimals, // more than two digits after the point
    TooLarge,        // beyond maxCents
    NotPositive,     // zero or negative where only a positive amount makes sense
    NotInteger,      // a decimal point or letters in a whole-number field
};

// A typed amount: optional sign, digits, optionally a "." and at most two
// digits. Surrounding blanks are ignored. On success *cents holds the value.
Problem parseAmount(const QString &text, qint64 *cents);
// An amount as a person types it: the plain form above, or the locale's own
// form with its decimal sign and, between groups of three digits, its
// grouping sign ("2,500.00" in English, "2.500,00" in German). The locale's
// form is tried first, so "1.250" in German is one thousand two hundred and
// fifty; a text that is neither form is NotNumber.
Problem parseTypedAmount(const QString &text, qint64 *cents, const QLocale &locale = QLocale());
// A typed whole number (count, unit): optional sign and digits only.
Problem parseInteger(const QString &text, qint64 *value);

// The cents of an amount written plainly (in UTF-8): an optional sign, at
// most 13 digits, and at most two decimals after a point. Such a text read
// as a double and rounded to its cent gives the same; any other form
// (blanks, exponents, more decimals) answers false.
bool plainCents(QByteArrayView text, qint64 *cents);

// The message for a refused field, naming it: "Opening balance: ...".
QString problemText(Problem problem, const QString &fieldName);

// maxCents, toCents(), fromCents(), roundToCents() and centsText() come
// from support/cents.h.

} // namespace Money

#endif
