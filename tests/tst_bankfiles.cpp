/*
 * Tests the bank-file import layer in this process. The parts covered are format recognition, the
 * CsvReader tokenizer, amount parsing into cents, CSV sniffing, column mapping from header names,
 * saved mappings, and reading CSV, OFX and QIF rows through an ImportSource. A typical path is
 * sniffCsv for the layout, mappingFromHeader or a hand-set CsvMapping for the columns, and
 * BankFiles::open for the source. next() is then called until it returns false, and problem()
 * holds any whole-file reason. Sample files come from VEK_BANK_FIXTURES. Ad hoc files are written
 * into a per-test folder from TestBook(false), which also receives the saved-mapping
 * configuration. readRows flattens every row into one string, so a whole file compares as a single
 * list.
 */
#include <QBuffer>
#include <QFile>
#include <QSettings>
#include <QtTest>

#include "import/bankreading.h"
#include "import/bankrows.h"
#include "import/csvreader.h"
#include "support/apppaths.h"
#include "testsupport.h"

namespace {
QString fixture(const QString &name)
{
    return QStringLiteral(VEK_BANK_FIXTURES "/") + name;
}

// Each row as "line date cents payee|memo|category|fitid|problem".
QStringList readRows(ImportSource &source)
{
    // An invalid date prints as an empty string, which leaves two spaces between the line number
    // and the cents. For example, the no-date row reads "3  100 B||||no date".
    QStringList out;
    ImportRow row;
    // next() fills the same ImportRow on each call; the row is formatted before the next call
    // overwrites it.
    while (source.next(row))
        out << QStringLiteral("%1 %2 %3 %4|%5|%6|%7|%8")
                   .arg(row.line)
                   .arg(row.date.toString(Qt::ISODate))
                   .arg(row.cents)
                   .arg(row.payee, row.memo, row.category, row.fitId, row.problem);
    return out;
}
}

class TestBankFiles : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void recognise_data();
    void recognise();
    void csvReader_data();
    void csvReader();
    void readAmount_data();
    void readAmount();
    void sniff_data();
    void sniff();
    void csvRows_data();
    void csvRows();
    void csvWholeFileRefused();
    void statementRows_data();
    void statementRows();
    void statementRefused_data();
    void statementRefused();
    void mappingFromHeader_data();
    void mappingFromHeader();
    void savedMappings();

private:
    TestBook *book = nullptr;
};

void TestBankFiles::init()
{
    // No book is opened. The folder still becomes the working and base directory, so writeFile and
    // saveMapping write there.
    book = new TestBook(false);
}

void TestBankFiles::cleanup()
{
    delete book;
    book = nullptr;
}

void TestBankFiles::recognise_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<ImportFormat>("format");
    // The first line has four fields; with 44 more separators it has 48, the length of a long-form
    // record.
    QByteArray text = "2026-01-01 00:00:00|food|0|1";
    text += QByteArray(44, '|') + "\n";
    QTest::newRow("text") << text << ImportFormat::Text;
    QTest::newRow("csv comma") << QByteArray("Date,Payee,Amount\n2026-01-01,x,1\n") << ImportFormat::Csv;
    QTest::newRow("csv semicolon bom") << QByteArray("\xef\xbb\xbf" "Datum;Betrag\n") << ImportFormat::Csv;
    QTest::newRow("csv tab") << QByteArray("Date\tAmount\n") << ImportFormat::Csv;
    QTest::newRow("ofx sgml") << QByteArray("OFXHEADER:100\nDATA:OFXSGML\n<OFX>") << ImportFormat::Ofx;
    QTest::newRow("ofx xml") << QByteArray("<?xml version=\"1.0\"?>\n<?OFX OFXHEADER=\"200\"?>\n<OFX>")
                             << ImportFormat::Ofx;
    QTest::newRow("qif bank") << QByteArray("!Type:Bank\nD1/5'24\n^\n") << ImportFormat::Qif;
    QTest::newRow("qif account") << QByteArray("\n!Account\nNChecking\n^\n") << ImportFormat::Qif;
    // A name says nothing: a CSV file named .qif is CSV.
    QTest::newRow("plain words") << QByteArray("hello world\n") << ImportFormat::Unknown;
    QTest::newRow("empty") << QByteArray() << ImportFormat::Unknown;
}

