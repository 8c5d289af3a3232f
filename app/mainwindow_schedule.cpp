// Schedules: the Account menu's commands, the due occurrences when a book
// is opened, and the upcoming list with the projected balances on the
// account page.
#include "app/uimainwindow.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QTableView>
#include <QTimer>

#include "dialogs/scheduledue.h"
#include "dialogs/scheduleedit.h"
#include "dialogs/schedulelist.h"
#include "models/schedulemodels.h"
#include "store/money.h"
#include "store/schedulestore.h"
#include "support/clock.h"
#include "support/msgbox.h"

namespace {

// Days ahead that the upcoming list shows, and month ends the projection.
constexpr int upcomingDays = 30;
constexpr int projectedMonths = 3;

// Builds a read-only table for the upcoming panel: nothing can be selected or edited, the row
// numbers are hidden, each row is the font height plus 6 pixels, and the last column stretches to
// the panel's width. The object name makes the view findable by name.
QTableView *smallTable(QWidget *parent, const char *name, QAbstractItemModel *model)
{
    auto *view = new QTableView(parent);
    view->setObjectName(QLatin1String(name));
    view->setModel(model);
    view->verticalHeader()->hide();
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 6);
    view->horizontalHeader()->setStretchLastSection(true);
    view->setSelectionMode(QAbstractItemView::NoSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return view;
}

} // namespace

// Adds three commands to the Account menu and builds the upcoming panel below the ledger on p_acc.
// Both models are children of the panel, so they are destroyed with it. Resets of the account menu
// model and the ledger model then refresh the panel, and one refresh is queued at the end so the
// panel matches the book already open.
void MainWindow::setupSchedules()
{
    menuAccount->addSeparator();
    actionSchedules = menuAccount->addAction(tr("Schedules..."));
    actionSchedules->setObjectName(QStringLiteral("actionSchedules"));
    actionDueSchedules = menuAccount->addAction(tr("Due Schedules..."));
    actionDueSchedules->setObjectName(QStringLiteral("actionDueSchedules"));
    actionAddAsSchedule = menuAccount->addAction(tr("Add Record as Schedule..."));
    actionAddAsSchedule->setObjectName(QStringLiteral("actionAddAsSchedule"));
    connect(actionSchedules, &QAction::triggered, this, &MainWindow::doSchedules);
    connect(actionDueSchedules, &QAction::triggered, this, &MainWindow::doDueSchedules);
    connect(actionAddAsSchedule, &QAction::triggered, this, &MainWindow::doAddAsSchedule);

    // Under the ledger: what the schedules book in the next 30 days and
    // where they take the balances; hidden while the book has no schedules.
    auto *panel = new QGroupBox(tr("Upcoming (next 30 days)"), p_acc);
    panel->setObjectName(QStringLiteral("gBox_upcoming"));
    upcomingModel = new ScheduleOccurrenceModel(panel);
    projectionModel = new ScheduleProjectionModel(panel);
    auto *layout = new QHBoxLayout(panel);
    layout->addWidget(smallTable(panel, "tView_upcoming", upcomingModel), 1);
    auto *projection = new QVBoxLayout;
    projection->addWidget(new QLabel(tr("Projected balances"), panel));
    projection->addWidget(smallTable(panel, "tView_projection", projectionModel));
    layout->addLayout(projection, 1);
    // The panel is capped at 190 pixels, so the ledger above it keeps the rest of the page's
    // height.
    panel->setMaximumHeight(190);
    panel->hide();
    vl_p_acc->addWidget(panel);
    // Set last, because refreshUpcoming does nothing while upcomingPanel is null; a refresh that
    // runs before this point leaves the panel alone.
    upcomingPanel = panel;

    // Records, accounts, undo and another book all change what is coming.
    connect(&modelMenu, &QAbstractItemModel::modelReset, this, &MainWindow::queueUpcomingRefresh);
    connect(&modelBill, &QAbstractItemModel::modelReset, this, &MainWindow::queueUpcomingRefresh);
    queueUpcomingRefresh();
}

// Merges bursts of requests into one refresh. When the menu model and the ledger model both reset
// in the same event-loop pass, the second call finds upcomingQueued set and returns, so the store
// is read once.
void MainWindow::queueUpcomingRefresh()
{
    if (upcomingQueued)
        return;
    upcomingQueued = true;
    // A zero-delay timer runs once control returns to the event loop, after the model that emitted
    // modelReset has finished. The flag is cleared before refreshUpcoming runs, so a reset raised
    // during the refresh queues another one.
    QTimer::singleShot(0, this, [this]() {
        upcomingQueued = false;
        refreshUpcoming();
    });
}

// A closed book counts as having no schedules: the panel is hidden and both models are emptied.
// Otherwise the panel shows due and upcoming occurrences plus the projected balances, and is
// visible.
void MainWindow::refreshUpcoming()
{
    if (!upcomingPanel)
        return;
    ScheduleStore store;
    const QList<Schedule> schedules = db.isOpen() ? store.all() : QList<Schedule>();
    upcomingPanel->setVisible(!schedules.isEmpty());
    if (schedules.isEmpty()) {
        upcomingModel->clear();
        projectionModel->clear();
        return;
    }
    const QDate today = Clock::today();
    // What is due and not booked yet is listed first.
    upcomingModel->fill(store.due(today) + store.upcoming(today, today.addDays(upcomingDays)), schedules);
    // The projection covers projectedMonths (3) month ends from today and receives the book's
    // Database object.
    projectionModel->fill(store.projection(today, projectedMonths, &dataBase));
    // Columns are resized after both fills so that their widths follow the new contents.
    for (auto *view : upcomingPanel->findChildren<QTableView *>())
        view->resizeColumnsToContents();
}

