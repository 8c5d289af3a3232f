/*
 * Lists the schedules from ScheduleStore in a single-selection table and opens ScheduleEdit to add
 * or change one, or asks before deleting one. Each successful change sets anyChange and calls
 * refresh. refresh reloads the whole model and restores the selection by schedule ID rather than
 * by row, because rows shift when the list is refilled.
 */
#include "dialogs/schedulelist.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "dialogs/scheduleedit.h"
#include "support/msgbox.h"

ScheduleList::ScheduleList(QWidget *parent, const QString &shownAccount)
    : QDialog(parent)
    , account(shownAccount)
{
    setObjectName(QStringLiteral("ScheduleList"));
    setWindowTitle(tr("Schedules"));
    view = new QTableView(this);
    view->setObjectName(QStringLiteral("tView_schedules"));
    view->setModel(&model);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->verticalHeader()->hide();
    view->horizontalHeader()->setStretchLastSection(true);

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *addButton = buttons->addButton(tr("Add..."), QDialogButtonBox::ActionRole);
    addButton->setObjectName(QStringLiteral("pBtn_add"));
    editButton = buttons->addButton(tr("Change..."), QDialogButtonBox::ActionRole);
    editButton->setObjectName(QStringLiteral("pBtn_change"));
    deleteButton = buttons->addButton(tr("Delete"), QDialogButtonBox::ActionRole);
    deleteButton->setObjectName(QStringLiteral("pBtn_delete"));
    buttons->addButton(QDialogButtonBox::Close);
    connect(addButton, &QPushButton::clicked, this, &ScheduleList::addSchedule);
    connect(editButton, &QPushButton::clicked, this, &ScheduleList::editSchedule);
    connect(deleteButton, &QPushButton::clicked, this, &ScheduleList::deleteSchedule);
    connect(buttons, &QDialogButtonBox::rejected, this, &ScheduleList::reject);
    // A double click opens the same edit path as the Change button, on the selected row.
    connect(view, &QTableView::doubleClicked, this, &ScheduleList::editSchedule);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(view);
    layout->addWidget(buttons);
    resize(780, 360);
    refresh();
}

void ScheduleList::refresh()
{
    // Read before the model is refilled, since the refill loses the selection.
    const int id = selectedId();
    model.fill(ScheduleStore().all());
    view->resizeColumnsToContents();
    for (int row = 0; row < model.rowCount(); ++row)
        if (model.scheduleId(row) == id || (id < 0 && row == 0))
            view->selectRow(row);
    // The buttons follow the row count, not the selection; the slots themselves return when
    // nothing is selected.
    editButton->setEnabled(model.rowCount() > 0);
    deleteButton->setEnabled(model.rowCount() > 0);
}

int ScheduleList::selectedId() const
{
    const QModelIndexList rows = view->selectionModel()->selectedRows();
    // -1 when no row is selected.
    return rows.isEmpty() ? -1 : model.scheduleId(rows.first().row());
}

void ScheduleList::addSchedule()
{
    Schedule draft;
    draft.account = account;
    ScheduleEdit dialog(this, draft);
    if (dialog.exec() != QDialog::Accepted)
        return;
    anyChange = true;
    refresh();
    // Moves the selection from the one restored by refresh to the row holding the new schedule's
    // ID.
    for (int row = 0; row < model.rowCount(); ++row)
        if (model.scheduleId(row) == dialog.schedule().id)
            view->selectRow(row);
}

void ScheduleList::editSchedule()
{
    const int id = selectedId();
    // Nothing is selected, so there is nothing to change.
    if (id < 0)
        return;
    ScheduleEdit dialog(this, id);
    if (dialog.exec() != QDialog::Accepted)
        return;
    anyChange = true;
    refresh();
}

void ScheduleList::deleteSchedule()
{
    const int id = selectedId();
    if (id < 0)
        return;
    const Schedule schedule = ScheduleStore().find(id);
    // No is the default answer, so pressing Enter keeps the schedule.
    if (MsgBox::question(this, tr("Delete schedule"),
                         tr("\nDelete the schedule \"%1\"? The records it booked stay.").arg(schedule.name),
                         QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        != QMessageBox::Yes)
        return;
    QString problem;
    // A failed removal reports the store's problem text and leaves the list and anyChange as they
    // were.
    if (!ScheduleStore().remove(id, &problem)) {
        MsgBox::information(this, tr("Information"), tr("\nThe schedule was not deleted: %1").arg(problem));
        return;
    }
    anyChange = true;
    refresh();
}
