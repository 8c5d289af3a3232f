// Text import of N generated lines (fixed seed) into an account of each
// layout, and for comparison the sqlite3 program inserting the same rows in
// one transaction.
#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <memory>
#include <random>

#include "support/apppaths.h"
#include "support/msgbox.h"
#include "app/uimainwindow.h"
#include "benchbook.h"
#include "import/bankrows.h"
#include "import/importrun.h"
#include "import/importwizard.h"
#include "import/importworker.h"
#include "store/booksafety.h"
#include "log/logfile.h"
#include "store/database.h"

namespace {
// Indexed by Database::layoutOf(type). Each entry is both the account's name and its table in the
// book, as freshBook, writeSql and the benchmarks use it.
const char *const accountNames[] = {"Wallet", "Savings", "Debit", "", "Loans"};

// A function-local static, so the directory is made on first use and removed when the program
// exits. Every generated file lives in it, so a file made for one benchmark is reused by the next
// within the same run.
QTemporaryDir &workDir()
{
    static QTemporaryDir dir;
    return dir;
}

// One import file per line count, e.g. 10000 gives import10000.txt. The text case of BM_Import,
// BM_UndoImport, BM_BankImport and importJson all share it.
QString importPath(int lines)
{
    return workDir().filePath(QStringLiteral("import%1.txt").arg(lines));
}

// One SQL file per type and line count, e.g. type 2 with 100000 lines gives insert2_100000.sql.
QString sqlPath(int type, int lines)
{
    return workDir().filePath(QStringLiteral("insert%1_%2.sql").arg(type).arg(lines));
}

// The same generated rows as import lines and as one INSERT statement each.
void writeFiles(int lines)
{
    // Generation happens once per line count. Because the seed is fixed, a regenerated file would
    // hold the same rows anyway.
    if (QFile::exists(importPath(lines)))
        return;
    // pick yields 0..7 and is taken modulo 6, so 6 maps to "food" and 7 to "full meal". Those two
    // therefore come up twice as often as the other four.
    static const char *const categories[] = {"food", "full meal", "water", "snacks", "Deposit", "Withdrawal"};
    static const char *const words[] = {"rice", "tea", "bread", "bus", "book", "shoes", "rent", "salary"};
    // A fixed seed makes every run write identical rows. writeCsv uses the same seed.
    std::mt19937 random(20100305);
    std::uniform_int_distribution<int> pick(0, 7);
    std::uniform_int_distribution<int> cents(1, 500000);
    // 60*24*365*3 = 1,576,800 minutes, so dates span about three years from 2008-01-01.
    std::uniform_int_distribution<int> minute(0, 60 * 24 * 365 * 3);

    QFile out(importPath(lines));
    out.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text);
    QTextStream text(&out);
    text.setEncoding(QStringConverter::Utf8);
    // Each line has 48 '|'-separated fields, most of them left empty. writeSql's indexes up to 47
    // depend on that count.
    for (int i = 0; i < lines; ++i) {
        QStringList f;
        for (int k = 0; k < 48; ++k)
            f << QString();
        f[0] = QDateTime(QDate(2008, 1, 1), QTime(0, 0)).addSecs(60LL * minute(random)).toString(
            QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        f[1] = QString::fromLatin1(categories[pick(random) % 6]);
        // True when pick gives 0, i.e. about one line in eight. The amount then goes to field 2,
        // otherwise to field 3, and the other field is "0".
        const bool income = pick(random) == 0;
        // Cents 1..500000 become 0.01..5000.00 with two decimals, e.g. 123456 gives "1234.56".
        const QString amount = QString::number(cents(random) / 100.0, 'f', 2);
        f[2] = income ? amount : QStringLiteral("0");
        f[3] = income ? QStringLiteral("0") : amount;
        f[4] = QStringLiteral("3.5");
        f[5] = QStringLiteral("0");
        for (int k : {6, 7, 8, 9, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20})
            f[k] = QString::fromLatin1(words[pick(random)]);
        // A small number from 1 to 8, since pick yields 0..7.
        f[10] = QString::number(pick(random) + 1);
        f[21] = QStringLiteral("9");
        f[22] = QStringLiteral("9");
        f[46] = QStringLiteral("Wallet");
        f[47] = QStringLiteral("-1");
        text << f.join(QLatin1Char('|')) << '\n';
    }
}

// The import file as SQL for the sqlite3 program: the cash-layout columns
// (or the layout of type) of each line, category IDs already resolved.
void writeSql(int type, int lines)
{
    if (QFile::exists(sqlPath(type, lines)))
        return;
    QFile in(importPath(lines));
    in.open(QIODevice::ReadOnly | QIODevice::Text);
    QTextStream text(&in);
    QFile outFile(sqlPath(type, lines));
    outFile.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text);
    QTextStream out(&outFile);
    // Every category writeFiles can write is listed, so ids.value never falls back to its default
    // of 0.
    const QHash<QString, int> ids{{"food", 17}, {"full meal", 18}, {"water", 20}, {"snacks", 21}, {"Deposit", 0},
                                  {"Withdrawal", 1}};
    // Wraps a field in single quotes without escaping. The generated words and timestamps contain
    // no quote characters.
    auto q = [](const QString &s) { return QLatin1Char('\'') + s + QLatin1Char('\''); };
    out << "BEGIN;\n";
    // Row IDs start at 0 and rise by one per line, written as the first column.
    int id = 0;
    while (!text.atEnd()) {
        const QStringList f = text.readLine().split(QLatin1Char('|'));
        // The five leading columns shared by every layout: ID, quoted date, category ID, income,
        // expense.
        const QString head = QStringLiteral("%1,%2,%3,%4,%5").arg(QString::number(id++), q(f[0]),
                                                                  QString::number(ids.value(f[1])), f[2], f[3]);
        const QString table = QLatin1String(accountNames[Database::layoutOf(type)]);
        // Each case writes the columns of one layout in table order. Any layout other than 0, 1 or
        // 2 takes the default column set.
        switch (Database::layoutOf(type)) {
        case 0:
            out << "INSERT INTO " << table << " VALUES(" << head << ',' << q(f[6]) << ',' << f[10] << ','
                << q(f[12]) << ',' << q(f[15]) << ',' << q(f[18]) << ',' << q(f[20]) << ',' << f[21] << ','
                << q(f[46]) << ',' << f[47] << ");\n";
            break;
        case 1:
            out << "INSERT INTO " << table << " VALUES(" << head << ',' << q(f[7]) << ',' << q(f[14]) << ','
                << q(f[16]) << ',' << q(f[20]) << ',' << q(f[46]) << ',' << f[47] << ");\n";
            break;
        case 2:
            out << "INSERT INTO " << table << " VALUES(" << head << ',' << f[5] << ',' << q(f[8]) << ','
                << q(f[11]) << ',' << q(f[14]) << ',' << q(f[17]) << ',' << q(f[19]) << ',' << q(f[20]) << ','
                << f[21] << ',' << f[22] << ',' << q(f[46]) << ',' << f[47] << ");\n";
            break;
        default:
            out << "INSERT INTO " << table << " VALUES(" << head << ',' << f[4] << ',' << q(f[9]) << ','
                << q(f[13]) << ',' << q(f[20]) << ',' << q(f[46]) << ',' << f[47] << ");\n";
            break;
        }
    }
    // BEGIN and COMMIT wrap every INSERT, so the sqlite3 program pays for a single commit.
    out << "COMMIT;\n";
}

