/*
 * Watches one SQLite connection through its authorizer, which SQLite calls with this guard as the
 * user pointer while it compiles each statement. install() stores the handle and resets the
 * written flag, authorize() sorts each action into reading or writing, and uninstall() removes the
 * hook.
 */
#include "store/writeguard.h"

#include "store/database.h"

#include <QSqlDriver>
#include <QVariant>
#include <cstring>
#include <sqlite3.h>

bool WriteGuard::install(const QSqlDatabase &db)
{
    handle = Database::handleOf(db);
    written = false;
    if (!handle)
        return false;
    sqlite3_set_authorizer(handle, &WriteGuard::authorize, this);
    return true;
}

void WriteGuard::uninstall(const QSqlDatabase &db)
{
    // The hook is cleared only while the connection still has the installed handle; a connection
    // reopened since then has a new handle that this guard never hooked.
    if (handle && Database::handleOf(db) == handle)
        sqlite3_set_authorizer(handle, nullptr, nullptr);
    handle = nullptr;
}

int WriteGuard::authorize(void *self, int action, const char *, const char *, const char *database, const char *)
{
    auto *guard = static_cast<WriteGuard *>(self);
    switch (action) {
    case SQLITE_CREATE_INDEX:
    case SQLITE_CREATE_TABLE:
    case SQLITE_CREATE_TRIGGER:
    case SQLITE_CREATE_VIEW:
    case SQLITE_DELETE:
    case SQLITE_DROP_INDEX:
    case SQLITE_DROP_TABLE:
    case SQLITE_DROP_TRIGGER:
    case SQLITE_DROP_VIEW:
    case SQLITE_INSERT:
    case SQLITE_UPDATE:
    case SQLITE_ALTER_TABLE:
    case SQLITE_REINDEX:
    case SQLITE_ANALYZE:
    case SQLITE_CREATE_VTABLE:
    case SQLITE_DROP_VTABLE:
        break;
    default:
        return SQLITE_OK;
    }
    // Temporary tables live outside the book file.
    if (database && std::strcmp(database, "temp") == 0)
        return SQLITE_OK;
    if (!guard->writesAllowed)
        return SQLITE_DENY;
    // Statements that the callback itself compiles pass without running it again. A refusal leaves
    // written false, so the callback runs again before the next write.
    if (!guard->written && !guard->inCallback) {
        if (guard->beforeFirstWrite) {
            guard->inCallback = true;
            const bool go = guard->beforeFirstWrite();
            guard->inCallback = false;
            if (!go)
                return SQLITE_DENY;
        }
        guard->written = true;
    }
    return SQLITE_OK;
}
