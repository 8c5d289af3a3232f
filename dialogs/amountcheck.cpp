#include "dialogs/amountcheck.h"

#include <QCoreApplication>
#include <QLineEdit>

#include "support/msgbox.h"
#include "store/money.h"

namespace {

bool refuse(QWidget *parent, QLineEdit *field, Money::Problem problem, const QString &fieldName)
{
    MsgBox::information(parent, QCoreApplication::translate("FieldCheck", "Information"),
                        Money::problemText(problem, fieldName));
    if (field)
        field->setFocus();
    return false;
}

} // namespace

bool FieldCheck::amount(QWidget *parent, QLineEdit *field, const QString &fieldName, int flags, qint64 *cents)
{
    qint64 value = 0;
    Money::Problem problem = Money::parseAmount(field->text(), &value);
    if (problem == Money::Problem::Empty && (flags & AllowEmpty))
        problem = Money::Problem::None;
    if (problem == Money::Problem::None && (flags & PositiveOnly) && value <= 0)
        problem = Money::Problem::NotPositive;
    if (problem != Money::Problem::None)
        return refuse(parent, field, problem, fieldName);
    if (cents)
        *cents = value;
    return true;
}

bool FieldCheck::decimal(QWidget *parent, QLineEdit *field, const QString &fieldName, int flags)
{
    const QString text = field->text().trimmed();
    if (text.isEmpty())
        return (flags & AllowEmpty) ? true : refuse(parent, field, Money::Problem::Empty, fieldName);
    // The same plain form as an amount, any number of decimals.
    bool ok = false;
    const double value = text.toDouble(&ok);
    const bool plain = !text.contains(QLatin1Char('e'), Qt::CaseInsensitive);
    if (!ok || !plain || !std::isfinite(value))
        return refuse(parent, field, Money::Problem::NotNumber, fieldName);
    if ((flags & PositiveOnly) && value <= 0)
        return refuse(parent, field, Money::Problem::NotPositive, fieldName);
    return true;
}

bool FieldCheck::integer(QWidget *parent, QLineEdit *field, const QString &fieldName, int flags)
{
    qint64 value = 0;
    Money::Problem problem = Money::parseInteger(field->text(), &value);
    if (problem == Money::Problem::Empty && (flags & AllowEmpty))
        return true;
    if (problem == Money::Problem::None && (flags & PositiveOnly) && value <= 0)
        problem = Money::Problem::NotPositive;
    if (problem != Money::Problem::None)
        return refuse(parent, field, problem, fieldName);
    return true;
}
