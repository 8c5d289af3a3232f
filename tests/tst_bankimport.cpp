/*
 * Exercises the bank import from end to end: each test writes a file into a fresh TestBook, or
 * takes a fixture, reads it through a BankFiles source, checks rows with BankImport and stores
 * them, then reads the book back with SQL to compare. init() gives every test a new book with the
 * accounts Wallet and Giro, and cleanup() deletes it, so no test sees another's records. The
 * importFile helper copies the order a window uses: one pass checks and collects every row as a
 * preview would, then a second source over the same file is handed to store(). Further tests drive
 * store() directly for cancellation, bad encoding, undo and a second thread with its own database
 * connection.
 */
#include <QFile>
#include <QSqlRecord>
#include <QThread>
#include <QtTest>
#include <atomic>

#include "import/bankrows.h"
#include "import/importrun.h"
#include "store/database.h"
#include "store/undohistory.h"
#include "testsupport.h"

namespace {
// Builds one line of the pipe-separated text format: 48 fields, all empty except the stamp (field
// 0), the category (1), income (2), expense (3) and the remark (20), so 47 separators in all.
QString textLine(const QString &stamp, const QString &category, const QString &income, const QString &expense,
                 const QString &remark)
{
    QStringList parts;
    // The text reader wants exactly 48 fields; textRowsRefusedWithReasons expects a shorter line
    // to be refused as "3 fields instead of 48".
    for (int i = 0; i < 48; ++i)
        parts << QString();
    parts[0] = stamp;
    parts[1] = category;
    parts[2] = income;
    parts[3] = expense;
    parts[20] = remark;
    return parts.join(QLatin1Char('|'));
}

// Date, income, expense, category and remark of each record of an account.
QStringList records(const QString &account)
{
    // Adding 0 to Income and Expense makes SQLite print them as numbers, so the tests compare 4.5
    // and 1200.1; the category is looked up by its ID, and ORDER BY ID gives the order of storing.
    return TestBook::column(QStringLiteral("SELECT ExchangeDate || ' ' || (Income+0) || ' ' || (Expense+0) || ' ' || "
                                           "(SELECT ItemName FROM Vek_ItemOfInExp WHERE ID = ItemOfInExp) || ' ' || "
                                           "Description FROM %1 ORDER BY ID")
                                .arg(Database::quoteName(account)));
}

// Every row of every table, to compare a book before and after.
QStringList dump()
{
    QStringList out;
    // Tables are listed by name so two dumps of an unchanged book come out in the same order and
    // compare equal.
    const QStringList tables = TestBook::column(
        QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"));
    for (const QString &table : tables) {
        for (const QString &row : TestBook::rows(table))
            out << table + QLatin1Char('|') + row;
    }
    return out;
}

// What one importFile call gives back: the stored outcome and every row as the preview pass left
// it.
struct Run {
    BankImport::Outcome outcome;
    QList<ImportRow> rows;
};

// Reads every row of the file as a preview does, then stores them.
Run importFile(const QString &path, const QString &account, ImportFormat format = ImportFormat::Unknown,
               const CsvLayout &layout = {}, const CsvMapping &mapping = {})
{
    // Unknown means "find out from the file", which most tests rely on.
    if (format == ImportFormat::Unknown)
        format = BankFiles::recognise(path);
    Run run;
    // An empty connection name is used for the test's own thread; workerThreadWithItsOwnConnection
    // passes a named one.
    BankImport import(QString(), account);
    {
        // The block ends this first source before the second is opened; check() fills in each
        // row's duplicate, chosen and problem fields as a preview shows them.
        auto source = BankFiles::open(path, format, layout, mapping);
        ImportRow row;
        while (source->next(row)) {
            import.check(row);
            run.rows << row;
        }
    }
    // The first source has been read to its end, so storing needs a fresh one that starts again at
    // the first row.
    auto source = BankFiles::open(path, format, layout, mapping);
    std::atomic_bool cancel{false};
    // The empty choice list ticks no row by hand; equalRowsCountedNotMerged passes {{0, true}} to
    // tick row 0, and cancel is never set here, so store() runs to the end.
    run.outcome = import.store(*source, {}, cancel);
    return run;
}
}

// QtTest runs each private slot as a test, with init() before it and cleanup() after; a slot
// ending in _data supplies the rows for the slot of the same name.
class TestBankImport : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void textRowsStoredAndNotTwice();
    void textRowsRefusedWithReasons();
    void textFileReadInBlocks();
    void lineLongerThanAReadBlock();
    void notUtf8LateInTheFileKeepsNothing_data();
    void notUtf8LateInTheFileKeepsNothing();
    void cancelLeavesTheBookUnchanged();
    void oneUndoTakesTheImportBack();
    void unknownAccount();
    void fixturesStored_data();
    void fixturesStored();
    void equalRowsCountedNotMerged();
    void workerThreadWithItsOwnConnection();

private:
    // Owned by the test object, made new for every test and deleted after it.
    TestBook *book = nullptr;
};

