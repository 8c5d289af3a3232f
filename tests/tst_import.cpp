/*
 * Drives the main window's File > Import wizard from end to end against a throwaway book, then
 * checks what reaches the account tables, the log, the status bar, the recorded message boxes and
 * the wizard's outcome. Each test writes a file of pipe-separated 48-field lines into the book's
 * folder, sets the window's current account and type, and clears the recorded message boxes. It
 * then calls importThrough, which installs an ImportDriver::Runner that steps through the pages
 * with their defaults and fills a BankImport::Outcome. init builds a book with four accounts of
 * types 0, 1, 2 and 4; cleanup deletes it, so each test starts from empty tables. Data-driven
 * tests cover the column layout of each account type, number fields holding text, and files that
 * are not UTF-8.
 */
#include <QFile>
#include <QRegularExpression>
#include <QSqlRecord>
#include <QStatusBar>
#include <QtTest>
#include <csignal>
#include <sys/resource.h>

#include "support/msgbox.h"
#include "app/uimainwindow.h"
#include "import/importrun.h"
#include "importdriver.h"
#include "searchfixture.h"
#include "testsupport.h"

namespace {
// One import line: 48 fields, the given positions filled.
QString importLine(const QMap<int, QString> &fields)
{
    // QMap::value gives an empty string for any position not in the map, so a map with keys 0 and
    // 6 still yields 48 fields joined by 47 pipes.
    QStringList parts;
    for (int i = 0; i < 48; ++i)
        parts << fields.value(i);
    return parts.join(QLatin1Char('|'));
}

// Fills the positions a cash account reads. Count 1 goes at 10, purchase type 9 at 21, and partner
// name Wallet with ID -1 at 46 and 47; the expected rows show these as Amount=1, PurchaseType=9,
// AccName=Wallet and AccNamID=-1.
QString cashLine(const QString &date, const QString &category, const QString &income, const QString &expense,
                 const QString &name)
{
    return importLine({{0, date}, {1, category}, {2, income}, {3, expense}, {6, name}, {10, "1"}, {21, "9"},
                       {46, "Wallet"}, {47, "-1"}});
}

// Every column of the rows of table, "column=value" joined by blanks, in ID order.
QStringList rows(const QString &table)
{
    QStringList out;
    QSqlQuery query;
    // A failed query comes back as a one-element list holding the error text, so a QCOMPARE
    // against expected rows prints the reason instead of just a mismatch.
    if (!query.exec(QStringLiteral("SELECT * FROM %1 ORDER BY ID").arg(Database::quoteName(table))))
        return {query.lastError().text()};
    while (query.next()) {
        QStringList cells;
        // Each value goes through toString, so a NULL column prints as an empty value, as in
        // "Contributive=" in the expected rows.
        for (int i = 0; i < query.record().count(); ++i)
            cells << query.record().fieldName(i) + QLatin1Char('=') + query.value(i).toString();
        out << cells.join(QLatin1Char(' '));
    }
    return out;
}
}

// File > Import through the wizard's pages as they come, up to the result;
// what the store did, and the preview's refused rows ("Line n: reason").
BankImport::Outcome importThrough(MainWindow &window, const QString &path, QStringList *refusals = nullptr)
{
    // The runner must stay alive while doImport runs, since doImport is where the wizard it drives
    // is opened; the outcome is filled through the pointer handed to throughDefaults.
    BankImport::Outcome outcome;
    ImportDriver::Runner runner(path, ImportDriver::throughDefaults(&outcome, refusals));
    window.doImport();
    return outcome;
}

// Every test gets a fresh book from init, so IDs in the expected rows start either from the row
// the test adds itself or from 0 in an empty table.
class TestImport : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void goodAndBadLines();
    void refusedInsertDoesNotStopTheImport();
    void rolledBackImportKeepsNothing();
    void fullDiskKeepsNothing();
    void layouts_data();
    void layouts();
    void numberFieldsThatAreNotNumbers_data();
    void numberFieldsThatAreNotNumbers();
    void fileThatIsNotUtf8_data();
    void fileThatIsNotUtf8();
    void noFileChosen_data();
    void noFileChosen();
    void noCurrentAccount();

