/*
 * Tests the main window: menu and tool bar layout, shortcuts, how startup branches on the stored
 * configuration, the error shown for an unreadable book, how the style index is written back,
 * quitting, the first pages shown, remembered window state and the balances in the account tree.
 * Most slots build a TestBook, write its configuration, then construct a MainWindow and inspect
 * its public widgets and fields directly. Data-driven slots take their rows from the matching
 * _data function through QFETCH. Slots that expect a modal dialog call rejectNextModal first, so
 * constructing the window does not block.
 */
#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QSettings>
#include <QStatusBar>
#include <QSplitter>
#include <QStyleFactory>
#include <QToolBar>
#include <QtTest>

#include "support/apppaths.h"
#include "support/moneyformat.h"
#include "support/msgbox.h"
#include "app/uimainwindow.h"
#include "testsupport.h"

class TestMainWindow : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void menusInOrder();
    void toolBarInOrder();
    void shortcuts_data();
    void shortcuts();
    void startupBranches_data();
    void startupBranches();
    void unreadableBookShowsOpenBook_data();
    void unreadableBookShowsOpenBook();
    void styleIndexWrittenBack_data();
    void styleIndexWrittenBack();
    void quitSaysSoAndCloses();
    void firstPages();
    void aboutQtShowsToolkitBox();
    void windowRemembered_data();
    void windowRemembered();
    void accountTreeBalances();

private:
    static QStringList entries(const QList<QAction *> &actions);
};

void TestMainWindow::init()
{
    // init runs before every test function, so any "No matching signal" warning from connecting
    // slots by name fails that test instead of passing silently.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("No matching signal")));
}

// Turns actions into comparable names: "|" for a separator, the submenu's objectName for a menu
// entry, and the action's objectName otherwise; the Edit menu, for example, becomes {"actionUndo",
// "actionRedo", "|", "actionHistory"}.
QStringList TestMainWindow::entries(const QList<QAction *> &actions)
{
    QStringList out;
    for (QAction *a : actions)
        out << (a->isSeparator() ? QStringLiteral("|") : a->menu() ? a->menu()->objectName() : a->objectName());
    return out;
}

void TestMainWindow::menusInOrder()
{
    TestBook book;
    book.writeConfig();
    MainWindow w;
    QCOMPARE(entries(w.menuBar()->actions()), QStringList({"menuFile", "menuEdit", "menuAccount", "menuStructure", "menuBudget", "menuHelp"}));
    QCOMPARE(entries(w.menuEdit->actions()), QStringList({"actionUndo", "actionRedo", "|", "actionHistory"}));
    QCOMPARE(entries(w.menuFile->actions()),
             QStringList({"actionNew", "actionOpen", "menuOpen_Recent", "actionImport", "actionExport", "actionPrint", "|", "actionCheck_Book",
                          "actionRestore_Backup", "|", "actionQuit"}));
    QCOMPARE(entries(w.menuAccount->actions()),
             QStringList({"actionAdd_account", "actionFind", "actionTransfer", "actionAudit", "|",
                          "actionAdd_Transaction", "actionModify_Transaction", "actionDelete_Transaction",
                          "actionClear_Transaction", "|", "actionSchedules", "actionDueSchedules",
                          "actionAddAsSchedule"}));
    QCOMPARE(entries(w.menuStructure->actions()),
             QStringList({"actionAdd_Item", "actionModify_Item", "actionRemove_Item", "|", "actionAdd_Person",
                          "actionModify_Person", "actionRemove_Person", "|", "actionAdd_Bank",
                          "actionModify_Bank", "actionRemove_Bank"}));
    QCOMPARE(entries(w.menuHelp->actions()),
             QStringList({"actionHelp", "|", "actionFeedback", "actionTranslate_it", "actionAbout_Software",
                          "actionAbout_Qt"}));
    QCOMPARE(w.menuFile->title(), QString("File"));
    QCOMPARE(w.actionAbout_Software->text(), QString("About Vek Personal Radired Plan"));
    QCOMPARE(w.actionAudit->text(), QString("Verification of account"));
}

