#ifndef CUSTOMMODELMENU_H
#define CUSTOMMODELMENU_H

#include <QPointer>
#include <QStandardItemModel>
#include <QThread>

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
    ~custommodelmenu() override;

    // The store the balances are read from (the window's own); by default
    // one of the tree's.
    void setStore(Database *store) { dataBase = store; }
    // Accounts of at least this many records show their kept balance at
    // once and have it checked against their records on a worker thread,
    // so that opening a large book does not wait for the sums.
    static void setCheckedInBackgroundFrom(int records);

    void set();
    QVariant ico(const QString &name);
    // Reads the balances again, after records changed.
    void refreshBalances();
    // An account's balance as the tree shows it, from the store that checked
    // the kept figures when the tree was filled.
    double balance(const QString &account) { return dataBase->accountbalance(account); }

signals:
    // The background check of the kept balances has come back.
    void balancesChecked();

private:
    // Checks the kept balances of the named accounts on a worker thread.
    void checkInBackground(const QStringList &names);

    Database *dataBase;
    Logfile *log;
    QPointer<QThread> checking;
    int checkRound = 0;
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
