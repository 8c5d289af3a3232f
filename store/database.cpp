#include "store/database.h"

#include <QAtomicInt>
#include <QLocale>
#include <QSqlError>
#include <cmath>

Database::Database(QObject *parent)
    : QObject(parent)
{
    lastSql.clear();
    list.clear();
    log.set(Logfile::Console);
}

Database::~Database() = default;

void Database::show()
{
    log.debug(tr("you have sucees link lib!"));
}

int Database::layoutOf(int type)
{
    switch (type) {
    case 0:
    case 5:
        return 0;
    case 1:
        return 1;
    case 2:
    case 3:
        return 2;
    case 4:
        return 4;
    default:
        return -1;
    }
}

QString Database::quoteName(const QString &name)
{
    QString inner = name;
    inner.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + inner + QLatin1Char('"');
}

QString Database::numberText(double value)
{
    if (!std::isfinite(value))
        return QStringLiteral("0");
    // Shortest round-trip form, never in exponent notation.
    QString text = QString::number(value, 'f', QLocale::FloatingPointShortest);
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    return text;
}

QString Database::numberText(const QString &text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok ? numberText(value) : QStringLiteral("0");
}

int Database::intOf(const QString &text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok, 10);
    return ok ? value : 0;
}

bool Database::exec(QSqlQuery &query, const QString &sql, const QVariantList &values)
{
    lastSql = sql;
    if (!values.isEmpty()) {
        QStringList shown;
        for (const QVariant &v : values) {
            if (v.metaType().id() == QMetaType::QByteArray)
                shown << QStringLiteral("<%1 bytes>").arg(v.toByteArray().size());
            else
                shown << (v.isNull() ? QStringLiteral("NULL") : v.toString());
        }
        lastSql += QStringLiteral(" [") + shown.join(QStringLiteral(", ")) + QLatin1Char(']');
    }
    if (!query.prepare(sql))
        return false;
    for (const QVariant &v : values) {
        // An absent text is stored as the empty text a literal would give,
        // never as NULL.
        if (v.metaType().id() == QMetaType::QString && v.toString().isNull())
            query.addBindValue(QStringLiteral(""));
        else
            query.addBindValue(v);
    }
    return query.exec();
}

void Database::logError(const QString &text, const QSqlQuery &query)
{
    log.debug(QString(text).replace(QLatin1String("%1"), query.lastError().text()));
}

int Database::nextId(const QString &table, QString *error)
{
    QSqlQuery query;
    if (!exec(query, QStringLiteral("SELECT MAX(ID) FROM %1").arg(table))) {
        if (error)
            *error = query.lastError().text();
        return -1;
    }
    if (!query.next() || query.value(0).isNull())
        return 0;
    return query.value(0).toInt() + 1;
}

namespace {
QAtomicInt savepointCounter;
}

SqlTransaction::SqlTransaction()
    : name(QStringLiteral("vek_sp_%1").arg(savepointCounter.fetchAndAddRelaxed(1)))
{
    QSqlQuery query;
    active = query.exec(QStringLiteral("SAVEPOINT ") + name);
}

SqlTransaction::~SqlTransaction()
{
    if (active)
        rollback();
}

bool SqlTransaction::commit()
{
    if (!active)
        return false;
    QSqlQuery query;
    if (!query.exec(QStringLiteral("RELEASE SAVEPOINT ") + name)) {
        problem = query.lastError().text();
        rollback();
        return false;
    }
    active = false;
    return true;
}

void SqlTransaction::rollback()
{
    if (!active)
        return;
    QSqlQuery query;
    query.exec(QStringLiteral("ROLLBACK TO SAVEPOINT ") + name);
    query.exec(QStringLiteral("RELEASE SAVEPOINT ") + name);
    active = false;
}
