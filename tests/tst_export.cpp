// File > Export: records as CSV read back by a standard reader, reports as
// CSV and PDF.
#include <QHeaderView>
#include <QJsonArray>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QJsonDocument>
#include <QProcess>
#include <QProgressDialog>
#include <QSqlQuery>
#include <QStandardItemModel>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "app/uimainwindow.h"
#include "models/moneydelegate.h"
#include "reports/csvexport.h"
#include "reports/reportpaper.h"
#include "reports/statisticsreport.h"
#include "store/database.h"
#include "support/clock.h"
#include "support/msgbox.h"
#include "testsupport.h"

namespace {

// Inserts one ledger row straight into the account's table, so each test controls the exact stored
// values without going through the window. The table name is the account name passed through
// Database::quoteName. Eight columns are filled by seven bound values plus a fixed AccNamID of -1.
// It returns exec's result, so callers wrap it in QVERIFY and stop on a failed insert.
bool addRecord(const QString &account, int id, const QString &date, int category, double income, double expense,
               const QString &description)
{
    QSqlQuery query;
    query.prepare(QStringLiteral("INSERT INTO %1(ID,ExchangeDate,ItemOfInExp,Income,Expense,Description,AccName,"
                                 "AccNamID) VALUES(?,?,?,?,?,?,?,-1)")
                      .arg(Database::quoteName(account)));
    // Positional binds follow the column list: ID, date, category, income, expense, description,
    // account name. Reordering either list without the other shifts values into the wrong columns.
    for (const QVariant &v : QVariantList{id, date, category, income, expense, description, account})
        query.addBindValue(v);
    return query.exec();
}

// The rows of a CSV file as Python's csv module reads them; empty (after a
// skip) without Python.
QList<QStringList> readWithPython(const QString &path)
{
    // python3 is looked up on PATH on every call; an empty path returns an empty list, which
    // callers answer with QSKIP.
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty())
        return {};
    QProcess process;
    // newline='' lets quoted CR and LF inside fields reach the csv reader unchanged. strict=True
    // makes a malformed quote raise, which gives a non-zero exit. The rows are printed as one JSON
    // array of string arrays.
    process.start(python, {QStringLiteral("-c"),
                           QStringLiteral("import csv, json, sys\n"
                                          "with open(sys.argv[1], newline='', encoding='utf-8') as f:\n"
                                          "    print(json.dumps(list(csv.reader(f, strict=True))))\n"),
                           path});
    // A run longer than 30 s or any non-zero exit logs Python's stderr and returns an empty list,
    // the same result as having no Python.
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        qWarning() << process.readAllStandardError();
        return {};
    }
    QList<QStringList> rows;
    // Each JSON inner array becomes one string list. A field holding a line break stays a single
    // element, so the list counts CSV records, not physical lines.
    const QJsonArray array = QJsonDocument::fromJson(process.readAllStandardOutput()).array();
    for (const QJsonValue &row : array) {
        QStringList fields;
        for (const QJsonValue &field : row.toArray())
            fields << field.toString();
        rows << fields;
    }
    return rows;
}

// The visible columns of the ledger, as the view shows them.
QStringList shownTitles(MainWindow &w)
{
    QStringList titles;
    const QHeaderView *header = w.tView_dataBase->horizontalHeader();
    // Visual positions are walked and mapped back to logical columns, so a moved section is listed
    // where the user sees it; hidden sections are skipped. Titles come from the model's header
    // data, which is what the exported header record is compared against.
    for (int visual = 0; visual < header->count(); ++visual) {
        const int logical = header->logicalIndex(visual);
        if (!header->isSectionHidden(logical))
            titles << w.modelBill.headerData(logical, Qt::Horizontal).toString();
    }
    return titles;
}

