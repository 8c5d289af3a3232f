#include "models/sqlquerymodelorgan.h"

sqlQueryModelOrgan::sqlQueryModelOrgan(QObject *parent)
    : QSqlQueryModel(parent)
{
}

void sqlQueryModelOrgan::setQuery()
{
}

void sqlQueryModelOrgan::sort(int column, Qt::SortOrder order)
{
    Q_UNUSED(column)
    Q_UNUSED(order)
}
