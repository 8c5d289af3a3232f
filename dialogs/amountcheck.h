#ifndef AMOUNTCHECK_H
#define AMOUNTCHECK_H

#include <QString>
#include <QtGlobal>
#include <cmath>

class QLineEdit;
class QWidget;

// An amount typed by the user: a plain number in the C locale. "nan", "inf"
// and numbers too large for a double ("1e999") are refused like letters are.
inline bool isFiniteNumber(const QString &text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok && std::isfinite(value);
}

// The one check of every numeric field of the dialogs. Each refuses what the
// store could not keep exactly with an "Information" box that names the field,
// puts the focus on the field and answers false.
struct FieldCheck {
    // Localized: the number may also be typed in the user's locale, with its
    // decimal sign and (for an amount) its grouping sign.
    enum Flag { None = 0, AllowEmpty = 1, PositiveOnly = 2, Localized = 4 };
    // An amount of money: at most two decimals, within Money::maxCents. An
    // allowed empty field reads as 0.
    static bool amount(QWidget *parent, QLineEdit *field, const QString &fieldName, int flags = None,
                       qint64 *cents = nullptr);
    // A decimal that is not money (an interest rate): a finite plain number.
    static bool decimal(QWidget *parent, QLineEdit *field, const QString &fieldName, int flags = None);
    // A whole number (unit, count).
    static bool integer(QWidget *parent, QLineEdit *field, const QString &fieldName, int flags = None);

    // The same checks for a form that shows its problems beside the fields:
    // no box, the problem's text naming the field, empty when the text is fine.
    static QString amountProblem(const QString &text, const QString &fieldName, int flags = None,
                                 qint64 *cents = nullptr);
    static QString decimalProblem(const QString &text, const QString &fieldName, int flags = None);
    static QString integerProblem(const QString &text, const QString &fieldName, int flags = None);
};

#endif
