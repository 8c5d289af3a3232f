#ifndef MONEYFORMAT_H
#define MONEYFORMAT_H

#include <QLocale>
#include <QString>
#include <QtGlobal>

// The one text form of an amount that the program shows: exactly two
// decimals, the locale's grouping and decimal signs, a minus sign in front of
// a negative amount, never an exponent and never "-0.00".
namespace MoneyFormat {

QString text(qint64 cents, const QLocale &locale = QLocale());
// A double is first rounded to its nearest cent.
QString text(double amount, const QLocale &locale = QLocale());

// An amount in cents with its currency code after it ("12.50 EUR"); the
// plain amount when the code is empty.
QString withCurrency(qint64 cents, const QString &currencyCode, const QLocale &locale = QLocale());

} // namespace MoneyFormat

#endif
