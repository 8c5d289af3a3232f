/*
 * Qt Test suite that drives the account-structure screens: the new-account dialog, the category,
 * person and bank dialogs, and the account properties page of MainWindow. It checks what they
 * write to the SQLite book and which message boxes they raise. A test builds a TestBook, seeds it
 * through Database or addAccount, writes the config, then constructs MainWindow or a dialog and
 * calls its slots directly. Modal dialogs are answered by callbacks that onModal schedules before
 * the blocking call. Message boxes are read back from MsgBox::shown() instead of being clicked.
 * Helpers find widgets by object name and raise warnings that init() turns into test failures.
 */
#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <functional>

#include "support/clock.h"
#include "support/msgbox.h"
#include "app/uimainwindow.h"
#include "dialogs/uiaddaccount.h"
#include "dialogs/uibank.h"
#include "dialogs/uiitemofinexp.h"
#include "dialogs/uiperson.h"
#include "store/database.h"
#include "testsupport.h"

namespace {

// Runs fn on the next modal widget of type W once it is open. fn must close
// it (or leave it to the code under test), so exec() returns.
template <typename W>
void onModal(std::function<void(W *)> fn, int tries = 500)
{
    // Polls every 10 ms, up to 500 times (about 5 s), for the active modal widget. Because exec()
    // blocks, this must be scheduled before the call that opens the dialog; the timer then fires
    // inside the dialog's own event loop. If no matching widget ever appears, fn is simply never
    // run.
    QTimer::singleShot(10, [fn, tries] {
        // qobject_cast gives null for any other type, so onModal<QFileDialog> keeps waiting past
        // plain dialogs. onModal<QDialog> takes any dialog, a file dialog included.
        if (W *w = qobject_cast<W *>(QApplication::activeModalWidget()))
            fn(w);
        else if (tries > 0)
            onModal<W>(fn, tries - 1);
    });
}

// findChild searches recursively by object name. A miss warns with "not found", which the
// failOnWarning pattern set in init() turns into a failure, so a renamed widget fails the test by
// name.
template <typename T>
T *child(QWidget *parent, const char *name)
{
    T *w = parent->findChild<T *>(QLatin1String(name));
    if (!w)
        qWarning("widget %s not found", name);
    return w;
}

// Sets the line edit's text directly, without key events.
void setText(QWidget *d, const char *name, const QString &text)
{
    child<QLineEdit>(d, name)->setText(text);
}

// findText matches the whole entry exactly. An editable combo without the entry gets it as free
// edit text, as a user could type it; a non-editable one warns "not in", which fails the test.
void choose(QWidget *d, const char *name, const QString &text)
{
    QComboBox *box = child<QComboBox>(d, name);
    const int at = box->findText(text);
    if (at < 0 && !box->isEditable())
        qWarning("entry %s not in %s", qPrintable(text), name);
    if (at >= 0)
        box->setCurrentIndex(at);
    else
        box->setEditText(text);
}

// Goes through QAbstractButton so push buttons, tool buttons and radio buttons are all clicked the
// same way, emitting clicked() as a user click would.
void click(QWidget *d, const char *name)
{
    child<QAbstractButton>(d, name)->click();
}

// Closes a dialog that a refused input left open.
void closeIfOpen(QDialog *d)
{
    // Only rejects when the dialog is still shown, so a dialog its own OK already accepted is left
    // alone and exec() still returns.
    if (d->isVisible())
        d->reject();
}

// What the new-account dialog is given.
struct NewAccount {
    QString name;
    int type = 0;
    QString memo = QStringLiteral("detail");
    QString initial = QStringLiteral("100");
    QString source;
    QString group;
    QString number;
    QString rate;
    QString operatorName;
    QString tradeCode;
    QString bank;
    QString branch;
    QString owner;
    QString currency;
};

// The account type is set first, since the type decides which fields are enabled and which label
// the initial field carries (see typeFieldSets).
void fill(QDialog *d, const NewAccount &a)
{
    child<QComboBox>(d, "cBox_AccType")->setCurrentIndex(a.type);
    setText(d, "lEdit_AccName", a.name);
    setText(d, "lEdit_AccMemo", a.memo);
    setText(d, "lEdit_InitAcc", a.initial);
    setText(d, "lEdit_AccNumber", a.number);
    setText(d, "lEdit_InterestRates", a.rate);
    setText(d, "lEdit_Operator", a.operatorName);
    setText(d, "lEdit_TradeCode", a.tradeCode);
    // Each combo is touched only when its field is non-empty, keeping whatever the dialog
    // preselected, such as the remembered currency in lastCurrencyRemembered.
    if (!a.source.isEmpty())
        choose(d, "cBox_SourceOfFunds", a.source);
    if (!a.group.isEmpty())
        choose(d, "cBox_AccGroup", a.group);
    if (!a.bank.isEmpty())
        choose(d, "cBox_Bank", a.bank);
    if (!a.branch.isEmpty())
        choose(d, "cBox_BankAdd", a.branch);
    if (!a.owner.isEmpty())
        choose(d, "cBox_AccOwners", a.owner);
    if (!a.currency.isEmpty())
        choose(d, "cBox_AccCurrency", a.currency);
    // A fixed opening date; cashOpeningRecord expects exactly this value back in AccDate and in
    // the opening record's ExchangeDate.
    child<QDateTimeEdit>(d, "dEdit_AccDate")
        ->setDateTime(QDateTime::fromString(QStringLiteral("2026-03-04 05:06:07"), QStringLiteral("yyyy-MM-dd HH:mm:ss")));
}

// Adds an account through the main window's dialog; answers what lab_common
// said when the dialog refused it (empty when it was accepted).
QString addThroughWindow(MainWindow &w, const NewAccount &a)
{
    // Captured by reference; the callback runs during on_tBtn_AddAcc_clicked below, while this
    // local is still alive.
    QString refusal;
    // Scheduled before the slot call because the slot blocks in the dialog's exec() until the
    // callback closes it.
    onModal<QDialog>([&](QDialog *d) {
        if (d->windowTitle() != QLatin1String("Add Account"))
            qWarning("unexpected dialog %s", qPrintable(d->windowTitle()));
        fill(d, a);
        click(d, "pBtn_OK");
        // A dialog still visible after OK refused the input, and lab_common holds the reason. An
        // accepted dialog has closed, so refusal stays empty.
        if (d->isVisible())
            refusal = child<QLabel>(d, "lab_common")->text();
        closeIfOpen(d);
    });
    // Runs the window's add-account slot; it returns only after the scheduled callback has
    // accepted or rejected the dialog.
    w.on_tBtn_AddAcc_clicked();
    return refusal;
}

// Single quotes in the name are doubled to form a SQL literal, e.g. My 'purse' becomes 'My
// ''purse'''. The count must be exactly 1 for the table to be taken as present.
bool tableExists(const QString &name)
{
    return TestBook::value(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = '%1'")
                               .arg(QString(name).replace(QLatin1Char('\''), QLatin1String("''"))))
               .toInt()
        == 1;
}

int rowCount(const QString &table)
{
    // The table name is quoted by Database::quoteName, so names with blanks or quotes, such as
    // Savings book, form valid SQL.
    return TestBook::value(QStringLiteral("SELECT COUNT(*) FROM %1").arg(Database::quoteName(table))).toInt();
}

// The column is spliced into the SQL text because identifiers cannot be bound; the account name is
// bound. With no matching row the result is an invalid QVariant, which tests use to prove no
// property row was written.
QVariant prop(const QString &account, const QString &column)
{
    QSqlQuery query;
    query.prepare(QStringLiteral("SELECT %1 FROM Vek_AccProp WHERE AccName = ?").arg(column));
    query.addBindValue(account);
    if (query.exec() && query.next())
        return query.value(0);
    return QVariant();
}

// A 32×32 image of one colour, so any pixel read back later, e.g. (5, 5), must have that colour.
QString writePng(const QString &dir, const QColor &color)
{
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(color);
    const QString file = dir + QStringLiteral("/logo.png");
    image.save(file, "PNG");
    return file;
}

// Chooses file in the open file dialog; offered again while the dialog does
// not take it.
void acceptFile(const QString &file, int tries = 50)
{
    // Each attempt is a new onModal wait. The retry count falls from 50 so a dialog that never
    // takes the file cannot keep the test polling for ever.
    onModal<QFileDialog>([file, tries](QFileDialog *fd) {
        // An empty file stands for the user pressing Cancel.
        if (file.isEmpty()) {
            fd->reject();
            return;
        }
        // Typed as a full path, as a user may do: the dialog's list of the
        // folder is filled in the background and cannot be relied on.
        if (QLineEdit *edit = fd->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
            edit->setText(file);
        else
            fd->selectFile(file);
        // QFileDialog's accept override is not public; calling it through QDialog still dispatches
        // to it, so it validates the typed name as the dialog's button would.
        static_cast<QDialog *>(fd)->accept();
        // Still visible means the dialog did not take the file yet, so the same file is offered
        // again on the next poll.
        if (fd->isVisible() && tries > 0)
            acceptFile(file, tries - 1);
    });
}

// Picks file in the logo file dialog that the browse button opens; an empty
// file cancels it.
void pickLogo(QDialog *bank, const QString &file)
{
    // The file dialog answer is queued first, because clicking the browse button opens the file
    // dialog modally and blocks until it closes.
    acceptFile(file);
    click(bank, "tBtn_browser");
}

// Selects the row whose ID column holds id in a list view of the structure
// page.
void selectId(QAbstractItemView *view, int id)
{
    // match() searches column 0 from the first row, by display text, for exactly one hit, so the
    // id must equal a displayed ID value. A miss warns "not found" and fails the test.
    QAbstractItemModel *model = view->model();
    const QModelIndexList found = model->match(model->index(0, 0), Qt::DisplayRole, id, 1, Qt::MatchExactly);
    if (found.isEmpty())
        qWarning("row %d not found", id);
    else
        view->setCurrentIndex(found.at(0));
}

// Fills the category, person and bank lists of the structure page.
void showStructureLists(MainWindow &w)
{
    // Fills the category, person and bank models, then sorts them so row positions do not depend
    // on query order.
    w.showItem();
    w.showPerson();
    w.showBank();
    w.modelItem.sort(1, Qt::AscendingOrder);
    w.modelPerson.sort(0, Qt::AscendingOrder);
    w.modelOrgan.sort(0, Qt::AscendingOrder);
}

// Counts the dialogs that open while it lives and closes each at once.
class DialogWatch
{
public:
    // Rejects any modal dialog found on a 10 ms poll and counts it. A test keeps the watch alive
    // across a slot call to prove that no dialog opened.
    DialogWatch()
    {
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            if (QDialog *d = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
                ++opened;
                d->reject();
            }
        });
        timer.start();
    }
    // Number of dialogs seen and closed since construction.
    int opened = 0;

private:
    // Owned by value, so the timer stops when the watch goes out of scope.
    QTimer timer;
};

} // namespace

