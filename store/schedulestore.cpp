// Schedules: the table that keeps them, their due and coming occurrences,
// booking and skipping, and the balances they lead to.
#include "store/schedulestore.h"

#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>

#include "store/money.h"
#include "store/undohistory.h"

namespace {

// Every date in the table is stored as text in this form; an empty text reads back through
// QDate::fromString as an invalid date, which is how an unset end date or last date round-trips.
const QString dateFormat = QStringLiteral("yyyy-MM-dd");

// IF NOT EXISTS lets ensureTable run before every save. NextDate is written by save and advance
// but is not among the columns read back; the next date is recomputed from the rule each time.
const char *const createSql =
    "CREATE TABLE IF NOT EXISTS Vek_Schedules(ID INTEGER PRIMARY KEY, Name TEXT, Account TEXT, Category INTEGER, "
    "Cents INTEGER, Remark TEXT, Partner TEXT, Kind INTEGER, Every INTEGER, Day INTEGER, StartDate TEXT, "
    "EndDate TEXT, Occurrences INTEGER, Mode INTEGER, Done INTEGER, LastDate TEXT, NextDate TEXT)";

// The order here fixes the column indexes that fromQuery reads, 0 for ID through 15 for LastDate.
const char *const columns = "ID, Name, Account, Category, Cents, Remark, Partner, Kind, Every, Day, StartDate, "
                            "EndDate, Occurrences, Mode, Done, LastDate";

// An invalid date becomes an empty string, not the text QDate gives for invalid dates, so it reads
// back as invalid.
QString dateText(const QDate &date)
{
    return date.isValid() ? date.toString(dateFormat) : QString();
}

// Expects the row to have been selected with the columns list above. The kind is cast as stored; a
// value outside the enum fails ScheduleRule::isValid, and occurrence then yields no dates. Any
// mode other than Automatic is read as Remind.
Schedule fromQuery(const QSqlQuery &query)
{
    Schedule s;
    s.id = query.value(0).toInt();
    s.name = query.value(1).toString();
    s.account = query.value(2).toString();
    s.category = query.value(3).toInt();
    s.cents = query.value(4).toLongLong();
    s.remark = query.value(5).toString();
    s.partner = query.value(6).toString();
    s.rule.kind = ScheduleRule::Kind(query.value(7).toInt());
    s.rule.every = query.value(8).toInt();
    s.rule.day = query.value(9).toInt();
    s.rule.start = QDate::fromString(query.value(10).toString(), dateFormat);
    s.rule.end = QDate::fromString(query.value(11).toString(), dateFormat);
    s.rule.count = query.value(12).toInt();
    s.mode = query.value(13).toInt() == Schedule::Automatic ? Schedule::Automatic : Schedule::Remind;
    s.done = query.value(14).toInt();
    s.last = QDate::fromString(query.value(15).toString(), dateFormat);
    return s;
}

// The translations of the record dialog, so that a booked record reads as
// one typed there.
QString recordText(const char *text)
{
    // Looked up in the record dialog's translation context, so the words match what that dialog
    // would have written.
    return QCoreApplication::translate("NewInExp", text);
}

// Orders by date, then by schedule id. With stable_sort, entries that tie on both keep the order
// they were gathered in, which is ascending occurrence index.
bool byDate(const ScheduleOccurrence &a, const ScheduleOccurrence &b)
{
    return a.date < b.date || (a.date == b.date && a.scheduleId < b.scheduleId);
}

} // namespace

ScheduleStore::ScheduleStore()
{
    log.set(Logfile::Console);
}

const QString &ScheduleStore::tableName()
{
    static const QString name = QStringLiteral("Vek_Schedules");
    return name;
}