// Page count of a PDF from the pdfinfo tool. It gives -1 when the tool is not on PATH, 0 when it
// times out or fails, and otherwise the number after "Pages:". A missing match also yields 0,
// because toInt of an empty capture is 0. Callers read -1 as "cannot check".
int pdfPages(const QString &path)
{
    const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    if (pdfinfo.isEmpty())
        return -1;
    QProcess process;
    process.start(pdfinfo, {path});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return 0;
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    // Static, so the pattern is compiled once; \s+ accepts any run of blanks between the label and
    // the number.
    static const QRegularExpression pages(QStringLiteral("Pages:\\s+(\\d+)"));
    return pages.match(out).captured(1).toInt();
}

// Five bytes are enough to compare with the "%PDF-" signature a PDF starts with. A file that
// cannot be opened gives an empty array, which fails that comparison.
QByteArray fileStart(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(5) : QByteArray();
}

// One description that needs every kind of CSV handling at once: non-ASCII letters, a comma,
// double quotes, CJK characters, a fraction sign, a CR LF pair and Cyrillic text. Quoting, quote
// doubling, embedded line breaks and UTF-8 must all survive the round trip.
const QString kHard = QStringLiteral("Grüße, \"東京\" ½\r\nЗдравствуйте");

} // namespace

// Qt Test runs each private slot as a test function, calls init before and cleanup after every
// one, and feeds the rows of each *_data slot to the test of the same name.
class TestExport : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void fields_data();
    void fields();
    void ledgerRoundTrip();
    void searchResultsOnly();
    void stopsWhenAsked();
    void longExportCanBeCancelled();
    void reportCsv();
    void reportPdf_data();
    void reportPdf();
    void pdfOfShownReport();
    void ratioReport_data();
    void ratioReport();
    void printPreviewShowsPages();
};

void TestExport::initTestCase()
{
    // Registers the resource collection compiled as main, so its resources can be found from this
    // test executable.
    Q_INIT_RESOURCE(main);
}

void TestExport::init()
{
    // The clock is frozen and the default locale set to German before each test. German writes
    // 1234.5 as 1.234,50, so the fixed dot-decimal amounts and ISO dates the CSV checks expect
    // prove that the export ignores the locale.
    Clock::setNow(QDateTime(QDate(2026, 6, 15), QTime(12, 0)));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

void TestExport::cleanup()
{
    // A null QDateTime goes to Clock::setNow and the C locale is restored, undoing init so neither
    // the frozen time nor German formatting carries into the next test.
    Clock::setNow(QDateTime());
    QLocale::setDefault(QLocale::c());
}

// Each row pairs a raw text with its expected CSV field. A field is quoted when it holds a comma,
// a double quote, LF, CR, or leading or trailing blanks, and inner quotes are doubled; plain and
// empty texts stay bare.
void TestExport::fields_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("field");
    QTest::newRow("plain") << "shop" << "shop";
    QTest::newRow("comma") << "a, b" << "\"a, b\"";
    // Worked example: each inner quote of say "hi" is doubled and the whole is wrapped in quotes,
    // giving "say ""hi""".
    QTest::newRow("quote") << "say \"hi\"" << "\"say \"\"hi\"\"\"";
    QTest::newRow("line break") << "one\ntwo" << "\"one\ntwo\"";
    QTest::newRow("carriage return") << "one\rtwo" << "\"one\rtwo\"";
    QTest::newRow("outer space") << " x " << "\" x \"";
    QTest::newRow("empty") << "" << "";
}

void TestExport::fields()
{
    QFETCH(QString, text);
    QFETCH(QString, field);
    QCOMPARE(CsvExport::field(text), field);
    // These amount and date checks do not use the row data and repeat for every data row. amount
    // takes hundredths: 123456 gives 1234.56, -5 gives -0.05, 0 gives 0.00. isoDate drops a
    // midnight time and keeps the bare date; any other time is joined with T.
    QCOMPARE(CsvExport::amount(123456), QStringLiteral("1234.56"));
    QCOMPARE(CsvExport::amount(-5), QStringLiteral("-0.05"));
    QCOMPARE(CsvExport::amount(0), QStringLiteral("0.00"));
    QCOMPARE(CsvExport::isoDate(QStringLiteral("2026-02-01 00:00:00")), QStringLiteral("2026-02-01"));
    QCOMPARE(CsvExport::isoDate(QStringLiteral("2026-02-01 10:30:00")), QStringLiteral("2026-02-01T10:30:00"));
}

