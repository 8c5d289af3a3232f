/*
 * Fills read-only item models for the schedule pages: the schedules, their occurrences, and
 * projected balances per account. The ScheduleTexts functions turn a schedule's rule, mode,
 * accounts and amount into cell texts. Each fill() clears the model, headers included, and builds
 * every row again.
 */
#include "models/schedulemodels.h"

#include <QLocale>

#include "support/moneyformat.h"

namespace {

QStandardItem *textItem(const QString &text)
{
    auto *item = new QStandardItem(text);
    item->setEditable(false);
    return item;
}

QStandardItem *moneyItem(qint64 cents)
{
    QStandardItem *item = textItem(MoneyFormat::text(cents));
    item->setData(int(Qt::AlignRight | Qt::AlignVCenter), Qt::TextAlignmentRole);
    return item;
}

QString dateText(const QDate &date)
{
    // An invalid date gives an empty cell; valid ones are always year-month-day, whatever the
    // locale.
    return date.isValid() ? date.toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

// Linear search by id; the pointer points into schedules and is nullptr when no schedule carries
// the id.
const Schedule *scheduleOf(const QList<Schedule> &schedules, int id)
{
    for (const Schedule &s : schedules)
        if (s.id == id)
            return &s;
    return nullptr;
}

} // namespace

namespace ScheduleTexts {

QString rule(const ScheduleRule &rule)
{
    // A month day of 0 gives the last-day text; the monthly and quarterly cases choose their text
    // by the day, not by the kind.
    const int day = rule.monthDay();
    QString text;
    switch (rule.kind) {
    case ScheduleRule::Once:
        // Returns at once, so a one-off schedule never gets the end or count suffix.
        return QCoreApplication::translate("ScheduleTexts", "Once");
    case ScheduleRule::Daily:
        text = QCoreApplication::translate("ScheduleTexts", "Daily");
        break;
    case ScheduleRule::Weekly:
        text = QCoreApplication::translate("ScheduleTexts", "Weekly");
        break;
    case ScheduleRule::EveryNWeeks:
        text = QCoreApplication::translate("ScheduleTexts", "Every %1 weeks").arg(rule.every);
        break;
    case ScheduleRule::Monthly:
    case ScheduleRule::MonthlyLastDay:
        text = day == 0 ? QCoreApplication::translate("ScheduleTexts", "Monthly on the last day")
                        : QCoreApplication::translate("ScheduleTexts", "Monthly on day %1").arg(day);
        break;
    case ScheduleRule::Quarterly:
        text = day == 0 ? QCoreApplication::translate("ScheduleTexts", "Quarterly on the last day")
                        : QCoreApplication::translate("ScheduleTexts", "Quarterly on day %1").arg(day);
        break;
    case ScheduleRule::Yearly:
        text = QCoreApplication::translate("ScheduleTexts", "Yearly");
        break;
    }
    // An end date wins over a count; the count is appended only when positive, through the plural
    // form of %n, and a rule with neither gets no suffix.
    if (rule.end.isValid())
        text += QCoreApplication::translate("ScheduleTexts", ", until %1").arg(dateText(rule.end));
    else if (rule.count > 0)
        text += QCoreApplication::translate("ScheduleTexts", ", %n time(s)", nullptr, rule.count);
    return text;
}

QString mode(Schedule::Mode mode)
{
    return mode == Schedule::Automatic ? QCoreApplication::translate("ScheduleTexts", "Book automatically")
                                       : QCoreApplication::translate("ScheduleTexts", "Remind");
}

QString accounts(const Schedule &schedule)
{
    return schedule.isTransfer() ? schedule.account + QStringLiteral(" → ") + schedule.partner : schedule.account;
}

qint64 signedCents(const Schedule &schedule, qint64 cents)
{
    // A transfer always shows as money leaving its own account.
    if (schedule.isTransfer())
        return -cents;
    // Otherwise the category is looked up among the choices of the account type's layout: an entry
    // beginning with '+' keeps the amount positive, and any other, or a category not found, makes
    // it negative, so 5000 cents stay 5000 or become -5000. Each call opens the store and queries
    // it, once per row when a model fills.
    Database store;
    const int layout = Database::layoutOf(store.acctypeId(schedule.account));
    for (const Database::CategoryChoice &choice : store.categorychoices(layout))
        if (choice.id == schedule.category)
            return choice.entry.startsWith(QLatin1Char('+')) ? cents : -cents;
    return -cents;
}

} // namespace ScheduleTexts

ScheduleListModel::ScheduleListModel(QObject *parent)
    : QStandardItemModel(parent)
{
}

void ScheduleListModel::fill(const QList<Schedule> &schedules)
{
    clear();
    setHorizontalHeaderLabels({tr("Name"), tr("Account"), tr("Amount"), tr("Recurrence"), tr("Next"), tr("Mode")});
    for (const Schedule &s : schedules) {
        QStandardItem *name = textItem(s.name);
        // The schedule id rides on the name item under Qt::UserRole; scheduleId() reads it back.
        name->setData(s.id, Qt::UserRole);
        // A schedule whose next() date is invalid shows Finished instead of a date.
        const QDate next = s.next();
        appendRow({name, textItem(ScheduleTexts::accounts(s)), moneyItem(ScheduleTexts::signedCents(s, s.cents)),
                   textItem(ScheduleTexts::rule(s.rule)), textItem(next.isValid() ? dateText(next) : tr("Finished")),
                   textItem(ScheduleTexts::mode(s.mode))});
    }
}

int ScheduleListModel::scheduleId(int row) const
{
    const QStandardItem *first = item(row, 0);
    // -1 for a row with no item, such as one past the end.
    return first ? first->data(Qt::UserRole).toInt() : -1;
}

ScheduleOccurrenceModel::ScheduleOccurrenceModel(QObject *parent)
    : QStandardItemModel(parent)
{
}

void ScheduleOccurrenceModel::fill(const QList<ScheduleOccurrence> &occurrences, const QList<Schedule> &schedules)
{
    clear();
    // The copy keeps the order of the rows, so occurrence(row) maps a row straight back;
    // out-of-range rows give a default-constructed occurrence.
    shown = occurrences;
    setHorizontalHeaderLabels({tr("Date"), tr("Name"), tr("Account"), tr("Amount"), tr("Remark")});
    for (const ScheduleOccurrence &o : occurrences) {
        const Schedule *s = scheduleOf(schedules, o.scheduleId);
        // Without its schedule in schedules, an occurrence shows an empty name and account and its
        // amount unsigned, as stored.
        appendRow({textItem(dateText(o.date)), textItem(s ? s->name : QString()),
                   textItem(s ? ScheduleTexts::accounts(*s) : QString()),
                   moneyItem(s ? ScheduleTexts::signedCents(*s, o.cents) : o.cents), textItem(o.remark)});
    }
}

ScheduleOccurrence ScheduleOccurrenceModel::occurrence(int row) const
{
    return shown.value(row);
}

ScheduleProjectionModel::ScheduleProjectionModel(QObject *parent)
    : QStandardItemModel(parent)
{
}

void ScheduleProjectionModel::fill(const QList<ScheduleStore::Projection> &projection)
{
    clear();
    QStringList labels{tr("Account"), tr("Now")};
    // The month headers come from the first projection only, so every row's balances are taken to
    // fall under the same month ends; MMM yyyy uses the default locale.
    if (!projection.isEmpty())
        for (const QDate &end : projection.first().monthEnds)
            labels << QLocale().toString(end, QStringLiteral("MMM yyyy"));
    setHorizontalHeaderLabels(labels);
    for (const ScheduleStore::Projection &p : projection) {
        QList<QStandardItem *> cells{textItem(p.account), moneyItem(p.now)};
        for (qint64 cents : p.balances)
            cells << moneyItem(cents);
        appendRow(cells);
    }
}