void TestBankFiles::recognise()
{
    QFETCH(QByteArray, content);
    QFETCH(ImportFormat, format);
    // Every content is written under the same .qif name, so only the bytes decide the format.
    QCOMPARE(BankFiles::recognise(book->writeFile(QStringLiteral("file.qif"), content)), format);
}

void TestBankFiles::csvReader_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<char>("separator");
    QTest::addColumn<QStringList>("records");  // fields joined by "|", then " @line"
    // The number after @ is the physical line on which a record starts.
    QTest::newRow("plain LF") << QByteArray("a,b,c\n1,2,3\n") << ',' << QStringList{"a|b|c @1", "1|2|3 @2"};
    QTest::newRow("CRLF, no last line end") << QByteArray("a,b\r\n1,2") << ',' << QStringList{"a|b @1", "1|2 @2"};
    QTest::newRow("separator in quotes") << QByteArray("\"x,y\",z\n") << ',' << QStringList{"x,y|z @1"};
    QTest::newRow("doubled quotes") << QByteArray("\"say \"\"hi\"\"\",2\n") << ','
                                    << QStringList{"say \"hi\"|2 @1"};
    QTest::newRow("line ends in quotes") << QByteArray("\"one\r\ntwo\",3\nnext,4\n") << ','
                                         << QStringList{"one\ntwo|3 @1", "next|4 @3"};
    QTest::newRow("empty fields") << QByteArray(",,\n\"\",x,\n") << ',' << QStringList{"|| @1", "|x| @2"};
    QTest::newRow("blank lines skipped") << QByteArray("a;b\n\n\r\nc;d\n") << ';' << QStringList{"a|b @1", "c|d @4"};
    // With a tab separator, the comma is ordinary text.
    QTest::newRow("tab") << QByteArray("a\tb,c\n") << '\t' << QStringList{"a|b,c @1"};
    // The byte-order mark is dropped and is not part of the first field.
    QTest::newRow("bom") << QByteArray("\xef\xbb\xbf" "a,b\n") << ',' << QStringList{"a|b @1"};
    QTest::newRow("quoted then CRLF") << QByteArray("\"a\"\r\n\"b\"\r\n") << ',' << QStringList{"a @1", "b @2"};
    QTest::newRow("utf-8 text") << QByteArray("M\xc3\xbcller,\xe2\x82\xac\n") << ','
                                << QStringList{QString::fromUtf8("Müller|€ @1")};
}

void TestBankFiles::csvReader()
{
    QFETCH(QByteArray, content);
    QFETCH(char, separator);
    QFETCH(QStringList, records);
    QBuffer buffer(&content);
    buffer.open(QIODevice::ReadOnly);
    CsvReader reader(&buffer, separator);
    QStringList read;
    QStringList fields;
    while (reader.next(fields))
        read << fields.join(QLatin1Char('|')) + QStringLiteral(" @%1").arg(reader.line());
    QCOMPARE(read, records);
    // position() equals the buffer size, which proves that the reader consumed every byte, a final
    // line with no line end included.
    QCOMPARE(reader.position(), qint64(content.size()));
}

void TestBankFiles::readAmount_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QChar>("decimal");
    QTest::addColumn<int>("problem");
    QTest::addColumn<qint64>("cents");
    // Problems are compared as ints so that a failing QCOMPARE prints a number.
    const int none = int(Money::Problem::None);
    QTest::newRow("plain") << "12.34" << QChar('.') << none << qint64(1234);
    QTest::newRow("negative grouped") << "-1,234.56" << QChar('.') << none << qint64(-123456);
    QTest::newRow("german") << "-1.234,56" << QChar(',') << none << qint64(-123456);
    // A trailing minus sign and parentheses both make the amount negative. For example, "12,50-"
    // with a decimal comma gives −1250 cents.
    QTest::newRow("sign behind") << "12,50-" << QChar(',') << none << qint64(-1250);
    QTest::newRow("parentheses") << "(7.00)" << QChar('.') << none << qint64(-700);
    // Currency text in front or behind is ignored, and so is a space used for grouping. "EUR 1
    // 234,00" gives 123400 cents.
    QTest::newRow("currency") << "EUR 1 234,00" << QChar(',') << none << qint64(123400);
    QTest::newRow("currency behind") << "9.99 $" << QChar('.') << none << qint64(999);
    // A third decimal is refused, not rounded, so "1.005" gives a problem instead of 100 or 101
    // cents.
    QTest::newRow("three decimals") << "1.005" << QChar('.') << int(Money::Problem::TooManyDecimals) << qint64(0);
    QTest::newRow("too large") << "10000000000000.00" << QChar('.') << int(Money::Problem::TooLarge) << qint64(0);
    QTest::newRow("words") << "n/a" << QChar('.') << int(Money::Problem::NotNumber) << qint64(0);
    QTest::newRow("empty") << " " << QChar('.') << int(Money::Problem::Empty) << qint64(0);
}

