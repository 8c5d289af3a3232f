// Account balances: computed from the account table when asked for and copied
// into the account's property row on request.
#include "store/database.h"

#include <QSqlError>

#include "app/clock.h"

double Database::readbalance(const QString &name, int kind)
{
    if (name.isEmpty())
        return 0;
    // The balance is the running total on the last row in date order, which
    // covers every dated row: the plain total over those rows.
    QString sql;
    switch (acctypeId(name)) {
    case 0:
    case 1:
    case 5:
        sql = QStringLiteral("SELECT ROUND(sum(Income-Expense),2) FROM %1 WHERE ExchangeDate IS NOT NULL");
        break;
    case 2:
    case 3:
        sql = QStringLiteral("SELECT ROUND(sum(Income-Expense-Fee),2) FROM %1 WHERE ExchangeDate IS NOT NULL");
        break;
    case 4:
        sql = kind == 0 ? QStringLiteral("SELECT ROUND(abs(sum(Income-Expense)),2) FROM %1 WHERE ItemOfInExp>=5 AND "
                                         "ItemOfInExp<=6 AND ExchangeDate IS NOT NULL")
                        : QStringLiteral("SELECT ROUND(sum(Income-Expense),2) FROM %1 WHERE ItemOfInExp>=7 AND "
                                         "ItemOfInExp<=8 AND ExchangeDate IS NOT NULL");
        break;
    default:
        break;
    }
    QSqlQuery query;
    if (sql.isEmpty() || !exec(query, sql.arg(quoteName(name)))) {
        log.debug(tr("account:%1 error:%2").arg(name, sql.isEmpty() ? tr("no such account") : query.lastError().text()));
        return 0;
    }
    QVariant value;
    if (query.next())
        value = query.value(0);
    log.debug(tr("account :%1 bal:%2").arg(name, value.isNull() ? QString() : value.toString()));
    return value.isNull() ? 0 : value.toDouble();
}

bool Database::accbalances(const QString &name, double balance)
{
    QSqlQuery query;
    if (!exec(query, QStringLiteral("update Vek_AccProp set AccBalances =?,LastExchangeDate = ?  where AccName = ?"),
              {numberText(balance), Clock::now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")), name})) {
        log.debug(tr("Account the balance of the property and the last date of update failedd"));
        logError(tr("account properties  update command failedd:%1"), query);
        return false;
    }
    return true;
}

double Database::accountdebt(const QString &name, int type)
{
    if (type == 3) {
        const double balance = readbalance(name, 0);
        return balance == 0 ? 0 : -balance;
    }
    if (type == 4)
        return readbalance(name, 1);
    return 0;
}
