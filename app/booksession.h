#ifndef BOOKSESSION_H
#define BOOKSESSION_H

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <memory>

#include <QMessageBox>

#include "store/booklock.h"
#include "store/booksafety.h"
#include "store/writeguard.h"

class QWidget;
class QMainWindow;
class QThread;

// What keeps the open book safe: its lock, its check on open, the backup
// before the first write, and read-only mode. The main window asks it before
// and after it opens a book.
class BookSession : public QObject
{
    Q_OBJECT
public:
    enum class Access { ReadWrite, ReadOnly, Cancel };

    explicit BookSession(QObject *parent = nullptr);
    // Waits for a check still running on its worker thread.
    ~BookSession() override;

    // Books larger than this many megabytes (configuration: Check/BackgroundAboveMB)
    // are checked on a worker thread while the window opens; 0 checks every
    // book that way, a negative value none.
    static constexpr int DefaultBackgroundAboveMB = 50;

    // Before the connection opens path: takes the book's lock. When another
    // instance holds it, or the file or its folder cannot be written, a box
    // offers to open the book read-only. The connect options to open with
    // are in *options.
    Access prepare(QWidget *parent, const QString &path, QString *options);
    // After the connection is open: the check (a failed book gets a box that
    // offers the newest sound backup or read-only), the journal settings and
    // the guard that backs the book up before its first write. False when
    // the book is not to be used; the connection is then closed and the lock
    // of the book open before stays. A large book is checked on a worker
    // thread instead: it opens at once, writes are held back until the check
    // has passed, and a failed check is told by checkFailed().
    bool opened(QWidget *parent, QSqlDatabase &db, const QString &configPath);
    // The connection could not open the book prepared for.
    void abandon();
    // The connection is about to close.
    void closing(const QSqlDatabase &db);

    bool isReadOnly() const { return readOnly; }
    // The check of the open book still runs on its worker thread.
    bool isChecking() const { return checking; }
    // The background check failed and the book has not been restored or
    // opened read-only since.
    bool hasFailedCheck() const { return checkFailedNow; }
    // While the check runs: waits for it, with a busy cursor and a small
    // progress window, the event loop running. True when the book passed
    // (or no check was pending).
    bool waitForCheck(QWidget *parent);
    // Before a write: waits for a pending check, then in read-only mode a
    // box says the book is read-only and the answer is true; the caller then
    // neither opens its dialog nor writes. A book whose check failed refuses
    // too (its offer follows from checkFailed()). Otherwise the store's last
    // failure is forgotten, so that a box after the write gives only the
    // write's own reason.
    bool refusesWrites(QWidget *parent);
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

    // The offer for a book that did not pass its check: Yes restores the
    // newest sound backup, No opens it read-only; with cancel, also Cancel.
    static QMessageBox::StandardButton offerAfterFailedCheck(QWidget *parent, const QString &path,
                                                             const QStringList &problems, bool cancel);
    // Restores the newest backup that passes the check over the damaged
    // book at path (its connection closed); false when there is none or it
    // fails.
    bool restoreNewest(QWidget *parent, const QString &path);
    // Opens the book again read-only on db (closed), after its check failed:
    // the lock is given back and every write is refused.
    bool reopenReadOnly(QSqlDatabase &db);

signals:
    // The background check of the open book found these problems; nothing
    // has been written to it.
    void checkFailed(const QStringList &problems);
    // The background check passed: writes may go on.
    void checkPassed();
    // A background check came to an end (passed or not).
    void checkSettled();
    // A line for the status bar.
    void note(const QString &text);

private:
    bool backupBeforeFirstWrite();
    void startCheck(const QString &path);
    void checkDone(int round, const BookSafety::Report &report);

    std::unique_ptr<BookLock> held;
    std::unique_ptr<BookLock> pending;
    WriteGuard guard;
    QString book;
    QString pendingPath;
    QString config;
    bool readOnly = false;
    bool pendingReadOnly = false;
    bool fresh = false;
    bool checking = false;
    bool checkFailedNow = false;
    int checkRound = 0;
    QList<QPointer<QThread>> checkThreads;
};

#endif
