#ifndef BOOKSESSION_H
#define BOOKSESSION_H

#include <QObject>
#include <QSqlDatabase>
#include <QString>
#include <memory>

#include "store/booklock.h"
#include "store/writeguard.h"

class QWidget;
class QMainWindow;

// What keeps the open book safe: its lock, its check on open, the backup
// before the first write, and read-only mode. The main window asks it before
// and after it opens a book.
class BookSession : public QObject
{
    Q_OBJECT
public:
    enum class Access { ReadWrite, ReadOnly, Cancel };

    explicit BookSession(QObject *parent = nullptr);

    // Before the connection opens path: takes the book's lock. When another
    // instance holds it, or the file or its folder cannot be written, a box
    // offers to open the book read-only. The connect options to open with
    // are in *options.
    Access prepare(QWidget *parent, const QString &path, QString *options);
    // After the connection is open: the check (a failed book gets a box that
    // offers the newest sound backup or read-only), the journal settings and
    // the guard that backs the book up before its first write. False when
    // the book is not to be used; the connection is then closed and the lock
    // of the book open before stays.
    bool opened(QWidget *parent, QSqlDatabase &db, const QString &configPath);
    // The connection could not open the book prepared for.
    void abandon();
    // The connection is about to close.
    void closing(const QSqlDatabase &db);

    bool isReadOnly() const { return readOnly; }
    // In read-only mode: a box says the book is read-only and the answer is
    // true; the caller then neither opens its dialog nor writes. Otherwise
    // the store's last failure is forgotten, so that a box after the write
    // gives only the write's own reason.
    bool refusesWrites(QWidget *parent) const;
    // Why path cannot be opened as a book file: a missing drive or folder,
    // a folder, a file that cannot be read. Empty when none of these.
    static QString pathProblem(const QString &path);
    QString bookPath() const { return book; }
    BookLock *lock() const { return held.get(); }
    // The configured backup folder of the book and the counts kept.
    QString backupFolder() const;

    // Shows read-only mode in the window's title and status bar and turns
    // off everything that writes.
    void showState(QMainWindow *window) const;

private:
    // Restores the newest backup that passes the check over the damaged
    // book at path; false when there is none or it fails.
    bool restoreNewest(QWidget *parent, const QString &path);
    bool backupBeforeFirstWrite();

    std::unique_ptr<BookLock> held;
    std::unique_ptr<BookLock> pending;
    WriteGuard guard;
    QString book;
    QString pendingPath;
    QString config;
    bool readOnly = false;
    bool pendingReadOnly = false;
    bool fresh = false;
};

#endif
