#include "models/sqlquerymodelperson.h"

#include "models/sortedquery.h"

sqlQueryModelPerson::sqlQueryModelPerson(QObject *parent)
    : QSqlQueryModel(parent)
    , queryText(QStringLiteral("SELECT ID, aName, relation FROM Vek_AccOwners"))
{
}

void sqlQueryModelPerson::setQuery()
{
    QSqlQueryModel::setQuery(queryText);
}

void sqlQueryModelPerson::sort(int column, Qt::SortOrder order)
{
    sortColumn = column;
    sortOrder = order;
    SortedQuery::sort(*this, queryText, {QStringLiteral("ID"), QStringLiteral("aName")}, column, order);
}
