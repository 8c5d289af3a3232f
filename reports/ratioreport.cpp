/*
 * Computes the amounts behind the three financial ratios from the Database, with every amount in
 * whole cents, and packs them into RatioValue results. bookTotal walks the book's parallel name,
 * type and currency lists once, summing either assets or debts and collecting the currencies it
 * counts. lastYearTotal delegates to StatisticsReport's annual statistics and reads back one total
 * row. The static ratio builders take amounts already read and need no store.
 */
#include "reports/ratioreport.h"

#include "reports/statisticsreport.h"
#include "store/database.h"
#include "store/money.h"

namespace {

RatioValue ratioOf(RatioValue::Kind kind, qint64 first, qint64 second, double numerator, double denominator)
{
    RatioValue value;
    value.kind = kind;
    value.first = first;
    value.second = second;
    // Only a non-zero divisor makes a ratio; otherwise ratio keeps its default 0.0f, while first
    // and second still hold the amounts for display.
    value.defined = denominator != 0.0;
    if (value.defined)
        value.ratio = static_cast<float>(numerator / denominator);
    return value;
}

} // namespace

RatioReport::RatioReport(Database &store, Logfile *log)
    : store(store), log(log)
{
}

qint64 RatioReport::bookTotal(bool debts, const ReportProgress &progress, QStringList *currencies)
{
    const QStringList names = store.accnamelist();
    const QStringList types = store.accnametypeidlist();
    const QStringList codes = store.acccurrencycodelist();
    // The lists are read by position, so an account's name, type and currency share an index;
    // codes.value() yields an empty code if that list is shorter.
    const int count = qMin(names.size(), types.size());
    qint64 total = 0;
    auto counted = [&](int i) {
        if (currencies && !currencies->contains(codes.value(i)))
            *currencies << codes.value(i);
    };
    if (currencies)
        currencies->clear();
    for (int i = 0; i < count; ++i) {
        const QString &type = types.at(i);
        // Types 3 and 4 count only as debts and every other type only as assets; type 99 counts as
        // neither but still advances the progress.
        const bool payable = type == QLatin1String("3") || type == QLatin1String("4");
        if (type != QLatin1String("99")) {
            if (debts && payable) {
                // Debt comes from accountdebt with the account's numeric type, assets from
                // readbalance with 0; both are converted to cents before summing.
                total += Money::toCents(store.accountdebt(names.at(i), type.toInt()));
                counted(i);
            } else if (!debts && !payable) {
                total += Money::toCents(store.readbalance(names.at(i), 0));
                counted(i);
            }
        }
        // Progress reports i + 1 of count, so the last call is (count, count).
        if (progress)
            progress(i + 1, count);
    }
    return total;
}

qint64 RatioReport::totalAssets(const ReportProgress &progress, QStringList *currencies)
{
    return bookTotal(false, progress, currencies);
}

qint64 RatioReport::totalDebt(const ReportProgress &progress, QStringList *currencies)
{
    return bookTotal(true, progress, currencies);
}

QStringList RatioReport::currenciesOf(const QStringList &accounts)
{
    const QStringList names = store.accnamelist();
    const QStringList codes = store.acccurrencycodelist();
    QStringList found;
    for (const QString &account : accounts) {
        const int i = names.indexOf(account);
        if (i > 0 && !found.contains(codes.value(i)))
            found << codes.value(i);
    }
    return found;
}

qint64 RatioReport::lastYearTotal(const QStringList &accounts, ReportRow::Section section, const QDate &today,
                                  const ReportProgress &progress)
{
    StatisticsReport statistics(store, log);
    const ReportTable table = statistics.compute(accounts, today.year() - 1, ReportTable::Annual, progress);
    const ReportRow *total = table.find(ReportRow::Total, section);
    // The last cell of the section's Total row is the year total; a missing row or one without
    // cells gives 0.
    return total && !total->cells.isEmpty() ? total->cells.last() : 0;
}

RatioValue RatioReport::currentRatio(qint64 assets, qint64 expenditure)
{
    // Example: assets 120000 and expenditure 240000 give a divisor of 20000 and a ratio of 6.0
    // months; zero expenditure leaves the ratio undefined.
    return ratioOf(RatioValue::Current, assets, expenditure, double(assets), double(expenditure) / 12);
}

RatioValue RatioReport::assetLiabilityRatio(qint64 assets, qint64 debt)
{
    // Debt is divided by assets, so zero assets leave it undefined.
    return ratioOf(RatioValue::AssetLiability, assets, debt, double(debt), double(assets));
}

RatioValue RatioReport::debtToIncomeRatio(qint64 debt, qint64 income)
{
    return ratioOf(RatioValue::DebtToIncome, debt, income, double(debt), double(income));
}
