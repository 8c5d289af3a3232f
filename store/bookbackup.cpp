/*
 * Makes, lists, prunes and restores whole copies of a SQLite book file. A backup is read through
 * an open sqlite3 handle with SQLite's online backup API. The handle is either the program's own
 * connection or a private read-only one. The copy is written to a ".part" file and renamed to its
 * stamped name only after every page is copied and the destination has closed cleanly. fileName,
 * freePath and backupPattern share one naming scheme, so findBackups, list and rotate recognise
 * exactly the names a backup gets. restore checks the backup, takes or reuses the book's lock,
 * saves the current book first, and then replaces it through QSaveFile.
 */
#include "store/bookbackup.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <memory>
#include <sqlite3.h>

#include "store/booklock.h"
#include "store/booksafety.h"
#include "store/database.h"
#include "support/apppaths.h"

namespace {

// Numbers the private connection names, so that ReadOnlyBook instances made at the same time get
// distinct names in QSqlDatabase's registry of named connections.
QAtomicInt connectionCounter;
// Sorts lexically in time order and is parsed back by findBackups; 2026-12-13 09:30:00 becomes
// 20261213-093000.
const QString StampFormat = QStringLiteral("yyyyMMdd-HHmmss");
// Marks an unfinished copy: freePath treats a name as taken while its .part exists, and rotate
// deletes old ones.
const QString PartSuffix = QStringLiteral(".part");

QString tr(const char *text)
{
    return QCoreApplication::translate("BookBackup", text);
}

// An Outcome with ok left false and only the problem set.
BookBackup::Outcome failure(const QString &problem)
{
    BookBackup::Outcome outcome;
    outcome.problem = problem;
    return outcome;
}

// "book" and ".cpd" of "book.cpd": a backup keeps the suffix, so it opens as
// a book itself.
void splitName(const QString &bookPath, QString *base, QString *suffix)
{
    // completeBaseName keeps everything before the last dot, so "my.book.cpd" gives "my.book" and
    // ".cpd"; a file without a suffix gives an empty suffix with no dot.
    const QFileInfo info(bookPath);
    *base = info.completeBaseName();
    *suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
}

QRegularExpression backupPattern(const QString &bookPath)
{
    QString base, suffix;
    splitName(bookPath, &base, &suffix);
    // Matches base-YYYYMMDD-HHMMSS with an optional -serial before the escaped suffix. For
    // book.cpd, "book-20261213-093000-2.cpd" captures the stamp and serial 2, while
    // "book-20261213-093000.cpd.part" fails at the anchored end.
    return QRegularExpression(QLatin1Char('^') + QRegularExpression::escape(base)
                              + QStringLiteral("-(\\d{8}-\\d{6})(?:-(\\d+))?") + QRegularExpression::escape(suffix)
                              + QLatin1Char('$'));
}

// One matched backup: its absolute path, its parsed stamp, and its serial (0 when the name has
// none).
struct Found {
    QString path;
    QDateTime when;
    int serial = 0;
};

// The book's backups in the folder, newest first.
QList<Found> findBackups(const QString &bookPath, const QString &folder)
{
    const QRegularExpression pattern = backupPattern(bookPath);
    QList<Found> found;
    const QDir dir(folder);
    for (const QFileInfo &info : dir.entryInfoList(QDir::Files)) {
        const QRegularExpressionMatch match = pattern.match(info.fileName());
        if (!match.hasMatch())
            continue;
        // A name whose digits match but form no real time, such as month 13, gives an invalid
        // QDateTime and is skipped.
        const QDateTime when = QDateTime::fromString(match.captured(1), StampFormat);
        if (!when.isValid())
            continue;
        // toInt of an absent capture is 0, so the unnumbered first backup of a second sorts after
        // its -2 and -3 siblings.
        found.append({info.absoluteFilePath(), when, match.captured(2).toInt()});
    }
    std::sort(found.begin(), found.end(), [](const Found &a, const Found &b) {
        // Equal stamps order by serial descending, so within one second the highest serial comes
        // first.
        return a.when != b.when ? a.when > b.when : a.serial > b.serial;
    });
    return found;
}

// A backup name in the folder that is not taken yet.
QString freePath(const QString &bookPath, const QString &folder, const QDateTime &now)
{
    const QDir dir(folder);
    QString path = dir.filePath(BookBackup::fileName(bookPath, now));
    QString base, suffix;
    splitName(bookPath, &base, &suffix);
    // Serials start at 2 because the unnumbered name is the first. A leftover .part also takes its
    // name, so a new copy is not written over an interrupted one.
    for (int serial = 2; QFileInfo::exists(path) || QFileInfo::exists(path + PartSuffix); ++serial)
        path = dir.filePath(QStringLiteral("%1-%2-%3%4").arg(base, now.toString(StampFormat)).arg(serial).arg(suffix));
    return path;
}

QString sqliteProblem(sqlite3 *db)
{
    return db ? QString::fromUtf8(sqlite3_errmsg(db)) : QCoreApplication::translate("BookBackup", "out of memory");
}

// Copies every page of source's main database into a new file at target.
bool copyPages(sqlite3 *source, const QString &target, QString *problem)
{
    // Starts the copy from a fresh file rather than from whatever was left at target.
    QFile::remove(target);
    sqlite3 *dest = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(target).constData(), &dest, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                        nullptr)
        != SQLITE_OK) {
        *problem = sqliteProblem(dest);
        // sqlite3_open_v2 can hand back a handle even when it fails, and that handle must still be
        // closed.
        sqlite3_close(dest);
        return false;
    }
    // Full sync on the destination, so the copied pages reach the disk before backupHandle renames
    // the file.
    sqlite3_exec(dest, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr);
    sqlite3_backup *backup = sqlite3_backup_init(dest, "main", source, "main");
    if (!backup) {
        *problem = sqliteProblem(dest);
        sqlite3_close(dest);
        return false;
    }
    int rc = SQLITE_OK;
    // A writer of another program holds the book for a moment: wait for it,
    // as long as a statement would.
    for (int waited = 0; waited <= BookSafety::BusyTimeoutMs; waited += 100) {
        // -1 copies all remaining pages in one step. A BUSY or LOCKED answer is retried every 100
        // ms, so a timeout of T ms allows T/100 + 1 attempts.
        rc = sqlite3_backup_step(backup, -1);
        if (rc != SQLITE_BUSY && rc != SQLITE_LOCKED)
            break;
        sqlite3_sleep(100);
    }
    // finish frees the backup object whatever the step answered; the step's own rc decides
    // success.
    sqlite3_backup_finish(backup);
    bool ok = rc == SQLITE_DONE;
    if (!ok)
        *problem = rc == SQLITE_BUSY || rc == SQLITE_LOCKED ? QCoreApplication::translate("BookBackup", "the book is busy") : sqliteProblem(source);
    if (ok && sqlite3_errcode(dest) != SQLITE_OK) {
        *problem = sqliteProblem(dest);
        ok = false;
    }
    // A close that fails leaves the copy in doubt, so an otherwise good copy is refused; an
    // earlier problem is kept as it is.
    if (sqlite3_close(dest) != SQLITE_OK && ok) {
        *problem = QCoreApplication::translate("BookBackup", "the backup file could not be closed");
        ok = false;
    }
    return ok;
}

