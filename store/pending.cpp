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
