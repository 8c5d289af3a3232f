/*
 * Keeps an undo history of the book's write transactions by using SQLite's session extension. An
 * outermost UndoStep on a thread opens a transaction, attaches a session to it, and also collects
 * table creations, renames and the ID ranges of rows added by batches. Its commit reads the
 * changeset, stores any structure statements and ranges as JSON, and calls UndoHistory::record
 * inside the same transaction. UndoHistory keeps the steps in Vek_UndoHistory with an Undone flag:
 * undo takes the newest step not undone, redo the oldest undone one, and recording a new step
 * drops every undone one. A step that no longer applies discards itself and the history behind it.
 */
#include "store/undohistory.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <cstring>

// Both defines must come before sqlite3.h, because that header declares the session and preupdate
// interfaces only when they are set.
#define SQLITE_ENABLE_SESSION 1
#define SQLITE_ENABLE_PREUPDATE_HOOK 1
#include <sqlite3.h>

#include "log/logfile.h"
#include "store/database.h"
#include "store/recordbatch.h"
#include "support/clock.h"

namespace {

// historyTable compares this exact text with what sqlite_master holds, so changing it makes
// existing history tables count as foreign, and no further steps are then recorded in them.
const char *const createHistorySql = "CREATE TABLE Vek_UndoHistory(ID int PRIMARY KEY,Stamp text,Label text,"
                                     "Changes blob,Structure text,Undone tinyint)";

// These limits are shared by every thread and change only through setLimits.
int maxSteps = UndoHistory::DefaultMaxSteps;
qint64 maxBytes = UndoHistory::DefaultMaxBytes;
// The step being recorded on this thread (each thread writes on a
// connection of its own).
thread_local UndoStep *runningStep = nullptr;
std::function<void()> &changedCallback()
{
    // A function-local static, built on first use and shared by every caller.
    static std::function<void()> callback;
    return callback;
}

// A connection by name; the empty name is the default connection.
QSqlDatabase connectionOf(const QString &connection)
{
    // The false argument keeps a closed connection closed.
    return QSqlDatabase::database(
        connection.isEmpty() ? QLatin1String(QSqlDatabase::defaultConnection) : connection, false);
}

sqlite3 *bookHandle(const QString &connection = QString())
{
    // Callers treat a null handle as having no book to record in or replay on.
    return Database::handleOf(connectionOf(connection));
}

void logLine(const QString &text)
{
    Logfile log;
    log.debug(text);
}

// Whether the history table is there (and ours); *present false when absent.
bool historyTable(bool *present, const QString &connection = QString())
{
    *present = false;
    // The lower() comparison finds the table under any spelling of its name, so a differently
    // cased table that is not ours still counts as present.
    QSqlQuery query(connectionOf(connection));
    if (!query.exec(QStringLiteral("SELECT sql FROM sqlite_master WHERE lower(name) = lower('Vek_UndoHistory')")))
        return false;
    if (!query.next())
        return true;
    *present = true;
    // Answers true with *present set when the stored CREATE text matches exactly, and false for
    // any other table of that name.
    return query.value(0).toString() == QLatin1String(createHistorySql);
}

bool run(const QString &sql, QString *problem, bool *busy = nullptr, const QString &connection = QString())
{
    QSqlQuery query(connectionOf(connection));
    if (query.exec(sql))
        return true;
    *problem = query.lastError().text();
    // SQLITE_BUSY, SQLITE_LOCKED: the statement may well run later.
    const QString code = query.lastError().nativeErrorCode();
    if (busy)
        *busy = code == QLatin1String("5") || code == QLatin1String("6");
    return false;
}

// The CREATE statements of a table and its indexes as the book holds them.
QStringList createStatements(const QString &table, const QString &connection = QString())
{
    QStringList statements;
    QSqlQuery query(connectionOf(connection));
    // "type = 'index'" is 0 for the table and 1 for its indexes, so the table's CREATE comes first
    // and the indexes follow in creation order. Replaying the list in order therefore works.
    // Automatic indexes have no sql and are left out.
    query.prepare(QStringLiteral("SELECT sql FROM sqlite_master WHERE tbl_name = ? AND sql IS NOT NULL "
                                 "ORDER BY type = 'index', rowid"));
    query.addBindValue(table);
    if (query.exec()) {
        while (query.next())
            statements << query.value(0).toString();
    }
    return statements;
}

int abortOnConflict(void *, int, sqlite3_changeset_iter *)
{
    // Any conflict stops the whole changeset, and apply then sees SQLITE_ABORT and treats it as a
    // conflict.
    return SQLITE_CHANGESET_ABORT;
}

// vek_rowcheck(column, ...): the RowCheck of the rows it is given, as the
// 64 bits of an integer.
void rowCheckStep(sqlite3_context *context, int count, sqlite3_value **values)
{
    // SQLite hands over zeroed state on the first row of each group, and a null pointer when it
    // cannot allocate; that row is then skipped.
    void *state = sqlite3_aggregate_context(context, int(sizeof(RowCheck)));
    if (!state)
        return;
    // The state starts as zeroed memory, which is an empty RowCheck.
    RowCheck check;
    std::memcpy(static_cast<void *>(&check), state, sizeof check);
    // Each call is one row; its values are hashed in column order.
    for (int i = 0; i < count; ++i) {
        switch (sqlite3_value_type(values[i])) {
        case SQLITE_INTEGER:
            check.addInteger(sqlite3_value_int64(values[i]));
            break;
        case SQLITE_FLOAT:
            check.addReal(sqlite3_value_double(values[i]));
            break;
        case SQLITE_NULL:
            check.addNull();
            break;
        default: {
            // Text and blobs both land here. The byte count is taken after the text, so it matches
            // the bytes hashed.
            const char *text = reinterpret_cast<const char *>(sqlite3_value_text(values[i]));
            check.addText(text, sqlite3_value_bytes(values[i]));
            break;
        }
        }
    }
    // Folds the finished row into the running sum and resets the row for the next call.
    check.endRow();
    std::memcpy(state, static_cast<const void *>(&check), sizeof check);
}

void rowCheckFinal(sqlite3_context *context)
{
    // Size 0 asks for existing state only. With no rows it is null, and the answer is an empty
    // RowCheck's total.
    void *state = sqlite3_aggregate_context(context, 0);
    RowCheck check;
    if (state)
        std::memcpy(static_cast<void *>(&check), state, sizeof check);
    sqlite3_result_int64(context, qint64(check.total()));
}

QString checkText(quint64 check)
{
    // Kept as decimal text, so the full 64 bits survive JSON and compare as strings in
    // takeRangesBack.
    return QString::number(check);
}

// Each range is written with first, last, rows and check as strings, which takeRangesBack reads
// back with toLongLong and string comparison.
QJsonArray rangesJson(const QList<AddedRows> &ranges)
{
    QJsonArray list;
    for (const AddedRows &range : ranges) {
        QJsonObject object;
        object.insert(QLatin1String("table"), range.table);
        object.insert(QLatin1String("columns"), range.columns);
        object.insert(QLatin1String("first"), QString::number(range.first));
        object.insert(QLatin1String("last"), QString::number(range.last));
        object.insert(QLatin1String("rows"), QString::number(range.rows));
        object.insert(QLatin1String("check"), checkText(range.check));
        list.append(object);
    }
    return list;
}

// Deletes the rows of each range when they are still exactly as the step
// wrote them, newest range first, and answers the changeset of that deletion
// in *removed. A range whose rows were changed, deleted or added to since is
// a conflict.
bool takeRangesBack(sqlite3 *handle, const QJsonArray &ranges, QByteArray *removed, QString *problem, bool *conflict)
{
    *conflict = false;
    // SQLITE_BUSY: statements still open on the connection keep the
    // function made by an earlier undo, which is the same.
    const int made = sqlite3_create_function_v2(handle, "vek_rowcheck", -1, SQLITE_UTF8, nullptr, nullptr,
                                                &rowCheckStep, &rowCheckFinal, nullptr);
    // Any other failure means the check function is missing, so nothing is deleted.
    if (made != SQLITE_OK && made != SQLITE_BUSY) {
        *problem = QString::fromUtf8(sqlite3_errmsg(handle));
        return false;
    }
    // Ranges are checked newest first, and all of them pass before any row is deleted.
    for (auto it = ranges.end(); it != ranges.begin();) {
        const QJsonObject range = (--it)->toObject();
        const QString table = Database::quoteName(range.value(QLatin1String("table")).toString());
        const QString columns = range.value(QLatin1String("columns")).toString();
        const qint64 first = range.value(QLatin1String("first")).toString().toLongLong();
        const qint64 last = range.value(QLatin1String("last")).toString().toLongLong();
        QSqlQuery query;
        // Counts the rows with ID from first to last inclusive and hashes the recorded columns.
        // RowCheck sums per-row hashes, so the order in which SQLite visits the rows does not
        // matter.
        query.prepare(QStringLiteral("SELECT COUNT(*), vek_rowcheck(%1) FROM %2 WHERE ID BETWEEN ? AND ?")
                          .arg(columns, table));
        query.addBindValue(first);
        query.addBindValue(last);
        if (!query.exec() || !query.next()) {
            // The table is gone or no longer has those columns: a conflict,
            // unless the book was only busy.
            const QString code = query.lastError().nativeErrorCode();
            *conflict = code != QLatin1String("5") && code != QLatin1String("6");
            *problem = query.lastError().text();
            return false;
        }
        // A different count means rows were added to or deleted from the range; a different check
        // means values changed.
        if (QString::number(query.value(0).toLongLong()) != range.value(QLatin1String("rows")).toString()
            || checkText(quint64(query.value(1).toLongLong())) != range.value(QLatin1String("check")).toString()) {
            *conflict = true;
            return false;
        }
    }

    // A fresh session on the same handle records only the deletions below, so its changeset,
    // inverted, puts those rows back.
    sqlite3_session *session = nullptr;
    if (sqlite3session_create(handle, "main", &session) != SQLITE_OK
        || sqlite3session_attach(session, nullptr) != SQLITE_OK) {
        *problem = QString::fromUtf8(sqlite3_errmsg(handle));
        if (session)
            sqlite3session_delete(session);
        return false;
    }
    bool ok = true;
    // ok in the loop condition stops the deletions at the first failure; the whole transaction is
    // then rolled back by apply.
    for (auto it = ranges.end(); ok && it != ranges.begin();) {
        const QJsonObject range = (--it)->toObject();
        QSqlQuery query;
        query.prepare(QStringLiteral("DELETE FROM %1 WHERE ID BETWEEN ? AND ?")
                          .arg(Database::quoteName(range.value(QLatin1String("table")).toString())));
        query.addBindValue(range.value(QLatin1String("first")).toString().toLongLong());
        query.addBindValue(range.value(QLatin1String("last")).toString().toLongLong());
        ok = query.exec();
        if (!ok)
            *problem = query.lastError().text();
    }
    if (ok) {
        int size = 0;
        void *data = nullptr;
        const int rc = sqlite3session_changeset(session, &size, &data);
        ok = rc == SQLITE_OK;
        // When nothing was deleted, data can be null and *removed stays empty.
        if (ok && data)
            *removed = QByteArray(static_cast<const char *>(data), size);
        else if (!ok)
            *problem = QString::fromUtf8(sqlite3_errstr(rc));
        sqlite3_free(data);
    }
    // The session is deleted on every path after it was made.
    sqlite3session_delete(session);
    return ok;
}

} // namespace

