/*
 * Dialog that lists the schedule occurrences due up to a given day and lets the user book, change
 * and book, or skip the selected one, or leave the rest for later. refresh reloads the list from
 * ScheduleStore into model, selects the first row and enables the buttons. apply runs one store
 * action, counts each success in done, and then refreshes. run either executes the dialog modally
 * or, when scripted, records the listed lines into a shared static script and replays queued
 * actions without the user. The script state lives in a function-local static shared by every
 * instance until reset clears it.
 */
#include "dialogs/scheduledue.h"

#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "dialogs/amountcheck.h"
#include "support/moneyformat.h"
#include "support/msgbox.h"

namespace {

// on forces scripted mode; actions is the queue run consumes; shown collects one list of lines per
// scripted run.
struct Script {
    bool on = false;
    QList<ScheduleDue::Action> actions;
    QList<QStringList> shown;
};

Script &script()
{
    // A function-local static, made on first use and shared by every ScheduleDue.
    static Script s;
    return s;
}

// The occurrence with its date, amount and remark as the user changed them;
// false when cancelled or a field was refused.
bool changeOccurrence(QWidget *parent, ScheduleOccurrence *occurrence)
{
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("ScheduleOccurrenceEdit"));
    dialog.setWindowTitle(ScheduleDue::tr("Book Occurrence"));
    auto *date = new QDateEdit(occurrence->date, &dialog);
    date->setObjectName(QStringLiteral("dEdit_date"));
    date->setCalendarPopup(true);
    date->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    auto *amount = new QLineEdit(MoneyFormat::text(occurrence->cents), &dialog);
    amount->setObjectName(QStringLiteral("lEdit_amount"));
    auto *remark = new QLineEdit(occurrence->remark, &dialog);
    remark->setObjectName(QStringLiteral("lEdit_remark"));
    auto *form = new QFormLayout;
    form->addRow(ScheduleDue::tr("Date:"), date);
    form->addRow(ScheduleDue::tr("Amount:"), amount);
    form->addRow(ScheduleDue::tr("Remark:"), remark);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(ScheduleDue::tr("Book"));
    qint64 cents = 0;
    // OK is routed through FieldCheck::amount, which takes positive amounts only. The dialog stays
    // open while the amount is refused, and cents is filled only when it passes.
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&]() {
        if (FieldCheck::amount(&dialog, amount, ScheduleDue::tr("Amount"),
                               FieldCheck::PositiveOnly | FieldCheck::Localized, &cents))
            dialog.accept();
    });
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto *layout = new QVBoxLayout(&dialog);
    layout->addLayout(form);
    layout->addWidget(buttons);
    // On cancel the occurrence is left exactly as it came in.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    occurrence->date = date->date();
    occurrence->cents = cents;
    occurrence->remark = remark->text();
    return true;
}

} // namespace

// day fixes the cutoff of what is due; automatic holds lines that are only shown, under their own
// heading.
ScheduleDue::ScheduleDue(QWidget *parent, const QDate &day, const QStringList &automatic)
    : QDialog(parent)
    , today(day)
{
    setObjectName(QStringLiteral("ScheduleDue"));
    setWindowTitle(tr("Due Schedules"));
    dueLabel = new QLabel(this);
    view = new QTableView(this);
    view->setObjectName(QStringLiteral("tView_due"));
    view->setModel(&model);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->verticalHeader()->hide();
    view->horizontalHeader()->setStretchLastSection(true);

    auto *buttons = new QDialogButtonBox(this);
    bookButton = buttons->addButton(tr("Book"), QDialogButtonBox::ActionRole);
    bookButton->setObjectName(QStringLiteral("pBtn_book"));
    editButton = buttons->addButton(tr("Change and Book..."), QDialogButtonBox::ActionRole);
    editButton->setObjectName(QStringLiteral("pBtn_changeBook"));
    skipButton = buttons->addButton(tr("Skip"), QDialogButtonBox::ActionRole);
    skipButton->setObjectName(QStringLiteral("pBtn_skip"));
    // Later has RejectRole, so it emits rejected and closes the dialog without touching what is
    // still due.
    laterButton = buttons->addButton(tr("Later"), QDialogButtonBox::RejectRole);
    laterButton->setObjectName(QStringLiteral("pBtn_later"));
    laterButton->setToolTip(tr("Leaves the rest due; they are listed again next time."));
    connect(bookButton, &QPushButton::clicked, this, &ScheduleDue::bookSelected);
    connect(skipButton, &QPushButton::clicked, this, &ScheduleDue::skipSelected);
    connect(editButton, &QPushButton::clicked, this, &ScheduleDue::editSelected);
    connect(buttons, &QDialogButtonBox::rejected, this, &ScheduleDue::reject);

    automaticList = new QListWidget(this);
    automaticList->setObjectName(QStringLiteral("lWidget_automatic"));
    automaticList->addItems(automatic);
    auto *automaticLabel = new QLabel(tr("Booked automatically:"), this);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(dueLabel);
    layout->addWidget(view, 3);
    layout->addWidget(buttons);
    layout->addWidget(automaticLabel);
    layout->addWidget(automaticList, 1);
    automaticLabel->setVisible(!automatic.isEmpty());
    automaticList->setVisible(!automatic.isEmpty());
    // The dialog is made taller only when the automatic list is shown.
    resize(760, automatic.isEmpty() ? 320 : 440);
    refresh();
}

