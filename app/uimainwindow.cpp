#include "app/uimainwindow.h"
#include "store/undohistory.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QStyle>
#include <QStyleFactory>
#include <QTimer>

#include "app/columnlayout.h"
#include "app/uifinancewizard.h"
#include "support/apppaths.h"
#include "support/clock.h"
#include "support/msgbox.h"

namespace {

// Applies the style that the configuration names, or Fusion where it names
// none of this build's styles: Fusion draws alike on every desktop, is sharp
// at any scale and takes all its colours from the palette, a dark one
// included. *index gets the stored number; answers whether it named a style.
bool applyStoredStyle(const QString &configPath, int *index)
{
    QSettings settings(configPath, QSettings::IniFormat);
    const bool stored = settings.contains(QStringLiteral("Interface/Style"));
    *index = settings.value(QStringLiteral("Interface/Style")).toInt();
    const QStringList styles = QStyleFactory::keys();
    const bool known = stored && *index >= 0 && *index < styles.size();
    if (QStyle *style = QStyleFactory::create(known ? styles.at(*index) : QStringLiteral("Fusion")))
        QApplication::setStyle(style);
    return known;
}

} // namespace

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
{
    setupUi(this);
    setUpWindowFrame();
    // Chosen before the first box or wizard page can show.
    int stored = 0;
    applyStoredStyle(AppPaths::configPath(), &stored);
    setUpColumnLayouts();
    bookPath.clear();
    currentAccount.clear();
    currentAccountType = -1;
    staticsMode = 2;
    ratioMode = 0;

    db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));

    log.set(Logfile::File);
    log.start(tr("MainWindow module"));

    connectSession();
    initalseting();

    // The tree, the balance header and the reports read one store's balances.
    modelMenu.setStore(&dataBase);
    modelMenu.clear();
    modelMenu.set();
    showaccmenu(0);

    createcashacc();

    lab_datecontext->setText(Clock::today().toString(QStringLiteral("yyyy-MM-dd")));

    iniTab();
    iniConnect();
    setupSafetyActions();
    setupEditMenu();
    setupCharts();
    setupSchedules();
    setupExport();
    setupBudget();
    showBookState();
    restoreWindowState();
}

MainWindow::~MainWindow()
{
    UndoHistory::setChangedCallback({});
    saveWindowState();
    saveColumnLayouts();
    // Queries held by the models must go before the connection can be removed.
    modelBill.clear();
    modelItem.clear();
    modelPerson.clear();
    modelOrgan.clear();
    const QString name = db.connectionName();
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(name);
}

bool MainWindow::openBook(const QString &path)
{
    QString options;
    if (session.prepare(this, path, &options) == BookSession::Access::Cancel)
        return false;
    session.closing(db);
    db.close();
    db.setConnectOptions(options);
    db.setDatabaseName(path);
    if (!db.open()) {
        session.abandon();
        return false;
    }
    // SQLite opens almost any path lazily; a first read tells whether the
    // file really is a database.
    QSqlQuery probe(db);
    if (!probe.exec(QStringLiteral("SELECT COUNT(*) FROM sqlite_master"))) {
        log.debug(tr("The book file can not be read: %1").arg(probe.lastError().text()));
        probe = QSqlQuery();
        db.close();
        session.abandon();
        return false;
    }
    probe = QSqlQuery();
    if (!session.opened(this, db, configPath))
        return false;
    // A book made before account tables had their ledger index gets it now
    // (a book still being checked once the check has passed).
    if (!session.isReadOnly() && !session.isChecking())
        dataBase.ensureLedgerIndexes();
    session.showState(this);
    rememberRecentBook(path);
    // What the schedules have due comes once the window shows the book.
    QTimer::singleShot(0, this, [this]() { checkDueSchedules(false); });
    return true;
}

QString MainWindow::notABookText(const QString &path, Database::BookFile state)
{
    QString reason;
    switch (state) {
    case Database::BookFile::Missing:
        reason = BookSession::pathProblem(path);
        if (reason.isEmpty())
            reason = tr("the file does not exist.");
        break;
    case Database::BookFile::Empty:
        reason = tr("the file is empty.");
        break;
    case Database::BookFile::OtherTables:
        reason = tr("the file is a database of something else.");
        break;
    case Database::BookFile::Unreadable:
        reason = BookSession::pathProblem(path);
        if (reason.isEmpty())
            reason = tr("the file is not a database or can not be read.");
        break;
    case Database::BookFile::Book:
        break;
    }
    return tr("\nThe file %1 holds no book: %2\nThe file was left as it is; please open a book or create a new "
              "one.")
        .arg(QDir::toNativeSeparators(path), reason);
}

