// Opening a ledger as a user does: click to a painted view with the newest
// record selected and visible, a jump to the last row, jumps to any row, and
// a record saved to its row shown; next to the sqlite3 program running the
// query that returns the newest page with its balance, and the whole window
// query, in the same rounds. Prints one JSON object.
//
//   bench_ledger --book FILE --account NAME [--rounds N]
//   bench_ledger --make N --book FILE --account NAME   (writes the book first)
#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QTableView>
#include <algorithm>
#include <cstdio>

#include "benchbook.h"
#include "models/sqlquerymodelbill.h"
#include "models/custommodelmenu.h"
#include "store/database.h"
#include "store/undohistory.h"

namespace {

double median(QList<double> values)
{
    if (values.isEmpty())
        return -1;
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

void show(QTableView &view, int row)
{
    const QModelIndex index = view.model()->index(row, 1);
    view.setCurrentIndex(index);
    view.scrollTo(index);
    view.viewport()->repaint();
}

QStringList record(const QString &account, const QString &when, int n)
{
    QStringList fields(48);
    fields[0] = when;
    fields[1] = QStringLiteral("20");
    fields[2] = QStringLiteral("0");
    fields[3] = QString::number(10 + n % 90) + QStringLiteral(".25");
    fields[5] = QStringLiteral("0");
    fields[20] = QStringLiteral("added %1").arg(n);
    fields[46] = account;
    fields[47] = QStringLiteral("-1");
    return fields;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    const QString path = BenchBook::argument(arguments, QStringLiteral("--book"));
    const QString account = BenchBook::argument(arguments, QStringLiteral("--account"));
    const int rounds = std::max(1, BenchBook::argument(arguments, QStringLiteral("--rounds")).toInt());
    if (path.isEmpty() || account.isEmpty()) {
        std::fprintf(stderr, "usage: bench_ledger [--make N] --book FILE --account NAME [--rounds N]\n");
        return 2;
    }
    const QString make = BenchBook::argument(arguments, QStringLiteral("--make"));
    if (!make.isEmpty() && !BenchBook::makeCardBook(path, account, make.toInt())) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
        return 1;
    }
    if (!BenchBook::open(path))
        return 1;
    Database store;
    // What the program does on open for a book made before the index.
    store.ensureLedgerIndexes();
    const int type = BenchBook::accountType(account);
    if (type < 0) {
        std::fprintf(stderr, "no account %s\n", qPrintable(account));
        return 1;
    }
    const QString table = Database::quoteName(account);
    const QString amount = type == 2 || type == 3 ? QStringLiteral("Income-Expense-Fee")
                                                  : QStringLiteral("Income-Expense");
    // The newest page with the running balance of each row.
    const QString pageSql =
        QStringLiteral("WITH page AS (SELECT * FROM %1 ORDER BY ExchangeDate DESC, ID DESC LIMIT 256) "
                       "SELECT page.*, ROUND((SELECT total(%2) FROM %1 WHERE ExchangeDate IS NOT NULL) - "
                       "(SELECT total(%2) FROM %1 WHERE ExchangeDate > page.ExchangeDate), 2) FROM page "
                       "ORDER BY ExchangeDate, ID")
            .arg(table, amount);
    const QString windowSql = SqlQueryModelBill::ledgerStatement(type, table);

    // The account tree of the window, filled when the book opens; it shows
    // every account's balance again after a record is saved.
    custommodelmenu accountTree;
    accountTree.set();
    QList<double> open, last, any, add, sqlitePage, sqliteWindow;
    QList<double> openCpu, addCpu, sqlitePageCpu, sqliteWindowCpu;
    int rows = 0;
    QRandomGenerator random(7);
    for (int round = 0; round < rounds; ++round) {
        SqlQueryModelBill model;
        QTableView view;
        view.resize(1000, 700);
        view.show();
        QCoreApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        double cpu = BenchBook::cpuSeconds();
        model.setQuery(account, type);
        const double queried = BenchBook::cpuSeconds() - cpu;
        view.setModel(&model);
        const double modelSet = BenchBook::cpuSeconds() - cpu;
        show(view, model.newestRow());
        open << timer.nsecsElapsed() / 1e9;
        if (qEnvironmentVariableIsSet("VEK_BENCH_STEPS"))
            std::fprintf(stderr, "open: query %.3f, view %.3f, shown %.3f s CPU\n", queried, modelSet,
                         BenchBook::cpuSeconds() - cpu);
        openCpu << BenchBook::cpuSeconds() - cpu;
        rows = model.rowCount();
        if (rows == 0 || qEnvironmentVariableIsSet("VEK_BENCH_OPEN_ONLY"))
            break;
        // Pages enough to push the last one out, then the jump to it.
        for (int n = 0; n <= SqlQueryModelBill::pagesHeld; ++n)
            show(view, int(qint64(rows) * n / (SqlQueryModelBill::pagesHeld + 1)));
        timer.restart();
        show(view, rows - 1);
        last << timer.nsecsElapsed() / 1e9;
        double slowest = 0;
        for (int n = 0; n < 10; ++n) {
            const int row = int(random.bounded(rows));
            timer.restart();
            show(view, row);
            slowest = std::max(slowest, timer.nsecsElapsed() / 1e9);
        }
        any << slowest;
        // A record saved as the add dialog saves it, then its row shown.
        timer.restart();
        cpu = BenchBook::cpuSeconds();
        QList<double> steps;
        {
            UndoStep step(QStringLiteral("Add"));
            store.insert(account, type, record(account, QStringLiteral("2099-01-01 10:00:00"), round));
            step.commit();
        }
        steps << BenchBook::cpuSeconds() - cpu;
        // What the window does then: the ledger's new row, the tree's
        // balances, the balance header.
        model.recordsAdded();
        steps << BenchBook::cpuSeconds() - cpu;
        accountTree.refreshBalances();
        accountTree.balance(account);
        steps << BenchBook::cpuSeconds() - cpu;
        show(view, model.rowOfRecord(store.acclastid(account)));
        if (qEnvironmentVariableIsSet("VEK_BENCH_STEPS"))
            std::fprintf(stderr, "add: saved %.3f, ledger %.3f, balances %.3f, shown %.3f s CPU\n", steps.at(0),
                         steps.at(1), steps.at(2), BenchBook::cpuSeconds() - cpu);
        add << timer.nsecsElapsed() / 1e9;
        addCpu << BenchBook::cpuSeconds() - cpu;
        // The record goes again, so that every round reads the same book.
        {
            UndoStep step(QStringLiteral("Delete"));
            store.del(account, store.acclastid(account));
            step.commit();
        }
        double childCpu = 0;
        sqlitePage << BenchBook::sqliteSeconds(path, pageSql, &childCpu);
        sqlitePageCpu << childCpu;
        sqliteWindow << BenchBook::sqliteSeconds(path, windowSql, &childCpu);
        sqliteWindowCpu << childCpu;
    }
    BenchBook::printJson({{QStringLiteral("rows"), rows},
                          {QStringLiteral("rounds"), rounds},
                          {QStringLiteral("open_s"), median(open)},
                          {QStringLiteral("open_cpu_s"), median(openCpu)},
                          {QStringLiteral("add_record_cpu_s"), median(addCpu)},
                          {QStringLiteral("sqlite3_page_cpu_s"), median(sqlitePageCpu)},
                          {QStringLiteral("sqlite3_window_cpu_s"), median(sqliteWindowCpu)},
                          {QStringLiteral("last_row_s"), median(last)},
                          {QStringLiteral("scroll_any_max_s"), median(any)},
                          {QStringLiteral("add_record_s"), median(add)},
                          {QStringLiteral("rss_mb"), BenchBook::peakRssMb()},
                          {QStringLiteral("sqlite3_page_s"), median(sqlitePage)},
                          {QStringLiteral("sqlite3_window_s"), median(sqliteWindow)}});
    return 0;
}