void TestBankImport::init()
{
    book = new TestBook;
    QVERIFY(addAccount(QStringLiteral("Wallet"), 0));
    QVERIFY(addAccount(QStringLiteral("Giro"), 1));
}

void TestBankImport::cleanup()
{
    delete book;
    book = nullptr;
}

// Two coffees that differ only in their time stamp, then wages: both coffees must be stored, being
// different records.
void TestBankImport::textRowsStoredAndNotTwice()
{
    const QString path = book->writeFile(
        QStringLiteral("rows.txt"),
        (textLine("2026-03-01 08:15:00", "food", "0", "4.5", "coffee") + "\n"
         + textLine("2026-03-01 09:00:00", "food", "0", "4.5", "coffee") + "\n"
         + textLine("2026-03-02 12:00:00", "wages", "1200.10", "0", "March") + "\n")
            .toUtf8());
    QCOMPARE(BankFiles::recognise(path), ImportFormat::Text);
    const QString food = QStringLiteral("food");
    const QString wages = QStringLiteral("wages");

    Run first = importFile(path, QStringLiteral("Wallet"));
    QVERIFY2(first.outcome.saved, qPrintable(first.outcome.reason));
    QCOMPARE(first.outcome.imported, 3);
    QCOMPARE(first.rows.size(), 3);
    // Income of 1200.10 becomes 120010 cents, positive, and the remark field becomes the payee.
    QCOMPARE(first.rows.at(2).cents, 120010);
    QCOMPARE(first.rows.at(2).payee, QStringLiteral("March"));
    QCOMPARE(first.rows.at(0).date, QDate(2026, 3, 1));
    QCOMPARE(records("Wallet"), (QStringList{"2026-03-01 08:15:00 0 4.5 " + food + " coffee",
                                             "2026-03-01 09:00:00 0 4.5 " + food + " coffee",
                                             "2026-03-02 12:00:00 1200.1 0 " + wages + " March"}));
    // The balance follows the records: 1200.10 - 4.5 - 4.5 = 1191.1.
    QCOMPARE(TestBook::value("SELECT AccBalances FROM Vek_AccProp WHERE AccName = 'Wallet'").toDouble(), 1191.1);

    // The second time every row is in the account already, both coffees too.
    Run second = importFile(path, QStringLiteral("Wallet"));
    QVERIFY(second.outcome.saved);
    QCOMPARE(second.outcome.imported, 0);
    // Each file row pairs with one equal stored record, so three rows give three duplicates and
    // none is stored again.
    QCOMPARE(second.outcome.duplicates, 3);
    for (const ImportRow &row : std::as_const(second.rows)) {
        // A row found to be a duplicate is left unticked, which is why store() skips it.
        QVERIFY(row.duplicate);
        QVERIFY(!row.chosen);
    }
    QCOMPARE(records("Wallet").size(), 3);
}

