#ifndef BUDGETS_H
#define BUDGETS_H

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QVector>

// The budget of one year: for each income or expense category either one
// amount for the whole year or an amount per month, in cents. A category
// without either has no budget of its own; a group's head without one takes
// the sum of its members' budgets.
struct BudgetYear {
    int year = 0;
    // Category -> the twelve amounts of a budget set per month.
    QMap<int, QVector<qint64>> months;
    // Category -> the amount of a budget set for the whole year only.
    QMap<int, qint64> yearly;

    // Whether the category has a budget of its own this year.
    bool has(int category) const { return months.contains(category) || yearly.contains(category); }
    // Its amount for each month: the months set, or the yearly amount
    // spread over them; twelve zeros without a budget.
    QVector<qint64> perMonth(int category) const;
    // Its amount for the year.
    qint64 total(int category) const;

    // A yearly amount in twelve parts that add up to it exactly: the cents
    // left over go one each to the first months.
    static QVector<qint64> spread(qint64 cents);
};

// One income or expense category as the budgets see it.
struct BudgetCategory {
    int id = 0;
    QString name;
    bool income = false;
    // The head of the category's group (the lowest ID of its hierarchy);
    // its own ID for a head.
    int head = 0;
    bool isHead() const { return id == head; }
};

// The budgets of a book, in the table Vek_Budget of its own (created with
// the first budget): one row per year, month (0 for a whole year's amount)
// and category, the amount in whole cents. Every change is one undo step of
// its own, labelled for the Edit menu. Failures are logged and answered with
// false; lastError() gives the reason.
class BudgetStore
{
    Q_DECLARE_TR_FUNCTIONS(BudgetStore)

public:
    static const QString &tableName();

    // False when the book holds a table of that name that is no budget table
    // (an account named so before the name was reserved).
    static bool isAvailable();

    // The income and expense categories a budget can name, in the order the
    // category lists show them: expense groups first, each head before its
    // members. The reserved categories are left out.
    static QList<BudgetCategory> categories();

    // The budget of a year; empty when there is none (or no table yet).
    static BudgetYear read(int year);
    // Whether any year has a budget.
    static bool anyBudget();

    // One month's amount (month 1..12). A category budgeted for the whole
    // year is first spread over its months.
    static bool setMonth(int year, int category, int month, qint64 cents);
    // The amount of the whole year, replacing any amounts per month.
    static bool setYear(int year, int category, qint64 cents);
    // Removes the category's budget of the year: a head is again the sum of
    // its members.
    static bool clear(int year, int category);
    // Sets the twelve months of several categories in one step (the grid's
    // helpers); label names the step.
    static bool setMonths(int year, const QMap<int, QVector<qint64>> &amounts, const QString &label);

    // Why the last change failed.
    static QString lastError();

private:
    static bool ensureTable();
};

#endif
