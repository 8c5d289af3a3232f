/*
 * Keeps an open book guarded across its life. prepare() takes the book's lock or settles on
 * read-only before the connection opens; opened() then checks the book, hands the lock over from
 * the book before and installs the write guard, while abandon() and closing() end the other paths.
 * A large book is checked on a worker thread: checkRound tells a current result from one of a book
 * since replaced, and checking holds writes back until checkDone() settles it. waitForCheck() and
 * refusesWrites() let a caller wait for that result before it writes. The guard asks
 * backupBeforeFirstWrite() for a backup, with folder and counts read from the configuration given
 * to opened().
 */
#include "app/booksession.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMainWindow>
#include <QAbstractButton>
#include <QApplication>
#include <QEventLoop>
#include <QProgressDialog>
#include <QSettings>
#include <QStatusBar>
#include <QThread>

#include "support/clock.h"
#include "support/msgbox.h"
#include "log/logfile.h"
#include "store/bookbackup.h"
#include "store/database.h"
#include "store/booksafety.h"

namespace {

// The connect option of Qt's SQLite driver that opens the file without write access. prepare()
// hands it to the caller, and the reopening paths set it on the connection themselves.
const QString ReadOnlyOption = QStringLiteral("QSQLITE_OPEN_READONLY");

// Translated on each call, so showState() compares the title with the same text it appends.
QString readOnlySuffix()
{
    return BookSession::tr(" [read-only]");
}

// Everything of the main window that writes to the book.
const char *const writingActions[] = {
    "actionImport", "actionAdd_account", "actionTransfer", "actionAudit", "actionAdd_Transaction",
    "actionModify_Transaction", "actionDelete_Transaction", "actionClear_Transaction", "actionAdd_Item",
    "actionModify_Item", "actionRemove_Item", "actionAdd_Person", "actionModify_Person", "actionRemove_Person",
    "actionAdd_Bank", "actionModify_Bank", "actionRemove_Bank", "actionEdit_Budget"};
// Looked up by object name in showState(); a name the window does not have is skipped there.
const char *const writingButtons[] = {
    "tBtn_AddAcc", "pBtn_delete", "pBtn_audit", "pBtn_transfer", "pBtn_splitIaE",
    "pBtn_incAexp", "pBtn_updateAccPorp", "pBtn_personNew", "pBtn_personModify", "pBtn_personDel",
    "pBtn_inExpNew", "pBtn_inExpModi", "pBtn_inExpDel", "pBtn_organnew", "pBtn_organmodify", "pBtn_organdel"};

} // namespace

BookSession::BookSession(QObject *parent)
    : QObject(parent)
{
    // The guard runs this callback before the first write it lets through. The callback always
    // answers true, so a failed backup never blocks that write.
    guard.setBeforeFirstWrite([this] { return backupBeforeFirstWrite(); });
}

BookSession::~BookSession()
{
    // A finished thread is deleted by deleteLater and its QPointer turns null, so only live
    // threads are waited for. Destroying a QThread that still runs would end the program.
    for (const QPointer<QThread> &thread : checkThreads) {
        if (thread)
            thread->wait();
    }
}

