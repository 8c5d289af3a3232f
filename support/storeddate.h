#ifndef STOREDDATE_H
#define STOREDDATE_H

#include <QDateTime>
#include <QString>

// A record's date as the book stores it: "yyyy-MM-dd hh:mm:ss" and its
// variants (milliseconds, no seconds, a "T"), or a day alone.
struct StoredDate {
    QDateTime when;       // valid when the text held a time
    QDate day;            // valid whenever the text was a date
    bool hasTime() const { return when.isValid(); }
};

StoredDate parseStoredDate(const QString &stored);

#endif
