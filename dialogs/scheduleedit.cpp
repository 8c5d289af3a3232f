/*
 * Edits one schedule in a form dialog: build creates the widgets and wires their signals, load
 * fills them from a schedule (a new draft or the stored one of an ID), and followKind keeps the
 * enabled and visible fields in step with the chosen options. On OK, accept asks read to check the
 * fields and turn the form back into a Schedule, then saves it with ScheduleStore. The dialog
 * stays open if a field is refused or the save fails. The member edited holds the schedule loaded;
 * read builds on it, and after a save it holds the saved copy.
 */
#include "dialogs/scheduleedit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>

#include "dialogs/amountcheck.h"
#include "support/clock.h"
#include "support/moneyformat.h"
#include "support/msgbox.h"

ScheduleEdit::ScheduleEdit(QWidget *parent, const Schedule &draft)
    : QDialog(parent)
{
    build();
    setWindowTitle(tr("New Schedule"));
    // A copy with ID -1 is treated as new: load and read only treat IDs of 0 and above as a stored
    // schedule. A done count of 0 means none of its occurrences are counted as handled.
    Schedule fresh = draft;
    fresh.id = -1;
    fresh.done = 0;
    // A draft without a first date starts on today.
    if (!fresh.rule.start.isValid())
        fresh.rule.start = Clock::today();
    load(fresh);
}

ScheduleEdit::ScheduleEdit(QWidget *parent, int scheduleId)
    : QDialog(parent)
{
    build();
    setWindowTitle(tr("Change Schedule"));
    load(ScheduleStore().find(scheduleId));
}

void ScheduleEdit::build()
{
    setObjectName(QStringLiteral("ScheduleEdit"));
    auto *form = new QFormLayout;

    nameEdit = new QLineEdit(this);
    nameEdit->setObjectName(QStringLiteral("lEdit_name"));
    form->addRow(tr("Name:"), nameEdit);

    accountBox = new QComboBox(this);
    accountBox->setObjectName(QStringLiteral("cBox_account"));
    // The first entry of the account name list is left out of both the account box and the
    // transfer box.
    const QStringList accounts = dataBase.accnamelist().mid(1);
    accountBox->addItems(accounts);
    form->addRow(tr("Account:"), accountBox);

    recordButton = new QRadioButton(tr("Record"), this);
    recordButton->setObjectName(QStringLiteral("rBtn_record"));
    transferButton = new QRadioButton(tr("Transfer"), this);
    transferButton->setObjectName(QStringLiteral("rBtn_transfer"));
    auto *what = new QHBoxLayout;
    what->addWidget(recordButton);
    what->addWidget(transferButton);
    what->addStretch();
    form->addRow(tr("Books:"), what);

    categoryBox = new QComboBox(this);
    categoryBox->setObjectName(QStringLiteral("cBox_category"));
    form->addRow(tr("Category:"), categoryBox);
    partnerBox = new QComboBox(this);
    partnerBox->setObjectName(QStringLiteral("cBox_partner"));
    partnerBox->addItems(accounts);
    form->addRow(tr("Transfer to:"), partnerBox);

    amountEdit = new QLineEdit(this);
    amountEdit->setObjectName(QStringLiteral("lEdit_amount"));
    form->addRow(tr("Amount:"), amountEdit);
    remarkEdit = new QLineEdit(this);
    remarkEdit->setObjectName(QStringLiteral("lEdit_remark"));
    form->addRow(tr("Remark:"), remarkEdit);

    kindBox = new QComboBox(this);
    kindBox->setObjectName(QStringLiteral("cBox_recurrence"));
    // Each entry carries its ScheduleRule kind as item data, and every lookup goes through that
    // data, so the entries may be reordered freely.
    kindBox->addItem(tr("Once"), int(ScheduleRule::Once));
    kindBox->addItem(tr("Daily"), int(ScheduleRule::Daily));
    kindBox->addItem(tr("Weekly"), int(ScheduleRule::Weekly));
    kindBox->addItem(tr("Every N weeks"), int(ScheduleRule::EveryNWeeks));
    kindBox->addItem(tr("Monthly"), int(ScheduleRule::Monthly));
    kindBox->addItem(tr("Monthly on the last day"), int(ScheduleRule::MonthlyLastDay));
    kindBox->addItem(tr("Quarterly"), int(ScheduleRule::Quarterly));
    kindBox->addItem(tr("Yearly"), int(ScheduleRule::Yearly));
    everySpin = new QSpinBox(this);
    everySpin->setObjectName(QStringLiteral("sBox_every"));
    // An interval of 1 to 52 weeks; only shown for the EveryNWeeks kind.
    everySpin->setRange(1, 52);
    everySpin->setSuffix(tr(" weeks"));
    lastDayCheck = new QCheckBox(tr("Follow month ends"), this);
    lastDayCheck->setObjectName(QStringLiteral("chk_monthEnd"));
    lastDayCheck->setToolTip(tr("A schedule on the last day of a month stays on the last day of every month."));
    auto *repeat = new QHBoxLayout;
    repeat->addWidget(kindBox);
    repeat->addWidget(everySpin);
    repeat->addWidget(lastDayCheck);
    repeat->addStretch();
    form->addRow(tr("Recurrence:"), repeat);

    startEdit = new QDateEdit(this);
    startEdit->setObjectName(QStringLiteral("dEdit_start"));
    startEdit->setCalendarPopup(true);
    startEdit->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    startLabel = new QLabel(tr("First date:"), this);
    form->addRow(startLabel, startEdit);

    endBox = new QComboBox(this);
    endBox->setObjectName(QStringLiteral("cBox_end"));
    // The indexes 0, 1 and 2 mean no end, until a date and a number of times; followKind, load and
    // read all depend on this order.
    endBox->addItems({tr("No end"), tr("Until"), tr("Number of times")});
    endEdit = new QDateEdit(this);
    endEdit->setObjectName(QStringLiteral("dEdit_end"));
    endEdit->setCalendarPopup(true);
    endEdit->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    countSpin = new QSpinBox(this);
    countSpin->setObjectName(QStringLiteral("sBox_count"));
    countSpin->setRange(1, 9999);
    auto *ending = new QHBoxLayout;
    ending->addWidget(endBox);
    ending->addWidget(endEdit);
    ending->addWidget(countSpin);
    ending->addStretch();
    form->addRow(tr("Ends:"), ending);

    modeBox = new QComboBox(this);
    modeBox->setObjectName(QStringLiteral("cBox_mode"));
    modeBox->addItem(tr("Remind me"), int(Schedule::Remind));
    modeBox->addItem(tr("Book automatically"), int(Schedule::Automatic));
    form->addRow(tr("When due:"), modeBox);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // The OK button goes through the overridden accept, which may refuse and keep the dialog open.
    connect(buttons, &QDialogButtonBox::accepted, this, &ScheduleEdit::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &ScheduleEdit::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);

    // The account boxes were filled before this connect, so no category list exists until load
    // calls fillCategories itself.
    connect(accountBox, &QComboBox::currentTextChanged, this, &ScheduleEdit::fillCategories);
    connect(recordButton, &QRadioButton::toggled, this, &ScheduleEdit::followKind);
    connect(kindBox, qOverload<int>(&QComboBox::currentIndexChanged), this, &ScheduleEdit::followKind);
    connect(endBox, qOverload<int>(&QComboBox::currentIndexChanged), this, &ScheduleEdit::followKind);
    // The start date takes part because whether a date is a month's last day decides whether the
    // month-end box is shown.
    connect(startEdit, &QDateEdit::dateChanged, this, &ScheduleEdit::followKind);
}

