/*
 * Checks text typed into fields as amounts, decimals or whole numbers and says what is wrong with
 * it. Each problem function returns an empty string when the text passes and a message otherwise;
 * amount, decimal and integer read the text of a line edit, show any message in an information
 * box, move the focus to the field and return whether it passed. The flags choose whether an empty
 * field passes, whether only values above zero pass, and whether the locale's number form is read.
 */
#include "dialogs/amountcheck.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QLocale>

#include "support/moneyformat.h"
#include "support/msgbox.h"
#include "store/money.h"

namespace {

bool refuse(QWidget *parent, QLineEdit *field, const QString &problem)
{
    MsgBox::information(parent, QCoreApplication::translate("FieldCheck", "Information"), problem);
    if (field)
        field->setFocus();
    // Always false, so callers can return refuse's result as the outcome of the check.
    return false;
}

bool shown(QWidget *parent, QLineEdit *field, const QString &problem)
{
    // An empty problem passes at once without a message box.
    return problem.isEmpty() || refuse(parent, field, problem);
}

QString textOf(Money::Problem problem, const QString &fieldName, int flags)
{
    // For a number the user could not type in the locale's form, the message shows the same value
    // in that form beside the plain one, or the plain one alone when the two read alike.
    if (problem == Money::Problem::NotNumber && (flags & FieldCheck::Localized)) {
        // The locale's form first, then the plain one when they differ.
        const QString plain = QStringLiteral("1234.56");
        const QString local = MoneyFormat::text(qint64(123456));
        if (local == plain)
            return QCoreApplication::translate("FieldCheck", "\n%1: enter a number such as %2.").arg(fieldName, plain);
        return QCoreApplication::translate("FieldCheck", "\n%1: enter a number such as %2 or %3.")
            .arg(fieldName, local, plain);
    }
    return Money::problemText(problem, fieldName);
}

} // namespace

QString FieldCheck::amountProblem(const QString &text, const QString &fieldName, int flags, qint64 *cents)
{
    qint64 value = 0;
    // Localized fields are parsed in the user's typed form, others only in the plain form.
    Money::Problem problem =
        (flags & Localized) ? Money::parseTypedAmount(text, &value) : Money::parseAmount(text, &value);
    // An allowed empty field passes with value 0, which is then written to *cents.
    if (problem == Money::Problem::Empty && (flags & AllowEmpty))
        problem = Money::Problem::None;
    // PositiveOnly rejects zero as well as negative amounts.
    if (problem == Money::Problem::None && (flags & PositiveOnly) && value <= 0)
        problem = Money::Problem::NotPositive;
    if (problem != Money::Problem::None)
        return textOf(problem, fieldName, flags);
    // *cents is written only when the text passes and a pointer was given.
    if (cents)
        *cents = value;
    return QString();
}

QString FieldCheck::decimalProblem(const QString &typed, const QString &fieldName, int flags)
{
    QString text = typed.trimmed();
    if (text.isEmpty())
        return (flags & AllowEmpty) ? QString() : textOf(Money::Problem::Empty, fieldName, flags);
    const QString point = QLocale().decimalPoint();
    // The locale's decimal point is swapped for '.' only when the text has no '.': "1,5" in a
    // comma locale becomes "1.5", while "1.000,5" keeps its comma and fails below.
    if ((flags & Localized) && point != QLatin1String(".") && !text.contains(QLatin1Char('.')))
        text.replace(point, QStringLiteral("."));
    // The same plain form as an amount, any number of decimals.
    bool ok = false;
    const double value = text.toDouble(&ok);
    const bool plain = !text.contains(QLatin1Char('e'), Qt::CaseInsensitive);
    if (!ok || !plain || !std::isfinite(value))
        return textOf(Money::Problem::NotNumber, fieldName, flags);
    if ((flags & PositiveOnly) && value <= 0)
        return textOf(Money::Problem::NotPositive, fieldName, flags);
    return QString();
}

QString FieldCheck::integerProblem(const QString &text, const QString &fieldName, int flags)
{
    qint64 value = 0;
    // Whole numbers are parsed only in the plain form; the Localized flag has no effect here.
    Money::Problem problem = Money::parseInteger(text, &value);
    if (problem == Money::Problem::Empty && (flags & AllowEmpty))
        return QString();
    if (problem == Money::Problem::None && (flags & PositiveOnly) && value <= 0)
        problem = Money::Problem::NotPositive;
    return problem == Money::Problem::None ? QString() : Money::problemText(problem, fieldName);
}

bool FieldCheck::amount(QWidget *parent, QLineEdit *field, const QString &fieldName, int flags, qint64 *cents)
{
    return shown(parent, field, amountProblem(field->text(), fieldName, flags, cents));
}

bool FieldCheck::decimal(QWidget *parent, QLineEdit *field, const QString &fieldName, int flags)
{
    return shown(parent, field, decimalProblem(field->text(), fieldName, flags));
}

bool FieldCheck::integer(QWidget *parent, QLineEdit *field, const QString &fieldName, int flags)
{
    return shown(parent, field, integerProblem(field->text(), fieldName, flags));
}