BookSession::Access BookSession::prepare(QWidget *parent, const QString &path, QString *options)
{
    // Whatever an earlier prepare() left is dropped first, so a lock taken for a book that never
    // opened is given back.
    pending.reset();
    pendingPath = path;
    pendingReadOnly = false;
    options->clear();
    const QFileInfo info(path);
    const QString absolute = info.absoluteFilePath();
    // Compared by absolute path, so a relative and an absolute path to the same file count as the
    // same book.
    if (held && QFileInfo(held->bookPath()).absoluteFilePath() == absolute) {
        // The same book again: its lock is ours already.
        pendingReadOnly = readOnly;
    } else {
        auto lock = std::make_unique<BookLock>(path);
        const BookLock::Result result = lock->acquire();
        // Only Taken puts the lock in pending. It moves to held only when opened() succeeds, so
        // the lock of the book open now stays until then.
        if (result == BookLock::Result::Taken) {
            pending = std::move(lock);
        } else {
            // HeldElsewhere means another program holds the lock. Any other result but Taken is
            // told as a book that cannot be changed, and both boxes carry the lock's own problem
            // text.
            const QString reason = result == BookLock::Result::HeldElsewhere
                ? tr("%1\n\nOnly one program at a time may change a book. Open it read-only?").arg(lock->problem())
                : tr("%1\n\nThe book cannot be changed. Open it read-only?").arg(lock->problem());
            if (MsgBox::question(parent, tr("Book in use"), reason, QMessageBox::Yes | QMessageBox::Cancel,
                                 QMessageBox::Cancel)
                != QMessageBox::Yes)
                return Access::Cancel;
            pendingReadOnly = true;
        }
    }
    // A book not there yet only needs a writable folder to be created in. An existing one needs
    // both the file and its folder to be writable.
    const bool writable = !info.exists() ? QFileInfo(info.absolutePath()).isWritable()
                                         : info.isWritable() && QFileInfo(info.absolutePath()).isWritable();
    // Asked only when the lock did not already lead to read-only, so the user sees at most one box
    // here.
    if (!pendingReadOnly && !writable) {
        if (MsgBox::question(parent, tr("Book in use"),
                             tr("The book %1 or its folder cannot be written. Open it read-only?").arg(path),
                             QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Cancel)
            != QMessageBox::Yes) {
            pending.reset();
            return Access::Cancel;
        }
        pendingReadOnly = true;
    }
    // Read-only holds no lock: the one just taken is given back, and the caller opens with
    // ReadOnlyOption.
    if (pendingReadOnly) {
        pending.reset();
        *options = ReadOnlyOption;
        return Access::ReadOnly;
    }
    return Access::ReadWrite;
}

bool BookSession::opened(QWidget *parent, QSqlDatabase &db, const QString &configPath)
{
    const QString path = pendingPath;
    const QFileInfo info(path);
    // An empty file is a new book the wizard will fill. It skips the check here, and fresh later
    // skips its backup.
    const bool wasEmpty = info.size() == 0;
    const int aboveMB = QSettings(configPath, QSettings::IniFormat)
                            .value(QStringLiteral("Check/BackgroundAboveMB"), DefaultBackgroundAboveMB)
                            .toInt();
    // Worked example: with the default 50 the limit is 50 * 1024 * 1024 = 52,428,800 bytes, so a
    // 60 MB book opens at once and is checked in the background. qint64 keeps a setting such as
    // 4096 from overflowing int. 0 puts every non-empty book in the background, a negative value
    // none.
    const bool inBackground = !wasEmpty && aboveMB >= 0 && info.size() > qint64(aboveMB) * 1024 * 1024;
    BookSafety::Report report;
    if (wasEmpty || inBackground) {
        // A new book that the wizard is about to fill, or a large one that
        // is checked while the window opens.
        report.state = BookSafety::State::Sound;
    } else {
        report = BookSafety::check(path);
    }
    // Busy is no damage, so the user is asked to retry. The connection is closed and the new lock
    // given back, while held keeps the lock of the book open before.
    if (report.state == BookSafety::State::Busy) {
        MsgBox::warning(parent, tr("Book in use"),
                        tr("The book %1 is busy in another program; try again in a moment.\n%2")
                            .arg(path, report.problems.join(QLatin1Char('\n'))));
        db.close();
        pending.reset();
        return false;
    }
    bool readOnlyNow = pendingReadOnly;
    if (!report.ok()) {
        const QMessageBox::StandardButton answer = offerAfterFailedCheck(parent, path, report.problems, true);
        if (answer == QMessageBox::Yes) {
            db.close();
            // config is set before the restore because restoreNewest() reads the backup folder
            // from it through backupFolder().
            config = configPath;
            // After a restore the same connection opens the restored file. pending still holds the
            // new lock, which restoreNewest() passes on to the restore.
            if (!restoreNewest(parent, path) || !db.open()) {
                pending.reset();
                return false;
            }
        } else if (answer == QMessageBox::No) {
            db.close();
            // No keeps the damaged book open but without write access, so its new lock is given
            // back below.
            db.setConnectOptions(ReadOnlyOption);
            if (!db.open()) {
                pending.reset();
                return false;
            }
            pending.reset();
            readOnlyNow = true;
        } else {
            db.close();
            pending.reset();
            return false;
        }
    }

    // The book is taken: the lock of the one before is given back. A book
    // opened read-only holds no lock; the same book again keeps its own.
    if (readOnlyNow)
        held.reset();
    else if (pending)
        held = std::move(pending);
    pending.reset();
    book = path;
    config = configPath;
    readOnly = readOnlyNow;
    fresh = wasEmpty;
    BookSafety::applyDurability(db);
    // The guard is installed on every successful open, writable or not; setWritesAllowed() below
    // decides whether it lets writes through.
    guard.install(db);
    // A check of the book before (or of this one before a restore) no
    // longer counts.
    ++checkRound;
    // The flags of an earlier check are cleared. startCheck() sets checking again for a large
    // book, so writes are allowed only for a writable book that is not waiting for its check.
    checking = false;
    checkFailedNow = false;
    if (inBackground)
        startCheck(path);
    guard.setWritesAllowed(!readOnly && !checking);
    return true;
}

