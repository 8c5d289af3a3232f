#ifndef RATIOREPORT_H
#define RATIOREPORT_H

#include <QDate>
#include <QStringList>

#include "reports/reportdata.h"

class Database;
class Logfile;

// The amounts behind the financial ratios, read from the book, and the
// ratios formed from them.
class RatioReport
{
public:
    explicit RatioReport(Database &store, Logfile *log = nullptr);

    // Balances of every account but credit cards and debit-and-credit
    // accounts. The currency codes of the accounts counted go to currencies
    // when given: a total over several of them is no amount to show.
    qint64 totalAssets(const ReportProgress &progress = {}, QStringList *currencies = nullptr);
    // What is owed on credit cards plus the payable side of debit-and-credit
    // accounts; currencies as for totalAssets().
    qint64 totalDebt(const ReportProgress &progress = {}, QStringList *currencies = nullptr);
    // The distinct currency codes of the named accounts.
    QStringList currenciesOf(const QStringList &accounts);
    // Income or expenditure (section Income or Expense) of the accounts in
    // the calendar year before today's: the year total of the annual
    // statistics' "Total income" or "Total expense" row.
    qint64 lastYearTotal(const QStringList &accounts, ReportRow::Section section, const QDate &today,
                         const ReportProgress &progress = {});

    // Months of expenditure the assets cover: assets / (expenditure / 12).
    static RatioValue currentRatio(qint64 assets, qint64 expenditure);
    // Debt per unit of assets.
    static RatioValue assetLiabilityRatio(qint64 assets, qint64 debt);
    // Debt against annual income.
    static RatioValue debtToIncomeRatio(qint64 debt, qint64 income);

private:
    qint64 bookTotal(bool debts, const ReportProgress &progress, QStringList *currencies);

    Database &store;
    Logfile *log;
};

#endif