// Refills the categories for the chosen account's layout and keeps the category ID chosen before,
// if the new list has it. Otherwise the first entry, selected when the empty box gets its first
// item, stays chosen.
void ScheduleEdit::fillCategories()
{
    const int chosen = categoryBox->currentData().toInt();
    categoryBox->clear();
    const int layout = Database::layoutOf(dataBase.acctypeId(accountBox->currentText()));
    for (const Database::CategoryChoice &choice : dataBase.categorychoices(layout))
        categoryBox->addItem(choice.entry, choice.id);
    const int index = categoryBox->findData(chosen);
    if (index >= 0)
        categoryBox->setCurrentIndex(index);
}

void ScheduleEdit::followKind()
{
    // Called after every form change, so it recomputes each state from the widgets rather than
    // from the change that triggered it.
    const bool transfer = transferButton->isChecked();
    categoryBox->setEnabled(!transfer);
    partnerBox->setEnabled(transfer);
    const auto kind = ScheduleRule::Kind(kindBox->currentData().toInt());
    everySpin->setVisible(kind == ScheduleRule::EveryNWeeks);
    // Only a first date on a month's last day can follow month ends.
    const QDate start = startEdit->date();
    // Day 30 of a 30-day month counts as a month end; day 30 of a 31-day month does not.
    const bool monthEnd = start.day() == start.daysInMonth();
    lastDayCheck->setVisible((kind == ScheduleRule::Monthly || kind == ScheduleRule::Quarterly
                              || kind == ScheduleRule::Yearly)
                             && monthEnd);
    // A Once schedule cannot end; read also ignores the end fields for it.
    endBox->setEnabled(kind != ScheduleRule::Once);
    endEdit->setVisible(endBox->currentIndex() == 1);
    countSpin->setVisible(endBox->currentIndex() == 2);
}

