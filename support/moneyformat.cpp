/*
 * Formats whole cents in a locale, and formats doubles after rounding them to cents;
 * withCurrency() builds on text().
 */
#include "support/moneyformat.h"

#include "support/cents.h"

namespace MoneyFormat {

QString text(qint64 cents, const QLocale &locale)
{
    const bool negative = cents < 0;
    // Through quint64, so that the smallest qint64 has a magnitude too.
    const quint64 magnitude = negative ? quint64(0) - quint64(cents) : quint64(cents);
    QString out = locale.toString(qulonglong(magnitude / 100));
    out += locale.decimalPoint();
    const int rest = int(magnitude % 100);
    // Pads the cents to two digits with the locale's zero: 1205 gives "12", then the decimal
    // point, then "0" and "5", which is 12.05 in the C locale.
    out += locale.zeroDigit().repeated(rest < 10 ? 1 : 0) + locale.toString(rest);
    if (negative)
        out.prepend(locale.negativeSign());
    return out;
}

QString text(double amount, const QLocale &locale)
{
    return text(Money::toCents(amount), locale);
}

QString withCurrency(qint64 cents, const QString &currencyCode, const QLocale &locale)
{
    const QString amount = text(cents, locale);
    return currencyCode.isEmpty() ? amount : amount + QLatin1Char(' ') + currencyCode;
}

} // namespace MoneyFormat
