#ifndef REPORTFIXTURE_H
#define REPORTFIXTURE_H

#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QTest>

#include "store/database.h"
#include "testsupport.h"

// A record with only the fields the reports read (and a zero fee where the
// layout has one, as the balance of a card needs it).
inline void addRecord(const QString &account, const QString &date, int category, double income, double expense)
{
    const QString table = Database::quoteName(account);
    const int id = TestBook::value(QStringLiteral("SELECT COALESCE(MAX(ID) + 1, 0) FROM %1").arg(table)).toInt();
    const bool fee = TestBook::value(QStringLiteral("SELECT COUNT(*) FROM pragma_table_info(%1) WHERE name = 'Fee'")
                                         .arg(QLatin1Char('\'') + account + QLatin1Char('\'')))
                         .toInt()
        > 0;
    QSqlQuery query;
    query.prepare(QStringLiteral("INSERT INTO %1(ID, ExchangeDate, ItemOfInExp, Income, Expense, AccName, AccNamID%2) "
                                 "VALUES (?, ?, ?, ?, ?, ?, -1%3)")
                      .arg(table, fee ? QStringLiteral(", Fee") : QString(), fee ? QStringLiteral(", 0") : QString()));
    query.addBindValue(id);
    query.addBindValue(date);
    query.addBindValue(category);
    query.addBindValue(income);
    query.addBindValue(expense);
    query.addBindValue(account);
    QVERIFY2(query.exec(), qPrintable(query.lastError().text()));
}

#endif
