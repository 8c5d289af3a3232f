// The import wizard driven as a user would: a bank's CSV file with its own
// column names mapped, categories created, the preview with refused rows and
// duplicates, rows left out, the refused rows saved, and a large import that
// is cancelled or runs while the window keeps answering.
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSqlRecord>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

#include "app/uimainwindow.h"
#include "importdriver.h"
#include "searchfixture.h"
#include "store/money.h"
#include "support/moneyformat.h"
#include "support/msgbox.h"
#include "testsupport.h"

namespace {

// The records of an account as the ledger keeps them: day, category,
// income, expense and remark, in ID order.
QStringList stored(const QString &account)
{
    // Income and Expense are joined as SQLite text, so whole amounts read "2500" and fractional
    // ones "12.5" in the expected lists. A null Description becomes an empty field. The account
    // name is a table name, so it is quoted before being put into the statement.
    return TestBook::column(QStringLiteral("SELECT ExchangeDate || '|' || ItemOfInExp || '|' || Income || '|' || "
                                           "Expense || '|' || IFNULL(Description, '') FROM %1 ORDER BY ID")
                                .arg(Database::quoteName(account)));
}

// Every row of every table of the book.
QStringList dump()
{
    QStringList out;
    // Every table is listed, the undo history included, so a comparison of two dumps also sees any
    // step written to the history.
    for (const QString &table :
         TestBook::column(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"))) {
        QSqlQuery query;
        // On a failing statement the dump is just the error text, so comparing it with an earlier
        // dump fails and shows that text.
        if (!query.exec(QStringLiteral("SELECT * FROM %1").arg(Database::quoteName(table))))
            return {query.lastError().text()};
        while (query.next()) {
            // Each line starts with its table's name, so rows of different tables with equal cells
            // stay apart after sorting.
            QStringList cells{table};
            for (int i = 0; i < query.record().count(); ++i)
                cells << query.value(i).toString();
            out << cells.join(QLatin1Char('|'));
        }
    }
    // Sorting makes two dumps equal whenever they hold the same rows, in whatever order the tables
    // return them.
    out.sort();
    return out;
}

// Finds a descendant of the wizard by object name and type. It returns null when there is none,
// and the tests use the result without checking it.
template <typename T>
T *child(ImportWizard &wizard, const char *name)
{
    return wizard.findChild<T *>(QLatin1String(name));
}

} // namespace

// Each test gets a fresh book from init(), with one account "Giro" of type 1, and loses it in
// cleanup().
class TestImportWizard : public QObject
{
    Q_OBJECT
private slots:
    // Any warning matching this text fails the current test. It catches slots connected by name
    // that find no signal to connect to.
    void init();
    void cleanup();