void MainWindow::fillFromBook()
{
    refreshPropLists();
    modelMenu.clear();
    modelMenu.set();
    showaccmenu(0);
    // Structure lists that were shown read the book again.
    if (modelItem.columnCount() > 0)
        ColumnLayout::sortAsShown(tView_itemOfInExp, modelItem);
    if (modelPerson.columnCount() > 0)
        ColumnLayout::sortAsShown(tView_accoweners, modelPerson);
    if (modelOrgan.columnCount() > 0)
        ColumnLayout::sortAsShown(tView_organ, modelOrgan);
}

void MainWindow::initalseting()
{
    log.debug(tr("into main inital moduel"));
    configPath = AppPaths::configPath();
    QSettings settings(configPath, QSettings::IniFormat);
    // How far back undo reaches: steps and megabytes of the book's history.
    UndoHistory::setLimits(settings.value(QStringLiteral("Undo/MaxSteps"), UndoHistory::DefaultMaxSteps).toInt(),
                           settings.value(QStringLiteral("Undo/MaxMB"), 20).toLongLong() * 1024 * 1024);
    fileInfo.setFile(configPath);
    if (!fileInfo.exists()) {
        log.debug(tr("  Configuration file does not exist, create ...."));
        QFile file(configPath);
        if (file.open(QIODevice::WriteOnly))
            file.close();
        configwizard(configPath, 0);
        return;
    }
    log.debug(tr("  Configuration file exists, read ....."));
    bookPath = settings.value(QStringLiteral("Path/Vek_DB")).toString();
    if (bookPath.isEmpty()) {
        log.debug(tr("  Configuration file exists, books ineffective, creating books ....."));
        configwizard(configPath, 0);
        return;
    }
    fileInfo.setFile(bookPath);
    // A book on a missing drive or folder is named, with the reason, before
    // the wizard asks for another.
    if (!fileInfo.exists() && !BookSession::pathProblem(bookPath).isEmpty()) {
        log.debug(tr("The book %1 can not be reached, it was not opened").arg(bookPath));
        MsgBox::critical(nullptr, tr("Open book"), notABookText(bookPath, Database::BookFile::Missing));
        configwizard(configPath, 0, int(zuvudizWizard::Occasion::BookUnavailable));
        return;
    }
    if (!fileInfo.exists()) {
        log.debug(tr(" Configuration file exists, books ineffective, creating books ...."));
        configwizard(configPath, 0, int(zuvudizWizard::Occasion::BookUnavailable));
        return;
    }
    log.debug(tr(" Configuration file exists, books and effective, open the books ....."));
    // Only a file that holds a book is opened: anything else is left as it is.
    const Database::BookFile state = Database::inspectBookFile(bookPath);
    if (state != Database::BookFile::Book) {
        log.debug(tr("The file %1 holds no book, it was not opened").arg(bookPath));
        MsgBox::critical(nullptr, tr("Open book"), notABookText(bookPath, state));
        configwizard(configPath, 1, int(zuvudizWizard::Occasion::BookUnavailable));
        return;
    }
    if (!openBook(bookPath)) {
        MsgBox::critical(nullptr, tr("Open book"),
                         tr("\nBook files have questions, please submit your question to the author!  \n re-open a book!"));
        configwizard(configPath, 1, int(zuvudizWizard::Occasion::BookUnavailable));
    }
}

void MainWindow::iniTab()
{
    cBox_accGroup->setEditable(true);
    refreshPropLists();
    pBar_Evnt->hide();

    // The stored style is applied and written back; without one, or with an
    // index outside this build's style list, the window takes Fusion and the
    // stored value is left as it is. A new book may have changed it since
    // the window was made.
    const bool known = applyStoredStyle(configPath, &styleIndex);
    const QStringList styles = QStyleFactory::keys();
    {
        const QSignalBlocker blocker(cbox_style);
        cbox_style->addItems(styles);
        cbox_style->setCurrentIndex(known ? styleIndex
                                          : cbox_style->findText(QApplication::style()->name(),
                                                                 Qt::MatchFixedString));
    }
    if (known) {
        QSettings settings(configPath, QSettings::IniFormat);
        settings.setValue(QStringLiteral("Interface/Style"), QString::number(styleIndex));
    }

    dEdit_year->setDate(Clock::today());
    rBtn_bymoonth->setChecked(true);
    tBox_menu->setCurrentIndex(0);
    sWgt_main->setCurrentIndex(0);
    tWidget_Acc->setCurrentIndex(0);
    showBalanceHeader();
}

