#include <QAbstractButton>
#include <QApplication>
#include <QCryptographicHash>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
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

const QString today = QStringLiteral("2026-03-04 10:11:12");

void next(zuvudizWizard *w)
{
    w->button(QWizard::NextButton)->click();
}

// Runs steps on the book wizard once it is shown modally; a wizard the
// steps leave open is closed, so a failing test cannot hang.
void whenWizardShown(const std::function<void(zuvudizWizard *)> &steps, int tries = 500)
{
    QTimer::singleShot(10, [steps, tries] {
        if (auto *w = qobject_cast<zuvudizWizard *>(QApplication::activeModalWidget())) {
            steps(w);
            if (w->isVisible())
                w->reject();
        } else if (tries > 0) {
            whenWizardShown(steps, tries - 1);
        }
    });
}

struct NewBook {
    QString file;
    QString self = QStringLiteral("Ann");
    QString family;
    QString colleague;
    QString year = QStringLiteral("2026");
};

// Goes through the six pages of a new book with the buttons, as a user does.
void createThroughWizard(const NewBook &in)
{
    whenWizardShown([in](zuvudizWizard *w) {
        w->rbtn_create->click();
        next(w);
        w->lineEdit_opencreatedata->setText(in.file);
        next(w);
        w->lineEdit_personself->setText(in.self);
        w->lineEdit_personfamilyname->setText(in.family);
        w->lineEdit_personcolleaguename->setText(in.colleague);
        next(w);
        next(w);
        w->lineEdit_cashbookyear->setText(in.year);
        next(w);
        if (w->currentId() == 5)
            w->button(QWizard::FinishButton)->click();
    });
}

void openThroughWizard(const QString &file, bool *startedInOpenMode = nullptr)
{
    whenWizardShown([file, startedInOpenMode](zuvudizWizard *w) {
        if (startedInOpenMode)
            *startedInOpenMode = w->rbtn_open->isChecked();
        w->rbtn_open->click();
        next(w);
        w->lineEdit_openopendata->setText(file);
        next(w);
        if (w->currentId() == 5)
            w->button(QWizard::FinishButton)->click();
    });
}

QString configValue(const QString &key)
{
    QSettings settings(AppPaths::configPath(), QSettings::IniFormat);
    return settings.value(key).toString();
}

// A Vek_AccProp row, columns after ID joined by "|".
QString propRow(const QString &account)
{
    QSqlQuery query;
    query.prepare(QStringLiteral("SELECT * FROM Vek_AccProp WHERE AccName = ?"));
    query.addBindValue(account);
    if (!query.exec() || !query.next())
        return QStringLiteral("<no row>");
    QStringList values;
    for (int i = 1; i < query.record().count(); ++i)
        values << query.value(i).toString();
    return values.join(QLatin1Char('|'));
}

QString cashProps(const QString &year)
{
    return QStringLiteral("CashFlows_%1|%1Year Cash Flow Account||0|0||0|0|0|0|0|%2||0|0|%2").arg(year, today);
}

QByteArray fileHash(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1).toHex();
}

// Makes a second, complete book file beside the test's own: the system
// tables of the open book (without their rows) and one account.
QString otherBook(const TestBook &book)
{
    const QString file = book.path() + QStringLiteral("/other.cpd");
    const QStringList schema =
        TestBook::column(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'table' AND name LIKE 'Vek%'"));
    const QString connection = QStringLiteral("other");
    {
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        other.setDatabaseName(file);
        other.open();
        for (const QString &sql : schema)
            QSqlQuery(other).exec(sql);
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
    const QString file = dir + QStringLiteral("/notabook.cpd");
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
        QFile out(file);
        out.open(QIODevice::WriteOnly);
        if (kind == NotABook::TextFile)
            out.write("Shopping list: bread, milk.\n");
    }
    QFile dated(file);
    dated.open(QIODevice::ReadWrite);
    dated.setFileTime(QDateTime(QDate(2020, 1, 2), QTime(3, 4, 5)), QFileDevice::FileModificationTime);
    return file;
}

// Names the cash books after a reserved prefix, so that creating the cash
// account table fails after the earlier steps of a new book succeeded.
class BrokenCashName : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *, const char *source, const char *, int) const override
    {
        return qstrcmp(source, "CashFlows_") == 0 ? QStringLiteral("sqlite_") : QString();
    }
};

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
    void yearlyCashAccount();

    void aboutIsNonModalAndRepeatable();
    void helpAddresses_data();
    void helpAddresses();
};

void TestWizard::initTestCase()
{
    Q_INIT_RESOURCE(main);
}