void ScheduleEdit::load(const Schedule &schedule)
{
    // Kept so that read starts from it and schedule fields the form does not show survive the
    // edit.
    edited = schedule;
    nameEdit->setText(schedule.name);
    const int account = accountBox->findText(schedule.account, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (account >= 0)
        accountBox->setCurrentIndex(account);
    // Called explicitly because the signal does not fire when the account index stays the same,
    // for example when the schedule's account is already the first entry.
    fillCategories();
    const int category = categoryBox->findData(schedule.category);
    if (category >= 0)
        categoryBox->setCurrentIndex(category);
    (schedule.isTransfer() ? transferButton : recordButton)->setChecked(true);
    const int partner = partnerBox->findText(schedule.partner, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (partner >= 0)
        partnerBox->setCurrentIndex(partner);
    // An amount of zero or less shows an empty field, so a draft without an amount does not show
    // 0.
    amountEdit->setText(schedule.cents > 0 ? MoneyFormat::text(schedule.cents) : QString());
    remarkEdit->setText(schedule.remark);
    kindBox->setCurrentIndex(kindBox->findData(int(schedule.rule.kind)));
    everySpin->setValue(schedule.rule.every);
    // A changed schedule shows its next date; it starts again from there.
    const QDate next = schedule.id >= 0 ? schedule.next() : schedule.rule.start;
    startEdit->setDate(next.isValid() ? next : Clock::today());
    if (schedule.id >= 0)
        startLabel->setText(tr("Next date:"));
    // A stored day of 0 is how read records a rule that follows month ends. MonthlyLastDay is a
    // kind of its own and never hides behind this box.
    lastDayCheck->setChecked(schedule.rule.kind != ScheduleRule::MonthlyLastDay && schedule.rule.day == 0);
    // An end date wins over a count: a valid end date gives 1; no end date and a count of 12 gives
    // 2; neither gives 0.
    endBox->setCurrentIndex(schedule.rule.end.isValid() ? 1 : schedule.rule.count > 0 ? 2 : 0);
    // Without an end date, the until field offers the date one year after the shown start.
    endEdit->setDate(schedule.rule.end.isValid() ? schedule.rule.end : startEdit->date().addYears(1));
    // Only the occurrences still to come are offered: a count of 12 with 5 done shows 7. This
    // matches read, which restarts the schedule from the shown date with done set to 0.
    countSpin->setValue(qMax(1, schedule.rule.count - schedule.done));
    modeBox->setCurrentIndex(modeBox->findData(int(schedule.mode)));
    followKind();
}

bool ScheduleEdit::read(Schedule *schedule)
{
    if (nameEdit->text().trimmed().isEmpty()) {
        MsgBox::information(this, tr("Information"), tr("\nPlease give the schedule a name."));
        nameEdit->setFocus();
        return false;
    }
    qint64 cents = 0;
    // A refused amount has already been reported to the user by FieldCheck, so read just stops.
    if (!FieldCheck::amount(this, amountEdit, tr("Amount"), FieldCheck::PositiveOnly | FieldCheck::Localized, &cents))
        return false;
    Schedule s = edited;
    s.name = nameEdit->text().trimmed();
    s.account = accountBox->currentText();
    const bool transfer = transferButton->isChecked();
    s.partner = transfer ? partnerBox->currentText() : QString();
    // A transfer has no category (-1) and a record has no partner, so only one of the two ever
    // reaches the saved schedule.
    s.category = transfer ? -1 : categoryBox->currentData().toInt();
    s.cents = cents;
    s.remark = remarkEdit->text();
    s.mode = Schedule::Mode(modeBox->currentData().toInt());

    // A fresh rule: end, count and day get values below only when the form asks for them.
    ScheduleRule rule;
    rule.kind = ScheduleRule::Kind(kindBox->currentData().toInt());
    rule.start = startEdit->date();
    rule.every = everySpin->value();
    // The day of the month is kept while the next date stays as it was (a
    // rent on the 31st that is next due on 30 April); a new date gives its day.
    const bool sameStart = edited.id >= 0 && rule.start == edited.next() && rule.kind == edited.rule.kind;
    // isHidden is used instead of isVisible because isVisible is false for every child while the
    // dialog itself is not shown.
    if (!lastDayCheck->isHidden() && lastDayCheck->isChecked())
        rule.day = 0;
    else if (sameStart && edited.rule.monthDay() != 0)
        rule.day = edited.rule.monthDay();
    if (rule.kind != ScheduleRule::Once && endBox->currentIndex() == 1)
        rule.end = endEdit->date();
    if (rule.kind != ScheduleRule::Once && endBox->currentIndex() == 2)
        rule.count = countSpin->value();
    s.rule = rule;
    // What was booked or skipped lies before the new first date.
    s.done = 0;
    *schedule = s;
    return true;
}

void ScheduleEdit::accept()
{
    // Nothing is saved unless every field passes read.
    Schedule s;
    if (!read(&s))
        return;
    ScheduleStore store;
    QString problem;
    // On a failed save, edited keeps the schedule as loaded and the dialog stays open with the
    // form unchanged.
    if (!store.save(s, &problem)) {
        MsgBox::information(this, tr("Information"),
                            tr("\nThe schedule was not saved: %1").arg(problem) + Database::failureNote());
        return;
    }
    // Stored only after a successful save, so schedule() answers with what was saved.
    edited = s;
    QDialog::accept();
}
