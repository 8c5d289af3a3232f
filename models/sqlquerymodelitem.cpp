#include "models/sqlquerymodelitem.h"

sqlQueryModelItem::sqlQueryModelItem(QObject *parent)
    : QSqlQueryModel(parent)
{
}

void sqlQueryModelItem::setQuery()
{
}

void sqlQueryModelItem::sort(int column, Qt::SortOrder order)
{
    Q_UNUSED(column)
    Q_UNUSED(order)
}
