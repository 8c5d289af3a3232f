/*
 * Lists ID, name and relation from Vek_AccOwners, three columns whose order matches both the sort
 * names and the header titles; setQuery runs queryText, and sort records its column and order
 * before SortedQuery takes over.
 */
#include "models/sqlquerymodelperson.h"

#include "models/celltext.h"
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
    const QStringList columns = {QStringLiteral("ID"), QStringLiteral("aName"), QStringLiteral("relation")};
    SortedQuery::sort(*this, queryText, columns, column, order);
}

QVariant sqlQueryModelPerson::headerData(int section, Qt::Orientation orientation, int role) const
{
    const QStringList titles = {tr("No."), tr("Name"), tr("Relationship")};
    const QVariant title = CellText::title(titles, columnCount(), section, orientation, role);
    // Falls back to the base header where CellText returns no title.
    return title.isValid() ? title : QSqlQueryModel::headerData(section, orientation, role);
}

QVariant sqlQueryModelPerson::data(const QModelIndex &item, int role) const
{
    if (role == Qt::ToolTipRole)
        return CellText::toolTip(item);
    return QSqlQueryModel::data(item, role);
}
