#ifndef CHARTSERIES_H
#define CHARTSERIES_H

#include "charts/chartdata.h"
#include "reports/reportdata.h"
#include "store/schedulestore.h"

// The charts' values taken from the reports' values, never from the book
// itself: the charts show what the report tables show. Only the rows of one
// currency are taken (the first the report names, or the one given).
namespace ChartSeries {

// The expense categories of a statistics table by their year total, largest
// first; categories beyond the first `top` go into one slice "Other", which
// lists them as its parts. A category whose spending falls on two or more of
// its subcategories lists those as its parts. Categories with nothing spent
// are left out.
DonutData expensesByCategory(const ReportTable &statistics, int top = 6, const QString &currency = QString());

// Income, expenses and net per period of a statistics table (its columns
// but the year total).
PeriodBars periods(const ReportTable &statistics, const QString &currency = QString());

// Net worth at each month end of `year`: the balance sheet's net worth now,
// less the change in balances of every month after that month end.
// `monthly` holds the monthly statistics over every account for `year` and
// each later year up to now, in order. Months after `today` are left out.
QList<NetWorthPoint> netWorth(const ReportTable &balanceSheet, const QList<ReportTable> &monthly, int year,
                              const QDate &today, const QString &currency = QString());

// The net worth the schedules lead to: the last point of `actual`, then
// each later month end of the projection with the projected change of the
// accounts of `currency` added. Empty when the schedules change nothing.
QList<NetWorthPoint> projectedNetWorth(const QList<NetWorthPoint> &actual,
                                       const QList<ScheduleStore::Projection> &projection, const QString &currency);

// The currency the charts show for a statistics table: the one given when
// the table has it, else the table's first.
QString chartCurrency(const ReportTable &statistics, const QString &wanted = QString());

} // namespace ChartSeries

#endif