void TestBankFiles::readAmount()
{
    QFETCH(QString, text);
    QFETCH(QChar, decimal);
    QFETCH(int, problem);
    QFETCH(qint64, cents);
    qint64 read = 0;
    QCOMPARE(int(BankReading::readAmount(text, decimal, &read)), problem);
    // The cents are compared only for readable amounts, because a refused amount does not promise
    // a value.
    if (problem == int(Money::Problem::None))
        QCOMPARE(read, cents);
}

void TestBankFiles::sniff_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QByteArray>("encoding");
    QTest::addColumn<bool>("sure");
    QTest::addColumn<bool>("header");
    QTest::addColumn<QStringList>("dateFormats");
    QTest::addColumn<QChar>("decimal");
    QTest::newRow("us comma") << "us_comma.csv" << QChar(',') << QByteArray("UTF-8") << true << true
                              << QStringList{"MM/dd/yyyy"} << QChar('.');
    QTest::newRow("german bom") << "de_semicolon_bom.csv" << QChar(';') << QByteArray("UTF-8") << true << true
                                << QStringList{"d.M.yyyy"} << QChar(',');
    QTest::newRow("latin-1") << "de_latin1.csv" << QChar(';') << QByteArray("Windows-1252") << false << true
                             << QStringList{"d.M.yyyy"} << QChar(',');
    QTest::newRow("tab debit credit") << "debit_credit.tsv" << QChar('\t') << QByteArray("UTF-8") << true << true
                                      << QStringList{"yyyy-MM-dd"} << QChar('.');
    QTest::newRow("ambiguous dates") << "ambiguous.csv" << QChar(',') << QByteArray("UTF-8") << true << true
                                     << QStringList{"dd/MM/yyyy", "MM/dd/yyyy"} << QChar('.');
    // The first rows read either way; the last one decides.
    QTest::newRow("day in the last row") << "late_day.csv" << QChar(',') << QByteArray("UTF-8") << true << true
                                         << QStringList{"dd/MM/yyyy"} << QChar('.');
    QTest::newRow("no header") << "no_header.csv" << QChar(',') << QByteArray("UTF-8") << true << false
                               << QStringList{"yyyy-MM-dd"} << QChar('.');
}

void TestBankFiles::sniff()
{
    QFETCH(QString, file);
    QFETCH(QChar, separator);
    QFETCH(QByteArray, encoding);
    QFETCH(bool, sure);
    QFETCH(bool, header);
    QFETCH(QStringList, dateFormats);
    QFETCH(QChar, decimal);
    QCOMPARE(BankFiles::recognise(fixture(file)), ImportFormat::Csv);
    const CsvLayout layout = BankFiles::sniffCsv(fixture(file));
    QCOMPARE(layout.separator, separator);
    QCOMPARE(layout.encoding, encoding);
    QCOMPARE(layout.encodingSure, sure);
    QCOMPARE(layout.hasHeader, header);
    QCOMPARE(layout.dateFormats, dateFormats);
    QCOMPARE(layout.dateFormat, dateFormats.value(0));
    QCOMPARE(layout.decimalSign, decimal);
    QVERIFY(!layout.sample.isEmpty());
    // The header has as many entries as the first sample row, even for a file without a header
    // line.
    QCOMPARE(layout.header.size(), layout.sample.at(0).size());
    // csvSample with the sniffed layout reproduces the sniffed sample, so a layout the user edits
    // can be re-read the same way.
    QCOMPARE(BankFiles::csvSample(fixture(file), layout), layout.sample);
    // Only the Windows-1252 file has encodingSure false. Forcing UTF-8 on it must produce
    // replacement characters that the sniffed encoding avoids.
    if (!sure) {
        // Read as UTF-8, the other letters are replacement characters.
        CsvLayout utf8 = layout;
        utf8.encoding = "UTF-8";
        QVERIFY(BankFiles::csvSample(fixture(file), utf8).at(0).join(QString()).contains(QChar(0xfffd)));
        QVERIFY(!layout.sample.at(0).join(QString()).contains(QChar(0xfffd)));
    }
}