// Only the first of the five lines is valid; each of the others fails on a different check.
void TestBankImport::textRowsRefusedWithReasons()
{
    const QString path = book->writeFile(
        QStringLiteral("bad.txt"),
        (textLine("2026-03-01 08:15:00", "food", "0", "4.5", "fine") + "\n" + "a|b|c\n"
         + textLine("2026-03-01 08:15:00", "no such thing", "0", "1", "x") + "\n"
         + textLine("2026-13-01 08:15:00", "food", "0", "1", "x") + "\n"
         + textLine("2026-03-01 08:15:00", "food", "abc", "1", "x") + "\n")
            .toUtf8());
    Run run = importFile(path, QStringLiteral("Wallet"), ImportFormat::Text);
    QVERIFY(run.outcome.saved);
    QCOMPARE(run.outcome.imported, 1);
    // Refusals carry the 1-based line number of the file and the reason, in file order.
    QCOMPARE(run.outcome.refused, 4);
    QCOMPARE(run.outcome.refusals,
             (QStringList{"Line 2: 3 fields instead of 48", "Line 3: the book has no category \"no such thing\"",
                          "Line 4: Date \"2026-13-01 08:15:00\" is not a time stamp of the form yyyy-MM-dd HH:mm:ss",
                          "Line 5: Income \"abc\" is not a number"}));
    QCOMPARE(run.rows.at(2).problem, QStringLiteral("the book has no category \"no such thing\""));
    // A fresh import sees the bad category only once this row is checked, and then reports it as
    // unmatched.
    BankImport import(QString(), QStringLiteral("Wallet"));
    ImportRow row = run.rows.at(2);
    import.check(row);
    QCOMPARE(import.unmatchedCategories(), QStringList{"no such thing"});
    // Mapped, the row is fine when checked again.
    import.mapCategory(QStringLiteral("no such thing"), 20);
    import.check(row);
    QVERIFY(row.problem.isEmpty());
    // The category ID comes from the mapping just made, and the unmatched list empties once every
    // category met is mapped.
    QCOMPARE(row.categoryId, 20);
    QVERIFY(import.unmatchedCategories().isEmpty());
}

// A long file is read a block of lines at a time on a thread of its own: the
// rows still come one per line, in order, across the blocks, whatever the
// line ends; amounts in other forms than the plain one read as before.
void TestBankImport::textFileReadInBlocks()
{
    const QStringList amounts{"4.5", " 4.50 ", "1e1", "+3", "0.07", "12"};
    const QList<qint64> cents{450, 450, 1000, 300, 7, 1200};
    const int lines = 5000;
    // One line is left empty, with only its line end, to be refused without shifting the lines
    // after it.
    const int emptyLine = 2049;
    QByteArray text = "\xef\xbb\xbf";
    for (int i = 1; i <= lines; ++i) {
        if (i != emptyLine)
            text += textLine(QStringLiteral("2026-03-01 08:15:00"), "food", "0", amounts.at(i % amounts.size()),
                             QStringLiteral("row %1 \u00e9").arg(i))
                        .toUtf8();
        // Odd lines end in CR LF and even ones in LF, so both kinds of line end fall on the edges
        // of read blocks.
        text += i % 2 ? "\r\n" : "\n";
    }
    const QString path = book->writeFile(QStringLiteral("long.txt"), text);

    BankImport import(QString(), QStringLiteral("Wallet"));
    auto source = BankFiles::open(path, ImportFormat::Text);
    ImportRow row;
    int count = 0;
    while (source->next(row)) {
        ++count;
        // Line numbers count every line of the file, the empty one too, starting at 1.
        QCOMPARE(row.line, count);
        if (count == emptyLine) {
            QCOMPARE(row.problem, QStringLiteral("the line is empty"));
            continue;
        }
        import.check(row);
        QVERIFY2(row.problem.isEmpty(), qPrintable(QStringLiteral("line %1: %2").arg(count).arg(row.problem)));
        QCOMPARE(row.date, QDate(2026, 3, 1));
        // The amounts are expenses, so the cents come out negative.
        QCOMPARE(row.cents, -cents.at(count % cents.size()));
        QCOMPARE(row.payee, QStringLiteral("row %1 \u00e9").arg(count));
    }
    QCOMPARE(count, lines);
    // After the last row the source has read the whole file, so its position equals its size.
    QCOMPARE(source->position(), source->size());

    Run run = importFile(path, QStringLiteral("Wallet"));
    QVERIFY2(run.outcome.saved, qPrintable(run.outcome.reason));
    // Every line but the empty one is stored, and that line is the only refusal.
    QCOMPARE(run.outcome.imported, lines - 1);
    QCOMPARE(run.outcome.refusals, QStringList{QStringLiteral("Line %1: the line is empty").arg(emptyLine)});
    // Stored in blocks made ready on a thread of their own: every row once,
    // in the order of the file, with IDs that follow on.
    const QStringList stored = records(QStringLiteral("Wallet"));
    QCOMPARE(stored.size(), lines - 1);
    QCOMPARE(stored.first(), QStringLiteral("2026-03-01 08:15:00 0 4.5 food row 1 \u00e9"));
    QCOMPARE(stored.last(), QStringLiteral("2026-03-01 08:15:00 0 10 food row %1 \u00e9").arg(lines));
    QStringList remarks;
    for (int i = 1; i <= lines; ++i) {
        if (i != emptyLine)
            remarks << QStringLiteral("%1 row %2 \u00e9").arg(i - 1 - (i > emptyLine)).arg(i);
    }
    QCOMPARE(TestBook::column(QStringLiteral("SELECT ID || ' ' || Description FROM Wallet ORDER BY ID")), remarks);
}

