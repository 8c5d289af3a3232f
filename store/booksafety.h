#ifndef BOOKSAFETY_H
#define BOOKSAFETY_H

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// How a book file is opened and checked.
namespace BookSafety {

// How long a statement waits for a book that another program holds busy
// before it gives up with "database is locked".
constexpr int BusyTimeoutMs = 5000;

// Settings every connection that writes to a book gets as soon as it is
// open: a rollback journal that is deleted after each transaction (WAL needs
// shared memory that network folders do not offer, and leaves -wal/-shm
// files beside the book that sync tools copy out of step), synchronous=FULL
// (each commit is on the disk before it counts) and the busy timeout. On a
// read-only connection only the busy timeout is set. False with the
// driver's reason in *problem when a setting is refused.
bool applyDurability(QSqlDatabase &db, QString *problem = nullptr);

// What the check found.
// Interrupted: a program stopped in the middle of a change and left its
// journal; the next read-write open completes the recovery, which the
// read-only check must not do itself.
enum class State { Sound, Damaged, NotABook, Missing, Empty, Unreadable, Busy, Interrupted };

struct Report {
    State state = State::Unreadable;
    // One line per problem; empty when the book is sound.
    QStringList problems;
    bool ok() const { return state == State::Sound; }
};

// Checks the book file on a read-only connection of its own (removed
// afterwards), so it never writes to the file: SQLite's quick check of
// every page and index, then the foreign keys. A file that is missing,
// empty, a folder, not an SQLite file or not a book is reported as such.
// Safe to call from a worker thread.
Report check(const QString &path);

} // namespace BookSafety

#endif
