// Edit menu: undo and redo of the book's changes, and the list of steps.
#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QTextBrowser>
#include <QTextDocument>
#include <QThread>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/uimainwindow.h"
#include "store/undohistory.h"
#include "support/msgbox.h"

// Builds the Edit menu and places it before the Account menu, so menuAccount must already exist.
// Undo, Redo and History are wired to their slots. The labels are refreshed on three occasions:
// when the menu opens, whenever UndoHistory reports a change, and once at the end.
void MainWindow::setupEditMenu()
{
    menuEdit = new QMenu(tr("Edit"), this);
    menuEdit->setObjectName(QStringLiteral("menuEdit"));
    menuBar()->insertMenu(menuAccount->menuAction(), menuEdit);
    actionUndo = menuEdit->addAction(tr("Undo"));
    actionUndo->setObjectName(QStringLiteral("actionUndo"));
    actionUndo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    actionRedo = menuEdit->addAction(tr("Redo"));
    actionRedo->setObjectName(QStringLiteral("actionRedo"));
    actionRedo->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    menuEdit->addSeparator();
    actionHistory = menuEdit->addAction(tr("History..."));
    actionHistory->setObjectName(QStringLiteral("actionHistory"));
    connect(actionUndo, &QAction::triggered, this, &MainWindow::doUndo);
    connect(actionRedo, &QAction::triggered, this, &MainWindow::doRedo);
    connect(actionHistory, &QAction::triggered, this, &MainWindow::doHistory);
    // The labels are read again just before the menu opens, so they name the step that would
    // actually be undone or redone at that moment.
    connect(menuEdit, &QMenu::aboutToShow, this, &MainWindow::updateUndoActions);
    // A step may end on a worker thread (an import); the menu follows on
    // the window's thread.
    UndoHistory::setChangedCallback([this] {
        // When the change ends on the window's own thread, the update runs at once; from a worker
        // thread it is queued, so the actions are only touched on the window's thread.
        QMetaObject::invokeMethod(this, &MainWindow::updateUndoActions,
                                  QThread::currentThread() == thread() ? Qt::DirectConnection : Qt::QueuedConnection);
    });
    updateUndoActions();
}

void MainWindow::updateUndoActions()
{
    // Guards calls made before setupEditMenu has created the actions.
    if (!actionUndo)
        return;
    // With no open book or a read-only session both labels stay empty, so the actions show plain
    // "Undo" and "Redo" and are disabled even if the history holds steps.
    const bool writable = db.isOpen() && !session.isReadOnly();
    const QString undo = writable ? UndoHistory::undoLabel() : QString();
    const QString redo = writable ? UndoHistory::redoLabel() : QString();
    actionUndo->setText(undo.isEmpty() ? tr("Undo") : tr("Undo %1").arg(undo));
    actionRedo->setText(redo.isEmpty() ? tr("Redo") : tr("Redo %1").arg(redo));
    actionUndo->setEnabled(!undo.isEmpty());
    actionRedo->setEnabled(!redo.isEmpty());
    actionHistory->setEnabled(writable && UndoHistory::isAvailable());
}

// Runs one undo (undoing true) or redo and returns true only for Result::Done. doUndo and doRedo
// ignore the result; undoBackTo stops at the first false.
bool MainWindow::applyUndo(bool undoing)
{
    if (session.refusesWrites(this))
        return false;
    // The label is taken before the step runs, because afterwards the history names a different
    // step; it is used in the status and warning texts.
    const QString label = undoing ? UndoHistory::undoLabel() : UndoHistory::redoLabel();
    if (label.isEmpty())
        return false;
    // The ledger's query may still read a table the step removes.
    modelBill.clear();
    const UndoHistory::Result result = undoing ? UndoHistory::undo() : UndoHistory::redo();
    // The view is rebuilt for every result, including Conflict and Failed, since modelBill was
    // cleared above in any case.
    showBookAfterUndo();
    switch (result) {
    case UndoHistory::Result::Done:
        reportStatus(undoing ? tr("Undone: %1").arg(label) : tr("Redone: %1").arg(label));
        return true;
    case UndoHistory::Result::Conflict:
        MsgBox::warning(this, undoing ? tr("Undo") : tr("Redo"),
                        (undoing ? tr("\n\"%1\" can no longer be undone: the book has changed since. Nothing was "
                                      "changed; the steps before it were removed from the history.")
                                 : tr("\n\"%1\" can no longer be redone: the book has changed since. Nothing was "
                                      "changed; the steps after it were removed from the history."))
                            .arg(label));
        return false;
    case UndoHistory::Result::Failed:
        MsgBox::critical(this, undoing ? tr("Undo") : tr("Redo"),
                         tr("\nThe book could not be changed; it is as it was.") + Database::failureNote());
        return false;
    // Nothing means there was no step to apply; it falls through to return false without a
    // message.
    case UndoHistory::Result::Nothing:
        break;
    }
    return false;
}