// Also false when the query itself fails, which callers treat the same as no table.
bool ScheduleStore::tableExists()
{
    QSqlQuery query;
    return query.exec(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'Vek_Schedules'"))
        && query.next();
}

// The SQL error text is both logged and, when problem is given, handed back.
bool ScheduleStore::ensureTable(QString *problem)
{
    QSqlQuery query;
    if (query.exec(QLatin1String(createSql)))
        return true;
    log.debug(tr("The schedules table could not be made: %1").arg(query.lastError().text()));
    if (problem)
        *problem = query.lastError().text();
    return false;
}

// A book without the table is not an error: the list is empty and ok stays true. Sorting by Name,
// then ID gives a stable order to schedules that share a name.
QList<Schedule> ScheduleStore::all(bool *ok)
{
    if (ok)
        *ok = true;
    QList<Schedule> out;
    if (!tableExists())
        return out;
    QSqlQuery query;
    if (!query.exec(QStringLiteral("SELECT %1 FROM Vek_Schedules ORDER BY Name, ID").arg(QLatin1String(columns)))) {
        log.debug(tr("The schedules could not be read: %1").arg(query.lastError().text()));
        if (ok)
            *ok = false;
        return out;
    }
    while (query.next())
        out << fromQuery(query);
    return out;
}

// Returns a default Schedule when there is no table, no such row or a failed query; callers such
// as remove and book test id < 0 for that case.
Schedule ScheduleStore::find(int id)
{
    if (!tableExists())
        return {};
    QSqlQuery query;
    query.prepare(QStringLiteral("SELECT %1 FROM Vek_Schedules WHERE ID = ?").arg(QLatin1String(columns)));
    query.addBindValue(id);
    if (!query.exec() || !query.next())
        return {};
    return fromQuery(query);
}

// known must not be null. The category is looked up among the choices offered for the account's
// layout; it counts as income when its entry text starts with '+'. For a category not offered,
// known stays false and the result is false.
bool ScheduleStore::categoryIncome(const QString &account, int category, bool *known)
{
    *known = false;
    const int layout = Database::layoutOf(store.acctypeId(account));
    for (const Database::CategoryChoice &choice : store.categorychoices(layout)) {
        if (choice.id == category) {
            *known = true;
            return choice.entry.startsWith(QLatin1Char('+'));
        }
    }
    return false;
}

// The checks run in order and the first failure is returned; an empty string means the schedule
// can be stored or booked. A transfer is checked by its partner account and never by its category,
// and is refused when either side has account type 4.
QString ScheduleStore::problem(const Schedule &schedule)
{
    if (schedule.name.trimmed().isEmpty())
        return tr("The schedule needs a name.");
    if (!store.accpropIsexist(schedule.account))
        return tr("There is no account named \"%1\".").arg(schedule.account);
    if (schedule.cents <= 0 || schedule.cents > Money::maxCents)
        return tr("The amount must be more than zero.");
    if (!schedule.rule.isValid())
        return tr("The first date, the end date or the recurrence is not valid.");
    if (schedule.isTransfer()) {
        if (!store.accpropIsexist(schedule.partner))
            return tr("There is no account named \"%1\".").arg(schedule.partner);
        if (schedule.partner == schedule.account)
            return tr("A transfer needs two different accounts.");
        if (store.acctypeId(schedule.account) == 4 || store.acctypeId(schedule.partner) == 4)
            return tr("A debit and credit account takes no transfers.");
        return {};
    }
    bool known = false;
    categoryIncome(schedule.account, schedule.category, &known);
    if (!known)
        return tr("The account \"%1\" offers no such category.").arg(schedule.account);
    return {};
}

// Validation comes before the table is created, so a refused schedule leaves the book unchanged.
// schedule.id is set only after the undo step commits.
bool ScheduleStore::save(Schedule &schedule, QString *problemText)
{
    const QString refused = problem(schedule);
    if (!refused.isEmpty()) {
        if (problemText)
            *problemText = refused;
        return false;
    }
    if (!ensureTable(problemText))
        return false;
    const bool adding = schedule.id < 0;
    UndoStep step(adding ? tr("New schedule %1").arg(schedule.name) : tr("Change schedule %1").arg(schedule.name));
    if (!step.isActive()) {
        if (problemText)
            *problemText = step.error();
        return false;
    }
    QSqlQuery query;
    int id = schedule.id;
    if (adding) {
        // COALESCE gives 0 for an empty table; with ids 0 and 3 present the new id is 4.
        if (!query.exec(QStringLiteral("SELECT COALESCE(MAX(ID) + 1, 0) FROM Vek_Schedules")) || !query.next()) {
            if (problemText)
                *problemText = query.lastError().text();
            return false;
        }
        id = query.value(0).toInt();
        query.prepare(QStringLiteral("INSERT INTO Vek_Schedules(Name, Account, Category, Cents, Remark, Partner, Kind, "
                                     "Every, Day, StartDate, EndDate, Occurrences, Mode, Done, LastDate, NextDate, ID) "
                                     "VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"));
    } else {
        query.prepare(QStringLiteral("UPDATE Vek_Schedules SET Name = ?, Account = ?, Category = ?, Cents = ?, "
                                     "Remark = ?, Partner = ?, Kind = ?, Every = ?, Day = ?, StartDate = ?, "
                                     "EndDate = ?, Occurrences = ?, Mode = ?, Done = ?, LastDate = ?, NextDate = ? "
                                     "WHERE ID = ?"));
    }
    // The values follow the column order of both statements, with the id last, so one list serves
    // the INSERT's ID column and the UPDATE's WHERE. A transfer stores category -1; NextDate holds
    // the next date computed by the schedule's next().
    const QVariantList values{schedule.name,
                              schedule.account,
                              schedule.isTransfer() ? -1 : schedule.category,
                              schedule.cents,
                              schedule.remark,
                              schedule.partner,
                              int(schedule.rule.kind),
                              schedule.rule.every,
                              schedule.rule.day,
                              dateText(schedule.rule.start),
                              dateText(schedule.rule.end),
                              schedule.rule.count,
                              int(schedule.mode),
                              schedule.done,
                              dateText(schedule.last),
                              dateText(schedule.next()),
                              id};
    for (const QVariant &value : values)
        query.addBindValue(value);
    // An UPDATE that matches no row executes without error, so an unknown id is caught by
    // requiring exactly one affected row.
    if (!query.exec() || (!adding && query.numRowsAffected() != 1)) {
        log.debug(tr("The schedule %1 could not be saved: %2").arg(schedule.name, query.lastError().text()));
        if (problemText)
            *problemText = query.lastError().text();
        return false;
    }
    if (!step.commit()) {
        if (problemText)
            *problemText = step.error();
        return false;
    }
    schedule.id = id;
    return true;
}

// The schedule is read first to name it in the undo label and to refuse an unknown id. On failure
// the query's error is preferred, and the step's error is used when the query reported none.
bool ScheduleStore::remove(int id, QString *problemText)
{
    const Schedule schedule = find(id);
    if (schedule.id < 0) {
        if (problemText)
            *problemText = tr("There is no such schedule.");
        return false;
    }
    UndoStep step(tr("Delete schedule %1").arg(schedule.name));
    QSqlQuery query;
    query.prepare(QStringLiteral("DELETE FROM Vek_Schedules WHERE ID = ?"));
    query.addBindValue(id);
    if (!step.isActive() || !query.exec() || !step.commit()) {
        if (problemText)
            *problemText = query.lastError().text().isEmpty() ? step.error() : query.lastError().text();
        return false;
    }
    return true;
}

// The date comes from the rule for this index; amount and remark are copied from the schedule, so
// a caller can change them before booking.
ScheduleOccurrence ScheduleStore::occurrenceOf(const Schedule &schedule, int index) const
{
    ScheduleOccurrence occurrence;
    occurrence.scheduleId = schedule.id;
    occurrence.index = index;
    occurrence.date = schedule.rule.occurrence(index);
    occurrence.cents = schedule.cents;
    occurrence.remark = schedule.remark;
    return occurrence;
}

// Starts at each schedule's done count, so every occurrence not yet booked or skipped up to today,
// inclusive, is listed, however overdue.
QList<ScheduleOccurrence> ScheduleStore::due(const QDate &today)
{
    QList<ScheduleOccurrence> out;
    for (const Schedule &schedule : all()) {
        for (const ScheduleRule::Due &d : schedule.rule.dueUntil(schedule.done, today))
            out << occurrenceOf(schedule, d.index);
    }
    std::stable_sort(out.begin(), out.end(), byDate);
    return out;
}

// Same walk as due, but up to until, keeping only dates after today, so the two lists never share
// an occurrence.
QList<ScheduleOccurrence> ScheduleStore::upcoming(const QDate &today, const QDate &until)
{
    QList<ScheduleOccurrence> out;
    for (const Schedule &schedule : all()) {
        for (const ScheduleRule::Due &d : schedule.rule.dueUntil(schedule.done, until)) {
            if (d.date > today)
                out << occurrenceOf(schedule, d.index);
        }
    }
    std::stable_sort(out.begin(), out.end(), byDate);
    return out;
}

// Builds the field list that insertshort takes for one record of the account's layout. The amount
// goes into the income field when the category is income and into the expense field otherwise,
// with the other field 0.
QStringList ScheduleStore::recordFields(const Schedule &schedule, const QString &stamp, qint64 cents,
                                        const QString &remark)
{
    const QString account = schedule.account;
    const int layout = Database::layoutOf(store.acctypeId(account));
    bool known = false;
    const bool income = categoryIncome(account, schedule.category, &known);
    const QString money = Money::centsText(cents);
    const QString zero = QStringLiteral("0");
    const QString one = QStringLiteral("1");
    const QString none;
    const QString unknown = recordText("Unknown");
    // The note flips with income and flips again for layout 4: an income record in layout 1 gives
    // "save money to" plus the account, an income record in layout 4 gives the account plus
    // "withdraw cash".
    const QString note = (layout == 4) != income ? recordText("save money to") + account
                                                 : account + recordText("withdraw cash");

    QStringList list;
    list << stamp << QString::number(schedule.category) << (income ? money : zero) << (income ? zero : money);
    switch (layout) {
    case 0:
        // The funder of cash is the first person, as the record dialog offers.
        list << zero << zero << none << none << none << none << none << unknown << store.accpersonlist().value(1)
             << none << none << none << none << none << none << none;
        break;
    case 1:
        list << zero << zero << account << none << account << none << one << unknown << store.accperson(account)
             << none << none << none << none << account << note << unknown;
        break;
    case 2:
        list << zero << zero << account << account << none << none << one << none << store.accperson(account)
             << none << none << none << none << none << note << none;
        break;
    default:
        list << zero << zero << account << account << account << none << one << unknown << store.accperson(account)
             << none << unknown << none << unknown << account << note << unknown;
        break;
    }
    // The remark and the two trailing fields close every layout's list the same way.
    list << remark << QStringLiteral("9") << QStringLiteral("9");
    return list;
}

bool ScheduleStore::writeBooking(const Schedule &schedule, const ScheduleOccurrence &occurrence, QString *problemText)
{
    // Records carry a time of day; a scheduled booking is placed at midnight of its date.
    const QString stamp = occurrence.date.toString(dateFormat) + QStringLiteral(" 00:00:00");
    if (schedule.isTransfer()) {
        const QStringList request{stamp, Money::centsText(occurrence.cents), schedule.account, schedule.partner,
                                  store.accperson(schedule.account), occurrence.remark};
        // Only a return of exactly 1 from transfer counts as written.
        if (store.transfer(request) == 1)
            return true;
        if (problemText)
            *problemText =
                tr("The transfer from %1 to %2 could not be written.").arg(schedule.account, schedule.partner);
        return false;
    }
    QStringList list = recordFields(schedule, stamp, occurrence.cents, occurrence.remark);
    // Appended after the layout's fields: the account name and -1.
    list << schedule.account << QStringLiteral("-1");
    if (store.insertshort(schedule.account, store.acctypeId(schedule.account), list))
        return true;
    if (problemText)
        *problemText = tr("The record in %1 could not be written.").arg(schedule.account);
    return false;
}

// The copy takes the new done count so that next() gives the date after it, which is stored as
// NextDate; the schedule passed in is not changed.
bool ScheduleStore::advance(const Schedule &schedule, int done, const QDate &last, QString *problemText)
{
    Schedule moved = schedule;
    moved.done = done;
    QSqlQuery query;
    query.prepare(QStringLiteral("UPDATE Vek_Schedules SET Done = ?, LastDate = ?, NextDate = ? WHERE ID = ?"));
    query.addBindValue(done);
    query.addBindValue(dateText(last));
    query.addBindValue(dateText(moved.next()));
    query.addBindValue(schedule.id);
    if (query.exec() && query.numRowsAffected() == 1)
        return true;
    log.debug(tr("The schedule %1 could not be moved on: %2").arg(schedule.name, query.lastError().text()));
    if (problemText)
        *problemText = query.lastError().text();
    return false;
}

// Only the occurrence at the done index can be booked, and only while the rule still has a next
// date. problem is run again because the accounts or categories may have changed since the
// schedule was saved.
bool ScheduleStore::book(const ScheduleOccurrence &occurrence, QString *problemText)
{
    const Schedule schedule = find(occurrence.scheduleId);
    QString refused;
    if (schedule.id < 0)
        refused = tr("There is no such schedule.");
    else if (occurrence.index != schedule.done || !schedule.next().isValid())
        refused = tr("Only the next occurrence of a schedule can be booked.");
    else if (!occurrence.date.isValid() || occurrence.cents <= 0 || occurrence.cents > Money::maxCents)
        refused = tr("The date or the amount is not valid.");
    else
        refused = problem(schedule);
    if (!refused.isEmpty()) {
        if (problemText)
            *problemText = refused;
        return false;
    }
    // Database::forgetFailure is called before the undo step opens and before the record is
    // written.
    Database::forgetFailure();
    UndoStep step(schedule.isTransfer() ? tr("Scheduled transfer from %1 to %2").arg(schedule.account, schedule.partner)
                                        : tr("Scheduled record in %1").arg(schedule.account));
    // Record, schedule advance and commit run in that order and stop at the first failure, so the
    // done count moves on only after the record has been written. When a step fails without
    // setting a text, the undo step's error fills it.
    if (!step.isActive() || !writeBooking(schedule, occurrence, problemText)
        || !advance(schedule, schedule.done + 1, schedule.next(), problemText) || !step.commit()) {
        if (problemText && problemText->isEmpty())
            *problemText = step.error();
        return false;
    }
    log.debug(tr("Schedule %1 booked for %2").arg(schedule.name, dateText(occurrence.date)));
    return true;
}

// A skip moves the schedule on exactly as a booking does, including LastDate, but writes no
// record.
bool ScheduleStore::skip(const ScheduleOccurrence &occurrence, QString *problemText)
{
    const Schedule schedule = find(occurrence.scheduleId);
    if (schedule.id < 0 || occurrence.index != schedule.done || !schedule.next().isValid()) {
        if (problemText)
            *problemText = tr("Only the next occurrence of a schedule can be skipped.");
        return false;
    }
    UndoStep step(tr("Skip schedule %1").arg(schedule.name));
    if (!step.isActive() || !advance(schedule, schedule.done + 1, schedule.next(), problemText) || !step.commit()) {
        if (problemText && problemText->isEmpty())
            *problemText = step.error();
        return false;
    }
    return true;
}

// No table means nothing to rename, which counts as success. Account and Partner are updated by
// two separate statements, so a schedule that names the old account on both sides follows on both.
bool ScheduleStore::renameAccount(const QString &oldName, const QString &newName)
{
    if (!tableExists())
        return true;
    for (const char *sql : {"UPDATE Vek_Schedules SET Account = ? WHERE Account = ?",
                            "UPDATE Vek_Schedules SET Partner = ? WHERE Partner = ?"}) {
        QSqlQuery query;
        query.prepare(QLatin1String(sql));
        query.addBindValue(newName);
        query.addBindValue(oldName);
        if (!query.exec()) {
            log.debug(tr("The schedules of %1 could not follow its new name: %2")
                          .arg(oldName, query.lastError().text()));
            return false;
        }
    }
    return true;
}

// Each account's balance starts at its current balance for every month end, then each schedule's
// remaining occurrences up to the last month end are added. The balances of another Database can
// be given; account names and currencies always come from this store.
QList<ScheduleStore::Projection> ScheduleStore::projection(const QDate &today, int months, Database *balances)
{
    Database &figures = balances ? *balances : store;
    const QStringList names = store.accnamelist();
    const QStringList currencies = store.acccurrencycodelist();
    QList<Projection> out;
    // Index 0 is skipped; acccurrencycodelist puts an empty code there, so names and currencies
    // are read by the same index i.
    for (int i = 1; i < names.size(); ++i) {
        Projection p;
        p.account = names.at(i);
        p.currency = currencies.value(i);
        p.now = Money::toCents(figures.accountbalance(p.account));
        for (int m = 0; m < months; ++m) {
            // From the first of today's month, so months 3 gives the ends of this month and the
            // next two.
            const QDate first = QDate(today.year(), today.month(), 1).addMonths(m);
            p.monthEnds << QDate(first.year(), first.month(), first.daysInMonth());
            p.balances << p.now;
        }
        out << p;
    }
    // With no months every projection carries only its current balance and empty lists.
    if (months <= 0)
        return out;
    // A change counts at every month end on or after its date, so an occurrence lowers or raises
    // its own month and all later ones. An account not in the list is ignored.
    auto change = [&out](const QString &account, const QDate &date, qint64 cents) {
        for (Projection &p : out) {
            if (p.account != account)
                continue;
            for (int m = 0; m < p.monthEnds.size(); ++m)
                if (date <= p.monthEnds.at(m))
                    p.balances[m] += cents;
        }
    };
    // Every projection shares the same month ends, so the first one's last entry is the horizon
    // for all.
    const QDate horizon = out.isEmpty() ? today : out.first().monthEnds.last();
    for (const Schedule &schedule : all()) {
        bool known = false;
        // Occurrences still unbooked from before today count too, in every month. A transfer moves
        // the amount out of the account and into the partner; a record whose category is not
        // offered changes nothing.
        const bool income = !schedule.isTransfer() && categoryIncome(schedule.account, schedule.category, &known);
        for (const ScheduleRule::Due &d : schedule.rule.dueUntil(schedule.done, horizon)) {
            if (schedule.isTransfer()) {
                change(schedule.account, d.date, -schedule.cents);
                change(schedule.partner, d.date, schedule.cents);
            } else if (known) {
                change(schedule.account, d.date, income ? schedule.cents : -schedule.cents);
            }
        }
    }
    return out;
}
