#include "store/money.h"

#include <QLocale>
#include <QRegularExpression>
#include <cmath>

namespace Money {

Problem parseAmount(const QString &text, qint64 *cents)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return Problem::Empty;
    static const QRegularExpression form(QStringLiteral("^([+-]?)(\\d*)(?:\\.(\\d*))?$"));
    const QRegularExpressionMatch m = form.match(t);
    if (!m.hasMatch())
        return Problem::NotNumber;
    const QString whole = m.captured(2);
    const QString fraction = m.captured(3);
    if (whole.isEmpty() && fraction.isEmpty())
        return Problem::NotNumber;
    if (fraction.size() > 2)
        return Problem::TooManyDecimals;
    // Leading zeros aside, more than 12 digits is beyond the bound anyway.
    QString digits = whole;
    while (digits.size() > 1 && digits.startsWith(QLatin1Char('0')))
        digits.remove(0, 1);
    if (digits.size() > 13)
        return Problem::TooLarge;
    qint64 value = digits.isEmpty() ? 0 : digits.toLongLong();
    value *= 100;
    if (!fraction.isEmpty())
        value += fraction.size() == 1 ? fraction.toLongLong() * 10 : fraction.toLongLong();
    if (value > maxCents)
        return Problem::TooLarge;
    if (m.captured(1) == QLatin1String("-"))
        value = -value;
    if (cents)
        *cents = value;
    return Problem::None;
}

Problem parseInteger(const QString &text, qint64 *value)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return Problem::Empty;
    static const QRegularExpression form(QStringLiteral("^[+-]?\\d{1,12}$"));
    if (!form.match(t).hasMatch()) {
        static const QRegularExpression number(QStringLiteral("^[+-]?\\d*\\.\\d*$"));
        return number.match(t).hasMatch() ? Problem::NotInteger : Problem::NotNumber;
    }
    if (value)
        *value = t.toLongLong();
    return Problem::None;
}

QString problemText(Problem problem, const QString &fieldName)
{
    QString why;
    switch (problem) {
    case Problem::None:
        return QString();
    case Problem::Empty:
        why = QCoreApplication::translate("Money", "nothing was entered.");
        break;
    case Problem::NotNumber:
        why = QCoreApplication::translate("Money", "enter a plain number such as 1234.56 (digits, an optional "
                                                   "minus sign and a point; no letters or grouping signs).");
        break;
    case Problem::TooManyDecimals:
        why = QCoreApplication::translate("Money", "an amount has at most two decimals (cents).");
        break;
    case Problem::TooLarge:
        why = QCoreApplication::translate("Money", "the amount is larger than the program can hold exactly "
                                                   "(at most 1,000,000,000,000.00).");
        break;
    case Problem::NotPositive:
        why = QCoreApplication::translate("Money", "the amount must be greater than zero.");
        break;
    case Problem::NotInteger:
        why = QCoreApplication::translate("Money", "enter a whole number, without decimals.");
        break;
    }
    return QCoreApplication::translate("Money", "\n%1: %2").arg(fieldName, why);
}

qint64 toCents(double value)
{
    if (!std::isfinite(value))
        return 0;
    if (std::fabs(value) >= 1e15)
        return qint64(std::llround(value * 100.0));
    // Round the decimal the double stands for (0.285 is 0.28499999... in
    // binary, but was typed as 0.285): its shortest text, half away from zero.
    const QString text = QString::number(std::fabs(value), 'f', QLocale::FloatingPointShortest);
    const int point = text.indexOf(QLatin1Char('.'));
    const QString whole = point < 0 ? text : text.left(point);
    QString fraction = point < 0 ? QString() : text.mid(point + 1);
    const bool up = fraction.size() > 2 && fraction.at(2) >= QLatin1Char('5');
    fraction = fraction.left(2).leftJustified(2, QLatin1Char('0'));
    qint64 cents = whole.toLongLong() * 100 + fraction.toLongLong() + (up ? 1 : 0);
    return value < 0 ? -cents : cents;
}

QString centsText(qint64 cents)
{
    const bool negative = cents < 0;
    const quint64 a = negative ? quint64(-cents) : quint64(cents);
    QString text = QString::number(a / 100);
    const int c = int(a % 100);
    if (c != 0) {
        text += QLatin1Char('.');
        text += c % 10 == 0 ? QString::number(c / 10) : QString::number(c).rightJustified(2, QLatin1Char('0'));
    }
    if (negative && a != 0)
        text.prepend(QLatin1Char('-'));
    return text;
}

} // namespace Money
