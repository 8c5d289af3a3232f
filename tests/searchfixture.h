#ifndef SEARCHFIXTURE_H
#define SEARCHFIXTURE_H

#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include "store/database.h"

// Account tables in the four layouts with a property row each, written with
// plain SQL so that the fixture does not depend on the code under test.
inline bool makeAccount(const QString &name, int type, int id)
{
    static const char *const layouts[] = {
        "(ID int PRIMARY KEY,ExchangeDate datetime,ItemOfInExp int,Income decimal, Expense decimal, "
        "NameOfCommodity text,Amount int,Contributive text, ShareIn text, Purpose text, Description text,"
        "PurchaseType int,AccName text, AccNamID int)",
        "(ID int  PRIMARY KEY,ExchangeDate datetime,ItemOfInExp int,Income decimal, Expense decimal, TradeCode text,"
        "Operator text, Checker text, Description text,AccName text, AccNamID int)",
        "(ID int PRIMARY KEY,ExchangeDate datetime,ItemOfInExp int,Income decimal, Expense decimal, Fee decimal, "
        "BankCode text,TransactionNo text, Operator text, TransferredTo text,HostIndex text,Description text,"
        "PurchaseType int,SwipeTheCard int,AccName text, AccNamID int)",
        nullptr,
        "(ID int PRIMARY KEY,ExchangeDate datetime,ItemOfInExp int,Income decimal, Expense decimal, "
        "InterestRates decimal, SourseOfFunds text, Person text,Description text,AccName text,AccNamID int)",
    };
    const int layout = Database::layoutOf(type);
    if (layout < 0)
        return false;
    QSqlQuery query;
    if (!query.exec(QStringLiteral("CREATE TABLE %1%2").arg(Database::quoteName(name), QLatin1String(layouts[layout]))))
        return false;
    query.prepare(QStringLiteral("INSERT INTO Vek_AccProp(ID,AccName,accTypeID,AccCurrencyID,BankAddID,InterestRates,"
                                 "AccOwnersID,SourseOfFundsID,InitAcc,AccDate,AccGroup,CloseAcc,AccBalances,"
                                 "LastExchangeDate) VALUES(?,?,?,0,0,0,0,0,0,'2010-01-01 00:00:00','',0,0,"
                                 "'2010-01-01 00:00:00')"));
    query.addBindValue(id);
    query.addBindValue(name);
    query.addBindValue(type);
    return query.exec();
}

// One row of an account table: columns and values given in pairs.
inline bool addRow(const QString &table, const QStringList &columns, const QVariantList &values)
{
    QStringList marks;
    for (int i = 0; i < values.size(); ++i)
        marks << QStringLiteral("?");
    QSqlQuery query;
    query.prepare(QStringLiteral("INSERT INTO %1(%2) VALUES(%3)")
                      .arg(Database::quoteName(table), columns.join(QLatin1Char(',')), marks.join(QLatin1Char(','))));
    for (const QVariant &v : values)
        query.addBindValue(v);
    return query.exec();
}

// IDs of the rows that "SELECT ID FROM " + clause finds, in ID order.
inline QStringList foundIds(const QString &clause, const QVariantList &values)
{
    QSqlQuery query;
    if (!query.prepare(QStringLiteral("SELECT ID FROM ") + clause + QStringLiteral(" ORDER BY ID")))
        return {QStringLiteral("prepare failed: ") + query.lastError().text()};
    for (const QVariant &v : values)
        query.addBindValue(v);
    if (!query.exec())
        return {QStringLiteral("exec failed: ") + query.lastError().text()};
    QStringList ids;
    while (query.next())
        ids << query.value(0).toString();
    return ids;
}

#endif