// A fresh book with one empty account of type.
QString freshBook(int type)
{
    // The 18-field row describes the account itself. The type is its fourth field, and the opening
    // time fills its twelfth and sixteenth.
    const QString path = BenchBook::create();
    const QString name = QLatin1String(accountNames[Database::layoutOf(type)]);
    Database store;
    store.createAccTable(type, name);
    const QString opened = QStringLiteral("2008-01-01 00:00:00");
    store.insert(QStringList{name, QString(), QString(), QString::number(type), QStringLiteral("0"), QString(),
                             QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
                             QStringLiteral("0"), opened, QString(), QStringLiteral("0"), QStringLiteral("0"),
                             opened, QString(), QString()});
    return path;
}

// File > Import shows its window without waiting in it: the window is
// stepped through its pages with their defaults, Next and then Import as a
// user presses them once each page is ready, and closed on its result.
void stepThroughImportWindow()
{
    ImportWizard::setRunner([](ImportWizard &wizard) {
        wizard.show();
        // Blocks in the event loop until the wizard is no longer busy, so each button is pressed
        // only after the page's own work has finished.
        auto settle = [&wizard] {
            while (wizard.busy())
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        };
        // On the preview page the Commit button (Import) is pressed, on every other page Next. A
        // disabled button, or a click that leaves the page unchanged, ends the loop, so a page
        // that cannot advance cannot spin forever.
        while (wizard.currentId() != ImportWizard::ResultPage) {
            settle();
            const int before = wizard.currentId();
            QAbstractButton *button = wizard.button(before == ImportWizard::PreviewPage ? QWizard::CommitButton
                                                                                         : QWizard::NextButton);
            if (!button->isEnabled())
                break;
            button->click();
            if (wizard.currentId() == before)
                break;
        }
        // Waits for the result page's work before accept() closes the window, so doImport returns
        // only after the import has ended.
        settle();
        wizard.accept();
    });
}

