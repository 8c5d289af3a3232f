// A search as the Find dialog runs it: the matching rows of an account in
// date order (every row the view asks for read) and the sums shown above
// them, next to the sqlite3 program running the same count and sums, in the
// same rounds. Prints one JSON object.
//
//   bench_search --book FILE --account NAME [--text TEXT] [--rounds N]
#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>

#include "benchbook.h"
#include "models/sqlquerymodelbill.h"
#include "store/database.h"

// The search runs in rounds and reports the median time of each part, next to the sqlite3 program
// doing the same count and sums.
int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    const QString path = BenchBook::argument(arguments, QStringLiteral("--book"));
    const QString account = BenchBook::argument(arguments, QStringLiteral("--account"));
    QString text = BenchBook::argument(arguments, QStringLiteral("--text"));
    if (text.isEmpty())
        text = QStringLiteral("record 12");
    // A missing or non-numeric --rounds reads as 0, so at least one round still runs, and the
    // lists below are never empty when their middle element is taken.
    const int rounds = std::max(1, BenchBook::argument(arguments, QStringLiteral("--rounds")).toInt());
    // A missing book or account, or a file that fails to open, ends with the usage line and exit
    // code 2 before anything is timed.
    if (path.isEmpty() || account.isEmpty() || !BenchBook::open(path)) {
        std::fprintf(stderr, "usage: bench_search --book FILE --account NAME [--text TEXT] [--rounds N]\n");
        return 2;
    }
    // The answer is -1 when the account has no row in the property table; the value goes to the
    // model unchanged.
    const int type = BenchBook::accountType(account);
    // One clause with a placeholder serves both the model and the sums, so the two read the same
    // rows.
    const QString clause = Database::quoteName(account) + QStringLiteral(" WHERE Description LIKE ?");
    // Percent signs on both sides make a substring match: the default text matches "record 12",
    // "record 120" and "record 1205" alike.
    const QString pattern = QLatin1Char('%') + text + QLatin1Char('%');
    QString literal = pattern;
    // The sqlite3 program gets no bound values, so the pattern is written into the statement as a
    // literal, with each single quote doubled: it's becomes it''s.
    literal.replace(QLatin1Char('\''), QStringLiteral("''"));
    const QString sqliteSql = QStringLiteral("SELECT COUNT(*), SUM(Income), SUM(Expense) FROM %1 WHERE Description "
                                             "LIKE '%2';")
                                  .arg(Database::quoteName(account), literal);
    Database store;
    QList<double> searches, sqlite, searchCpu, sqliteCpu;
    int found = 0;
    for (int round = 0; round < rounds; ++round) {
        // A fresh model each round, so no rows fetched in an earlier round are reused.
        SqlQueryModelBill model;
        QElapsedTimer timer;
        timer.start();
        const double cpu = BenchBook::cpuSeconds();
        model.find(type, clause, {pattern});
        // Fetching until nothing is left loads every matching row, as a view scrolled to the end
        // would.
        while (model.canFetchMore())
            model.fetchMore();
        for (int row = 0; row < model.rowCount(); ++row)
            model.data(model.index(row, 1));
        Database::SearchSums sums;
        store.searchsums(clause, {pattern}, sums);
        // The clock stops here, so clearing the model and running sqlite3 are not part of the
        // search time.
        searches << timer.nsecsElapsed() / 1e9;
        searchCpu << BenchBook::cpuSeconds() - cpu;
        // The count is read before the model is cleared; the last round's count is the one
        // printed.
        found = model.rowCount();
        model.clear();
        double childCpu = 0;
        sqlite << BenchBook::sqliteSeconds(path, sqliteSql, &childCpu);
        sqliteCpu << childCpu;
    }
    // Sorting lets the middle element serve as the median: with 4 rounds, index 2, the third
    // smallest, is reported.
    std::sort(searchCpu.begin(), searchCpu.end());
    std::sort(sqliteCpu.begin(), sqliteCpu.end());
    std::sort(searches.begin(), searches.end());
    std::sort(sqlite.begin(), sqlite.end());
    BenchBook::printJson({{QStringLiteral("rounds"), rounds},
                          {QStringLiteral("found"), found},
                          {QStringLiteral("search_s"), searches.at(searches.size() / 2)},
                          {QStringLiteral("sqlite3_s"), sqlite.at(sqlite.size() / 2)},
                          {QStringLiteral("search_cpu_s"), searchCpu.at(searchCpu.size() / 2)},
                          {QStringLiteral("sqlite3_cpu_s"), sqliteCpu.at(sqliteCpu.size() / 2)},
                          {QStringLiteral("rss_mb"), BenchBook::peakRssMb()}});
    return 0;
}
