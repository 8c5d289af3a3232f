/*
 * Turns typed or stored amount text into whole cents held in a qint64, so money never passes
 * through floating point. plainCents reads the plain stored form straight from bytes. parseAmount
 * applies the same plain form to a QString and also checks it against maxCents. parseTypedAmount
 * first rewrites the locale's signs into that plain form and then hands it to parseAmount. Each
 * parser reports a Problem, and problemText turns that Problem into the line a message box
 * appends.
 */
#include "store/money.h"

#include <QRegularExpression>

namespace Money {

// Accepts an optional sign, 1 to 13 digits, and optionally a point with at most two decimals;
// anything else gives false. For example, "-12.5" gives whole 12 and fraction 5, scaled to 50, so
// value is 1250 and *cents is -1250. There is no maxCents check here.
bool plainCents(QByteArrayView text, qint64 *cents)
{
    qsizetype i = 0;
    const qsizetype size = text.size();
    const bool negative = size > 0 && text.at(0) == '-';
    if (size > 0 && (negative || text.at(0) == '+'))
        ++i;
    auto digit = [&text](qsizetype at) { return text.at(at) >= '0' && text.at(at) <= '9'; };
    qint64 whole = 0;
    const qsizetype digitsFrom = i;
    while (i < size && digit(i)) {
        whole = whole * 10 + (text.at(i) - '0');
        ++i;
    }
    const qsizetype digits = i - digitsFrom;
    // Thirteen digits times 100 stays far inside qint64, so whole * 100 cannot overflow.
    if (digits == 0 || digits > 13)
        return false;
    qint64 fraction = 0;
    if (i < size) {
        if (text.at(i) != '.')
            return false;
        ++i;
        int decimals = 0;
        while (i < size && decimals < 2 && digit(i)) {
            fraction = fraction * 10 + (text.at(i) - '0');
            ++decimals;
            ++i;
        }
        // A third decimal stops the loop with text left over, so "1.234" is refused; "1." passes
        // with fraction 0.
        if (i < size)
            return false;
        if (decimals == 1)
            fraction *= 10;
    }
    const qint64 value = whole * 100 + fraction;
    *cents = negative ? -value : value;
    return true;
}

// cents may be null, in which case the call only validates. ".5" is accepted and gives 50, while
// "-" or "." alone is NotNumber.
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
    // whole is empty for text like ".5", which leaves digits empty.
    qint64 value = digits.isEmpty() ? 0 : digits.toLongLong();
    value *= 100;
    if (!fraction.isEmpty())
        value += fraction.size() == 1 ? fraction.toLongLong() * 10 : fraction.toLongLong();
    // The bound is checked on the magnitude before the sign is applied, so negative amounts share
    // the same limit.
    if (value > maxCents)
        return Problem::TooLarge;
    if (m.captured(1) == QLatin1String("-"))
        value = -value;
    if (cents)
        *cents = value;
    return Problem::None;
}

// With a grouping locale such as "1,234.5", the parts "1" and "234" join into "1234.5", which
// gives 123450. Any answer other than NotNumber from the rewritten form is final. Otherwise the
// raw text is tried, so plain "1234.56" typed under a comma-decimal locale still reads as 123456.
Problem parseTypedAmount(const QString &text, qint64 *cents, const QLocale &locale)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return Problem::Empty;
    const QString point = locale.decimalPoint();
    const QString group = locale.groupSeparator();
    const QString minus = locale.negativeSign();
    const QString plus = locale.positiveSign();
    // The locale's form, rewritten to the plain one: grouping signs only
    // between groups of three digits before the decimal sign.
    QString body = t;
    // A locale that groups with a (narrow, non-breaking) space takes a plain
    // blank typed in its place.
    if (group.size() == 1 && group.at(0).isSpace())
        body.replace(QLatin1Char(' '), group);
    QString sign;
    if (!minus.isEmpty() && body.startsWith(minus)) {
        sign = QStringLiteral("-");
        body.remove(0, minus.size());
    } else if (!plus.isEmpty() && body.startsWith(plus)) {
        body.remove(0, plus.size());
    }
    const int pointAt = point.isEmpty() ? -1 : body.indexOf(point);
    QString whole = pointAt < 0 ? body : body.left(pointAt);
    const QString fraction = pointAt < 0 ? QString() : body.mid(pointAt + point.size());
    // Grouping is only valid when the first part has 1 to 3 digits and every later part has
    // exactly 3. Otherwise the rewrite is not tried at all.
    bool grouped = true;
    if (!group.isEmpty() && group != point && whole.contains(group)) {
        const QStringList parts = whole.split(group);
        for (int i = 0; i < parts.size(); ++i) {
            const QString &part = parts.at(i);
            if (part.isEmpty() || part.size() > 3 || (i > 0 && part.size() != 3))
                grouped = false;
        }
        whole = parts.join(QString());
    }
    if (grouped) {
        const Problem problem =
            parseAmount(sign + whole + (pointAt < 0 ? QString() : QStringLiteral(".") + fraction), cents);
        if (problem != Problem::NotNumber)
            return problem;
    }
    return parseAmount(t, cents);
}

// Accepts a sign and 1 to 12 digits. Text shaped like a decimal ("3.5") reports NotInteger, and
// anything else, 13 or more digits included, reports NotNumber.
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

// None gives an empty string. Every other problem gives a line that begins with a newline, "field:
// reason", meant to follow a box's own text.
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

} // namespace Money
