#ifndef BUDGETDIALOG_H
#define BUDGETDIALOG_H

#include <QDialog>
#include <QHash>
#include <QList>
#include <QVector>
#include <functional>

#include "store/budgets.h"

class QLabel;
class QPushButton;
class QSpinBox;
class QTableWidget;

// Budget > Edit Budget: the budget of a year as a grid of categories (rows,
// in the order of the category lists) and months (columns, then the year).
// Amounts are typed straight into the cells, in the user's locale form; Tab
// moves right, Enter down, Delete empties a cell. Each change is written at
// once as one undo step. A group's head without a budget of its own shows
// the sum of its members in grey; typing into it sets the head's own budget,
// emptying its year cell returns it to the sum. A budget for the whole year
// only shows its months spread in grey.
class BudgetDialog : public QDialog
{
    Q_OBJECT
public:
    // What was actually received or spent in a year, per category and month,
    // from the records naming the category itself.
    using ActualsSource = std::function<QHash<int, QVector<qint64>>(int year)>;

    explicit BudgetDialog(int year, QWidget *parent = nullptr);

    void setActualsSource(ActualsSource source) { actuals = std::move(source); }
    int year() const;
    void setYear(int year);
    QTableWidget *grid() const { return table; }
    // The grid row of a category; -1 when it has none.
    int rowOf(int category) const;

    // Writes what was typed into a cell (column 0..11 a month, 12 the year);
    // before is the cell's text when editing began, so a cell passed through
    // unchanged writes nothing. False after a box when the text is no
    // amount, or when the book could not be written.
    bool commitText(int row, int column, const QString &text, const QString &before = QString());

public slots:
    // The chosen rows get the amount of the chosen month in every month; on
    // the year column their year's amount is divided evenly over the months.
    void sameEveryMonth();
    // Every category that had income or expense in the year before gets
    // those figures as its monthly budget (after a question when the year
    // already has a budget).
    void copyLastYearsActuals();

signals:
    // A budget was written (the report shown follows).
    void budgetChanged();

private:
    void reload();
    void showProblem(const QString &text);
    // What a row shows in its twelve months: its own budget, or (a head)
    // its members' sum; derived is set when it is not its own.
    QVector<qint64> shownMonths(int row, bool *budgeted, bool *derived) const;

    QSpinBox *yearBox = nullptr;
    QTableWidget *table = nullptr;
    QPushButton *sameButton = nullptr;
    QPushButton *copyButton = nullptr;
    QLabel *hint = nullptr;
    QList<BudgetCategory> categories;
    BudgetYear budget;
    ActualsSource actuals;
};

#endif
