// File > Check Book and File > Restore from Backup.
#include "app/uimainwindow.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <memory>

#include "support/clock.h"
#include "support/msgbox.h"
#include "dialogs/uirestorebackup.h"
#include "store/bookbackup.h"
#include "store/booklock.h"
#include "store/booksafety.h"

void MainWindow::setupSafetyActions()
{
    auto *check = new QAction(tr("Check Book"), this);
    check->setObjectName(QStringLiteral("actionCheck_Book"));
    auto *restore = new QAction(tr("Restore from Backup..."), this);
    restore->setObjectName(QStringLiteral("actionRestore_Backup"));
    menuFile->insertAction(actionQuit, check);
    menuFile->insertAction(actionQuit, restore);
    menuFile->insertSeparator(actionQuit);
    connect(check, &QAction::triggered, this, &MainWindow::doCheckBook);
    connect(restore, &QAction::triggered, this, &MainWindow::doRestoreBackup);
}

void MainWindow::connectSession()
{
    connect(&session, &BookSession::note, this, [this](const QString &text) { statusBar()->showMessage(text); });
    connect(&session, &BookSession::checkPassed, this, &MainWindow::createcashacc);
    // Queued: a write that waited for the check returns first.
    connect(&session, &BookSession::checkFailed, this, &MainWindow::bookFailedCheck, Qt::QueuedConnection);
}

void MainWindow::bookFailedCheck(const QStringList &problems)
{
    // Restored or opened again since the check failed.
    if (!session.hasFailedCheck())
        return;
    const QString path = db.databaseName();
    const QMessageBox::StandardButton answer = BookSession::offerAfterFailedCheck(this, path, problems, false);
    closeShownBook();
    const bool restored = answer == QMessageBox::Yes && session.restoreNewest(this, path) && openBook(path);
    if (!restored && !session.reopenReadOnly(db))
        MsgBox::critical(this, tr("Open book"),
                         tr("The book %1 could not be opened again read-only.").arg(QDir::toNativeSeparators(path)));
    session.showState(this);
    forgetShownAccount();
    fillFromBook();
}

void MainWindow::doCheckBook()
{
    const QString path = db.databaseName();
    if (path.isEmpty())
        return;
    // A check running in the background is waited for; when it fails, its
    // offer follows.
    if (!session.waitForCheck(this))
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const BookSafety::Report report = BookSafety::check(path);
    QApplication::restoreOverrideCursor();
    if (report.ok()) {
        MsgBox::information(this, tr("Check Book"),
                            tr("The book %1 passed the integrity check: every page and index is sound, no "
                               "foreign key is broken, and it holds %2 records.")
                                .arg(QDir::toNativeSeparators(path),
                                     QLocale().toString(BookBackup::recordCount(path))));
        return;
    }
    MsgBox::critical(this, tr("Check Book"),
                     tr("The book %1 did not pass the integrity check:\n%2")
                         .arg(QDir::toNativeSeparators(path), report.problems.mid(0, 20).join(QLatin1Char('\n'))));
}

void MainWindow::doRestoreBackup()
{
    const QString path = db.databaseName();
    if (path.isEmpty())
        return;
    // The check must not read the book while it is replaced.
    session.waitForCheck(this);
    const QString folder = session.backupFolder();
    RestoreBackupDialog dialog(BookBackup::list(path, folder), this);
    if (dialog.exec() != QDialog::Accepted || dialog.chosenPath().isEmpty())
        return;
    const QString chosen = dialog.chosenPath();
    // A book that another instance holds is refused before its connection
    // closes, so that the window keeps it open as it was.
    std::unique_ptr<BookLock> own;
    if (!session.lock()) {
        own = std::make_unique<BookLock>(path);
        if (own->acquire() != BookLock::Result::Taken) {
            MsgBox::critical(this, tr("Restore from Backup"), tr("Nothing was restored. %1").arg(own->problem()));
            return;
        }
    }

    closeShownBook();
    const BookBackup::Outcome outcome =
        BookBackup::restore(path, chosen, folder, Clock::now(), own ? own.get() : session.lock());
    // Opening the book takes its lock again.
    own.reset();
    if (outcome.ok)
        statusBar()->showMessage(tr("The backup %1 was restored; the book as it was is kept as %2 beside it.")
                                     .arg(QFileInfo(chosen).fileName(), QFileInfo(outcome.path).fileName()));
    else
        MsgBox::critical(this, tr("Restore from Backup"), outcome.problem);
    if (!openBook(path))
        MsgBox::critical(this, tr("Open book"),
                         tr("\nOpen the book file problems, please submit your question to the author!"));
    forgetShownAccount();
    modelMenu.clear();
    modelMenu.set();
    showaccmenu(0);
}

void MainWindow::closeShownBook()
{
    // Queries held by the models must go before the connection closes.
    modelBill.clear();
    modelItem.clear();
    modelPerson.clear();
    modelOrgan.clear();
    session.closing(db);
    db.close();
}