// The file is read a block at a time: a line longer than a block grows it,
// and the last line needs no line end (a lone carriage return is dropped).
void TestBankImport::lineLongerThanAReadBlock()
{
    // Each é takes two bytes in UTF-8, so the remark alone is twice a read block and the line must
    // grow the block more than once.
    const QString longRemark = QString(int(ByteLines::blockSize), QChar(0xe9)) + QStringLiteral(" end");
    const QByteArray text = (textLine(QStringLiteral("2026-03-01 08:15:00"), "food", "0", "1", "first") + "\n"
                             + textLine(QStringLiteral("2026-03-02 08:15:00"), "food", "0", "2", longRemark) + "\r\n"
                             + textLine(QStringLiteral("2026-03-03 08:15:00"), "food", "0", "3", "last") + "\r")
                                .toUtf8();
    QVERIFY(text.size() > 2 * ByteLines::blockSize);
    const QString path = book->writeFile(QStringLiteral("long-line.txt"), text);
    Run run = importFile(path, QStringLiteral("Wallet"));
    QVERIFY2(run.outcome.saved, qPrintable(run.outcome.reason));
    QCOMPARE(run.outcome.imported, 3);
    QCOMPARE(run.rows.size(), 3);
    QCOMPARE(run.rows.at(1).payee, longRemark);
    QCOMPARE(TestBook::column(QStringLiteral("SELECT Description FROM Wallet ORDER BY ID")),
             (QStringList{QStringLiteral("first"), longRemark, QStringLiteral("last")}));
    // Three expenses of 1, 2 and 3 leave the balance at -6.
    QCOMPARE(TestBook::value("SELECT AccBalances FROM Vek_AccProp WHERE AccName = 'Wallet'").toDouble(), -6.0);
}

// 0xff begins no UTF-8 character; 0xc3 begins a two-byte one and here is cut off by the line end
// or by the end of the file.
void TestBankImport::notUtf8LateInTheFileKeepsNothing_data()
{
    QTest::addColumn<QByteArray>("bad");
    QTest::addColumn<bool>("last");
    QTest::newRow("byte that starts no character") << QByteArray("\xff") << false;
    QTest::newRow("character cut off by the line end") << QByteArray("\xc3") << false;
    QTest::newRow("character cut off by the file end") << QByteArray("\xc3") << true;
}

// The file is found not to be UTF-8 only where the bad line is read, after
// thousands of rows went into the book: the import keeps none of them.
void TestBankImport::notUtf8LateInTheFileKeepsNothing()
{
    QFETCH(QByteArray, bad);
    QFETCH(bool, last);
    const int lines = 5000;
    const int badLine = last ? lines : 4000;
    QByteArray text;
    for (int i = 1; i <= lines; ++i) {
        text += textLine(QStringLiteral("2026-03-01 08:15:00"), "food", "0", "1", QStringLiteral("row %1").arg(i))
                    .toUtf8();
        if (i == badLine)
            text += bad;
        // Without a final line end the file stops straight after the lead byte.
        if (i < lines || !last)
            text += "\n";
    }
    const QString path = book->writeFile(QStringLiteral("bad.txt"), text);
    const QStringList before = dump();
    BankImport import(QString(), QStringLiteral("Wallet"));
    auto source = BankFiles::open(path, ImportFormat::Text);
    // Opening the file finds nothing wrong; the bad line shows up only while store() is writing
    // rows.
    QCOMPARE(source->problem(), QString());
    std::atomic_bool cancel{false};
    const BankImport::Outcome outcome = import.store(*source, {}, cancel);
    QVERIFY(!outcome.saved);
    QCOMPARE(outcome.imported, 0);
    QCOMPARE(outcome.reason, QStringLiteral("Line %1 is not UTF-8 text; the file is not imported").arg(badLine));
    // Nothing of the rows already written stays in the book, and no undo step is recorded.
    QCOMPARE(dump(), before);
    QCOMPARE(UndoHistory::undoLabel(), QString());
}

