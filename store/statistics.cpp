// Sums behind the periodic statistics and the financial ratios.
#include "store/database.h"

#include <QSqlError>

// Answers a sentinel instead of a sum: -1.0 when the first ID from itemidlist is -1, -2.0 for an
// empty table name, and 0.0 for an empty group or a failed query. Otherwise it answers the TOTAL
// of Income (kind 1) or Expense (any other kind) for the group's categories, between from and to
// inclusive.
double Database::staticstotal(const QString &accountTable, const QString &from, const QString &to, int hierarchy,
                              int kind)
{
    const QStringList ids = itemidlist(hierarchy);
    // This test runs before the table-name test, so a -1 lookup wins even when the table name is
    // also empty.
    if (!ids.isEmpty() && intOf(ids.first()) == -1)
        return -1.0;
    if (accountTable.isEmpty())
        return -2.0;
    if (ids.isEmpty())
        return 0.0;

    // One statement over the whole group instead of one per category.
    QStringList marks;
    QVariantList values;
    // The IDs are bound first, then from and to, matching the order of the placeholders in the
    // statement; three IDs give "?,?,?" and the values id1,id2,id3,from,to.
    for (const QString &id : ids) {
        marks << QStringLiteral("?");
        values << intOf(id);
    }
    values << from << to;
    const QString column = kind == 1 ? QStringLiteral("Income") : QStringLiteral("Expense");
    const QString sql = QStringLiteral("SELECT TOTAL(%1) FROM %2 WHERE ItemOfInExp IN (%3) "
                                       "AND ExchangeDate >= ? AND ExchangeDate <= ? ")
                            .arg(column, quoteName(accountTable), marks.join(QLatin1Char(',')));
    QSqlQuery query;
    if (!exec(query, sql, values)) {
        log.debug(tr("account:%1 error:%2").arg(accountTable, query.lastError().text()));
        return 0.0;
    }
    // TOTAL answers 0.0 rather than NULL when no row matches.
    return query.next() ? query.value(0).toDouble() : 0.0;
}

// The sums are cleared first, so a failed query leaves them empty. Unlike staticstotal, the upper
// bound here is exclusive.
bool Database::groupmonthsums(const QString &accountTable, const QString &from, const QString &to,
                              QList<GroupMonthSum> &sums)
{
    sums.clear();
    // Records are first summed per category and month, then the few category
    // rows are folded into their groups.
    const QString sql = QStringLiteral(
                            "SELECT c.hierarchy, s.month, TOTAL(s.income), TOTAL(s.expense) FROM "
                            "(SELECT ItemOfInExp AS item, CAST(substr(ExchangeDate, 6, 2) AS INTEGER) AS month, "
                            "TOTAL(Income) AS income, TOTAL(Expense) AS expense FROM %1 "
                            "WHERE ExchangeDate >= ? AND ExchangeDate < ? GROUP BY 1, 2) s "
                            "JOIN Vek_ItemOfInExp c ON c.ID = s.item GROUP BY 1, 2")
                            .arg(quoteName(accountTable));
    QSqlQuery query;
    query.setForwardOnly(true);
    if (!exec(query, sql, {from, to})) {
        log.debug(tr("account:%1 error:%2").arg(accountTable, query.lastError().text()));
        return false;
    }
    while (query.next()) {
        // The month is the two characters from position 6 of ExchangeDate, which is the month for
        // a yyyy-MM-dd date. A value outside 1..12 means the date did not have that shape, and the
        // row is skipped.
        const int month = query.value(1).toInt();
        if (month < 1 || month > 12)
            continue;
        // Categories missing from Vek_ItemOfInExp are dropped by the join. The fields go in the
        // order hierarchy, month, income, expense.
        sums.append({query.value(0).toInt(), month, query.value(2).toDouble(), query.value(3).toDouble()});
    }
    return true;
}