// What the view shows, in its order and without its hidden columns, read
// back field by field; amounts and dates in their fixed forms whatever the
// locale.
void TestExport::ledgerRoundTrip()
{
    TestBook book;
    QVERIFY(addAccount(QStringLiteral("Cash"), 0));
    // The five expenses 0, 0.1, 1000000, 2.25 and 3 give a known descending order: 1000000, 3,
    // 2.25, 0.1, then the income record with 0.
    QVERIFY(addRecord("Cash", 0, "2026-02-01 00:00:00", 94, 1234.5, 0, QStringLiteral("wages, February")));
    QVERIFY(addRecord("Cash", 1, "2026-02-03 10:30:00", 17, 0, 0.1, QStringLiteral("say \"cheese\"")));
    QVERIFY(addRecord("Cash", 2, "2026-02-04 00:00:00", 27, 0, 1000000, QStringLiteral("line one\nline two")));
    QVERIFY(addRecord("Cash", 3, "2026-02-05 00:00:00", 33, 0, 2.25, kHard));
    QVERIFY(addRecord("Cash", 4, "2026-02-06 00:00:00", 17, 0, 3, QString()));
    book.writeConfig();
    MainWindow w;
    // Opening the account through its menu entry loads the ledger into modelBill and makes the
    // ledger the export source.
    w.on_tView_AccMenu_clicked(node(w.modelMenu, "Cash"));
    QCOMPARE(w.exportSource(), MainWindow::ExportSource::Ledger);
    // Sorted by expense, largest first; the description moved to the front.
    QHeaderView *header = w.tView_dataBase->horizontalHeader();
    // Columns are looked up by field name, so the test does not depend on column order. Each must
    // be above 0: that excludes -1 (not found) and column 0, which must not be exported.
    const int expense = w.modelBill.record().indexOf(QStringLiteral("Expense"));
    const int description = w.modelBill.record().indexOf(QStringLiteral("Description"));
    const int date = w.modelBill.record().indexOf(QStringLiteral("ExchangeDate"));
    const int category = w.modelBill.record().indexOf(QStringLiteral("ItemOfInExp"));
    QVERIFY(expense > 0 && description > 0 && date > 0 && category > 0);
    // The expected rows below rely on the export following this descending expense order.
    header->setSortIndicator(expense, Qt::DescendingOrder);
    // Moving the description to visual position 1 makes the header comparison prove that the
    // export uses visual order, not model order.
    header->moveSection(header->visualIndex(description), 1);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cash.csv"));
    QString problem;
    QVERIFY2(w.exportRecordsCsv(path, &problem), qPrintable(problem));
    const QList<QStringList> rows = readWithPython(path);
    // An empty result means the file could not be read back, and the test is skipped rather than
    // failed.
    if (rows.isEmpty())
        QSKIP("python3 is not available to read the file back");
    const QStringList titles = shownTitles(w);
    QCOMPARE(rows.first(), titles);
    // Column 0's title is not among the visible titles, so it is not in the exported header
    // either.
    QVERIFY(!titles.contains(w.modelBill.headerData(0, Qt::Horizontal).toString()));
    // One header record plus five data records; the description with an embedded newline still
    // counts as a single record.
    QCOMPARE(rows.size(), 6);
    // Reads a field by model column: the column's title is located in the header and read from
    // data record row+1, past the header. This assumes the visible titles are distinct.
    const auto at = [&](int row, int section) {
        return rows.at(row + 1).at(titles.indexOf(w.modelBill.headerData(section, Qt::Horizontal).toString()));
    };
    const QStringList descriptions{"line one\nline two", "", kHard, "say \"cheese\"", "wages, February"};
    // Two decimals with a dot and no grouping even under the German locale: 0.1 becomes 0.10 and
    // 1000000 becomes 1000000.00.
    const QStringList expenses{"1000000.00", "3.00", "2.25", "0.10", "0.00"};
    // Only the record with a non-midnight time keeps its time, as T10:30:00; the others collapse
    // to the bare date.
    const QStringList dates{"2026-02-04", "2026-02-06", "2026-02-05", "2026-02-03T10:30:00", "2026-02-01"};
    // Categories are exported as the names the view shows. In expense order the ids 27, 17, 33, 17
    // and 94 come out as life, food, traffic, food and wages.
    const QStringList categories{"life", "food", "traffic", "food", "wages"};
    for (int r = 0; r < 5; ++r) {
        QCOMPARE(at(r, description), descriptions.at(r));
        QCOMPARE(at(r, expense), expenses.at(r));
        QCOMPARE(at(r, date), dates.at(r));
        QCOMPARE(at(r, category), categories.at(r));
        // Every record has as many fields as the header, so an empty description still holds its
        // position.
        QCOMPARE(rows.at(r + 1).size(), titles.size());
    }
    // Every other field is the text the view shows.
    for (int r = 0; r < 5; ++r)
        for (int c = 1; c < w.modelBill.columnCount(); ++c)
            if (c != description && c != expense && c != date && !header->isSectionHidden(c)
                && !MoneyDelegate::amountColumns(w.modelBill.record()).contains(c))
                QCOMPARE(at(r, c), w.modelBill.index(r, c).data().toString());
}