// Does nothing without an open book. The dialog opens on the current account, and the undo actions
// and the panel are updated only when the dialog reports a change.
void MainWindow::doSchedules()
{
    if (!db.isOpen())
        return;
    ScheduleList dialog(this, currentAccount);
    dialog.exec();
    if (dialog.changed()) {
        updateUndoActions();
        refreshUpcoming();
    }
}

void MainWindow::doDueSchedules()
{
    // fromMenu is true here, so the user is told when nothing is due or why the book takes no
    // writes.
    checkDueSchedules(true);
}

// Drafts a schedule from the selected ledger record and opens it for editing. A list with fewer
// than 21 fields ends the command silently, because fields up to index 20 are read: 0 date, 1
// category, 2 and 3 the two amounts, 20 remark.
void MainWindow::doAddAsSchedule()
{
    if (session.refusesWrites(this))
        return;
    const QModelIndex index = tView_dataBase->currentIndex();
    if (currentAccount.isEmpty() || !index.isValid()) {
        MsgBox::information(this, tr("Information"), tr("\nPlease choose the record to repeat in the ledger first."));
        return;
    }
    const int id = modelBill.index(index.row(), 0).data().toInt();
    const QStringList record = dataBase.accreadinfoall(currentAccount, currentAccountType, id);
    if (record.size() < 21)
        return;
    Schedule draft;
    draft.account = currentAccount;
    draft.category = record.at(1).toInt();
    const double income = record.at(2).toDouble();
    // The income amount is used unless it is zero, in which case the expense amount is used. For
    // example, income "0" and expense "12.5" give Money::toCents(12.5).
    draft.cents = Money::toCents(income != 0 ? income : record.at(3).toDouble());
    draft.remark = record.at(20);
    draft.name = draft.remark.isEmpty() ? dataBase.itemname(draft.category) : draft.remark;
    // The next time is a month after the record.
    const QDate date = QDate::fromString(record.at(0).left(10), QStringLiteral("yyyy-MM-dd"));
    draft.rule.start = date.isValid() ? date.addMonths(1) : Clock::today();
    ScheduleEdit dialog(this, draft);
    // Only an accepted dialog is reported. The status message, the undo actions and the panel
    // follow it.
    if (dialog.exec() == QDialog::Accepted) {
        reportStatus(tr("Schedule %1 added").arg(dialog.schedule().name));
        updateUndoActions();
        refreshUpcoming();
    }
}

// Books every due occurrence of an automatic schedule without asking, then lets the ScheduleDue
// dialog handle the rest. When not called from the menu, a book still under check is left
// completely untouched, and even the panel is not refreshed.
void MainWindow::checkDueSchedules(bool fromMenu)
{
    if (!db.isOpen())
        return;
    // A book still being checked or open read-only books nothing; the menu
    // command says why.
    if (session.isChecking() && !fromMenu)
        return;
    // From here on, isChecking() can only be true when fromMenu is also true, so refusesWrites
    // explains the refusal only to a menu user.
    if (session.isReadOnly() || session.isChecking()) {
        if (fromMenu)
            session.refusesWrites(this);
        refreshUpcoming();
        return;
    }
    ScheduleStore store;
    const QDate today = Clock::today();
    const QList<Schedule> schedules = store.all();
    QStringList automatic;
    // Each due occurrence is matched to its schedule by id, and only Automatic schedules are
    // booked. A failed booking goes to the debug log, and its occurrence is left out of the list
    // shown in the dialog.
    for (const ScheduleOccurrence &occurrence : store.due(today)) {
        for (const Schedule &schedule : schedules) {
            if (schedule.id != occurrence.scheduleId || schedule.mode != Schedule::Automatic)
                continue;
            QString problem;
            if (store.book(occurrence, &problem))
                automatic << ScheduleDue::describe(occurrence, schedule);
            else
                log.debug(tr("The schedule %1 was not booked for %2: %3")
                              .arg(schedule.name, occurrence.date.toString(Qt::ISODate), problem));
        }
    }
    // due(today) is read again after the automatic bookings. The dialog is skipped only when
    // nothing was booked automatically and this second read is empty.
    if (automatic.isEmpty() && store.due(today).isEmpty()) {
        if (fromMenu)
            MsgBox::information(this, tr("Due Schedules"), tr("\nNo scheduled records are due."));
        refreshUpcoming();
        return;
    }
    ScheduleDue dialog(this, today, automatic);
    const int handled = dialog.run();
    // Automatic bookings and the ones the dialog handled are counted together. For example, 2
    // automatic plus 1 handled gives 3, shown with the plural form through %n.
    const int booked = int(automatic.size()) + handled;
    if (booked > 0) {
        showBookAfterUndo();
        reportStatus(tr("%n scheduled occurrence(s) booked or skipped", nullptr, booked));
    }
    refreshUpcoming();
}