// Each private slot is run by QtTest as one test; a slot with the _data suffix supplies the rows
// for the slot of the same name, which reads them with QFETCH.
class TestStructure : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void typeFieldSets_data();
    void typeFieldSets();
    void cashOpeningRecord();
    void fundedOpening_data();
    void fundedOpening();
    void noOpeningRecord_data();
    void noOpeningRecord();
    void passbookCarriesBankFields();
    void cardWithoutOperatorOrRate_data();
    void cardWithoutOperatorOrRate();
    void newAccountCurrencies_data();
    void newAccountCurrencies();
    void lastCurrencyRemembered();
    void nameRefusals_data();
    void nameRefusals();
    void failedAccountLeavesNothing();
    void fundingFailureLeavesNothing_data();
    void fundingFailureLeavesNothing();
    void openingFieldChecks_data();
    void openingFieldChecks();
    void noOwnerIsItsOwnValue();

    void categoryKinds_data();
    void categoryKinds();
    void categoryModify_data();
    void categoryModify();
    void categorySlots();
    void nothingSelected_data();
    void nothingSelected();
    void deleteInUse_data();
    void deleteInUse();

    void personSameName_data();
    void personSameName();
    void bankLogo_data();
    void bankLogo();
    void bankModifyGivesLogo();
    void bankCombos();
    void branchOfTheChosenBank();

    void propertiesRoundTrip_data();
    void propertiesRoundTrip();
    void renameCarriesAccount();
    void renameToExistingChangesNothing();
    void storedBalance_data();
    void storedBalance();
    void propertyListsFollowChanges();
    void initialAmountOnPropertiesPage_data();
    void initialAmountOnPropertiesPage();
    void propertyFieldChecks_data();
    void propertyFieldChecks();
    void renameToGroupMarkerRefused();
    void groupChangeRebuildsTree();
};

void TestStructure::initTestCase()
{
    // Registers the resource collection named main once for the whole run, before any dialog is
    // built; typeFieldSets expects lab_header to show a non-null pixmap.
    Q_INIT_RESOURCE(main);
}

void TestStructure::init()
{
    // Applies to the current test only, so it is set again before every test. "No matching signal"
    // is the warning Qt's connectSlotsByName gives for an on_… slot with no matching widget
    // signal; "not found" and "not in" come from the helpers above.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("No matching signal|not found|not in")));
    // Pins the program clock to 2026-03-04 10:00 so any time the code takes from Clock is the same
    // on every run.
    Clock::setNow(QDateTime(QDate(2026, 3, 4), QTime(10, 0)));
}

void TestStructure::cleanup()
{
    // An invalid QDateTime clears the pinned time after each test.
    Clock::setNow(QDateTime());
}

// --- New account --------------------------------------------------------------

void TestStructure::typeFieldSets_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("label");
    // enabled: number, rate, operator, trade code, bank, source, initial
    QTest::addColumn<QString>("enabled");
    // enabled has one + or - per widget in the order of the names list in typeFieldSets. For
    // example bank card "+++-+++" leaves only the trade code disabled, and debit and credit
    // "-------" disables all seven.
    QTest::newRow("cash") << 0 << "Initial Amount" << "-----++";
    QTest::newRow("passbook") << 1 << "Initial Amount" << "+++++++";
    QTest::newRow("bank card") << 2 << "Initial Amount" << "+++-+++";
    QTest::newRow("credit card") << 3 << "Credit Limit" << "+++-+++";
    QTest::newRow("debit and credit") << 4 << "Initial Amount" << "-------";
    QTest::newRow("other") << 5 << "Initial Amount" << "-----++";
}

void TestStructure::typeFieldSets()
{
    QFETCH(int, type);
    QFETCH(QString, label);
    QFETCH(QString, enabled);
    TestBook book;
    addaccount d(nullptr);
    // The type combo must offer exactly the six types listed in the data rows, indexed 0 to 5.
    QCOMPARE(child<QComboBox>(&d, "cBox_AccType")->count(), 6);
    // Coming from the credit card makes the label change back visible.
    child<QComboBox>(&d, "cBox_AccType")->setCurrentIndex(3);
    child<QComboBox>(&d, "cBox_AccType")->setCurrentIndex(type);
    QCOMPARE(child<QLabel>(&d, "lab_InitAcc")->text(), label);
    const char *names[] = {"lEdit_AccNumber", "lEdit_InterestRates", "lEdit_Operator", "lEdit_TradeCode",
                           "cBox_Bank", "cBox_SourceOfFunds", "lEdit_InitAcc"};
    QString shown;
    // Builds a string like "+++-+++" from the enabled state of each widget, so one comparison
    // shows every mismatch at once.
    for (const char *name : names)
        shown += child<QWidget>(&d, name)->isEnabled() ? QLatin1Char('+') : QLatin1Char('-');
    QCOMPARE(shown, enabled);
    // The name field stays enabled whatever the type.
    QVERIFY(child<QLineEdit>(&d, "lEdit_AccName")->isEnabled());
    QVERIFY(!child<QLabel>(&d, "lab_header")->pixmap().isNull());
}

void TestStructure::cashOpeningRecord()
{
    TestBook book;
    Database store;
    // Ann is added first and Ben second, so Ben gets ID 1 and the owner check below expects
    // AccOwnersID 1.
    store.personnew(QStringLiteral("Ann"), QStringLiteral("self"));
    store.personnew(QStringLiteral("Ben"), QStringLiteral("son"));
    book.writeConfig();
    MainWindow w;
    NewAccount a;
    a.name = QStringLiteral("Wallet");
    a.group = QStringLiteral("Pocket");
    a.owner = QStringLiteral("Ben");
    QCOMPARE(addThroughWindow(w, a), QString());

    QVERIFY(tableExists(QStringLiteral("Wallet")));
    // The column at position 5 of the new account table must be NameOfCommodity.
    QCOMPARE(TestBook::column(QStringLiteral("SELECT name FROM pragma_table_info('Wallet') WHERE cid = 5")),
             QStringList{"NameOfCommodity"});
    QCOMPARE(prop(QStringLiteral("Wallet"), QStringLiteral("InitAcc")).toDouble(), 100.0);
    QCOMPARE(prop(QStringLiteral("Wallet"), QStringLiteral("AccBalances")).toDouble(), 100.0);
    QCOMPARE(prop(QStringLiteral("Wallet"), QStringLiteral("AccOwnersID")).toInt(), 1);
    QCOMPARE(prop(QStringLiteral("Wallet"), QStringLiteral("AccDate")).toString(), QString("2026-03-04 05:06:07"));
    QCOMPARE(prop(QStringLiteral("Wallet"), QStringLiteral("AccGroup")).toString(), QString("Pocket"));

    QSqlQuery q;
    // The single opening record carries the initial amount as income, the owner's name as
    // Contributive, the memo as Description, the account's own name, and -1 in AccNamID.
    SQL_OK(q, QStringLiteral("SELECT ExchangeDate, ItemOfInExp, Income, Expense, NameOfCommodity, Contributive, "
                             "Description, AccName, AccNamID FROM Wallet"));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toString(), QString("2026-03-04 05:06:07"));
    QCOMPARE(q.value(1).toInt(), 16);
    QCOMPARE(q.value(2).toDouble(), 100.0);
    QCOMPARE(q.value(3).toDouble(), 0.0);
    QCOMPARE(q.value(4).toString(), QString("Initial amount"));
    QCOMPARE(q.value(5).toString(), QString("Ben"));
    QCOMPARE(q.value(6).toString(), QString("detail"));
    QCOMPARE(q.value(7).toString(), QString("Wallet"));
    QCOMPARE(q.value(8).toInt(), -1);
    QVERIFY(!q.next());

    QVERIFY(book.logText().contains(QLatin1String("add account success")));
    // The new account shows up once in the account tree without restarting the window.
    QCOMPARE(w.modelMenu.findItems(QStringLiteral("Wallet"), Qt::MatchRecursive).size(), 1);
}

void TestStructure::fundedOpening_data()
{
    QTest::addColumn<int>("sourceType");
    QTest::addColumn<QString>("initial");
    QTest::addColumn<int>("newRows");
    QTest::addColumn<int>("sourceRows");
    // Both rows expect one record in each table: an income record in the new account and a
    // matching expense record in the source.
    QTest::newRow("from a cash account") << 0 << "100" << 1 << 1;
    QTest::newRow("from a passbook") << 1 << "100" << 1 << 1;
}

void TestStructure::fundedOpening()
{
    QFETCH(int, sourceType);
    QFETCH(QString, initial);
    QFETCH(int, newRows);
    QFETCH(int, sourceRows);
    TestBook book;
    QVERIFY(addAccount(QStringLiteral("Home"), sourceType));
    book.writeConfig();
    MainWindow w;
    NewAccount a;
    a.name = QStringLiteral("Jar");
    a.initial = initial;
    a.source = QStringLiteral("Home");
    QCOMPARE(addThroughWindow(w, a), QString());

    QVERIFY(tableExists(QStringLiteral("Jar")));
    QCOMPARE(rowCount(QStringLiteral("Jar")), newRows);
    QCOMPARE(rowCount(QStringLiteral("Home")), sourceRows);
    QVERIFY(book.logText().contains(QLatin1String("add account success")));
    // The cross checks run only when the source got a record; each record names the other account
    // in AccName, e.g. Jar's row names Home.
    if (sourceRows) {
        QCOMPARE(TestBook::value(QStringLiteral("SELECT Income FROM Jar")).toDouble(), 100.0);
        QCOMPARE(TestBook::value(QStringLiteral("SELECT Expense FROM Home")).toDouble(), 100.0);
        QCOMPARE(TestBook::value(QStringLiteral("SELECT AccName FROM Jar")).toString(), QString("Home"));
        QCOMPARE(TestBook::value(QStringLiteral("SELECT AccName FROM Home")).toString(), QString("Jar"));
    }
}

void TestStructure::noOpeningRecord_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("initial");
    QTest::addColumn<double>("storedInit");
    // Types 3 and 4 get a table but no opening record. The credit limit 5000 is stored both as
    // InitAcc and as the balance. The debit and credit type takes an empty initial amount because
    // its initial field is disabled.
    QTest::newRow("credit card") << 3 << "5000" << 5000.0;
    QTest::newRow("debit and credit") << 4 << "" << 0.0;
}

void TestStructure::noOpeningRecord()
{
    QFETCH(int, type);
    QFETCH(QString, initial);
    QFETCH(double, storedInit);
    TestBook book;
    Database().banknew(QStringLiteral("City Bank"), QStringLiteral("North"), QString(), QString(), -1);
    book.writeConfig();
    MainWindow w;
    NewAccount a;
    a.name = QStringLiteral("Plastic");
    a.type = type;
    a.initial = initial;
    a.number = QStringLiteral("4000");
    a.rate = QStringLiteral("0.5");
    a.operatorName = QStringLiteral("me");
    // Only the credit card gets a bank; for type 4 the bank combo is disabled, so it is left
    // alone.
    a.bank = type == 3 ? QStringLiteral("City Bank") : QString();
    QCOMPARE(addThroughWindow(w, a), QString());
    QVERIFY(tableExists(QStringLiteral("Plastic")));
    QCOMPARE(rowCount(QStringLiteral("Plastic")), 0);
    QCOMPARE(prop(QStringLiteral("Plastic"), QStringLiteral("accTypeID")).toInt(), type);
    QCOMPARE(prop(QStringLiteral("Plastic"), QStringLiteral("InitAcc")).toDouble(), storedInit);
    QCOMPARE(prop(QStringLiteral("Plastic"), QStringLiteral("AccBalances")).toDouble(), storedInit);
    QVERIFY(book.logText().contains(QLatin1String("add account success")));
}

