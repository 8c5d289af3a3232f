#ifndef SCHEDULEMODELS_H
#define SCHEDULEMODELS_H

#include <QCoreApplication>
#include <QDate>
#include <QStandardItemModel>

#include "store/schedulestore.h"

// How the schedules and their occurrences are shown in lists.
namespace ScheduleTexts {
// "Monthly on day 31", "Every 2 weeks", "Once"; with its end when it has one.
QString rule(const ScheduleRule &rule);
QString mode(Schedule::Mode mode);
// The account, or "Book → Cash" for a transfer.
QString accounts(const Schedule &schedule);
// The signed amount a schedule moves in its account: expenses and
// transfers negative.
qint64 signedCents(const Schedule &schedule, qint64 cents);
}

// Rows of schedules or occurrences: every row keeps the schedule's ID
// (and the occurrence's index) under Qt::UserRole in its first column.
class ScheduleListModel : public QStandardItemModel
{
    Q_OBJECT
public:
    explicit ScheduleListModel(QObject *parent = nullptr);
    // Name, account, amount, recurrence, next date, mode.
    void fill(const QList<Schedule> &schedules);
    int scheduleId(int row) const;
};

class ScheduleOccurrenceModel : public QStandardItemModel
{
    Q_OBJECT
public:
    explicit ScheduleOccurrenceModel(QObject *parent = nullptr);
    // Date, name, account, amount, remark; schedules gives names and accounts.
    void fill(const QList<ScheduleOccurrence> &occurrences, const QList<Schedule> &schedules);
    ScheduleOccurrence occurrence(int row) const;

private:
    QList<ScheduleOccurrence> shown;
};

// Balance now and at the coming month ends, one row per account.
class ScheduleProjectionModel : public QStandardItemModel
{
    Q_OBJECT
public:
    explicit ScheduleProjectionModel(QObject *parent = nullptr);
    void fill(const QList<ScheduleStore::Projection> &projection);
};

#endif