void TestBankFiles::csvRows_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("us comma") << "us_comma.csv"
                              << QStringList{"2 2026-01-15 -450 Corner Bakery||||",
                                             "3 2026-01-15 -450 Corner Bakery||||",
                                             "4 2026-01-20 -125000 Rent, January|flat 3\nsecond floor|||",
                                             "6 2026-01-31 250000 ACME \"Payroll\" Inc|salary|||"};
    QTest::newRow("german bom") << "de_semicolon_bom.csv"
                                << QStringList{QString::fromUtf8("2 2026-01-02 -320 Bäckerei Krümel|Brötchen|||"),
                                               "3 2026-01-15 -123456 Stadtwerke|Strom Januar|||",
                                               "4 2026-01-31 275000 Arbeitgeber GmbH|Gehalt|||"};
    QTest::newRow("latin-1") << "de_latin1.csv"
                             << QStringList{QString::fromUtf8("2 2026-02-03 -1999 Müller & Söhne||||"),
                                            QString::fromUtf8("3 2026-02-04 -750 Café Straße||||"),
                                            QString::fromUtf8("4 2026-02-28 42 Zinsen €||||")};
    // With separate debit and credit columns, a debit becomes negative cents and a credit
    // positive. The third text field is the category.
    QTest::newRow("debit and credit") << "debit_credit.tsv"
                                      << QStringList{"2 2026-03-01 -4510 Grocer||food||",
                                                     "3 2026-03-02 180000 Employer||wages||",
                                                     "4 2026-03-03 -1200 Grocer||garden gnomes||"};
    QTest::newRow("day in the last row") << "late_day.csv"
                                         << QStringList{"2 2026-02-01 -1000 Shop A||||",
                                                        "3 2026-04-03 -2000 Shop B||||",
                                                        "4 2026-05-13 -3000 Shop C||||"};
}

void TestBankFiles::csvRows()
{
    QFETCH(QString, file);
    QFETCH(QStringList, rows);
    const CsvLayout layout = BankFiles::sniffCsv(fixture(file));
    const CsvMapping mapping = BankFiles::mappingFromHeader(layout.header);
    QVERIFY(mapping.complete());
    auto source = BankFiles::open(fixture(file), ImportFormat::Csv, layout, mapping);
    QCOMPARE(source->problem(), QString());
    QCOMPARE(readRows(*source), rows);
    // The source reports having read the whole file.
    QCOMPARE(source->position(), source->size());
}