void TestBankImport::cancelLeavesTheBookUnchanged()
{
    QVERIFY(addAccount(QStringLiteral("Spare"), 0));
    QString text;
    // 600 rows with the second taken modulo 60 and the amounts 1 to 600, so no two rows are equal.
    for (int i = 0; i < 600; ++i)
        text += textLine(QStringLiteral("2026-03-01 08:15:%1").arg(i % 60, 2, 10, QLatin1Char('0')), "food", "0",
                         QString::number(i + 1), "row") + "\n";
    const QString path = book->writeFile(QStringLiteral("many.txt"), text.toUtf8());
    const QStringList before = dump();
    BankImport import(QString(), QStringLiteral("Wallet"));
    auto source = BankFiles::open(path, ImportFormat::Text);
    std::atomic_bool cancel{false};
    int reported = 0;
    // The progress callback asks for a cancel once 300 rows are done; store() must then leave the
    // book as it was.
    const BankImport::Outcome outcome = import.store(*source, {}, cancel, [&](int done) {
        reported = done;
        if (done >= 300)
            cancel = true;
    });
    QVERIFY(outcome.cancelled);
    QVERIFY(!outcome.saved);
    // The callback did run up to 300 rows, so the rows before the cancel were written and then
    // taken away again.
    QVERIFY(reported >= 300);
    QCOMPARE(dump(), before);
    QCOMPARE(UndoHistory::undoLabel(), QString());
}

void TestBankImport::oneUndoTakesTheImportBack()
{
    const QString path = book->writeFile(QStringLiteral("rows.txt"),
                                   (textLine("2026-03-01 08:15:00", "food", "0", "4.5", "coffee") + "\n"
                                    + textLine("2026-03-02 12:00:00", "wages", "1200.10", "0", "March") + "\n")
                                       .toUtf8());
    const QStringList before = dump();
    Run run = importFile(path, QStringLiteral("Wallet"));
    QCOMPARE(run.outcome.imported, 2);
    // A successful import is one undo step, named after how many records it stored.
    QCOMPARE(UndoHistory::undoLabel(), QStringLiteral("Import of 2 records"));
    QCOMPARE(UndoHistory::undo(), UndoHistory::Result::Done);
    QStringList after = dump();
    // Undoing writes to the undo history table itself, so its rows are left out before comparing
    // with the book as it was.
    after.erase(std::remove_if(after.begin(), after.end(),
                               [](const QString &line) { return line.startsWith(QLatin1String("Vek_UndoHistory|")); }),
                after.end());
    QCOMPARE(after, before);
}

void TestBankImport::unknownAccount()
{
    const QString path =
        book->writeFile(QStringLiteral("rows.txt"), (textLine("2026-03-01 08:15:00", "food", "0", "4.5", "x") + "\n").toUtf8());
    Run run = importFile(path, QStringLiteral("Nowhere"));
    QVERIFY(!run.outcome.saved);
    QCOMPARE(run.outcome.reason, QStringLiteral("The book has no account \"Nowhere\"."));
    // Checking gives each row the same reason the store fails with, so a preview already shows why
    // nothing can be stored.
    QCOMPARE(run.rows.at(0).problem, run.outcome.reason);
}

void TestBankImport::workerThreadWithItsOwnConnection()
{
    const QString path = book->writeFile(QStringLiteral("rows.txt"),
                                   (textLine("2026-03-01 08:15:00", "food", "0", "4.5", "coffee") + "\n"
                                    + textLine("2026-03-02 12:00:00", "wages", "1200.10", "0", "March") + "\n")
                                       .toUtf8());
    BankImport::Outcome outcome;
    QString undoLabel;
    // A QSqlDatabase connection can be used only on the thread that made it, so the worker adds
    // its own named connection to the same book file.
    std::unique_ptr<QThread> worker(QThread::create([&] {
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("importer"));
            db.setDatabaseName(book->bookFile());
            if (!db.open())
                return;
            BankImport import(QStringLiteral("importer"), QStringLiteral("Wallet"));
            auto source = BankFiles::open(path, ImportFormat::Text);
            std::atomic_bool cancel{false};
            outcome = import.store(*source, {}, cancel);
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("importer"));
    }));
    worker->start();
    // The worker must finish within 30 seconds before its outcome is read.
    QVERIFY(worker->wait(30000));
    QVERIFY2(outcome.saved, qPrintable(outcome.reason));
    QCOMPARE(outcome.imported, 2);
    QCOMPARE(records("Wallet").size(), 2);
    // The balance is 1200.10 - 4.5 = 1195.6, written through the worker's connection and read here
    // through the test's own.
    QCOMPARE(TestBook::value("SELECT AccBalances FROM Vek_AccProp WHERE AccName = 'Wallet'").toDouble(), 1195.6);
    // The step is the window's to undo.
    QCOMPARE(UndoHistory::undoLabel(), QStringLiteral("Import of 2 records"));
    QCOMPARE(UndoHistory::undo(), UndoHistory::Result::Done);
    QCOMPARE(records("Wallet").size(), 0);
}