void TestMainWindow::toolBarInOrder()
{
    TestBook book;
    book.writeConfig();
    MainWindow w;
    // The expected list ends with a separator, so a trailing separator is part of the required
    // layout.
    QCOMPARE(entries(w.mainToolBar->actions()),
             QStringList({"actionNew", "actionOpen", "actionImport", "|", "actionQuit", "|", "actionAdd_account",
                          "actionFind", "actionTransfer", "|", "actionAdd_Transaction",
                          "actionModify_Transaction", "actionDelete_Transaction", "|", "actionAdd_Item",
                          "actionAdd_Person", "actionAdd_Bank", "|"}));
    QCOMPARE(w.toolBarArea(w.mainToolBar), Qt::TopToolBarArea);
    // Separators carry no icon; every other tool bar action must have one, and its objectName is
    // printed on failure.
    for (QAction *a : w.mainToolBar->actions())
        QVERIFY2(a->isSeparator() || !a->icon().isNull(), qPrintable(a->objectName()));
}

void TestMainWindow::shortcuts_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shortcut");
    // Texts keep their mnemonic in brackets, and an empty shortcut column means the action has no
    // shortcut, since an empty key sequence prints as an empty string.
    QTest::newRow("new") << "actionNew" << "New(&N)" << "Ctrl+N";
    QTest::newRow("open") << "actionOpen" << "Open(&O)" << "Ctrl+O";
    QTest::newRow("import") << "actionImport" << "Import(&I)" << "Ctrl+I";
    QTest::newRow("export") << "actionExport" << "Export" << "";
    QTest::newRow("quit") << "actionQuit" << "Quit(&Q)" << "Ctrl+Q";
    QTest::newRow("add account") << "actionAdd_account" << "Add Account" << "Ctrl+Shift+N";
    QTest::newRow("find") << "actionFind" << "Find(&F)" << "Ctrl+F";
    QTest::newRow("add transaction") << "actionAdd_Transaction" << "Add Transaction" << "Ctrl+Alt+N";
    QTest::newRow("delete transaction") << "actionDelete_Transaction" << "Delete Transaction" << "Del";
    QTest::newRow("clear") << "actionClear_Transaction" << "Clear Transaction" << "";
    QTest::newRow("about qt") << "actionAbout_Qt" << "About Qt" << "";
    QTest::newRow("help") << "actionHelp" << "Help" << "F1";
}

void TestMainWindow::shortcuts()
{
    QFETCH(QString, action);
    QFETCH(QString, text);
    QFETCH(QString, shortcut);
    TestBook book;
    book.writeConfig();
    MainWindow w;
    QAction *a = w.findChild<QAction *>(action);
    // Guards the dereferences below when no child has that objectName.
    QVERIFY(a);
    QCOMPARE(a->text(), text);
    QCOMPARE(a->shortcut().toString(), shortcut);
}

void TestMainWindow::startupBranches_data()
{
    QTest::addColumn<int>("setup");
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("bookOpen");
    // Setup codes: 0 stores no book path, 1 stores an empty path, 2 stores a path to a file that
    // does not exist, 3 stores the real book file; the log lines are matched exactly, leading
    // spaces included.
    QTest::newRow("no configuration") << 0 << "  Configuration file does not exist, create ...." << false;
    QTest::newRow("key empty") << 1 << "  Configuration file exists, books ineffective, creating books ....." << false;
    QTest::newRow("book missing") << 2 << " Configuration file exists, books ineffective, creating books ...." << false;
    QTest::newRow("book present") << 3 << " Configuration file exists, books and effective, open the books ....." << true;
}

void TestMainWindow::startupBranches()
{
    QFETCH(int, setup);
    QFETCH(QString, line);
    QFETCH(bool, bookOpen);
    TestBook book;
    QSettings settings(AppPaths::configPath(), QSettings::IniFormat);
    if (setup == 1)
        settings.setValue("Path/Vek_DB", QString());
    else if (setup == 2)
        settings.setValue("Path/Vek_DB", book.path() + "/deleted.cpd");
    else if (setup == 3)
        settings.setValue("Path/Vek_DB", book.bookFile());
    settings.sync();
    // Without a usable book the window raises a modal dialog during construction, and rejecting it
    // lets the constructor return.
    if (!bookOpen)
        rejectNextModal();
    {
        // The window is destroyed at the end of this block, before the log is read, and the log is
        // then expected to end with the exit line.
        MainWindow w;
        QCOMPARE(w.db.isOpen(), bookOpen);
        // A missing file (setup 2) keeps its configured path in bookPath, while an empty or absent
        // key leaves it empty.
        QCOMPARE(w.bookPath, setup == 3 ? book.bookFile() : setup == 2 ? book.path() + "/deleted.cpd" : QString());
        if (setup == 0)
            QVERIFY(QFile::exists(AppPaths::configPath()));
    }
    const QString log = book.logText();
    QVERIFY(log.contains(":---> MainWindow module  start......\n"));
    QVERIFY(log.contains(":---> into main inital moduel\n"));
    QVERIFY2(log.contains(":---> " + line + "\n"), qPrintable(log));
    QVERIFY(log.trimmed().endsWith(":------->exit"));
}