void TestBankFiles::csvWholeFileRefused()
{
    CsvLayout layout = BankFiles::sniffCsv(fixture(QStringLiteral("no_header.csv")));
    // Without names in a header the columns are the user's to choose.
    CsvMapping mapping = BankFiles::mappingFromHeader(layout.header);
    // Without an amount or date column, open() still returns a source. Its problem() is set and
    // next() yields nothing.
    QVERIFY(!mapping.complete());
    auto source = BankFiles::open(fixture(QStringLiteral("no_header.csv")), ImportFormat::Csv, layout, mapping);
    QVERIFY(!source->problem().isEmpty());
    ImportRow row;
    QVERIFY(!source->next(row));

    mapping.date = 0;
    mapping.payee = 1;
    mapping.amount = 2;
    source = BankFiles::open(fixture(QStringLiteral("no_header.csv")), ImportFormat::Csv, layout, mapping);
    QCOMPARE(readRows(*source), (QStringList{"1 2026-04-01 -1200 Cinema||||", "2 2026-04-02 350 Refund||||",
                                             "3 2026-04-03 -2590 Bookshop||||"}));

    // Rows that cannot be read carry their reasons.
    const QString path = book->writeFile(QStringLiteral("bad.csv"), "Date,Payee,Amount\n2026-05-01,A,x\n,B,1\n"
                                                             "2026-13-01,C,1\n2026-05-02,D,1.999\n");
    layout = BankFiles::sniffCsv(path);
    // Fixes the date format so that the row with month 13 is judged against yyyy-MM-dd.
    layout.dateFormat = QStringLiteral("yyyy-MM-dd");
    source = BankFiles::open(path, ImportFormat::Csv, layout, BankFiles::mappingFromHeader(layout.header));
    // Bad rows are still yielded, with their reason in the last field. An unreadable amount leaves
    // 0 cents, a missing or unreadable date leaves the date empty, and the amount 1 reads as 100
    // cents.
    QCOMPARE(readRows(*source),
             (QStringList{"2 2026-05-01 0 A||||Amount \"x\" is not an amount", "3  100 B||||no date",
                          "4  100 C||||the date \"2026-13-01\" is not of the form yyyy-MM-dd",
                          "5 2026-05-02 0 D||||Amount \"1.999\" has more than two decimals"}));
}

void TestBankFiles::statementRows_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<ImportFormat>("format");
    QTest::addColumn<QStringList>("rows");
    // Rows keep the file's order, not date order: the row of 2026-01-20 comes after the one of
    // 2026-01-31. The FITID fills the fourth text field.
    QTest::newRow("ofx 1 sgml") << "statement_v1.ofx" << ImportFormat::Ofx
                                << QStringList{"1 2026-01-05 -450 Corner Bakery|Card 1234||TX1001|",
                                               "2 2026-01-05 -450 Corner Bakery|Card 1234||TX1002|",
                                               "3 2026-01-31 250000 Employer|Salary January||TX1003|",
                                               "4 2026-01-20 -125000 Landlord|||TX1004|"};
    QTest::newRow("ofx 2 xml") << "statement_v2.qfx" << ImportFormat::Ofx
                               << QStringList{QString::fromUtf8("1 2026-02-07 -1999 Bookshop & Café|Novel||B-2001|"),
                                              "2 2026-02-15 42 Interest|||B-2002|",
                                              "3 2026-02-28 -6000 Electricity|February||B-2003|"};
    // Splits are rows of their own; the apostrophe year, a full year and a
    // short one are read; a transfer keeps its bracketed account name.
    QTest::newRow("qif with splits") << "splits.qif" << ImportFormat::Qif
                                     << QStringList{"2 2026-01-05 -450 Corner Bakery||food||",
                                                    "7 2026-01-06 150000 Employer|January pay|wages||",
                                                    "13 2026-01-07 -7000 Supermarket|weekly food|food||",
                                                    "13 2026-01-07 -3000 Supermarket|household|other expenditure||",
                                                    "25 2026-01-08 -20000 Transfer to savings||[Savings]||",
                                                    "30 2026-01-09 -500 Kiosk||||",
                                                    "34  -100 Bad date||||the date \"13/45'26\" cannot be read",
                                                    "38 2026-01-10 -2000 Split wrong||food||the splits add up to "
                                                    "-40.00, not to the total -50.00",
                                                    "38 2026-01-10 -2000 Split wrong||food||the splits add up to "
                                                    "-40.00, not to the total -50.00"};
}

void TestBankFiles::statementRows()
{
    QFETCH(QString, file);
    QFETCH(ImportFormat, format);
    QFETCH(QStringList, rows);
    QCOMPARE(BankFiles::recognise(fixture(file)), format);
    // OFX and QIF need no layout or mapping, so open() takes only the path and the format.
    auto source = BankFiles::open(fixture(file), format);
    QCOMPARE(readRows(*source), rows);
    // problem() is the whole-file reason. Reasons for single rows do not set it, so it stays empty
    // here.
    QCOMPARE(source->problem(), QString());
    QCOMPARE(source->position(), source->size());
}

