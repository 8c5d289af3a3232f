#include "reports/statisticsreport.h"

#include <QHash>
#include <QVector>

#include "log/logfile.h"
#include "store/database.h"
#include "store/money.h"

namespace {

// Cents of one kind (income or expense) per category group and period.
using GroupSums = QHash<int, QVector<qint64>>;

QString yearText(int year)
{
    return QStringLiteral("%1").arg(year, 4, 10, QLatin1Char('0'));
}

} // namespace

StatisticsReport::StatisticsReport(Database &store, Logfile *log)
    : store(store), log(log)
{
}

QString StatisticsReport::title(ReportTable::Period period)
{
    switch (period) {
    case ReportTable::Monthly:
        return tr("                     Month").trimmed();
    case ReportTable::Quarterly:
        return tr("                  Quarterly").trimmed();
    default:
        return tr("                  Annual").trimmed();
    }
}

QStringList StatisticsReport::columnLabels(ReportTable::Period period, int year)
{
    QStringList labels;
    if (period == ReportTable::Monthly)
        labels << tr("Jan") << tr("Feb") << tr("Mar") << tr("Apr") << tr("May") << tr("Jun") << tr("Jul")
               << tr("Aug") << tr("Sep") << tr("Oct") << tr("Nov") << tr("Dec");
    else if (period == ReportTable::Quarterly)
        labels << tr("First Quarter") << tr("Second Quarter") << tr("Third Quater") << tr("Fourth Quater");
    else
        labels << tr("%1 Year").arg(yearText(year));
    labels << tr("All Year");
    return labels;
}

ReportTable StatisticsReport::compute(const QStringList &accounts, int year, ReportTable::Period period,
                                      const ReportProgress &progress)
{
    const int periods = period == ReportTable::NoPeriod ? 1 : int(period);
    ReportTable table;
    table.period = period == ReportTable::NoPeriod ? ReportTable::Annual : period;
    table.title = title(table.period);
    table.columnLabels = columnLabels(table.period, year);

    const QStringList categories = store.itemofinexplist(0);
    const int steps = accounts.size() + 2 * categories.size();
    int done = 0;
    auto step = [&] {
        ++done;
        if (progress)
            progress(done, steps);
    };

    // One grouped statement per account, folded into the report's periods. A
    // record belongs to the period of its month, so every record of the year
    // is counted exactly once. "24:00:00" sorts after every stamp of the
    // last day and before the next year.
    const int monthsPerPeriod = 12 / periods;
    const QString from = yearText(year) + QStringLiteral("-01-01 00:00:00");
    const QString to = yearText(year) + QStringLiteral("-12-31 24:00:00");
    GroupSums incomeSums;
    GroupSums expenseSums;
    QList<Database::GroupMonthSum> sums;
    for (const QString &account : accounts) {
        step();
        if (account.isEmpty()) {
            if (log)
                log->debug(tr("accname is empty"));
            continue;
        }
        if (!store.groupmonthsums(account, from, to, sums))
            continue;
        for (const Database::GroupMonthSum &s : sums) {
            const int p = (s.month - 1) / monthsPerPeriod;
            QVector<qint64> &in = incomeSums[s.hierarchy];
            QVector<qint64> &out = expenseSums[s.hierarchy];
            if (in.isEmpty())
                in.fill(0, periods);
            if (out.isEmpty())
                out.fill(0, periods);
            in[p] += Money::toCents(s.income);
            out[p] += Money::toCents(s.expense);
        }
    }

    // One section: a row per top-level category of the kind, then its total.
    auto section = [&](QChar marker, const GroupSums &groupSums, ReportRow::Section kind, const QString &totalLabel) {
        QVector<qint64> totals(periods + 1, 0);
        bool sharedRowWritten = false;
        for (const QString &entry : categories) {
            step();
            if (!entry.startsWith(marker) || entry.mid(1).startsWith(QLatin1String("    ")))
                continue;
            const QString name = entry.mid(1);
            const QStringList action = store.itemidaction(name);
            if (action.size() < 3) {
                if (log)
                    log->debug(tr("category id action heriar get error"));
                continue;
            }
            const int hierarchy = Database::intOf(action.at(2));
            if (hierarchy == 0) {
                if (sharedRowWritten)
                    continue;
                sharedRowWritten = true;
            }
            ReportRow row;
            row.kind = ReportRow::Item;
            row.section = kind;
            row.label = name;
            const QVector<qint64> amounts = groupSums.value(hierarchy, QVector<qint64>(periods, 0));
            qint64 rowTotal = 0;
            for (int p = 0; p < periods; ++p) {
                row.cells << amounts.at(p);
                rowTotal += amounts.at(p);
                totals[p] += amounts.at(p);
            }
            row.cells << rowTotal;
            totals[periods] += rowTotal;
            table.rows << row;
        }
        ReportRow total;
        total.kind = ReportRow::Total;
        total.section = kind;
        total.label = totalLabel;
        total.cells = totals;
        table.rows << total;
        return total.cells;
    };

    const QList<qint64> income = section(QLatin1Char('+'), incomeSums, ReportRow::Income, tr("Total income"));
    const QList<qint64> expense = section(QLatin1Char('-'), expenseSums, ReportRow::Expense, tr("Total expense"));
    ReportRow result;
    result.kind = ReportRow::GrandTotal;
    result.label = tr("Total");
    for (int c = 0; c <= periods; ++c)
        result.cells << income.at(c) - expense.at(c);
    table.rows << result;
    return table;
}
