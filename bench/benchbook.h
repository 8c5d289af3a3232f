#ifndef BENCHBOOK_H
#define BENCHBOOK_H

#include <QString>
#include <QVariantMap>

// Opens a book for a benchmark: the file named by VEK_BENCH_BOOK, or a fresh
// book in a temporary folder filled by the caller.
namespace BenchBook {
// Opens path on the default connection; answers false when it fails.
bool open(const QString &path);
// A new, seeded book file in a temporary folder that lives until exit.
QString create();

// A new book at path with one bank-card account of `records` records made by
// the program's own store (fixed seed, several records to a time stamp).
bool makeCardBook(const QString &path, const QString &account, int records);
// The account type of account in the open book; -1 when there is none.
int accountType(const QString &account);
// The command-line value after `name` ("--book FILE"); empty when absent.
QString argument(const QStringList &arguments, const QString &name);
// The highest resident memory of this process so far, in MB.
double peakRssMb();
// Seconds the sqlite3 program takes to run sql on path (its output thrown
// away, its start included); -1 without the program or on failure. *cpu
// (when given) gets the CPU seconds it used.
double sqliteSeconds(const QString &path, const QString &sql, double *cpu = nullptr);
// CPU seconds this process has used so far (the machine is shared: wall
// times wait for the processor, CPU times do not).
double cpuSeconds();
// Prints one JSON object on a line.
void printJson(const QVariantMap &values);
}

#endif
