/*
 * Shared helpers for the benchmark programs open or create SQLite book files on Qt's default
 * connection and fill a bank-card account through the program's own store. They also read options
 * from the command line, measure CPU time and peak memory, and time the external sqlite3 program
 * on a statement. The function open underlies the rest: create and makeCardBook call it before
 * building their tables. The timing helpers only read process counters, and printJson writes the
 * results as one line of JSON.
 */
#include "benchbook.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QDateTime>
#include <cstdio>
#include <sys/resource.h>
#include <time.h>

#include "store/database.h"
#include "store/recordbatch.h"
#include "store/undohistory.h"

bool BenchBook::open(const QString &path)
{
    // The default connection is reused when it exists and is closed before it gets the new file
    // name, so a later call switches to another file.
    QSqlDatabase db = QSqlDatabase::contains(QLatin1String(QSqlDatabase::defaultConnection))
        ? QSqlDatabase::database()
        : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    db.close();
    db.setDatabaseName(path);
    return db.open();
}

QString BenchBook::create()
{
    // Both are static: the folder and its files stay until the program exits, and the counter
    // gives each call its own file, bench0.cpd, bench1.cpd and so on.
    static QTemporaryDir dir;
    static int count = 0;
    const QString path = dir.filePath(QStringLiteral("bench%1.cpd").arg(count++));
    if (!open(path))
        return QString();
    Database store;
    store.createSysTable();
    return path;
}

bool BenchBook::makeCardBook(const QString &path, const QString &account, int records)
{
    // Removing the file first means the new book never starts from an earlier file's tables.
    QFile::remove(path);
    if (!open(path))
        return false;
    Database store;
    store.createSysTable();
    const QString opened = QStringLiteral("2000-01-01 00:00:00");
    if (!store.createAccTable(2, account)
        || !store.insert(QStringList{account, QString(), QString(), QStringLiteral("2"), QStringLiteral("0"),
                                     QString(), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
                                     QStringLiteral("0"), QStringLiteral("0"), opened, QString(),
                                     QStringLiteral("0"), QStringLiteral("0"), opened, QString(), QString()}))
        return false;
    // All records go in one transaction; the batch sits in its own scope so it is destroyed before
    // COMMIT runs.
    QSqlQuery begin;
    if (!begin.exec(QStringLiteral("BEGIN")))
        return false;
    {
        RecordBatch batch(account, 2);
        QRandomGenerator random(20260101);
        QDateTime when(QDate(2000, 1, 1), QTime(8, 0));
        // The 48 empty fields are reused for each record; every field set below is set on each
        // pass, so no set value carries over from the previous record.
        QStringList fields(48);
        for (int n = 0; n < records; ++n) {
            // Several records share a time stamp.
            when = when.addSecs(qint64(random.bounded(3)) * 1200);
            const bool income = random.bounded(4) == 0;
            // The amount runs from 0.00 to 4999.99, always with two decimals.
            const QString amount = QString::number(random.bounded(500000) / 100.0, 'f', 2);
            fields[0] = when.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
            // Income records take category 0; expenses take one of 17 to 96.
            fields[1] = QString::number(income ? 0 : 17 + random.bounded(80));
            fields[2] = income ? amount : QStringLiteral("0");
            fields[3] = income ? QStringLiteral("0") : amount;
            fields[5] = random.bounded(10) == 0 ? QStringLiteral("0.5") : QStringLiteral("0");
            fields[8] = QStringLiteral("6222%1").arg(random.bounded(100000));
            fields[11] = QString::number(random.bounded(1000000000));
            fields[14] = QStringLiteral("ATM%1").arg(random.bounded(100));
            fields[20] = QStringLiteral("record %1").arg(n);
            fields[21] = QString::number(9 + random.bounded(3));
            fields[22] = QString::number(random.bounded(2) ? 3 : 9);
            if (!batch.insert(fields))
                return false;
        }
    }
    return begin.exec(QStringLiteral("COMMIT"));
}

int BenchBook::accountType(const QString &account)
{
    QSqlQuery query;
    query.prepare(QStringLiteral("SELECT accTypeID FROM Vek_AccProp WHERE AccName = ?"));
    query.addBindValue(account);
    return query.exec() && query.next() ? query.value(0).toInt() : -1;
}

QString BenchBook::argument(const QStringList &arguments, const QString &name)
{
    const qsizetype at = arguments.indexOf(name);
    // The value must follow the name: for {"prog", "--book"} the index is 1 and there is no
    // element 2, so the answer is empty.
    return at >= 0 && at + 1 < arguments.size() ? arguments.at(at + 1) : QString();
}

double BenchBook::peakRssMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return -1;
}

double BenchBook::cpuSeconds()
{
    timespec now{};
    // The process CPU clock counts the CPU time of all threads of this process, not time spent
    // waiting.
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + now.tv_nsec / 1e9;
}

namespace {
double childCpu()
{
    rusage usage{};
    // RUSAGE_CHILDREN counts only children already waited for, so the difference taken around
    // waitForFinished gives the CPU of that one run.
    getrusage(RUSAGE_CHILDREN, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}
}

double BenchBook::sqliteSeconds(const QString &path, const QString &sql, double *cpu)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
    if (program.isEmpty())
        return -1;
    QProcess process;
    // The results go to the null device, so writing them to a terminal or pipe adds nothing to the
    // time.
    process.setStandardOutputFile(QProcess::nullDevice());
    const double before = childCpu();
    QElapsedTimer timer;
    timer.start();
    // The book and the statements are passed as two arguments; sqlite3 runs the statements and
    // exits, and the process start falls inside the timed span.
    process.start(program, {path, sql});
    // The wait has no time limit; a crash or a nonzero exit gives -1 and leaves *cpu as it was.
    if (!process.waitForFinished(-1) || process.exitCode() != 0)
        return -1;
    const double wall = timer.nsecsElapsed() / 1e9;
    if (cpu)
        *cpu = childCpu() - before;
    return wall;
}

void BenchBook::printJson(const QVariantMap &values)
{
    // Compact output keeps the whole object on a single line.
    const QByteArray text = QJsonDocument(QJsonObject::fromVariantMap(values)).toJson(QJsonDocument::Compact);
    std::fprintf(stdout, "%s\n", text.constData());
    std::fflush(stdout);
}
