/*
 * Shared plumbing of Database: a per-thread reason of the last failure, a read-only inspection of
 * a book file, text forms of numbers, money and names, and exec, through which statements run with
 * their values bound and described in lastSql. SqlTransaction nests savepoints on one connection.
 * A per-thread count of open guards for each SQLite handle installs a commit hook that refuses
 * every commit while any guard is open and removes it when the last one leaves. A transaction
 * SQLite rolled back by itself therefore cannot be half-kept by a later autocommit statement. The
 * outermost commit first completes pending RecordBatch writes, then releases its savepoint.
 */
#include "store/database.h"

#include <QAtomicInt>
#include <QFileInfo>
#include <QLocale>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSet>
#include <cmath>
#include <sqlite3.h>

#include "store/money.h"
#include "store/recordbatch.h"
#include "support/vectorstate.h"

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

namespace {
// Each thread keeps the reason of its own connection's last failure.
QString &failureText()
{
    // thread_local: a failure on one thread's connection never overwrites the reason another
    // thread reports.
    thread_local QString text;
    return text;
}
} // namespace

QString Database::lastFailure()
{
    return failureText();
}

void Database::forgetFailure()
{
    failureText().clear();
}

void Database::noteFailure(const QString &reason)
{
    failureText() = reason;
}

QString Database::failureNote()
{
    // Empty when no failure was noted; otherwise a line to append to a message shown to the user.
    return failureText().isEmpty() ? QString() : tr("\nSQLite's reason: %1").arg(failureText());
}

const QStringList &Database::systemTableNames()
{
    static const QStringList names{
        QStringLiteral("Vek_AccProp"),     QStringLiteral("Vek_AccType"),      QStringLiteral("Vek_ItemOfInExp"),
        QStringLiteral("Vek_AccOwners"),   QStringLiteral("Vek_BankName"),     QStringLiteral("Vek_Logo"),
        QStringLiteral("Vek_PurchaseType"), QStringLiteral("Vek_SwipeTheCard"), QStringLiteral("Vek_WorldCurrency"),
    };
    return names;
}

Database::BookFile Database::inspectBookFile(const QString &path)
{
    const QFileInfo info(path);
    // The file checks come first, so no connection is opened for a missing file, a folder or an
    // unreadable file.
    if (!info.exists())
        return BookFile::Missing;
    if (!info.isFile() || !info.isReadable())
        return BookFile::Unreadable;
    // SQLite would take a 0-byte file for an empty database and write to it.
    if (info.size() == 0)
        return BookFile::Empty;

    const QString connection = QStringLiteral("vek_inspect_book");
    BookFile state = BookFile::Unreadable;
    {
        // A named side connection, opened read-only, so the inspection neither writes to the file
        // nor disturbs the default connection.
        QSqlDatabase side = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        side.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        side.setDatabaseName(path);
        if (side.open()) {
            QSqlQuery query(side);
            if (query.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"))) {
                QSet<QString> tables;
                while (query.next())
                    tables.insert(query.value(0).toString());
                bool complete = true;
                for (const QString &name : systemTableNames())
                    complete = complete && tables.contains(name);
                // A Book needs all nine system tables. No table at all counts as Empty, and any
                // other set counts as OtherTables.
                state = complete ? BookFile::Book : tables.isEmpty() ? BookFile::Empty : BookFile::OtherTables;
            }
            // The query and the connection are released inside the block, so no QSqlDatabase or
            // query still uses the connection when removeDatabase runs.
            query = QSqlQuery();
            side.close();
        }
    }
    QSqlDatabase::removeDatabase(connection);
    return state;
}