void RowCheck::mix(quint64 word)
{
    // Each word is XORed in, multiplied and then rotated left by 31, so both the order and the
    // value of the words matter.
    row = (row ^ word) * 0x9e3779b97f4a7c15ULL;
    row = (row << 31) | (row >> 33);
}

void RowCheck::addInteger(qint64 value)
{
    // A type tag goes before each value, so the same 64 bits as integer, real, text or null hash
    // differently.
    mix(1);
    mix(quint64(value));
}

void RowCheck::addReal(double value)
{
    quint64 bits = 0;
    // The raw bits are hashed, so 0.0 and -0.0 give different checks.
    std::memcpy(&bits, &value, sizeof bits);
    mix(2);
    mix(bits);
}

void RowCheck::addText(const char *text, qsizetype size)
{
    // The byte length is part of the tag, so strings that differ only in trailing zero bytes still
    // differ. An 11-byte text gives one full word and then a 3-byte tail, padded with five zero
    // bytes.
    mix(3 | quint64(size) << 8);
    qsizetype i = 0;
    for (; i + 8 <= size; i += 8) {
        quint64 word;
        std::memcpy(&word, text + i, 8);
        mix(word);
    }
    if (i < size) {
        quint64 word = 0;
        std::memcpy(&word, text + i, size_t(size - i));
        mix(word);
    }
}