BookBackup::Outcome backupHandle(sqlite3 *source, const QString &bookPath, const QString &folder,
                                 const QDateTime &now)
{
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(folder))
        return failure(tr("The backup folder %1 cannot be created.").arg(folder));
    const QString path = freePath(bookPath, folder, now);
    const QString part = path + PartSuffix;
    QString problem;
    if (!copyPages(source, part, &problem)) {
        // Removes the half-written copy and any rollback journal SQLite left beside it.
        QFile::remove(part);
        QFile::remove(part + QStringLiteral("-journal"));
        return failure(tr("The backup %1 could not be written: %2").arg(path, problem));
    }
    // Only this rename gives the copy a backup's name, so findBackups never lists a partial file.
    if (!QFile::rename(part, path)) {
        QFile::remove(part);
        return failure(tr("The backup %1 could not be written: the finished copy cannot be renamed.").arg(path));
    }
    BookBackup::Outcome outcome;
    outcome.ok = true;
    outcome.path = path;
    return outcome;
}

// Copies the bytes of a book that SQLite cannot read, with its journal, so
// that nothing is lost when a backup is restored over it.
BookBackup::Outcome rawCopy(const QString &bookPath, const QString &folder, const QDateTime &now)
{
    if (!QDir().mkpath(folder))
        return failure(tr("The backup folder %1 cannot be created.").arg(folder));
    // The ".damaged" ending puts the copy outside backupPattern, so list and rotate neither show
    // nor delete it.
    const QString path = freePath(bookPath, folder, now) + QStringLiteral(".damaged");
    if (!QFile::copy(bookPath, path))
        return failure(tr("The book %1 could not be copied to %2.").arg(bookPath, path));
    const QString journal = bookPath + QStringLiteral("-journal");
    if (QFileInfo::exists(journal))
        QFile::copy(journal, path + QStringLiteral("-journal"));
    BookBackup::Outcome outcome;
    outcome.ok = true;
    outcome.path = path;
    return outcome;
}