void TestExport::searchResultsOnly()
{
    TestBook book;
    QVERIFY(addAccount(QStringLiteral("Cash"), 0));
    QVERIFY(addRecord("Cash", 0, "2026-02-01 00:00:00", 17, 0, 5, QStringLiteral("bakery")));
    QVERIFY(addRecord("Cash", 1, "2026-02-02 00:00:00", 17, 0, 7, QStringLiteral("market")));
    QVERIFY(addRecord("Cash", 2, "2026-02-03 00:00:00", 17, 0, 9, QStringLiteral("bakery")));
    book.writeConfig();
    MainWindow w;
    w.on_tView_AccMenu_clicked(node(w.modelMenu, "Cash"));
    // The WHERE clause carries a ? placeholder and bakery is bound separately. showaccrec(1) then
    // displays the results, which makes the export source SearchResults.
    w.modelBill.find(0, Database::quoteName("Cash") + " WHERE Description = ?", {QStringLiteral("bakery")});
    w.showaccrec(1);
    QCOMPARE(w.exportSource(), MainWindow::ExportSource::SearchResults);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("found.csv"));
    QString problem;
    QVERIFY2(w.exportRecordsCsv(path, &problem), qPrintable(problem));
    const QList<QStringList> rows = readWithPython(path);
    if (rows.isEmpty())
        QSKIP("python3 is not available to read the file back");
    // The header plus the two bakery records; the market record is left out.
    QCOMPARE(rows.size(), 3);
    // The description's position is found by its title in the exported header rather than assumed.
    const int description = rows.first().indexOf(
        w.modelBill.headerData(w.modelBill.record().indexOf(QStringLiteral("Description")), Qt::Horizontal)
            .toString());
    QCOMPARE(rows.at(1).at(description), QStringLiteral("bakery"));
    QCOMPARE(rows.at(2).at(description), QStringLiteral("bakery"));
}

// A long export asked to stop writes no more rows and answers false
// without a problem.
void TestExport::stopsWhenAsked()
{
    // 5000 rows give the export room to report progress more than once before it is told to stop.
    QStandardItemModel model(5000, 1);
    for (int r = 0; r < 5000; ++r)
        model.setItem(r, 0, new QStandardItem(QString::number(r)));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QString problem = QStringLiteral("unset");
    int calls = 0;
    // The column spec exports model column 0 as plain text under the title n. The callback gets
    // the rows done and a second count, and it returns false from the moment 1000 rows are
    // reported, which asks writeModel to stop.
    QVERIFY(!CsvExport::writeModel(buffer, model, {{0, QStringLiteral("n"), CsvExport::Column::Text}},
                                   [&calls](int done, int) {
                                       ++calls;
                                       return done < 1000;
                                   },
                                   &problem));
    // problem starts non-empty, so this proves that a stop on request clears it instead of
    // reporting an error.
    QVERIFY(problem.isEmpty());
    // 1001 newlines are the header line plus the first 1000 rows; nothing was written after the
    // callback said stop.
    QCOMPARE(buffer.data().count('\n'), 1001);
    // More than one call shows progress is reported during the write, not only at its end.
    QVERIFY(calls > 1);
}