void TestWizard::init()
{
    QTest::failOnWarning(QRegularExpression(QStringLiteral("No matching signal")));
    QTest::failOnWarning(QRegularExpression(QStringLiteral("already met")));
    Clock::setNow(QDateTime::fromString(today, QStringLiteral("yyyy-MM-dd HH:mm:ss")));
}

void TestWizard::cleanup()
{
    Clock::setNow(QDateTime());
}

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
    QVERIFY(w.testOption(QWizard::NoCancelButton));
    QVERIFY(!w.testOption(QWizard::HaveHelpButton));
    QCOMPARE(w.pageIds(), QList<int>({0, 1, 2, 3, 4, 5}));
    QCOMPARE(w.page(1)->subTitle(), QString("For Creating Book of accounts or Open the  Book of accounts that already exist"));
    QCOMPARE(w.lineEdit_bankname->text(), QString("Citi Bank"));
    QCOMPARE(w.lineEdit_banktel->text(), QString(" (8621) 28966000"));
    QCOMPARE(w.lineEdit_bankcontact->text(), QString("Unknow"));
    QCOMPARE(w.lineEdit_bankadd->text(), QString("Citibank. N.A.. Shanghai Branch"));
    QCOMPARE(w.lineEdit_cashbookyear->text(), QString("2026"));
    QVERIFY(w.lineEdit_personself->text().isEmpty());
    QVERIFY(w.strSqlExec().isEmpty());
}

void TestWizard::pageOrder_data()
{
    QTest::addColumn<bool>("create");
    QTest::addColumn<QList<int>>("pages");
    QTest::addColumn<QStringList>("result");
    QTest::newRow("new book") << true << QList<int>({0, 1, 2, 3, 4, 5})
                              << QStringList({"createdb", "/books/a.cpd", "Ann", "Bob", "", "Citi Bank",
                                              "Citibank. N.A.. Shanghai Branch", " (8621) 28966000", "Unknow",
                                              "2026"});
    QTest::newRow("open book") << false << QList<int>({0, 1, 5}) << QStringList({"opendb", "/books/a.cpd"});
}

void TestWizard::pageOrder()
{
    QFETCH(bool, create);
    QFETCH(QList<int>, pages);
    QFETCH(QStringList, result);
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
    while (w.currentId() != 5 && seen.size() < 10) {
        next(&w);
        seen << w.currentId();
    }
    QCOMPARE(seen, pages);
    QVERIFY(w.button(QWizard::FinishButton)->isVisible());
    w.button(QWizard::FinishButton)->click();
    QCOMPARE(w.result(), int(QDialog::Accepted));
    QCOMPARE(w.strSqlExec(), result);
    QVERIFY(MsgBox::shown().isEmpty());
}

void TestWizard::stops_data()
{
    QTest::addColumn<bool>("create");
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("cleared");
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("focus");
    QTest::newRow("no new file") << true << 1 << QStringList{"lineEdit_opencreatedata"} << "2026"
                                 << "lineEdit_opencreatedata";
    QTest::newRow("no file to open") << false << 1 << QStringList{"lineEdit_openopendata"} << "2026"
                                     << "lineEdit_openopendata";
    QTest::newRow("no name") << true << 2 << QStringList{"lineEdit_personself"} << "2026" << "lineEdit_personself";
    QTest::newRow("bank: all empty") << true << 3
                                     << QStringList{"lineEdit_bankname", "lineEdit_banktel", "lineEdit_bankcontact",
                                                    "lineEdit_bankadd"}
                                     << "2026" << "lineEdit_bankname";
    QTest::newRow("bank: telephone before contact") << true << 3
                                                    << QStringList{"lineEdit_banktel", "lineEdit_bankcontact"}
                                                    << "2026" << "lineEdit_banktel";
    QTest::newRow("bank: contact before address") << true << 3
                                                  << QStringList{"lineEdit_bankcontact", "lineEdit_bankadd"}
                                                  << "2026" << "lineEdit_bankcontact";
    QTest::newRow("bank: address") << true << 3 << QStringList{"lineEdit_bankadd"} << "2026" << "lineEdit_bankadd";
    QTest::newRow("year empty") << true << 4 << QStringList() << "" << "lineEdit_cashbookyear";
    QTest::newRow("year not a number") << true << 4 << QStringList() << "abc" << "lineEdit_cashbookyear";
    QTest::newRow("year of two digits") << true << 4 << QStringList() << "26" << "lineEdit_cashbookyear";
    QTest::newRow("year of five digits") << true << 4 << QStringList() << "20261" << "lineEdit_cashbookyear";
    QTest::newRow("year with letters") << true << 4 << QStringList() << "2O26" << "lineEdit_cashbookyear";
}