void MainWindow::iniConnect()
{
    connect(actionNew, &QAction::triggered, this, &MainWindow::doNew);
    connect(actionOpen, &QAction::triggered, this, &MainWindow::doOpen);
    connect(actionImport, &QAction::triggered, this, &MainWindow::doImport);
    connect(actionExport, &QAction::triggered, this, &MainWindow::doExport);
    connect(actionQuit, &QAction::triggered, this, &MainWindow::doQuit);
    connect(actionAdd_account, &QAction::triggered, this, &MainWindow::on_tBtn_AddAcc_clicked);
    connect(actionFind, &QAction::triggered, this, &MainWindow::on_pBtn_find_clicked);
    connect(actionTransfer, &QAction::triggered, this, &MainWindow::on_pBtn_transfer_clicked);
    connect(actionAudit, &QAction::triggered, this, &MainWindow::on_pBtn_audit_clicked);
    connect(actionAdd_Transaction, &QAction::triggered, this, &MainWindow::on_pBtn_incAexp_clicked);
    connect(actionModify_Transaction, &QAction::triggered, this, &MainWindow::doModifTran);
    connect(actionDelete_Transaction, &QAction::triggered, this, &MainWindow::on_pBtn_delete_clicked);
    connect(actionClear_Transaction, &QAction::triggered, this, &MainWindow::on_pBtn_splitIaE_clicked);
    connect(actionAdd_Item, &QAction::triggered, this, &MainWindow::on_pBtn_inExpNew_clicked);
    connect(actionModify_Item, &QAction::triggered, this, &MainWindow::on_pBtn_inExpModi_clicked);
    connect(actionRemove_Item, &QAction::triggered, this, &MainWindow::on_pBtn_inExpDel_clicked);
    connect(actionAdd_Person, &QAction::triggered, this, &MainWindow::on_pBtn_personNew_clicked);
    connect(actionModify_Person, &QAction::triggered, this, &MainWindow::on_pBtn_personModify_clicked);
    connect(actionRemove_Person, &QAction::triggered, this, &MainWindow::on_pBtn_personDel_clicked);
    connect(actionAdd_Bank, &QAction::triggered, this, &MainWindow::on_pBtn_organnew_clicked);
    connect(actionModify_Bank, &QAction::triggered, this, &MainWindow::on_pBtn_organmodify_clicked);
    connect(actionRemove_Bank, &QAction::triggered, this, &MainWindow::on_pBtn_organdel_clicked);
    actionHelp->setShortcut(QKeySequence::HelpContents);
    // Exchange rates are kept per pair of currencies by the Exchange dialog;
    // the account's panel has none of its own to show.
    lab_ExchangeRate->hide();
    lEdit_ExchangeRate->hide();
    connect(actionHelp, &QAction::triggered, this, &MainWindow::doHelp);
    connect(actionFeedback, &QAction::triggered, this, &MainWindow::doFeedback);
    connect(actionTranslate_it, &QAction::triggered, this, &MainWindow::doTranslate);
    connect(actionAbout_Software, &QAction::triggered, this, &MainWindow::doAbout);
    // A menu entry that does nothing looks broken: About Qt shows the toolkit's box.
    connect(actionAbout_Qt, &QAction::triggered, qApp, &QApplication::aboutQt);

    // The balance header follows every change of the ledger shown: another
    // account, a record added, changed or deleted, another book.
    connect(&modelBill, &QAbstractItemModel::modelReset, this, &MainWindow::showBalanceHeader);

    connect(cBox_bank, &QComboBox::currentTextChanged, this, &MainWindow::on_cBox_bank_currentIndexChanged);
    connect(cBox_bankAdd, &QComboBox::currentTextChanged, this, &MainWindow::on_cBox_bankAdd_currentIndexChanged);
}

void MainWindow::on_cbox_style_currentIndexChanged(int index)
{
    if (QStyle *style = QStyleFactory::create(cbox_style->currentText()))
        QApplication::setStyle(style);
    QSettings settings(configPath, QSettings::IniFormat);
    settings.setValue(QStringLiteral("Interface/Style"), QString::number(index));
}

void MainWindow::on_tWidget_Struct_currentChanged(int index)
{
    switch (index) {
    case 0:
        ColumnLayout::sortAsShown(tView_itemOfInExp, modelItem);
        break;
    case 1:
        ColumnLayout::sortAsShown(tView_accoweners, modelPerson);
        showPerson();
        break;
    case 2:
        ColumnLayout::sortAsShown(tView_organ, modelOrgan);
        showBank();
        break;
    default:
        break;
    }
    tWidget_Struct->setCurrentIndex(index);
}

void MainWindow::doQuit()
{
    statusBar()->showMessage(tr("Exit the application ..."));
    close();
}

