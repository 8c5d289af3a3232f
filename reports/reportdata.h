#ifndef REPORTDATA_H
#define REPORTDATA_H

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <functional>

// The reports as plain values: what the document view, the tests (and any
// other reader of a report) consume, computed without widgets or documents.
// Every amount is in whole cents.

// Progress of a report being computed: done steps out of total.
using ReportProgress = std::function<void(int done, int total)>;

struct ReportRow {
    enum Kind {
        Heading,    // a section's caption row: label and column captions, no figures
        Item,       // one category or account
        Total,      // the total of one section
        GrandTotal, // the result of the whole report
    };
    // Transfers: the movements between the book's own accounts, which are
    // neither income nor expense.
    enum Section { NoSection, Income, Expense, Assets, Liabilities, NetWorth, Transfers };

    Kind kind = Item;
    Section section = NoSection;
    QString label;
    // Figures in cents, one per figure column; a total row of the balance
    // sheet holds only its one figure.
    QList<qint64> cells;
    // The column captions of a heading row.
    QStringList captions;
    // Figures that are no amounts (a ratio), as text, one per figure column
    // after the cells.
    QStringList texts;
    // The currency code of the figures; empty where the report does not
    // know it.
    QString currency;
    // The statistics' expense rows: the figures of each category of the
    // group that has any, in the order of their ids (the group's own
    // category among them). Empty elsewhere.
    QList<ReportRow> parts;
};

struct ReportTable {
    // Periods of the periodic statistics; NoPeriod for the balance sheet.
    enum Period { NoPeriod = 0, Annual = 1, Quarterly = 4, Monthly = 12 };

    QString title;
    Period period = NoPeriod;
    // Captions of the figure columns, in order (periods, then "All Year").
    QStringList columnLabels;
    QList<ReportRow> rows;
    // The currencies of the accounts a report covers, in the order their
    // rows come; rows of different currencies are never added up.
    QStringList currencies;

    // Index of the first row of that label and kind from `from` on; -1 when
    // there is none.
    int indexOf(const QString &label, ReportRow::Kind kind, int from = 0) const
    {
        for (int i = qMax(0, from); i < rows.size(); ++i)
            if (rows.at(i).kind == kind && rows.at(i).label == label)
                return i;
        return -1;
    }
    // The first row of that kind in that section; nullptr when there is none.
    const ReportRow *find(ReportRow::Kind kind, ReportRow::Section section) const
    {
        for (const ReportRow &row : rows)
            if (row.kind == kind && row.section == section)
                return &row;
        return nullptr;
    }
};

// One financial ratio and the two amounts it is formed from.
struct RatioValue {
    enum Kind { Current, AssetLiability, DebtToIncome };

    Kind kind = Current;
    // The amounts in the order the page shows them: assets and annual
    // expenditure, assets and debt, debt and annual income.
    qint64 first = 0;
    qint64 second = 0;
    // False when the divisor is zero: there is no ratio to show.
    bool defined = false;
    // Shown and compared in single precision.
    float ratio = 0.0f;
};

#endif