void TestWizard::stops()
{
    QFETCH(bool, create);
    QFETCH(int, page);
    QFETCH(QStringList, cleared);
    QFETCH(QString, year);
    QFETCH(QString, focus);
    zuvudizWizard w(nullptr, create ? 0 : 1);
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.lineEdit_opencreatedata->setText("/books/a.cpd");
    w.lineEdit_openopendata->setText("/books/a.cpd");
    w.lineEdit_personself->setText("Ann");
    w.lineEdit_cashbookyear->setText(year);
    for (const QString &name : cleared)
        w.findChild<QLineEdit *>(name)->clear();
    while (w.currentId() < page)
        next(&w);
    QCOMPARE(w.currentId(), page);
    w.setFocus();
    next(&w);
    QCOMPARE(w.currentId(), page);
    QVERIFY(QApplication::focusWidget());
    QCOMPARE(QApplication::focusWidget()->objectName(), focus);
    // Filled in, the page lets the wizard go on.
    for (const QString &name : cleared)
        w.findChild<QLineEdit *>(name)->setText("x");
    w.lineEdit_cashbookyear->setText("2027");
    next(&w);
    QVERIFY(w.currentId() > page);
}

void TestWizard::firstStartCreatesBook_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("colleague");
    QTest::addColumn<QStringList>("persons");
    QTest::newRow("only your name") << "" << "" << QStringList{"Ann|Myself"};
    QTest::newRow("all three") << "Bob" << "Cy" << QStringList{"Ann|Myself", "Bob|Wife", "Cy|Colleague"};
    QTest::newRow("colleague only") << "" << "Cy" << QStringList{"Ann|Myself", "Cy|Colleague"};
}

void TestWizard::firstStartCreatesBook()
{
    QFETCH(QString, family);
    QFETCH(QString, colleague);
    QFETCH(QStringList, persons);
    TestBook book(false);
    QVERIFY(!QFile::exists(AppPaths::configPath()));
    NewBook in;
    in.file = book.path() + "/new.cpd";
    in.family = family;
    in.colleague = colleague;
    createThroughWizard(in);
    MainWindow w;
    QVERIFY(w.db.isOpen());
    QCOMPARE(w.db.databaseName(), in.file);
    QCOMPARE(w.bookPath, in.file);
    QCOMPARE(configValue("Path/Vek_DB"), in.file);
    QCOMPARE(configValue("Interface/Style"), QString("4"));
    // This year's cash account came from the wizard: no second one, no box.
    QVERIFY(MsgBox::shown().isEmpty());

    QCOMPARE(TestBook::column("SELECT aName || '|' || relation FROM Vek_AccOwners ORDER BY ID"), persons);
    QCOMPARE(TestBook::column("SELECT tName || '|' || tAdd || '|' || tTel || '|' || tContact || '|' || tLogo "
                              "FROM Vek_BankName"),
             QStringList{"Citi Bank|Citibank. N.A.. Shanghai Branch| (8621) 28966000|Unknow|-1"});
    QCOMPARE(TestBook::column("SELECT AccName FROM Vek_AccProp"), QStringList{"CashFlows_2026"});
    QCOMPARE(propRow("CashFlows_2026"), cashProps("2026"));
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
    QSqlDatabase::database().close();
    {
        QSettings settings(AppPaths::configPath(), QSettings::IniFormat);
        settings.setValue("Path/Vek_DB", book.path() + "/deleted.cpd");
    }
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
    openThroughWizard(other);
    w.doOpen();
    QVERIFY(MsgBox::shown().isEmpty());
    QVERIFY(w.currentAccount.isEmpty());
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
    bool openMode = false;
    openThroughWizard(bad, &openMode);
    MainWindow w;
    QVERIFY(openMode);
    QVERIFY(!w.db.isOpen());
    QCOMPARE(MsgBox::shown().size(), 2);
    QCOMPARE(MsgBox::shown().at(1).icon, QMessageBox::Critical);
    QCOMPARE(MsgBox::shown().at(1).title, QString("Open book"));
    QCOMPARE(MsgBox::shown().at(1).text,
             QString("\nThe file %1 holds no book: the file is not a database or can not be read.\nThe file was left "
                     "as it is; please open a book or create a new one.")
                 .arg(QDir::toNativeSeparators(bad)));
    QCOMPARE(configValue("Path/Vek_DB"), bad);
    QCOMPARE(QFileInfo(bad).size(), qint64(43));
}

