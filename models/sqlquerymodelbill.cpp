#include "models/sqlquerymodelbill.h"

SqlQueryModelBill::SqlQueryModelBill(QObject *parent)
    : QSqlQueryModel(parent)
{
}

void SqlQueryModelBill::setQuery(const QString &table, int type)
{
    Q_UNUSED(table)
    accountType = type;
    searchMode = 0;
}

void SqlQueryModelBill::find(int type, const QString &clause, const QVariantList &values)
{
    Q_UNUSED(clause)
    Q_UNUSED(values)
    accountType = type;
    searchMode = 1;
}

QVariant SqlQueryModelBill::data(const QModelIndex &index, int role) const
{
    return QSqlQueryModel::data(index, role);
}
