#ifndef MONEYDELEGATE_H
#define MONEYDELEGATE_H

#include <QList>
#include <QLocale>
#include <QSqlRecord>
#include <QStyledItemDelegate>

class QAbstractItemView;


// Shows an amount as the program writes every amount (MoneyFormat):
// right-aligned, two decimals, the locale's signs, a negative amount in a red
// that reads on light and dark palettes. An edited amount may use the
// locale's decimal sign or a point.
class MoneyDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit MoneyDelegate(QObject *parent = nullptr);

    // The locale of the texts; the default locale unless set.
    void setLocale(const QLocale &locale) { textLocale = locale; }
    QLocale locale() const { return textLocale; }

    QString displayText(const QVariant &value, const QLocale &locale) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;

    // The colour of negative amounts on a palette: red drawn toward the
    // palette's text colour, so it stays readable on either background.
    static QColor negativeColour(const QPalette &palette);
    // Reads typed text as cents: the locale's decimal sign and grouping, or
    // the C form ("1234.5"). False when it is no amount of at most two
    // decimals.
    static bool parse(const QString &text, const QLocale &locale, qint64 *cents);

    // The amount columns of a ledger or search result (income, expense, fee
    // and the running balance), by the fields of its record.
    static QList<int> amountColumns(const QSqlRecord &record);
    // Gives the amount columns of view (whose model yields record) the
    // view's one money delegate, and every other column the plain one.
    static void showAmounts(QAbstractItemView *view, const QSqlRecord &record);

    // Public so that what a cell shows can be read without painting it.
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;

private:
    QLocale textLocale;
};

#endif
