#ifndef BUDGETREPORT_H
#define BUDGETREPORT_H

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QStringList>
#include <QVector>

#include "reports/reportdata.h"

class Database;
class QObject;
class QTextDocument;

// One category of the budget report: what was budgeted and what was
// actually spent (or received) in each month and in the year, in cents.
struct BudgetLine {
    int category = -1; // -1 for the totals
    QString name;
    bool income = false;
    bool total = false;
    // Heads a group that has members; its figures hold the whole group.
    bool head = false;
    // A member of a group (shown under its head).
    bool member = false;
    // Has a budget: its own, or (a head) its members'.
    bool budgeted = false;
    // A head whose budget is the sum of its members' budgets.
    bool fromMembers = false;
    // Thirteen cells each: the months, then the year.
    QVector<qint64> budget = QVector<qint64>(13, 0);
    QVector<qint64> actual = QVector<qint64>(13, 0);

    // What is left of the budget (expense: budget less actual) or what came
    // in beyond it (income: actual less budget); negative when it went the
    // wrong way.
    qint64 difference(int cell) const;
    // An expense of a budgeted category above its budget.
    bool overspent(int cell) const;
    // The actual as a share of the budget, in tenths of a percent; false
    // when the budget is zero and no share can be formed.
    bool percentTenths(int cell, qint64 *tenths) const;
};

// The budget report of one year over chosen accounts: one line per budgeted
// or used category (expense groups, "Total expense", income groups, "Total
// income"). The actual figures are the statistics' income and expense:
// movements between the book's own accounts do not count.
struct BudgetReportData {
    int year = 0;
    // The one currency the report counts (that of the first account chosen);
    // accounts of other currencies are left out and named in leftOut.
    QString currency;
    QStringList accounts;
    QStringList leftOut;
    QList<BudgetLine> lines;
    // Per category: the twelve months of the records that name it itself
    // (not its members'), income for an income category, else expense.
    QHash<int, QVector<qint64>> ownActual;

    // The first line of that name (a total's label included); null when none.
    const BudgetLine *line(const QString &name) const;
    // The report as a table for the exports: four rows per line (budgeted,
    // actual, difference, percentage), a column per month and the year.
    ReportTable table() const;
};

class BudgetReport
{
    Q_DECLARE_TR_FUNCTIONS(BudgetReport)

public:
    explicit BudgetReport(Database &store);

    BudgetReportData compute(const QStringList &accounts, int year);

    // The report as the rich-text table the budget page shows; overspent
    // cells are marked.
    static QTextDocument *document(const BudgetReportData &data, QObject *parent);
    // A share in tenths of a percent as shown: "87.5 %".
    static QString percentText(qint64 tenths);
    // The caption of each of a line's four rows.
    static QStringList measureLabels();

private:
    Database &store;
};

#endif
