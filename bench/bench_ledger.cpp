// Opening a ledger: the running-balance query of one account plus fetching
// every row and the display text of every cell, as a view scrolled to the
// end would ask for them. For comparison, the sqlite3 program runs the same
// statement on the same file.
//
// By default a book with one bank-card account of N records is built with a
// fixed seed. VEK_BENCH_BOOK and VEK_BENCH_ACCOUNT name an existing book and
// account instead.
#include <QCoreApplication>
#include <QDateTime>
#include <QMap>
#include <QProcess>
#include <QSqlQuery>
#include <QStandardPaths>

#include <benchmark/benchmark.h>

#include "benchbook.h"
#include "models/sqlquerymodelbill.h"
#include "store/database.h"

namespace {

struct Ledger {
    QString path;
    QString account;
    int type = -1;
};

// A bank card: the widest layout, with three category columns.
bool fillCard(const QString &account, int records)
{
    QSqlQuery query;
    if (!query.exec(QStringLiteral("CREATE TABLE %1(ID int PRIMARY KEY,ExchangeDate datetime,ItemOfInExp int,"
                                   "Income decimal, Expense decimal, Fee decimal, BankCode text,TransactionNo "
                                   "text, Operator text, TransferredTo text,HostIndex text,Description text,"
                                   "PurchaseType int,SwipeTheCard int,AccName text, AccNamID int)")
                        .arg(Database::quoteName(account))))
        return false;
    if (!query.exec(QStringLiteral("BEGIN")))
        return false;
    query.prepare(QStringLiteral("INSERT INTO %1 VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)")
                      .arg(Database::quoteName(account)));
    quint64 seed = 20260101;
    auto next = [&seed](quint32 range) {
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        return quint32(seed >> 33) % range;
    };
    const QDateTime start(QDate(2000, 1, 1), QTime(8, 0));
    for (int id = 0; id < records; ++id) {
        // About one record an hour, several of them at the same second and
        // some entered later than their date.
        const QDateTime when = start.addSecs(qint64(id) * 3600 + next(3) * 1800 - 1800);
        const bool income = next(4) == 0;
        const double amount = next(500000) / 100.0;
        query.addBindValue(id);
        query.addBindValue(when.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        query.addBindValue(income ? 0 : int(17 + next(80)));
        query.addBindValue(income ? amount : 0.0);
        query.addBindValue(income ? 0.0 : amount);
        query.addBindValue(next(10) == 0 ? 0.5 : 0.0);
        query.addBindValue(QStringLiteral("6222%1").arg(next(100000)));
        query.addBindValue(QString::number(next(1000000000)));
        query.addBindValue(QStringLiteral("ATM%1").arg(next(100)));
        query.addBindValue(QString());
        query.addBindValue(QString::number(next(1000)));
        query.addBindValue(QStringLiteral("record %1").arg(id));
        query.addBindValue(int(9 + next(3)));
        query.addBindValue(next(2) ? 3 : 9);
        query.addBindValue(account);
        query.addBindValue(-1);
        if (!query.exec())
            return false;
    }
    return query.exec(QStringLiteral("COMMIT"));
}

Ledger ledgerOf(int records)
{
    static QMap<int, Ledger> made;
    const QByteArray book = qgetenv("VEK_BENCH_BOOK");
    if (!book.isEmpty()) {
        Ledger ledger{QString::fromLocal8Bit(book), QString::fromLocal8Bit(qgetenv("VEK_BENCH_ACCOUNT"))};
        if (BenchBook::open(ledger.path)) {
            QSqlQuery query;
            query.prepare(QStringLiteral("SELECT accTypeID FROM Vek_AccProp WHERE AccName = ?"));
            query.addBindValue(ledger.account);
            if (query.exec() && query.next())
                ledger.type = query.value(0).toInt();
        }
        return ledger;
    }
    if (!made.contains(records)) {
        Ledger ledger{BenchBook::create(), QStringLiteral("Bench card"), 2};
        if (ledger.path.isEmpty() || !fillCard(ledger.account, records))
            ledger.type = -1;
        made.insert(records, ledger);
    }
    const Ledger ledger = made.value(records);
    BenchBook::open(ledger.path);
    return ledger;
}

void BM_OpenLedger(benchmark::State &state)
{
    const Ledger ledger = ledgerOf(int(state.range(0)));
    if (ledger.type < 0) {
        state.SkipWithError("no ledger to open");
        return;
    }
    SqlQueryModelBill model;
    qint64 cells = 0;
    for (auto _ : state) {
        model.setQuery(ledger.account, ledger.type);
        while (model.canFetchMore())
            model.fetchMore();
        const int rows = model.rowCount();
        const int columns = model.columnCount();
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c)
                benchmark::DoNotOptimize(model.data(model.index(r, c)).toString());
        cells = qint64(rows) * columns;
    }
    state.counters["rows"] = double(model.rowCount());
    state.counters["cells"] = double(cells);
    model.clear();
}

// The same statement through the sqlite3 program, output discarded.
void BM_SqliteProgram(benchmark::State &state)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
    const Ledger ledger = ledgerOf(int(state.range(0)));
    if (program.isEmpty() || ledger.type < 0) {
        state.SkipWithError("no sqlite3 program or no ledger");
        return;
    }
    const QString sql = SqlQueryModelBill::ledgerStatement(ledger.type, Database::quoteName(ledger.account));
    for (auto _ : state) {
        QProcess process;
        process.setStandardOutputFile(QProcess::nullDevice());
        process.start(program, {ledger.path, sql});
        if (!process.waitForFinished(-1) || process.exitCode() != 0) {
            state.SkipWithError("sqlite3 failed");
            return;
        }
    }
}

} // namespace

BENCHMARK(BM_OpenLedger)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SqliteProgram)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