void TestStructure::passbookCarriesBankFields()
{
    TestBook book;
    Database store;
    store.banknew(QStringLiteral("Other Bank"), QStringLiteral("Elm Street"), QString(), QString(), -1);
    store.banknew(QStringLiteral("City Bank"), QStringLiteral("North"), QString(), QString(), -1);
    store.banknew(QStringLiteral("City Bank"), QStringLiteral("South"), QString(), QString(), -1);
    book.writeConfig();
    MainWindow w;
    NewAccount a;
    a.name = QStringLiteral("Savings book");
    a.type = 1;
    a.initial = QStringLiteral("250.5");
    // Surrounding blanks must be trimmed before storing, giving "6222 01".
    a.number = QStringLiteral(" 6222 01 ");
    a.rate = QStringLiteral("1.25");
    a.operatorName = QStringLiteral("clerk");
    a.tradeCode = QStringLiteral("T-9");
    a.bank = QStringLiteral("City Bank");
    a.branch = QStringLiteral("South");
    QCOMPARE(addThroughWindow(w, a), QString());
    const QString name = QStringLiteral("Savings book");
    QCOMPARE(prop(name, QStringLiteral("AccNumber")).toString(), QString("6222 01"));
    QCOMPARE(prop(name, QStringLiteral("Bank")).toString(), QString("City Bank"));
    // Bank rows take IDs from 0 in insertion order: Other Bank's Elm Street is 0, City Bank North
    // 1, and City Bank South, the branch chosen here, 2.
    QCOMPARE(prop(name, QStringLiteral("BankAddID")).toInt(), 2);
    QCOMPARE(prop(name, QStringLiteral("InterestRates")).toDouble(), 1.25);
    QSqlQuery q;
    SQL_OK(q, QStringLiteral("SELECT Income, TradeCode, Operator, Checker FROM \"Savings book\""));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toDouble(), 250.5);
    QCOMPARE(q.value(1).toString(), QString("T-9"));
    QCOMPARE(q.value(2).toString(), QString("clerk"));
    // The operator typed once is stored both as Operator and as Checker.
    QCOMPARE(q.value(3).toString(), QString("clerk"));
}

void TestStructure::cardWithoutOperatorOrRate_data()
{
    QTest::addColumn<int>("type");
    QTest::newRow("bank card") << 2;
    QTest::newRow("credit card") << 3;
}

void TestStructure::cardWithoutOperatorOrRate()
{
    QFETCH(int, type);
    TestBook book;
    Database().banknew(QStringLiteral("City Bank"), QStringLiteral("North"), QString(), QString(), -1);
    book.writeConfig();
    MainWindow w;
    NewAccount a;
    a.name = QStringLiteral("Card");
    a.type = type;
    a.number = QStringLiteral("4000 1234");
    a.bank = QStringLiteral("City Bank");
    // Number and bank are set but rate and operator are left empty; the account must still be
    // accepted.
    QCOMPARE(addThroughWindow(w, a), QString());
    QCOMPARE(prop(a.name, QStringLiteral("accTypeID")).toInt(), type);
    // An empty interest rate is stored as 0.
    QCOMPARE(prop(a.name, QStringLiteral("InterestRates")).toDouble(), 0.0);
    QCOMPARE(TestBook::value(QStringLiteral("SELECT Operator FROM Card")).toString(), QString());
}

void TestStructure::newAccountCurrencies_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("first");
    QTest::addColumn<int>("id");
    QTest::newRow("Germany") << "de_DE" << "Euro(EUR)" << 5;
    QTest::newRow("France") << "fr_FR" << "Euro(EUR)" << 5;
    QTest::newRow("United States") << "en_US" << "U.S. Dollar(USD)" << 1;
    QTest::newRow("China") << "zh_CN" << "Chinese Yuan Renminbi(RMB)" << 0;
    QTest::newRow("Switzerland") << "de_CH" << "Swiss Franc(CHF)" << 7;
    QTest::newRow("India") << "en_IN" << "Indian Rupee(INR)" << 18;
}

void TestStructure::newAccountCurrencies()
{
    QFETCH(QString, locale);
    QFETCH(QString, first);
    QFETCH(int, id);
    // Saves the default locale so it can be restored.
    const QLocale before;
    // The default QLocale must be set before the window is built, since the offered currency list
    // depends on it.
    QLocale::setDefault(QLocale(locale));
    TestBook book;
    book.writeConfig();
    MainWindow w;
    QStringList offered;
    onModal<QDialog>([&](QDialog *d) {
        QComboBox *box = child<QComboBox>(d, "cBox_AccCurrency");
        for (int i = 0; i < box->count(); ++i)
            offered << box->itemText(i);
        NewAccount wallet;
        wallet.name = QStringLiteral("Wallet");
        fill(d, wallet);
        click(d, "pBtn_OK");
        closeIfOpen(d);
    });
    w.on_tBtn_AddAcc_clicked();
    // Restored right after the slot returns, before any check, so a failing QCOMPARE cannot leave
    // the changed locale to later tests.
    QLocale::setDefault(before);
    // The locale's currency first and chosen; retired currencies are not offered.
    QCOMPARE(offered.value(0), first);
    // Exactly 17 currencies are offered whatever the locale.
    QCOMPARE(offered.size(), 17);
    // The codes are looked up in all offered entries joined by blanks; QVERIFY2 reports the
    // offending code.
    for (const char *code : {"DEM", "FRF", "ITL", "SUR"})
        QVERIFY2(!offered.join(' ').contains(code), code);
    // The account is saved with the locale's first-listed currency, since fill leaves the currency
    // combo as preselected.
    QCOMPARE(prop(QStringLiteral("Wallet"), QStringLiteral("AccCurrencyID")).toInt(), id);
}

void TestStructure::lastCurrencyRemembered()
{
    const QLocale before;
    QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    TestBook book;
    QSqlQuery query;
    // An old account in marks stays as it is.
    QVERIFY(addAccount(QStringLiteral("Old"), 0));
    // Gives Old a currency ID directly in the table, without the dialog, so the last check can
    // show that adding later accounts leaves it as it was.
    SQL_OK(query, QStringLiteral("UPDATE Vek_AccProp SET AccCurrencyID = 14 WHERE AccName = 'Old'"));
    book.writeConfig();
    MainWindow w;
    NewAccount trip;
    trip.name = QStringLiteral("Trip");
    trip.currency = QStringLiteral("U.S. Dollar(USD)");
    QCOMPARE(addThroughWindow(w, trip), QString());
    QString chosen;
    QString firstOffered;
    // The second dialog is inspected before filling, to see what it preselects after Trip was
    // saved in dollars.
    onModal<QDialog>([&](QDialog *d) {
        QComboBox *box = child<QComboBox>(d, "cBox_AccCurrency");
        chosen = box->currentText();
        firstOffered = box->itemText(0);
        NewAccount travel;
        travel.name = QStringLiteral("Travel");
        fill(d, travel);
        click(d, "pBtn_OK");
        closeIfOpen(d);
    });
    w.on_tBtn_AddAcc_clicked();
    QLocale::setDefault(before);
    // The locale's currency still heads the list, but the preselected entry is the one chosen for
    // the previous new account.
    QCOMPARE(firstOffered, QString("Euro(EUR)"));
    QCOMPARE(chosen, QString("U.S. Dollar(USD)"));
    QCOMPARE(prop(QStringLiteral("Trip"), QStringLiteral("AccCurrencyID")).toInt(), 1);
    QCOMPARE(prop(QStringLiteral("Travel"), QStringLiteral("AccCurrencyID")).toInt(), 1);
    QCOMPARE(prop(QStringLiteral("Old"), QStringLiteral("AccCurrencyID")).toInt(), 14);
}

void TestStructure::nameRefusals_data()
{
    // Refusal texts are compared exactly, with their double blanks and trailing space.
    const QString first = QStringLiteral("Account name is empty  or  Not to start with a digital");
    const QString exists = QStringLiteral("Account name already exists ");
    // Marks rows whose expected text is whatever Database::accountNameProblem says for that name;
    // it is fetched at run time in nameRefusals.
    const QString store = QStringLiteral("<store>"); // the store's own reason
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("memo");
    QTest::addColumn<QString>("initial");
    QTest::addColumn<QString>("refusal");
    // An empty refusal means the name must be accepted, e.g. quotes, non-Latin letters, and an
    // underscore inside the name rather than at its start.
    QTest::newRow("empty") << "" << "d" << "1" << first;
    QTest::newRow("leading digit") << "1st purse" << "d" << "1" << first;
    QTest::newRow("existing") << "Wallet" << "d" << "1" << exists;
    QTest::newRow("existing after trimming") << "  Wallet " << "d" << "1" << exists;
    QTest::newRow("only blanks") << "   " << "d" << "1" << store;
    QTest::newRow("digit after blanks") << " 2nd" << "d" << "1" << store;
    QTest::newRow("existing in other case") << "WALLET" << "d" << "1" << store;
    QTest::newRow("system table") << "vek_accprop" << "d" << "1" << store;
    QTest::newRow("sqlite prefix") << "sqlite_stat1" << "d" << "1" << store;
    QTest::newRow("no detail") << "Purse" << "" << "1" << "Account detail is empty";
    QTest::newRow("no initial amount") << "Purse" << "d" << "" << "Initial amount is empty";
    QTest::newRow("blanks and quotes") << "My \"best\" 'purse'" << "d" << "1" << "";
    QTest::newRow("non-Latin letters") << QString::fromUtf8("Épargne 家") << "d" << "1" << "";
    QTest::newRow("prefix of the book's own tables") << "Vek_Savings" << "d" << "1" << store;
    QTest::newRow("group marker first") << "_Savings" << "d" << "1" << store;
    QTest::newRow("group marker inside") << "Trip_2026" << "d" << "1" << "";
}

void TestStructure::nameRefusals()
{
    QFETCH(QString, name);
    QFETCH(QString, memo);
    QFETCH(QString, initial);
    QFETCH(QString, refusal);
    TestBook book;
    QVERIFY(addAccount(QStringLiteral("Wallet"), 0));
    book.writeConfig();
    MainWindow w;
    // The whole schema and the property count are taken before adding, so a refused name can be
    // shown to create no table and no property row.
    const QStringList before = TestBook::column(QStringLiteral("SELECT name FROM sqlite_master ORDER BY name"));
    const int accounts = rowCount(QStringLiteral("Vek_AccProp"));
    NewAccount a;
    a.name = name;
    a.memo = memo;
    a.initial = initial;
    const QString shown = addThroughWindow(w, a);
    if (refusal.isEmpty()) {
        QCOMPARE(shown, QString());
        // An accepted name is stored trimmed, with the single opening record.
        QVERIFY(tableExists(name.trimmed()));
        QCOMPARE(rowCount(name.trimmed()), 1);
        QCOMPARE(prop(name.trimmed(), QStringLiteral("AccName")).toString(), name.trimmed());
        return;
    }
    // Replaces the <store> marker with the reason the store itself gives for this name.
    if (refusal == QLatin1String("<store>"))
        refusal = Database().accountNameProblem(name);
    // Guards against a marker row whose name the store does not refuse.
    QVERIFY(!refusal.isEmpty());
    QCOMPARE(shown, refusal);
    QCOMPARE(TestBook::column(QStringLiteral("SELECT name FROM sqlite_master ORDER BY name")), before);
    QCOMPARE(rowCount(QStringLiteral("Vek_AccProp")), accounts);
}