// A read-only connection of its own on a book file, removed when it goes.
class ReadOnlyBook
{
public:
    // A failed open is not reported here; callers see it as db() not being open or as a null
    // handle.
    explicit ReadOnlyBook(const QString &path)
        : name(QStringLiteral("vek_backup_%1").arg(connectionCounter.fetchAndAddRelaxed(1)))
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setConnectOptions(
            QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=%1").arg(BookSafety::BusyTimeoutMs));
        db.setDatabaseName(path);
        db.open();
    }
    // Closes the connection before removeDatabase drops the name.
    ~ReadOnlyBook()
    {
        QSqlDatabase::database(name, false).close();
        QSqlDatabase::removeDatabase(name);
    }
    // Passing false returns the registered connection without trying to open it again.
    QSqlDatabase db() const { return QSqlDatabase::database(name, false); }

private:
    QString name;
};


} // namespace

// Without a backup root, the folder sits beside the book as "<book file>-backups". With a root,
// /x/a.cpd maps to "<root>/a.cpd-" followed by the first 8 hex digits of the SHA-1 of "/x/a.cpd".
QString BookBackup::defaultFolder(const QString &bookPath)
{
    const QFileInfo book(bookPath);
    const QString root = AppPaths::backupRoot();
    if (root.isEmpty())
        return book.absoluteFilePath() + QStringLiteral("-backups");
    // All books share one folder of backups there: books of the same name in
    // different folders keep apart by a short digest of the book's full path.
    const QByteArray digest =
        QCryptographicHash::hash(book.absoluteFilePath().toUtf8(), QCryptographicHash::Sha1).toHex().left(8);
    return QDir(root).filePath(book.fileName() + QLatin1Char('-') + QString::fromLatin1(digest));
}

QString BookBackup::folderFor(const QString &bookPath, const QString &configured)
{
    // A folder setting made only of whitespace counts as not configured.
    if (configured.trimmed().isEmpty())
        return defaultFolder(bookPath);
    // A relative folder is taken from the book's folder, not from wherever
    // the program was started.
    return QFileInfo(bookPath).absoluteDir().absoluteFilePath(configured);
}

QString BookBackup::fileName(const QString &bookPath, const QDateTime &when)
{
    QString base, suffix;
    splitName(bookPath, &base, &suffix);
    // Must stay in step with backupPattern, which is how findBackups recognises this name.
    return base + QLatin1Char('-') + when.toString(StampFormat) + suffix;
}

BookBackup::Outcome BookBackup::backupConnection(const QSqlDatabase &source, const QString &bookPath,
                                                 const QString &folder, const QDateTime &now)
{
    sqlite3 *handle = Database::handleOf(source);
    // A null handle is reported as the book not being open.
    if (!handle)
        return failure(tr("The book %1 is not open.").arg(bookPath));
    return backupHandle(handle, bookPath, folder, now);
}

