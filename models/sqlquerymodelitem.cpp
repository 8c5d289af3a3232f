#include "models/sqlquerymodelitem.h"

#include "models/sortedquery.h"

namespace {
const int markColumn = 6;
}

sqlQueryModelItem::sqlQueryModelItem(QObject *parent)
    : QSqlQueryModel(parent)
    , queryText(QStringLiteral("SELECT * FROM Vek_ItemOfInExp WHERE ID>=17"))
{
    log.set(Logfile::Console);
}

void sqlQueryModelItem::setQuery()
{
    QSqlQueryModel::setQuery(queryText);
}

void sqlQueryModelItem::sort(int column, Qt::SortOrder order)
{
    sortColumn = column;
    sortOrder = order;
    SortedQuery::sort(*this, queryText, {QStringLiteral("ID"), QStringLiteral("hierarchy")}, column, order);
}

QVariant sqlQueryModelItem::data(const QModelIndex &item, int role) const
{
    if (!item.isValid())
        return QVariant();
    const QVariant value = QSqlQueryModel::data(item, role);
    if (role == Qt::DisplayRole && item.column() == markColumn)
        return value.toInt() != 0 ? tr("User") : tr("System");
    return value;
}