QMessageBox::StandardButton BookSession::offerAfterFailedCheck(QWidget *parent, const QString &path,
                                                                const QStringList &problems, bool cancel)
{
    // The text depends on whether Cancel is offered. On open the book may still be given up; after
    // a background check it is already open and nothing was written.
    const QString text = cancel ? tr("The book %1 did not pass the integrity check:\n%2\n\n"
                                     "Restore the newest backup that passes the check (Yes), open the book "
                                     "read-only (No), or cancel?")
                                : tr("The book %1 did not pass the integrity check:\n%2\n\n"
                                     "Nothing was changed in it. Restore the newest backup that passes the check "
                                     "(Yes), or keep the book open read-only (No)?");
    QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No;
    if (cancel)
        buttons |= QMessageBox::Cancel;
    // Only the first 10 problems are listed, so the box stays bounded however many the check
    // reports.
    return MsgBox::critical(parent, tr("Check Book"),
                            text.arg(QDir::toNativeSeparators(path),
                                     problems.mid(0, 10).join(QLatin1Char('\n'))),
                            buttons);
}

void BookSession::startCheck(const QString &path)
{
    checking = true;
    // The round is copied so checkDone() can tell this check's result from one of a book opened or
    // checked again since.
    const int round = checkRound;
    // The check opens its own read-only connection, in the worker thread.
    auto result = std::make_shared<BookSafety::Report>();
    QThread *thread = QThread::create([result, path] { *result = BookSafety::check(path); });
    // With this as context the handler runs in the session's thread, not the worker's, and is
    // dropped if the session is already gone.
    connect(thread, &QThread::finished, this, [this, round, result] { checkDone(round, *result); });
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    // Pointers of threads already deleted are pruned before the new one is kept, so the list does
    // not grow with each check.
    checkThreads.removeAll(QPointer<QThread>());
    checkThreads.append(thread);
    thread->start(QThread::LowPriority);
    emit note(tr("Checking the book %1 in the background; changes wait until the check has passed.")
                  .arg(QDir::toNativeSeparators(path)));
}

