#ifndef BENCHBOOK_H
#define BENCHBOOK_H

#include <QString>

// Opens a book for a benchmark: the file named by VEK_BENCH_BOOK, or a fresh
// book in a temporary folder filled by the caller.
namespace BenchBook {
// Opens path on the default connection; answers false when it fails.
bool open(const QString &path);
// A new, seeded book file in a temporary folder that lives until exit.
QString create();
}

#endif
