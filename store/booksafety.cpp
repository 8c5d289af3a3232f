#include "store/booksafety.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

namespace {

QAtomicInt connectionCounter;

QString tr(const char *text)
{
    return QCoreApplication::translate("BookSafety", text);
}

bool pragma(QSqlDatabase &db, const QString &sql, QString *problem)
{
    QSqlQuery query(db);
    if (query.exec(sql))
        return true;
    if (problem)
        *problem = QStringLiteral("%1: %2").arg(sql, query.lastError().text());
    return false;
}

// SQLite's primary result code behind a failed statement.
int sqliteCode(const QSqlError &error)
{
    // Extended result codes carry the primary code in the low byte, so 261 gives 261 & 255 = 5,
    // which is busy.
    return error.nativeErrorCode().toInt() & 0xff;
}

// SQLite's primary result codes for busy, locked and read-only, compared against sqliteCode.
constexpr int SqliteBusy = 5;
constexpr int SqliteLocked = 6;
constexpr int SqliteReadOnly = 8;

} // namespace

bool BookSafety::applyDurability(QSqlDatabase &db, QString *problem)
{
    if (!pragma(db, QStringLiteral("PRAGMA busy_timeout = %1").arg(BusyTimeoutMs), problem))
        return false;
    if (db.connectOptions().contains(QLatin1String("QSQLITE_OPEN_READONLY")))
        return true;
    // Journal mode DELETE keeps the book a single file with no -wal or -shm beside it, and
    // synchronous FULL flushes at every commit.
    return pragma(db, QStringLiteral("PRAGMA journal_mode = DELETE"), problem)
           && pragma(db, QStringLiteral("PRAGMA synchronous = FULL"), problem);
}

BookSafety::Report BookSafety::check(const QString &path)
{
    Report report;
    const QFileInfo info(path);
    if (!info.exists()) {
        report.state = State::Missing;
        report.problems << tr("%1: the file does not exist").arg(path);
        return report;
    }
    if (!info.isFile()) {
        report.state = State::Unreadable;
        report.problems << tr("%1: not a file").arg(path);
        return report;
    }
    if (info.size() == 0) {
        report.state = State::Empty;
        report.problems << tr("%1: the file is empty").arg(path);
        return report;
    }
    if (!info.isReadable()) {
        report.state = State::Unreadable;
        report.problems << tr("%1: the file cannot be read").arg(path);
        return report;
    }

    // A distinct name per call, so checks that run at the same time do not share a connection.
    const QString connection = QStringLiteral("vek_check_%1").arg(connectionCounter.fetchAndAddRelaxed(1));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=%1").arg(BusyTimeoutMs));
        db.setDatabaseName(path);
        // A failed statement: busy is told apart from damage.
        auto failed = [&report, &path](const QSqlQuery &query) {
            const int code = sqliteCode(query.lastError());
            const QString text = query.lastError().text();
            if (code == SqliteBusy || code == SqliteLocked) {
                report.state = State::Busy;
                report.problems << tr("the book is busy: %1").arg(text);
            } else if (code == SqliteReadOnly && QFileInfo(path + QStringLiteral("-journal")).size() > 0) {
                report.state = State::Interrupted;
                report.problems << tr("%1: a change was interrupted; opening the book in the program completes "
                                      "its recovery").arg(path);
            } else {
                report.state = State::Damaged;
                report.problems << text;
            }
        };
        if (!db.open()) {
            report.state = State::Unreadable;
            report.problems << db.lastError().text();
        } else {
            QSqlQuery query(db);
            if (!query.exec(QStringLiteral("PRAGMA quick_check"))) {
                failed(query);
            } else {
                while (query.next()) {
                    const QString line = query.value(0).toString();
                    // A sound file answers a single "ok" row; otherwise there is one row per
                    // problem.
                    if (line != QLatin1String("ok"))
                        report.problems << line;
                }
                // An error while stepping through rows is a failed statement, not damage found by
                // the check.
                if (query.lastError().isValid()) {
                    failed(query);
                } else if (!report.problems.isEmpty()) {
                    report.state = State::Damaged;
                } else if (!query.exec(QStringLiteral("PRAGMA foreign_key_check"))) {
                    failed(query);
                } else {
                    // Each row names the child table, the row's rowid and the parent table it
                    // points to.
                    while (query.next())
                        report.problems << tr("table %1 row %2: no row %3 for its foreign key")
                                               .arg(query.value(0).toString(), query.value(1).toString(),
                                                    query.value(2).toString());
                    if (!report.problems.isEmpty())
                        report.state = State::Damaged;
                    else if (!query.exec(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' "
                                                        "AND name = 'Vek_AccProp'")))
                        failed(query);
                    else if (!query.next() || query.value(0).toInt() != 1) {
                        report.state = State::NotABook;
                        report.problems << tr("%1: the file is not a book").arg(path);
                    } else {
                        report.state = State::Sound;
                    }
                }
            }
        }
        db.close();
    }
    // Called after the scope, once no QSqlDatabase copy of the name is left.
    QSqlDatabase::removeDatabase(connection);
    return report;
}