void RowCheck::addNull()
{
    mix(4);
}

void RowCheck::endRow()
{
    // The finishing steps of MurmurHash3: every bit of the row reaches
    // every bit of its hash.
    quint64 h = row;
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ULL;
    h ^= h >> 33;
    // The per-row hashes are added with 64-bit wraparound, so the total does not depend on row
    // order. The checks of two disjoint row sets simply add, which rowsAdded relies on.
    sum += h;
    row = 0;
}

const QString &UndoHistory::tableName()
{
    static const QString name = QStringLiteral("Vek_UndoHistory");
    return name;
}

void UndoHistory::setLimits(int steps, qint64 bytes)
{
    // Zero or negative values restore the defaults instead of disabling the limits.
    maxSteps = steps > 0 ? steps : DefaultMaxSteps;
    maxBytes = bytes > 0 ? bytes : DefaultMaxBytes;
}

bool UndoHistory::isAvailable()
{
    // True when there is a handle and the history table is either absent or exactly ours.
    if (!bookHandle())
        return false;
    bool present = false;
    return historyTable(&present);
}

QList<UndoHistory::Step> UndoHistory::steps()
{
    QList<Step> list;
    bool present = false;
    // Oldest first; empty when the table is absent or not ours, or the query fails.
    if (!historyTable(&present) || !present)
        return list;
    QSqlQuery query;
    if (!query.exec(QStringLiteral("SELECT ID, Stamp, Label, Undone FROM Vek_UndoHistory ORDER BY ID")))
        return list;
    while (query.next()) {
        Step step;
        step.id = query.value(0).toInt();
        step.time = QDateTime::fromString(query.value(1).toString(), Qt::ISODate);
        step.label = query.value(2).toString();
        step.undone = query.value(3).toInt() != 0;
        list << step;
    }
    return list;
}

