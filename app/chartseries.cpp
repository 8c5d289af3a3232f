/*
 * Turns report tables into chart series without reading the book. Each function first narrows a
 * table to one currency's rows, with chartCurrency() choosing which, then picks rows by kind and
 * section and reads their cells by column. expensesByCategory() builds donut slices and periods()
 * the bars per column. netWorth() walks month ends back from today's net worth, and
 * projectedNetWorth() extends its last point with the schedules' projection. Missing rows and
 * columns read as 0.
 */
#include "app/chartseries.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

// The rows of one currency, in order.
QList<ReportRow> rowsOf(const ReportTable &table, const QString &currency)
{
    QList<ReportRow> rows;
    for (const ReportRow &row : table.rows)
        if (row.currency == currency)
            rows << row;
    return rows;
}

// Returns the first matching row; when none matches it is nullptr, which cellAt() reads as 0.
const ReportRow *findIn(const QList<ReportRow> &rows, ReportRow::Kind kind, ReportRow::Section section)
{
    for (const ReportRow &row : rows)
        if (row.kind == kind && row.section == section)
            return &row;
    return nullptr;
}

qint64 cellAt(const ReportRow *row, int column)
{
    // A null row or a column outside its cells yields 0, so a table without a total row still
    // charts as zeros.
    return row && column >= 0 && column < row->cells.size() ? row->cells.at(column) : 0;
}

} // namespace

namespace ChartSeries {

QString chartCurrency(const ReportTable &statistics, const QString &wanted)
{
    // A wanted currency the table lacks falls back to the first. A table without currencies yields
    // an empty text, which then matches only rows with an empty currency.
    if (!wanted.isEmpty() && statistics.currencies.contains(wanted))
        return wanted;
    return statistics.currencies.isEmpty() ? QString() : statistics.currencies.first();
}

DonutData expensesByCategory(const ReportTable &statistics, int top, const QString &currency)
{
    const QString shown = chartCurrency(statistics, currency);
    QList<ChartSlice> categories;
    for (const ReportRow &row : rowsOf(statistics, shown)) {
        if (row.kind != ReportRow::Item || row.section != ReportRow::Expense || row.cells.isEmpty())
            continue;
        // A refund larger than the spending leaves nothing to draw.
        if (row.cells.last() <= 0)
            continue;
        ChartSlice slice{row.label, row.cells.last(), {}};
        // Its subcategories, when there is more than the category itself.
        for (const ReportRow &part : row.parts)
            if (!part.cells.isEmpty() && part.cells.last() > 0)
                slice.parts << ChartSlice{part.label, part.cells.last(), {}};
        // One subcategory alone would repeat the category, so parts are kept only from two on.
        if (slice.parts.size() < 2)
            slice.parts.clear();
        std::stable_sort(slice.parts.begin(), slice.parts.end(),
                         [](const ChartSlice &a, const ChartSlice &b) { return a.cents > b.cents; });
        categories << slice;
    }
    // Largest first; equal amounts keep the report's order.
    std::stable_sort(categories.begin(), categories.end(),
                     [](const ChartSlice &a, const ChartSlice &b) { return a.cents > b.cents; });
    DonutData donut;
    // Worked example with top 6: 7 categories are all shown, since an Other of one would only hide
    // a name. 9 give the 6 largest plus Other, which holds the last 3 and their sum. A top below 1
    // counts as 1.
    top = qMax(1, top);
    // A single category beyond the top ones needs no slice of its own name.
    if (categories.size() <= top + 1) {
        donut.slices = categories;
        return donut;
    }
    donut.slices = categories.mid(0, top);
    ChartSlice other;
    other.label = QCoreApplication::translate("ChartSeries", "Other");
    other.parts = categories.mid(top);
    for (const ChartSlice &part : std::as_const(other.parts))
        other.cents += part.cents;
    donut.slices << other;
    return donut;
}

PeriodBars periods(const ReportTable &statistics, const QString &currency)
{
    const QList<ReportRow> rows = rowsOf(statistics, chartCurrency(statistics, currency));
    const ReportRow *income = findIn(rows, ReportRow::Total, ReportRow::Income);
    const ReportRow *expense = findIn(rows, ReportRow::Total, ReportRow::Expense);
    PeriodBars bars;
    // The last column is the year total.
    const int count = qMax(0, int(statistics.columnLabels.size()) - 1);
    for (int c = 0; c < count; ++c) {
        bars.periods << statistics.columnLabels.at(c);
        bars.income << cellAt(income, c);
        bars.expense << cellAt(expense, c);
        bars.net << cellAt(income, c) - cellAt(expense, c);
    }
    return bars;
}

QList<NetWorthPoint> netWorth(const ReportTable &balanceSheet, const QList<ReportTable> &monthly, int year,
                              const QDate &today, const QString &currency)
{
    // The net worth of the currency given, else of the first currency.
    const ReportRow *now = nullptr;
    for (const ReportRow &row : balanceSheet.rows) {
        if (row.kind != ReportRow::GrandTotal || row.section != ReportRow::NetWorth)
            continue;
        // The first net-worth grand total is taken. A later one replaces it only if that one has
        // the wanted currency and the first does not.
        if (!now || (row.currency == currency && now->currency != currency))
            now = &row;
    }
    if (!now)
        return {};
    const QString shown = now->currency;

    // The change in balances of each month, from January of `year` on.
    QList<qint64> changes;
    for (const ReportTable &table : monthly) {
        const ReportRow *change = findIn(rowsOf(table, shown), ReportRow::Total, ReportRow::NetWorth);
        for (int m = 0; m < 12; ++m)
            changes << cellAt(change, m);
    }
    // Going back from now: each month end is the later one less what the
    // month after it changed.
    qint64 worth = cellAt(now, 0);
    QList<qint64> ends(changes.size(), 0);
    for (int i = int(changes.size()) - 1; i >= 0; --i) {
        ends[i] = worth;
        worth -= changes.at(i);
    }
    QList<NetWorthPoint> points;
    // Only the first 12 ends, those of year, become points; the first month that starts after
    // today ends the list.
    for (int m = 0; m < 12 && m < ends.size(); ++m) {
        const QDate end = QDate(year, m + 1, 1).addMonths(1).addDays(-1);
        if (today.isValid() && QDate(year, m + 1, 1) > today)
            break;
        points << NetWorthPoint{end, ends.at(m)};
    }
    return points;
}

QList<NetWorthPoint> projectedNetWorth(const QList<NetWorthPoint> &actual,
                                       const QList<ScheduleStore::Projection> &projection, const QString &currency)
{
    if (actual.isEmpty() || projection.isEmpty())
        return {};
    const NetWorthPoint from = actual.last();
    QList<NetWorthPoint> points{from};
    bool changes = false;
    // Every projection is read against the month ends of the first. balances.value(m) reads 0 for
    // a month a projection lacks.
    const QList<QDate> &ends = projection.first().monthEnds;
    for (int m = 0; m < ends.size(); ++m) {
        if (ends.at(m) <= from.date)
            continue;
        qint64 change = 0;
        for (const ScheduleStore::Projection &p : projection)
            if (currency.isEmpty() || p.currency == currency)
                change += p.balances.value(m) - p.now;
        changes = changes || change != 0;
        points << NetWorthPoint{ends.at(m), from.cents + change};
    }
    // A projection that changes nothing gives no line at all, not a flat one.
    return changes ? points : QList<NetWorthPoint>{};
}

} // namespace ChartSeries
