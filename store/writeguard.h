#ifndef WRITEGUARD_H
#define WRITEGUARD_H

#include <QSqlDatabase>
#include <QString>
#include <functional>

struct sqlite3;

// Watches the statements of one connection as SQLite compiles them, through
// SQLite's authorizer: before the first statement that would change the book
// file it runs a callback (the backup before the first write), and while
// writes are held back (a read-only book, a book that has not passed its
// check) it refuses every such statement, which then fails with SQLite's
// "not authorized". Reading is never affected.
class WriteGuard
{
public:
    // The guard must outlive the connection's handle or be uninstalled
    // while the connection is still open.
    WriteGuard() = default;
    WriteGuard(const WriteGuard &) = delete;
    WriteGuard &operator=(const WriteGuard &) = delete;

    // Watches the connection (open, SQLite driver); false when it has no
    // SQLite handle. A connection that is closed and opened again must be
    // installed again. Installing starts a new session: nothing written yet.
    bool install(const QSqlDatabase &db);
    // Stops watching; the connection must be the one installed on, and open.
    void uninstall(const QSqlDatabase &db);

    // Runs once, before the first writing statement of the session. When it
    // answers false, that statement is refused (and the callback runs again
    // before the next one).
    void setBeforeFirstWrite(std::function<bool()> callback) { beforeFirstWrite = std::move(callback); }
    void setWritesAllowed(bool allowed) { writesAllowed = allowed; }
    bool areWritesAllowed() const { return writesAllowed; }
    bool hasWritten() const { return written; }

private:
    static int authorize(void *self, int action, const char *first, const char *second, const char *database,
                         const char *trigger);

    sqlite3 *handle = nullptr;
    std::function<bool()> beforeFirstWrite;
    bool writesAllowed = true;
    bool written = false;
    bool inCallback = false;
};

#endif