void TestMainWindow::unreadableBookShowsOpenBook_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("text file") << 0;
    QTest::newRow("directory") << 1;
}

void TestMainWindow::unreadableBookShowsOpenBook()
{
    QFETCH(int, kind);
    TestBook book(false);
    const QString bad = book.path() + "/bad.cpd";
    // Two unreadable cases: a plain text file named as a book, and a directory with that name.
    if (kind == 0) {
        QFile file(bad);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("This is not a book at all, only some text that a user named .cpd\n");
    } else {
        QVERIFY(QDir(book.path()).mkdir("bad.cpd"));
    }
    QSettings settings(AppPaths::configPath(), QSettings::IniFormat);
    settings.setValue("Path/Vek_DB", bad);
    settings.sync();
    rejectNextModal();
    {
        MainWindow w;
        QVERIFY(!w.db.isOpen());
    }
    QVERIFY(!MsgBox::shown().isEmpty());
    const MsgBox::Shown first = MsgBox::shown().first();
    QCOMPARE(first.icon, QMessageBox::Critical);
    QCOMPARE(first.title, QString("Open book"));
    // A folder is named as such; a file only as no database.
    const QString reason = kind == 0 ? QString("the file is not a database or can not be read.")
                                     : QString("it is a folder, not a book file.");
    // The path is shown with native separators, and the reason differs for a folder and a file.
    QCOMPARE(first.text,
             QString("\nThe file %1 holds no book: %2\nThe file was left as it is; please open a book or create a new "
                     "one.")
                 .arg(QDir::toNativeSeparators(bad), reason));
    // The configuration still names the book the user had.
    QSettings after(AppPaths::configPath(), QSettings::IniFormat);
    // A failed open must leave the configured path unchanged.
    QCOMPARE(after.value("Path/Vek_DB").toString(), bad);
}

void TestMainWindow::styleIndexWrittenBack_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("expected");
    // Valid indices and out-of-range numbers are stored back unchanged; "abc" is written back as
    // "0", because toInt on it yields 0, which is also what styleIndex holds.
    QTest::newRow("first style") << "0" << "0";
    QTest::newRow("last style") << QString::number(QStyleFactory::keys().size() - 1)
                                << QString::number(QStyleFactory::keys().size() - 1);
    QTest::newRow("negative keeps default") << "-3" << "-3";
    QTest::newRow("huge keeps default") << "99999" << "99999";
    QTest::newRow("not a number reads as 0") << "abc" << "0";
}

void TestMainWindow::styleIndexWrittenBack()
{
    QFETCH(QString, stored);
    QFETCH(QString, expected);
    TestBook book;
    book.writeConfig();
    {
        QSettings settings(AppPaths::configPath(), QSettings::IniFormat);
        settings.setValue("Interface/Style", stored);
    }
    MainWindow w;
    QSettings settings(AppPaths::configPath(), QSettings::IniFormat);
    QCOMPARE(settings.value("Interface/Style").toString(), expected);
    QCOMPARE(w.styleIndex, stored.toInt());
    QCOMPARE(w.cbox_style->count(), QStyleFactory::keys().size());
    // Choosing another style rewrites the key at once.
    const int other = (w.cbox_style->currentIndex() + 1) % w.cbox_style->count();
    w.cbox_style->setCurrentIndex(other);
    // A fresh QSettings reads the file, so this checks that the key was written as soon as the
    // index changed.
    QSettings again(AppPaths::configPath(), QSettings::IniFormat);
    QCOMPARE(again.value("Interface/Style").toString(), QString::number(w.cbox_style->currentIndex()));
}