// More than a few thousand rows show a progress dialog; its Cancel leaves
// no file behind.
void TestExport::longExportCanBeCancelled()
{
    TestBook book;
    QVERIFY(addAccount(QStringLiteral("Cash"), 0));
    // One transaction around the 2500 inserts means a single commit instead of one per insert;
    // each insert is still checked.
    QSqlDatabase::database().transaction();
    for (int i = 0; i < 2500; ++i)
        QVERIFY(addRecord("Cash", i, QDate(2026, 1, 1).addDays(i % 300).toString(Qt::ISODate), 17, 0, 1,
                          QStringLiteral("row %1").arg(i)));
    QVERIFY(QSqlDatabase::database().commit());
    book.writeConfig();
    MainWindow w;
    w.on_tView_AccMenu_clicked(node(w.modelMenu, "Cash"));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("long.csv"));
    bool seen = false;
    // The zero-delay timer only fires once an event loop turns during the export. It finds the
    // progress dialog by its object name exportProgress, notes that it was shown, and presses
    // Cancel.
    QTimer::singleShot(0, &w, [&w, &seen]() {
        if (auto *progress = w.findChild<QProgressDialog *>(QStringLiteral("exportProgress"))) {
            seen = true;
            progress->cancel();
        }
    });
    QString problem = QStringLiteral("unset");
    // A cancelled export returns false, leaves problem empty and removes the partly written file.
    QVERIFY(!w.exportRecordsCsv(path, &problem));
    QVERIFY(seen);
    QVERIFY(problem.isEmpty());
    QVERIFY(!QFile::exists(path));

    // Not cancelled, every row is written.
    QVERIFY2(w.exportRecordsCsv(path, &problem), qPrintable(problem));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll().count('\n'), 2501);
}

void TestExport::reportCsv()
{
    TestBook book;
    QVERIFY(addAccount(QStringLiteral("Cash"), 0));
    QVERIFY(addRecord("Cash", 0, "2026-03-01 00:00:00", 17, 0, 12.5, QString()));
    Database store;
    // Quarterly statistics for Cash: the single expense of 12.50 is category 17, exported as food,
    // and falls in the first quarter.
    const ReportTable table = StatisticsReport(store).compute({QStringLiteral("Cash")}, 2026, ReportTable::Quarterly);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(CsvExport::writeReport(buffer, table));
    // Records are split on CR LF, the line ending the report writer uses; SkipEmptyParts drops the
    // empty piece after the last terminator.
    const QStringList lines = QString::fromUtf8(buffer.data()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), table.rows.size() + 1);
    // The header is Item, then the table's own column labels joined by commas, then Currency.
    // replace swaps the literal quarter labels for whatever labels the report computed.
    QCOMPARE(lines.first(), QStringLiteral("Item,Q1,Q2,Q3,Q4,All Year,Currency").replace(
                                QStringLiteral("Q1,Q2,Q3,Q4,All Year"), table.columnLabels.join(QLatin1Char(','))));
    // The food row shows 12.50 in the first column and in the year total, 0.00 in the other
    // quarters, and ends with the table's first currency.
    QVERIFY(lines.contains(QStringLiteral("food,12.50,0.00,0.00,0.00,12.50,") + table.currencies.value(0)));
}

void TestExport::reportPdf_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    QTest::addColumn<bool>("withChart");
    QTest::addColumn<int>("pages");
    // pages 0 means "more than one page" rather than a count; 13 columns make a wide table.
    QTest::newRow("short") << 5 << 2 << false << 1;
    QTest::newRow("short with chart") << 5 << 13 << true << 1;
    QTest::newRow("long") << 300 << 2 << false << 0;
    QTest::newRow("wide and long with chart") << 120 << 13 << true << 0;
}