int Database::layoutOf(int type)
{
    // Types 0 and 5 share layout 0, and 2 and 3 share layout 2. Unknown types give -1, for which
    // categorychoices offers nothing.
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

// Example: a"b becomes "a""b", which SQLite reads back as the name a"b.
QString Database::quoteName(const QString &name)
{
    QString inner = name;
    inner.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + inner + QLatin1Char('"');
}

// NaN and infinities are stored as "0", and -0 as "0". Example: 1e20 gives
// "100000000000000000000".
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

bool Database::moneyText(const QString &text, QString *stored)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    // An overflowing number reads as not ok but infinite: it is refused, not 0.
    if (!ok && !std::isinf(value)) {
        *stored = QStringLiteral("0");
        return true;
    }
    // Values beyond Money::maxCents in either direction are refused, with *stored cleared.
    if (!ok || !std::isfinite(value) || std::fabs(value) > Money::fromCents(Money::maxCents)) {
        stored->clear();
        return false;
    }
    *stored = Money::centsText(Money::toCents(value));
    return true;
}

int Database::intOf(const QString &text)
{
    bool ok = false;
    // Text that is not a plain base-10 integer, such as "" or "12a", gives 0.
    const int value = text.trimmed().toInt(&ok, 10);
    return ok ? value : 0;
}