void TestStructure::failedAccountLeavesNothing()
{
    TestBook book;
    book.writeConfig();
    MainWindow w;
    QSqlQuery q;
    // The trigger makes every property insert fail, so the account table the dialog creates first
    // must be removed again for the checks below to pass.
    SQL_OK(q, QStringLiteral("CREATE TRIGGER no_props BEFORE INSERT ON Vek_AccProp "
                             "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    MsgBox::reset();
    NewAccount a;
    a.name = QStringLiteral("Doomed");
    // The refusal text is empty because the dialog closed; the failure is reported in a message
    // box instead.
    QCOMPARE(addThroughWindow(w, a), QString());
    QVERIFY(!tableExists(QStringLiteral("Doomed")));
    QVERIFY(!prop(QStringLiteral("Doomed"), QStringLiteral("ID")).isValid());
    QVERIFY(book.logText().contains(QLatin1String("add account failed")));
    // Exactly one box is raised, critical and titled Add Account.
    QCOMPARE(MsgBox::shown().size(), 1);
    QCOMPARE(MsgBox::shown().at(0).icon, QMessageBox::Critical);
    QCOMPARE(MsgBox::shown().at(0).title, QString("Add Account"));
    QCOMPARE(w.modelMenu.findItems(QStringLiteral("Doomed"), Qt::MatchRecursive).size(), 0);
}

void TestStructure::fundingFailureLeavesNothing_data()
{
    QTest::addColumn<int>("sourceType");
    QTest::addColumn<bool>("transferFails");
    QTest::addColumn<int>("icon");
    QTest::addColumn<QString>("text");
    // Row 1 refuses a debit and credit source up front with an information box; row 2 lets the
    // transfer row fail through a trigger, and the store's reason "full" appears in the critical
    // box.
    QTest::newRow("debit and credit source")
        << 4 << false << int(QMessageBox::Information)
        << "\nA debit and credit account can not be the source of funds of a new account.\nChoose another source of "
           "funds, or none.";
    QTest::newRow("transfer refused by the book")
        << 0 << true << int(QMessageBox::Critical)
        << "\nThe account could not be created! \n Please check program directory debug.log for error messages"
           "\nSQLite's reason: full Unable to fetch row";
}

void TestStructure::fundingFailureLeavesNothing()
{
    QFETCH(int, sourceType);
    QFETCH(bool, transferFails);
    QFETCH(int, icon);
    QFETCH(QString, text);
    TestBook book;
    QVERIFY(addAccount(QStringLiteral("Home"), sourceType));
    if (transferFails) {
        QSqlQuery q;
        // Aborts any insert into Home, so the source's expense record fails after the new account
        // was started.
        SQL_OK(q, QStringLiteral("CREATE TRIGGER no_rows BEFORE INSERT ON Home BEGIN SELECT RAISE(ABORT, 'full'); END"));
    }
    book.writeConfig();
    MainWindow w;
    // Schema snapshot taken after the trigger is created, so the trigger itself is part of the
    // expected state.
    const QStringList schema = TestBook::column(QStringLiteral("SELECT name FROM sqlite_master ORDER BY name"));
    MsgBox::reset();
    NewAccount a;
    a.name = QStringLiteral("Jar");
    a.source = QStringLiteral("Home");
    addThroughWindow(w, a);
    QCOMPARE(MsgBox::shown().size(), 1);
    QCOMPARE(int(MsgBox::shown().at(0).icon), icon);
    QCOMPARE(MsgBox::shown().at(0).text, text);
    QCOMPARE(TestBook::column(QStringLiteral("SELECT name FROM sqlite_master ORDER BY name")), schema);
    // Home must have no record: neither half of the transfer is kept.
    QCOMPARE(rowCount(QStringLiteral("Home")), 0);
    QVERIFY(!prop(QStringLiteral("Jar"), QStringLiteral("ID")).isValid());
    QVERIFY(!book.logText().contains(QLatin1String("add account success")));
    QCOMPARE(w.modelMenu.findItems(QStringLiteral("Jar"), Qt::MatchRecursive).size(), 0);
}

void TestStructure::openingFieldChecks_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("initial");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<bool>("funded");
    QTest::addColumn<QString>("field"); // named by the box
    // field is the label named in the box, which follows the type: "Credit Limit" for type 3 as
    // shown in typeFieldSets. E.g. "1.005" has three decimals and "1000000000000.01" is above the
    // allowed bound. The last two rows fail only because a source of funds is given with 0 or a
    // negative amount.
    QTest::newRow("letters") << 0 << "abc" << "" << false << "Initial Amount";
    QTest::newRow("grouping sign") << 0 << "2,500.00" << "" << false << "Initial Amount";
    QTest::newRow("three decimals") << 5 << "1.005" << "" << false << "Initial Amount";
    QTest::newRow("beyond the bound") << 0 << "1000000000000.01" << "" << false << "Initial Amount";
    QTest::newRow("credit limit with an exponent") << 3 << "5e3" << "0.5" << false << "Credit Limit";
    QTest::newRow("interest rate in letters") << 2 << "10" << "abc" << false << "Interest Rate";
    QTest::newRow("interest rate with a comma") << 1 << "10" << "1,5" << false << "Interest Rate";
    QTest::newRow("nothing from a source of funds") << 0 << "0" << "" << true << "Initial Amount";
    QTest::newRow("negative from a source of funds") << 0 << "-5" << "" << true << "Initial Amount";
}

void TestStructure::openingFieldChecks()
{
    QFETCH(int, type);
    QFETCH(QString, initial);
    QFETCH(QString, rate);
    QFETCH(bool, funded);
    QFETCH(QString, field);
    TestBook book;
    QVERIFY(addAccount(QStringLiteral("Home"), 0));
    book.writeConfig();
    MainWindow w;
    MsgBox::reset();
    NewAccount a;
    a.name = QStringLiteral("Acc");
    a.type = type;
    a.initial = initial;
    a.rate = rate;
    a.number = QStringLiteral("4000");
    a.operatorName = QStringLiteral("me");
    a.tradeCode = QStringLiteral("T1");
    if (funded)
        a.source = QStringLiteral("Home");
    // The return value is ignored; these refusals come as a message box, not in lab_common.
    addThroughWindow(w, a);
    QCOMPARE(MsgBox::shown().size(), 1);
    QCOMPARE(MsgBox::shown().at(0).icon, QMessageBox::Information);
    // The box text must start with a newline, the field's label and ": ".
    QVERIFY2(MsgBox::shown().at(0).text.startsWith("\n" + field + ": "), qPrintable(MsgBox::shown().at(0).text));
    QVERIFY(!tableExists(QStringLiteral("Acc")));
    QVERIFY(!prop(QStringLiteral("Acc"), QStringLiteral("ID")).isValid());
    // No half of a transfer may have been written to Home.
    QCOMPARE(rowCount(QStringLiteral("Home")), 0);
}

void TestStructure::noOwnerIsItsOwnValue()
{
    TestBook book;
    Database store;
    // The first person of a book has ID 0.
    store.personnew(QStringLiteral("Ann"), QStringLiteral("self"));
    store.personnew(QStringLiteral("Ben"), QStringLiteral("son"));
    book.writeConfig();
    MainWindow w;
    NewAccount a;
    a.name = QStringLiteral("Free");
    QCOMPARE(addThroughWindow(w, a), QString());
    a.name = QStringLiteral("Mine");
    a.owner = QStringLiteral("Ann");
    QCOMPARE(addThroughWindow(w, a), QString());
    // Free has no owner, -1, and Mine belongs to Ann, 0; the two must not be confused.
    QCOMPARE(prop(QStringLiteral("Free"), QStringLiteral("AccOwnersID")).toInt(), -1);
    QCOMPARE(prop(QStringLiteral("Mine"), QStringLiteral("AccOwnersID")).toInt(), 0);
    QCOMPARE(TestBook::value(QStringLiteral("SELECT Contributive FROM Free")).toString(), QString());
    QCOMPARE(TestBook::value(QStringLiteral("SELECT Contributive FROM Mine")).toString(), QString("Ann"));

    // The page shows each as stored, and saving keeps it.
    for (const QString &name : {QStringLiteral("Free"), QStringLiteral("Mine")}) {
        // Sets the account the page shows directly instead of clicking the tree, then loads it.
        w.currentAccount = name;
        w.currentAccountType = 0;
        w.showaccprop();
        QCOMPARE(w.cBox_accOwners->currentText(), name == QLatin1String("Free") ? QString("No owner") : QString("Ann"));
        MsgBox::reset();
        // Saving the page unchanged must raise no box and keep both owner IDs as stored.
        w.on_pBtn_updateAccPorp_clicked();
        QCOMPARE(MsgBox::shown().size(), 0);
    }
    QCOMPARE(prop(QStringLiteral("Free"), QStringLiteral("AccOwnersID")).toInt(), -1);
    QCOMPARE(prop(QStringLiteral("Mine"), QStringLiteral("AccOwnersID")).toInt(), 0);
    QCOMPARE(Database().accperson(QStringLiteral("Free")), QString());
}

// --- Categories ---------------------------------------------------------------

void TestStructure::categoryKinds_data()
{
    QTest::addColumn<QString>("radio");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<int>("hierarchy");
    QTest::addColumn<int>("type");
    // hierarchy and type are the values the new category must get for the radio button and parent
    // chosen; the parent entries carry a sign prefix as the combo lists them.
    QTest::newRow("expense group before the income groups") << "rBtn_exp" << "" << 21 << 0;
    QTest::newRow("income group") << "rBtn_in" << "" << 35 << 1;
    QTest::newRow("expense subcategory") << "rBtn_beSub" << "-food" << 1 << 0;
    QTest::newRow("income subcategory") << "rBtn_beSub" << "+wages" << 21 << 1;
}

void TestStructure::categoryKinds()
{
    QFETCH(QString, radio);
    QFETCH(QString, parent);
    QFETCH(int, hierarchy);
    QFETCH(int, type);
    TestBook book;
    itemofinexp d(nullptr);
    // A new category dialog starts with saveAndNew disabled and the income radio checked.
    QVERIFY(!child<QPushButton>(&d, "pBtn_saveAndNew")->isEnabled());
    QVERIFY(child<QRadioButton>(&d, "rBtn_in")->isChecked());
    // Name and description are given with blanks to show that both are stored trimmed, "pets" and
    // "animals".
    setText(&d, "lEdit_itemName", QStringLiteral("  pets "));
    setText(&d, "lEdit_itemDec", QStringLiteral(" animals"));
    child<QRadioButton>(&d, qPrintable(radio))->setChecked(true);
    if (!parent.isEmpty())
        choose(&d, "cBox_depItem", parent);
    click(&d, "pBtn_saveAndClose");
    QCOMPARE(d.result(), int(QDialog::Accepted));
    // sfflag() reports that the dialog wrote the record.
    QVERIFY(d.sfflag());
    QSqlQuery q;
    SQL_OK(q, QStringLiteral("SELECT hierarchy, Type, Description, Mark FROM Vek_ItemOfInExp WHERE ItemName = 'pets'"));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toInt(), hierarchy);
    QCOMPARE(q.value(1).toInt(), type);
    QCOMPARE(q.value(2).toString(), QString("animals"));
    QCOMPARE(q.value(3).toInt(), 1);
}

