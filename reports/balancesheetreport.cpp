/*
 * Builds the balance sheet as a ReportTable of rows. compute reads account names, type codes and
 * currency codes as parallel lists from the store, walks them once for asset rows and once for
 * liability rows, then appends totals for each currency. The heading and figures helpers fill a
 * ReportRow of the needed kind. isAsset and isLiability sort accounts by type code, and an account
 * can pass both tests, which gives it one row in each section. Item rows carry a running total of
 * their own currency, and progress is reported after every item row.
 */
#include "reports/balancesheetreport.h"

#include <QHash>

#include "store/database.h"
#include "store/money.h"

namespace {

ReportRow heading(ReportRow::Section section, const QString &label, const QStringList &captions)
{
    ReportRow row;
    row.kind = ReportRow::Heading;
    row.section = section;
    row.label = label;
    row.captions = captions;
    return row;
}

ReportRow figures(ReportRow::Kind kind, ReportRow::Section section, const QString &label,
                  const QList<qint64> &cells)
{
    ReportRow row;
    row.kind = kind;
    row.section = section;
    row.label = label;
    row.cells = cells;
    return row;
}

bool isAsset(const QString &type)
{
    // Every type code passes except "3" and "99". So "4" is an asset here and also a liability
    // below.
    return type != QLatin1String("3") && type != QLatin1String("99");
}

bool isLiability(const QString &type)
{
    return type == QLatin1String("3") || type == QLatin1String("4");
}

} // namespace

BalanceSheetReport::BalanceSheetReport(Database &store)
    : store(store)
{
}

// Only the first qMin(names, types) accounts are read. An account past the shorter list is left
// out.
ReportTable BalanceSheetReport::compute(const ReportProgress &progress)
{
    ReportTable table;
    table.title = tr("Balance Sheet");
    table.columnLabels = QStringList{tr("Balance"), tr("Total")};

    const QStringList names = store.accnamelist();
    const QStringList types = store.accnametypeidlist();
    const QStringList currencies = store.acccurrencycodelist();
    const int count = qMin(names.size(), types.size());
    // Counts the item rows ahead so progress knows its total. Types {"1","3","4","99"} give 1 + 1
    // + 2 + 0 = 4 steps.
    int steps = 0;
    for (int i = 0; i < count; ++i)
        steps += int(isAsset(types.at(i))) + int(isLiability(types.at(i)));
    int done = 0;
    // done is raised before the callback, so the last call reports (steps, steps). With no
    // callback only the count advances.
    auto step = [&] {
        ++done;
        if (progress)
            progress(done, steps);
    };

    // Amounts of different currencies are never added: every running total
    // and every total is one currency's, in the order the currencies first
    // appear.
    QStringList order;
    QHash<QString, qint64> assets;
    QHash<QString, qint64> liabilities;
    // Registers the currency on first sight, adds the amount to that currency's total, and emits
    // an Item row of (amount, running total). Two EUR accounts of 100 and 250 cents show totals
    // 100, then 350. When currencies is shorter than names, value(i) yields a null QString, and
    // those accounts share one total.
    auto item = [&](ReportRow::Section section, int i, qint64 amount, QHash<QString, qint64> &totals) {
        const QString currency = currencies.value(i);
        if (!order.contains(currency))
            order << currency;
        totals[currency] += amount;
        ReportRow row = figures(ReportRow::Item, section, names.at(i), {amount, totals.value(currency)});
        row.currency = currency;
        table.rows << row;
        step();
    };

    // The asset heading reuses the table's column labels. The other two headings caption their
    // first column "Amount".
    table.rows << heading(ReportRow::Assets, tr("Assets"), table.columnLabels);
    for (int i = 0; i < count; ++i)
        if (isAsset(types.at(i)))
            item(ReportRow::Assets, i, Money::toCents(store.readbalance(names.at(i), 0)), assets);

    table.rows << heading(ReportRow::Liabilities, tr("Liabilities"), {tr("Amount"), tr("Total")});
    for (int i = 0; i < count; ++i)
        if (isLiability(types.at(i)))
            item(ReportRow::Liabilities, i, Money::toCents(store.accountdebt(names.at(i), types.at(i).toInt())),
                 liabilities);

    table.rows << heading(ReportRow::NetWorth, tr("Net Worth"), {tr("Amount"), tr("Total")});
    // A book without accounts still shows its (zero) totals.
    if (order.isEmpty())
        order << QString();
    // Each currency gets three rows. Assets of 50000 and liabilities of 12000 cents give a net
    // worth of 38000.
    for (const QString &currency : order) {
        const qint64 a = assets.value(currency);
        const qint64 l = liabilities.value(currency);
        // Total rows hold a single figure, one column fewer than the item rows.
        QList<ReportRow> totals{figures(ReportRow::Total, ReportRow::Assets, tr("Total Assets"), {a}),
                                figures(ReportRow::Total, ReportRow::Liabilities, tr("Total Liabilities"), {l}),
                                figures(ReportRow::GrandTotal, ReportRow::NetWorth, tr("Net Worth"), {a - l})};
        for (ReportRow &row : totals) {
            row.currency = currency;
            table.rows << row;
        }
    }
    return table;
}
