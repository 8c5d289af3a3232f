/*
 * Guards a book with a QLockFile at "<absolute book path>.lock", taken without waiting and
 * released on destruction. acquire sorts a failure into one of two kinds: another process holds
 * the lock, or the file system refused. When another process holds it, that holder's pid, app and
 * host are read back from the lock file for the message. problem() keeps the reason until the next
 * acquire.
 */
#include "store/booklock.h"

#include <QCoreApplication>
#include <QFileInfo>

BookLock::BookLock(const QString &bookPath)
    : book(bookPath)
    , lock(lockPath(bookPath))
{
    // A book stays open for hours: only a lock whose process has gone is
    // stale, never one that is merely old.
    lock.setStaleLockTime(0);
}

BookLock::~BookLock()
{
    // Releasing here frees the book when a lock bound to a scope, like the one restore takes, goes
    // away.
    release();
}

QString BookLock::lockPath(const QString &bookPath)
{
    // The absolute path makes relative and absolute names of the same book share one lock file.
    return QFileInfo(bookPath).absoluteFilePath() + QStringLiteral(".lock");
}

BookLock::Holder BookLock::holderOf(const QString &bookPath)
{
    QLockFile file(lockPath(bookPath));
    Holder holder;
    holder.known = file.getLockInfo(&holder.pid, &holder.host, &holder.app);
    return holder;
}

QString BookLock::holderText(const Holder &holder)
{
    if (!holder.known)
        return QCoreApplication::translate("BookLock", "an unknown process");
    return QCoreApplication::translate("BookLock", "process %1 (%2) on %3")
        .arg(QString::number(holder.pid), holder.app, holder.host);
}

BookLock::Result BookLock::acquire()
{
    reason.clear();
    // A second acquire on a lock already held answers Taken without touching the file.
    if (lock.isLocked())
        return Result::Taken;
    if (lock.tryLock(0))
        return Result::Taken;
    switch (lock.error()) {
    case QLockFile::LockFailedError:
        // The holder is read afresh from the lock file for the message.
        reason = QCoreApplication::translate("BookLock", "The book %1 is open in %2.")
                     .arg(QFileInfo(book).fileName(), holderText(holderOf(book)));
        return Result::HeldElsewhere;
    case QLockFile::PermissionError:
        reason = QCoreApplication::translate("BookLock", "The lock file %1 cannot be created: no permission.")
                     .arg(lockPath(book));
        return Result::Failed;
    default:
        reason = QCoreApplication::translate("BookLock", "The lock file %1 cannot be created.").arg(lockPath(book));
        return Result::Failed;
    }
}

void BookLock::release()
{
    if (lock.isLocked())
        lock.unlock();
}

bool BookLock::isLocked() const
{
    return lock.isLocked();
}