void TestMainWindow::quitSaysSoAndCloses()
{
    TestBook book;
    book.writeConfig();
    MainWindow w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.actionQuit->trigger();
    // Quitting sets this status message and hides the window; the last message box, if any, must
    // not be a "Quit" confirmation.
    QCOMPARE(w.statusBar()->currentMessage(), QString("Exit the application ..."));
    QVERIFY(!w.isVisible());
    QVERIFY(MsgBox::shown().isEmpty() || MsgBox::shown().last().title != "Quit");
}

void TestMainWindow::firstPages()
{
    TestBook book;
    book.writeConfig();
    MainWindow w;
    // These are the defaults for a freshly written configuration with no remembered state.
    QCOMPARE(w.size(), QSize(1180, 720));
    QCOMPARE(w.tBox_menu->currentIndex(), 0);
    QCOMPARE(w.sWgt_main->currentIndex(), 0);
    QCOMPARE(w.tWidget_Acc->currentIndex(), 0);
    QVERIFY(w.rBtn_bymoonth->isChecked());
    QVERIFY(w.pBar_Evnt->isHidden());
    QCOMPARE(w.dEdit_year->date().year(), QDate::currentDate().year());
    QCOMPARE(w.lab_datecontext->text(), QDate::currentDate().toString("yyyy-MM-dd"));
    QCOMPARE(w.staticsMode, 2);
    QCOMPARE(w.ratioMode, 0);
    QCOMPARE(w.tBox_menu->itemText(0), QString("Account"));
    QCOMPARE(w.tBox_menu->itemText(3), QString("Financial Ratio"));
    QCOMPARE(w.tWidget_Struct->tabText(0), QString(" Category"));
    QCOMPARE(w.rBtn_bymoonth->text(), QString::fromUtf8("\xEF\xBC\xADonthly"));
}

void TestMainWindow::aboutQtShowsToolkitBox()
{
    TestBook book;
    book.writeConfig();
    MainWindow w;
    QString title;
    // The About Qt box runs its own modal loop inside trigger(), so this zero-delay timer fires
    // while the box is shown, records its title and closes it, which lets trigger() return.
    QTimer::singleShot(0, [&title] {
        if (QWidget *box = QApplication::activeModalWidget()) {
            title = box->windowTitle();
            box->close();
        }
    });
    w.actionAbout_Qt->trigger();
    QCOMPARE(title, QString("About Qt"));
}

void TestMainWindow::windowRemembered_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("otherBook");
    // Rows choose the tool box page left open and whether the next start opens a different book
    // file.
    QTest::newRow("account page") << 0 << false;
    QTest::newRow("structure page") << 1 << false;
    // As when the program is started with another book named.
    QTest::newRow("another book opened") << 0 << true;
}

void TestMainWindow::windowRemembered()
{
    QFETCH(int, page);
    QFETCH(bool, otherBook);
    TestBook book;
    QVERIFY(addAccount("Wallet", 0, "Pocket"));
    QVERIFY(addAccount("Savings", 1));
    book.writeConfig();
    QList<int> sizes;
    QRect geometry;
    {
        // This first window is destroyed at the end of the block, before the second one is
        // constructed, and the second must restore the state it left.
        MainWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        w.resize(900, 650);
        w.move(30, 40);
        // QTRY_COMPARE waits because a shown window may apply resizes and splitter sizes only
        // after events are processed.
        QTRY_COMPARE(w.size(), QSize(900, 650));
        geometry = w.geometry();
        w.splitter_main->setSizes({170, 710});
        QTRY_COMPARE(w.splitter_main->sizes().value(0), 170);
        // Stores the sizes the splitter actually settled on, not the requested values, as the
        // reference for the second window.
        sizes = w.splitter_main->sizes();
        w.on_tView_AccMenu_clicked(node(w.modelMenu, "Savings"));
        w.tWidget_Acc->setCurrentIndex(1);
        w.tBox_menu->setCurrentIndex(page);
    }
    if (otherBook) {
        const QString other = book.path() + "/other.cpd";
        QVERIFY(QFile::copy(book.bookFile(), other));
        // The temporary QSettings is destroyed at the end of the statement, so the new path is
        // written before the next window reads it.
        QSettings(AppPaths::configPath(), QSettings::IniFormat).setValue("Path/Vek_DB", other);
    }
    MainWindow w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(w.geometry(), geometry);
    QCOMPARE(w.splitter_main->sizes(), sizes);
    QCOMPARE(w.tBox_menu->currentIndex(), page);
    QCOMPARE(w.sWgt_main->currentIndex(), page);
    if (otherBook) {
        // The account shown last belongs to the other book.
        QVERIFY(w.currentAccount.isEmpty());
        QCOMPARE(w.tWidget_Acc->currentIndex(), 0);
        return;
    }
    QCOMPARE(w.currentAccount, QString("Savings"));
    QCOMPARE(w.currentAccountType, 1);
    QCOMPARE(w.tView_AccMenu->currentIndex().data().toString(), QString("Savings"));
    // Columns in modelBill show that the ledger of the restored account was loaded.
    QVERIFY(w.modelBill.columnCount() > 0);
    // Only page 0 is checked for the account tab.
    if (page == 0)
        QCOMPARE(w.tWidget_Acc->currentIndex(), 1);
}