void TestStructure::categoryModify_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<bool>("subordinate");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<bool>("written");
    QTest::addColumn<int>("hierarchy");
    QTest::addColumn<int>("type");
    QTest::newRow("rename in its group") << 18 << true << "-food" << true << 1 << 0;
    QTest::newRow("move to another expense group") << 18 << true << "-life" << true << 2 << 0;
    QTest::newRow("move to an income group") << 18 << true << "+wages" << true << 21 << 1;
    QTest::newRow("group head, not subordinate") << 17 << false << "-food" << false << 1 << 0;
}

void TestStructure::categoryModify()
{
    QFETCH(int, id);
    QFETCH(bool, subordinate);
    QFETCH(QString, parent);
    QFETCH(bool, written);
    QFETCH(int, hierarchy);
    QFETCH(int, type);
    TestBook book;
    const QString oldName = Database().itemname(id);
    // The second constructor argument opens the dialog on the stored category with that ID.
    itemofinexp d(nullptr, id);
    // The dialog opens on the stored category, in its group.
    QCOMPARE(child<QLineEdit>(&d, "lEdit_itemName")->text(), oldName);
    // A subcategory shows Subordinate, a group head its type.
    QCOMPARE(child<QRadioButton>(&d, "rBtn_beSub")->isChecked(), id != 17);
    QCOMPARE(child<QRadioButton>(&d, "rBtn_exp")->isChecked(), id == 17);
    QVERIFY(!child<QRadioButton>(&d, "rBtn_exp")->isEnabled());
    QVERIFY(!child<QRadioButton>(&d, "rBtn_in")->isEnabled());
    QCOMPARE(child<QComboBox>(&d, "cBox_depItem")->currentText(), QString("-food"));

    setText(&d, "lEdit_itemName", QStringLiteral(" hearty meal "));
    setText(&d, "lEdit_itemDec", QStringLiteral("lunch 'n' dinner"));
    child<QRadioButton>(&d, "rBtn_beSub")->setChecked(subordinate);
    choose(&d, "cBox_depItem", parent);
    click(&d, "pBtn_saveAndClose");
    QCOMPARE(d.result(), int(QDialog::Accepted));
    // The group-head row is expected to write nothing: its name and hierarchy stay as stored.
    QCOMPARE(d.sfflag(), written);

    // iteminfo gives the stored category as a list read by position: 1 hierarchy, 2 name, 3 type,
    // 4 description.
    const QStringList record = Database().iteminfo(id);
    QCOMPARE(record.value(2), written ? QString("hearty meal") : oldName);
    if (written)
        QCOMPARE(record.value(4), QString("lunch 'n' dinner"));
    QCOMPARE(record.value(1).toInt(), hierarchy);
    QCOMPARE(record.value(3).toInt(), type);
}

void TestStructure::categorySlots()
{
    TestBook book;
    book.writeConfig();
    MainWindow w;
    w.showItem();
    // Answers the Add Category dialog that on_pBtn_inExpNew_clicked opens and blocks on.
    onModal<QDialog>([](QDialog *d) {
        if (d->windowTitle() != QLatin1String("Add Category"))
            qWarning("unexpected dialog %s", qPrintable(d->windowTitle()));
        setText(d, "lEdit_itemName", QStringLiteral("lottery prize"));
        setText(d, "lEdit_itemDec", QStringLiteral("extra"));
        click(d, "pBtn_saveAndClose");
    });
    w.on_pBtn_inExpNew_clicked();
    const int id = TestBook::value(QStringLiteral("SELECT ID FROM Vek_ItemOfInExp WHERE ItemName = 'lottery prize'")).toInt();
    // A new category gets an ID of 17 or more.
    QVERIFY(id >= 17);
    // The refreshed list shows the new category; deleting it asks first.
    const QModelIndexList found = w.modelItem.match(w.modelItem.index(0, 0), Qt::DisplayRole, id, 1, Qt::MatchExactly);
    QCOMPARE(found.size(), 1);
    w.tView_itemOfInExp->setCurrentIndex(found.at(0));
    MsgBox::reset();
    // The queued answer No keeps the category; the confirmation defaults to No.
    MsgBox::queueAnswer(QMessageBox::No);
    w.on_pBtn_inExpDel_clicked();
    QCOMPARE(MsgBox::shown().at(0).text, QString("\nTo confirm the deletion of the Category records?"));
    QCOMPARE(MsgBox::shown().at(0).defaultButton, QMessageBox::No);
    QVERIFY(TestBook::value(QStringLiteral("SELECT COUNT(*) FROM Vek_ItemOfInExp WHERE ItemName = 'lottery prize'")).toInt() == 1);
    MsgBox::queueAnswer(QMessageBox::Yes);
    w.on_pBtn_inExpDel_clicked();
    QVERIFY(TestBook::value(QStringLiteral("SELECT COUNT(*) FROM Vek_ItemOfInExp WHERE ItemName = 'lottery prize'")).toInt() == 0);
    QCOMPARE(w.modelItem.match(w.modelItem.index(0, 0), Qt::DisplayRole, id, 1, Qt::MatchExactly).size(), 0);
    // A built-in category is refused before anything is asked.
    selectId(w.tView_itemOfInExp, 17);
    MsgBox::reset();
    w.on_pBtn_inExpDel_clicked();
    QCOMPARE(MsgBox::shown().size(), 1);
    QCOMPARE(MsgBox::shown().at(0).icon, QMessageBox::Critical);
    QCOMPARE(MsgBox::shown().at(0).title, QString("Warning"));
    QCOMPARE(MsgBox::shown().at(0).text, QString("\nCan not delete the system built-in categories"));
    QCOMPARE(Database().itemname(17), QString("food"));
}

void TestStructure::nothingSelected_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QString>("message");
    // slot is the name of the MainWindow slot invoked by string in nothingSelected.
    QTest::newRow("modify category") << "on_pBtn_inExpModi_clicked"
                                     << "\nSelect the category to modify in the category list first.";
    QTest::newRow("delete category") << "on_pBtn_inExpDel_clicked"
                                     << "\nSelect the category to delete in the category list first.";
    QTest::newRow("modify person") << "on_pBtn_personModify_clicked"
                                   << "\nSelect the person to modify in the person list first.";
    QTest::newRow("delete person") << "on_pBtn_personDel_clicked"
                                   << "\nSelect the person to delete in the person list first.";
    QTest::newRow("modify bank") << "on_pBtn_organmodify_clicked"
                                 << "\nSelect the bank to modify in the bank list first.";
    QTest::newRow("delete bank") << "on_pBtn_organdel_clicked"
                                 << "\nSelect the bank to delete in the bank list first.";
}

// Without a chosen row, Modify would open the root category, the first person
// or the first bank; each button says what to choose instead.
void TestStructure::nothingSelected()
{
    QFETCH(QString, slot);
    QFETCH(QString, message);
    TestBook book;
    Database store;
    store.personnew(QStringLiteral("Ann"), QStringLiteral("self"));
    store.banknew(QStringLiteral("City Bank"), QStringLiteral("North"), QString(), QString(), -1);
    book.writeConfig();
    MainWindow w;
    showStructureLists(w);
    // Clears the current index of all three lists so no row counts as chosen.
    for (QAbstractItemView *view : {static_cast<QAbstractItemView *>(w.tView_itemOfInExp),
                                    static_cast<QAbstractItemView *>(w.tView_accoweners),
                                    static_cast<QAbstractItemView *>(w.tView_organ)})
        view->setCurrentIndex(QModelIndex());
    MsgBox::reset();
    DialogWatch watch;
    // invokeMethod returns false if no slot has that name, which fails the test instead of passing
    // silently.
    QVERIFY(QMetaObject::invokeMethod(&w, qPrintable(slot)));
    QCOMPARE(watch.opened, 0);
    QCOMPARE(MsgBox::shown().size(), 1);
    QCOMPARE(MsgBox::shown().at(0).icon, QMessageBox::Information);
    QCOMPARE(MsgBox::shown().at(0).text, message);
    // The first person and first bank are still intact: nothing was modified or deleted.
    QCOMPARE(store.person(0).value(1), QString("Ann"));
    QCOMPARE(store.bankinfo(0).value(3), QString("North"));
}

void TestStructure::deleteInUse_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("message"); // empty: deleted after Yes
    QTest::addColumn<QString>("use");     // makes the newest row used
    const QString category = QStringLiteral("\nThe category is in use and cannot be deleted.");
    // use marks row 108, the newest category, as in use. Two ledger rows give "2 records", and one
    // child category with the same hierarchy gives "1 subcategories".
    QTest::newRow("category, records") << "Vek_ItemOfInExp"
                                       << category + "\n2 records use this category. Give them another category "
                                                     "first (Modify Transaction)."
                                       << "INSERT INTO Wallet(ID, ItemOfInExp) VALUES (7, 108), (8, 108)";
    QTest::newRow("category, subcategories")
        << "Vek_ItemOfInExp"
        << category + "\n1 subcategories belong to this category. Move them to another category first (Modify "
                      "Category)."
        << "INSERT INTO Vek_ItemOfInExp VALUES (109, (SELECT hierarchy FROM Vek_ItemOfInExp WHERE ID = 108), "
           "'bonus', 1, '', '1', 1)";
    QTest::newRow("category, unused") << "Vek_ItemOfInExp" << "" << "";
    // The person and bank rows move every account onto ID 1, the second person (Bob) or City Bank
    // South, which is then the row selected for deletion.
    QTest::newRow("person") << "Vek_AccOwners"
                            << "\n1 accounts belong to this person, so the person cannot be deleted.\nChoose "
                               "another owner in their Account Properties first."
                            << "UPDATE Vek_AccProp SET AccOwnersID = 1";
    QTest::newRow("person, unused") << "Vek_AccOwners" << "" << "";
    QTest::newRow("bank") << "Vek_BankName"
                          << "\n1 accounts use this bank branch, so it cannot be deleted.\nChoose another branch "
                             "in their Account Properties first."
                          << "UPDATE Vek_AccProp SET Bank = 'City Bank', BankAddID = 1";
    QTest::newRow("bank, unused") << "Vek_BankName" << "" << "";
}