static QString labelOf(const char *sql)
{
    bool present = false;
    if (!historyTable(&present) || !present)
        return QString();
    QSqlQuery query;
    // Answers the empty string when there is no such step or the query fails.
    if (!query.exec(QString::fromLatin1(sql)) || !query.next())
        return QString();
    return query.value(0).toString();
}

QString UndoHistory::undoLabel()
{
    // The same step apply(true) would take next.
    return labelOf("SELECT Label FROM Vek_UndoHistory WHERE Undone = 0 ORDER BY ID DESC LIMIT 1");
}

QString UndoHistory::redoLabel()
{
    // The same step apply(false) would take next.
    return labelOf("SELECT Label FROM Vek_UndoHistory WHERE Undone <> 0 ORDER BY ID LIMIT 1");
}

// Runs on the given connection, inside the transaction the caller holds open. It creates the table
// if absent, drops every undone step (a new step ends the redo branch), inserts the step with ID
// max+1 (or 0 for an empty table), and then trims the history to the limits.
bool UndoHistory::record(const QString &label, const QByteArray &changes, const QByteArray &structure,
                         const QString &connection)
{
    bool present = false;
    if (!historyTable(&present, connection))
        return false;
    QString problem;
    QSqlQuery query(connectionOf(connection));
    bool ok = (present || run(QString::fromLatin1(createHistorySql), &problem, nullptr, connection))
        && run(QStringLiteral("DELETE FROM Vek_UndoHistory WHERE Undone <> 0"), &problem, nullptr, connection);
    int id = 0;
    if (ok) {
        ok = query.exec(QStringLiteral("SELECT COALESCE(MAX(ID) + 1, 0) FROM Vek_UndoHistory")) && query.next();
        if (ok)
            id = query.value(0).toInt();
        else
            problem = query.lastError().text();
    }
    if (ok) {
        query.prepare(QStringLiteral("INSERT INTO Vek_UndoHistory(ID,Stamp,Label,Changes,Structure,Undone) "
                                     "VALUES(?,?,?,?,?,0)"));
        query.addBindValue(id);
        query.addBindValue(Clock::now().toString(Qt::ISODate));
        query.addBindValue(label);
        query.addBindValue(changes);
        // An empty structure is bound as a null QString; apply later parses that to an empty
        // object.
        query.addBindValue(structure.isEmpty() ? QVariant(QString()) : QVariant(QString::fromUtf8(structure)));
        ok = query.exec();
        if (!ok)
            problem = query.lastError().text();
    }
    if (ok) {
        // The oldest steps beyond the limits go.
        int count = 0;
        qint64 bytes = 0;
        int cut = -1;
        QSqlQuery sizes(connectionOf(connection));
        if (sizes.exec(QStringLiteral("SELECT ID, length(Changes) + COALESCE(length(Structure), 0) "
                                      "FROM Vek_UndoHistory ORDER BY ID DESC"))) {
            while (sizes.next()) {
                ++count;
                bytes += sizes.value(1).toLongLong();
                if (count > maxSteps || (bytes > maxBytes && count > 1)) {
                    cut = sizes.value(0).toInt();
                    break;
                }
            }
        }
        // Releases the read on the table before the DELETE runs on the same connection.
        sizes.finish();
        if (cut >= 0)
            ok = run(QStringLiteral("DELETE FROM Vek_UndoHistory WHERE ID <= %1").arg(cut), &problem, nullptr, connection);
    }
    if (!ok)
        logLine(QStringLiteral("The undo step \"%1\" could not be kept:%2").arg(label, problem));
    // Noted for Database::lastFailure, which UndoStep::error reports when it has no problem of its
    // own.
    if (!ok)
        Database::noteFailure(problem);
    return ok;
}

