#include "models/sqlquerymodelorgan.h"

#include "models/sortedquery.h"

sqlQueryModelOrgan::sqlQueryModelOrgan(QObject *parent)
    : QSqlQueryModel(parent)
    , queryText(QStringLiteral("SELECT * FROM Vek_BankName "))
{
}

void sqlQueryModelOrgan::setQuery()
{
    QSqlQueryModel::setQuery(queryText);
}

void sqlQueryModelOrgan::sort(int column, Qt::SortOrder order)
{
    sortColumn = column;
    sortOrder = order;
    SortedQuery::sort(*this, queryText, {QStringLiteral("ID"), QStringLiteral("tName"), QStringLiteral("tAdd")}, column, order);
}