// Deleting the newest row of a list frees its ID for the next new one, which
// would then own whatever still names it: a row in use stays, with a box.
void TestStructure::deleteInUse()
{
    QFETCH(QString, table);
    QFETCH(QString, message);
    QFETCH(QString, use);
    TestBook book;
    Database store;
    // Two persons and two branches, so ID 1 is the newest row of each list.
    store.personnew(QStringLiteral("Ann"), QStringLiteral("self"));
    store.personnew(QStringLiteral("Bob"), QStringLiteral("son"));
    store.banknew(QStringLiteral("City Bank"), QStringLiteral("North"), QString(), QString(), -1);
    store.banknew(QStringLiteral("City Bank"), QStringLiteral("South"), QString(), QString(), -1);
    QVERIFY(store.iteminc(QStringLiteral("prizes"), QString()));
    QVERIFY(addAccount(QStringLiteral("Wallet"), 0));
    QSqlQuery q;
    // An empty use leaves the row unused, so it can be deleted.
    if (!use.isEmpty())
        SQL_OK(q, use);
    book.writeConfig();
    MainWindow w;
    showStructureLists(w);
    const int rows = rowCount(table);
    MsgBox::reset();
    if (table == QLatin1String("Vek_ItemOfInExp")) {
        selectId(w.tView_itemOfInExp, 108);
        // An answer is queued only when the deletion is expected to ask for confirmation; a
        // refused deletion must raise its box without asking.
        if (message.isEmpty())
            MsgBox::queueAnswer(QMessageBox::Yes);
        w.on_pBtn_inExpDel_clicked();
    } else if (table == QLatin1String("Vek_AccOwners")) {
        selectId(w.tView_accoweners, 1);
        if (message.isEmpty())
            MsgBox::queueAnswer(QMessageBox::Yes);
        w.on_pBtn_personDel_clicked();
    } else {
        selectId(w.tView_organ, 1);
        if (message.isEmpty())
            MsgBox::queueAnswer(QMessageBox::Yes);
        w.on_pBtn_organdel_clicked();
    }
    QCOMPARE(MsgBox::shown().size(), 1);
    if (message.isEmpty()) {
        // The confirmation box is a question, and Yes removes exactly one row.
        QCOMPARE(MsgBox::shown().at(0).icon, QMessageBox::Question);
        QCOMPARE(rowCount(table), rows - 1);
        return;
    }
    QCOMPARE(MsgBox::shown().at(0).icon, QMessageBox::Information);
    QCOMPARE(MsgBox::shown().at(0).text, message);
    // Nothing is deleted when the row is in use.
    QCOMPARE(rowCount(table), rows);
}

// --- Persons and banks ------------------------------------------------------------

void TestStructure::personSameName_data()
{
    QTest::addColumn<int>("id"); // -1: new mode
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("relation");
    QTest::addColumn<QString>("message"); // empty: saved
    QTest::addColumn<QString>("stored");
    const QString same = QStringLiteral(" \nTo have the same full name");
    // id -1 uses a new-person dialog; other rows modify person 1, Ben. Saving Ben unchanged is
    // refused like any name already present. A name differing only in case, "ann", is accepted.
    QTest::newRow("new, existing name") << -1 << "Ann" << "friend" << same << "";
    QTest::newRow("modify, unchanged name") << 1 << "Ben" << "son" << same << "";
    QTest::newRow("modify, other person's name") << 1 << "Ann" << "son" << same << "";
    QTest::newRow("new, empty name") << -1 << "  " << "friend" << "\nName input field can not be empty!" << "";
    QTest::newRow("new, no relationship") << -1 << "Cat" << " " << "\nYou must specify the relationship between the person and you!" << "";
    QTest::newRow("new, trimmed") << -1 << "  Cat " << "niece" << "" << "Cat";
    QTest::newRow("new, other case") << -1 << "ann" << "friend" << "" << "ann";
    QTest::newRow("modify, new name") << 1 << "Benjamin" << "son" << "" << "Benjamin";
}

void TestStructure::personSameName()
{
    QFETCH(int, id);
    QFETCH(QString, name);
    QFETCH(QString, relation);
    QFETCH(QString, message);
    QFETCH(QString, stored);
    TestBook book;
    Database store;
    store.personnew(QStringLiteral("Ann"), QStringLiteral("self"));
    store.personnew(QStringLiteral("Ben"), QStringLiteral("son"));
    const int persons = rowCount(QStringLiteral("Vek_AccOwners"));
    // Always built in modify mode; for a new-person row the test uses fresh instead and d is not
    // used.
    person d(nullptr, id < 0 ? 0 : id);
    std::unique_ptr<person> fresh;
    person *dialog = &d;
    if (id < 0) {
        fresh = std::make_unique<person>(nullptr);
        dialog = fresh.get();
    } else {
        QCOMPARE(child<QLineEdit>(dialog, "ledit_name")->text(), QString("Ben"));
        QCOMPARE(child<QComboBox>(dialog, "cbox_relation")->currentText(), QString("son"));
    }
    setText(dialog, "ledit_name", name);
    // The relation combo takes free text, set as edit text.
    child<QComboBox>(dialog, "cbox_relation")->setEditText(relation);
    MsgBox::reset();
    click(dialog, "pBtn_saveAndClose");
    if (!message.isEmpty()) {
        QCOMPARE(MsgBox::shown().size(), 1);
        QCOMPARE(MsgBox::shown().at(0).title, QString("Information"));
        QCOMPARE(MsgBox::shown().at(0).text, message);
        // A refused save leaves the dialog not accepted, adds no person and leaves Ben as stored.
        QVERIFY(dialog->result() != QDialog::Accepted);
        QCOMPARE(rowCount(QStringLiteral("Vek_AccOwners")), persons);
        QCOMPARE(Database().person(1).value(1), QString("Ben"));
        return;
    }
    QCOMPARE(MsgBox::shown().size(), 0);
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QVERIFY(dialog->strSqlExec());
    // The dialog's name field shows the stored, trimmed name after saving, e.g. "Cat" for "  Cat
    // ".
    QCOMPARE(child<QLineEdit>(dialog, "ledit_name")->text(), stored);
    QCOMPARE(rowCount(QStringLiteral("Vek_AccOwners")), persons + (id < 0 ? 1 : 0));
    // The relation is stored trimmed.
    QCOMPARE(TestBook::value(QStringLiteral("SELECT relation FROM Vek_AccOwners WHERE aName = '%1'").arg(stored)).toString(),
             relation.trimmed());
}

void TestStructure::bankLogo_data()
{
    QTest::addColumn<bool>("withLogo");
    QTest::newRow("without a logo") << false;
    QTest::newRow("with a logo") << true;
}

void TestStructure::bankLogo()
{
    QFETCH(bool, withLogo);
    TestBook book;
    const QString png = writePng(book.path(), Qt::red);
    Bank d(nullptr);
    if (withLogo) {
        // The picked picture must appear in the dialog at once.
        pickLogo(&d, png);
        QVERIFY(!child<QLabel>(&d, "lab_logopic")->pixmap().isNull());
        // Cancelling a second choice keeps the picture.
        pickLogo(&d, QString());
        QVERIFY(!child<QLabel>(&d, "lab_logopic")->pixmap().isNull());
    }
    setText(&d, "ledit_bankname", QStringLiteral(" City Bank "));
    setText(&d, "ledit_add", QStringLiteral("North"));
    setText(&d, "ledit_tel", QStringLiteral("555"));
    setText(&d, "ledit_contact", QStringLiteral("Ms Lee"));
    click(&d, "pBtn_saveAndClose");
    QCOMPARE(d.result(), int(QDialog::Accepted));
    // The name is trimmed in the dialog as it is saved.
    QCOMPARE(child<QLineEdit>(&d, "ledit_bankname")->text(), QString("City Bank"));

    QSqlQuery q;
    SQL_OK(q, QStringLiteral("SELECT tName, tAdd, tTel, tContact, tLogo FROM Vek_BankName"));
    QVERIFY(q.next());
    QCOMPARE(q.value(0).toString(), QString("City Bank"));
    QCOMPARE(q.value(1).toString(), QString("North"));
    // A logo is stored as a row of Vek_Logo; the first one gets ID 0, which tLogo names, and -1
    // means no logo.
    QCOMPARE(q.value(4).toInt(), withLogo ? 0 : -1);
    QCOMPARE(rowCount(QStringLiteral("Vek_Logo")), withLogo ? 1 : 0);
    if (withLogo) {
        QImage stored;
        // The stored bytes must decode as PNG and keep the colour written by writePng.
        QVERIFY(stored.loadFromData(TestBook::value(QStringLiteral("SELECT Logo FROM Vek_Logo WHERE ID = 0")).toByteArray(), "PNG"));
        QCOMPARE(stored.pixelColor(5, 5), QColor(Qt::red));
        // The modify dialog shows it again.
        Bank again(nullptr, 0);
        QCOMPARE(child<QLineEdit>(&again, "ledit_add")->text(), QString("North"));
        QCOMPARE(child<QLabel>(&again, "lab_logopic")->pixmap().toImage().pixelColor(5, 5), QColor(Qt::red));
    }
}

void TestStructure::bankModifyGivesLogo()
{
    TestBook book;
    Database().banknew(QStringLiteral("City Bank"), QStringLiteral("North"), QString(), QString(), -1);
    const QString png = writePng(book.path(), Qt::blue);
    Bank d(nullptr, 0);
    pickLogo(&d, png);
    setText(&d, "ledit_add", QStringLiteral("North Square"));
    click(&d, "pBtn_saveAndClose");
    QCOMPARE(TestBook::value(QStringLiteral("SELECT tAdd FROM Vek_BankName WHERE ID = 0")).toString(),
             QString("North Square"));
    // A bank that had no logo keeps the newly chosen one.
    QCOMPARE(rowCount(QStringLiteral("Vek_Logo")), 1);
    // The bank's tLogo must name the single logo row, whatever its ID.
    QCOMPARE(TestBook::value(QStringLiteral("SELECT tLogo FROM Vek_BankName WHERE ID = 0")).toInt(),
             TestBook::value(QStringLiteral("SELECT ID FROM Vek_Logo")).toInt());
}

void TestStructure::bankCombos()
{
    TestBook book;
    Database store;
    store.banknew(QStringLiteral("City Bank"), QStringLiteral("North"), QStringLiteral("111"), QStringLiteral("Kim"), -1);
    store.banknew(QStringLiteral("City Bank"), QStringLiteral("South"), QStringLiteral("222"), QStringLiteral("Lee"), -1);
    book.writeConfig();
    MainWindow w;
    w.cBox_bank->setCurrentIndex(w.cBox_bank->findText(QStringLiteral("City Bank")));
    // Two branches give three entries: index 0 is an extra entry, and indexes 1 and 2 follow
    // insertion order, so index 2 is South with tel 222.
    QCOMPARE(w.cBox_bankAdd->count(), 3);
    w.cBox_bankAdd->setCurrentIndex(2);
    QCOMPARE(w.lEdit_bankTel->text(), QString("222"));
    QCOMPARE(w.lEdit_bankContact->text(), QString("Lee"));
    // The extra entry clears the telephone and contact fields.
    w.cBox_bankAdd->setCurrentIndex(0);
    QCOMPARE(w.lEdit_bankTel->text(), QString());
    QCOMPARE(w.lEdit_bankContact->text(), QString());
    // Entry 0 of the bank combo shows no branches.
    w.cBox_bank->setCurrentIndex(0);
    QCOMPARE(w.cBox_bankAdd->count(), 0);
}

