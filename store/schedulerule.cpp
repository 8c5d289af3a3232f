#include "store/schedulerule.h"

namespace {

// Day `day` of the month that is `months` after the month of `base`, or that
// month's last day when it is shorter or day is 0.
QDate dayInMonth(const QDate &base, int months, int day)
{
    const QDate first = QDate(base.year(), base.month(), 1).addMonths(months);
    const int last = first.daysInMonth();
    return QDate(first.year(), first.month(), day <= 0 || day > last ? last : day);
}

} // namespace

int ScheduleRule::monthStep() const
{
    switch (kind) {
    case Monthly:
    case MonthlyLastDay:
        return 1;
    case Quarterly:
        return 3;
    case Yearly:
        return 12;
    default:
        return 0;
    }
}

int ScheduleRule::monthDay() const
{
    if (kind == MonthlyLastDay)
        return 0;
    return day >= 0 ? day : start.day();
}

bool ScheduleRule::isValid() const
{
    return start.isValid() && kind >= Once && kind <= Yearly && every >= 1 && day >= -1 && day <= 31
        && count >= 0 && (!end.isValid() || end >= start);
}

QDate ScheduleRule::occurrence(int index) const
{
    if (!isValid() || index < 0 || (count > 0 && index >= count))
        return {};
    QDate date;
    switch (kind) {
    case Once:
        date = index == 0 ? start : QDate();
        break;
    case Daily:
        date = start.addDays(index);
        break;
    case Weekly:
        date = start.addDays(7LL * index);
        break;
    case EveryNWeeks:
        date = start.addDays(7LL * every * index);
        break;
    default: {
        // The pattern starts in the first date's month unless its day there
        // lies before the first date.
        const int step = monthStep();
        const int offset = dayInMonth(start, 0, monthDay()) < start ? step : 0;
        date = dayInMonth(start, offset + step * index, monthDay());
        break;
    }
    }
    if (!date.isValid() || (end.isValid() && date > end))
        return {};
    return date;
}

QList<ScheduleRule::Due> ScheduleRule::dueUntil(int from, const QDate &until) const
{
    QList<Due> out;
    for (int index = qMax(0, from);; ++index) {
        const QDate date = occurrence(index);
        if (!date.isValid() || date > until)
            break;
        out << Due{index, date};
    }
    return out;
}
