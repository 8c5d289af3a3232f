#include "models/sqlquerymodelperson.h"

sqlQueryModelPerson::sqlQueryModelPerson(QObject *parent)
    : QSqlQueryModel(parent)
{
}

void sqlQueryModelPerson::setQuery()
{
}

void sqlQueryModelPerson::sort(int column, Qt::SortOrder order)
{
    Q_UNUSED(column)
    Q_UNUSED(order)
}