// Two banks with a branch at the same address: the new-account dialog and the
// properties page store and show the chosen bank's branch.
void TestStructure::branchOfTheChosenBank()
{
    TestBook book;
    Database store;
    // Both banks have a branch at "Main street", so only the chosen bank can tell the two branches
    // apart.
    store.banknew(QStringLiteral("City Bank"), QStringLiteral("Main street"), QStringLiteral("111"), QString(), -1);
    store.banknew(QStringLiteral("Other Bank"), QStringLiteral("Main street"), QStringLiteral("222"), QString(), -1);
    book.writeConfig();
    MainWindow w;
    NewAccount a;
    a.name = QStringLiteral("Savings book");
    a.type = 1;
    a.number = QStringLiteral("6222");
    a.rate = QStringLiteral("1");
    a.operatorName = QStringLiteral("clerk");
    a.tradeCode = QStringLiteral("T-1");
    a.bank = QStringLiteral("City Bank");
    a.branch = QStringLiteral("Main street");
    QCOMPARE(addThroughWindow(w, a), QString());
    // City Bank's branch was inserted first, ID 0.
    QCOMPARE(prop(a.name, QStringLiteral("BankAddID")).toInt(), 0);

    w.currentAccount = a.name;
    w.currentAccountType = 1;
    w.showaccprop();
    QCOMPARE(w.cBox_bank->currentText(), QString("City Bank"));
    QCOMPARE(w.cBox_bankAdd->currentText(), QString("Main street"));
    QCOMPARE(w.lEdit_bankTel->text(), QString("111"));
    MsgBox::reset();
    // Saving without changes keeps branch 0, not the other bank's branch at the same address.
    w.on_pBtn_updateAccPorp_clicked();
    QCOMPARE(prop(a.name, QStringLiteral("BankAddID")).toInt(), 0);

    w.cBox_bank->setCurrentIndex(w.cBox_bank->findText(QStringLiteral("Other Bank")));
    w.cBox_bankAdd->setCurrentIndex(w.cBox_bankAdd->findText(QStringLiteral("Main street")));
    QCOMPARE(w.lEdit_bankTel->text(), QString("222"));
    w.on_pBtn_updateAccPorp_clicked();
    QCOMPARE(MsgBox::shown().size(), 0);
    QCOMPARE(prop(a.name, QStringLiteral("Bank")).toString(), QString("Other Bank"));
    // After switching bank, the same address resolves to the other bank's branch, ID 1.
    QCOMPARE(prop(a.name, QStringLiteral("BankAddID")).toInt(), 1);
    w.showaccprop();
    QCOMPARE(w.cBox_bank->currentText(), QString("Other Bank"));
    QCOMPARE(w.cBox_bankAdd->currentText(), QString("Main street"));
}

// --- Account properties -------------------------------------------------------------

void TestStructure::propertiesRoundTrip_data()
{
    QTest::addColumn<bool>("removeSecondPerson");
    QTest::addColumn<int>("ownerEntry"); // -1: leave as shown
    QTest::addColumn<int>("storedOwner");
    // ownerEntry indexes the owner combo, where entry 0 is No owner and the next entries are
    // persons in ID order. With P0 to P3 as IDs 0 to 3, entry 3 is P2, ID 2. With P1 removed the
    // entries are No owner, P0, P2, P3, so entry 2 is again P2, ID 2.
    QTest::newRow("unchanged") << false << -1 << 3;
    QTest::newRow("no owner") << false << 0 << -1;
    QTest::newRow("entry 3") << false << 3 << 2;
    QTest::newRow("after a person was removed") << true << -1 << 3;
    QTest::newRow("entry 2 after a person was removed") << true << 2 << 2;
}

void TestStructure::propertiesRoundTrip()
{
    QFETCH(bool, removeSecondPerson);
    QFETCH(int, ownerEntry);
    QFETCH(int, storedOwner);
    TestBook book;
    Database store;
    for (const char *name : {"P0", "P1", "P2", "P3"})
        store.personnew(QLatin1String(name), QStringLiteral("friend"));
    if (removeSecondPerson)
        store.persondel(1);
    store.banknew(QStringLiteral("Other Bank"), QStringLiteral("Elm Street"), QStringLiteral("000"), QString(), -1);
    store.banknew(QStringLiteral("City Bank"), QStringLiteral("North"), QStringLiteral("111"), QStringLiteral("Kim"), -1);
    store.banknew(QStringLiteral("City Bank"), QStringLiteral("South"), QStringLiteral("222"), QStringLiteral("Lee"), -1);
    // addAccount takes name, type, then group and initial amount.
    QVERIFY(addAccount(QStringLiteral("Card"), 2, QStringLiteral("Daily"), QStringLiteral("10")));
    QVERIFY(addAccount(QStringLiteral("Tin"), 0, QStringLiteral("Home")));
    QSqlQuery q;
    // Sets the properties directly in the table, including branch 2, City Bank South, and owner 3,
    // so the page must load them rather than show defaults.
    SQL_OK(q, QStringLiteral("UPDATE Vek_AccProp SET AccMemo = 'my card', AccNumber = '4000', AccCurrencyID = 1, "
                             "Bank = 'City Bank', BankAddID = 2, InterestRates = 0.5, AccOwnersID = 3, CloseAcc = 1 "
                             "WHERE AccName = 'Card'"));
    book.writeConfig();
    MainWindow w;
    w.currentAccount = QStringLiteral("Card");
    w.currentAccountType = 2;
    w.showaccprop();

    QCOMPARE(w.lEdit_accName->text(), QString("Card"));
    QCOMPARE(w.lEdit_accMemo->text(), QString("my card"));
    QCOMPARE(w.lEdit_accNumber->text(), QString("4000"));
    QCOMPARE(w.cBox_accCurrency->currentIndex(), 1);
    QCOMPARE(w.cBox_bank->currentText(), QString("City Bank"));
    QCOMPARE(w.cBox_bankAdd->currentText(), QString("South"));
    QCOMPARE(w.lEdit_bankTel->text(), QString("222"));
    QCOMPARE(w.cBox_accOwners->currentText(), QString("P3"));
    QCOMPARE(w.cBox_accGroup->currentText(), QString("Daily"));
    QVERIFY(w.checkBox_closeAcc->isChecked());
    // The initial amount 10 given at creation is shown on the page.
    QCOMPARE(w.lEdit_initAcc->text().toDouble(), 10.0);

    if (ownerEntry >= 0)
        w.cBox_accOwners->setCurrentIndex(ownerEntry);
    MsgBox::reset();
    w.on_pBtn_updateAccPorp_clicked();
    QCOMPARE(MsgBox::shown().size(), 0);
    QCOMPARE(prop(QStringLiteral("Card"), QStringLiteral("AccOwnersID")).toInt(), storedOwner);
    // Branch, bank, memo, currency, rate, group and closed flag must all come back unchanged after
    // saving.
    QCOMPARE(prop(QStringLiteral("Card"), QStringLiteral("BankAddID")).toInt(), 2);
    QCOMPARE(prop(QStringLiteral("Card"), QStringLiteral("Bank")).toString(), QString("City Bank"));
    QCOMPARE(prop(QStringLiteral("Card"), QStringLiteral("AccMemo")).toString(), QString("my card"));
    QCOMPARE(prop(QStringLiteral("Card"), QStringLiteral("AccCurrencyID")).toInt(), 1);
    QCOMPARE(prop(QStringLiteral("Card"), QStringLiteral("InterestRates")).toDouble(), 0.5);
    QCOMPARE(prop(QStringLiteral("Card"), QStringLiteral("AccGroup")).toString(), QString("Daily"));
    QCOMPARE(prop(QStringLiteral("Card"), QStringLiteral("CloseAcc")).toInt(), 1);
    // The balance was recomputed from the (empty) ledger.
    QCOMPARE(prop(QStringLiteral("Card"), QStringLiteral("AccBalances")).toDouble(), 0.0);
    // The other account is untouched.
    QCOMPARE(prop(QStringLiteral("Tin"), QStringLiteral("AccGroup")).toString(), QString("Home"));
    // Tin was created first with owner 0; saving Card must not touch it.
    QCOMPARE(prop(QStringLiteral("Tin"), QStringLiteral("AccOwnersID")).toInt(), 0);
}

void TestStructure::renameCarriesAccount()
{
    TestBook book;
    QVERIFY(addAccount(QStringLiteral("Wallet"), 0, QStringLiteral("Pocket")));
    // One ledger row with income 5 in Wallet, whose AccName is "Wallet".
    QVERIFY(Database().insert(QStringLiteral("Wallet"), 0,
                              longRecord(QStringLiteral("2026-01-02 00:00:00"), 16, QStringLiteral("5"),
                                         QStringLiteral("0"), QStringLiteral("Wallet"), -1)));
    book.writeConfig();
    MainWindow w;
    // Opened from the tree, as the user does.
    const QList<QStandardItem *> items = w.modelMenu.findItems(QStringLiteral("Wallet"), Qt::MatchRecursive);
    QCOMPARE(items.size(), 1);
    // Loads the page through the tree click slot, as a user would.
    w.on_tView_AccMenu_clicked(items.at(0)->index());
    QCOMPARE(w.lEdit_accName->text(), QString("Wallet"));
    w.lEdit_accName->setText(QStringLiteral("Purse"));
    w.lEdit_accMemo->setText(QStringLiteral("small purse"));
    MsgBox::reset();
    w.on_pBtn_updateAccPorp_clicked();
    QCOMPARE(MsgBox::shown().size(), 0);
    // The window's current account follows the new name.
    QCOMPARE(w.currentAccount, QString("Purse"));
    QVERIFY(!tableExists(QStringLiteral("Wallet")));
    QCOMPARE(rowCount(QStringLiteral("Purse")), 1);
    // The row's AccName is rewritten to the new name as well.
    QCOMPARE(TestBook::value(QStringLiteral("SELECT AccName FROM Purse")).toString(), QString("Purse"));
    QCOMPARE(prop(QStringLiteral("Purse"), QStringLiteral("AccMemo")).toString(), QString("small purse"));
    QCOMPARE(prop(QStringLiteral("Purse"), QStringLiteral("AccBalances")).toDouble(), 5.0);
    QVERIFY(!prop(QStringLiteral("Wallet"), QStringLiteral("ID")).isValid());
    QCOMPARE(w.modelMenu.findItems(QStringLiteral("Purse"), Qt::MatchRecursive).size(), 1);
    // The ledger reads the renamed table.
    QVERIFY(w.modelBill.queryText.contains(QLatin1String("\"Purse\"")));
    QCOMPARE(w.modelBill.rowCount(), 1);
    QCOMPARE(w.modelMenu.findItems(QStringLiteral("Wallet"), Qt::MatchRecursive).size(), 0);
}

void TestStructure::renameToExistingChangesNothing()
{
    TestBook book;
    QVERIFY(addAccount(QStringLiteral("Wallet"), 0));
    QVERIFY(addAccount(QStringLiteral("Savings"), 0));
    book.writeConfig();
    MainWindow w;
    w.currentAccount = QStringLiteral("Wallet");
    w.currentAccountType = 0;
    w.showaccprop();
    // Renames to an account that exists while also changing the memo; the whole update must fail.
    w.lEdit_accName->setText(QStringLiteral("Savings"));
    w.lEdit_accMemo->setText(QStringLiteral("changed"));
    MsgBox::reset();
    w.on_pBtn_updateAccPorp_clicked();
    QCOMPARE(MsgBox::shown().size(), 1);
    QCOMPARE(MsgBox::shown().at(0).icon, QMessageBox::Critical);
    QCOMPARE(MsgBox::shown().at(0).title, QString("Update failed"));
    QCOMPARE(MsgBox::shown().at(0).text,
             QString("\nUpdate Account name failed! \nAn account or table of that name already exists."));
    // Both tables and both property rows stay, in their original order, and the memo is not saved
    // either.
    QCOMPARE(w.currentAccount, QString("Wallet"));
    QVERIFY(tableExists(QStringLiteral("Wallet")));
    QVERIFY(tableExists(QStringLiteral("Savings")));
    QCOMPARE(TestBook::column(QStringLiteral("SELECT AccName FROM Vek_AccProp WHERE AccName IN ('Wallet', 'Savings') "
                                             "ORDER BY ID")),
             QStringList({"Wallet", "Savings"}));
    QCOMPARE(prop(QStringLiteral("Wallet"), QStringLiteral("AccMemo")).toString(), QString());
}

