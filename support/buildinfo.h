#ifndef BUILDINFO_H
#define BUILDINFO_H

#include <QDate>
#include <QString>

// What the build knows about itself: the project's version and the day the
// build was configured (SOURCE_DATE_EPOCH, when set, fixes it for a release).
namespace BuildInfo {
QString version();
QDate date();
}

#endif
