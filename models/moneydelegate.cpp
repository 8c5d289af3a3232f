#include "models/moneydelegate.h"

#include <algorithm>
#include <cmath>

#include <QAbstractItemView>
#include <QLineEdit>
#include <QSqlField>
#include <QSqlRecord>

#include "store/money.h"
#include "support/moneyformat.h"

namespace {

// The value as cents when it is a number (stored amounts may come back as
// text); false for empty cells and text that is no number.
bool centsOf(const QVariant &value, qint64 *cents)
{
    if (!value.isValid() || value.isNull())
        return false;
    bool ok = false;
    const double amount = value.toDouble(&ok);
    if (!ok)
        return false;
    *cents = Money::toCents(amount);
    return true;
}

} // namespace

MoneyDelegate::MoneyDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

QString MoneyDelegate::displayText(const QVariant &value, const QLocale &locale) const
{
    Q_UNUSED(locale)
    qint64 cents = 0;
    if (!centsOf(value, &cents))
        return QStyledItemDelegate::displayText(value, textLocale);
    return MoneyFormat::text(cents, textLocale);
}

void MoneyDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    qint64 cents = 0;
    if (!centsOf(index.data(Qt::DisplayRole), &cents))
        return;
    option->displayAlignment = Qt::AlignRight | Qt::AlignVCenter;
    if (cents < 0)
        option->palette.setColor(QPalette::Text, negativeColour(option->palette));
}

namespace {

double luminance(const QColor &c)
{
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor mix(const QColor &a, const QColor &b, double share)
{
    return QColor::fromRgbF(a.redF() * (1 - share) + b.redF() * share, a.greenF() * (1 - share) + b.greenF() * share,
                            a.blueF() * (1 - share) + b.blueF() * share);
}

} // namespace

QColor MoneyDelegate::negativeColour(const QPalette &palette)
{
    const QColor red(215, 38, 38);
    const QColor text = palette.color(QPalette::Text);
    const QColor base = palette.color(QPalette::Base);
    const QColor alternate = palette.color(QPalette::AlternateBase);
    // One part text to two parts red: dark red on white, light red on black;
    // then lighter (or darker) in the same hue until it reads on both row
    // backgrounds.
    QColor colour = mix(red, text, 1.0 / 3);
    const bool lighten = luminance(text) > luminance(base);
    // A palette that sets only some roles may leave the alternate rows on the
    // other side of the text colour; only rows like the base count then.
    const bool alternateLikeBase = (luminance(alternate) < luminance(text)) == lighten;
    for (int step = 0; step < 40; ++step) {
        if (contrast(colour, base) >= 4.5 && (!alternateLikeBase || contrast(colour, alternate) >= 4.5))
            return colour;
        const int lightness = colour.lightness() + (lighten ? 5 : -5);
        colour = QColor::fromHsl(colour.hslHue(), colour.hslSaturation(), std::clamp(lightness, 0, 255));
    }
    return text;
}

bool MoneyDelegate::parse(const QString &text, const QLocale &locale, qint64 *cents)
{
    QString t = text.trimmed();
    const QString decimal = locale.decimalPoint();
    if (decimal != QLatin1String(".") && t.contains(decimal)) {
        // The locale's form: its group signs go, its decimal sign is a point.
        t.remove(locale.groupSeparator());
        t.replace(decimal, QLatin1String("."));
    } else if (locale.groupSeparator() != QLatin1String(".")) {
        t.remove(locale.groupSeparator());
    }
    t.replace(locale.negativeSign(), QLatin1String("-"));
    return Money::parseAmount(t, cents) == Money::Problem::None;
}

QWidget *MoneyDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                     const QModelIndex &index) const
{
    Q_UNUSED(option)
    Q_UNUSED(index)
    auto *editor = new QLineEdit(parent);
    editor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return editor;
}

void MoneyDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *edit = qobject_cast<QLineEdit *>(editor);
    if (!edit)
        return;
    qint64 cents = 0;
    if (!centsOf(index.data(Qt::EditRole), &cents)) {
        edit->setText(index.data(Qt::EditRole).toString());
        return;
    }
    // Without grouping signs: the text is there to be changed.
    QLocale plain = textLocale;
    plain.setNumberOptions(plain.numberOptions() | QLocale::OmitGroupSeparator);
    edit->setText(MoneyFormat::text(cents, plain));
}

void MoneyDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    auto *edit = qobject_cast<QLineEdit *>(editor);
    qint64 cents = 0;
    // Text that is no amount leaves the value as it was.
    if (edit && parse(edit->text(), textLocale, &cents))
        model->setData(index, Money::fromCents(cents), Qt::EditRole);
}

QList<int> MoneyDelegate::amountColumns(const QSqlRecord &record)
{
    QList<int> columns;
    for (int i = 0; i < record.count(); ++i) {
        const QString name = record.fieldName(i);
        if (name == QLatin1String("Income") || name == QLatin1String("Expense") || name == QLatin1String("Fee")
            || name.startsWith(QLatin1String("ROUND("), Qt::CaseInsensitive))
            columns << i;
    }
    return columns;
}

void MoneyDelegate::showAmounts(QAbstractItemView *view, const QSqlRecord &record)
{
    auto *delegate = view->findChild<MoneyDelegate *>(QString(), Qt::FindDirectChildrenOnly);
    if (!delegate)
        delegate = new MoneyDelegate(view);
    const QList<int> amounts = amountColumns(record);
    for (int i = 0; i < record.count(); ++i)
        view->setItemDelegateForColumn(i, amounts.contains(i) ? delegate : nullptr);
}