void UndoHistory::setChangedCallback(std::function<void()> callback)
{
    changedCallback() = std::move(callback);
}

void UndoHistory::notifyChanged()
{
    // The callback runs on the calling thread; it is skipped when none is set.
    if (changedCallback())
        changedCallback()();
}

UndoHistory::Result UndoHistory::undo()
{
    return apply(true);
}

UndoHistory::Result UndoHistory::redo()
{
    return apply(false);
}

// Runs the structure statements and applies the changeset, inverted for undo, in one transaction.
// For undo it also removes batch ranges, then flips the step's Undone flag. Any failure rolls
// everything back. A conflict additionally discards this step and the steps behind it, and answers
// Conflict rather than Failed.
UndoHistory::Result UndoHistory::apply(bool undoing)
{
    sqlite3 *handle = bookHandle();
    bool present = false;
    if (!handle || !historyTable(&present) || !present)
        return Result::Nothing;
    int id = -1;
    QByteArray changes;
    QJsonObject structure;
    {
        QSqlQuery query;
        const QString sql = undoing
            ? QStringLiteral("SELECT ID, Changes, Structure FROM Vek_UndoHistory WHERE Undone = 0 "
                             "ORDER BY ID DESC LIMIT 1")
            : QStringLiteral("SELECT ID, Changes, Structure FROM Vek_UndoHistory WHERE Undone <> 0 "
                             "ORDER BY ID LIMIT 1");
        if (!query.exec(sql))
            return Result::Failed;
        if (!query.next())
            return Result::Nothing;
        id = query.value(0).toInt();
        changes = query.value(1).toByteArray();
        structure = QJsonDocument::fromJson(query.value(2).toString().toUtf8()).object();
    }
    QStringList before;
    QStringList after;
    // Undo runs the undo statements in reverse order, after the data. Redo runs the redo
    // statements in order, before the data. A created table therefore exists while its rows are
    // inserted, and it is dropped only after its rows are gone.
    if (undoing) {
        const QJsonArray statements = structure.value(QLatin1String("undo")).toArray();
        for (auto it = statements.end(); it != statements.begin();)
            after << (--it)->toString();
    } else {
        for (const QJsonValue &statement : structure.value(QLatin1String("redo")).toArray())
            before << statement.toString();
    }

    const QJsonArray ranges = structure.value(QLatin1String("ranges")).toArray();

    QString problem;
    bool conflict = false;
    {
        // All writes of the step share this transaction, so any failure below leaves the book and
        // the history as they were.
        SqlTransaction transaction;
        if (!transaction.isActive())
            return Result::Failed;
        bool ok = true;
        for (const QString &sql : std::as_const(before)) {
            bool busy = false;
            if (ok && !run(sql, &problem, &busy)) {
                // A table of that name made meanwhile: a conflict too.
                ok = false;
                conflict = !busy;
            }
        }
        if (ok && !changes.isEmpty()) {
            QByteArray applied = changes;
            if (undoing) {
                int size = 0;
                void *inverted = nullptr;
                // For undo the stored changeset is inverted: inserts become deletes and updates
                // swap their old and new values.
                const int rc = sqlite3changeset_invert(changes.size(), changes.data(), &size, &inverted);
                if (rc != SQLITE_OK) {
                    ok = false;
                    problem = QString::fromUtf8(sqlite3_errstr(rc));
                } else {
                    applied = QByteArray(static_cast<const char *>(inverted), size);
                    sqlite3_free(inverted);
                }
            }
            if (ok) {
                // Applied through the default connection's handle; abortOnConflict turns any
                // mismatch with the book into SQLITE_ABORT.
                const int rc = sqlite3changeset_apply(handle, applied.size(), applied.data(), nullptr,
                                                      &abortOnConflict, nullptr);
                if (rc == SQLITE_ABORT) {
                    ok = false;
                    conflict = true;
                } else if (rc != SQLITE_OK) {
                    ok = false;
                    problem = QString::fromUtf8(sqlite3_errmsg(handle));
                }
            }
        }
        // Rows added by a batch go by their range; the step then holds their
        // deletion's inverse, so that redo inserts them again with the rest
        // of its changes and the step is from then on an ordinary one.
        QByteArray restored;
        if (ok && undoing && !ranges.isEmpty()) {
            QByteArray removed;
            ok = takeRangesBack(handle, ranges, &removed, &problem, &conflict);
            if (ok && !removed.isEmpty()) {
                int size = 0;
                void *inverted = nullptr;
                int rc = sqlite3changeset_invert(removed.size(), removed.data(), &size, &inverted);
                if (rc == SQLITE_OK) {
                    int joinedSize = 0;
                    void *joined = nullptr;
                    // The re-insertion of the removed rows goes before the step's other changes,
                    // so a later redo replays both together.
                    rc = sqlite3changeset_concat(size, inverted, changes.size(), changes.data(), &joinedSize, &joined);
                    if (rc == SQLITE_OK)
                        restored = QByteArray(static_cast<const char *>(joined), joinedSize);
                    sqlite3_free(joined);
                }
                sqlite3_free(inverted);
                if (rc != SQLITE_OK) {
                    ok = false;
                    problem = QString::fromUtf8(sqlite3_errstr(rc));
                }
            } else if (ok) {
                // No rows were deleted, so the step's own changes are kept unchanged.
                restored = changes;
            }
        }
        for (const QString &sql : std::as_const(after)) {
            bool busy = false;
            if (ok && !run(sql, &problem, &busy)) {
                // A structure statement that no longer fits the book (the
                // table gone or renamed meanwhile) is a conflict.
                ok = false;
                conflict = !busy;
            }
        }
        if (ok && undoing && !ranges.isEmpty()) {
            // After this undo the step carries no ranges, and its remaining structure is written
            // back, or NULL when none is left.
            structure.remove(QLatin1String("ranges"));
            QSqlQuery update;
            update.prepare(QStringLiteral("UPDATE Vek_UndoHistory SET Undone = 1, Changes = ?, Structure = ? WHERE ID = ?"));
            update.addBindValue(restored);
            update.addBindValue(structure.isEmpty()
                                    ? QVariant(QString())
                                    : QVariant(QString::fromUtf8(QJsonDocument(structure).toJson(QJsonDocument::Compact))));
            update.addBindValue(id);
            ok = update.exec();
            if (!ok)
                problem = update.lastError().text();
        } else if (ok) {
            // Plain steps only flip the flag: 1 after undo, 0 after redo.
            ok = run(QStringLiteral("UPDATE Vek_UndoHistory SET Undone = %1 WHERE ID = %2").arg(undoing ? 1 : 0).arg(id),
                     &problem);
        }
        if (ok && transaction.commit()) {
            notifyChanged();
            return Result::Done;
        }
        // Every step succeeded, so the failure is the commit's own.
        if (ok)
            problem = transaction.error();
        transaction.rollback();
    }
    // Failures other than conflicts leave the history intact, so the step can be tried again.
    if (!conflict) {
        logLine(QStringLiteral("%1 failed:%2").arg(undoing ? QStringLiteral("Undo") : QStringLiteral("Redo"), problem));
        return Result::Failed;
    }
    // The step can no longer be applied, nor can the ones behind it.
    logLine(QStringLiteral("%1 met a conflict; the history from step %2 on is discarded")
                .arg(undoing ? QStringLiteral("Undo") : QStringLiteral("Redo"))
                .arg(id));
    QString ignored;
    // Undo drops this step and every older step not yet undone; redo drops this step and every
    // newer undone one.
    run(undoing ? QStringLiteral("DELETE FROM Vek_UndoHistory WHERE Undone = 0 AND ID <= %1").arg(id)
                : QStringLiteral("DELETE FROM Vek_UndoHistory WHERE Undone <> 0 AND ID >= %1").arg(id),
        &ignored);
    notifyChanged();
    return Result::Conflict;
}

