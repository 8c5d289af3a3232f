/*
 * Reads a stored record date. The first time format that parses gives both the moment and its day;
 * if none parses, only a bare day is tried.
 */
#include "support/storeddate.h"

StoredDate parseStoredDate(const QString &stored)
{
    const QString text = stored.trimmed();
    static const char *const withTime[] = {"yyyy-MM-dd hh:mm:ss", "yyyy-MM-dd hh:mm:ss.zzz", "yyyy-MM-dd hh:mm",
                                           "yyyy-MM-ddThh:mm:ss", "yyyy-MM-ddThh:mm"};
    StoredDate date;
    for (const char *format : withTime) {
        const QDateTime when = QDateTime::fromString(text, QLatin1String(format));
        if (when.isValid()) {
            date.when = when;
            date.day = when.date();
            return date;
        }
    }
    // When this also fails, both fields stay invalid, so hasTime() is false and day is null.
    date.day = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
    return date;
}
