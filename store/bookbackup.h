#ifndef BOOKBACKUP_H
#define BOOKBACKUP_H

#include <QDateTime>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

class BookLock;

// Backups of a book: whole copies made with SQLite's online backup, kept in
// a folder (by default "<book>-backups" beside the book, or a folder of the
// book's own in the program's data folder when it is installed) under names
// that carry the book's name and a sortable time stamp ("book-20261213-093000.cpd").
// A backup is written under a temporary name and renamed when complete, so a
// file with a backup's name is always a whole book.
namespace BookBackup {

constexpr int DefaultKeepNewest = 10;
constexpr int DefaultKeepMonths = 12;

struct Outcome {
    bool ok = false;
    // The backup written.
    QString path;
    // Why it failed, for the caller's box or message.
    QString problem;
};

struct Entry {
    QString path;
    QDateTime when;
    qint64 size = 0;
    // Records of all accounts in the backup; -1 when it cannot be read.
    qint64 records = -1;
};

QString defaultFolder(const QString &bookPath);
// The configured folder (a relative one counts from the book's folder), or
// the default one when none is configured.
QString folderFor(const QString &bookPath, const QString &configured);
// The name a backup of the book taken at that moment gets.
QString fileName(const QString &bookPath, const QDateTime &when);

// Backs up the book through a connection that is open on it (the program's
// own, so a backup sees exactly what the program sees).
Outcome backupConnection(const QSqlDatabase &source, const QString &bookPath, const QString &folder,
                         const QDateTime &now);
// Backs up a book file, reading it through a read-only connection of its own.
Outcome backupFile(const QString &bookPath, const QString &folder, const QDateTime &now);

// The book's backups in the folder, newest first, with the number of records
// read from each file (read-only).
QList<Entry> list(const QString &bookPath, const QString &folder);

// Deletes the backups that are not kept: the newest keepNewest, and for each
// of the last keepMonths months (this one included) the first backup of the
// month. Left-over temporary files of unfinished backups go too. Answers the
// files deleted.
QStringList rotate(const QString &bookPath, const QString &folder, const QDateTime &now,
                   int keepNewest = DefaultKeepNewest, int keepMonths = DefaultKeepMonths);

// Copies a backup over the book. No connection may be open on the book. The
// backup must pass the integrity check; the current state of the book is
// backed up first (path of that backup in the outcome). Refused while
// another instance holds the book's lock; `held` is the caller's own lock
// on the book, if it has one.
Outcome restore(const QString &bookPath, const QString &backupPath, const QString &folder, const QDateTime &now,
                BookLock *held = nullptr);

// Records of all accounts of a book file, read-only; -1 when it cannot be read.
qint64 recordCount(const QString &path);

} // namespace BookBackup

#endif