void TestBankImport::fixturesStored_data()
{
    // Each row names a fixture file, the account it goes into, the records expected in it and how
    // many rows are refused.
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("account");
    QTest::addColumn<QStringList>("records");
    QTest::addColumn<int>("refused");
    QTest::newRow("csv us") << "us_comma.csv" << "Giro"
                            << QStringList{"2026-01-15 00:00:00 0 4.5 other expenditure Corner Bakery",
                                           "2026-01-15 00:00:00 0 4.5 other expenditure Corner Bakery",
                                           "2026-01-20 00:00:00 0 1250 other expenditure Rent, January / flat 3 second floor",
                                           "2026-01-31 00:00:00 2500 0 other income ACME \"Payroll\" Inc / salary"}
                            << 0;
    QTest::newRow("csv german") << "de_semicolon_bom.csv" << "Wallet"
                                << QStringList{QString::fromUtf8("2026-01-02 00:00:00 0 3.2 other expenditure Bäckerei Krümel / Brötchen"),
                                               "2026-01-15 00:00:00 0 1234.56 other expenditure Stadtwerke / Strom Januar",
                                               "2026-01-31 00:00:00 2750 0 other income Arbeitgeber GmbH / Gehalt"}
                                << 0;
    // A file that is not UTF-8 must still give the same accented letters and the euro sign.
    QTest::newRow("csv latin-1") << "de_latin1.csv" << "Wallet"
                                 << QStringList{QString::fromUtf8("2026-02-03 00:00:00 0 19.99 other expenditure Müller & Söhne"),
                                                QString::fromUtf8("2026-02-04 00:00:00 0 7.5 other expenditure Café Straße"),
                                                QString::fromUtf8("2026-02-28 00:00:00 0.42 0 other income Zinsen €")}
                                 << 0;
    // "garden gnomes" is no category of the book: refused with its reason.
    QTest::newRow("csv debit credit") << "debit_credit.tsv" << "Wallet"
                                      << QStringList{"2026-03-01 00:00:00 0 45.1 food Grocer",
                                                     "2026-03-02 00:00:00 1800 0 wages Employer"}
                                      << 1;
    QTest::newRow("ofx 1") << "statement_v1.ofx" << "Giro"
                           << QStringList{"2026-01-05 00:00:00 0 4.5 other expenditure Corner Bakery / Card 1234",
                                          "2026-01-05 00:00:00 0 4.5 other expenditure Corner Bakery / Card 1234",
                                          "2026-01-31 00:00:00 2500 0 other income Employer / Salary January",
                                          "2026-01-20 00:00:00 0 1250 other expenditure Landlord"}
                           << 0;
    QTest::newRow("ofx 2") << "statement_v2.qfx" << "Giro"
                           << QStringList{QString::fromUtf8("2026-02-07 00:00:00 0 19.99 other expenditure Bookshop & Café / Novel"),
                                          "2026-02-15 00:00:00 0.42 0 other income Interest",
                                          "2026-02-28 00:00:00 0 60 other expenditure Electricity / February"}
                           << 0;
    // Splits stored one by one; the transfer, the unreadable date and the
    // splits that do not add up are refused.
    QTest::newRow("qif") << "splits.qif" << "Wallet"
                         << QStringList{"2026-01-05 00:00:00 0 4.5 food Corner Bakery",
                                        "2026-01-06 00:00:00 1500 0 wages Employer / January pay",
                                        "2026-01-07 00:00:00 0 70 food Supermarket / weekly food",
                                        "2026-01-07 00:00:00 0 30 other expenditure Supermarket / household",
                                        "2026-01-09 00:00:00 0 5 other expenditure Kiosk"}
                         << 4;
}

