#ifndef SCHEDULESTORE_H
#define SCHEDULESTORE_H

#include <QCoreApplication>
#include <QDate>
#include <QList>
#include <QString>

#include "log/logfile.h"
#include "store/database.h"
#include "store/schedulerule.h"

// A record the book writes again and again: what it books (the template of
// a record, or of a transfer when a partner account is named), when
// (its rule) and whether it is booked without asking or only reminded of.
struct Schedule {
    enum Mode { Remind = 0, Automatic = 1 };

    int id = -1;
    QString name;
    QString account;
    int category = -1;
    // Always positive: the category tells income from expense; a transfer
    // goes from account to partner.
    qint64 cents = 0;
    QString remark;
    QString partner;
    ScheduleRule rule;
    Mode mode = Remind;
    // Occurrences booked or skipped so far: the next one is rule.occurrence(done).
    int done = 0;
    // The date of the last occurrence booked or skipped; invalid before the first.
    QDate last;

    bool isTransfer() const { return !partner.isEmpty(); }
    QDate next() const { return rule.occurrence(done); }
};

// One occurrence of a schedule, as it will be booked: its date, amount and
// remark start as the schedule's and may be changed before booking.
struct ScheduleOccurrence {
    int scheduleId = -1;
    int index = 0;
    QDate date;
    qint64 cents = 0;
    QString remark;
};

// The schedules of the open book, in the table Vek_Schedules (made with the
// first schedule). Booking writes what a record or transfer entered by hand
// writes, through the same store calls, and moves the schedule on, in one
// undo step.
class ScheduleStore
{
    Q_DECLARE_TR_FUNCTIONS(ScheduleStore)
public:
    ScheduleStore();

    static const QString &tableName();

    // Every schedule, by name; empty (ok true) while the book has none.
    QList<Schedule> all(bool *ok = nullptr);
    // The schedule of that ID; id -1 when there is none.
    Schedule find(int id);
    // Why a schedule cannot be kept as it is; empty when it can.
    QString problem(const Schedule &schedule);
    // Adds (id -1, which then gets its ID) or changes a schedule, as one
    // undo step; false with the reason in *problem.
    bool save(Schedule &schedule, QString *problem = nullptr);
    bool remove(int id, QString *problem = nullptr);

    // The occurrences due on or before `today` that are not booked or
    // skipped yet, by date (then by schedule name).
    QList<ScheduleOccurrence> due(const QDate &today);
    // The occurrences after `today` up to and including `until`, by date.
    QList<ScheduleOccurrence> upcoming(const QDate &today, const QDate &until);
    // The occurrence a schedule has next, as it would be booked.
    ScheduleOccurrence occurrenceOf(const Schedule &schedule, int index) const;

    // Books an occurrence: the record (or the transfer's linked pair) its
    // schedule describes, on its date with its amount and remark, and the
    // schedule moves past it; one undo step. Only the next occurrence of a
    // schedule can be booked or skipped.
    bool book(const ScheduleOccurrence &occurrence, QString *problem = nullptr);
    // Moves the schedule past the occurrence without writing a record; one
    // undo step.
    bool skip(const ScheduleOccurrence &occurrence, QString *problem = nullptr);

    // Points the schedules of an account (and the transfers into it) at its
    // new name; true when there is nothing to change. Runs inside the
    // caller's transaction.
    bool renameAccount(const QString &oldName, const QString &newName);

    // The balance of every account now and at the end of each of the next
    // `months` months, counting every occurrence not booked yet (those
    // already due included) up to that month end.
    struct Projection {
        QString account;
        QString currency;
        qint64 now = 0;
        QList<QDate> monthEnds;
        QList<qint64> balances;
    };
    // Today's balances come from `balances` when given (a store that keeps
    // them checked), else from this schedule store's own.
    QList<Projection> projection(const QDate &today, int months, Database *balances = nullptr);

    // The record field list that booking writes for a schedule without a
    // partner: the form a record typed with only date, category, amount and
    // remark has.
    QStringList recordFields(const Schedule &schedule, const QString &stamp, qint64 cents,
                             const QString &remark);

private:
    bool ensureTable(QString *problem);
    bool tableExists();
    // Whether the category is income for the account's layout; false with
    // *known false when the layout does not offer it.
    bool categoryIncome(const QString &account, int category, bool *known);
    // Writes the schedule's progress (done, last and next date).
    bool advance(const Schedule &schedule, int done, const QDate &last, QString *problem);
    bool writeBooking(const Schedule &schedule, const ScheduleOccurrence &occurrence, QString *problem);

    Database store;
    Logfile log;
};

#endif