void BM_Import(benchmark::State &state)
{
    const int type = int(state.range(0));
    const int lines = int(state.range(1));
    writeFiles(lines);
    const QString file = importPath(lines);
    // The file chooser returns the generated file instead of asking. The path is captured by
    // value.
    ImportFile::setChooser([file](QWidget *) { return file; });
    stepThroughImportWindow();
    MsgBox::setScripted(true);
    AppPaths::setBaseDir(workDir().path());
    QDir(workDir().path()).mkpath(QStringLiteral("etc"));
    QDir::setCurrent(workDir().path());

    const QString table = QLatin1String(accountNames[Database::layoutOf(type)]);
    for (auto _ : state) {
        // Everything up to ResumeTiming is setup: a fresh book, the settings pointing at it, and a
        // new main window.
        state.PauseTiming();
        const QString book = freshBook(type);
        // The default connection freshBook used is closed, so the window reopens the book named in
        // the settings.
        QSqlDatabase::database().close();
        {
            // Scoped so the QSettings object is destroyed, and its value written to the ini file,
            // before MainWindow is built and reads it.
            QSettings settings(AppPaths::configPath(), QSettings::IniFormat);
            settings.setValue(QStringLiteral("Path/Vek_DB"), book);
        }
        auto window = std::make_unique<MainWindow>();
        // Makes the fresh account current, so doImport stores into its table.
        window->currentAccount = table;
        window->currentAccountType = type;
        MsgBox::reset();
        state.ResumeTiming();

        // Only this call is timed. It runs the wizard through the runner set by
        // stepThroughImportWindow.
        window->doImport();

        state.PauseTiming();
        QSqlQuery count;
        count.exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table));
        // Fewer or more rows than generated lines marks the benchmark as failed rather than
        // reporting a time.
        if (!count.next() || count.value(0).toInt() != lines)
            state.SkipWithError("not every line was imported");
        // The query is released before the window is destroyed, so no open statement remains on
        // the connection.
        count = QSqlQuery();
        window.reset();
        state.ResumeTiming();
    }
    // Items are iterations times lines, so the report shows a rate per row.
    state.SetItemsProcessed(state.iterations() * lines);
}

void BM_Sqlite3Program(benchmark::State &state)
{
    const int type = int(state.range(0));
    const int lines = int(state.range(1));
    writeFiles(lines);
    // writeSql reads the import file, so writeFiles must run first.
    writeSql(type, lines);
    for (auto _ : state) {
        state.PauseTiming();
        const QString book = freshBook(type);
        QSqlDatabase::database().close();
        QProcess sqlite;
        // The SQL file is fed on standard input. Process start-up falls inside the timed part.
        sqlite.setStandardInputFile(sqlPath(type, lines));
        state.ResumeTiming();
        sqlite.start(QStringLiteral("sqlite3"), {book});
        // waitForFinished(-1) waits without a limit. A failed start or a nonzero exit code skips
        // the benchmark.
        if (!sqlite.waitForFinished(-1) || sqlite.exitCode() != 0)
            state.SkipWithError("the sqlite3 program failed");
    }
    state.SetItemsProcessed(state.iterations() * lines);
}