void TestStructure::storedBalance_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("initial");
    QTest::addColumn<QStringList>("rows"); // category:income:expense
    QTest::addColumn<double>("stored");
    // Rows are category:income:expense. Cash: 0 + 100 − 30 = 70. Credit card: 5000 − 1200 = 3800
    // still to spend. Debit and credit: 500 spent less 200 received = 300.
    QTest::newRow("cash") << 0 << "0" << QStringList{"16:100:0", "20:0:30"} << 70.0;
    // What can still be spent: the limit less what was spent.
    QTest::newRow("credit card") << 3 << "5000" << QStringList{"20:0:1200"} << 3800.0;
    QTest::newRow("debit and credit") << 4 << "0" << QStringList{"5:0:500", "7:200:0"} << 300.0;
}

void TestStructure::storedBalance()
{
    QFETCH(int, type);
    QFETCH(QString, initial);
    QFETCH(QStringList, rows);
    QFETCH(double, stored);
    TestBook book;
    QVERIFY(addAccount(QStringLiteral("Acc"), type, QString(), initial));
    Database store;
    // Each row gets the next day, 2026-01-01, 2026-01-02, and so on; the %1 placeholder has room
    // for one digit.
    int day = 1;
    for (const QString &row : rows) {
        const QStringList f = row.split(QLatin1Char(':'));
        QVERIFY(store.insert(QStringLiteral("Acc"), type,
                             longRecord(QStringLiteral("2026-01-0%1 00:00:00").arg(day++), f.at(0).toInt(), f.at(1),
                                        f.at(2), QStringLiteral("Acc"), -1)));
    }
    book.writeConfig();
    MainWindow w;
    w.currentAccount = QStringLiteral("Acc");
    w.currentAccountType = type;
    MsgBox::reset();
    // Recomputes the current account's balance from its initial amount and ledger and stores it in
    // AccBalances.
    w.updateAccBalances();
    QCOMPARE(prop(QStringLiteral("Acc"), QStringLiteral("AccBalances")).toDouble(), stored);
    // With argument 1 the stored balance is 0 in every row, and neither call raises a box.
    w.updateAccBalances(1);
    QCOMPARE(prop(QStringLiteral("Acc"), QStringLiteral("AccBalances")).toDouble(), 0.0);
    QCOMPARE(MsgBox::shown().size(), 0);
}

void TestStructure::propertyListsFollowChanges()
{
    TestBook book;
    book.writeConfig();
    MainWindow w;
    // The person dialog is answered before on_pBtn_personNew_clicked blocks on it; the owner combo
    // on the properties page must then list Dora.
    onModal<QDialog>([](QDialog *d) {
        setText(d, "ledit_name", QStringLiteral("Dora"));
        child<QComboBox>(d, "cbox_relation")->setEditText(QStringLiteral("aunt"));
        click(d, "pBtn_saveAndClose");
    });
    w.on_pBtn_personNew_clicked();
    QVERIFY(w.cBox_accOwners->findText(QStringLiteral("Dora")) > 0);

    // Likewise, the new bank must appear in the properties page's bank combo.
    onModal<QDialog>([](QDialog *d) {
        setText(d, "ledit_bankname", QStringLiteral("Harbour Bank"));
        setText(d, "ledit_add", QStringLiteral("Quay 1"));
        click(d, "pBtn_saveAndClose");
    });
    w.on_pBtn_organnew_clicked();
    QVERIFY(w.cBox_bank->findText(QStringLiteral("Harbour Bank")) > 0);

    NewAccount a;
    a.name = QStringLiteral("Trip fund");
    a.group = QStringLiteral("Travel");
    // A group first used by a new account must appear in the group combo.
    QCOMPARE(addThroughWindow(w, a), QString());
    QVERIFY(w.cBox_accGroup->findText(QStringLiteral("Travel")) > 0);
}

void TestStructure::initialAmountOnPropertiesPage_data()
{
    QTest::addColumn<bool>("funded");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("box"); // start of the box text, empty for none
    QTest::addColumn<double>("stored");
    // "2500.50" rewrites the property, the opening record's income and the balance to 2500.5. The
    // other two rows keep 100 and raise a box starting with the given text.
    QTest::newRow("corrected") << false << "2500.50" << "" << 2500.5;
    QTest::newRow("grouping sign") << false << "2,500.00" << "\nInitial Amount: " << 100.0;
    QTest::newRow("opened from another account")
        << true << "2500" << "\nThe initial amount can not be changed: the account has no opening record" << 100.0;
}

void TestStructure::initialAmountOnPropertiesPage()
{
    QFETCH(bool, funded);
    QFETCH(QString, typed);
    QFETCH(QString, box);
    QFETCH(double, stored);
    TestBook book;
    QVERIFY(addAccount(QStringLiteral("Home"), 0));
    book.writeConfig();
    MainWindow w;
    NewAccount a;
    a.name = QStringLiteral("Jar");
    if (funded)
        a.source = QStringLiteral("Home");
    QCOMPARE(addThroughWindow(w, a), QString());
    w.currentAccount = QStringLiteral("Jar");
    w.currentAccountType = 0;
    w.showaccprop();
    // The field is editable even for a funded account; the refusal comes on saving.
    QVERIFY(!w.lEdit_initAcc->isReadOnly());
    QCOMPARE(w.lEdit_initAcc->text(), QString("100"));
    w.lEdit_initAcc->setText(typed);
    w.lEdit_accMemo->setText(QStringLiteral("changed"));
    MsgBox::reset();
    w.on_pBtn_updateAccPorp_clicked();
    if (box.isEmpty()) {
        QCOMPARE(MsgBox::shown().size(), 0);
    } else {
        QCOMPARE(MsgBox::shown().size(), 1);
        QVERIFY2(MsgBox::shown().at(0).text.startsWith(box), qPrintable(MsgBox::shown().at(0).text));
    }
    // The property, the opening record and the balance agree.
    QCOMPARE(prop(QStringLiteral("Jar"), QStringLiteral("InitAcc")).toDouble(), stored);
    // A funded account keeps 100 on both sides of its transfer.
    QCOMPARE(TestBook::value(QStringLiteral("SELECT Income FROM Jar")).toDouble(), funded ? 100.0 : stored);
    QCOMPARE(TestBook::value(QStringLiteral("SELECT Expense FROM Home")).toDouble(), funded ? 100.0 : 0.0);
    // A refused save keeps the memo "detail" as well: nothing of the form is written.
    QCOMPARE(prop(QStringLiteral("Jar"), QStringLiteral("AccMemo")).toString(),
             box.isEmpty() ? QString("changed") : QString("detail"));
    if (box.isEmpty())
        QCOMPARE(prop(QStringLiteral("Jar"), QStringLiteral("AccBalances")).toDouble(), stored);
}

void TestStructure::propertyFieldChecks_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("named");
    // field is the object name of the line edit to change; named is the label the box must start
    // with.
    QTest::newRow("rate in letters") << 2 << "lEdit_InterestRates" << "abc" << "Interest Rate";
    QTest::newRow("credit limit with three decimals") << 3 << "lEdit_initAcc" << "1.005" << "Credit Limit";
    QTest::newRow("initial amount beyond the bound") << 0 << "lEdit_initAcc" << "1e300" << "Initial Amount";
}

void TestStructure::propertyFieldChecks()
{
    QFETCH(int, type);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, named);
    TestBook book;
    QVERIFY(addAccount(QStringLiteral("Acc"), type, QString(), QStringLiteral("100")));
    book.writeConfig();
    MainWindow w;
    w.currentAccount = QStringLiteral("Acc");
    w.currentAccountType = type;
    w.showaccprop();
    // Snapshot of the property table before the refused save.
    const QStringList before = TestBook::column(QStringLiteral("SELECT * FROM Vek_AccProp"));
    // findChild takes the field by object name, e.g. lEdit_initAcc.
    w.findChild<QLineEdit *>(field)->setText(typed);
    w.lEdit_accMemo->setText(QStringLiteral("changed"));
    MsgBox::reset();
    w.on_pBtn_updateAccPorp_clicked();
    QCOMPARE(MsgBox::shown().size(), 1);
    QVERIFY2(MsgBox::shown().at(0).text.startsWith("\n" + named + ": "), qPrintable(MsgBox::shown().at(0).text));
    // The refusal must leave the property table as it was, memo included.
    QCOMPARE(TestBook::column(QStringLiteral("SELECT * FROM Vek_AccProp")), before);
}

void TestStructure::renameToGroupMarkerRefused()
{
    TestBook book;
    QVERIFY(addAccount(QStringLiteral("Wallet"), 0, QStringLiteral("Pocket")));
    book.writeConfig();
    MainWindow w;
    w.currentAccount = QStringLiteral("Wallet");
    w.currentAccountType = 0;
    w.showaccprop();
    w.lEdit_accName->setText(QStringLiteral("_Wallet"));
    MsgBox::reset();
    w.on_pBtn_updateAccPorp_clicked();
    QCOMPARE(MsgBox::shown().size(), 1);
    // The box repeats the store's own reason for the name, after a fixed first line.
    QCOMPARE(MsgBox::shown().at(0).text,
             "\nUpdate Account name failed! \n" + Database().accountNameProblem(QStringLiteral("_Wallet")));
    QVERIFY(tableExists(QStringLiteral("Wallet")));
    QVERIFY(!tableExists(QStringLiteral("_Wallet")));
    // No table was renamed and the page still shows Wallet.
    QCOMPARE(w.currentAccount, QString("Wallet"));
}

void TestStructure::groupChangeRebuildsTree()
{
    TestBook book;
    QVERIFY(addAccount(QStringLiteral("Wallet"), 0, QStringLiteral("Pocket")));
    QVERIFY(addAccount(QStringLiteral("Box"), 0, QStringLiteral("Pocket")));
    book.writeConfig();
    MainWindow w;
    w.currentAccount = QStringLiteral("Wallet");
    w.currentAccountType = 0;
    w.showaccprop();
    // The group combo takes a new group as edit text.
    w.cBox_accGroup->setEditText(QStringLiteral("Travel"));
    MsgBox::reset();
    w.on_pBtn_updateAccPorp_clicked();
    QCOMPARE(MsgBox::shown().size(), 0);
    // findItems without flags searches top-level items only, which are the groups. Travel must
    // hold only Wallet, and Pocket must keep only Box.
    const QList<QStandardItem *> travel = w.modelMenu.findItems(QStringLiteral("Travel"));
    QCOMPARE(travel.size(), 1);
    QCOMPARE(travel.at(0)->rowCount(), 1);
    QCOMPARE(travel.at(0)->child(0)->text(), QString("Wallet"));
    const QList<QStandardItem *> pocket = w.modelMenu.findItems(QStringLiteral("Pocket"));
    QCOMPARE(pocket.size(), 1);
    QCOMPARE(pocket.at(0)->rowCount(), 1);
    QCOMPARE(pocket.at(0)->child(0)->text(), QString("Box"));
}

// Creates the QApplication the widgets need and runs every test slot.
QTEST_MAIN(TestStructure)
#include "tst_structure.moc"
