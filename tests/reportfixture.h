#ifndef REPORTFIXTURE_H
#define REPORTFIXTURE_H

#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QTest>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include "reports/reportformat.h"
#include "store/database.h"
#include "testsupport.h"

// A record with only the fields the reports read: a fee where the layout
// has one (zero unless given, as the balance of a card needs it), and the
// partner link, standing alone unless given.
inline void addRecord(const QString &account, const QString &date, int category, double income, double expense,
                      double feeAmount = 0, const QString &partner = QString(), int partnerId = -1)
{
    const QString table = Database::quoteName(account);
    const int id = TestBook::value(QStringLiteral("SELECT COALESCE(MAX(ID) + 1, 0) FROM %1").arg(table)).toInt();
    const bool fee = TestBook::value(QStringLiteral("SELECT COUNT(*) FROM pragma_table_info(%1) WHERE name = 'Fee'")
                                         .arg(QLatin1Char('\'') + account + QLatin1Char('\'')))
                         .toInt()
        > 0;
    QSqlQuery query;
    query.prepare(QStringLiteral("INSERT INTO %1(ID, ExchangeDate, ItemOfInExp, Income, Expense, AccName, AccNamID%2) "
                                 "VALUES (?, ?, ?, ?, ?, ?, ?%3)")
                      .arg(table, fee ? QStringLiteral(", Fee") : QString(), fee ? QStringLiteral(", ?") : QString()));
    query.addBindValue(id);
    query.addBindValue(date);
    query.addBindValue(category);
    query.addBindValue(income);
    query.addBindValue(expense);
    query.addBindValue(partner.isEmpty() ? account : partner);
    query.addBindValue(partner.isEmpty() ? -1 : partnerId);
    if (fee)
        query.addBindValue(feeAmount);
    QVERIFY2(query.exec(), qPrintable(query.lastError().text()));
}

// Both halves of a linked pair, each naming the other: the first in account
// a, the second in account b.
inline void addPair(const QString &date, const QString &a, int categoryA, double incomeA, double expenseA,
                    const QString &b, int categoryB, double incomeB, double expenseB)
{
    const int idA = TestBook::value(QStringLiteral("SELECT COALESCE(MAX(ID) + 1, 0) FROM %1")
                                        .arg(Database::quoteName(a)))
                        .toInt();
    const int idB = TestBook::value(QStringLiteral("SELECT COALESCE(MAX(ID) + 1, 0) FROM %1")
                                        .arg(Database::quoteName(b)))
                        .toInt();
    addRecord(a, date, categoryA, incomeA, expenseA, 0, b, idB);
    addRecord(b, date, categoryB, incomeB, expenseB, 0, a, idA);
}

// The first table of a report document, and the text of one of its cells.
inline QTextTable *tableOf(QTextDocument *document)
{
    const QList<QTextFrame *> frames = document->rootFrame()->childFrames();
    for (QTextFrame *frame : frames)
        if (auto *table = qobject_cast<QTextTable *>(frame))
            return table;
    return nullptr;
}

inline QString text(QTextTable *table, int row, int column)
{
    return ReportFormat::cellText(table->cellAt(row, column));
}

#endif