void TestMainWindow::accountTreeBalances()
{
    TestBook book;
    const QString longName = "Everyday household account of the family";
    QVERIFY(addAccount("Wallet", 0, "Pocket"));
    QVERIFY(addAccount(longName, 0, "Pocket"));
    QVERIFY(addAccount("Savings", 1));
    // The fifth argument adds and the sixth subtracts, in currency units; balances are compared in
    // hundredths: Wallet 1250.5 gives 125050, the long name -20.25 gives -2025, so the group
    // Pocket totals 125050 - 2025 = 123025.
    QVERIFY(addLedgerRow("Wallet", 0, "2026-01-02 00:00:00", 17, 1250.5, 0));
    QVERIFY(addLedgerRow(longName, 0, "2026-01-03 00:00:00", 17, 0, 20.25));
    QVERIFY(addLedgerRow("Savings", 0, "2026-01-04 00:00:00", 17, 300, 0));
    book.writeConfig();
    MainWindow w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // Column 1 of an account's row in the tree holds its formatted balance.
    auto balance = [&w](const QString &name) { return node(w.modelMenu, name).siblingAtColumn(1).data().toString(); };
    QCOMPARE(balance("Wallet"), MoneyFormat::text(qint64(125050)));
    QCOMPARE(balance(longName), MoneyFormat::text(qint64(-2025)));
    QCOMPARE(balance("Pocket"), MoneyFormat::text(qint64(123025)));
    QCOMPARE(balance("Savings"), MoneyFormat::text(qint64(30000)));
    QVERIFY(node(w.modelMenu, longName).data(Qt::ToolTipRole).toString().contains(longName));

    // The tree is wide enough for the long name and its balance.
    const QModelIndex longAt = node(w.modelMenu, longName);
    w.tView_AccMenu->expandAll();
    const QFontMetrics metrics(w.tView_AccMenu->font());
    // The name cell must be at least as wide as the long name's rendered text.
    QVERIFY(w.tView_AccMenu->visualRect(longAt).width() >= metrics.horizontalAdvance(longName));

    // A click on a balance shows that row's account.
    w.on_tView_AccMenu_clicked(node(w.modelMenu, "Wallet").siblingAtColumn(1));
    QCOMPARE(w.currentAccount, QString("Wallet"));

    // A record changes the balance and the group's total once the ledger is shown again.
    QVERIFY(addLedgerRow("Wallet", 1, "2026-01-05 00:00:00", 17, 10, 0));
    // Showing another account reloads the tree: Wallet becomes 125050 + 1000 = 126050 and Pocket
    // 126050 - 2025 = 124025.
    w.on_tView_AccMenu_clicked(node(w.modelMenu, "Savings"));
    QCOMPARE(balance("Wallet"), MoneyFormat::text(qint64(126050)));
    QCOMPARE(balance("Pocket"), MoneyFormat::text(qint64(124025)));

    // Accounts of different currencies are totalled per currency.
    QSqlQuery query;
    // Currency id 5 makes Wallet a EUR account, so Pocket now lists one total per currency, joined
    // by ", ": here the EUR total first, then the RMB total.
    SQL_OK(query, "UPDATE Vek_AccProp SET AccCurrencyID = 5 WHERE AccName = 'Wallet'");
    w.modelMenu.refreshBalances();
    QCOMPARE(balance("Pocket"),
             MoneyFormat::withCurrency(126050, "EUR") + ", " + MoneyFormat::withCurrency(-2025, "RMB"));
}

// QTEST_MAIN supplies main, creating the application object before running every slot.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