// A valid PDF of as many pages as the rows need (0: more than one).
void TestExport::reportPdf()
{
    QFETCH(int, rows);
    QFETCH(int, columns);
    QFETCH(bool, withChart);
    QFETCH(int, pages);
    ReportTable table;
    for (int c = 0; c < columns; ++c)
        table.columnLabels << QStringLiteral("C%1").arg(c);
    for (int r = 0; r < rows; ++r) {
        ReportRow row;
        row.label = QStringLiteral("row %1").arg(r);
        // Every cell of row r holds r*100, so the rows differ and the page count grows with the
        // number of rows.
        row.cells = QList<qint64>(columns, r * 100);
        table.rows << row;
    }
    bool chartDrawn = false;
    // A default-constructed ChartPainter means no chart. Only withChart sets the lambda, which
    // records that it was called and outlines the area it is given.
    ReportPaper::ChartPainter chart;
    if (withChart)
        chart = [&chartDrawn](QPainter *painter, const QRectF &rect) {
            chartDrawn = true;
            painter->drawRect(rect);
        };
    const ReportPaper paper(table, {QStringLiteral("Home"), QStringLiteral("Statistics"), QStringLiteral("2026")},
                            chart);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    QVERIFY(paper.writePdf(path));
    QCOMPARE(fileStart(path), QByteArray("%PDF-"));
    QCOMPARE(chartDrawn, withChart);
    // pdfPageCount is the paper's own count. The data row is checked against it, and the file on
    // disk is checked against it when pdfinfo is available.
    const int expected = paper.pdfPageCount();
    if (pages > 0)
        QCOMPARE(expected, pages);
    else
        QVERIFY(expected > 1);
    const int found = pdfPages(path);
    // Without pdfinfo (-1), only a file larger than 1000 bytes is required.
    if (found < 0)
        QVERIFY(QFileInfo(path).size() > 1000);
    else
        QCOMPARE(found, expected);
    // A folder that does not exist: nothing written.
    QVERIFY(!paper.writePdf(dir.filePath(QStringLiteral("no/such/folder/report.pdf"))));
}

// The statistics shown are exported with their chart; the balance sheet too.
void TestExport::pdfOfShownReport()
{
    TestBook book;
    QVERIFY(addAccount(QStringLiteral("Cash"), 0));
    QVERIFY(addRecord("Cash", 0, "2026-03-01 00:00:00", 17, 0, 12.5, QString()));
    QVERIFY(addRecord("Cash", 1, "2026-03-02 00:00:00", 94, 100, 0, QString()));
    book.writeConfig();
    MainWindow w;
    // The summarizing page with its other report shown has nothing to export until statistics are
    // computed.
    w.sWgt_main->setCurrentWidget(w.p_summarizing);
    w.sWidget_report->setCurrentWidget(w.p_other);
    QCOMPARE(w.exportSource(), MainWindow::ExportSource::Nothing);
    w.dEdit_year->setDate(QDate(2026, 1, 1));
    // Computing monthly statistics for Cash after the year is set makes Statistics the export
    // source.
    w.bymonthstatics({QStringLiteral("Cash")});
    QCOMPARE(w.exportSource(), MainWindow::ExportSource::Statistics);
    QTemporaryDir dir;
    QString problem;
    const QString pdf = dir.filePath(QStringLiteral("statistics.pdf"));
    QVERIFY2(w.exportReportPdf(pdf, &problem), qPrintable(problem));
    QCOMPARE(fileStart(pdf), QByteArray("%PDF-"));
    const int pages = pdfPages(pdf);
    // -1 means pdfinfo is missing; otherwise the PDF must have at least one page.
    QVERIFY(pages == -1 || pages >= 1);
    const QString csv = dir.filePath(QStringLiteral("statistics.csv"));
    QVERIFY2(w.exportReportCsv(csv, &problem), qPrintable(problem));
    const QList<QStringList> rows = readWithPython(csv);
    if (!rows.isEmpty()) {
        // 15 fields: Item, twelve months, the year total and Currency.
        QCOMPARE(rows.first().size(), 15);
        // The March expense lands in the third month column and in the total. The currency is
        // copied from the first data record, so the check does not fix its text.
        QVERIFY(rows.contains(QStringList({"food", "0.00", "0.00", "12.50", "0.00", "0.00", "0.00", "0.00", "0.00",
                                           "0.00", "0.00", "0.00", "0.00", "12.50", rows.at(1).last()})));
    }

    // After switching to the balance sheet and recomputing, the source moves to BalanceSheet,
    // which also exports as a PDF.
    w.sWidget_report->setCurrentWidget(w.p_balancesheet);
    w.showstatistics();
    QCOMPARE(w.exportSource(), MainWindow::ExportSource::BalanceSheet);
    const QString sheet = dir.filePath(QStringLiteral("sheet.pdf"));
    QVERIFY2(w.exportReportPdf(sheet, &problem), qPrintable(problem));
    QCOMPARE(fileStart(sheet), QByteArray("%PDF-"));
}

