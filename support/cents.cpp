#include "support/cents.h"

#include <QLocale>
#include <cmath>

namespace Money {

qint64 toCents(double value)
{
    if (!std::isfinite(value))
        return 0;
    // 9.2e16 cents is about the end of qint64; nothing the program holds
    // comes near it, but a hostile value must not overflow.
    constexpr double limit = 9.0e16;
    if (std::fabs(value) >= 1e15)
        return qint64(std::llround(qBound(-limit, value * 100.0, limit)));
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