// Undo of a whole import (Edit > Undo), timed alone.
void BM_UndoImport(benchmark::State &state)
{
    // Only the line count varies here; the account is always type 0, Wallet.
    const int lines = int(state.range(0));
    writeFiles(lines);
    const QString file = importPath(lines);
    ImportFile::setChooser([file](QWidget *) { return file; });
    stepThroughImportWindow();
    MsgBox::setScripted(true);
    AppPaths::setBaseDir(workDir().path());
    QDir(workDir().path()).mkpath(QStringLiteral("etc"));
    QDir::setCurrent(workDir().path());
    for (auto _ : state) {
        state.PauseTiming();
        const QString book = freshBook(0);
        QSqlDatabase::database().close();
        {
            QSettings settings(AppPaths::configPath(), QSettings::IniFormat);
            settings.setValue(QStringLiteral("Path/Vek_DB"), book);
        }
        auto window = std::make_unique<MainWindow>();
        window->currentAccount = QStringLiteral("Wallet");
        window->currentAccountType = 0;
        MsgBox::reset();
        // The import itself is part of the paused setup, so only the undo below is timed.
        window->doImport();
        state.ResumeTiming();

        window->actionUndo->trigger();

        state.PauseTiming();
        QSqlQuery count;
        count.exec(QStringLiteral("SELECT COUNT(*) FROM Wallet"));
        // After the undo the Wallet table must hold no rows at all.
        if (!count.next() || count.value(0).toInt() != 0)
            state.SkipWithError("the import was not undone");
        count = QSqlQuery();
        window.reset();
        state.ResumeTiming();
    }
}
// Wall time with a fixed three iterations, for 10000 and 100000 lines.
BENCHMARK(BM_UndoImport)->Arg(10000)->Arg(100000)->ArgName("lines")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void layouts(benchmark::internal::Benchmark *bench)
{
    // Two line counts times four types gives eight argument pairs, in the form {type, lines}.
    for (int lines : {10000, 100000})
        for (int type : {0, 1, 2, 4})
            bench->Args({type, lines});
    bench->ArgNames({"type", "lines"})->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
}
}

namespace {
// The same rows as a bank's CSV download: German column names, days as
// d.M.yyyy, decimal commas, semicolons, some remarks in quotes.
QString csvPath(int lines)
{
    return workDir().filePath(QStringLiteral("bank%1.csv").arg(lines));
}

void writeCsv(int lines)
{
    if (QFile::exists(csvPath(lines)))
        return;
    // The quoted payee contains the semicolon separator, so the reader must honour the quotes.
    static const char *const payees[] = {"Bakery", "Grocer", "\"Rail; Bus\"", "Bookshop", "Landlord", "Employer"};
    std::mt19937 random(20100305);
    // Six values for six payees. A row is positive, without '-', only when pick gives 0, about one
    // in six.
    std::uniform_int_distribution<int> pick(0, 5);
    std::uniform_int_distribution<int> cents(1, 500000);
    std::uniform_int_distribution<int> day(0, 365 * 3);
    QFile out(csvPath(lines));
    out.open(QIODevice::WriteOnly | QIODevice::Truncate);
    QByteArray text = "Buchungstag;Empf\xc3\xa4nger;Verwendungszweck;Betrag\n";
    for (int i = 0; i < lines; ++i) {
        const int amount = cents(random);
        // Decimal-comma amounts built from cents, e.g. 123456 gives "1234,56" and 5 gives "0,05"
        // via rightJustified.
        const QByteArray value = QByteArray::number(amount / 100) + ',' + QByteArray::number(amount % 100).rightJustified(2, '0');
        // Dates like 2008-01-01 plus 40 days come out as "10.2.2008".
        text += QDate(2008, 1, 1).addDays(day(random)).toString(QStringLiteral("d.M.yyyy")).toLatin1() + ';'
            + payees[pick(random)] + ";row " + QByteArray::number(i) + ';' + (pick(random) == 0 ? "" : "-") + value
            + '\n';
        // The buffer is written out once it passes 1 MiB (1048576 bytes), keeping memory small for
        // a million rows.
        if (text.size() > (1 << 20)) {
            out.write(text);
            text.clear();
        }
    }
    out.write(text);
}

// A bank import of generated rows (0: our text format, 1: CSV) through the
// import's own reading, checking and storing, as the import window's worker
// runs it: the layout guessed, every row checked for duplicates, one undo
// step.
void BM_BankImport(benchmark::State &state)
{
    // range(0) of 1 selects CSV; any other value selects the text format.
    const bool csv = state.range(0) == 1;
    const int lines = int(state.range(1));
    if (csv)
        writeCsv(lines);
    else
        writeFiles(lines);
    const QString file = csv ? csvPath(lines) : importPath(lines);
    AppPaths::setBaseDir(workDir().path());
    QDir(workDir().path()).mkpath(QStringLiteral("etc"));
    QDir::setCurrent(workDir().path());
    for (auto _ : state) {
        state.PauseTiming();
        // The returned path is not needed. The import below names Savings and passes an empty
        // string as its first argument.
        freshBook(1);
        state.ResumeTiming();

        // The timed part covers recognising the format, sniffing the CSV layout (a default layout
        // for text), mapping the header, opening and storing.
        const ImportFormat format = BankFiles::recognise(file);
        const CsvLayout layout = csv ? BankFiles::sniffCsv(file) : CsvLayout();
        const CsvMapping mapping = BankFiles::mappingFromHeader(layout.header);
        auto source = BankFiles::open(file, format, layout, mapping);
        BankImport import(QString(), QStringLiteral("Savings"));
        // Never set, so store always runs to the end.
        const std::atomic_bool cancel{false};
        const BankImport::Outcome outcome = import.store(*source, {}, cancel);

        state.PauseTiming();
        if (!outcome.saved || outcome.imported != lines)
            state.SkipWithError("not every row was imported");
        // Closed so the next iteration's freshBook starts from a fresh connection.
        QSqlDatabase::database().close();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * lines);
}
} // namespace

