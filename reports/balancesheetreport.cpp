#include "reports/balancesheetreport.h"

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

ReportTable BalanceSheetReport::compute(const ReportProgress &progress)
{
    ReportTable table;
    table.title = tr("Balance Sheet");
    table.columnLabels = QStringList{tr("Balance"), tr("Total")};

    const QStringList names = store.accnamelist();
    const QStringList types = store.accnametypeidlist();
    const int count = qMin(names.size(), types.size());
    int steps = 0;
    for (int i = 0; i < count; ++i)
        steps += int(isAsset(types.at(i))) + int(isLiability(types.at(i)));
    int done = 0;
    auto step = [&] {
        ++done;
        if (progress)
            progress(done, steps);
    };

    table.rows << heading(ReportRow::Assets, tr("Assets"), table.columnLabels);
    qint64 assets = 0;
    for (int i = 0; i < count; ++i) {
        if (!isAsset(types.at(i)))
            continue;
        const qint64 balance = Money::toCents(store.readbalance(names.at(i), 0));
        assets += balance;
        table.rows << figures(ReportRow::Item, ReportRow::Assets, names.at(i), {balance, assets});
        step();
    }

    table.rows << heading(ReportRow::Liabilities, tr("Liabilities"), {tr("Amount"), tr("Total")});
    qint64 liabilities = 0;
    for (int i = 0; i < count; ++i) {
        if (!isLiability(types.at(i)))
            continue;
        const qint64 owed = Money::toCents(store.accountdebt(names.at(i), types.at(i).toInt()));
        liabilities += owed;
        table.rows << figures(ReportRow::Item, ReportRow::Liabilities, names.at(i), {owed, liabilities});
        step();
    }

    table.rows << heading(ReportRow::NetWorth, tr("Net Worth"), {tr("Amount"), tr("Total")});
    table.rows << figures(ReportRow::Total, ReportRow::Assets, tr("Total Assets"), {assets});
    table.rows << figures(ReportRow::Total, ReportRow::Liabilities, tr("Total Liabilities"), {liabilities});
    table.rows << figures(ReportRow::GrandTotal, ReportRow::NetWorth, tr("Net Worth"), {assets - liabilities});
    return table;
}