void TestWizard::notABookLeftUntouched_data()
{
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
    const QByteArray bytes = fileHash(file);
    const QDateTime modified = QFileInfo(file).lastModified();
    const qint64 size = QFileInfo(file).size();
    const QString expected = QString("\nThe file %1 holds no book: %2\nThe file was left as it is; please open a book "
                                     "or create a new one.")
                                 .arg(QDir::toNativeSeparators(file), reason);
    if (atStart) {
        QSqlDatabase::database().close();
        {
            QSettings settings(AppPaths::configPath(), QSettings::IniFormat);
            settings.setValue("Path/Vek_DB", file);
        }
        bool openMode = false;
        whenWizardShown([&openMode](zuvudizWizard *w) { openMode = w->rbtn_open->isChecked(); });
        MainWindow w;
        QVERIFY(openMode);
        QVERIFY(!w.db.isOpen());
        QCOMPARE(configValue("Path/Vek_DB"), file);
    } else {
        book.writeConfig();
        MainWindow w;
        MsgBox::reset();
        openThroughWizard(file);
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
    QVERIFY(!QFile::exists(file + "-journal"));
}

void TestWizard::openFillsListsAgain()
{
    TestBook book;
    QVERIFY(addAccount("Wallet", 0));
    QSqlQuery query;
    SQL_OK(query, "UPDATE Vek_AccProp SET AccCurrencyID = 2");
    SQL_OK(query, "INSERT INTO Vek_AccOwners VALUES(0, 'Ann', 'self', '')");
    const int currencies = TestBook::value("SELECT COUNT(*) FROM Vek_WorldCurrency").toInt();
    QVERIFY(currencies > 2);
    QSqlDatabase::database().close();
    // A start without a book: the wizard is closed.
    rejectNextModal();
    MainWindow w;
    QVERIFY(!w.db.isOpen());
    QCOMPARE(w.cBox_accCurrency->count(), 0);

    openThroughWizard(book.bookFile());
    w.doOpen();
    QVERIFY(w.db.isOpen());
    QCOMPARE(w.cBox_accCurrency->count(), currencies);
    QCOMPARE(w.cBox_unit->count(), currencies);
    QVERIFY(w.cBox_accOwners->findText("Ann") > 0);
    QCOMPARE(w.modelMenu.findItems("Wallet", Qt::MatchRecursive).size(), 1);
    w.currentAccount = "Wallet";
    w.currentAccountType = 0;
    w.showaccprop();
    QCOMPARE(w.cBox_accCurrency->currentIndex(), 2);
    MsgBox::reset();
    w.on_pBtn_updateAccPorp_clicked();
    QCOMPARE(MsgBox::shown().size(), 0);
    QCOMPARE(TestBook::value("SELECT AccCurrencyID FROM Vek_AccProp WHERE AccName = 'Wallet'").toInt(), 2);
}

void TestWizard::newBookNeverOverwritesAFile_data()
{
    QTest::addColumn<int>("target");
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
        QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "edit");
        other.setDatabaseName(file);
        other.open();
        QSqlQuery(other).exec("DROP TABLE Vek_AccProp");
        other.close();
    }
    QSqlDatabase::removeDatabase("edit");
    const QByteArray before = fileHash(file);
    const QStringList accounts = TestBook::column("SELECT AccName FROM Vek_AccProp ORDER BY ID");
    MsgBox::reset();

    NewBook in;
    in.file = file;
    createThroughWizard(in);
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
    QCOMPARE(QFile::exists(file), emptyFileThere);
    if (emptyFileThere) {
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

void TestWizard::yearlyCashAccount()
{
    TestBook book;
    QVERIFY(addAccount("Purse", 0));
    book.writeConfig();
    {
        MainWindow w;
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
    boxes.first()->close();
    QVERIFY(boxes.last()->isVisible());
}

void TestWizard::helpAddresses_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("url");
    // Help and Feedback stay inside the program: no browser or network needed.
    QTest::newRow("help") << "actionHelp" << QString();
    QTest::newRow("translate") << "actionTranslate_it" << "https://www.vekplan.org/translate/";
    QTest::newRow("feedback") << "actionFeedback" << QString();
}

void TestWizard::helpAddresses()
{
    QFETCH(QString, action);
    QFETCH(QString, url);
    TestBook book;
    book.writeConfig();
    MainWindow w;
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler("https", &catcher, "open");
    QDesktopServices::setUrlHandler("mailto", &catcher, "open");
    w.findChild<QAction *>(action)->trigger();
    QDesktopServices::unsetUrlHandler("https");
    QDesktopServices::unsetUrlHandler("mailto");
    QCOMPARE(catcher.urls.size(), url.isEmpty() ? 0 : 1);
    if (!url.isEmpty())
        QCOMPARE(catcher.urls.first().toString(QUrl::RemoveQuery), url);
}

QTEST_MAIN(TestWizard)
#include "tst_wizard.moc"
