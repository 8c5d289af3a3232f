// Sums in cents behind the reports that tell income and expense from the
// movements between the book's own accounts.
#include "store/database.h"

#include <QSqlError>

bool Database::flowsums(const QString &accountTable, const QString &from, const QString &to,
                        QList<FlowSum> &sums)
{
    sums.clear();
    // Only the card layout has a fee column.
    const QString fee = layoutOf(acctypeId(accountTable)) == 2 ? QStringLiteral("Fee") : QStringLiteral("0");
    // Each amount becomes whole cents before it is added, so no sum carries
    // the residue of binary fractions.
    const QString sql =
        QStringLiteral("SELECT s.item, c.hierarchy, s.month, s.partner, s.income, s.expense, s.fee FROM "
                       "(SELECT ItemOfInExp AS item, CAST(substr(ExchangeDate, 6, 2) AS INTEGER) AS month, "
                       "CASE WHEN AccNamID >= 0 AND AccName <> ? "
                       "AND AccName IN (SELECT AccName FROM Vek_AccProp) THEN AccName ELSE '' END AS partner, "
                       "COALESCE(SUM(CAST(ROUND(Income * 100) AS INTEGER)), 0) AS income, "
                       "COALESCE(SUM(CAST(ROUND(Expense * 100) AS INTEGER)), 0) AS expense, "
                       "COALESCE(SUM(CAST(ROUND(%2 * 100) AS INTEGER)), 0) AS fee FROM %1 "
                       "WHERE ExchangeDate >= ? AND ExchangeDate < ? GROUP BY 1, 2, 3) s "
                       "JOIN Vek_ItemOfInExp c ON c.ID = s.item")
            .arg(quoteName(accountTable), fee);
    QSqlQuery query;
    query.setForwardOnly(true);
    if (!exec(query, sql, {accountTable, from, to})) {
        log.debug(tr("account:%1 error:%2").arg(accountTable, query.lastError().text()));
        return false;
    }
    while (query.next()) {
        const int month = query.value(2).toInt();
        if (month < 1 || month > 12)
            continue;
        sums.append({query.value(0).toInt(), query.value(1).toInt(), month, query.value(3).toString(),
                     query.value(4).toLongLong(), query.value(5).toLongLong(), query.value(6).toLongLong()});
    }
    return true;
}

QStringList Database::acccurrencycodelist()
{
    QStringList codes{QString()};
    codes << columnOf(QStringLiteral("SELECT COALESCE(c.CurrCode, '') FROM Vek_AccProp a "
                                     "LEFT JOIN Vek_WorldCurrency c ON c.ID = a.AccCurrencyID ORDER BY a.ID"));
    return codes;
}
