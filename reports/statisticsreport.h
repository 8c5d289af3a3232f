#ifndef STATISTICSREPORT_H
#define STATISTICSREPORT_H

#include <QCoreApplication>
#include <QStringList>

#include "reports/reportdata.h"

class Database;
class Logfile;

// Income and expense of chosen accounts per top-level category and per
// month, quarter or year of one calendar year.
class StatisticsReport
{
    // The texts keep the translation context they have always had.
    Q_DECLARE_TR_FUNCTIONS(MainWindow)

public:
    // Reads the book through store; lookup failures go to log when given.
    explicit StatisticsReport(Database &store, Logfile *log = nullptr);

    // The table of one year: income rows, "Total income", expense rows,
    // "Total expense", then "Total" (income minus expense). Each row holds
    // one figure per period and the year total last. Every reserved category
    // (hierarchy 0) of a kind shares one row, named after the first of them;
    // a top-level category's figures hold its whole group.
    ReportTable compute(const QStringList &accounts, int year, ReportTable::Period period,
                        const ReportProgress &progress = {});

    // The column captions of a period kind: the periods, then "All Year".
    static QStringList columnLabels(ReportTable::Period period, int year);
    // The title of a period kind: "Month", "Quarterly" or "Annual".
    static QString title(ReportTable::Period period);

private:
    Database &store;
    Logfile *log;
};

#endif
