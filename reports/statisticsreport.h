#ifndef STATISTICSREPORT_H
#define STATISTICSREPORT_H

#include <QCoreApplication>
#include <QHash>
#include <QStringList>

#include "reports/reportdata.h"

class Database;
class Logfile;

// The type and currency of every account of the book, by name.
struct AccountKinds {
    QHash<QString, int> types;
    QHash<QString, QString> currencies;
    static AccountKinds read(Database &store);
};

// Income and expense of chosen accounts per top-level category and per
// month, quarter or year of one calendar year.
class StatisticsReport
{
    // The texts keep the translation context they have always had.
    Q_DECLARE_TR_FUNCTIONS(MainWindow)

public:
    // Reads the book through store; lookup failures go to log when given.
    explicit StatisticsReport(Database &store, Logfile *log = nullptr);

    // What a record (one side of it: incoming or not) is when it is no
    // income or expense of the household.
    enum Movement {
        Counted = -1, // income or expense
        Opening,
        Transfers,
        CardRepayments,
        LoansLent,
        LoansBorrowed,
        MovementKinds
    };

    // The table of one year: income rows, "Total income", expense rows,
    // "Total expense", then "Total" (income minus expense). Then the section
    // "Transfers and loans": its heading, one row per kind of movement (in
    // the order of Movement, money in minus money out), "Total transfers and
    // loans", and "Change in balances" (the result plus the movements).
    // Each row holds one figure per period and the year total last. Every
    // reserved category (hierarchy 0) of a kind shares one row, named after
    // the first of them; a top-level category's figures hold its whole group.
    // Movements between the book's own accounts are left out of income and
    // expense; fees on them stay expense. Accounts of several currencies
    // give this sequence of rows once per currency (table.currencies), each
    // row carrying its currency.
    ReportTable compute(const QStringList &accounts, int year, ReportTable::Period period,
                        const ReportProgress &progress = {});

    // Which movement one side of a record is: by its account's type, its
    // category, whether it brings money in, and the type of the account it is
    // linked to (-1 for a record that stands alone).
    static Movement movementOf(int accountType, int category, bool incoming, int partnerType);
    // The labels of the movement rows, in the order of Movement.
    static QStringList movementLabels();

    // The column captions of a period kind: the periods, then "All Year".
    static QStringList columnLabels(ReportTable::Period period, int year);
    // The title of a period kind: "Month", "Quarterly" or "Annual".
    static QString title(ReportTable::Period period);

private:
    Database &store;
    Logfile *log;
};

#endif
