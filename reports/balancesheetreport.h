#ifndef BALANCESHEETREPORT_H
#define BALANCESHEETREPORT_H

#include <QCoreApplication>

#include "reports/reportdata.h"

class Database;

// Every account's balance as an asset or a liability, then total assets,
// total liabilities and net worth.
class BalanceSheetReport
{
    // The texts keep the translation context they have always had.
    Q_DECLARE_TR_FUNCTIONS(MainWindow)

public:
    explicit BalanceSheetReport(Database &store);

    // Rows in this order: heading "Assets"; one item per asset account
    // (balance, running total of its currency); heading "Liabilities"; one
    // item per liability (amount owed, running total of its currency);
    // heading "Net Worth"; then for each currency, in the order it first
    // appears, the totals "Total Assets" and "Total Liabilities" (one figure
    // each) and "Net Worth" (assets minus liabilities). Every row carries the
    // currency code of its account. Accounts come in the order of their
    // properties.
    // Assets are all accounts but credit cards; a debit-and-credit account
    // counts its receivable side among the assets and its payable side among
    // the liabilities, a credit card what is owed on it.
    ReportTable compute(const ReportProgress &progress = {});

private:
    Database &store;
};

#endif