void TestBankFiles::statementRefused_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<ImportFormat>("format");
    QTest::newRow("ofx without statement") << QByteArray("OFXHEADER:100\nDATA:OFXSGML\n\n<OFX>\n</OFX>\n")
                                           << ImportFormat::Ofx;
    QTest::newRow("ofx that is not") << QByteArray("just some words\n") << ImportFormat::Ofx;
    QTest::newRow("qif of categories only") << QByteArray("!Type:Cat\nNfood\n^\n") << ImportFormat::Qif;
    QTest::newRow("unknown") << QByteArray("words\n") << ImportFormat::Unknown;
}

void TestBankFiles::statementRefused()
{
    QFETCH(QByteArray, content);
    QFETCH(ImportFormat, format);
    auto source = BankFiles::open(book->writeFile(QStringLiteral("file"), content), format);
    ImportRow row;
    // Reads to the end first, so the check holds whether the problem is found on open or while
    // reading.
    while (source->next(row)) {
    }
    QVERIFY(!source->problem().isEmpty());
}

void TestBankFiles::mappingFromHeader_data()
{
    QTest::addColumn<QStringList>("header");
    // The expected ints follow the order in the comment; -1 marks a column that was not found.
    QTest::addColumn<QList<int>>("expected");  // date, amount, debit, credit, payee, category, memo
    QTest::newRow("english") << QStringList{"Date", "Description", "Amount", "Memo"}
                             << QList<int>{0, 2, -1, -1, 1, -1, 3};
    QTest::newRow("english debit credit") << QStringList{"Posting Date", "Payee", "Debit", "Credit", "Category"}
                                          << QList<int>{0, -1, 2, 3, 1, 4, -1};
    // Buchungstag at 0 becomes the date. Valuta is not used for any field.
    QTest::newRow("german") << QStringList{"Buchungstag", "Valuta", "Auftraggeber/Empfänger", "Verwendungszweck",
                                           "Betrag (EUR)"}
                            << QList<int>{0, 4, -1, -1, 2, -1, 3};
    QTest::newRow("german soll haben") << QStringList{"Datum", "Buchungstext", "Soll", "Haben"}
                                       << QList<int>{0, -1, 2, 3, 1, -1, -1};
    QTest::newRow("nothing known") << QStringList{"A", "B", "C"} << QList<int>{-1, -1, -1, -1, -1, -1, -1};
}

void TestBankFiles::mappingFromHeader()
{
    QFETCH(QStringList, header);
    QFETCH(QList<int>, expected);
    const CsvMapping m = BankFiles::mappingFromHeader(header);
    QCOMPARE((QList<int>{m.date, m.amount, m.debit, m.credit, m.payee, m.category, m.memo}), expected);
}

void TestBankFiles::savedMappings()
{
    const QStringList header{"When", "Who", "How much"};
    CsvMapping mapping;
    mapping.date = 0;
    mapping.payee = 1;
    mapping.amount = 2;
    BankFiles::saveMapping(QStringLiteral("My bank"), header, mapping);

    CsvMapping found;
    QString name;
    // Found by the header's signature (case and blanks do not matter) and by name.
    QVERIFY(BankFiles::savedMapping(BankFiles::headerSignature({" when", "WHO", "How much "}), &found, &name));
    QCOMPARE(name, QStringLiteral("My bank"));
    QCOMPARE((QList<int>{found.date, found.payee, found.amount, found.debit}), (QList<int>{0, 1, 2, -1}));
    found = CsvMapping();
    QVERIFY(BankFiles::savedMapping(QStringLiteral("My bank"), &found));
    QCOMPARE(found.amount, 2);
    QVERIFY(!BankFiles::savedMapping(QStringLiteral("Other bank"), &found));

    // The name moves to the mapping saved under it last.
    BankFiles::saveMapping(QStringLiteral("My bank"), {"Date", "Amount", "Payee"}, BankFiles::mappingFromHeader({"Date", "Amount", "Payee"}));
    QVERIFY(!BankFiles::savedMapping(BankFiles::headerSignature(header), &found));
    QVERIFY(BankFiles::savedMapping(QStringLiteral("My bank"), &found));
    QCOMPARE(found.amount, 1);
    // The mappings are kept in the file at AppPaths::configPath, which lies in the test's own
    // folder.
    QVERIFY(QFile::exists(AppPaths::configPath()));
}

QTEST_MAIN(TestBankFiles)
#include "tst_bankfiles.moc"
