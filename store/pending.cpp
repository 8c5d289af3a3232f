// Placeholder definitions of store operations not yet written.
#include "store/database.h"

QStringList Database::accreadinfoall(const QString &table, int type, int id)
{
    Q_UNUSED(table)
    Q_UNUSED(type)
    Q_UNUSED(id)
    return QStringList();
}

int Database::transfer(const QStringList &request)
{
    Q_UNUSED(request)
    return 0;
}

double Database::staticstotal(const QString &accountTable, const QString &from, const QString &to, int hierarchy, int kind)
{
    Q_UNUSED(accountTable)
    Q_UNUSED(from)
    Q_UNUSED(to)
    Q_UNUSED(hierarchy)
    Q_UNUSED(kind)
    return 0;
}
