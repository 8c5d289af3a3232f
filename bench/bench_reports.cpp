// Reports: the monthly statistics over 5 accounts holding N records in all,
// the same figures as bare grouped queries, and the balance sheet over 50
// accounts. VEK_BENCH_KEEP=folder keeps the generated books there (to time
// the grouped query with the sqlite3 program on the same file).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QRandomGenerator>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <algorithm>
#include <memory>

#include "support/apppaths.h"
#include "support/clock.h"
#include "support/msgbox.h"
#include "app/uimainwindow.h"
#include "benchbook.h"
#include "store/database.h"

namespace {

QStringList accountNames(int count)
{
    QStringList names;
    for (int i = 0; i < count; ++i)
        names << QStringLiteral("Account%1").arg(i, 2, 10, QLatin1Char('0'));
    return names;
}

// A seeded book with `accounts` cash accounts sharing `records` records,
// dated over 2009 to 2011 (mostly 2010), with random categories and amounts.
QString makeBook(int accounts, int records)
{
    const QString path = BenchBook::create();
    Database store;
    const QStringList names = accountNames(accounts);
    const QString opened = QStringLiteral("2010-01-01 00:00:00");
    for (const QString &name : names) {
        store.createAccTable(0, name);
        store.insert(QStringList{name, QString(), QString(), QStringLiteral("0"), QStringLiteral("0"), QString(),
                                 QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
                                 QStringLiteral("0"), QStringLiteral("0"), opened, QString(),
                                 QStringLiteral("0"), QStringLiteral("0"), opened, QString(), QString()});
    }
    QList<int> categories;
    for (int id = 0; id <= 107; ++id)
        if ((id < 8 || id > 15) && id != 66)
            categories << id;

    QRandomGenerator random(20100101);
    QSqlDatabase::database().transaction();
    for (int a = 0; a < accounts; ++a) {
        QSqlQuery insert;
        insert.prepare(QStringLiteral("INSERT INTO %1(ID, ExchangeDate, ItemOfInExp, Income, Expense, AccName, "
                                      "AccNamID) VALUES (?, ?, ?, ?, ?, ?, -1)")
                           .arg(Database::quoteName(names.at(a))));
        const int share = records / accounts + (a < records % accounts ? 1 : 0);
        for (int i = 0; i < share; ++i) {
            const int year = 2009 + (random.bounded(10) == 0 ? 2 * random.bounded(2) : 1);
            const QDateTime stamp(QDate(year, 1, 1).addDays(random.bounded(365)),
                                  QTime(0, 0).addSecs(random.bounded(86400)));
            const bool income = random.bounded(4) == 0;
            const double amount = random.bounded(100000) / 100.0;
            insert.addBindValue(i);
            insert.addBindValue(stamp.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
            insert.addBindValue(categories.at(random.bounded(int(categories.size()))));
            insert.addBindValue(income ? amount : 0.0);
            insert.addBindValue(income ? 0.0 : amount);
            insert.addBindValue(names.at(a));
            insert.exec();
        }
        // The balance the store keeps with every write of its own.
        store.refreshbalance(names.at(a));
    }
    QSqlDatabase::database().commit();
    const QString keep = qEnvironmentVariable("VEK_BENCH_KEEP");
    if (!keep.isEmpty()) {
        const QString copy = QDir(keep).filePath(QStringLiteral("reports_%1x%2.cpd").arg(accounts).arg(records));
        QFile::remove(copy);
        QFile::copy(path, copy);
    }
    return path;
}

QString bookFor(int accounts, int records)
{
    static QMap<QPair<int, int>, QString> books;
    const QPair<int, int> key(accounts, records);
    if (!books.contains(key))
        books.insert(key, makeBook(accounts, records));
    return books.value(key);
}

// A main window on the given book, as the program opens it at start-up.
std::unique_ptr<MainWindow> windowOn(const QString &book)
{
    static QTemporaryDir base;
    AppPaths::setBaseDir(base.path());
    QDir(base.path()).mkpath(QStringLiteral("etc"));
    {
        QSettings settings(AppPaths::configPath(), QSettings::IniFormat);
        settings.setValue(QStringLiteral("Path/Vek_DB"), book);
    }
    // The open book may have no cash account of this year: no box to answer.
    MsgBox::setScripted(true);
    auto window = std::make_unique<MainWindow>();
    window->dEdit_year->setDate(QDate(2010, 6, 1));
    return window;
}

void BM_MonthlyReport(benchmark::State &state)
{
    const int records = int(state.range(0));
    const QString book = bookFor(5, records);
    auto window = windowOn(book);
    const QStringList accounts = accountNames(5);
    for (auto _ : state)
        window->bymonthstatics(accounts);
    state.counters["records"] = records;
}
BENCHMARK(BM_MonthlyReport)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The grouped statements alone, one per account: the floor for the report.
void BM_GroupedQueries(benchmark::State &state)
{
    const int records = int(state.range(0));
    BenchBook::open(bookFor(5, records));
    Database store;
    const QStringList accounts = accountNames(5);
    QList<Database::GroupMonthSum> sums;
    for (auto _ : state) {
        for (const QString &account : accounts)
            store.groupmonthsums(account, QStringLiteral("2010-01-01 00:00:00"), QStringLiteral("2010-12-31 24:00:00"),
                                 sums);
        benchmark::DoNotOptimize(sums);
    }
}
BENCHMARK(BM_GroupedQueries)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_BalanceSheet(benchmark::State &state)
{
    const int accounts = int(state.range(0));
    const QString book = bookFor(accounts, accounts * 100);
    auto window = windowOn(book);
    for (auto _ : state)
        window->showstatistics();
    state.counters["accounts"] = accounts;
}
BENCHMARK(BM_BalanceSheet)->Arg(50)->Unit(benchmark::kMillisecond);

} // namespace

namespace {

// bench_reports --book FILE [--make N] [--rounds R]: the monthly statistics
// of 2010 over the five accounts of the book (made first with --make: N
// records in all), as the Statistics page builds it, next to the sqlite3
// program running the grouped query of each account in one process, in the
// same rounds. Prints one JSON object.
int reportJson(const QStringList &arguments)
{
    const QString path = BenchBook::argument(arguments, QStringLiteral("--book"));
    const QString make = BenchBook::argument(arguments, QStringLiteral("--make"));
    const int rounds = std::max(1, BenchBook::argument(arguments, QStringLiteral("--rounds")).toInt());
    if (!make.isEmpty()) {
        const QString made = makeBook(5, make.toInt());
        QSqlDatabase::database().close();
        QFile::remove(path);
        if (!QFile::copy(made, path))
            return 1;
    }
    // Start-up: the window made with the book open, its tree filled.
    QElapsedTimer started;
    started.start();
    const double startCpu = BenchBook::cpuSeconds();
    auto window = windowOn(path);
    QCoreApplication::processEvents();
    const double start = started.nsecsElapsed() / 1e9;
    const double startCpuSeconds = BenchBook::cpuSeconds() - startCpu;
    const QStringList accounts = accountNames(5);
    QString grouped;
    for (const QString &account : accounts)
        grouped += QStringLiteral("SELECT ItemOfInExp, substr(ExchangeDate,1,7), SUM(Income), SUM(Expense) FROM %1 "
                                  "WHERE ExchangeDate >= '2010-01-01 00:00:00' AND ExchangeDate < '2011-01-01 "
                                  "00:00:00' GROUP BY 1,2;")
                       .arg(Database::quoteName(account));
    QList<double> reports, sqlite, reportCpu, sqliteCpu;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        const double cpu = BenchBook::cpuSeconds();
        window->bymonthstatics(accounts);
        reports << timer.nsecsElapsed() / 1e9;
        reportCpu << BenchBook::cpuSeconds() - cpu;
        double childCpu = 0;
        sqlite << BenchBook::sqliteSeconds(path, grouped, &childCpu);
        sqliteCpu << childCpu;
    }
    std::sort(reportCpu.begin(), reportCpu.end());
    std::sort(sqliteCpu.begin(), sqliteCpu.end());
    std::sort(reports.begin(), reports.end());
    std::sort(sqlite.begin(), sqlite.end());
    const double report = reports.at(reports.size() / 2);
    const double floor = sqlite.at(sqlite.size() / 2);
    BenchBook::printJson({{QStringLiteral("rounds"), rounds},
                          {QStringLiteral("start_s"), start},
                          {QStringLiteral("start_cpu_s"), startCpuSeconds},
                          {QStringLiteral("report_s"), report},
                          {QStringLiteral("sqlite3_grouped_s"), floor},
                          {QStringLiteral("times_sqlite3"), floor > 0 ? report / floor : -1},
                          {QStringLiteral("report_cpu_s"), reportCpu.at(reportCpu.size() / 2)},
                          {QStringLiteral("sqlite3_grouped_cpu_s"), sqliteCpu.at(sqliteCpu.size() / 2)},
                          {QStringLiteral("rss_mb"), BenchBook::peakRssMb()}});
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Clock::setNow(QDateTime(QDate(2010, 6, 1), QTime(12, 0)));
    if (app.arguments().contains(QStringLiteral("--book")))
        return reportJson(app.arguments());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