sqlite3 *Database::handleOf(const QSqlDatabase &db)
{
    if (!db.isOpen() || !db.driver())
        return nullptr;
    const QVariant value = db.driver()->handle();
    // A handle typed "sqlite3*" comes from the SQLite driver. Any other driver gives null.
    if (!value.isValid() || qstrcmp(value.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(value.constData());
}

bool Database::exec(QSqlQuery &query, const QString &sql, const QVariantList &values)
{
    // The statement is recorded before prepare, so a failed one can still be logged. Byte arrays
    // are shown by size only.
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
    if (!query.prepare(sql)) {
        // The reason goes to the per-thread failure text, and it stays on query for logError.
        failureText() = query.lastError().text();
        return false;
    }
    for (const QVariant &v : values) {
        // An absent text is stored as the empty text a literal would give,
        // never as NULL.
        if (v.metaType().id() == QMetaType::QString && v.toString().isNull())
            query.addBindValue(QStringLiteral(""));
        else
            query.addBindValue(v);
    }
    VectorState::clearUpper();
    if (!query.exec()) {
        failureText() = query.lastError().text();
        return false;
    }
    return true;
}

void Database::logError(const QString &text, const QSqlQuery &query)
{
    // Every "%1" is replaced literally, so percent signs in the driver's reason are not read as
    // placeholders.
    log.debug(QString(text).replace(QLatin1String("%1"), query.lastError().text()));
}

int Database::nextId(const QString &table, QString *error)
{
    QSqlQuery query;
    // The table name is inserted unquoted. Gives -1 on failure and 0 for an empty table.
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
// A counter for the whole process, so that savepoint names stay unique across threads and nesting
// levels: vek_sp_0, vek_sp_1 and so on.
QAtomicInt savepointCounter;

// The SQLite handle of a connection (empty: the default one), or null when no
// book is open on it.
sqlite3 *bookHandle(const QString &connection = QString())
{
    const QVariant handle =
        QSqlDatabase::database(connection.isEmpty() ? QLatin1String(QSqlDatabase::defaultConnection) : connection,
                               false)
            .driver()
            ->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(handle.constData());
}

// Guards open on each connection handle. A connection belongs to the thread
// that opened it, so each thread keeps the counts of its own.
QHash<sqlite3 *, int> &openGuards()
{
    thread_local QHash<sqlite3 *, int> guards;
    return guards;
}

// Installed while guards are open: the only commit SQLite may make then is
// the autocommit of a statement after it rolled the guards' transaction back,
// and that write must not be kept.
int refuseCommit(void *)
{
    // A nonzero return from an SQLite commit hook turns the commit into a rollback.
    return 1;
}

void logGuard(const QString &text)
{
    Logfile log;
    log.debug(text);
}
}

SqlTransaction::SqlTransaction(const QString &connectionName)
    : name(QStringLiteral("vek_sp_%1").arg(savepointCounter.fetchAndAddRelaxed(1)))
    , connection(connectionName)
    , handle(bookHandle(connectionName))
{
    // Guards are open on this handle, yet SQLite is in autocommit, so the enclosing transaction is
    // already gone. A new SAVEPOINT would start a fresh transaction outside it, so the guard stays
    // inactive.
    if (handle && openGuards().value(handle) > 0 && sqlite3_get_autocommit(handle)) {
        logGuard(QStringLiteral("transaction %1 not started: the enclosing transaction was already rolled back")
                     .arg(name));
        return;
    }
    QSqlQuery query(connection.isEmpty() ? QSqlDatabase::database() : QSqlDatabase::database(connection));
    active = query.exec(QStringLiteral("SAVEPOINT ") + name);
    if (!active) {
        problem = query.lastError().text();
        failureText() = problem;
        logGuard(QStringLiteral("transaction %1 not started:%2").arg(name, problem));
        return;
    }
    // Without an SQLite handle the savepoint still runs, but it is neither counted nor hooked.
    if (!handle)
        return;
    int &open = openGuards()[handle];
    // The first guard on a handle installs the hook. counted makes leave decrement the count only
    // once.
    if (open++ == 0)
        sqlite3_commit_hook(handle, &refuseCommit, nullptr);
    counted = true;
}

SqlTransaction::~SqlTransaction()
{
    // A guard that is neither committed nor rolled back is rolled back here.
    if (active)
        rollback();
}

bool SqlTransaction::lost() const
{
    if (!active || !handle)
        return false;
    // Lost when the connection now has another handle, or none, or when SQLite fell back to
    // autocommit.
    return bookHandle(connection) != handle || sqlite3_get_autocommit(handle);
}

bool SqlTransaction::commit()
{
    if (!active)
        return false;
    if (lost()) {
        problem = QStringLiteral("the transaction was rolled back by SQLite before its commit");
        if (failureText().isEmpty())
            failureText() = problem;
        logGuard(QStringLiteral("transaction %1:%2").arg(name, problem));
        active = false;
        leave();
        return false;
    }
    // Batches still writing in the outermost transaction complete the
    // tables they write to first.
    if (handle && openGuards().value(handle) == 1 && !RecordBatch::finishAll(connection)) {
        problem = failureText();
        logGuard(QStringLiteral("transaction %1 could not be committed:%2").arg(name, problem));
        rollback();
        return false;
    }
    // The hook goes first: releasing the outermost savepoint is the commit.
    leave();
    QSqlQuery query(connection.isEmpty() ? QSqlDatabase::database() : QSqlDatabase::database(connection));
    if (!query.exec(QStringLiteral("RELEASE SAVEPOINT ") + name)) {
        problem = query.lastError().text();
        failureText() = problem;
        logGuard(QStringLiteral("transaction %1 could not be committed:%2").arg(name, problem));
        // counted is already false here, so leave does nothing again, while active is still true,
        // so the savepoint is really rolled back.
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
    const bool gone = lost();
    active = false;
    leave();
    // Once the transaction is gone there is nothing left to roll back.
    if (gone)
        return;
    QSqlQuery query(connection.isEmpty() ? QSqlDatabase::database() : QSqlDatabase::database(connection));
    // ROLLBACK TO undoes the changes but keeps the savepoint, and RELEASE then removes it. Both
    // results are ignored.
    query.exec(QStringLiteral("ROLLBACK TO SAVEPOINT ") + name);
    query.exec(QStringLiteral("RELEASE SAVEPOINT ") + name);
}

void SqlTransaction::leave()
{
    if (!counted)
        return;
    counted = false;
    auto open = openGuards().find(handle);
    if (open == openGuards().end())
        return;
    // Erasing the entry without removing the hook leaves the new handle's own hook untouched.
    if (bookHandle(connection) != handle) {
        // The connection was closed meanwhile, and its hook with it.
        openGuards().erase(open);
        return;
    }
    // The hook is removed only when this handle's last guard leaves.
    if (--open.value() <= 0) {
        openGuards().erase(open);
        sqlite3_commit_hook(handle, nullptr, nullptr);
    }
}
