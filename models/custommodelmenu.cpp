#include "models/custommodelmenu.h"

custommodelmenu::custommodelmenu(QObject *parent)
    : QStandardItemModel(parent)
    , dataBase(new Database(this))
    , log(new Logfile)
{
    log->setParent(this);
}

void custommodelmenu::set()
{
}

QVariant custommodelmenu::ico(const QString &name)
{
    Q_UNUSED(name)
    return QVariant();
}

othermenu::othermenu(QObject *parent)
    : QStandardItemModel(parent)
{
}

void othermenu::set(const QStringList &items, int kind)
{
    Q_UNUSED(items)
    Q_UNUSED(kind)
}

QVariant othermenu::ico(int kind)
{
    Q_UNUSED(kind)
    return QVariant();
}