QString ScheduleDue::describe(const ScheduleOccurrence &occurrence, const Schedule &schedule)
{
    return QStringLiteral("%1  %2  %3  %4")
        .arg(occurrence.date.toString(QStringLiteral("yyyy-MM-dd")), schedule.name, ScheduleTexts::accounts(schedule),
             MoneyFormat::text(ScheduleTexts::signedCents(schedule, occurrence.cents)));
}

void ScheduleDue::refresh()
{
    // A fresh ScheduleStore is made for each call; the model's rows are replaced by what is due up
    // to today.
    ScheduleStore store;
    model.fill(store.due(today), store.all());
    view->resizeColumnsToContents();
    // The first row is selected so Book works without a click.
    if (model.rowCount() > 0)
        view->selectRow(0);
    dueLabel->setText(model.rowCount() > 0 ? tr("Due up to %1:").arg(today.toString(QStringLiteral("yyyy-MM-dd")))
                                           : tr("Nothing is due any more."));
    for (QPushButton *button : {bookButton, skipButton, editButton})
        button->setEnabled(model.rowCount() > 0);
    // With nothing left, the reject button reads Close.
    laterButton->setText(model.rowCount() > 0 ? tr("Later") : tr("Close"));
}

QList<ScheduleOccurrence> ScheduleDue::listed() const
{
    QList<ScheduleOccurrence> out;
    for (int row = 0; row < model.rowCount(); ++row)
        out << model.occurrence(row);
    return out;
}

int ScheduleDue::selectedRow() const
{
    const QModelIndexList rows = view->selectionModel()->selectedRows();
    // Single selection means at most one row; -1 stands for none selected.
    return rows.isEmpty() ? -1 : rows.first().row();
}

bool ScheduleDue::apply(Action action, const ScheduleOccurrence &occurrence)
{
    // Later does nothing here and does not count as done.
    if (action == Later)
        return false;
    ScheduleStore store;
    QString problem;
    // Any action other than Book reaching this point is a skip.
    const bool ok = action == Book ? store.book(occurrence, &problem) : store.skip(occurrence, &problem);
    // On failure the store's reason is shown with the database note, and neither done nor the list
    // changes.
    if (!ok) {
        MsgBox::information(this, tr("Information"),
                            (action == Book ? tr("\nThe occurrence was not booked: %1")
                                            : tr("\nThe occurrence was not skipped: %1"))
                                    .arg(problem)
                                + Database::failureNote());
        return false;
    }
    ++done;
    refresh();
    return true;
}

void ScheduleDue::bookSelected()
{
    const int row = selectedRow();
    if (row >= 0)
        apply(Book, model.occurrence(row));
}

void ScheduleDue::skipSelected()
{
    const int row = selectedRow();
    if (row >= 0)
        apply(Skip, model.occurrence(row));
}

void ScheduleDue::editSelected()
{
    const int row = selectedRow();
    if (row < 0)
        return;
    // A copy is edited, so the model's row is untouched if the change is cancelled.
    ScheduleOccurrence occurrence = model.occurrence(row);
    if (changeOccurrence(this, &occurrence))
        apply(Book, occurrence);
}

int ScheduleDue::run()
{
    if (!scripted()) {
        exec();
        // Without a script, the dialog runs modally and the count of successful books and skips is
        // returned.
        return done;
    }
    QStringList lines;
    const QList<Schedule> schedules = ScheduleStore().all();
    // Each occurrence is matched to its schedule by id; an occurrence with no matching schedule
    // adds no line.
    for (const ScheduleOccurrence &o : listed()) {
        for (const Schedule &s : schedules)
            if (s.id == o.scheduleId)
                lines << describe(o, s);
    }
    for (int i = 0; i < automaticList->count(); ++i)
        lines << QStringLiteral("auto: ") + automaticList->item(i)->text();
    script().shown << lines;
    // Each action takes the first occurrence still listed that is not left
    // for later.
    int skipped = 0;
    // For example, with rows A and B and actions Later then Book, Later raises skipped to 1 and
    // Book applies row 1, which is B. A failed apply also advances skipped, so that occurrence is
    // not tried again. The loop ends when the actions run out or skipped reaches the row count.
    while (!script().actions.isEmpty() && skipped < model.rowCount()) {
        const Action action = script().actions.takeFirst();
        if (action == Later || !apply(action, model.occurrence(skipped)))
            ++skipped;
    }
    return done;
}

void ScheduleDue::setScripted(bool on)
{
    script().on = on;
}

bool ScheduleDue::scripted()
{
    // Scripted message boxes also put this dialog into scripted mode.
    return script().on || MsgBox::scripted();
}

void ScheduleDue::queueAction(Action action)
{
    script().actions << action;
}

QList<QStringList> &ScheduleDue::shown()
{
    return script().shown;
}

void ScheduleDue::reset()
{
    // The on flag is left as it is; only the queued actions and the recorded lines are cleared.
    script().actions.clear();
    script().shown.clear();
}
