#ifndef SCHEDULERULE_H
#define SCHEDULERULE_H

#include <QDate>
#include <QList>

// When a scheduled record falls due: a recurrence from a first date, ended
// by a last date, by a number of occurrences, or not at all. Occurrence k is
// computed from the first date alone, never from occurrence k - 1, so a day
// of the month that a short month cannot hold is kept for the months that
// can: the 31st falls on 30 April and again on 31 May, the 29th of February
// on the 28th in other years.
struct ScheduleRule {
    enum Kind {
        Once = 0,
        Daily = 1,
        Weekly = 2,
        EveryNWeeks = 3,
        Monthly = 4,
        MonthlyLastDay = 5,
        Quarterly = 6,
        Yearly = 7,
    };

    Kind kind = Monthly;
    // The first date; monthly kinds start with the first date of their
    // pattern on or after it.
    QDate start;
    // Weeks between two occurrences for EveryNWeeks (at least 1).
    int every = 1;
    // Day of the month for Monthly, Quarterly and Yearly (1..31; a month
    // without that day takes its last day); 0 follows month ends. Without
    // it (-1) the day of the first date is taken.
    int day = -1;
    // The last date that may fall due; invalid: no end date.
    QDate end;
    // How many occurrences there are at most; 0: no limit.
    int count = 0;

    // Months between two occurrences of a monthly kind, 0 for the others.
    int monthStep() const;
    // The day of the month monthly kinds keep (0: the last day).
    int monthDay() const;
    // Occurrence index (0 first); invalid when the rule ends before it.
    QDate occurrence(int index) const;
    // The occurrences from index `from` on that fall on or before `until`,
    // as indexes with their dates.
    struct Due {
        int index;
        QDate date;
    };
    QList<Due> dueUntil(int from, const QDate &until) const;
    // Whether the rule can be used: a valid first date, a known kind, a
    // positive week count, a day of 0..31, no end before the first date.
    bool isValid() const;
};

#endif
