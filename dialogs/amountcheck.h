#ifndef AMOUNTCHECK_H
#define AMOUNTCHECK_H

#include <QString>
#include <cmath>

// An amount typed by the user: a plain number in the C locale. "nan", "inf"
// and numbers too large for a double ("1e999") are refused like letters are.
inline bool isFiniteNumber(const QString &text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok && std::isfinite(value);
}

#endif
