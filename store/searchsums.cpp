// The figures of a search result: how many records, and their sums.
#include "store/database.h"

bool Database::searchsums(const QString &clause, const QVariantList &values, SearchSums &sums)
{
    sums = SearchSums();
    // Each amount becomes whole cents before it is added.
    const QString sql = QStringLiteral("SELECT COUNT(*), COALESCE(SUM(CAST(ROUND(Income * 100) AS INTEGER)), 0), "
                                       "COALESCE(SUM(CAST(ROUND(Expense * 100) AS INTEGER)), 0) FROM ")
        + clause;
    QSqlQuery query;
    if (!exec(query, sql, values) || !query.next()) {
        logError(tr("search sums error:%1"), query);
        return false;
    }
    sums.count = query.value(0).toLongLong();
    sums.income = query.value(1).toLongLong();
    sums.expense = query.value(2).toLongLong();
    return true;
}