// One iteration each, since a million-row file takes long.
BENCHMARK(BM_BankImport)
    ->Args({0, 100000})
    ->Args({1, 100000})
    ->Args({0, 1000000})
    ->Args({1, 1000000})
    ->ArgNames({"csv", "lines"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

BENCHMARK(BM_Import)->Apply(layouts);
BENCHMARK(BM_Sqlite3Program)->Apply(layouts);

namespace {

// bench_import --lines N [--type T] [--rounds R]: File > Import of N
// generated lines of our text format into a fresh account, as the import
// window runs it: the worker reads the file for the preview (preview_s), then
// stores it on its own thread and connection in one transaction and one undo
// step (import_s, pressing Import to the result). Next to it the engine's
// floor: INSERT ... SELECT of the same rows into a table of the same shape and
// indexes, in the same book and round. Prints one JSON object.
int importJson(const QStringList &arguments)
{
    // Only reached when --lines is given. A non-number gives 0 lines.
    const int lines = BenchBook::argument(arguments, QStringLiteral("--lines")).toInt();
    const QString typeText = BenchBook::argument(arguments, QStringLiteral("--type"));
    const int type = typeText.isEmpty() ? 0 : typeText.toInt();
    // A missing or non-numeric --rounds converts to 0, and max raises it to 1.
    const int rounds = std::max(1, BenchBook::argument(arguments, QStringLiteral("--rounds")).toInt());
    writeFiles(lines);
    MsgBox::setScripted(true);
    QDir::setCurrent(workDir().path());
    const QString table = QLatin1String(accountNames[Database::layoutOf(type)]);
    QList<double> imports, previews, floors, importCpu, floorCpu;
    // --no-undo: a book whose history cannot be kept (a table of its name that
    // is not the history), so that the import's own work is timed alone.
    const bool noUndo = arguments.contains(QStringLiteral("--no-undo"));
    for (int round = 0; round < rounds; ++round) {
        const QString book = freshBook(type);
        // Runs on the default connection freshBook left open, before it is closed.
        if (noUndo)
            QSqlQuery().exec(QStringLiteral("CREATE TABLE Vek_UndoHistory(Other text)"));
        QSqlDatabase::database().close();
        ImportRequest request;
        request.bookPath = book;
        request.account = table;
        request.path = importPath(lines);
        request.format = ImportFormat::Text;
        ImportWorker worker;
        int previewRows = 0;
        bool previewDone = false;
        // The worker is the context object, so these lambdas are disconnected when the worker is
        // destroyed at the end of the round. Rows arrive in batches and are summed.
        QObject::connect(&worker, &ImportWorker::rowsRead, &worker,
                         [&previewRows](const QList<ImportRow> &rows) { previewRows += int(rows.size()); });
        QObject::connect(&worker, &ImportWorker::readDone, &worker, [&previewDone] { previewDone = true; });
        QElapsedTimer timer;
        timer.start();
        worker.read(request);
        // The worker's signals are delivered through the event loop, so it is spun until readDone
        // arrives.
        while (!previewDone)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        previews << timer.nsecsElapsed() / 1e9;
        if (previewRows != lines) {
            std::fprintf(stderr, "the preview read %d of %d lines\n", previewRows, lines);
            return 1;
        }

        BankImport::Outcome outcome;
        bool stored = false;
        QObject::connect(&worker, &ImportWorker::stored, &worker, [&](const BankImport::Outcome &result) {
            outcome = result;
            stored = true;
        });
        timer.restart();
        // CPU seconds are read before and after, next to wall time, for the import_cpu_s and
        // times_floor_cpu fields.
        double cpu = BenchBook::cpuSeconds();
        worker.store(request, {});
        while (!stored)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        imports << timer.nsecsElapsed() / 1e9;
        importCpu << BenchBook::cpuSeconds() - cpu;
        if (!outcome.saved || outcome.imported != lines) {
            std::fprintf(stderr, "imported %d of %d lines: %s\n", outcome.imported, lines,
                         qPrintable(outcome.reason));
            return 1;
        }
        QSqlDatabase db = QSqlDatabase::database();
        BookSafety::applyDurability(db);
        QSqlQuery query;
        Database store;
        // The Floor table is made by createAccTable with the same type, so INSERT ... SELECT *
        // matches its columns and indexes one to one.
        store.createAccTable(type, QStringLiteral("Floor"));
        timer.restart();
        cpu = BenchBook::cpuSeconds();
        query.exec(QStringLiteral("BEGIN"));
        query.exec(QStringLiteral("INSERT INTO Floor SELECT * FROM %1").arg(table));
        query.exec(QStringLiteral("COMMIT"));
        floors << timer.nsecsElapsed() / 1e9;
        floorCpu << BenchBook::cpuSeconds() - cpu;
        // The query is released before the connection closes, and the book is deleted so each
        // round writes a new one.
        query = QSqlQuery();
        QSqlDatabase::database().close();
        QFile::remove(book);
    }
    // Sorts in place and takes the middle element. For an even count it takes the upper one, e.g.
    // index 2 of 4.
    auto median = [](QList<double> &values) {
        std::sort(values.begin(), values.end());
        return values.at(values.size() / 2);
    };
    const double cpuImport = median(importCpu);
    const double cpuFloor = median(floorCpu);
    const double import = median(imports);
    const double floor = median(floors);
    BenchBook::printJson({{QStringLiteral("lines"), lines},
                          {QStringLiteral("type"), type},
                          {QStringLiteral("undo_step"), !noUndo},
                          {QStringLiteral("rounds"), rounds},
                          {QStringLiteral("preview_s"), median(previews)},
                          {QStringLiteral("import_s"), import},
                          {QStringLiteral("insert_select_floor_s"), floor},
                          {QStringLiteral("times_floor"), floor > 0 ? import / floor : -1},
                          {QStringLiteral("import_cpu_s"), cpuImport},
                          {QStringLiteral("floor_cpu_s"), cpuFloor},
                          {QStringLiteral("times_floor_cpu"), cpuFloor > 0 ? cpuImport / cpuFloor : -1},
                          {QStringLiteral("rss_mb"), BenchBook::peakRssMb()}});
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    // Set before QApplication exists, so windows are made without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // --lines selects the JSON run; otherwise Google Benchmark parses its own flags and runs the
    // registered benchmarks.
    if (app.arguments().contains(QStringLiteral("--lines")))
        return importJson(app.arguments());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
