#ifndef CLOCK_H
#define CLOCK_H

#include <QDate>
#include <QDateTime>

// The program's one source of "now": the yearly cash account, the report
// year, the period presets and new records all read the date here, so a test
// can fix it.
namespace Clock {
QDateTime now();
QDate today();
// Freezes the clock at the given moment; an invalid value lets it run again.
void setNow(const QDateTime &moment);
}

#endif