private:
    QString writeFile(const QByteArray &content);
    // Created in init and deleted in cleanup; writeFile and the log checks read its folder and log
    // through it.
    TestBook *book = nullptr;
};

void TestImport::init()
{
    // Any warning matching "No matching signal" fails the running test, so a connect to a signal
    // that does not exist cannot go unnoticed.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("No matching signal")));
    book = new TestBook;
    // The second argument is the account type: Wallet 0, Savings 1, Debit 2, Loans 4, matching the
    // types used in layouts_data.
    QVERIFY(addAccount(QStringLiteral("Wallet"), 0));
    QVERIFY(addAccount(QStringLiteral("Savings"), 1));
    QVERIFY(addAccount(QStringLiteral("Debit"), 2));
    QVERIFY(addAccount(QStringLiteral("Loans"), 4));
    // Written after all four accounts exist, so the config covers them.
    book->writeConfig();
}

void TestImport::cleanup()
{
    // Resets the file chooser that noFileChosen replaces, so its lambda does not carry over into
    // later tests.
    ImportFile::setChooser({});
    delete book;
    book = nullptr;
}

QString TestImport::writeFile(const QByteArray &content)
{
    // Every call writes the same file name, and Truncate drops any earlier content; an open
    // failure returns an empty path.
    const QString path = book->path() + QStringLiteral("/records.txt");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    file.write(content);
    return path;
}

