/*
 * Drives the book wizard, the main window and its file dialog the way a user would, then checks
 * what lands in the SQLite book, the INI configuration and the recorded message boxes. The code
 * under test blocks in a modal exec, so each helper first schedules a timer callback and then the
 * caller makes the blocking call. The callback finds the active modal widget, acts on it, and
 * retries every 10 ms while it is not there yet. Each slot is bracketed by init, which pins Clock
 * to a fixed timestamp and turns chosen warnings into failures, and by cleanup. Fixture helpers
 * build files beside the test's book: a second book, files that hold no book, and a translator
 * that makes creating the cash table fail partway through a new book.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QCryptographicHash>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>
#include <QStandardPaths>
#include <QSqlRecord>
#include <QTimer>
#include <QTranslator>
#include <QUrlQuery>
#include <QtTest>
#include <functional>

#include "support/apppaths.h"
#include "support/clock.h"
#include "support/msgbox.h"
#include "app/uiabountdialog.h"
#include "app/uifinancewizard.h"
#include "app/uimainwindow.h"
#include "testsupport.h"

namespace {

// Fixed timestamp in the "yyyy-MM-dd HH:mm:ss" form that init parses for Clock. cashProps embeds
// the same string, so date columns written during a slot can be compared exactly.
const QString today = QStringLiteral("2026-03-04 10:11:12");

// Goes through the real button, so page validation applies. A click on a disabled button has no
// effect, and stops relies on that to show that an incomplete page holds the wizard where it is.
void next(zuvudizWizard *w)
{
    w->button(QWizard::NextButton)->click();
}

// Runs steps on the book wizard once it is shown modally; a wizard the
// steps leave open is closed, so a failing test cannot hang.
void whenWizardShown(const std::function<void(zuvudizWizard *)> &steps, int tries = 500)
{
    // The timer only fires once an event loop runs, which is inside the modal exec of the caller's
    // next call. steps and tries are captured by value because the callback outlives this call.
    // With 500 tries at 10 ms, the wizard has about five seconds to appear; after that the steps
    // are dropped without running.
    QTimer::singleShot(10, [steps, tries] {
        // Any other modal widget, such as a message box shown first, fails the cast and only costs
        // a retry.
        if (auto *w = qobject_cast<zuvudizWizard *>(QApplication::activeModalWidget())) {
            steps(w);
            // Rejecting makes exec return, so the caller goes on even when the steps stopped on a
            // blocked page.
            if (w->isVisible())
                w->reject();
        } else if (tries > 0) {
            whenWizardShown(steps, tries - 1);
        }
    });
}

// Inputs for createThroughWizard. The defaults supply a person's name and a year, so a caller only
// has to set file. Fields left empty stay empty in the wizard.
struct NewBook {
    QString file;
    QString self = QStringLiteral("Ann");
    QString family;
    QString colleague;
    QString bank;
    QString year = QStringLiteral("2026");
};

// Goes through the six pages of a new book with the buttons, as a user does.
void createThroughWizard(const NewBook &in)
{
    // in is copied into the callback because the caller's struct may be gone by the time the timer
    // fires.
    whenWizardShown([in](zuvudizWizard *w) {
        w->rbtn_create->click();
        next(w);
        w->lineEdit_opencreatedata->setText(in.file);
        next(w);
        w->lineEdit_personself->setText(in.self);
        w->lineEdit_personfamilyname->setText(in.family);
        w->lineEdit_personcolleaguename->setText(in.colleague);
        next(w);
        w->lineEdit_bankname->setText(in.bank);
        next(w);
        w->lineEdit_cashbookyear->setText(in.year);
        next(w);
        // Finish is clicked only when every Next actually advanced to the last page. Otherwise
        // whenWizardShown rejects the wizard, and the caller sees a cancelled wizard instead of a
        // hang.
        if (w->currentId() == 5)
            w->button(QWizard::FinishButton)->click();
    });
}

// startedInOpenMode, when given, records the radio state the wizard opened with, before the click
// below changes it.
void openThroughWizard(const QString &file, bool *startedInOpenMode = nullptr)
{
    whenWizardShown([file, startedInOpenMode](zuvudizWizard *w) {
        if (startedInOpenMode)
            *startedInOpenMode = w->rbtn_open->isChecked();
        // In open mode the person, bank and year pages are skipped, so two Next clicks lead from
        // the first page to the last, as pageOrder's 0, 1, 5 shows.
        w->rbtn_open->click();
        next(w);
        w->lineEdit_openopendata->setText(file);
        next(w);
        if (w->currentId() == 5)
            w->button(QWizard::FinishButton)->click();
    });
}

// Chooses file in the file dialog that File > Open shows, typed as a full
// path; an empty file cancels the dialog.
void openThroughDialog(const QString &file, QString *startFolder = nullptr, int tries = 500)
{
    // Same retry scheme as whenWizardShown, but it waits for a QFileDialog.
    QTimer::singleShot(10, [file, startFolder, tries] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog) {
            if (tries > 0)
                openThroughDialog(file, startFolder, tries - 1);
            return;
        }
        // The folder is read before any name is typed, so it is the folder the dialog was opened
        // in.
        if (startFolder)
            *startFolder = dialog->directory().absolutePath();
        if (file.isEmpty()) {
            dialog->reject();
            return;
        }
        // Typing into the dialog's own line edit mirrors a user. selectFile is used only when no
        // child with that object name exists.
        if (QLineEdit *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
            edit->setText(file);
        else
            dialog->selectFile(file);
        static_cast<QDialog *>(dialog)->accept();
        // The dialog can refuse the chosen name on accept and stay open. Rejecting it then keeps
        // the caller from blocking.
        if (dialog->isVisible())
            dialog->reject();
    });
}

// Opens a new QSettings in INI format on each call, so every read goes to the file the program
// writes its configuration to.
QString configValue(const QString &key)
{
    QSettings settings(AppPaths::configPath(), QSettings::IniFormat);
    return settings.value(key).toString();
}

// A Vek_AccProp row, columns after ID joined by "|".
QString propRow(const QString &account)
{
    // Uses the default connection, which is the book the program has open. A missing account or a
    // failed query gives "<no row>", so a comparison against it fails with readable text.
    QSqlQuery query;
    query.prepare(QStringLiteral("SELECT * FROM Vek_AccProp WHERE AccName = ?"));
    query.addBindValue(account);
    if (!query.exec() || !query.next())
        return QStringLiteral("<no row>");
    QStringList values;
    // Starts at column 1, which skips ID, so rows match whatever ID the program assigned.
    for (int i = 1; i < query.record().count(); ++i)
        values << query.value(i).toString();
    return values.join(QLatin1Char('|'));
}

QString cashProps(const QString &year)
{
    // Expected propRow text of a cash account: 16 values after ID. The year fills both the account
    // name and the front of the description (no space before "Year"), and the fixed timestamp
    // fills the 12th and the 16th values.
    return QStringLiteral("CashFlows_%1|%1Year Cash Flow Account||0|0||0|0|0|0|0|%2||0|0|%2").arg(year, today);
}

QByteArray fileHash(const QString &path)
{
    QFile file(path);
    // An unreadable file hashes to an empty array, which never equals the 40-character hex digest
    // of a readable one.
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1).toHex();
}

// Makes a second, complete book file beside the test's own: the system
// tables of the open book (without their rows) and one account.
QString otherBook(const TestBook &book)
{
    const QString file = book.path() + QStringLiteral("/other.cpd");
    // Reads the CREATE statements of the open book's Vek tables from the default connection, so
    // the copy keeps whatever layout the program gave them.
    const QStringList schema =
        TestBook::column(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'table' AND name LIKE 'Vek%'"));
    // A named connection leaves the default one, the open book, untouched. The inner block ends
    // the QSqlDatabase and its queries before removeDatabase, as Qt requires for removing a
    // connection without it still being in use.
    const QString connection = QStringLiteral("other");
    {
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        other.setDatabaseName(file);
        other.open();
        for (const QString &sql : schema)
            QSqlQuery(other).exec(sql);
        // One Savings table with one row, and a single Vek_AccProp entry naming it. That gives
        // openSwitchesBook exactly one account to expect after the switch.
        QSqlQuery(other).exec(QStringLiteral("CREATE TABLE Savings(ID int PRIMARY KEY, Income decimal)"));
        QSqlQuery(other).exec(QStringLiteral("INSERT INTO Vek_AccProp(ID, AccName) VALUES(0, 'Savings')"));
        QSqlQuery(other).exec(QStringLiteral("INSERT INTO Savings VALUES(0, 12.5)"));
    }
    QSqlDatabase::removeDatabase(connection);
    return file;
}

// What a file that is no book holds.
enum class NotABook { EmptyFile, ForeignDatabase, TextFile };

// Writes such a file and dates it back, so that any write would show in its
// modification time.
QString writeNotABook(const QString &dir, NotABook kind)
{
    // Always the same file name inside dir, so each slot writes at most one such file.
    const QString file = dir + QStringLiteral("/notabook.cpd");
    // A readable SQLite database whose only table is unrelated to books.
    if (kind == NotABook::ForeignDatabase) {
        {
            QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("foreign"));
            other.setDatabaseName(file);
            other.open();
            QSqlQuery(other).exec(QStringLiteral("CREATE TABLE recipes(id int, name text)"));
            QSqlQuery(other).exec(QStringLiteral("INSERT INTO recipes VALUES(1, 'soup')"));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("foreign"));
    } else {
        // Opening WriteOnly creates or truncates the file. EmptyFile ends at 0 bytes, and TextFile
        // gets a single line.
        QFile out(file);
        out.open(QIODevice::WriteOnly);
        if (kind == NotABook::TextFile)
            out.write("Shopping list: bread, milk.\n");
    }
    QFile dated(file);
    // setFileTime needs an open file. ReadWrite does not truncate, so the contents stay as
    // written.
    dated.open(QIODevice::ReadWrite);
    // Moved to a fixed past time, so any later write by the program would change the modification
    // time that notABookLeftUntouched compares.
    dated.setFileTime(QDateTime(QDate(2020, 1, 2), QTime(3, 4, 5)), QFileDevice::FileModificationTime);
    return file;
}

// Names the cash books after a reserved prefix, so that creating the cash
// account table fails after the earlier steps of a new book succeeded.
class BrokenCashName : public QTranslator
{
public:
    // A QTranslator without a loaded file counts as empty; this override makes it count as holding
    // translations.
    bool isEmpty() const override { return false; }
    QString translate(const char *, const char *source, const char *, int) const override
    {
        // Only the source text "CashFlows_" is translated. Every other text gets a null QString,
        // which Qt treats as untranslated and falls back to the source. SQLite reserves table
        // names that begin with sqlite_, so creating the renamed cash table fails.
        return qstrcmp(source, "CashFlows_") == 0 ? QStringLiteral("sqlite_") : QString();
    }
};

// Stands in as the QDesktopServices URL handler. setUrlHandler calls a method by the name given to
// it, here open, which is why open is a slot. Each URL is recorded instead of being launched.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl &url) { urls << url; }
};

} // namespace

class TestWizard : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void defaults_data();
    void defaults();
    void pageOrder_data();
    void pageOrder();
    void stops_data();
    void stops();

    void firstStartCreatesBook_data();
    void firstStartCreatesBook();
    void otherYearGivesTwoCashAccounts();
    void openExistingBook();
    void openSwitchesBook();
    void unreadableBookKeepsConfiguration();
    void notABookLeftUntouched_data();
    void notABookLeftUntouched();
    void openFillsListsAgain();
    void newBookNeverOverwritesAFile_data();
    void newBookNeverOverwritesAFile();
    void failedNewBookLeavesNothing_data();
    void failedNewBookLeavesNothing();
    void cancelledNewKeepsBook();
    void cancelOnEveryPage_data();
    void cancelOnEveryPage();
    void bookEndingAdded_data();
    void bookEndingAdded();
    void newBookGetsEnding();
    void cashBookInLocaleCurrency();
    void newBookDialogStartsInDocuments();
    void fileOpenIsAFileDialog();
    void openRecent();
    void yearlyCashAccount();

    void aboutIsNonModalAndRepeatable();
    void helpAddresses_data();
    void helpAddresses();
};

// Registers the resource bundle named main once, before any slot, so windows that load images from
// it find them. aboutIsNonModalAndRepeatable checks that the logo pixmap is not null.
void TestWizard::initTestCase()
{
    Q_INIT_RESOURCE(main);
}

void TestWizard::init()
{
    // failOnWarning applies only to the current slot, so it is set again in init for each one. "No
    // matching signal" is the warning Qt's connect-by-name gives for an on_object_signal slot that
    // matches nothing.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("No matching signal")));
    QTest::failOnWarning(QRegularExpression(QStringLiteral("already met")));
    // Every slot starts with the same "now", which decides the year of the cash account the
    // program expects.
    Clock::setNow(QDateTime::fromString(today, QStringLiteral("yyyy-MM-dd HH:mm:ss")));
}

void TestWizard::cleanup()
{
    // Clears the pin with a null QDateTime, the counterpart of init.
    Clock::setNow(QDateTime());
}

// mode is the wizard's second constructor argument. defaults checks that 0 checks Create and any
// other value checks Open.
void TestWizard::defaults_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("new book") << 0;
    QTest::newRow("open book") << 1;
}

void TestWizard::defaults()
{
    QFETCH(int, mode);
    zuvudizWizard w(nullptr, mode);
    QCOMPARE(w.rbtn_create->isChecked(), mode == 0);
    QCOMPARE(w.rbtn_open->isChecked(), mode != 0);
    QCOMPARE(w.windowTitle(), QString("Financial Plan Wizard"));
    QCOMPARE(w.wizardStyle(), QWizard::ModernStyle);
    // Cancel is offered; the first start is greeted as such.
    QVERIFY(!w.testOption(QWizard::NoCancelButton));
    QVERIFY(!w.testOption(QWizard::HaveHelpButton));
    // The greeting speaks of a first start; notABookLeftUntouched checks the other greeting, for a
    // book that could not be opened.
    QVERIFY(w.label_readme->text().contains("first start"));
    QVERIFY(!w.label_readme->text().contains("corrupted"));
    // Six pages, with ids 0 through 5.
    QCOMPARE(w.pageIds(), QList<int>({0, 1, 2, 3, 4, 5}));
    // Compared verbatim, including the double space.
    QCOMPARE(w.page(1)->subTitle(), QString("For Creating Book of accounts or Open the  Book of accounts that already exist"));
    // Examples are only shown, in grey: the fields themselves are empty.
    for (QLineEdit *field : {w.lineEdit_opencreatedata, w.lineEdit_personself, w.lineEdit_personfamilyname,
                             w.lineEdit_personcolleaguename, w.lineEdit_bankname, w.lineEdit_banktel,
                             w.lineEdit_bankcontact, w.lineEdit_bankadd}) {
        QVERIFY2(field->text().isEmpty(), qPrintable(field->objectName()));
        QVERIFY2(!field->placeholderText().isEmpty(), qPrintable(field->objectName()));
    }
    // The year field is the only one with a value set: the pinned clock's year.
    QCOMPARE(w.lineEdit_cashbookyear->text(), QString("2026"));
    QVERIFY(w.lineEdit_personself->text().isEmpty());
    // Nothing is collected before Finish.
    QVERIFY(w.strSqlExec().isEmpty());
}

void TestWizard::pageOrder_data()
{
    QTest::addColumn<bool>("create");
    QTest::addColumn<QList<int>>("pages");
    QTest::addColumn<QStringList>("result");
    // result is what strSqlExec returns after Finish: ten entries for a new book and two for
    // opening one. In the new-book row, the five empty entries are the fields left blank between
    // the family name and the year.
    QTest::newRow("new book") << true << QList<int>({0, 1, 2, 3, 4, 5})
                              << QStringList({"createdb", "/books/a.cpd", "Ann", "Bob", "", "", "", "", "",
                                              "2026"});
    QTest::newRow("open book") << false << QList<int>({0, 1, 5}) << QStringList({"opendb", "/books/a.cpd"});
}

void TestWizard::pageOrder()
{
    QFETCH(bool, create);
    QFETCH(QList<int>, pages);
    QFETCH(QStringList, result);
    // The wizard starts in the mode opposite to the row's, so the radio click must really switch
    // it.
    zuvudizWizard w(nullptr, create ? 1 : 0);
    w.show();
    (create ? w.rbtn_create : w.rbtn_open)->click();
    QList<int> seen{w.currentId()};
    next(&w);
    seen << w.currentId();
    // Only the field of the chosen action is open for input.
    QCOMPARE(w.lineEdit_opencreatedata->isEnabled(), create);
    QCOMPARE(w.toolButton_opencreatedata->isEnabled(), create);
    QCOMPARE(w.lineEdit_openopendata->isEnabled(), !create);
    QCOMPARE(w.toolButton_openopendata->isEnabled(), !create);
    (create ? w.lineEdit_opencreatedata : w.lineEdit_openopendata)->setText("/books/a.cpd");
    w.lineEdit_personself->setText("Ann");
    w.lineEdit_personfamilyname->setText("Bob");
    // Capped at 10 entries, so a page that never leads to page 5 ends the loop and the comparison
    // fails.
    while (w.currentId() != 5 && seen.size() < 10) {
        next(&w);
        seen << w.currentId();
    }
    QCOMPARE(seen, pages);
    QVERIFY(w.button(QWizard::FinishButton)->isVisible());
    w.button(QWizard::FinishButton)->click();
    QCOMPARE(w.result(), int(QDialog::Accepted));
    QCOMPARE(w.strSqlExec(), result);
    // A path through the wizard that is filled in correctly shows no message box.
    QVERIFY(MsgBox::shown().isEmpty());
}

void TestWizard::stops_data()
{
    QTest::addColumn<bool>("create");
    QTest::addColumn<int>("page");
    // "objectName=text" set after the pages were filled in correctly.
    QTest::addColumn<QStringList>("inputs");
    // Fields that are then given a text, so the page can go on.
    QTest::addColumn<QStringList>("fix");
    QTest::addColumn<QString>("reason");
    // The four reasons shared by several rows, compared exactly against the page's lab_reason
    // text.
    const QString file = "Name the file of the new book, or choose it with the button beside the field.";
    const QString name = "Your name is needed: it becomes the first person of the book.";
    const QString bank = "Give the bank's name, or leave all bank fields empty.";
    const QString year = "The year needs four digits, for example 2026.";
    QTest::newRow("no new file") << true << 1 << QStringList{"lineEdit_opencreatedata="}
                                 << QStringList{"lineEdit_opencreatedata"} << file;
    QTest::newRow("blank new file") << true << 1 << QStringList{"lineEdit_opencreatedata=   "}
                                    << QStringList{"lineEdit_opencreatedata"} << file;
    QTest::newRow("no file to open") << false << 1 << QStringList{"lineEdit_openopendata="}
                                     << QStringList{"lineEdit_openopendata"}
                                     << "Choose the book to open with the button beside the field.";
    QTest::newRow("no name") << true << 2 << QStringList{"lineEdit_personself="}
                             << QStringList{"lineEdit_personself"} << name;
    QTest::newRow("blank name") << true << 2 << QStringList{"lineEdit_personself=  "}
                                << QStringList{"lineEdit_personself"} << name;
    // A bank telephone number or address without a bank name blocks the bank page. The fix gives
    // the name, not an empty telephone.
    QTest::newRow("bank: telephone without a name") << true << 3 << QStringList{"lineEdit_banktel=0123 4567"}
                                                    << QStringList{"lineEdit_bankname"} << bank;
    QTest::newRow("bank: address without a name") << true << 3 << QStringList{"lineEdit_bankadd=Main Street"}
                                                  << QStringList{"lineEdit_bankname"} << bank;
    QTest::newRow("year empty") << true << 4 << QStringList{"lineEdit_cashbookyear="}
                                << QStringList{"lineEdit_cashbookyear"} << year;
    QTest::newRow("year not a number") << true << 4 << QStringList{"lineEdit_cashbookyear=abc"}
                                       << QStringList{"lineEdit_cashbookyear"} << year;
    // The year must be exactly four digits. The last row uses the letter O in place of a zero.
    QTest::newRow("year of two digits") << true << 4 << QStringList{"lineEdit_cashbookyear=26"}
                                        << QStringList{"lineEdit_cashbookyear"} << year;
    QTest::newRow("year of five digits") << true << 4 << QStringList{"lineEdit_cashbookyear=20261"}
                                         << QStringList{"lineEdit_cashbookyear"} << year;
    QTest::newRow("year with letters") << true << 4 << QStringList{"lineEdit_cashbookyear=2O26"}
                                       << QStringList{"lineEdit_cashbookyear"} << year;
}

void TestWizard::stops()
{
    QFETCH(bool, create);
    QFETCH(int, page);
    QFETCH(QStringList, inputs);
    QFETCH(QStringList, fix);
    QFETCH(QString, reason);
    // Unlike pageOrder, the wizard starts in the row's own mode.
    zuvudizWizard w(nullptr, create ? 0 : 1);
    w.show();
    // lab_reason's visibility is checked below, and isVisible needs the window to be shown.
    QVERIFY(QTest::qWaitForWindowActive(&w));
    // Both file fields get a path, because only the field of the active mode is enabled. The name
    // is set so that page 2 passes unless a row empties it.
    w.lineEdit_opencreatedata->setText("/books/a.cpd");
    w.lineEdit_openopendata->setText("/books/a.cpd");
    w.lineEdit_personself->setText("Ann");
    for (const QString &input : inputs) {
        // Splits at the first '='. The rest, spaces included, is the value. For example,
        // "lineEdit_personself=  " sets that field to two spaces, which must still count as no
        // name.
        const int at = input.indexOf('=');
        w.findChild<QLineEdit *>(input.left(at))->setText(input.mid(at + 1));
    }
    // Advances while Next allows it. The first page that blocks must be the row's page, or the
    // comparison after the loop fails.
    while (w.currentId() < page && w.button(QWizard::NextButton)->isEnabled())
        next(&w);
    QCOMPARE(w.currentId(), page);
    // Next is off while the page is incomplete, and the page says why.
    QAbstractButton *nextButton = w.button(QWizard::NextButton);
    QVERIFY(!nextButton->isEnabled());
    auto *shown = w.currentPage()->findChild<QLabel *>("lab_reason");
    QVERIFY(shown);
    QVERIFY(shown->isVisible());
    QCOMPARE(shown->text(), reason);
    // Clicking the disabled button must leave the wizard on the same page.
    next(&w);
    QCOMPARE(w.currentId(), page);
    // Filled in, the page lets the wizard go on and the reason goes.
    for (const QString &name : fix)
        w.findChild<QLineEdit *>(name)->setText(name == "lineEdit_cashbookyear" ? "2027" : "x");
    QVERIFY(nextButton->isEnabled());
    QVERIFY(!shown->isVisible());
    next(&w);
    QVERIFY(w.currentId() > page);
}

void TestWizard::firstStartCreatesBook_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("colleague");
    QTest::addColumn<QStringList>("persons");
    QTest::addColumn<QString>("bank");
    QTest::addColumn<QStringList>("banks");
    // Bank fields left empty store no bank: their examples never land in the book.
    QTest::newRow("only your name") << "" << "" << QStringList{"Ann|Myself"} << "" << QStringList();
    // persons reads "name|relation" from Vek_AccOwners in ID order. banks reads
    // name|address|telephone|contact|logo, with -1 as the logo of a bank added through the wizard.
    QTest::newRow("all three") << "Bob" << "Cy" << QStringList{"Ann|Myself", "Bob|Wife", "Cy|Colleague"}
                               << "River Bank" << QStringList{"River Bank||||-1"};
    QTest::newRow("colleague only") << "" << "Cy" << QStringList{"Ann|Myself", "Cy|Colleague"} << ""
                                    << QStringList();
}

void TestWizard::firstStartCreatesBook()
{
    QFETCH(QString, family);
    QFETCH(QString, colleague);
    QFETCH(QStringList, persons);
    QFETCH(QString, bank);
    QFETCH(QStringList, banks);
    TestBook book(false);
    // No configuration file exists, so MainWindow's start-up shows the wizard that
    // createThroughWizard is waiting for.
    QVERIFY(!QFile::exists(AppPaths::configPath()));
    NewBook in;
    in.file = book.path() + "/new.cpd";
    in.family = family;
    in.colleague = colleague;
    in.bank = bank;
    // Scheduled before MainWindow is built, because its constructor opens the wizard modally and
    // only returns once the steps have run.
    createThroughWizard(in);
    MainWindow w;
    QVERIFY(w.db.isOpen());
    QCOMPARE(w.db.databaseName(), in.file);
    QCOMPARE(w.bookPath, in.file);
    QCOMPARE(configValue("Path/Vek_DB"), in.file);
    // Creating a book writes Style "4". failedNewBookLeavesNothing checks that a failed creation
    // does not.
    QCOMPARE(configValue("Interface/Style"), QString("4"));
    // This year's cash account came from the wizard: no second one, no box.
    QVERIFY(MsgBox::shown().isEmpty());

    QCOMPARE(TestBook::column("SELECT aName || '|' || relation FROM Vek_AccOwners ORDER BY ID"), persons);
    QCOMPARE(TestBook::column("SELECT tName || '|' || tAdd || '|' || tTel || '|' || tContact || '|' || tLogo "
                              "FROM Vek_BankName"),
             banks);
    QCOMPARE(TestBook::column("SELECT AccName FROM Vek_AccProp"), QStringList{"CashFlows_2026"});
    QCOMPARE(propRow("CashFlows_2026"), cashProps("2026"));
    // A new book is seeded with more than 16 income and expense items.
    QVERIFY(TestBook::value("SELECT COUNT(*) FROM Vek_ItemOfInExp").toInt() > 16);
    // The cash layout.
    QVERIFY(TestBook::value("SELECT sql FROM sqlite_master WHERE name = 'CashFlows_2026'")
                .toString()
                .contains("NameOfCommodity"));
}

void TestWizard::otherYearGivesTwoCashAccounts()
{
    TestBook book(false);
    NewBook in;
    in.file = book.path() + "/new.cpd";
    // The wizard's year differs from the clock's year, so start-up adds a second cash account and
    // announces it in a single Information box.
    in.year = "2025";
    createThroughWizard(in);
    MainWindow w;
    QVERIFY(w.db.isOpen());
    QCOMPARE(TestBook::column("SELECT AccName FROM Vek_AccProp ORDER BY ID"),
             QStringList({"CashFlows_2025", "CashFlows_2026"}));
    QCOMPARE(propRow("CashFlows_2025"), cashProps("2025"));
    QCOMPARE(propRow("CashFlows_2026"), cashProps("2026"));
    QCOMPARE(MsgBox::shown().size(), 1);
    QCOMPARE(MsgBox::shown().first().title, QString("Information"));
    QCOMPARE(MsgBox::shown().first().text,
             QString("\nThis year there is no corresponding cash account, the system will create the year's cash "
                     "account..."));
}

void TestWizard::openExistingBook()
{
    TestBook book;
    // The default connection is closed, so MainWindow has to open a book itself.
    QSqlDatabase::database().close();
    {
        QSettings settings(AppPaths::configPath(), QSettings::IniFormat);
        // The configuration names a file that does not exist.
        settings.setValue("Path/Vek_DB", book.path() + "/deleted.cpd");
    }
    // Starts true, so a wizard that never appears also fails the check that it opened in create
    // mode.
    bool openMode = true;
    openThroughWizard(book.bookFile(), &openMode);
    MainWindow w;
    QVERIFY(!openMode); // a missing book asks for a new one first
    QVERIFY(w.db.isOpen());
    QCOMPARE(w.db.databaseName(), book.bookFile());
    QCOMPARE(w.bookPath, book.bookFile());
    QCOMPARE(configValue("Path/Vek_DB"), book.bookFile());
    // The seeded book had no cash account yet: start-up added this year's.
    QCOMPARE(TestBook::column("SELECT AccName FROM Vek_AccProp"), QStringList{"CashFlows_2026"});
}

void TestWizard::openSwitchesBook()
{
    TestBook book;
    book.writeConfig();
    MainWindow w;
    // An account of the first book is on screen when the other book is opened.
    w.on_tView_AccMenu_clicked(w.modelMenu.index(0, 0));
    QVERIFY(!w.currentAccount.isEmpty());
    QVERIFY(w.modelBill.columnCount() > 0);
    const QString other = otherBook(book);
    MsgBox::reset();
    openThroughDialog(other);
    w.actionOpen->trigger();
    QVERIFY(MsgBox::shown().isEmpty());
    QVERIFY(w.currentAccount.isEmpty());
    // After the switch no account is selected, and the type goes back to -1.
    QCOMPARE(w.currentAccountType, -1);
    QCOMPARE(w.modelBill.columnCount(), 0);
    QVERIFY(w.db.isOpen());
    QCOMPARE(w.db.databaseName(), other);
    QCOMPARE(w.bookPath, other);
    QCOMPARE(configValue("Path/Vek_DB"), other);
    QCOMPARE(TestBook::column("SELECT AccName FROM Vek_AccProp"), QStringList{"Savings"});
}

void TestWizard::unreadableBookKeepsConfiguration()
{
    // The wizard is asked to open a text file that the configuration also names.
    TestBook book(false);
    const QString bad = book.path() + "/bad.cpd";
    {
        QFile file(bad);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("Only some text that was named like a book.\n");
    }
    {
        QSettings settings(AppPaths::configPath(), QSettings::IniFormat);
        settings.setValue("Path/Vek_DB", bad);
    }
    // Starts false, so a wizard that never appears fails the check that it opened in open mode.
    bool openMode = false;
    openThroughWizard(bad, &openMode);
    MainWindow w;
    QVERIFY(openMode);
    QVERIFY(!w.db.isOpen());
    // Two boxes are shown, and only the second, the one naming the file, is checked.
    QCOMPARE(MsgBox::shown().size(), 2);
    QCOMPARE(MsgBox::shown().at(1).icon, QMessageBox::Critical);
    QCOMPARE(MsgBox::shown().at(1).title, QString("Open book"));
    QCOMPARE(MsgBox::shown().at(1).text,
             QString("\nThe file %1 holds no book: the file is not a database or can not be read.\nThe file was left "
                     "as it is; please open a book or create a new one.")
                 .arg(QDir::toNativeSeparators(bad)));
    QCOMPARE(configValue("Path/Vek_DB"), bad);
    // 43 is the length of the line written above, newline included. The file keeps that size after
    // the failed open.
    QCOMPARE(QFileInfo(bad).size(), qint64(43));
}

void TestWizard::notABookLeftUntouched_data()
{
    // atStart makes the file the configured book at start-up; otherwise it is chosen through File
    // > Open while a book is open. kind is passed as an int and cast back to NotABook.
    QTest::addColumn<bool>("atStart");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("reason");
    const QString empty = "the file is empty.";
    const QString foreign = "the file is a database of something else.";
    const QString text = "the file is not a database or can not be read.";
    QTest::newRow("start-up, 0-byte file") << true << int(NotABook::EmptyFile) << empty;
    QTest::newRow("start-up, foreign database") << true << int(NotABook::ForeignDatabase) << foreign;
    QTest::newRow("start-up, text file") << true << int(NotABook::TextFile) << text;
    QTest::newRow("File>Open, 0-byte file") << false << int(NotABook::EmptyFile) << empty;
    QTest::newRow("File>Open, foreign database") << false << int(NotABook::ForeignDatabase) << foreign;
    QTest::newRow("File>Open, text file") << false << int(NotABook::TextFile) << text;
}

void TestWizard::notABookLeftUntouched()
{
    QFETCH(bool, atStart);
    QFETCH(int, kind);
    QFETCH(QString, reason);
    TestBook book;
    const QString file = writeNotABook(book.path(), NotABook(kind));
    // Hash, modification time and size are taken before the program sees the file, and compared at
    // the end.
    const QByteArray bytes = fileHash(file);
    const QDateTime modified = QFileInfo(file).lastModified();
    const qint64 size = QFileInfo(file).size();
    const QString expected = QString("\nThe file %1 holds no book: %2\nThe file was left as it is; please open a book "
                                     "or create a new one.")
                                 .arg(QDir::toNativeSeparators(file), reason);
    if (atStart) {
        // Closed so that MainWindow opens the configured file itself.
        QSqlDatabase::database().close();
        {
            QSettings settings(AppPaths::configPath(), QSettings::IniFormat);
            settings.setValue("Path/Vek_DB", file);
        }
        bool openMode = false;
        QString greeting;
        // The steps only record the mode and the greeting. whenWizardShown then rejects the
        // wizard, which is still visible.
        whenWizardShown([&openMode, &greeting](zuvudizWizard *w) {
            openMode = w->rbtn_open->isChecked();
            greeting = w->label_readme->text();
        });
        MainWindow w;
        QVERIFY(openMode);
        // Not greeted as a first start: the book used last time is named unopenable.
        QVERIFY(greeting.contains("could not be opened"));
        QVERIFY(!greeting.contains("first start"));
        QVERIFY(!w.db.isOpen());
        QCOMPARE(configValue("Path/Vek_DB"), file);
    } else {
        book.writeConfig();
        MainWindow w;
        MsgBox::reset();
        openThroughDialog(file);
        // doOpen is called directly; the dialog callback is already scheduled.
        w.doOpen();
        // The book that was open stays open.
        QVERIFY(w.db.isOpen());
        QCOMPARE(w.db.databaseName(), book.bookFile());
        QCOMPARE(configValue("Path/Vek_DB"), book.bookFile());
    }
    QCOMPARE(MsgBox::shown().size(), 1);
    QCOMPARE(MsgBox::shown().at(0).icon, QMessageBox::Critical);
    QCOMPARE(MsgBox::shown().at(0).title, QString("Open book"));
    QCOMPARE(MsgBox::shown().at(0).text, expected);
    QCOMPARE(QFileInfo(file).size(), size);
    QCOMPARE(fileHash(file), bytes);
    QCOMPARE(QFileInfo(file).lastModified(), modified);
    // SQLite writes a "-journal" file beside a database while writing to it. Finding none is
    // further proof that nothing was written.
    QVERIFY(!QFile::exists(file + "-journal"));
}

void TestWizard::openFillsListsAgain()
{
    TestBook book;
    QVERIFY(addAccount("Wallet", 0));
    QSqlQuery query;
    // Every account gets currency id 2. currencies is checked to exceed 2, so the combo box has an
    // entry at index 2.
    SQL_OK(query, "UPDATE Vek_AccProp SET AccCurrencyID = 2");
    SQL_OK(query, "INSERT INTO Vek_AccOwners VALUES(0, 'Ann', 'self', '')");
    const int currencies = TestBook::value("SELECT COUNT(*) FROM Vek_WorldCurrency").toInt();
    QVERIFY(currencies > 2);
    QSqlDatabase::database().close();
    // A start without a book: the wizard is closed.
    rejectNextModal();
    MainWindow w;
    QVERIFY(!w.db.isOpen());
    // Without a book, the currency list stays empty until a book is opened.
    QCOMPARE(w.cBox_accCurrency->count(), 0);

    openThroughDialog(book.bookFile());
    w.doOpen();
    QVERIFY(w.db.isOpen());
    QCOMPARE(w.cBox_accCurrency->count(), currencies);
    QCOMPARE(w.cBox_unit->count(), currencies);
    // The person is found at an index above 0, so something else comes before the owners in the
    // list.
    QVERIFY(w.cBox_accOwners->findText("Ann") > 0);
    QCOMPARE(w.modelMenu.findItems("Wallet", Qt::MatchRecursive).size(), 1);
    w.currentAccount = "Wallet";
    w.currentAccountType = 0;
    w.showaccprop();
    // The stored currency id 2 shows as index 2 of the combo box.
    QCOMPARE(w.cBox_accCurrency->currentIndex(), 2);
    MsgBox::reset();
    // Saving the properties unchanged must not show a box or alter the stored id.
    w.on_pBtn_updateAccPorp_clicked();
    QCOMPARE(MsgBox::shown().size(), 0);
    QCOMPARE(TestBook::value("SELECT AccCurrencyID FROM Vek_AccProp WHERE AccName = 'Wallet'").toInt(), 2);
}

void TestWizard::newBookNeverOverwritesAFile_data()
{
    QTest::addColumn<int>("target");
    // target 0 is the open book itself, 1 is a second book made by otherBook, and 2 is that second
    // book with Vek_AccProp dropped, leaving a database that is no book.
    QTest::newRow("the open book") << 0;
    QTest::newRow("another book") << 1;
    QTest::newRow("a database of something else") << 2;
}

void TestWizard::newBookNeverOverwritesAFile()
{
    QFETCH(int, target);
    TestBook book;
    QVERIFY(addAccount("Purse", 0));
    book.writeConfig();
    MainWindow w;
    const QString file = target == 0 ? book.bookFile() : otherBook(book);
    if (target == 2) {
        // A separate "edit" connection, closed and out of scope before removeDatabase.
        QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "edit");
        other.setDatabaseName(file);
        other.open();
        QSqlQuery(other).exec("DROP TABLE Vek_AccProp");
        other.close();
    }
    QSqlDatabase::removeDatabase("edit");
    // Hash and account list are captured before the attempt, for comparison afterwards.
    const QByteArray before = fileHash(file);
    const QStringList accounts = TestBook::column("SELECT AccName FROM Vek_AccProp ORDER BY ID");
    MsgBox::reset();

    NewBook in;
    in.file = file;
    createThroughWizard(in);
    // doNew opens the wizard that createThroughWizard drives, aimed at a file that already exists.
    w.doNew();

    QCOMPARE(MsgBox::shown().size(), 1);
    QCOMPARE(MsgBox::shown().first().icon, QMessageBox::Critical);
    QCOMPARE(MsgBox::shown().first().title, QString("New book"));
    QCOMPARE(MsgBox::shown().first().text,
             QString("\nThe file already holds a book, please choose another name for the new book!"));
    QCOMPARE(fileHash(file), before);
    // The book that was open stays open and unchanged.
    QVERIFY(w.db.isOpen());
    QCOMPARE(w.db.databaseName(), book.bookFile());
    QCOMPARE(TestBook::column("SELECT AccName FROM Vek_AccProp ORDER BY ID"), accounts);
    QCOMPARE(configValue("Path/Vek_DB"), book.bookFile());
}

void TestWizard::failedNewBookLeavesNothing_data()
{
    QTest::addColumn<bool>("emptyFileThere");
    // "new file" has no file at the path. "empty file" creates a 0-byte file there first.
    QTest::newRow("new file") << false;
    QTest::newRow("empty file") << true;
}

void TestWizard::failedNewBookLeavesNothing()
{
    QFETCH(bool, emptyFileThere);
    TestBook book;
    book.writeConfig();
    MainWindow w;
    const QStringList accounts = TestBook::column("SELECT AccName FROM Vek_AccProp ORDER BY ID");
    const QString file = book.path() + "/new.cpd";
    if (emptyFileThere)
        QVERIFY(QFile(file).open(QIODevice::WriteOnly));
    MsgBox::reset();

    BrokenCashName broken;
    // Installed only around doNew and removed before any check, so a failing comparison cannot
    // leave it installed for later slots.
    QCoreApplication::installTranslator(&broken);
    NewBook in;
    in.file = file;
    createThroughWizard(in);
    w.doNew();
    QCoreApplication::removeTranslator(&broken);

    QCOMPARE(MsgBox::shown().size(), 1);
    QCOMPARE(MsgBox::shown().first().title, QString("New book"));
    QCOMPARE(MsgBox::shown().first().text,
             QString("\nNew book documents problems, please submit your question to the author!"));
    // A failed creation removes a file it made, but an empty file that was there before stays.
    QCOMPARE(QFile::exists(file), emptyFileThere);
    // The book that never came to be is not offered under Open Recent.
    QCOMPARE(w.recentBooks(), QStringList{book.bookFile()});
    if (emptyFileThere) {
        // The empty file must still hold no tables. The check connection goes out of scope with
        // the block, before removeDatabase.
        QSqlDatabase check = QSqlDatabase::addDatabase("QSQLITE", "check");
        check.setDatabaseName(file);
        QVERIFY(check.open());
        QSqlQuery query(check);
        SQL_OK(query, "SELECT COUNT(*) FROM sqlite_master");
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toInt(), 0);
    }
    QSqlDatabase::removeDatabase("check");
    QVERIFY(w.db.isOpen());
    QCOMPARE(w.db.databaseName(), book.bookFile());
    QCOMPARE(TestBook::column("SELECT AccName FROM Vek_AccProp ORDER BY ID"), accounts);
    QCOMPARE(configValue("Path/Vek_DB"), book.bookFile());
    // Style "4" is written only when a book is actually created.
    QVERIFY(configValue("Interface/Style") != "4");
}

void TestWizard::cancelledNewKeepsBook()
{
    TestBook book;
    book.writeConfig();
    MainWindow w;
    const QStringList accounts = TestBook::column("SELECT AccName FROM Vek_AccProp ORDER BY ID");
    rejectNextModal();
    w.doNew();
    QVERIFY(w.db.isOpen());
    QCOMPARE(w.db.databaseName(), book.bookFile());
    QCOMPARE(TestBook::column("SELECT AccName FROM Vek_AccProp ORDER BY ID"), accounts);
    QCOMPARE(configValue("Path/Vek_DB"), book.bookFile());
}

void TestWizard::cancelOnEveryPage_data()
{
    QTest::addColumn<int>("page");
    // One row for each page id, 0 through 5.
    for (int page = 0; page <= 5; ++page)
        QTest::addRow("page %d", page) << page;
}

void TestWizard::cancelOnEveryPage()
{
    QFETCH(int, page);
    TestBook book;
    QSqlDatabase::database().close();
    // Starts true and is ANDed with the Cancel button's visibility on the page reached.
    bool cancelShown = true;
    whenWizardShown([page, &cancelShown](zuvudizWizard *w) {
        w->rbtn_create->click();
        // The fields are filled so that each Next advances until the row's page is reached.
        w->lineEdit_opencreatedata->setText("/books/never.cpd");
        w->lineEdit_personself->setText("Ann");
        while (w->currentId() < page)
            next(w);
        cancelShown = cancelShown && w->button(QWizard::CancelButton)->isVisible();
        w->button(QWizard::CancelButton)->click();
    });
    MainWindow w;
    QVERIFY(cancelShown);
    // The program runs without a book: what needs one is off, New and Open are on.
    QVERIFY(!w.db.isOpen());
    QVERIFY(configValue("Path/Vek_DB").isEmpty());
    // The absolute path given in the wizard was never created.
    QVERIFY(!QFile::exists("/books/never.cpd"));
    for (QAction *action : {w.actionAdd_account, w.actionFind, w.actionTransfer, w.actionAdd_Transaction,
                            w.actionImport, w.actionAdd_Item, w.actionAdd_Person, w.actionAdd_Bank})
        QVERIFY2(!action->isEnabled(), qPrintable(action->objectName()));
    QVERIFY(!w.findChild<QAction *>("actionCheck_Book")->isEnabled());
    QVERIFY(!w.tBtn_AddAcc->isEnabled());
    QVERIFY(!w.sWgt_main->isEnabled());
    QVERIFY(w.actionNew->isEnabled());
    QVERIFY(w.actionOpen->isEnabled());
    // Triggering a disabled QAction does nothing, so no modal widget opens and no box appears.
    w.actionAdd_Transaction->trigger();
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QVERIFY(MsgBox::shown().isEmpty());

    // A book opened later turns them on again.
    openThroughDialog(book.bookFile());
    w.actionOpen->trigger();
    QVERIFY(w.db.isOpen());
    for (QAction *action : {w.actionAdd_account, w.actionFind, w.actionAdd_Transaction, w.actionImport})
        QVERIFY2(action->isEnabled(), qPrintable(action->objectName()));
    QVERIFY(w.sWgt_main->isEnabled());
    QVERIFY(w.tBtn_AddAcc->isEnabled());
}

void TestWizard::bookEndingAdded_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("file");
    // A missing ending gets ".cpd". ".cpd" in any letter case is kept as typed. Another ending
    // stays and gets ".cpd" after it, so "my.book" becomes "my.book.cpd". Surrounding blanks are
    // trimmed.
    QTest::newRow("no ending") << "/books/house" << "/books/house.cpd";
    QTest::newRow("ending typed") << "/books/house.cpd" << "/books/house.cpd";
    QTest::newRow("ending in capitals") << "/books/house.CPD" << "/books/house.CPD";
    QTest::newRow("other ending") << "/books/my.book" << "/books/my.book.cpd";
    QTest::newRow("blanks around") << "  /books/house  " << "/books/house.cpd";
}

void TestWizard::bookEndingAdded()
{
    QFETCH(QString, typed);
    QFETCH(QString, file);
    QCOMPARE(zuvudizWizard::withBookEnding(typed), file);
}

void TestWizard::newBookGetsEnding()
{
    // The name is typed without an ending. The book must be created under the name with the ending
    // added, and nothing under the bare name.
    TestBook book(false);
    NewBook in;
    in.file = book.path() + "/house";
    createThroughWizard(in);
    MainWindow w;
    const QString file = book.path() + "/house.cpd";
    QVERIFY(w.db.isOpen());
    QCOMPARE(w.db.databaseName(), file);
    QCOMPARE(configValue("Path/Vek_DB"), file);
    QVERIFY(QFile::exists(file));
    QVERIFY(!QFile::exists(in.file));
}

void TestWizard::cashBookInLocaleCurrency()
{
    // Captures the current default locale, which is restored after both cash accounts have been
    // made in MainWindow's constructor, before any check can return early.
    const QLocale before;
    QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    TestBook book(false);
    NewBook in;
    in.file = book.path() + "/new.cpd";
    in.year = "2025";
    createThroughWizard(in);
    MainWindow w;
    QLocale::setDefault(before);
    QVERIFY(w.db.isOpen());
    // The wizard's cash book and the one added for this year are both in euros.
    QCOMPARE(TestBook::column("SELECT AccName || '|' || AccCurrencyID FROM Vek_AccProp ORDER BY ID"),
             QStringList({"CashFlows_2025|5", "CashFlows_2026|5"}));
}

void TestWizard::newBookDialogStartsInDocuments()
{
    TestBook book(false);
    const QByteArray home = qgetenv("HOME");
    // HOME is redirected so the Documents location resolves inside the test folder. The next
    // comparison confirms that the redirect took effect.
    qputenv("HOME", QFile::encodeName(book.path()));
    QVERIFY(QDir(book.path()).mkpath("Documents"));
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QCOMPARE(documents, book.path() + "/Documents");
    zuvudizWizard w(nullptr, 0);
    QString startFolder;
    // The typed name has no ending; the field must receive it with ".cpd" added.
    openThroughDialog(documents + "/house", &startFolder);
    w.toolButton_opencreatedata->click();
    // HOME is restored before the checks, so a failing comparison cannot leave it changed.
    qputenv("HOME", home);
    QCOMPARE(startFolder, documents);
    QCOMPARE(w.lineEdit_opencreatedata->text(), documents + "/house.cpd");
}

void TestWizard::fileOpenIsAFileDialog()
{
    TestBook book;
    book.writeConfig();
    MainWindow w;
    MsgBox::reset();
    QStringList filters;
    QString folder;
    bool wizard = false;
    // A single firing with no retry: it records what File > Open shows, then rejects any modal
    // widget so that trigger returns.
    QTimer::singleShot(10, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        wizard = qobject_cast<zuvudizWizard *>(modal) != nullptr;
        if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
            filters = dialog->nameFilters();
            folder = dialog->directory().absolutePath();
        }
        if (modal)
            static_cast<QDialog *>(modal)->reject();
    });
    w.actionOpen->trigger();
    QVERIFY(!wizard);
    // Filters are compared in order: book files first, then all files.
    QCOMPARE(filters, QStringList({"Book files (*.cpd)", "All files (*)"}));
    // The dialog starts in the folder of the open book.
    QCOMPARE(folder, book.path());
    // Cancelled: the book stays open and nothing was said.
    QVERIFY(w.db.isOpen());
    QCOMPARE(w.db.databaseName(), book.bookFile());
    QVERIFY(MsgBox::shown().isEmpty());
}

void TestWizard::openRecent()
{
    TestBook book;
    book.writeConfig();
    const QString other = otherBook(book);
    MainWindow w;
    MsgBox::reset();
    openThroughDialog(other);
    w.actionOpen->trigger();
    QCOMPARE(w.db.databaseName(), other);
    // Newest first: the book just opened, then the one before it.
    QCOMPARE(w.recentBooks(), QStringList({other, book.bookFile()}));

    // Emitting aboutToShow makes the menu rebuild, as it does when it is opened. Separators are
    // skipped, and disabled entries are marked " (off)".
    auto entries = [&w] {
        emit w.menuOpen_Recent->aboutToShow();
        QStringList out;
        for (QAction *a : w.menuOpen_Recent->actions()) {
            if (!a->isSeparator())
                out << a->text() + (a->isEnabled() ? "" : " (off)");
        }
        return out;
    };
    // Entries carry "&1", "&2" mnemonics and native separators, followed by "Clear list".
    QCOMPARE(entries(), QStringList({"&1 " + QDir::toNativeSeparators(other),
                                     "&2 " + QDir::toNativeSeparators(book.bookFile()), "Clear list"}));
    // Choosing the older book opens it through the same checks and puts it first.
    w.menuOpen_Recent->actions().at(1)->trigger();
    QCOMPARE(w.db.databaseName(), book.bookFile());
    QCOMPARE(configValue("Path/Vek_DB"), book.bookFile());
    QCOMPARE(w.recentBooks(), QStringList({book.bookFile(), other}));
    QVERIFY(MsgBox::shown().isEmpty());

    // A book that is gone is shown greyed.
    QVERIFY(QFile::remove(other));
    QCOMPARE(entries(), QStringList({"&1 " + QDir::toNativeSeparators(book.bookFile()),
                                     "&2 " + QDir::toNativeSeparators(other) + " (off)", "Clear list"}));

    // The list outlives the window, and at most eight books are kept.
    for (int i = 0; i < 9; ++i) {
        const QString copy = book.path() + QString("/copy%1.cpd").arg(i);
        QVERIFY(QFile::copy(book.bookFile(), copy));
        openThroughDialog(copy);
        w.actionOpen->trigger();
        QCOMPARE(w.db.databaseName(), copy);
    }
    QCOMPARE(w.recentBooks().size(), 8);
    QCOMPARE(w.recentBooks().first(), book.path() + "/copy8.cpd");
    QCOMPARE(QSettings(AppPaths::configPath(), QSettings::IniFormat).value("Recent/Books").toStringList(),
             w.recentBooks());

    // After clearing, only "Clear list" remains, and it is disabled.
    w.findChild<QAction *>("actionClear_Recent")->trigger();
    QVERIFY(w.recentBooks().isEmpty());
    QCOMPARE(entries(), QStringList({"Clear list (off)"}));
}

void TestWizard::yearlyCashAccount()
{
    TestBook book;
    QVERIFY(addAccount("Purse", 0));
    book.writeConfig();
    {
        MainWindow w;
        // The first start adds the clock year's cash account beside "Purse" and warns once. Each
        // window is destroyed with its block, before the next one starts.
        QCOMPARE(MsgBox::shown().size(), 1);
        QCOMPARE(MsgBox::shown().first().icon, QMessageBox::Warning);
        QCOMPARE(TestBook::column("SELECT AccName FROM Vek_AccProp ORDER BY ID"),
                 QStringList({"Purse", "CashFlows_2026"}));
        QCOMPARE(propRow("CashFlows_2026"), cashProps("2026"));
    }
    // Next start: it is there, nothing is asked or added.
    MsgBox::reset();
    {
        MainWindow w;
        QVERIFY(MsgBox::shown().isEmpty());
    }
    // A new year brings its own.
    Clock::setNow(QDateTime(QDate(2027, 1, 2), QTime(8, 0)));
    {
        MainWindow w;
        QCOMPARE(MsgBox::shown().size(), 1);
        QCOMPARE(TestBook::column("SELECT AccName FROM Vek_AccProp ORDER BY ID"),
                 QStringList({"Purse", "CashFlows_2026", "CashFlows_2027"}));
    }
}

void TestWizard::aboutIsNonModalAndRepeatable()
{
    TestBook book;
    book.writeConfig();
    MainWindow w;
    w.show();
    w.actionAbout_Software->trigger();
    w.actionAbout_Software->trigger();
    // Two triggers give two distinct dialogs, both children of the window and neither modal.
    const QList<AbountDialog *> boxes = w.findChildren<AbountDialog *>();
    QCOMPARE(boxes.size(), 2);
    QVERIFY(boxes.at(0) != boxes.at(1));
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    for (AbountDialog *about : boxes) {
        QVERIFY(about->isVisible());
        QVERIFY(!about->isModal());
        QCOMPARE(about->windowModality(), Qt::NonModal);
        QCOMPARE(about->windowTitle(), QString("About"));
        // Its texts are checked in tst_about.
        QVERIFY(about->label_name->text().contains("Vek Personal Radired Plan"));
        QVERIFY(!about->label_Logo->pixmap().isNull());
    }
    // The main window still takes input while the boxes are open.
    w.actionHelp->setEnabled(true);
    QVERIFY(w.isEnabled());
    // Closing one dialog leaves the other open.
    boxes.first()->close();
    QVERIFY(boxes.last()->isVisible());
}

void TestWizard::helpAddresses_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("url");
    // url is empty in every row, so no URL may reach the catcher. said lists fragments that the
    // action's message box must contain.
    QTest::addColumn<QStringList>("said"); // what the box shown says, when one is
    // Help, Translate and Feedback stay inside the program: no browser or
    // network needed.
    QTest::newRow("help") << "actionHelp" << QString() << QStringList();
    QTest::newRow("translate") << "actionTranslate_it" << QString()
                               << QStringList{"resources/translations/", "Qt Linguist", "issue tracker"};
    QTest::newRow("feedback") << "actionFeedback" << QString() << QStringList();
}

void TestWizard::helpAddresses()
{
    QFETCH(QString, action);
    QFETCH(QString, url);
    TestBook book;
    book.writeConfig();
    MainWindow w;
    UrlCatcher catcher;
    // https and mailto URLs go to the catcher's open slot instead of a browser or mail program.
    // The handlers are unset right after the trigger, before any check can return early.
    QDesktopServices::setUrlHandler("https", &catcher, "open");
    QDesktopServices::setUrlHandler("mailto", &catcher, "open");
    // The count before the trigger, so that only a box added by the action is examined.
    const qsizetype boxes = MsgBox::shown().size();
    w.findChild<QAction *>(action)->trigger();
    QDesktopServices::unsetUrlHandler("https");
    QDesktopServices::unsetUrlHandler("mailto");
    QCOMPARE(catcher.urls.size(), url.isEmpty() ? 0 : 1);
    // The query part is removed before comparing.
    if (!url.isEmpty())
        QCOMPARE(catcher.urls.first().toString(QUrl::RemoveQuery), url);
    QFETCH(QStringList, said);
    // Rows with nothing to say expect no box, so they end here.
    if (said.isEmpty())
        return;
    QCOMPARE(MsgBox::shown().size(), boxes + 1);
    const QString text = MsgBox::shown().last().text;
    for (const QString &part : said)
        QVERIFY2(text.contains(part), qPrintable(part));
    // The box names no web address at all.
    QVERIFY(!text.contains(QLatin1String("http")));
}

// QTEST_MAIN creates a QApplication, which the widgets and modal dialogs need.
QTEST_MAIN(TestWizard)
#include "tst_wizard.moc"
