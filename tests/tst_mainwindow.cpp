#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QSettings>
#include <QStatusBar>
#include <QStyleFactory>
#include <QToolBar>
#include <QtTest>

#include "support/apppaths.h"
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

private:
    static QStringList entries(const QList<QAction *> &actions);
};

void TestMainWindow::init()
{
    QTest::failOnWarning(QRegularExpression(QStringLiteral("No matching signal")));
}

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
    QCOMPARE(entries(w.menuBar()->actions()), QStringList({"menuFile", "menuAccount", "menuStructure", "menuHelp"}));
    QCOMPARE(entries(w.menuFile->actions()),
             QStringList({"actionNew", "actionOpen", "menuOpen_Recent", "actionImport", "actionExport", "|", "actionCheck_Book",
                          "actionRestore_Backup", "|", "actionQuit"}));
    QCOMPARE(entries(w.menuAccount->actions()),
             QStringList({"actionAdd_account", "actionFind", "actionTransfer", "actionAudit", "|",
                          "actionAdd_Transaction", "actionModify_Transaction", "actionDelete_Transaction",
                          "actionClear_Transaction"}));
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
    QCOMPARE(entries(w.mainToolBar->actions()),
             QStringList({"actionNew", "actionOpen", "actionImport", "|", "actionQuit", "|", "actionAdd_account",
                          "actionFind", "actionTransfer", "|", "actionAdd_Transaction",
                          "actionModify_Transaction", "actionDelete_Transaction", "|", "actionAdd_Item",
                          "actionAdd_Person", "actionAdd_Bank", "|"}));
    QCOMPARE(w.toolBarArea(w.mainToolBar), Qt::TopToolBarArea);
    for (QAction *a : w.mainToolBar->actions())
        QVERIFY2(a->isSeparator() || !a->icon().isNull(), qPrintable(a->objectName()));
}

void TestMainWindow::shortcuts_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shortcut");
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
    QVERIFY(a);
    QCOMPARE(a->text(), text);
    QCOMPARE(a->shortcut().toString(), shortcut);
}

void TestMainWindow::startupBranches_data()
{
    QTest::addColumn<int>("setup");
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("bookOpen");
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
    if (!bookOpen)
        rejectNextModal();
    {
        MainWindow w;
        QCOMPARE(w.db.isOpen(), bookOpen);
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
    QCOMPARE(first.text,
             QString("\nThe file %1 holds no book: %2\nThe file was left as it is; please open a book or create a new "
                     "one.")
                 .arg(QDir::toNativeSeparators(bad), reason));
    // The configuration still names the book the user had.
    QSettings after(AppPaths::configPath(), QSettings::IniFormat);
    QCOMPARE(after.value("Path/Vek_DB").toString(), bad);
}

void TestMainWindow::styleIndexWrittenBack_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("expected");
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
    QCOMPARE(w.statusBar()->currentMessage(), QString("Exit the application ..."));
    QVERIFY(!w.isVisible());
    QVERIFY(MsgBox::shown().isEmpty() || MsgBox::shown().last().title != "Quit");
}

void TestMainWindow::firstPages()
{
    TestBook book;
    book.writeConfig();
    MainWindow w;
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
    QTimer::singleShot(0, [&title] {
        if (QWidget *box = QApplication::activeModalWidget()) {
            title = box->windowTitle();
            box->close();
        }
    });
    w.actionAbout_Qt->trigger();
    QCOMPARE(title, QString("About Qt"));
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
