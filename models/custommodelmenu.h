#ifndef CUSTOMMODELMENU_H
#define CUSTOMMODELMENU_H

#include <QStandardItemModel>

#include "log/logfile.h"
#include "store/database.h"

// The account tree: accounts grouped by their account group, each with the
// icon of its account type. The second column holds each account's balance
// and, for a group, the total of its accounts (per currency when they differ).
class custommodelmenu : public QStandardItemModel
{
    Q_OBJECT
public:
    explicit custommodelmenu(QObject *parent = nullptr);

    void set();
    QVariant ico(const QString &name);
    // Reads the balances again, after records changed.
    void refreshBalances();
    // An account's balance as the tree shows it, from the store that checked
    // the kept figures when the tree was filled.
    double balance(const QString &account) { return dataBase->accountbalance(account); }

private:
    Database *dataBase;
    Logfile *log;
};

// A flat list of items with one icon kind, for the report and ratio menus.
class othermenu : public QStandardItemModel
{
    Q_OBJECT
public:
    explicit othermenu(QObject *parent = nullptr);

    void set(const QStringList &items, int kind);
    QVariant ico(int kind);
};

#endif