void TestBankImport::fixturesStored()
{
    QFETCH(QString, file);
    QFETCH(QString, account);
    QFETCH(QStringList, records);
    QFETCH(int, refused);
    const QString path = QStringLiteral(VEK_BANK_FIXTURES "/") + file;
    const ImportFormat format = BankFiles::recognise(path);
    // Only a CSV file has its layout sniffed; every other format gets an empty layout and whatever
    // mapping an empty header gives.
    const CsvLayout layout = format == ImportFormat::Csv ? BankFiles::sniffCsv(path) : CsvLayout();
    const CsvMapping mapping = BankFiles::mappingFromHeader(layout.header);
    Run first = importFile(path, account, format, layout, mapping);
    QVERIFY2(first.outcome.saved, qPrintable(first.outcome.reason));
    // The leading :: reaches the helper function, which the fetched records list hides here.
    QCOMPARE(::records(account), records);
    if (account == QLatin1String("Wallet"))
        QCOMPARE(TestBook::value("SELECT COUNT(*) FROM Wallet WHERE PurchaseType <> 9").toInt(), 0);
    QCOMPARE(first.outcome.imported, records.size());
    QCOMPARE(first.outcome.refused, refused);
    QCOMPARE(first.outcome.refusals.size(), refused);
    // For both fixtures that refuse rows, the first refusal is a category the book lacks.
    if (refused)
        QVERIFY(first.outcome.refusals.at(0).contains(QLatin1String("the book has no category")));

    // Importing the same file again must find every stored record a duplicate and add nothing.
    Run second = importFile(path, account, format, layout, mapping);
    QVERIFY(second.outcome.saved);
    QCOMPARE(second.outcome.imported, 0);
    QCOMPARE(second.outcome.duplicates, records.size());
    QCOMPARE(::records(account), records);
}

void TestBankImport::equalRowsCountedNotMerged()
{
    // One coffee is in the account already: of two equal ones in the file,
    // the second is new.
    const QString path = book->writeFile(QStringLiteral("coffee.csv"), "Date,Payee,Amount\n2026-05-01,Coffee,-3.00\n"
                                                                "2026-05-01,Coffee,-3.00\n");
    // The stored coffee is a 48-field record: date, category ID, income, expense, and the payee at
    // field 20.
    QStringList coffee = QStringList{"2026-05-01 00:00:00", "93", "0", "3"} + QStringList(44, QString());
    coffee[20] = QStringLiteral("Coffee");
    QVERIFY(Database().insert(QStringLiteral("Wallet"), 0, coffee));
    const CsvLayout layout = BankFiles::sniffCsv(path);
    Run run = importFile(path, QStringLiteral("Wallet"), ImportFormat::Csv, layout,
                         BankFiles::mappingFromHeader(layout.header));
    // The stored coffee pairs with the first equal row only, so the second equal row counts as
    // new.
    QCOMPARE(run.rows.at(0).duplicate, true);
    QCOMPARE(run.rows.at(1).duplicate, false);
    QCOMPARE(run.outcome.imported, 1);
    QCOMPARE(run.outcome.duplicates, 1);

    // Checked once more after restart(), the rows count from the start again.
    {
        BankImport preview(QString(), QStringLiteral("Wallet"));
        QList<bool> marks;
        for (int pass = 0; pass < 2; ++pass) {
            // restart() comes before each pass, so the second pass marks the rows exactly as the
            // first did.
            preview.restart();
            for (ImportRow row : std::as_const(run.rows)) {
                preview.check(row);
                marks << row.duplicate;
            }
        }
        // Two coffees in the account now, two in the file: both duplicates.
        QCOMPARE(marks, (QList<bool>{true, true, true, true}));
    }

    // A duplicate the user ticks is imported all the same.
    BankImport import(QString(), QStringLiteral("Wallet"));
    auto source = BankFiles::open(path, ImportFormat::Csv, layout, BankFiles::mappingFromHeader(layout.header));
    std::atomic_bool cancel{false};
    // Both coffees are duplicates now; ticking row 0 stores it anyway, while row 1 stays a skipped
    // duplicate, which makes three records.
    const BankImport::Outcome outcome = import.store(*source, {{0, true}}, cancel);
    QCOMPARE(outcome.imported, 1);
    QCOMPARE(outcome.duplicates, 1);
    QCOMPARE(records("Wallet").size(), 3);
}

// Makes the application object QtTest needs and runs every test slot in turn.
QTEST_MAIN(TestBankImport)
#include "tst_bankimport.moc"
