#include "reports/statisticsreport.h"

#include <QHash>
#include <QMap>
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

AccountKinds AccountKinds::read(Database &store)
{
    AccountKinds kinds;
    const QStringList names = store.accnamelist();
    const QStringList typeIds = store.accnametypeidlist();
    const QStringList codes = store.acccurrencycodelist();
    for (int i = 1; i < qMin(names.size(), typeIds.size()); ++i) {
        kinds.types.insert(names.at(i), Database::intOf(typeIds.at(i)));
        kinds.currencies.insert(names.at(i), codes.value(i));
    }
    return kinds;
}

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

StatisticsReport::Movement StatisticsReport::movementOf(int accountType, int category, bool incoming,
                                                        int partnerType)
{
    // The reserved categories name what the record is: the opening record of
    // a new account, and the principal of loans lent (Loan, Receivables) and
    // borrowed (Borrow, Payment).
    if (category == 16)
        return Opening;
    if (category == 5 || category == 6)
        return LoansLent;
    if (category == 7 || category == 8)
        return LoansBorrowed;
    // Money paid into a credit card settles its debt, from wherever it came;
    // the paying half of a linked pair is the other side of that payment.
    if (accountType == 3 && incoming && (category == 0 || category == 2))
        return CardRepayments;
    if (partnerType == 3 && !incoming)
        return CardRepayments;
    // Either half of a transfer or of a record with a capital source.
    if (partnerType >= 0)
        return Transfers;
    return Counted;
}

