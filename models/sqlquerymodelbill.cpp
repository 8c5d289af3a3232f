#include "models/sqlquerymodelbill.h"

#include <QDebug>
#include <QSqlQuery>

#include "store/database.h"

namespace {

// Running figures are window sums in ExchangeDate order. The default RANGE
// frame takes in every row with the same time stamp, so such rows share one
// figure that includes all of them; a sum over no rows stays NULL. Rows
// without a time stamp come first in that order, but no sum counts them and
// their own figure stays NULL, as a comparison with NULL never holds.
const char *const runningWindow = " WINDOW w AS (ORDER BY ExchangeDate)";

QString runningSum(const QString &amount, const QString &condition = QString())
{
    QString filter = QStringLiteral("ExchangeDate IS NOT NULL");
    if (!condition.isEmpty())
        filter = condition + QStringLiteral(" AND ") + filter;
    return QStringLiteral("sum(%1) FILTER (WHERE %2) OVER w").arg(amount, filter);
}

} // namespace

SqlQueryModelBill::SqlQueryModelBill(QObject *parent)
    : QSqlQueryModel(parent)
{
    queryText.clear();
    accountType = -1;
    searchMode = 0;
}

SqlQueryModelBill::~SqlQueryModelBill() = default;

QString SqlQueryModelBill::ledgerStatement(int type, const QString &quotedTable)
{
    QString head;
    switch (type) {
    case 0:
    case 5:
        head = QStringLiteral("SELECT ID,ExchangeDate,ItemOfInExp,NameOfCommodity,Amount,Income,Expense,"
                              "Contributive,ShareIn,Purpose,ROUND(%1,2),PurchaseType,Description")
                   .arg(runningSum(QStringLiteral("Income-Expense")));
        break;
    case 1:
        head = QStringLiteral("SELECT ID,ExchangeDate,ItemOfInExp,TradeCode,Income,Expense,Operator,Checker,"
                              "ROUND(%1,2),Description")
                   .arg(runningSum(QStringLiteral("Income-Expense")));
        break;
    case 2:
        head = QStringLiteral("SELECT ID,ExchangeDate,ItemOfInExp,Income,Expense,Fee,BankCode,TransactionNo,"
                              "Operator,TransferredTo,ROUND(%1,2),PurchaseType,SwipeTheCard,HostIndex,Description")
                   .arg(runningSum(QStringLiteral("Income-Expense-Fee")));
        break;
    case 3:
        head = QStringLiteral("SELECT ID,ExchangeDate,ItemOfInExp,Income,Expense,Fee,BankCode,TransactionNo,"
                              "Operator,TransferredTo,ROUND(abs(%1),2),PurchaseType,SwipeTheCard,HostIndex,"
                              "Description")
                   .arg(runningSum(QStringLiteral("Income-Expense-Fee")));
        break;
    case 4:
        head = QStringLiteral("SELECT ID,ExchangeDate,ItemOfInExp,Income,Expense,InterestRates,SourseOfFunds,"
                              "Person,ROUND(abs(%1),2),ROUND(%2,2),Description")
                   .arg(runningSum(QStringLiteral("Income-Expense"),
                                   QStringLiteral("ItemOfInExp>=5 AND ItemOfInExp<=6")),
                        runningSum(QStringLiteral("Income-Expense"),
                                   QStringLiteral("ItemOfInExp>=7 AND ItemOfInExp<=8")));
        break;
    default:
        return QString();
    }
    return head + QStringLiteral(" FROM ") + quotedTable + QLatin1String(runningWindow)
        + QStringLiteral(" ORDER BY ExchangeDate");
}

QString SqlQueryModelBill::searchPrefix(int type)
{
    switch (type) {
    case 0:
    case 5:
        return QStringLiteral("SELECT ID,ExchangeDate,ItemOfInExp,NameOfCommodity,Amount,Income,Expense,"
                              "Contributive,ShareIn,Purpose,PurchaseType,Description  FROM ");
    case 1:
        return QStringLiteral("SELECT ID,ExchangeDate,ItemOfInExp,TradeCode,Income,Expense,Operator,Checker,"
                              "Description  FROM ");
    case 2:
    case 3:
        return QStringLiteral("SELECT ID,ExchangeDate,ItemOfInExp,Income,Expense,Fee,BankCode,TransactionNo,"
                              "Operator,TransferredTo,PurchaseType,SwipeTheCard,HostIndex,Description  FROM ");
    case 4:
        return QStringLiteral("SELECT ID,ExchangeDate,ItemOfInExp,Income,Expense,InterestRates,SourseOfFunds,"
                              "Person,Description FROM ");
    default:
        return QString();
    }
}

void SqlQueryModelBill::setQuery(const QString &table, int type)
{
    accountType = type;
    const QString sql = ledgerStatement(type, Database::quoteName(table));
    if (!sql.isEmpty())
        queryText = sql;
    searchMode = 0;
    run(queryText, {});
}

void SqlQueryModelBill::find(int type, const QString &clause, const QVariantList &values)
{
    accountType = type;
    const QString prefix = searchPrefix(type);
    if (!prefix.isEmpty())
        queryText = prefix;
    qDebug() << "set Query.....";
    searchMode = 1;
    run(queryText + clause + QStringLiteral(" ORDER BY ExchangeDate"), values);
}

void SqlQueryModelBill::forgetNames() const
{
    names.clear();
    namesLoaded = false;
    namesOk = false;
}

void SqlQueryModelBill::run(const QString &sql, const QVariantList &values)
{
    forgetNames();
    QSqlQuery query;
    if (query.prepare(sql)) {
        for (const QVariant &value : values)
            query.addBindValue(value);
        query.exec();
    }
    QSqlQueryModel::setQuery(std::move(query));
}

bool SqlQueryModelBill::isCategoryColumn(int column) const
{
    switch (column) {
    case 2:
        return true;
    case 11:
        return searchMode == 0 && (accountType == 0 || accountType == 2 || accountType == 3 || accountType == 5);
    case 12:
        return searchMode == 0 && (accountType == 2 || accountType == 3);
    default:
        return false;
    }
}

void SqlQueryModelBill::loadNames() const
{
    namesLoaded = true;
    // The names hold for the cells painted before control returns to the
    // event loop; a category renamed after that is read afresh.
    QMetaObject::invokeMethod(
        const_cast<SqlQueryModelBill *>(this), [this] { forgetNames(); }, Qt::QueuedConnection);
    QSqlQuery query;
    query.setForwardOnly(true);
    namesOk = query.exec(QStringLiteral("SELECT ID,ItemName FROM Vek_ItemOfInExp"));
    if (!namesOk)
        return;
    // Only integer ids can equal an id looked up as a decimal number.
    while (query.next()) {
        const QVariant id = query.value(0);
        if (id.typeId() == QMetaType::LongLong || id.typeId() == QMetaType::Int)
            names.insert(id.toInt(), query.value(1).toString());
    }
}

QVariant SqlQueryModelBill::data(const QModelIndex &index, int role) const
{
    const QVariant value = QSqlQueryModel::data(index, role);
    // A NULL cell names no category and stays empty.
    if (role != Qt::DisplayRole || !value.isValid() || value.isNull() || !isCategoryColumn(index.column()))
        return value;
    if (!namesLoaded)
        loadNames();
    const int id = value.toInt();
    if (!namesOk)
        return id;
    return names.value(id);
}
