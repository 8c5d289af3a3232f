#ifndef SEARCHFIXTURE_H
#define SEARCHFIXTURE_H

#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include "store/database.h"

// One row of an account table: the named columns get the values, in order.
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