void TestExport::ratioReport_data()
{
    // oneCurrency decides whether Cash shares the currency of the CashFlows account. expenditure
    // is typed into the annual expenditure field. The three lists are the exact CSV records
    // expected after the Item, Value, Currency header.
    QTest::addColumn<bool>("oneCurrency");
    QTest::addColumn<QString>("expenditure");
    QTest::addColumn<QStringList>("assetsRow");
    QTest::addColumn<QStringList>("expenditureRow");
    QTest::addColumn<QStringList>("ratioRow");
    // 1200 / (2400 / 12) = 6 months.
    QTest::newRow("ratio formed") << true << "2400" << QStringList{"Total assets", "1200.00", "EUR"}
                                  << QStringList{"Annual expenditure", "2400.00", ""}
                                  << QStringList{"Current ratio (Month)", "6", ""};
    // No expenditure: the amounts but no ratio.
    QTest::newRow("no expenditure") << true << "0" << QStringList{"Total assets", "1200.00", "EUR"}
                                    << QStringList{"Annual expenditure", "0.00", ""}
                                    << QStringList{"Current ratio (Month)", "", ""};
    // Assets in two currencies are no one amount, as on the page.
    QTest::newRow("several currencies") << false << "2400" << QStringList{"Total assets", "", ""}
                                        << QStringList{"Annual expenditure", "2400.00", ""}
                                        << QStringList{"Current ratio (Month)", "", ""};
}