// ---------------------------------------------------------------------------

UndoStep::UndoStep(const QString &text, const QString &connectionName)
    : label(text)
    , connection(connectionName)
    , transaction(std::make_unique<SqlTransaction>(connectionName))
{
    // The transaction is always opened, but recording starts only for the first step on a thread
    // whose book has a usable history table.
    if (!transaction->isActive() || runningStep)
        return;
    sqlite3 *handle = bookHandle(connection);
    if (!handle)
        return;
    bool present = false;
    if (!historyTable(&present, connection)) {
        // Warned about once per process, not once per step.
        static bool told = false;
        if (!told)
            logLine(QStringLiteral("The book holds a table named Vek_UndoHistory that is no undo history: "
                                   "its changes cannot be undone"));
        told = true;
        return;
    }
    if (sqlite3session_create(handle, "main", &session) != SQLITE_OK
        || sqlite3session_attach(session, nullptr) != SQLITE_OK) {
        logLine(QStringLiteral("The undo step \"%1\" cannot be recorded").arg(label));
        if (session)
            sqlite3session_delete(session);
        session = nullptr;
        return;
    }
    // Only a step that reaches this point records changes, collects structures and ranges, and
    // writes a history entry.
    outermost = true;
    runningStep = this;
}

UndoStep::~UndoStep()
{
    // An uncommitted step is rolled back on destruction, which also stops recording.
    rollback();
}

