#ifndef CHARTDATA_H
#define CHARTDATA_H

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// What the charts draw, as plain values in whole cents: built from the
// reports' values and handed to ChartPanel, which alone knows how charts are
// drawn.

struct ChartSlice {
    QString label;
    qint64 cents = 0;
    // What the slice is made of, shown when it is clicked: the categories
    // of "Other", the subcategories of a category. Empty when there is
    // nothing to open.
    QList<ChartSlice> parts;
};

// Expenses by category: the largest categories, the rest in one slice.
struct DonutData {
    QList<ChartSlice> slices;
    qint64 total() const
    {
        qint64 sum = 0;
        for (const ChartSlice &slice : slices)
            sum += slice.cents;
        return sum;
    }
};

// Income and expenses per period with the net (income minus expenses).
struct PeriodBars {
    QStringList periods;
    QList<qint64> income;
    QList<qint64> expense;
    QList<qint64> net;
};

// Net worth at the end of each month.
struct NetWorthPoint {
    QDate date;
    qint64 cents = 0;
};

// Budgeted and actual expenses per month.
struct BudgetBars {
    int year = 0;
    QStringList periods;
    QList<qint64> budget;
    QList<qint64> actual;
};

struct ChartData {
    // The currency of every amount; the charts show one currency.
    QString currency;
    // The year the statistics cover.
    int year = 0;
    DonutData expenses;
    PeriodBars months;
    QList<NetWorthPoint> netWorth;
    // The budget report shown last; empty when none.
    BudgetBars budget;
    // Where the schedules lead the net worth: the last point of netWorth,
    // then the coming month ends. Empty when nothing is scheduled.
    QList<NetWorthPoint> projected;

    // True when there is nothing to draw at all: no income, no expense, no
    // balance and no budget.
    bool isEmpty() const
    {
        if (!budget.periods.isEmpty())
            return false;
        for (qint64 c : months.income)
            if (c != 0)
                return false;
        for (qint64 c : months.expense)
            if (c != 0)
                return false;
        for (const NetWorthPoint &p : netWorth)
            if (p.cents != 0)
                return false;
        return expenses.slices.isEmpty();
    }
};

#endif
