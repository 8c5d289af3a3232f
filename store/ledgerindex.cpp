// The ledger-order index of the account tables.
#include "store/database.h"

#include <QSqlError>

namespace {

const char *const indexPrefix = "Vek_Ledger_";

// Card layout 2 also carries Fee, while layouts 0, 1 and 4 share the other column list. Any other
// layout, including -1, gives an empty list, which makes addLedgerIndex give up.
QString indexColumns(int layout)
{
    switch (layout) {
    case 2:
        return QStringLiteral("ExchangeDate,ID,ItemOfInExp,Income,Expense,Fee,AccNamID,AccName");
    case 0:
    case 1:
    case 4:
        return QStringLiteral("ExchangeDate,ID,ItemOfInExp,Income,Expense,AccNamID,AccName");
    default:
        return QString();
    }
}

} // namespace

// Counts indexes on the table whose name starts with the prefix, with the table name compared
// case-insensitively. A failed query counts as no index.
bool Database::hasLedgerIndex(const QString &table)
{
    QSqlQuery query;
    return exec(query,
                QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'index' AND lower(tbl_name) = lower(?) "
                               "AND substr(name, 1, %1) = ?")
                    .arg(qstrlen(indexPrefix)),
                {table, QLatin1String(indexPrefix)})
        && query.next() && query.value(0).toInt() > 0;
}

bool Database::addLedgerIndex(const QString &table, int type)
{
    const QString columns = indexColumns(layoutOf(type));
    if (columns.isEmpty())
        return false;
    // A renamed account keeps the index named after its old name; a new
    // account of that name gets the next free one.
    const QString base = QLatin1String(indexPrefix) + table;
    QString name = base;
    // Tries base, then base_2, base_3 and so on until sqlite_master has no object of that name in
    // any letter case. For example, if a renamed account still holds Vek_Ledger_Cash, a new "Cash"
    // gets Vek_Ledger_Cash_2.
    for (int n = 2;; ++n) {
        QSqlQuery taken;
        if (!exec(taken, QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE lower(name) = lower(?)"), {name})
            || !taken.next()) {
            logError(tr("New Account command failedd:%1"), taken);
            return false;
        }
        if (taken.value(0).toInt() == 0)
            break;
        name = base + QLatin1Char('_') + QString::number(n);
    }
    QSqlQuery query;
    if (!exec(query, QStringLiteral("CREATE INDEX %1 ON %2(%3)").arg(quoteName(name), quoteName(table), columns))) {
        logError(tr("New Account command failedd:%1"), query);
        return false;
    }
    return true;
}

bool Database::ensureLedgerIndexes()
{
    QSqlQuery query;
    // Only accounts whose table actually exists are indexed, in ID order.
    if (!exec(query, QStringLiteral("SELECT AccName, accTypeID FROM Vek_AccProp WHERE AccName IN "
                                    "(SELECT name FROM sqlite_master WHERE type = 'table') ORDER BY ID")))
        return false;
    QList<QPair<QString, int>> accounts;
    while (query.next())
        accounts.append({query.value(0).toString(), query.value(1).toInt()});
    // Ends the read before the loop issues its own statements on the same connection.
    query.finish();
    bool ok = true;
    // A failure does not stop the loop, so the remaining accounts still get their index, and the
    // result reports false.
    for (const auto &account : std::as_const(accounts)) {
        if (!hasLedgerIndex(account.first) && !addLedgerIndex(account.first, account.second))
            ok = false;
    }
    return ok;
}