void MainWindow::doUndo()
{
    applyUndo(true);
}

void MainWindow::doRedo()
{
    applyUndo(false);
}

// Rebuilds everything shown from the book after an undo or redo, then refreshes the Edit actions
// last so they match the new history.
void MainWindow::showBookAfterUndo()
{
    // The shown account may have been made, renamed or changed by the step.
    if (!currentAccount.isEmpty() && !dataBase.accpropIsexist(currentAccount))
        forgetShownAccount();
    fillFromBook();
    // The rebuilt tree opens its groups and keeps the shown account selected.
    tView_AccMenu->expandAll();
    if (!currentAccount.isEmpty()) {
        tView_AccMenu->setCurrentIndex(accountNode(modelMenu, currentAccount));
        // The type is read again because the step may have changed it; the ledger and properties
        // then follow the account as it now is.
        currentAccountType = dataBase.acctypeId(currentAccount);
        requeryLedger();
        showaccprop();
    }
    showBalanceHeader();
    // Reports on screen are computed again from the book as it now is.
    if (!tBrowser_summarizing->document()->isEmpty())
        showstatistics();
    // The saved account list is reduced to accounts that still exist and stored back. For example,
    // ["Cash", "Bank"] with Bank removed by the step becomes ["Cash"], and later refreshes use
    // that list.
    if (!tBrowse_annual->document()->isEmpty() && !statisticsAccounts.isEmpty()) {
        QStringList accounts;
        for (const QString &account : std::as_const(statisticsAccounts)) {
            if (dataBase.accpropIsexist(account))
                accounts << account;
        }
        statisticsAccounts = accounts;
        showPeriodStatistics(accounts);
    }
    if (shownBudget)
        showBudgetReport();
    updateUndoActions();
}

// Lists the history newest first, keeping each step's id in the first column's UserRole. Steps
// already undone are disabled so they cannot be chosen. The chosen id is passed to undoBackTo.
void MainWindow::doHistory()
{
    const QList<UndoHistory::Step> steps = UndoHistory::steps();
    QDialog dialog(this);
    dialog.setObjectName(QStringLiteral("undoHistoryDialog"));
    dialog.setWindowTitle(tr("History"));
    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(tr("Choose the step to go back to: it and every later step are undone."), &dialog));
    auto *list = new QTreeWidget(&dialog);
    list->setObjectName(QStringLiteral("undoHistoryList"));
    list->setHeaderLabels({tr("Time"), tr("Step")});
    list->setRootIsDecorated(false);
    int undoable = 0;
    // Newest first; steps already undone are shown greyed.
    for (auto it = steps.crbegin(); it != steps.crend(); ++it) {
        auto *item = new QTreeWidgetItem(list, {QLocale().toString(it->time, QLocale::ShortFormat), it->label});
        item->setData(0, Qt::UserRole, it->id);
        if (it->undone)
            item->setFlags(item->flags() & ~Qt::ItemIsEnabled);
        else
            ++undoable;
    }
    list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    layout->addWidget(list);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("Undo to Here"));
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    dialog.resize(480, 360);
    // Cancel, no selection, or a disabled (already undone) row does nothing.
    if (dialog.exec() != QDialog::Accepted || !list->currentItem()
        || !(list->currentItem()->flags() & Qt::ItemIsEnabled))
        return;
    undoBackTo(list->currentItem()->data(0, Qt::UserRole).toInt());
}

// Each pass reads the steps again, because every undo changes their undone flags. newest is the id
// of the last step in list order not yet undone, or -1 when none is left.
void MainWindow::undoBackTo(int stepId)
{
    // Undo one step after another down to the chosen one, stopping at the
    // first that cannot be undone.
    for (;;) {
        const QList<UndoHistory::Step> steps = UndoHistory::steps();
        int newest = -1;
        for (const UndoHistory::Step &step : steps) {
            if (!step.undone)
                newest = step.id;
        }
        // Example with steps 1 to 5, none undone, and 3 chosen: 5, 4 and 3 are undone; then newest
        // is 2, which is below 3, so the loop ends. A failed or conflicting undo ends it early.
        if (newest < stepId || !applyUndo(true))
            return;
    }
}
