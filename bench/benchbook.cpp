#include "benchbook.h"

#include <QSqlDatabase>
#include <QTemporaryDir>

#include "store/database.h"

bool BenchBook::open(const QString &path)
{
    QSqlDatabase db = QSqlDatabase::contains(QLatin1String(QSqlDatabase::defaultConnection))
        ? QSqlDatabase::database()
        : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    db.close();
    db.setDatabaseName(path);
    return db.open();
}

QString BenchBook::create()
{
    static QTemporaryDir dir;
    static int count = 0;
    const QString path = dir.filePath(QStringLiteral("bench%1.cpd").arg(count++));
    if (!open(path))
        return QString();
    Database store;
    store.createSysTable();
    return path;
}
