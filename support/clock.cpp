/*
 * Returns the frozen moment while one is set, otherwise the system's current local time; today()
 * follows it.
 */
#include "support/clock.h"

namespace {
QDateTime &fixedMoment()
{
    static QDateTime moment;
    return moment;
}
}

QDateTime Clock::now()
{
    return fixedMoment().isValid() ? fixedMoment() : QDateTime::currentDateTime();
}

QDate Clock::today()
{
    return now().date();
}

void Clock::setNow(const QDateTime &moment)
{
    fixedMoment() = moment;
}