bool UndoStep::isActive() const
{
    return transaction->isActive();
}

bool UndoStep::lost() const
{
    return transaction->lost();
}

QString UndoStep::error() const
{
    // The step's own problem comes first, then the transaction's error, then the database's last
    // noted failure.
    if (!problem.isEmpty())
        return problem;
    return transaction->error().isEmpty() ? Database::lastFailure() : transaction->error();
}

UndoStep *UndoStep::running()
{
    return runningStep;
}

void UndoStep::stop()
{
    // Safe to call more than once: every part is cleared, and runningStep is reset only when this
    // step owns it.
    if (session) {
        sqlite3session_delete(session);
        session = nullptr;
    }
    if (runningStep == this)
        runningStep = nullptr;
    outermost = false;
}

// The order matters. Batches finish before the changeset is read, so their rows are in it. The
// session is stopped before record writes the history, so record's own writes are not captured.
// The history row goes into the same transaction before the commit.
bool UndoStep::commit()
{
    if (!transaction->isActive())
        return false;
    // Batches still writing hand their rows over first.
    if (!RecordBatch::finishAll(connection)) {
        // A batch that cannot finish fails the whole step, and nothing of it is kept.
        problem = Database::lastFailure();
        transaction->rollback();
        stop();
        structures.clear();
        added.clear();
        return false;
    }
    QByteArray changes;
    if (session) {
        int size = 0;
        void *data = nullptr;
        const int rc = sqlite3session_changeset(session, &size, &data);
        if (rc == SQLITE_OK && data) {
            changes = QByteArray(static_cast<const char *>(data), size);
            sqlite3_free(data);
        } else if (rc != SQLITE_OK) {
            // Reading the changes back may write out the page cache; a full
            // disk fails there, and SQLite then rolls the transaction back.
            problem = QString::fromUtf8(sqlite3_errstr(rc));
            Database::noteFailure(problem);
            logLine(QStringLiteral("The changes of \"%1\" could not be read:%2").arg(label, problem));
        }
    }
    // Read before stop, which clears outermost.
    const bool recording = outermost;
    stop();
    QStringList redoStatements;
    QStringList undoStatements;
    for (const Structure &change : std::as_const(structures)) {
        // leaves is the table's name after the change. If no table of that name is left, the
        // change is skipped, for example a table created and dropped within the same step.
        if (createStatements(change.leaves, connection).isEmpty())
            continue;
        redoStatements << change.redo;
        undoStatements << change.undo;
    }
    structures.clear();
    QList<AddedRows> ranges;
    for (const AddedRows &range : std::as_const(added)) {
        // Ranges of tables no longer present are dropped.
        if (!createStatements(range.table, connection).isEmpty())
            ranges << range;
    }
    added.clear();
    // Nested steps, steps without changes and lost transactions commit without a history entry.
    if (recording && (!changes.isEmpty() || !redoStatements.isEmpty() || !ranges.isEmpty()) && !transaction->lost()) {
        QByteArray structure;
        if (!redoStatements.isEmpty() || !ranges.isEmpty()) {
            QJsonObject object;
            if (!redoStatements.isEmpty()) {
                object.insert(QLatin1String("redo"), QJsonArray::fromStringList(redoStatements));
                object.insert(QLatin1String("undo"), QJsonArray::fromStringList(undoStatements));
            }
            if (!ranges.isEmpty())
                object.insert(QLatin1String("ranges"), rangesJson(ranges));
            structure = QJsonDocument(object).toJson(QJsonDocument::Compact);
        }
        // The action is kept only with its step.
        if (!UndoHistory::record(label, changes, structure, connection)) {
            transaction->rollback();
            return false;
        }
    }
    const bool committed = transaction->commit();
    // A worker thread's step is announced by whoever waits for the worker,
    // on the thread of the window.
    if (committed && recording && runningStep == nullptr && connection.isEmpty())
        UndoHistory::notifyChanged();
    return committed;
}