BookBackup::Outcome BookBackup::backupFile(const QString &bookPath, const QString &folder, const QDateTime &now)
{
    const QFileInfo info(bookPath);
    // Missing and empty files are refused before opening, because SQLite opens an empty file as an
    // empty database.
    if (!info.isFile())
        return failure(tr("%1: the file does not exist").arg(bookPath));
    if (info.size() == 0)
        return failure(tr("%1: the file is empty").arg(bookPath));
    const ReadOnlyBook book(bookPath);
    sqlite3 *handle = Database::handleOf(book.db());
    if (!handle)
        return failure(tr("The book %1 cannot be opened: %2").arg(bookPath, book.db().lastError().text()));
    QSqlQuery query(book.db());
    // Only a file that has the Vek_AccProp table counts as a book, so an unrelated SQLite file is
    // not backed up under the book's name.
    if (!query.exec(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = 'Vek_AccProp'"))
        || !query.next() || query.value(0).toInt() != 1)
        return failure(tr("%1: the file is not a book").arg(bookPath));
    // Releases the read statement before the backup reads through the same handle.
    query.finish();
    return backupHandle(handle, bookPath, folder, now);
}

QList<BookBackup::Entry> BookBackup::list(const QString &bookPath, const QString &folder)
{
    QList<Entry> entries;
    for (const Found &found : findBackups(bookPath, folder)) {
        Entry entry;
        entry.path = found.path;
        entry.when = found.when;
        entry.size = QFileInfo(found.path).size();
        // Each backup is opened to count its records, so a listing costs one connection per file;
        // an unreadable file shows -1.
        entry.records = recordCount(found.path);
        entries.append(entry);
    }
    return entries;
}

QStringList BookBackup::rotate(const QString &bookPath, const QString &folder, const QDateTime &now,
                               int keepNewest, int keepMonths)
{
    const QList<Found> found = findBackups(bookPath, folder);
    QSet<QString> kept;
    // Keeps the first keepNewest entries of the newest-first list; a keepNewest of 0 or less keeps
    // none by this rule.
    for (int i = 0; i < found.size() && i < keepNewest; ++i)
        kept.insert(found.at(i).path);
    // Newest first: the last one seen in a month is its first backup.
    const int thisMonth = now.date().year() * 12 + now.date().month() - 1;
    QHash<int, QString> firstOfMonth;
    for (const Found &backup : found) {
        const int month = backup.when.date().year() * 12 + backup.when.date().month() - 1;
        // With keepMonths 12 and now in March, this admits April of last year through March. A
        // backup stamped in the future gives a negative difference and is not kept by this rule.
        if (thisMonth - month >= 0 && thisMonth - month < keepMonths)
            firstOfMonth.insert(month, backup.path);
    }
    for (const QString &path : std::as_const(firstOfMonth))
        kept.insert(path);

    QStringList removed;
    for (const Found &backup : found) {
        // A file whose removal fails stays in place and is not reported.
        if (!kept.contains(backup.path) && QFile::remove(backup.path))
            removed << backup.path;
    }
    // A temporary file of a backup that never finished (the program was
    // stopped while copying) is no backup.
    const QRegularExpression pattern = backupPattern(bookPath);
    const QDir dir(folder);
    for (const QFileInfo &info : dir.entryInfoList(QDir::Files)) {
        QString name = info.fileName();
        // A "-journal" beside a .part is judged by the name of the .part it belongs to.
        if (name.endsWith(QStringLiteral("-journal")))
            name.chop(8);
        if (!name.endsWith(PartSuffix) || !pattern.match(name.chopped(PartSuffix.size())).hasMatch())
            continue;
        // Only parts untouched for over an hour are deleted, so a recent part, possibly still
        // being written, is kept.
        if (info.lastModified().secsTo(QDateTime::currentDateTime()) > 3600 && QFile::remove(info.absoluteFilePath()))
            removed << info.absoluteFilePath();
    }
    return removed;
}

BookBackup::Outcome BookBackup::restore(const QString &bookPath, const QString &backupPath, const QString &folder,
                                        const QDateTime &now, BookLock *held)
{
    // The backup is checked before anything else happens, so a failing backup leaves the book and
    // its lock as they were.
    const BookSafety::Report report = BookSafety::check(backupPath);
    if (!report.ok())
        return failure(tr("The backup %1 does not pass the check: %2")
                           .arg(backupPath, report.problems.join(QStringLiteral("; "))));

    std::unique_ptr<BookLock> own;
    // The caller's lock is used only when it is held and covers the same absolute path. Otherwise
    // a lock of its own is taken, and it is released at any return when own goes out of scope.
    if (!held || !held->isLocked()
        || QFileInfo(held->bookPath()).absoluteFilePath() != QFileInfo(bookPath).absoluteFilePath()) {
        own = std::make_unique<BookLock>(bookPath);
        if (own->acquire() != BookLock::Result::Taken)
            return failure(tr("Nothing was restored. %1").arg(own->problem()));
    }

    Outcome saved;
    const QFileInfo book(bookPath);
    // A missing or empty book has nothing to save, and saved.path stays empty.
    if (book.exists() && book.size() > 0) {
        saved = backupFile(bookPath, folder, now);
        if (!saved.ok)
            saved = rawCopy(bookPath, folder, now);
        if (!saved.ok)
            return failure(tr("Nothing was restored: the current book could not be saved first. %1")
                               .arg(saved.problem));
    }

    QFile source(backupPath);
    if (!source.open(QIODevice::ReadOnly))
        return failure(tr("The backup %1 cannot be read.").arg(backupPath));
    // QSaveFile writes to a temporary file and replaces the book only on commit, so a failure
    // before commit leaves the old book in place.
    QSaveFile target(bookPath);
    if (!target.open(QIODevice::WriteOnly))
        return failure(tr("Nothing was restored: the book %1 cannot be written.").arg(bookPath));
    while (!source.atEnd()) {
        // Copies in chunks of 1 MiB; an empty read before atEnd counts as a read error.
        const QByteArray chunk = source.read(1 << 20);
        if (chunk.isEmpty() || target.write(chunk) != chunk.size()) {
            target.cancelWriting();
            return failure(tr("Nothing was restored: the copy to %1 failed.").arg(bookPath));
        }
    }
    // A journal left beside the old book must never be played into the
    // restored one.
    for (const char *side : {"-journal", "-wal", "-shm"})
        QFile::remove(bookPath + QLatin1String(side));
    if (!target.commit())
        return failure(tr("Nothing was restored: the copy to %1 failed.").arg(bookPath));
    Outcome outcome;
    outcome.ok = true;
    // The outcome's path is the saved copy of the former book, not the backup that was restored.
    outcome.path = saved.path;
    return outcome;
}

qint64 BookBackup::recordCount(const QString &path)
{
    if (!QFileInfo(path).isFile() || QFileInfo(path).size() == 0)
        return -1;
    const ReadOnlyBook book(path);
    const QSqlDatabase db = book.db();
    if (!db.isOpen())
        return -1;
    QSqlQuery query(db);
    // Counts only accounts listed in Vek_AccProp whose table exists, so an account row without its
    // table is skipped rather than failing the count.
    if (!query.exec(QStringLiteral("SELECT AccName FROM Vek_AccProp WHERE AccName IN "
                                   "(SELECT name FROM sqlite_master WHERE type = 'table') ORDER BY ID")))
        return -1;
    // All names are read before any count, because the same query object is reused for each COUNT.
    QStringList tables;
    while (query.next())
        tables << query.value(0).toString();
    qint64 total = 0;
    for (const QString &table : tables) {
        // Any failing count turns the whole answer into -1.
        if (!query.exec(QStringLiteral("SELECT COUNT(*) FROM ") + Database::quoteName(table)) || !query.next())
            return -1;
        total += query.value(0).toLongLong();
    }
    return total;
}