void TestImport::goodAndBadLines()
{
    // An existing row: imported rows follow its ID.
    QVERIFY(addRow("Wallet", {"ID", "ExchangeDate", "ItemOfInExp", "Income", "Expense"},
                   {5, "2010-01-01 00:00:00", 16, 100, 0}));

    const QString good = cashLine("2010-03-05 12:00:00", "food", "0", "12.5", "rice");
    const QString unknown = cashLine("2010-03-05 13:00:00", "no such category", "0", "0.1", "tea");
    const QString utf8 = cashLine("2010-03-06 08:00:00", "water", "0", "3", QStringLiteral("Brötchen 米饭"));
    // Sections 0 to 46 keep the first 47 fields and drop the last.
    const QString fields47 = good.section(QLatin1Char('|'), 0, 46);
    const QString fields49 = good + QStringLiteral("|x");
    // A comma as the decimal mark is not accepted as a number.
    const QString notNumber = cashLine("2010-03-07 08:00:00", "food", "0", "12,5", "bread");
    const QString noAmount = cashLine("2010-03-07 09:00:00", "food", "", "2", "salt");
    // The month and day lack leading zeros, so the date does not fit yyyy-MM-dd.
    const QString badDate = cashLine("2010-3-7 08:00:00", "food", "0", "2", "milk");
    const QString noDate = cashLine("yesterday", "food", "0", "2", "milk");
    // Empty count, purchase type and partner: 0, 0 and a record on its own.
    const QString noNumbers = importLine({{0, "2010-03-08 08:00:00"}, {1, "food"}, {2, "0"}, {3, "4"}, {6, "eggs"}});

    const QStringList lines = {good,      unknown,  QString(), fields47, fields49, utf8,
                               notNumber, noAmount, badDate,   noDate,   noNumbers};
    // Windows line ends and a trailing empty line.
    const QString path = writeFile((lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n\r\n")).toUtf8());
    MainWindow window;
    window.currentAccount = QStringLiteral("Wallet");
    window.currentAccountType = 0;
    MsgBox::reset();
    QStringList refusals;
    const BankImport::Outcome outcome = importThrough(window, path, &refusals);

    QCOMPARE(rows("Wallet"),
             (QStringList{
                 "ID=5 ExchangeDate=2010-01-01 00:00:00 ItemOfInExp=16 Income=100 Expense=0 NameOfCommodity= Amount= "
                 "Contributive= ShareIn= Purpose= Description= PurchaseType= AccName= AccNamID=",
                 "ID=6 ExchangeDate=2010-03-05 12:00:00 ItemOfInExp=17 Income=0 Expense=12.5 NameOfCommodity=rice "
                 "Amount=1 Contributive= ShareIn= Purpose= Description= PurchaseType=9 AccName=Wallet AccNamID=-1",
                 QStringLiteral("ID=7 ExchangeDate=2010-03-06 08:00:00 ItemOfInExp=20 Income=0 Expense=3 "
                                "NameOfCommodity=Brötchen 米饭 Amount=1 Contributive= ShareIn= Purpose= "
                                "Description= PurchaseType=9 AccName=Wallet AccNamID=-1"),
                 "ID=8 ExchangeDate=2010-03-08 08:00:00 ItemOfInExp=17 Income=0 Expense=4 NameOfCommodity=eggs "
                 "Amount=0 Contributive= ShareIn= Purpose= Description= PurchaseType=0 AccName=Wallet AccNamID=-1",
             }));

    // The ledger shows the account again, imported rows included.
    QCOMPARE(window.modelBill.searchMode, 0);
    // One existing row plus three imported ones.
    QCOMPARE(window.modelBill.rowCount(), 4);

    const QString log = book->logText();
    // Each skipped line by its number in the file and the reason.
    const QStringList skipped = {
        "2 skipped:the book has no category \"no such category\"",
        "3 skipped:the line is empty",
        "4 skipped:47 fields instead of 48",
        "5 skipped:49 fields instead of 48",
        "7 skipped:Expense \"12,5\" is not a number",
        "8 skipped:Income is empty",
        "9 skipped:Date \"2010-3-7 08:00:00\" is not a time stamp of the form yyyy-MM-dd HH:mm:ss",
        "10 skipped:Date \"yesterday\" is not a time stamp of the form yyyy-MM-dd HH:mm:ss",
        "12 skipped:the line is empty",
    };
    for (const QString &entry : skipped)
        QVERIFY2(log.contains(QStringLiteral(":---> Importing line ") + entry + QLatin1Char('\n')), qPrintable(entry));
    // The count equals the nine skipped entries, so no stored line writes an "Importing line"
    // entry.
    QCOMPARE(log.count(QStringLiteral(":---> Importing line ")), skipped.size());

    QCOMPARE(window.statusBar()->currentMessage(), QStringLiteral("Importing data to complete ..."));
    // The result page counts what was done; the preview showed each refused
    // line with its reason.
    QVERIFY(MsgBox::shown().isEmpty());
    QVERIFY(outcome.saved);
    // 3 imported plus 9 refused accounts for all 12 lines of the file.
    QCOMPARE(outcome.imported, 3);
    QCOMPARE(outcome.refused, 9);
    QCOMPARE(refusals, (QStringList{"Line 2: the book has no category \"no such category\"",
                                    "Line 3: the line is empty",
                                    "Line 4: 47 fields instead of 48",
                                    "Line 5: 49 fields instead of 48",
                                    "Line 7: Expense \"12,5\" is not a number",
                                    "Line 8: Income is empty",
                                    "Line 9: Date \"2010-3-7 08:00:00\" is not a time stamp of the form "
                                    "yyyy-MM-dd HH:mm:ss",
                                    "Line 10: Date \"yesterday\" is not a time stamp of the form yyyy-MM-dd "
                                    "HH:mm:ss",
                                    "Line 12: the line is empty"}));
    // No savepoint is left open.
    QSqlQuery query;
    // SQLite refuses BEGIN inside an open transaction, so this succeeding shows the import closed
    // everything it opened.
    QVERIFY(query.exec(QStringLiteral("BEGIN")));
    QVERIFY(query.exec(QStringLiteral("COMMIT")));
}

void TestImport::refusedInsertDoesNotStopTheImport()
{
    QSqlQuery query;
    // RAISE(ABORT) fails only the insert of the line named boom; the surrounding transaction stays
    // usable.
    SQL_OK(query, QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON Wallet WHEN NEW.NameOfCommodity = 'boom' "
                                 "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    const QString boom = cashLine("2010-03-05 12:00:00", "food", "0", "1", "boom");
    const QStringList lines = {cashLine("2010-03-05 11:00:00", "food", "0", "1", "a"), boom,
                               cashLine("2010-03-05 13:00:00", "food", "0", "1", "b")};
    const QString path = writeFile(lines.join(QLatin1Char('\n')).toUtf8());

    MainWindow window;
    window.currentAccount = QStringLiteral("Wallet");
    window.currentAccountType = 0;
    MsgBox::reset();
    const BankImport::Outcome outcome = importThrough(window, path);
    // The rows before and after the refused line are both stored.
    QCOMPARE(TestBook::column(QStringLiteral("SELECT ID || ':' || NameOfCommodity FROM Wallet ORDER BY ID")),
             (QStringList{"0:a", "1:b"}));
    // The result page counts the line the store refused, with its reason.
    QVERIFY(book->logText().contains(QStringLiteral(":---> Insert record failedd:refused")));
    QVERIFY(MsgBox::shown().isEmpty());
    QCOMPARE(outcome.imported, 2);
    QCOMPARE(outcome.refused, 1);
    QCOMPARE(outcome.refusals, QStringList{"Line 2: refused"});
}

// SQLite ends the whole transaction on some failures; the lines after it
// would each be committed on their own.
void TestImport::rolledBackImportKeepsNothing()
{
    QSqlQuery query;
    // RAISE(ROLLBACK) ends the whole transaction, undoing line a as well. Line b must then not be
    // committed on its own.
    SQL_OK(query, QStringLiteral("CREATE TRIGGER full BEFORE INSERT ON Wallet WHEN NEW.NameOfCommodity = 'boom' "
                                 "BEGIN SELECT RAISE(ROLLBACK, 'database or disk is full'); END"));
    const QStringList lines = {cashLine("2010-03-05 11:00:00", "food", "0", "1", "a"),
                               cashLine("2010-03-05 12:00:00", "food", "0", "1", "boom"),
                               cashLine("2010-03-05 13:00:00", "food", "0", "1", "b")};
    const QString path = writeFile(lines.join(QLatin1Char('\n')).toUtf8());

    MainWindow window;
    window.currentAccount = QStringLiteral("Wallet");
    window.currentAccountType = 0;
    MsgBox::reset();
    const BankImport::Outcome outcome = importThrough(window, path);
    // Zero rows: line a was undone by the rollback and line b was never kept.
    QCOMPARE(TestBook::value(QStringLiteral("SELECT COUNT(*) FROM Wallet")).toInt(), 0);
    QCOMPARE(MsgBox::shown().size(), 1);
    QCOMPARE(MsgBox::shown().at(0).icon, QMessageBox::Critical);
    QCOMPARE(MsgBox::shown().at(0).text,
             QStringLiteral("\nThe imported records could not be saved (database or disk is full (the whole "
                            "transaction was rolled back)), nothing was imported!"));
    QVERIFY(!outcome.saved);
    // The status bar reports failure here, unlike the completion message a successful import
    // leaves.
    QCOMPARE(window.statusBar()->currentMessage(), QStringLiteral("Importing data failed"));
    // Writing works again once the import is over.
    QVERIFY(addRow("Wallet", {"ID", "ExchangeDate"}, {0, "2010-01-01 00:00:00"}));
}

void TestImport::fullDiskKeepsNothing()
{
    // Far more rows than the few pages the book may grow by; a small page
    // cache makes SQLite write them out during the import, as a large file
    // does with the usual cache.
    QStringList lines;
    // 20000 lines, each with its own expense and name, far exceeding the small growth the size
    // limit allows.
    for (int i = 0; i < 20000; ++i)
        lines << cashLine("2010-03-05 11:00:00", "food", "0", QString::number(i + 1),
                          QStringLiteral("line %1 of a long file").arg(i));
    const QString path = writeFile(lines.join(QLatin1Char('\n')).toUtf8());

    MainWindow window;
    window.currentAccount = QStringLiteral("Wallet");
    window.currentAccountType = 0;
    QSqlQuery query;
    // Only 10 pages are cached, so SQLite writes pages to the file while the import is still
    // running.
    SQL_OK(query, QStringLiteral("PRAGMA cache_size = 10"));
    MsgBox::reset();
    {
        // Every file of this process may grow to the book's size and a
        // little more.
        FileSizeLimit limit(QFileInfo(book->bookFile()).size() + 64 * 1024);
        // applied shows the limit took effect, so the failure checked below comes from the size
        // limit.
        QVERIFY(limit.applied);
        importThrough(window, path);
    }
    QCOMPARE(TestBook::value(QStringLiteral("SELECT COUNT(*) FROM Wallet")).toInt(), 0);
    QCOMPARE(MsgBox::shown().size(), 1);
    QCOMPARE(MsgBox::shown().at(0).icon, QMessageBox::Critical);
    const QString text = MsgBox::shown().at(0).text;
    QVERIFY2(text.contains(QLatin1String("nothing was imported")), qPrintable(text));
    // Running into the size limit can show up either as an I/O error or as a full disk, so either
    // message passes.
    QVERIFY2(text.contains(QLatin1String("disk I/O error")) || text.contains(QLatin1String("disk is full")),
             qPrintable(text));
    // The book must still pass SQLite's integrity check after the failed write.
    QVERIFY(query.exec(QStringLiteral("PRAGMA integrity_check")) && query.next());
    QCOMPARE(query.value(0).toString(), QStringLiteral("ok"));
}

void TestImport::layouts_data()
{
    QTest::addColumn<QString>("account");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("stored");

    // The line carries a distinct value in every position; each layout keeps
    // only its own columns.
    QTest::newRow("cash ignores card positions")
        << "Wallet" << 0
        << "ID=0 ExchangeDate=2010-03-05 12:00:00 ItemOfInExp=24 Income=1.25 Expense=0 NameOfCommodity=f6 Amount=10 "
           "Contributive=f12 ShareIn=f15 Purpose=f18 Description=f20 PurchaseType=21 AccName=Debit AccNamID=47";
    // Type 5 is not among the account types set up in init, yet the stored row is the same as the
    // cash row.
    QTest::newRow("other uses the cash layout")
        << "Wallet" << 5
        << "ID=0 ExchangeDate=2010-03-05 12:00:00 ItemOfInExp=24 Income=1.25 Expense=0 NameOfCommodity=f6 Amount=10 "
           "Contributive=f12 ShareIn=f15 Purpose=f18 Description=f20 PurchaseType=21 AccName=Debit AccNamID=47";
    // The passbook layout reads positions 7, 14, 16 and 20 and has no count or purchase type.
    QTest::newRow("passbook")
        << "Savings" << 1
        << "ID=0 ExchangeDate=2010-03-05 12:00:00 ItemOfInExp=24 Income=1.25 Expense=0 TradeCode=f7 Operator=f14 "
           "Checker=f16 Description=f20 AccName=Debit AccNamID=47";
    QTest::newRow("card")
        << "Debit" << 2
        << "ID=0 ExchangeDate=2010-03-05 12:00:00 ItemOfInExp=24 Income=1.25 Expense=0 Fee=0.5 BankCode=f8 "
           "TransactionNo=f11 Operator=f14 TransferredTo=f17 HostIndex=f19 Description=f20 PurchaseType=21 "
           "SwipeTheCard=22 AccName=Debit AccNamID=47";
    // The stored InterestRates comes from position 4.
    QTest::newRow("debit-credit")
        << "Loans" << 4
        << "ID=0 ExchangeDate=2010-03-05 12:00:00 ItemOfInExp=24 Income=1.25 Expense=0 InterestRates=4.75 "
           "SourseOfFunds=f9 Person=f13 Description=f20 AccName=Debit AccNamID=47";
}

void TestImport::layouts()
{
    QFETCH(QString, account);
    QFETCH(int, type);
    QFETCH(QString, stored);

    QMap<int, QString> fields;
    for (int i = 0; i < 48; ++i)
        fields[i] = QStringLiteral("f%1").arg(i);
    // Positions 0 to 5 get values the import can parse: date, category, income, expense, rate 4.75
    // and fee 0.5.
    fields[0] = QStringLiteral("2010-03-05 12:00:00");
    fields[1] = QStringLiteral("fish and meat");
    fields[2] = QStringLiteral("1.25");
    fields[3] = QStringLiteral("0");
    fields[4] = QStringLiteral("4.75");
    fields[5] = QStringLiteral("0.5");
    // Numeric positions hold their own index, so Amount=10, PurchaseType=21, SwipeTheCard=22 and
    // AccNamID=47 show the source position.
    for (int i : {10, 21, 22, 47})
        fields[i] = QString::number(i);
    // Debit is an existing account, so the partner is kept as AccName=Debit in every layout.
    fields[46] = QStringLiteral("Debit");
    const QString path = writeFile(importLine(fields).toUtf8());

    MainWindow window;
    window.currentAccount = account;
    window.currentAccountType = type;
    MsgBox::reset();
    const BankImport::Outcome outcome = importThrough(window, path);
    // Exactly one row, whose columns differ by layout even though every layout reads the same
    // line.
    QCOMPARE(rows(account), QStringList{stored});
    QVERIFY(MsgBox::shown().isEmpty());
    QCOMPARE(outcome.imported, 1);
    QCOMPARE(outcome.refused, 0);
}

void TestImport::numberFieldsThatAreNotNumbers_data()
{
    QTest::addColumn<QString>("account");
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("fields"); // "position=text"
    QTest::addColumn<QString>("stored");

    // With an empty partner name the row names its own account, Wallet, with AccNamID=-1.
    QTest::newRow("cash: empty count, purchase type and partner")
        << "Wallet" << 0 << QStringList{"10=", "21=", "46=", "47="}
        << "ID=0 ExchangeDate=2010-03-05 12:00:00 ItemOfInExp=17 Income=0 Expense=2.5 NameOfCommodity=n Amount=0 "
           "Contributive= ShareIn= Purpose= Description=d PurchaseType=0 AccName=Wallet AccNamID=-1";
    QTest::newRow("cash: words and blanks for numbers")
        << "Wallet" << 5 << QStringList{"10=two", "21= ", "46=Debit", "47=x"}
        << "ID=0 ExchangeDate=2010-03-05 12:00:00 ItemOfInExp=17 Income=0 Expense=2.5 NameOfCommodity=n Amount=0 "
           "Contributive= ShareIn= Purpose= Description=d PurchaseType=0 AccName=Wallet AccNamID=-1";
    // Blanks around a number are accepted: " 3 " becomes 3 and " 4" becomes 4.
    QTest::newRow("cash: a partner with its ID is kept")
        << "Wallet" << 0 << QStringList{"10= 3 ", "21=10", "46=Debit", "47= 4"}
        << "ID=0 ExchangeDate=2010-03-05 12:00:00 ItemOfInExp=17 Income=0 Expense=2.5 NameOfCommodity=n Amount=3 "
           "Contributive= ShareIn= Purpose= Description=d PurchaseType=10 AccName=Debit AccNamID=4";
    // The partner ID 3 is dropped when the name is empty, and the row falls back to its own
    // account with -1.
    QTest::newRow("card: empty fee, purchase type, swipe and partner name")
        << "Debit" << 2 << QStringList{"5=", "21=", "22=", "46=", "47=3"}
        << "ID=0 ExchangeDate=2010-03-05 12:00:00 ItemOfInExp=17 Income=0 Expense=2.5 Fee=0 BankCode= "
           "TransactionNo= Operator= TransferredTo= HostIndex= Description=d PurchaseType=0 SwipeTheCard=0 "
           "AccName=Debit AccNamID=-1";
    // Type 3 is not among the account types set up in init; the row is still stored in the card
    // layout of the Debit table.
    QTest::newRow("card: words for fee and codes")
        << "Debit" << 3 << QStringList{"5=none", "21=shop", "22=9a", "46=Wallet", "47=1"}
        << "ID=0 ExchangeDate=2010-03-05 12:00:00 ItemOfInExp=17 Income=0 Expense=2.5 Fee=0 BankCode= "
           "TransactionNo= Operator= TransferredTo= HostIndex= Description=d PurchaseType=0 SwipeTheCard=0 "
           "AccName=Wallet AccNamID=1";
    QTest::newRow("debit-credit: empty interest")
        << "Loans" << 4 << QStringList{"4=", "46=", "47="}
        << "ID=0 ExchangeDate=2010-03-05 12:00:00 ItemOfInExp=17 Income=0 Expense=2.5 InterestRates=0 "
           "SourseOfFunds= Person= Description=d AccName=Loans AccNamID=-1";
    QTest::newRow("debit-credit: interest in words")
        << "Loans" << 4 << QStringList{"4=high", "46=Loans", "47=-1"}
        << "ID=0 ExchangeDate=2010-03-05 12:00:00 ItemOfInExp=17 Income=0 Expense=2.5 InterestRates=0 "
           "SourseOfFunds= Person= Description=d AccName=Loans AccNamID=-1";
}

// A count, a code, a fee, a rate or a partner ID that is not a number is 0
// (an absent partner: the record stands alone); the line is stored.
void TestImport::numberFieldsThatAreNotNumbers()
{
    QFETCH(QString, account);
    QFETCH(int, type);
    QFETCH(QStringList, fields);
    QFETCH(QString, stored);

    // The base line sets only the date, category, income, expense, name and the description at 20;
    // the data row overrides or adds the rest.
    QMap<int, QString> line{{0, "2010-03-05 12:00:00"}, {1, "food"}, {2, "0"}, {3, "2.5"}, {6, "n"}, {20, "d"}};
    for (const QString &field : fields)
        line[field.section(QLatin1Char('='), 0, 0).toInt()] = field.section(QLatin1Char('='), 1);
    const QString path = writeFile(importLine(line).toUtf8());

    MainWindow window;
    window.currentAccount = account;
    window.currentAccountType = type;
    MsgBox::reset();
    const BankImport::Outcome outcome = importThrough(window, path);
    QCOMPARE(rows(account), QStringList{stored});
    QVERIFY(MsgBox::shown().isEmpty());
    QCOMPARE(outcome.imported, 1);
    QCOMPARE(outcome.refused, 0);
}

void TestImport::fileThatIsNotUtf8_data()
{
    QTest::addColumn<QByteArray>("content");
    // A non-zero value is the file line expected in the error message.
    QTest::addColumn<int>("badLine"); // 0: the file is UTF-8 throughout

    // The ä of Käse is written as its two UTF-8 bytes.
    const QByteArray good = cashLine("2010-03-05 12:00:00", "food", "0", "1", QStringLiteral("Käse")).toUtf8();
    // The name goes in through an '@' placeholder after toUtf8, so the raw bytes are inserted as
    // they are instead of being re-encoded from a QString.
    const auto withName = [](const QByteArray &name) {
        QByteArray line = cashLine("2010-03-05 13:00:00", "food", "0", "2", QStringLiteral("@")).toUtf8();
        return line.replace('@', name);
    };
    QTest::newRow("Latin-1 on line 2") << good + "\n" + withName("K\xe4se") + "\n" + good + "\n" << 2;
    QTest::newRow("Latin-1 with Windows line ends")
        << good + "\r\n" + good + "\r\n" + withName("Br\xf6tchen") + "\r\n" << 3;
    QTest::newRow("Latin-1 on the first line") << withName("\xa3 5") + "\n" + good << 1;
    // Lines longer than the piece the check reads at a time.
    QTest::newRow("bad byte far into a long line")
        << good + "\n" + withName(QByteArray(70000, 'a') + "\xe9") + "\n" + good << 2;
    // A lead byte with no continuation byte before the end of the file.
    QTest::newRow("character cut off by the end of the file") << good + "\n" + withName("K\xc3") << 2;
    // A UTF-8 character that straddles two pieces of a long line is fine.
    const QByteArray head = withName("@").left(withName("@").indexOf('@'));
    // Sizes the run of 'a' so that, counted from the start of its line, the two bytes of ä sit at
    // offsets 65534 and 65535.
    QTest::newRow("long UTF-8 line") << good + "\n" + withName(QByteArray(65534 - head.size(), 'a') + "\xc3\xa4")
                                     << 0;
}

// A file with bytes that are not UTF-8 is refused whole: they would be
// stored as replacement characters.
void TestImport::fileThatIsNotUtf8()
{
    QFETCH(QByteArray, content);
    QFETCH(int, badLine);
    const QString path = writeFile(content);

    MainWindow window;
    window.currentAccount = QStringLiteral("Wallet");
    window.currentAccountType = 0;
    MsgBox::reset();
    const BankImport::Outcome outcome = importThrough(window, path);
    // The valid UTF-8 case must store both lines with their text intact.
    if (badLine == 0) {
        QVERIFY(MsgBox::shown().isEmpty());
        QCOMPARE(outcome.imported, 2);
        const QStringList names = TestBook::column(QStringLiteral("SELECT NameOfCommodity FROM Wallet ORDER BY ID"));
        QCOMPARE(names.size(), 2);
        QCOMPARE(names.at(0), QStringLiteral("Käse"));
        // Only the tail is checked, since the name is over 65000 bytes long.
        QVERIFY(names.at(1).endsWith(QStringLiteral("aaä")));
        return;
    }
    // Refusal covers the whole file, including the good lines before the bad one.
    QCOMPARE(rows(QStringLiteral("Wallet")), QStringList());
    // Refused before the preview: nothing is stored.
    QVERIFY(!outcome.saved);
    QCOMPARE(MsgBox::shown().size(), 1);
    QCOMPARE(MsgBox::shown().at(0).icon, QMessageBox::Critical);
    QCOMPARE(MsgBox::shown().at(0).title, QStringLiteral("Import Data"));
    QCOMPARE(MsgBox::shown().at(0).text, QStringLiteral("\nLine %1 of the file is not UTF-8 text, nothing was "
                                                        "imported!\nSave the file as UTF-8 text and import it again.")
                                             .arg(badLine));
    QCOMPARE(window.statusBar()->currentMessage(), QStringLiteral("Importing data failed"));
    const QString log = book->logText();
    QVERIFY(log.contains(QStringLiteral(":---> Importing data refused, line %1 is not UTF-8 text\n").arg(badLine)));
    // No line was taken up one by one, since the file was refused before that step.
    QVERIFY(!log.contains(QStringLiteral("Importing line")));
}

void TestImport::noFileChosen_data()
{
    QTest::addColumn<bool>("cancelled");
    QTest::newRow("cancelled file dialog") << true;
    QTest::newRow("file that does not exist") << false;
}

void TestImport::noFileChosen()
{
    QFETCH(bool, cancelled);
    // An empty path stands for a cancelled dialog; otherwise the path names a file that was never
    // written.
    const QString path = cancelled ? QString() : book->path() + QStringLiteral("/missing.txt");
    // doImport gets this path from the lambda without any dialog; the path is captured by value.
    ImportFile::setChooser([path](QWidget *) { return path; });
    MainWindow window;
    window.currentAccount = QStringLiteral("Wallet");
    window.currentAccountType = 0;
    MsgBox::reset();
    // No runner is installed, because the error box is expected before any wizard page.
    window.doImport();
    QCOMPARE(MsgBox::shown().size(), 1);
    QCOMPARE(MsgBox::shown().at(0).icon, QMessageBox::Critical);
    QCOMPARE(MsgBox::shown().at(0).title, QStringLiteral("Error"));
    QCOMPARE(MsgBox::shown().at(0).text, QStringLiteral("\nOpen the book text file error!"));
    QCOMPARE(rows(QStringLiteral("Wallet")), QStringList());
}

// Without an account shown, the wizard asks for one.
void TestImport::noCurrentAccount()
{
    const QString path = writeFile(cashLine("2010-03-05 12:00:00", "food", "0", "1", "a").toUtf8());
    MainWindow window;
    QVERIFY(window.currentAccount.isEmpty());
    MsgBox::reset();
    // Advances one page, expects the account page with nothing selected and Next disabled, then
    // cancels the wizard.
    ImportDriver::Runner runner(path, [](ImportWizard &wizard) {
        QVERIFY(ImportDriver::next(wizard));
        QCOMPARE(wizard.currentId(), int(ImportWizard::AccountPage));
        QCOMPARE(wizard.findChild<QComboBox *>(QStringLiteral("cBox_account"))->currentIndex(), -1);
        QVERIFY(!wizard.button(QWizard::NextButton)->isEnabled());
        wizard.reject();
    });
    window.doImport();
    // ran proves the callback executed; without this check the checks inside it could be skipped
    // silently.
    QVERIFY(runner.ran);
    QVERIFY(MsgBox::shown().isEmpty());
    QCOMPARE(rows(QStringLiteral("Wallet")), QStringList());
}

QTEST_MAIN(TestImport)
#include "tst_import.moc"