QStringList StatisticsReport::movementLabels()
{
    return {tr("Opening balances"), tr("Transfers between accounts"), tr("Credit card repayments"),
            tr("Loans lent and collected"), tr("Loans borrowed and repaid")};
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

    // The type and currency of every account, for the record's own account
    // and for its partner.
    const AccountKinds kinds = AccountKinds::read(store);
    const QHash<QString, int> &types = kinds.types;
    const QHash<QString, QString> &currencies = kinds.currencies;
    // Amounts of different currencies are never added: the chosen accounts
    // of each currency get a table of their own, in the order the currencies
    // first appear. Names that are no account go with the first.
    for (const QString &account : accounts)
        if (currencies.contains(account) && !table.currencies.contains(currencies.value(account)))
            table.currencies << currencies.value(account);
    if (table.currencies.isEmpty())
        table.currencies << QString();
    QHash<QString, QStringList> accountsOf;
    for (const QString &account : accounts)
        accountsOf[currencies.value(account, table.currencies.first())] << account;

    const int steps = accounts.size() + int(table.currencies.size()) * 2 * int(categories.size());
    int done = 0;
    auto step = [&] {
        ++done;
        if (progress)
            progress(done, steps);
    };

    // The rows of one currency's accounts.
    auto block = [&](const QStringList &blockAccounts) {
        // One grouped statement per account, folded into the report's
        // periods. A record belongs to the period of its month, so every
        // record of the year is counted exactly once. "24:00:00" sorts after
        // every stamp of the last day and before the next year.
        const int monthsPerPeriod = 12 / periods;
        const QString from = yearText(year) + QStringLiteral("-01-01 00:00:00");
        const QString to = yearText(year) + QStringLiteral("-12-31 24:00:00");
        GroupSums incomeSums;
        GroupSums expenseSums;
        QVector<QVector<qint64>> movements(MovementKinds, QVector<qint64>(periods, 0));
        QList<Database::FlowSum> sums;
        auto cellsOf = [periods](GroupSums &groups, int hierarchy) -> QVector<qint64> & {
            QVector<qint64> &cells = groups[hierarchy];
            if (cells.isEmpty())
                cells.fill(0, periods);
            return cells;
        };
        // The expense of each category within its group, for the parts of
        // the group's row.
        QHash<int, QMap<int, QVector<qint64>>> expenseParts;
        auto partOf = [periods, &expenseParts](int hierarchy, int category) -> QVector<qint64> & {
            QVector<qint64> &cells = expenseParts[hierarchy][category];
            if (cells.isEmpty())
                cells.fill(0, periods);
            return cells;
        };
        for (const QString &account : blockAccounts) {
            step();
            if (account.isEmpty()) {
                if (log)
                    log->debug(tr("accname is empty"));
                continue;
            }
            if (!store.flowsums(account, from, to, sums))
                continue;
            const int type = types.value(account, -1);
            for (const Database::FlowSum &s : sums) {
                const int p = (s.month - 1) / monthsPerPeriod;
                const int partnerType = s.partner.isEmpty() ? -1 : types.value(s.partner, -1);
                // A debit-and-credit account records the claim, not the money:
                // a loan paid out raises what it holds.
                const int sign = type == 4 ? -1 : 1;
                const Movement in = movementOf(type, s.category, true, partnerType);
                const Movement out = movementOf(type, s.category, false, partnerType);
                if (in == Counted)
                    cellsOf(incomeSums, s.hierarchy)[p] += s.income;
                else
                    movements[in][p] += sign * s.income;
                if (out == Counted) {
                    cellsOf(expenseSums, s.hierarchy)[p] += s.expense;
                    partOf(s.hierarchy, s.category)[p] += s.expense;
                } else {
                    movements[out][p] -= sign * s.expense;
                }
                // Fees are always spent, whatever the record moved.
                cellsOf(expenseSums, s.hierarchy)[p] += s.fee;
                if (s.fee != 0)
                    partOf(s.hierarchy, s.category)[p] += s.fee;
            }
        }

        auto figures = [&](ReportRow &row, const QVector<qint64> &amounts, QVector<qint64> &totals) {
            qint64 rowTotal = 0;
            for (int p = 0; p < periods; ++p) {
                row.cells << amounts.at(p);
                rowTotal += amounts.at(p);
                totals[p] += amounts.at(p);
            }
            row.cells << rowTotal;
            totals[periods] += rowTotal;
        };

        // One section: a row per top-level category of the kind, then its total.
        auto section = [&](QChar marker, const GroupSums &groupSums, ReportRow::Section kind,
                           const QString &totalLabel) {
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
                figures(row, groupSums.value(hierarchy, QVector<qint64>(periods, 0)), totals);
                if (kind == ReportRow::Expense) {
                    const QMap<int, QVector<qint64>> parts = expenseParts.value(hierarchy);
                    for (auto part = parts.cbegin(); part != parts.cend(); ++part) {
                        ReportRow partRow;
                        partRow.kind = ReportRow::Item;
                        partRow.section = kind;
                        partRow.label = store.itemname(part.key());
                        QVector<qint64> unused(periods + 1, 0);
                        figures(partRow, part.value(), unused);
                        row.parts << partRow;
                    }
                }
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

        // The movements between the book's own accounts, each kind as money in
        // minus money out, so that the result and this section together are
        // what the chosen accounts' balances changed by.
        ReportRow heading;
        heading.kind = ReportRow::Heading;
        heading.section = ReportRow::Transfers;
        heading.label = tr("Transfers and loans");
        heading.captions = table.columnLabels;
        table.rows << heading;
        QVector<qint64> moved(periods + 1, 0);
        const QStringList labels = movementLabels();
        for (int kind = 0; kind < MovementKinds; ++kind) {
            ReportRow row;
            row.kind = ReportRow::Item;
            row.section = ReportRow::Transfers;
            row.label = labels.at(kind);
            figures(row, movements.at(kind), moved);
            table.rows << row;
        }
        ReportRow movedTotal;
        movedTotal.kind = ReportRow::Total;
        movedTotal.section = ReportRow::Transfers;
        movedTotal.label = tr("Total transfers and loans");
        movedTotal.cells = moved;
        table.rows << movedTotal;
        ReportRow change;
        change.kind = ReportRow::Total;
        change.section = ReportRow::NetWorth;
        change.label = tr("Change in balances");
        for (int c = 0; c <= periods; ++c)
            change.cells << result.cells.at(c) + moved.at(c);
        table.rows << change;
    };

    for (const QString &currency : std::as_const(table.currencies)) {
        const int first = table.rows.size();
        block(accountsOf.value(currency));
        for (int i = first; i < table.rows.size(); ++i)
            table.rows[i].currency = currency;
    }
    return table;
}