void BookSession::checkDone(int round, const BookSafety::Report &report)
{
    // A result of an earlier round, or one arriving while no check is awaited, is dropped.
    if (round != checkRound || !checking)
        return;
    if (report.state == BookSafety::State::Busy) {
        // Another program holds the book for a moment: that is no damage,
        // the check runs again.
        emit note(tr("The book %1 is busy in another program; its check runs again.")
                      .arg(QDir::toNativeSeparators(book)));
        // A new round starts so the check just ended can no longer count. checking stays true, so
        // waitForCheck() goes on waiting and writes stay held back.
        ++checkRound;
        startCheck(book);
        return;
    }
    checking = false;
    if (report.ok()) {
        // Writes were held back since opened(); a passed check lets them through unless the book
        // is read-only.
        guard.setWritesAllowed(!readOnly);
        emit note(tr("The book %1 passed the integrity check.").arg(QDir::toNativeSeparators(book)));
        emit checkPassed();
    } else {
        // Writes stay held back. checkFailedNow makes waitForCheck() and refusesWrites() refuse
        // until reopenReadOnly() or the next opened() clears it.
        checkFailedNow = true;
        Logfile log;
        log.set(Logfile::File);
        log.debug(tr("The book %1 did not pass the integrity check: %2")
                      .arg(book, report.problems.join(QLatin1String("; "))));
        emit note(tr("The book %1 did not pass the integrity check; nothing is written to it.")
                      .arg(QDir::toNativeSeparators(book)));
        emit checkFailed(report.problems);
    }
    // Emitted on pass and on fail but not on Busy, so the event loop of waitForCheck() quits only
    // when the check is over.
    emit checkSettled();
}

bool BookSession::waitForCheck(QWidget *parent)
{
    if (checking) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // With a range of 0 to 0 the dialog shows a busy bar. A null cancel text gives it no
        // Cancel button, so the wait cannot be broken off.
        QProgressDialog progress(tr("The book is still being checked; the change follows when the check has "
                                    "passed..."),
                                 QString(), 0, 0, parent);
        progress.setObjectName(QStringLiteral("checkProgress"));
        progress.setWindowTitle(tr("Check Book"));
        progress.setWindowModality(Qt::ApplicationModal);
        progress.setMinimumDuration(0);
        progress.show();
        QEventLoop loop;
        connect(this, &BookSession::checkSettled, &loop, &QEventLoop::quit);
        // exec() is entered again if it returns while checking is still true.
        while (checking)
            loop.exec();
        progress.close();
        QApplication::restoreOverrideCursor();
    }
    // With no check pending this is true, unless an earlier background check failed and was not
    // cleared.
    return !checkFailedNow;
}

bool BookSession::reopenReadOnly(QSqlDatabase &db)
{
    // The guard comes off before the connection closes and goes on again after it reopens; writes
    // stay refused on the new connection.
    guard.uninstall(db);
    db.close();
    db.setConnectOptions(ReadOnlyOption);
    // The lock is given back before the open. If the open fails, the session is left read-only
    // with no lock.
    held.reset();
    readOnly = true;
    checkFailedNow = false;
    if (!db.open())
        return false;
    BookSafety::applyDurability(db);
    guard.install(db);
    guard.setWritesAllowed(false);
    return true;
}

bool BookSession::refusesWrites(QWidget *parent)
{
    // A book whose check failed gets its offer instead.
    if (!waitForCheck(parent))
        return true;
    if (!readOnly) {
        Database::forgetFailure();
        return false;
    }
    MsgBox::information(parent, tr("Read-only book"),
                        tr("The book %1 is open read-only: nothing can be changed.")
                            .arg(QDir::toNativeSeparators(book)));
    return true;
}

QString BookSession::pathProblem(const QString &path)
{
    const QFileInfo info(path);
    // A missing file in an existing folder is no problem, since it is a new book to be created
    // there; only a missing folder is.
    if (!info.exists()) {
        const QFileInfo folder(info.absolutePath());
        if (!folder.exists())
            return tr("the folder %1 does not exist (a drive or folder that is missing).")
                .arg(QDir::toNativeSeparators(folder.absoluteFilePath()));
        return QString();
    }
    if (info.isDir())
        return tr("it is a folder, not a book file.");
    if (!info.isReadable())
        return tr("the file can not be read (no permission).");
    return QString();
}

