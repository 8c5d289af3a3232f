#ifndef BOOKFILEFIXTURE_H
#define BOOKFILEFIXTURE_H

// Book files for the lock, check and backup tests: a book with records, the
// whole content of a book file as one comparable text, and damage done to a
// file's bytes.

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>

#include "store/database.h"
#include "testsupport.h"

// Adds two accounts and `records` records (with amounts that differ) to the
// book open on the default connection, in one transaction.
inline void fillBook(int records)
{
    QVERIFY(addAccount(QStringLiteral("Cash"), 0));
    QVERIFY(addAccount(QStringLiteral("Savings"), 1));
    SqlTransaction transaction;
    Database store;
    for (int i = 0; i < records; ++i) {
        const QString account = i % 2 ? QStringLiteral("Savings") : QStringLiteral("Cash");
        const QString date = QStringLiteral("2026-%1-%2 10:00:00")
                                 .arg(i % 12 + 1, 2, 10, QLatin1Char('0'))
                                 .arg(i % 28 + 1, 2, 10, QLatin1Char('0'));
        QVERIFY(store.insert(account, i % 2, longRecord(date, 23, QString::number(i * 3 + 0.25), "0", account, -1)));
    }
    QVERIFY(transaction.commit());
}

// Every table of the book file with its row count and a digest of all its
// values in ID order, read on a read-only connection of its own; empty when
// the file cannot be read.
inline QString bookContent(const QString &path)
{
    QString content;
    bool failed = false;
    const QString name = QStringLiteral("vek_test_content");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery tables(db);
            tables.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"));
            while (tables.next() && !failed) {
                const QString table = tables.value(0).toString();
                QSqlQuery rows(db);
                if (!rows.exec(QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(Database::quoteName(table)))) {
                    failed = true;
                    break;
                }
                QCryptographicHash hash(QCryptographicHash::Sha1);
                int count = 0;
                while (rows.next()) {
                    ++count;
                    for (int c = 0; c < rows.record().count(); ++c)
                        hash.addData(rows.value(c).toString().toUtf8() + '\x1f');
                }
                content += QStringLiteral("%1:%2:%3\n").arg(table).arg(count).arg(QString::fromLatin1(hash.result().toHex()));
            }
        }
    }
    QSqlDatabase::removeDatabase(name);
    return failed ? QString() : content;
}

// Sum of the income column of an account table, read-only.
inline double incomeSum(const QString &path, const QString &account)
{
    double sum = -1;
    const QString name = QStringLiteral("vek_test_sum");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        db.setDatabaseName(path);
        QSqlQuery query(db);
        if (db.open() && query.exec(QStringLiteral("SELECT TOTAL(Income) FROM %1").arg(Database::quoteName(account)))
            && query.next())
            sum = query.value(0).toDouble();
    }
    QSqlDatabase::removeDatabase(name);
    return sum;
}

inline QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Overwrites `count` bytes from the start of the page in the middle of the file.
inline void overwriteMiddle(const QString &path, int count = 512)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    const qint64 pageSize = 4096;
    const qint64 pages = file.size() / pageSize;
    QVERIFY2(pages >= 4, "the book is too small to damage its middle");
    QVERIFY(file.seek(pages / 2 * pageSize));
    QCOMPARE(file.write(QByteArray(count, '\x5a')), qint64(count));
}

inline void truncateHalf(const QString &path)
{
    QFile file(path);
    QVERIFY(file.resize(file.size() / 2));
}

#endif
