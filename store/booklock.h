#ifndef BOOKLOCK_H
#define BOOKLOCK_H

#include <QLockFile>
#include <QString>

// One writer per book: a lock file beside the book, named after it
// ("book.cpd.lock"). A lock whose process is gone is stale and is taken over
// without asking; a lock held by a running process is never broken, however
// old it is.
class BookLock
{
public:
    enum class Result { Taken, HeldElsewhere, Failed };

    // Who holds a book's lock, as written in its lock file.
    struct Holder {
        bool known = false;
        qint64 pid = 0;
        QString host;
        QString app;
    };

    explicit BookLock(const QString &bookPath);
    ~BookLock();
    BookLock(const BookLock &) = delete;
    BookLock &operator=(const BookLock &) = delete;

    static QString lockPath(const QString &bookPath);
    // The holder named in the book's lock file; known is false when there is
    // no lock file or it cannot be read.
    static Holder holderOf(const QString &bookPath);
    // "process 123 (vekplan) on host" for boxes and messages.
    static QString holderText(const Holder &holder);

    // Takes the lock without waiting; a stale lock is removed first.
    Result acquire();
    void release();
    bool isLocked() const;
    QString bookPath() const { return book; }
    // Why acquire() failed: the holder, or the file system's reason.
    QString problem() const { return reason; }

private:
    QString book;
    QLockFile lock;
    QString reason;
};

#endif
