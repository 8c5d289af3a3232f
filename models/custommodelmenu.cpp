#include "models/custommodelmenu.h"

#include <QIcon>

namespace {

void setIcon(QStandardItem *item, const QVariant &icon)
{
    if (icon.isValid())
        item->setData(icon, Qt::DecorationRole);
}

} // namespace

custommodelmenu::custommodelmenu(QObject *parent)
    : QStandardItemModel(parent)
    , dataBase(new Database(this))
    , log(new Logfile)
{
    log->setParent(this);
}

void custommodelmenu::set()
{
    // Entries that begin with "_" open a top-level node; the entries after
    // one, up to the next such entry, are the accounts under it.
    const QStringList menu = dataBase->accMenuData();
    int row = 0;
    for (int i = 0; i < menu.size(); ++i) {
        const QString &entry = menu.at(i);
        if (!entry.startsWith(QLatin1Char('_')))
            continue;
        auto *node = new QStandardItem(entry.mid(1));
        setIcon(node, ico(entry));
        setItem(row, 0, node);
        while (i + 1 < menu.size() && !menu.at(i + 1).startsWith(QLatin1Char('_'))) {
            const QString &account = menu.at(++i);
            auto *child = new QStandardItem(account);
            setIcon(child, ico(account));
            node->appendRow(child);
        }
        ++row;
    }
}

QVariant custommodelmenu::ico(const QString &name)
{
    switch (dataBase->acctypeId(name)) {
    case -1:
        return QIcon(QStringLiteral(":/ico/accountico.png"));
    case 0:
    case 5:
        return QIcon(QStringLiteral(":/ico/cashico.png"));
    case 1:
        return QIcon(QStringLiteral(":/ico/passbookico.png"));
    case 2:
        return QIcon(QStringLiteral(":/ico/bankcardico.png"));
    case 3:
        return QIcon(QStringLiteral(":/ico/creditcardico.png"));
    case 4:
        return QIcon(QStringLiteral(":/ico/debitcreditico.png"));
    default:
        return QVariant();
    }
}

othermenu::othermenu(QObject *parent)
    : QStandardItemModel(parent)
{
}

void othermenu::set(const QStringList &items, int kind)
{
    for (int i = 0; i < items.size(); ++i) {
        auto *item = new QStandardItem(items.at(i));
        setIcon(item, ico(kind));
        setItem(i, 0, item);
    }
}

QVariant othermenu::ico(int kind)
{
    switch (kind) {
    case 0:
        return QIcon(QStringLiteral(":/ico/reportico.png"));
    case 1:
        return QIcon(QStringLiteral(":/ico/dot.png"));
    default:
        return QVariant();
    }
}