void UndoStep::rollback()
{
    stop();
    structures.clear();
    added.clear();
    transaction->rollback();
}

bool UndoStep::recordsConnection(const QString &connectionName) const
{
    // True only for the recording outermost step on that connection.
    return outermost && session && connection == connectionName;
}

void UndoStep::pauseRecording(bool paused)
{
    // While paused, the session ignores the changes made; with no session this does nothing.
    if (session)
        sqlite3session_enable(session, paused ? 0 : 1);
}

void UndoStep::rowsAdded(const AddedRows &rows)
{
    // Ignored for nested steps, steps without a session, and empty batches.
    if (!outermost || !session || rows.rows <= 0)
        return;
    if (!added.isEmpty()) {
        AddedRows &previous = added.last();
        // Adjacent ranges of the same table and columns merge into one. 1..100 followed by
        // 101..150 becomes 1..150, with the row counts and checks added together, which is valid
        // because RowCheck totals add up.
        if (previous.table == rows.table && previous.columns == rows.columns && previous.last + 1 == rows.first) {
            previous.last = rows.last;
            previous.rows += rows.rows;
            previous.check += rows.check;
            return;
        }
    }
    added << rows;
}

void UndoStep::tableCreated(const QString &name)
{
    if (!outermost)
        return;
    const QStringList statements = createStatements(name, connection);
    if (statements.isEmpty())
        return;
    // Redo replays the table's CREATE and index statements, undo drops it, and leaves names the
    // table that commit checks.
    structures.append({statements, QStringLiteral("DROP TABLE ") + Database::quoteName(name), name});
}

void UndoStep::tableRenamed(const QString &from, const QString &to)
{
    if (!outermost)
        return;
    // Redo renames from to to, undo renames back, and leaves is the new name commit checks.
    structures.append({{QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(Database::quoteName(from), Database::quoteName(to))},
                       QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(Database::quoteName(to), Database::quoteName(from)),
                       to});
}
