// Costs of the book store's record operations on an account of N records.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>

#include "benchbook.h"
#include "store/database.h"
#include "store/recordbatch.h"
#include "store/undohistory.h"

namespace {

QStringList record(int i, const QString &link, int linkId)
{
    QStringList list;
    list << QStringLiteral("2026-01-%1 00:00:00").arg(1 + i % 28, 2, 10, QLatin1Char('0'))
         << QStringLiteral("17") << QString::number(i % 7) << QStringLiteral("1.25");
    while (list.size() < 46)
        list << QString();
    list[10] = QStringLiteral("1");
    list[21] = QStringLiteral("9");
    list << link << QString::number(linkId);
    return list;
}

// A fresh book with a cash account of rows records, written in one transaction.
void fillBook(int rows)
{
    BenchBook::create();
    Database store;
    store.createAccTable(0, QStringLiteral("Cash"));
    QStringList prop{QStringLiteral("Cash")};
    while (prop.size() < 18)
        prop << QStringLiteral("0");
    store.insert(prop);
    // One batch, as the import writes: a single insert also brings the
    // account's stored balance in line, which costs a pass over its rows.
    QSqlDatabase db = QSqlDatabase::database();
    db.transaction();
    {
        RecordBatch batch(QStringLiteral("Cash"), 0);
        for (int i = 0; i < rows; ++i)
            batch.insert(record(i, QStringLiteral("Cash"), -1));
    }
    db.commit();
}

// One record insert: the next ID is found without reading the table; the
// stored balance that follows it is one pass over the rows.
void BM_InsertRecord(benchmark::State &state)
{
    fillBook(int(state.range(0)));
    Database store;
    QSqlDatabase db = QSqlDatabase::database();
    db.transaction();
    int i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(store.insert(QStringLiteral("Cash"), 0, record(i++, QStringLiteral("Cash"), -1)));
    db.rollback();
}
BENCHMARK(BM_InsertRecord)->Arg(100)->Arg(10000)->Arg(100000);

// The same insert recorded as an undo step and committed on its own, as the
// record dialog saves; compare with BM_InsertRecordPlain for the cost of the
// step.
void insertCommitted(benchmark::State &state, bool recorded)
{
    fillBook(int(state.range(0)));
    Database store;
    int i = 0;
    for (auto _ : state) {
        if (recorded) {
            UndoStep step(QStringLiteral("New record in Cash"));
            store.insert(QStringLiteral("Cash"), 0, record(i++, QStringLiteral("Cash"), -1));
            benchmark::DoNotOptimize(step.commit());
        } else {
            SqlTransaction transaction;
            store.insert(QStringLiteral("Cash"), 0, record(i++, QStringLiteral("Cash"), -1));
            benchmark::DoNotOptimize(transaction.commit());
        }
    }
}

void BM_InsertRecordPlain(benchmark::State &state)
{
    insertCommitted(state, false);
}
BENCHMARK(BM_InsertRecordPlain)->Arg(100)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_InsertRecordWithUndoStep(benchmark::State &state)
{
    insertCommitted(state, true);
}
BENCHMARK(BM_InsertRecordWithUndoStep)->Arg(100)->Arg(10000)->Unit(benchmark::kMillisecond);

// The balance of an account: one pass over its rows.
void BM_ReadBalance(benchmark::State &state)
{
    fillBook(int(state.range(0)));
    Database store;
    for (auto _ : state)
        benchmark::DoNotOptimize(store.readbalance(QStringLiteral("Cash"), 0));
}
BENCHMARK(BM_ReadBalance)->Arg(100)->Arg(10000)->Arg(100000);

// Changing a record: its link is read and checked before the row is written.
void BM_UpdateRecord(benchmark::State &state)
{
    fillBook(int(state.range(0)));
    Database store;
    QSqlDatabase db = QSqlDatabase::database();
    db.transaction();
    int i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(store.update(QStringLiteral("Cash"), 0, i++ % int(state.range(0)), record(i, QString(), 0)));
    db.rollback();
}
BENCHMARK(BM_UpdateRecord)->Arg(100)->Arg(10000);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // The store's log goes to the debug output: keep the figures readable.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