    void csvWithOwnColumnsEndToEnd();
    void previewMarksRefusedAndDuplicates();
    void otherKindsOfFile_data();
    void otherKindsOfFile();
    void layoutChoices_data();
    void layoutChoices();
    void largeImportKeepsTheWindowAnswering();
    void cancelWhileStoringLeavesTheBookAsItWas();

private:
    // A CSV file of rows lines with plainly named columns.
    QString largeFile(int rows);
    // Owned by the test object: created in init(), deleted in cleanup(), and null between tests.
    TestBook *book = nullptr;
};

void TestImportWizard::init()
{
    QTest::failOnWarning(QRegularExpression(QStringLiteral("No matching signal")));
    book = new TestBook;
    // Type 1 here matches the currentAccountType the tests below give the window when they
    // preselect Giro.
    QVERIFY(addAccount(QStringLiteral("Giro"), 1));
    book->writeConfig();
}

void TestImportWizard::cleanup()
{
    delete book;
    book = nullptr;
}

// Row i is an expense with a distinct payee. The day is capped at 28, so every month gives a valid
// date. For example, i = 513 gives "2024-10-10,Shop 513,-14.13": month 513 % 12 + 1 = 10, day 513
// % 28 + 1 = 10, euros 513 % 500 + 1 = 14, cents 13.
QString TestImportWizard::largeFile(int rows)
{
    // The header uses plain column names, so the mapping page needs no choices for this file.
    QByteArray content("Date,Payee,Amount\n");
    for (int i = 0; i < rows; ++i)
        content += QStringLiteral("2024-%1-%2,Shop %3,-%4.%5\n")
                       .arg(i % 12 + 1, 2, 10, QLatin1Char('0'))
                       .arg(i % 28 + 1, 2, 10, QLatin1Char('0'))
                       .arg(i)
                       .arg(i % 500 + 1)
                       .arg(i % 100, 2, 10, QLatin1Char('0'))
                       .toUtf8();
    return book->writeFile(QStringLiteral("large.csv"), content);
}

// A German bank's file with its own column names: semicolons, decimal
// commas, day-first dates, a category the book lacks. The columns are
// chosen by hand, the missing category created; the second import of the
// same file finds the columns remembered and every row already there.
void TestImportWizard::csvWithOwnColumnsEndToEnd()
{
    // "2.500,00" uses a point for thousands and a comma for decimals. The three amounts sum to
    // 2500 − 12.50 − 3.20 = 2484.30, the balance checked below.
    const QString path = book->writeFile(QStringLiteral("giro.csv"),
                                   "When;Who;How much;Kind;Note\n"
                                   "31.03.2024;Bakery Miller;-12,50;food;bread and rolls\n"
                                   "01.04.2024;Employer Ltd;2.500,00;wages;March\n"
                                   "02.04.2024;Pet shop;-3,20;pet supplies;\n");
    MainWindow window;
    // Clears the recorded message boxes, so the emptiness check after the import sees only what
    // the import showed.
    MsgBox::reset();
    // Filled inside the wizard callback with the ID of the category created there. It is used
    // after the wizard has closed.
    QString pets;
    {
        // The callback drives the wizard once doImport() opens it. runner.ran is checked
        // afterwards, because nothing is verified if the callback never ran.
        ImportDriver::Runner runner(path, [&pets](ImportWizard &wizard) {
            QCOMPARE(wizard.currentId(), int(ImportWizard::FilePage));
            QCOMPARE(wizard.format(), ImportFormat::Csv);
            QVERIFY(ImportDriver::next(wizard));
            // No account is shown: the user chooses one.
            QCOMPARE(child<QComboBox>(wizard, "cBox_account")->currentIndex(), -1);
            QVERIFY(!wizard.button(QWizard::NextButton)->isEnabled());
            child<QComboBox>(wizard, "cBox_account")->setCurrentText(QStringLiteral("Giro"));
            QVERIFY(ImportDriver::next(wizard));

            QCOMPARE(wizard.currentId(), int(ImportWizard::LayoutPage));
            QCOMPARE(child<QComboBox>(wizard, "cBox_separator")->currentData().toChar(), QLatin1Char(';'));
            QCOMPARE(child<QComboBox>(wizard, "cBox_decimal")->currentData().toChar(), QLatin1Char(','));
            // The guessed date format is tested by parsing a sample date, so any pattern that
            // reads day-first dates passes.
            const QString format = child<QComboBox>(wizard, "cBox_dateFormat")->currentData().toString();
            QCOMPARE(QDate::fromString(QStringLiteral("31.03.2024"), format), QDate(2024, 3, 31));
            QVERIFY(ImportDriver::next(wizard));

            // Names the import does not know: the columns are chosen by hand.
            QCOMPARE(wizard.currentId(), int(ImportWizard::MappingPage));
            QVERIFY(!wizard.button(QWizard::NextButton)->isEnabled());
            // The indexes are the file's columns in header order: When, Who, How much, Kind and
            // Note.
            QVERIFY(ImportDriver::choose(wizard, "cBox_date", 0));
            QVERIFY(ImportDriver::choose(wizard, "cBox_payee", 1));
            QVERIFY(ImportDriver::choose(wizard, "cBox_amount", 2));
            QVERIFY(ImportDriver::choose(wizard, "cBox_category", 3));
            QVERIFY(ImportDriver::choose(wizard, "cBox_memo", 4));
            // This name is what the second import finds remembered on its mapping page.
            child<QLineEdit>(wizard, "lEdit_mappingName")->setText(QStringLiteral("Test Bank"));
            QVERIFY(ImportDriver::next(wizard));

            QCOMPARE(wizard.currentId(), int(ImportWizard::CategoriesPage));
            QVERIFY(ImportDriver::settle(wizard));
            auto *table = child<QTableWidget>(wizard, "tWidget_categories");
            // Only "pet supplies" is listed: "food" and "wages" already exist in the book, and
            // they are stored below as 17 and 94.
            QCOMPARE(table->rowCount(), 1);
            QCOMPARE(table->item(0, 0)->text(), QStringLiteral("pet supplies"));
            // The effect of choosing -3 is checked just after Next: a category of that name then
            // exists in Vek_ItemOfInExp.
            QVERIFY(ImportDriver::choose(wizard, "cBox_category_0", -3));
            QVERIFY(ImportDriver::next(wizard));
            // The ID is read after leaving the categories page, so the category must already be
            // written by then. The expected third stored row uses this ID.
            pets = TestBook::value(QStringLiteral("SELECT ID FROM Vek_ItemOfInExp WHERE ItemName = 'pet supplies'"))
                         .toString();
            QVERIFY(!pets.isEmpty());

            QCOMPARE(wizard.currentId(), int(ImportWizard::PreviewPage));
            QVERIFY(ImportDriver::settle(wizard));
            const ImportPreviewModel &model = *wizard.previewModel();
            QCOMPARE(model.rowCount(), 3);
            QCOMPARE(model.index(2, ImportPreviewModel::Category).data().toString(), QStringLiteral("pet supplies"));
            // "-12,50" is read with the decimal comma chosen on the layout page.
            QCOMPARE(model.index(0, ImportPreviewModel::Amount).data().toDouble(), -12.5);
            QCOMPARE(model.counts().chosen, 3);
            QVERIFY(ImportDriver::next(wizard));

            QVERIFY(ImportDriver::settle(wizard));
            QVERIFY(wizard.stored());
            QVERIFY(wizard.outcome().saved);
            QCOMPARE(wizard.outcome().imported, 3);
        });
        window.doImport();
        QVERIFY(runner.ran);
    }
    // Expenses are stored as a positive Expense with Income 0. The remark is the payee and memo
    // joined by " / ", or the payee alone when the memo is empty, as for the pet shop.
    QCOMPARE(stored(QStringLiteral("Giro")),
             (QStringList{"2024-03-31 00:00:00|17|0|12.5|Bakery Miller / bread and rolls",
                          "2024-04-01 00:00:00|94|2500|0|Employer Ltd / March",
                          QStringLiteral("2024-04-02 00:00:00|%1|0|3.2|Pet shop").arg(pets)}));
    QVERIFY(MsgBox::shown().isEmpty());
    // The window shows the account the rows went to, and can undo them.
    QCOMPARE(window.currentAccount, QStringLiteral("Giro"));
    // Giro had no records before, so the bill shows exactly the three imported rows.
    QCOMPARE(window.modelBill.rowCount(), 3);
    // The undo action is labelled with the step's name, which carries the count of rows imported.
    QCOMPARE(window.actionUndo->text(), QStringLiteral("Undo Import of 3 records"));
    // The account tree shows the new balance.
    const QModelIndex giro = node(window.modelMenu, QStringLiteral("Giro"));
    QVERIFY(giro.isValid());
    // The tree's balance text must be the same text MoneyFormat gives for the stored balance in
    // cents.
    QCOMPARE(giro.siblingAtColumn(1).data().toString(),
             MoneyFormat::text(Money::toCents(window.dataBase.accountbalance(QStringLiteral("Giro")))));
    // 2500 − 12.50 − 3.20 = 2484.30.
    QCOMPARE(window.dataBase.accountbalance(QStringLiteral("Giro")), 2484.3);

    // The same file again: its columns are remembered, every row is there.
    {
        ImportDriver::Runner runner(path, [](ImportWizard &wizard) {
            // These three Nexts go from the file page to the account, layout and mapping pages.
            QVERIFY(ImportDriver::next(wizard));
            QCOMPARE(child<QComboBox>(wizard, "cBox_account")->currentText(), QStringLiteral("Giro"));
            QVERIFY(ImportDriver::next(wizard));
            QVERIFY(ImportDriver::next(wizard));
            QVERIFY(child<QLabel>(wizard, "lab_savedMapping")->text().contains(QLatin1String("Test Bank")));
            // Memo is remembered as column 4, the Note column chosen in the first run.
            QCOMPARE(child<QComboBox>(wizard, "cBox_memo")->currentData().toInt(), 4);
            QVERIFY(ImportDriver::next(wizard));
            // No category is missing any more: "pet supplies" was created in the first run.
            QCOMPARE(child<QTableWidget>(wizard, "tWidget_categories")->rowCount(), 0);
            QVERIFY(ImportDriver::next(wizard));
            QVERIFY(ImportDriver::settle(wizard));
            const ImportPreviewModel &model = *wizard.previewModel();
            QCOMPARE(model.counts().duplicates, 3);
            for (int i = 0; i < 3; ++i)
                QCOMPARE(model.index(i, ImportPreviewModel::Import).data(Qt::CheckStateRole).toInt(),
                         int(Qt::Unchecked));
            // Nothing is ticked: nothing to import.
            QVERIFY(!wizard.button(QWizard::CommitButton)->isEnabled());
            // Rejecting the wizard closes it without storing anything, and the count below
            // confirms this.
            wizard.reject();
        });
        window.doImport();
        QVERIFY(runner.ran);
    }
    QCOMPARE(stored(QStringLiteral("Giro")).size(), 3);
}

void TestImportWizard::previewMarksRefusedAndDuplicates()
{
    // This row has the same day, amount and remark as the file's first line, so the preview marks
    // that line as a duplicate.
    QVERIFY(addRow("Giro", {"ID", "ExchangeDate", "ItemOfInExp", "Income", "Expense", "Description"},
                   {0, "2024-05-01 00:00:00", 17, 0, 800, "Rent"}));
    // Rows without a category go to "other income" (107) or "other expenditure".
    const QString path = book->writeFile(QStringLiteral("may.csv"),
                                   "Date,Payee,Amount\n"
                                   "2024-05-01,Rent,-800.00\n"
                                   "2024-05-02,Coffee,-2.50\n"
                                   "2024-05-03,Salary,3000.00\n"
                                   "2024-05-04,\"Shop, \"\"corner\"\"\",twelve\n");
    MainWindow window;
    window.currentAccount = QStringLiteral("Giro");
    window.currentAccountType = 1;
    // The refused rows are saved inside the book's directory, so each test's book keeps its own
    // file.
    const QString refusedPath = book->path() + QStringLiteral("/refused.csv");
    QString refusal;
    int refusedLine = 0;
    {
        ImportDriver::Runner runner(path, [&](ImportWizard &wizard) {
            // Replaces the save dialog with a function returning a fixed path, so clicking the
            // save button below writes without asking.
            ImportWizard::setRefusedFileChooser([refusedPath](QWidget *) { return refusedPath; });
            QVERIFY(ImportDriver::next(wizard));
            QVERIFY(ImportDriver::next(wizard));
            QVERIFY(ImportDriver::next(wizard));
            // Plain column names are mapped without help.
            QCOMPARE(wizard.currentId(), int(ImportWizard::MappingPage));
            QVERIFY(ImportDriver::next(wizard));
            QCOMPARE(wizard.currentId(), int(ImportWizard::PreviewPage));
            QVERIFY(ImportDriver::settle(wizard));
            ImportPreviewModel &model = *wizard.previewModel();
            QCOMPARE(model.rowCount(), 4);

            // The rent is already in the account: marked and not ticked.
            QVERIFY(model.row(0).duplicate);
            QCOMPARE(model.index(0, ImportPreviewModel::Import).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
            QCOMPARE(model.index(0, ImportPreviewModel::Status).data().toString(),
                     QStringLiteral("Already in the account"));
            // The amount that is no number: red, with its reason, not tickable.
            refusal = model.row(3).problem;
            refusedLine = model.row(3).line;
            QVERIFY(!refusal.isEmpty());
            QCOMPARE(model.index(3, ImportPreviewModel::Status).data().toString(), refusal);
            QCOMPARE(model.index(3, ImportPreviewModel::Payee).data(Qt::ForegroundRole).value<QBrush>().color(),
                     QColor(0xc0, 0x10, 0x10));
            // A refused row offers no check box, and setting its check state is refused too.
            QVERIFY(!(model.flags(model.index(3, ImportPreviewModel::Import)) & Qt::ItemIsUserCheckable));
            QVERIFY(!model.setData(model.index(3, ImportPreviewModel::Import), Qt::Checked, Qt::CheckStateRole));
            // A valid row has no foreground of its own, so it keeps the view's default colour.
            QVERIFY(!model.index(1, ImportPreviewModel::Payee).data(Qt::ForegroundRole).isValid());

            // The coffee is left out.
            QVERIFY(model.setData(model.index(1, ImportPreviewModel::Import), Qt::Unchecked, Qt::CheckStateRole));
            // Only the salary is left ticked: the rent starts unticked as a duplicate, the coffee
            // was just unticked, and the refused row cannot be ticked.
            QCOMPARE(model.counts().chosen, 1);
            QVERIFY(ImportDriver::next(wizard));
            QVERIFY(ImportDriver::settle(wizard));
            QCOMPARE(wizard.outcome().imported, 1);
            // The four rows of the file are accounted as one imported, one duplicate and two
            // refused.
            QCOMPARE(wizard.outcome().duplicates, 1);
            QCOMPARE(wizard.outcome().refused, 2);
            auto *save = child<QPushButton>(wizard, "pBtn_saveRefused");
            QVERIFY(save->isVisible());
            save->click();
        });
        window.doImport();
        QVERIFY(runner.ran);
    }
    // The salary has no category in the file, so it gets 107. The rent row is the one added before
    // the import, left as it was.
    QCOMPARE(stored(QStringLiteral("Giro")),
             (QStringList{"2024-05-01 00:00:00|17|0|800|Rent", "2024-05-03 00:00:00|107|3000|0|Salary"}));
    QFile saved(refusedPath);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    // The expected reason is quoted the CSV way when it holds a comma or a quote, with each quote
    // doubled. For example, a,b becomes "a,b".
    QString reason = refusal;
    if (reason.contains(QLatin1Char(',')) || reason.contains(QLatin1Char('"')))
        reason = QLatin1Char('"') + reason.replace(QLatin1String("\""), QLatin1String("\"\"")) + QLatin1Char('"');
    // The refused row is saved with amount 0, its payee quoted with doubled quotes, and empty memo
    // and category.
    QCOMPARE(QString::fromUtf8(saved.readAll()),
             QStringLiteral("Line,Date,Amount,Payee / remark,Memo,Category,Reason\n"
                            "%1,2024-05-04,0,\"Shop, \"\"corner\"\"\",,,%2\n")
                 .arg(QString::number(refusedLine), reason));
    // debug.log names each refused row.
    QVERIFY(book->logText().contains(
        QStringLiteral("Importing line %1 skipped:%2\n").arg(QString::number(refusedLine), refusal)));
}

void TestImportWizard::otherKindsOfFile_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QList<int>>("pages");

    // Statements carry no categories: from the account straight to the preview.
    QTest::newRow("OFX 1 statement")
        << "statement_v1.ofx"
        << QList<int>{ImportWizard::FilePage, ImportWizard::AccountPage, ImportWizard::PreviewPage,
                      ImportWizard::ResultPage};
    QTest::newRow("QFX statement")
        << "statement_v2.qfx"
        << QList<int>{ImportWizard::FilePage, ImportWizard::AccountPage, ImportWizard::PreviewPage,
                      ImportWizard::ResultPage};
    QTest::newRow("QIF with categories")
        << "splits.qif"
        << QList<int>{ImportWizard::FilePage, ImportWizard::AccountPage, ImportWizard::CategoriesPage,
                      ImportWizard::PreviewPage, ImportWizard::ResultPage};
}

// Each kind of file takes its own way through the pages; what the preview
// ticks is what is stored, and the same file a second time stores nothing.
void TestImportWizard::otherKindsOfFile()
{
    QFETCH(QString, file);
    QFETCH(QList<int>, pages);
    // The fixture directory is a string literal given by the macro, joined to the file name at
    // compile time.
    const QString path = QStringLiteral(VEK_BANK_FIXTURES "/") + file;
    MainWindow window;
    window.currentAccount = QStringLiteral("Giro");
    window.currentAccountType = 1;
    // Both rounds use the same window and book, so the second round sees the rows the first one
    // stored.
    for (int round = 0; round < 2; ++round) {
        QList<int> visited;
        int ticked = -1;
        BankImport::Outcome outcome;
        ImportDriver::Runner runner(path, [&](ImportWizard &wizard) {
            // The first entry is the start page. Each Next then appends the page it reaches.
            visited << wizard.currentId();
            while (wizard.currentId() != ImportWizard::ResultPage) {
                if (wizard.currentId() == ImportWizard::PreviewPage) {
                    QVERIFY(ImportDriver::settle(wizard));
                    ticked = wizard.previewModel()->counts().chosen;
                    // With nothing ticked the loop stops on the preview. Only round 0 compares the
                    // pages visited, so that shorter path is never checked.
                    if (ticked == 0)
                        break;
                }
                QVERIFY(ImportDriver::next(wizard));
                visited << wizard.currentId();
            }
            QVERIFY(ImportDriver::settle(wizard));
            outcome = wizard.outcome();
        });
        window.doImport();
        QVERIFY(runner.ran);
        if (round == 0) {
            QCOMPARE(visited, pages);
            QVERIFY(ticked > 0);
            QCOMPARE(outcome.imported, ticked);
            // Giro was empty before round 0, so its count must equal the rows ticked in the
            // preview.
            QCOMPARE(TestBook::value(QStringLiteral("SELECT COUNT(*) FROM Giro")).toInt(), ticked);
        } else {
            QCOMPARE(ticked, 0);
        }
    }
}

void TestImportWizard::layoutChoices_data()
{
    QTest::addColumn<QString>("file");
    // An empty format does two things: it keeps the guessed format, and it marks the one case
    // where the Latin-1 text is expected to be shown.
    QTest::addColumn<QString>("dateFormat");  // chosen on the layout page ("" keeps the guess)
    QTest::addColumn<QString>("first");       // the first stored record: day and remark

    // 01/02/2026 reads as the 1st of February or the 2nd of January.
    QTest::newRow("ambiguous dates, month first") << "ambiguous.csv"
                                                  << "MM/dd/yyyy"
                                                  << "2026-01-02 00:00:00|Shop A";
    QTest::newRow("ambiguous dates, day first") << "ambiguous.csv"
                                                << "dd/MM/yyyy"
                                                << "2026-02-01 00:00:00|Shop A";
    // Not UTF-8: both readings are shown, the guess is Windows-1252.
    QTest::newRow("Latin-1") << "de_latin1.csv" << ""
                             << QStringLiteral("2026-02-03 00:00:00|Müller & Söhne");
}

void TestImportWizard::layoutChoices()
{
    QFETCH(QString, file);
    QFETCH(QString, dateFormat);
    QFETCH(QString, first);
    const QString path = QStringLiteral(VEK_BANK_FIXTURES "/") + file;
    MainWindow window;
    window.currentAccount = QStringLiteral("Giro");
    window.currentAccountType = 1;
    ImportDriver::Runner runner(path, [&](ImportWizard &wizard) {
        QVERIFY(ImportDriver::next(wizard));
        QVERIFY(ImportDriver::next(wizard));
        QCOMPARE(wizard.currentId(), int(ImportWizard::LayoutPage));
        auto *dates = child<QComboBox>(wizard, "cBox_dateFormat");
        // The date-format hint shows only for the ambiguous file, and the second reading of the
        // text only for the file that is not UTF-8.
        QCOMPARE(child<QLabel>(wizard, "lab_dateFormat")->isVisible(), !dateFormat.isEmpty());
        auto *latin = child<QPlainTextEdit>(wizard, "pText_latin");
        QCOMPARE(latin->isVisible(), dateFormat.isEmpty());
        if (dateFormat.isEmpty()) {
            QVERIFY(latin->toPlainText().contains(QStringLiteral("Müller & Söhne")));
            QCOMPARE(child<QComboBox>(wizard, "cBox_encoding")->currentData().toByteArray(),
                     QByteArray("Windows-1252"));
        } else {
            // At least two readings of the dates must be offered for one of them to be chosen.
            QVERIFY(dates->count() >= 2);
            QVERIFY(ImportDriver::choose(wizard, "cBox_dateFormat", dateFormat));
        }
        while (wizard.currentId() != ImportWizard::ResultPage)
            QVERIFY(ImportDriver::next(wizard));
        QVERIFY(ImportDriver::settle(wizard));
        QVERIFY(wizard.outcome().saved);
    });
    window.doImport();
    QVERIFY(runner.ran);
    // value(0) gives an empty string when Giro has no rows, so a failed import shows as a mismatch
    // and not as a read past the end.
    QCOMPARE(TestBook::column(QStringLiteral("SELECT ExchangeDate || '|' || Description FROM Giro ORDER BY ID"))
                 .value(0),
             first);
}

void TestImportWizard::largeImportKeepsTheWindowAnswering()
{
    const int rows = 40000;
    const QString path = largeFile(rows);
    MainWindow window;
    window.currentAccount = QStringLiteral("Giro");
    window.currentAccountType = 1;
    // A timer of the window's thread counts while the worker reads and stores.
    int ticks = 0;
    // The timer belongs to the test's thread. It can only tick while that thread's event loop
    // runs, so the counts show that the window kept answering while the worker worked.
    QTimer timer;
    timer.setInterval(2);
    connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
    int whileReading = 0;
    int whileStoring = 0;
    {
        ImportDriver::Runner runner(path, [&](ImportWizard &wizard) {
            QVERIFY(ImportDriver::next(wizard));
            QVERIFY(ImportDriver::next(wizard));
            QVERIFY(ImportDriver::next(wizard));
            timer.start();
            // Counting starts just before the Next that begins reading the file.
            ticks = 0;
            QVERIFY(ImportDriver::next(wizard));
            QCOMPARE(wizard.currentId(), int(ImportWizard::PreviewPage));
            // Next returns while the reading is still going on, so the work is not done on the
            // window's thread.
            QVERIFY(wizard.busy());
            QVERIFY(ImportDriver::settle(wizard));
            whileReading = ticks;
            QCOMPARE(wizard.previewModel()->rowCount(), rows);
            ticks = 0;
            QVERIFY(ImportDriver::next(wizard));
            QVERIFY(wizard.busy());
            QVERIFY(ImportDriver::settle(wizard));
            whileStoring = ticks;
            QCOMPARE(wizard.outcome().imported, rows);
        });
        window.doImport();
        QVERIFY(runner.ran);
    }
    QVERIFY(whileReading > 0);
    QVERIFY(whileStoring > 0);
    QCOMPARE(TestBook::value(QStringLiteral("SELECT COUNT(*) FROM Giro")).toInt(), rows);
    // No connection of the worker is left behind.
    QCOMPARE(QSqlDatabase::connectionNames().size(), 1);
}

void TestImportWizard::cancelWhileStoringLeavesTheBookAsItWas()
{
    // A record that was there before makes the comparison also show that existing rows survive the
    // cancel.
    QVERIFY(addRow("Giro", {"ID", "ExchangeDate", "ItemOfInExp", "Income", "Expense", "Description"},
                   {0, "2024-05-01 00:00:00", 17, 0, 800, "Rent"}));
    const QString path = largeFile(40000);
    MainWindow window;
    window.currentAccount = QStringLiteral("Giro");
    window.currentAccountType = 1;
    // Taken before the wizard opens. Every table is compared afterwards, the undo history
    // included, along with the undo action's text.
    const QStringList before = dump();
    const QString undoBefore = window.actionUndo->text();
    bool cancelled = false;
    {
        ImportDriver::Runner runner(path, [&](ImportWizard &wizard) {
            // These four Nexts reach the preview, and settle waits until every row has been read.
            for (int i = 0; i < 4; ++i)
                QVERIFY(ImportDriver::next(wizard));
            QVERIFY(ImportDriver::settle(wizard));
            // Cancel as soon as the store reports its first rows.
            connect(wizard.worker(), &ImportWorker::progress, &wizard, [&wizard, &cancelled] {
                if (!cancelled && wizard.busy()) {
                    cancelled = true;
                    child<QPushButton>(wizard, "pBtn_cancelStore")->click();
                }
            });
            QVERIFY(ImportDriver::next(wizard));
            QVERIFY(ImportDriver::settle(wizard));
            QVERIFY(wizard.outcome().cancelled);
            QVERIFY(!wizard.outcome().saved);
            QVERIFY(child<QLabel>(wizard, "lab_result")->text().contains(QLatin1String("cancelled")));
            // The wizard is still open on its result.
            QVERIFY(wizard.isVisible());
        });
        window.doImport();
        QVERIFY(runner.ran);
    }
    QVERIFY(cancelled);
    // Every row of every table is as before, so no part of the cancelled import was kept.
    QCOMPARE(dump(), before);
    // The undo label is unchanged, so no step was recorded for the cancelled import.
    QCOMPARE(window.actionUndo->text(), undoBefore);
}

// A full application object is created here, not a GUI-less one, because the tests build windows
// and widgets.
QTEST_MAIN(TestImportWizard)
#include "tst_importwizard.moc"