void BookSession::abandon()
{
    // Only the lock prepare() took is dropped; held, the lock of the book still open, stays.
    pending.reset();
}

void BookSession::closing(const QSqlDatabase &db)
{
    // Only the guard comes off; the lock in held stays until the next opened() or
    // reopenReadOnly().
    guard.uninstall(db);
}

QString BookSession::backupFolder() const
{
    const QSettings settings(config, QSettings::IniFormat);
    // An empty Backup/Folder setting is passed on as it is, and BookBackup::folderFor() decides
    // the folder then.
    return BookBackup::folderFor(book, settings.value(QStringLiteral("Backup/Folder")).toString());
}

bool BookSession::backupBeforeFirstWrite()
{
    // A new book has nothing to lose yet.
    if (fresh || book.isEmpty())
        return true;
    const QSettings settings(config, QSettings::IniFormat);
    const QString folder = backupFolder();
    const BookBackup::Outcome outcome = BookBackup::backupFile(book, folder, Clock::now());
    if (!outcome.ok) {
        // A backup that cannot be written does not stop the work; it is
        // logged for the user to see.
        Logfile log;
        log.set(Logfile::File);
        log.debug(tr("No backup before the first change: %1").arg(outcome.problem));
        return true;
    }
    // Rotation runs only after a backup was written. It keeps the counts from the configuration,
    // or BookBackup's defaults.
    BookBackup::rotate(book, folder, Clock::now(),
                       settings.value(QStringLiteral("Backup/KeepNewest"), BookBackup::DefaultKeepNewest).toInt(),
                       settings.value(QStringLiteral("Backup/KeepMonths"), BookBackup::DefaultKeepMonths).toInt());
    return true;
}

bool BookSession::restoreNewest(QWidget *parent, const QString &path)
{
    // book is swapped for a moment because backupFolder() works on book. The folder of the damaged
    // path is wanted, and the open book's path is put back before anything else runs.
    const QString previousBook = book;
    book = path;
    const QString folder = backupFolder();
    book = previousBook;
    // Backups are tried in list order, and one that fails the check is skipped. The first that
    // passes is the only one restored: if its restore fails, no later entry is tried.
    for (const BookBackup::Entry &entry : BookBackup::list(path, folder)) {
        if (!BookSafety::check(entry.path).ok())
            continue;
        // The restore gets the lock of the book being opened when pending holds one, else the lock
        // of the open book.
        const BookBackup::Outcome outcome = BookBackup::restore(path, entry.path, folder, Clock::now(), pending ? pending.get() : held.get());
        if (outcome.ok) {
            MsgBox::information(parent, tr("Restore from Backup"),
                                tr("The backup of %1 was restored.").arg(entry.when.toString(Qt::ISODate)));
            return true;
        }
        MsgBox::critical(parent, tr("Restore from Backup"), outcome.problem);
        return false;
    }
    MsgBox::critical(parent, tr("Restore from Backup"), tr("There is no backup of %1 that passes the check.").arg(path));
    return false;
}

void BookSession::showState(QMainWindow *window) const
{
    QString title = window->windowTitle();
    // The suffix is stripped before it may be added again, so repeated calls leave at most one on
    // the title and a writable book loses it.
    if (title.endsWith(readOnlySuffix()))
        title.chop(readOnlySuffix().size());
    window->setWindowTitle(readOnly ? title + readOnlySuffix() : title);
    for (const char *name : writingActions) {
        if (auto *action = window->findChild<QAction *>(QLatin1String(name)))
            action->setEnabled(!readOnly);
    }
    for (const char *name : writingButtons) {
        if (auto *button = window->findChild<QAbstractButton *>(QLatin1String(name)))
            button->setEnabled(!readOnly);
    }
    // The message is set only in read-only mode; a message shown earlier is not cleared here.
    if (readOnly)
        window->statusBar()->showMessage(
            tr("The book %1 is open read-only: nothing can be changed.").arg(QDir::toNativeSeparators(book)));
}