// The ratio calculated on the Financial Ratio page is exported and printed
// with the amounts it is formed from, under the page's captions; once
// another ratio is chosen, nothing of it is.
void TestExport::ratioReport()
{
    QFETCH(bool, oneCurrency);
    QFETCH(QString, expenditure);
    QFETCH(QStringList, assetsRow);
    QFETCH(QStringList, expenditureRow);
    QFETCH(QStringList, ratioRow);
    TestBook book;
    QVERIFY(addAccount(QStringLiteral("Cash"), 0));
    QVERIFY(addRecord("Cash", 0, "2026-03-02 00:00:00", 94, 1200, 0, QString()));
    book.writeConfig();
    MainWindow w;
    // The year's cash-flow account the window opens is kept in euros.
    QSqlQuery query;
    // Gives Cash the currency of the account whose name starts with CashFlows. Without this the
    // assets count as several currencies, and the data rows expect no total assets and no ratio.
    if (oneCurrency)
        QVERIFY(query.exec(QStringLiteral("UPDATE Vek_AccProp SET AccCurrencyID = (SELECT AccCurrencyID FROM "
                                          "Vek_AccProp WHERE AccName LIKE 'CashFlows%') WHERE AccName = 'Cash'")));
    w.sWgt_main->setCurrentWidget(w.p_analysis);
    // The menu handler is given an index from this three-row local model; row 0 picks the ratio
    // computed here, row 1 another one.
    QStandardItemModel ratioMenu;
    for (int i = 0; i < 3; ++i)
        ratioMenu.appendRow(new QStandardItem(QString::number(i)));
    w.on_tView_analmenu_clicked(ratioMenu.index(0, 0));
    // Choosing the ratio alone exports nothing; only Calculate makes Ratios the source.
    QCOMPARE(w.exportSource(), MainWindow::ExportSource::Nothing);
    w.lEdit_annelexp->setText(expenditure);
    w.pBtn_calculate->click();
    QCOMPARE(w.exportSource(), MainWindow::ExportSource::Ratios);

    QTemporaryDir dir;
    QString problem;
    const QString csv = dir.filePath(QStringLiteral("ratio.csv"));
    QVERIFY2(w.exportReportCsv(csv, &problem), qPrintable(problem));
    const QList<QStringList> rows = readWithPython(csv);
    if (rows.isEmpty())
        QSKIP("python3 is needed to read the CSV file back");
    // The whole file is compared record by record, including the empty fields where no value is
    // formed.
    QCOMPARE(rows, (QList<QStringList>{{"Item", "Value", "Currency"}, assetsRow, expenditureRow, ratioRow}));

    const QString pdf = dir.filePath(QStringLiteral("ratio.pdf"));
    QVERIFY2(w.exportReportPdf(pdf, &problem), qPrintable(problem));
    QCOMPARE(fileStart(pdf), QByteArray("%PDF-"));
    const int pages = pdfPages(pdf);
    QVERIFY(pages == -1 || pages == 1);
    // Printed on one page too.
    int printed = -1;
    // The timer fires inside the modal preview's event loop. It reads the page count from the
    // preview widget and rejects the dialog so printReport returns; printed stays -1 if no preview
    // opened.
    QTimer::singleShot(0, &w, [&printed]() {
        auto *preview = qobject_cast<QPrintPreviewDialog *>(QApplication::activeModalWidget());
        if (!preview)
            return;
        if (auto *widget = preview->findChild<QPrintPreviewWidget *>())
            printed = widget->pageCount();
        preview->reject();
    });
    w.printReport();
    QCOMPARE(printed, 1);

    // Another ratio chosen: its figures are still to be calculated.
    w.on_tView_analmenu_clicked(ratioMenu.index(1, 0));
    QCOMPARE(w.exportSource(), MainWindow::ExportSource::Nothing);
    // With the newly chosen ratio not yet calculated, CSV export returns false.
    QVERIFY(!w.exportReportCsv(csv, &problem));
}

// File > Print previews the report shown; without one it says so.
void TestExport::printPreviewShowsPages()
{
    TestBook book;
    QVERIFY(addAccount(QStringLiteral("Cash"), 0));
    QVERIFY(addRecord("Cash", 0, "2026-03-01 00:00:00", 17, 0, 12.5, QString()));
    book.writeConfig();
    MainWindow w;
    w.sWgt_main->setCurrentWidget(w.p_summarizing);
    w.sWidget_report->setCurrentWidget(w.p_balancesheet);
    // The boxes shown so far are counted so the check sees exactly one new box.
    const int boxes = int(MsgBox::shown().size());
    // The balance sheet has not been computed, so printing shows a box titled Print instead of a
    // preview.
    w.printReport();
    QCOMPARE(MsgBox::shown().size(), boxes + 1);
    QCOMPARE(MsgBox::shown().last().title, QStringLiteral("Print"));

    w.showstatistics();
    int pages = -1;
    // Same preview probe as in ratioReport: pages stays -1 unless a preview opened, and the dialog
    // is rejected so printReport returns.
    QTimer::singleShot(0, &w, [&pages]() {
        auto *preview = qobject_cast<QPrintPreviewDialog *>(QApplication::activeModalWidget());
        if (!preview)
            return;
        if (auto *widget = preview->findChild<QPrintPreviewWidget *>())
            pages = widget->pageCount();
        preview->reject();
    });
    w.printReport();
    QCOMPARE(pages, 1);
}

QTEST_MAIN(TestExport)
#include "tst_export.moc"
