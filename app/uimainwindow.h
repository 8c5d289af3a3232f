#ifndef UIMAINWINDOW_H
#define UIMAINWINDOW_H

#include <QFileInfo>
#include <QMainWindow>
#include <QSqlDatabase>
#include <memory>

#include "app/booksession.h"
#include "log/logfile.h"
#include "models/custommodelmenu.h"
#include "models/sqlquerymodelbill.h"
#include "models/sqlquerymodelitem.h"
#include "models/sqlquerymodelorgan.h"
#include "models/sqlquerymodelperson.h"
#include "store/database.h"
#include "ui_uimainwindow.h"

class ChartPanel;
struct BudgetReportData;
class QSpinBox;
class QTextBrowser;
class QLabel;
class ScheduleOccurrenceModel;
class ScheduleProjectionModel;
class ReportPaper;
struct ReportTable;
class ColumnLayout;
class FilterBar;
class ImportRun;
class QSplitter;

// The main window. Its operations are kept in files by area:
// uimainwindow.cpp (start-up, frame, style, quit), mainwindow_book.cpp (book
// wizard, yearly cash account, about), mainwindow_help.cpp (user guide,
// feedback, currency exchange), mainwindow_account.cpp
// (account tree, ledger, structure lists), mainwindow_transactions.cpp,
// mainwindow_structure.cpp (new account, categories, persons, banks,
// properties), mainwindow_find.cpp, reports/ and import/.
class MainWindow : public QMainWindow, public Ui::MainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    void initalseting();
    void iniConnect();
    void iniTab();
    // occasion: a zuvudizWizard::Occasion (first start, book unavailable, new book).
    void configwizard(const QString &configPath, int mode, int occasion = 0);
    void createcashacc();
    void showaccmenu(int which);
    void showItem();
    void showPerson();
    void showBank();
    void showaccrec(int mode);
    void showaccprop();
    void showstatistics();
    bool process_line(const QString &line);
    bool modifytran(int id);

    // Bank combo boxes: connected to currentTextChanged by iniConnect (the
    // toolkit no longer has a text-carrying currentIndexChanged signal).
    void on_cBox_bankAdd_currentIndexChanged(const QString &text);
    void on_cBox_bank_currentIndexChanged(const QString &text);

    // Shown account of the account page.
    QString currentAccount;
    int currentAccountType = -1;

    // Book and configuration.
    QString bookPath;
    QString configPath;
    int styleIndex = 0;
    int ratioMode = 0;
    int staticsMode = 2;

public slots:
    void on_pBtn_calculate_clicked();
    void on_pBtn_statics_clicked();
    void on_rBtn_byannual_clicked(bool checked);
    void on_rBtn_byquarterly_clicked(bool checked);
    void on_rBtn_bymoonth_clicked(bool checked);
    void on_pBtn_computer_clicked();
    void on_tView_dataBase_doubleClicked(const QModelIndex &index);
    void on_tBtn_AddAcc_clicked();
    void on_pBtn_find_clicked();
    void on_pBtn_delete_clicked();
    void on_pBtn_exchange_clicked();
    void on_pBtn_audit_clicked();
    void on_pBtn_transfer_clicked();
    void on_pBtn_splitIaE_clicked();
    void on_pBtn_incAexp_clicked();
    void on_pBtn_updateAccPorp_clicked();
    void on_tView_AccMenu_clicked(const QModelIndex &index);
    void on_tView_statistics_clicked(const QModelIndex &index);
    void on_tView_analmenu_clicked(const QModelIndex &index);
    void on_tBox_menu_currentChanged(int index);
    void on_tWidget_Struct_currentChanged(int index);
    void on_cbox_style_currentIndexChanged(int index);
    void doNew();
    // File > Open: a file dialog for the book; File > Open Recent: the
    // books opened last (mainwindow_window.cpp).
    void doOpen();
    void openRecentBook(const QString &path);
    void clearRecentBooks();
    void doImport();
    void doExport();
    void doQuit();
    void doModifTran();
    void doHelp();
    void doFeedback();
    void doAbout();
    void doTranslate();
    // File > Check Book and File > Restore from Backup (mainwindow_safety.cpp).
    void doCheckBook();
    void doRestoreBackup();
    void on_pBtn_personNew_clicked();
    void on_pBtn_personModify_clicked();
    void on_tView_accoweners_doubleClicked(const QModelIndex &index);
    void on_pBtn_personDel_clicked();
    void on_pBtn_inExpNew_clicked();
    void on_pBtn_inExpModi_clicked();
    void on_tView_itemOfInExp_doubleClicked(const QModelIndex &index);
    void on_pBtn_inExpDel_clicked();
    void on_tView_organ_doubleClicked(const QModelIndex &index);
    void on_pBtn_organdel_clicked();
    void on_pBtn_organmodify_clicked();
    void on_pBtn_organnew_clicked();
    void updateAccBalances(int zero = 0);
    void byyearstatics(const QStringList &accounts);
    void byquarterstatics(const QStringList &accounts);
    void bymonthstatics(const QStringList &accounts);
    void currentratio();
    void assetliabilityratio();
    void debttoIncomeratio();
    // Progress of a report being computed, on pBar_Evnt; keeps the window
    // responsive while the report grows.
    void showReportProgress(int done, int total);

public:
    // After records were added to (record id of) the shown account changed:
    // only the rows and balances concerned change, the selection goes to the
    // newest record added (to the changed record, or the row where it was).
    void ledgerRecordsAdded();
    void ledgerRecordChanged(int id);
    // Selects the row of record id (the newest row for -1) and scrolls to it.
    void selectLedgerRecord(qint64 id);
    // The Chart tab of the statistics page (mainwindow_chart.cpp).
    ChartPanel *chartPanel = nullptr;
    void setupCharts();
    void makeChartPanel();

    // File > Export and File > Print (mainwindow_export.cpp): what the page
    // shown offers, and the reports shown last.
    enum class ExportSource { Nothing, Ledger, SearchResults, Statistics, BalanceSheet, Ratios, Budget };
    ExportSource exportSource() const;
    QAction *actionPrint = nullptr;
    std::shared_ptr<ReportTable> shownStatistics;
    int shownStatisticsYear = 0;
    std::shared_ptr<ReportTable> shownBalanceSheet;
    // The ratio last calculated on the Financial Ratio page; null while the
    // page shows none.
    std::shared_ptr<ReportTable> shownRatios;
    // Each false with the reason in problem (empty when stopped).
    bool exportRecordsCsv(const QString &path, QString *problem);
    bool exportReportCsv(const QString &path, QString *problem);
    bool exportReportPdf(const QString &path, QString *problem);
    void printReport();
    // Fills the charts from the reports for the accounts and year chosen;
    // monthly is their monthly statistics when already computed.
    void showCharts(const QStringList &accounts, int year, const ReportTable *monthly = nullptr);
    // Ends a search: the ledger shows the whole shown account again and the
    // filter bar goes (mainwindow_find.cpp).
    void clearFilter();
    // The bar above the ledger while it shows search results; null until
    // the first search.
    FilterBar *filterBar = nullptr;

    // Opens the book file at path as File > Open does; false (after a box)
    // when it is no book, leaving the book open before in place.
    bool openBookFile(const QString &path);
    // The currencies the Exchange dialog offers: the book's own first.
    QStringList exchangeCurrencies();

    // Members in construction order.
    QSqlDatabase db;
    Database dataBase;
    Logfile log;
    SqlQueryModelBill modelBill;
    sqlQueryModelItem modelItem;
    sqlQueryModelPerson modelPerson;
    sqlQueryModelOrgan modelOrgan;
    custommodelmenu modelMenu;
    othermenu modelOther;
    QFileInfo fileInfo;
    // Lock, check, backups and read-only mode of the open book.
    BookSession session;

    // The account tree beside the pages; its sizes are kept.
    QSplitter *splitter_main = nullptr;
    QMenu *menuOpen_Recent = nullptr;
    // The books opened last, newest first, as the configuration keeps them.
    QStringList recentBooks() const;
    // Turns off what needs a book while none is open; with a book, shows
    // its read-only state.
    void showBookState();

    // Edit menu (mainwindow_undo.cpp): undo and redo of the book's last
    // changes, and the history of steps to go back to.
    QMenu *menuEdit = nullptr;
    QAction *actionUndo = nullptr;
    QAction *actionRedo = nullptr;
    QAction *actionHistory = nullptr;
    void doUndo();
    void doRedo();
    void doHistory();
    // Undoes every step down to and including the step of that ID.
    void undoBackTo(int stepId);
    // Texts and states of Undo and Redo after the history changed.
    void updateUndoActions();
    // The accounts of the statistics shown, computed again after an undo.
    QStringList statisticsAccounts;
    void showPeriodStatistics(const QStringList &accounts);

    // Budget menu and the budget page of the statistics (mainwindow_budget.cpp):
    // editing a year's budget, the budget report over chosen accounts.
    QMenu *menuBudget = nullptr;
    QAction *actionEdit_Budget = nullptr;
    QAction *actionBudget_Report = nullptr;
    QWidget *p_budget = nullptr;
    QSpinBox *sBox_budgetReportYear = nullptr;
    QTextBrowser *tBrowse_budget = nullptr;
    QLabel *lab_budgetAccounts = nullptr;
    // The budget report shown; null until one was computed.
    std::shared_ptr<BudgetReportData> shownBudget;
    // Its table, as the exports write it.
    std::shared_ptr<ReportTable> shownBudgetTable;
    QStringList budgetAccounts;
    void setupBudget();
    void doEditBudget();
    // Asks for the accounts, then shows the budget report page.
    void doBudgetReport();
    // Computes the budget report of the year and accounts chosen and shows it
    // with its chart.
    void showBudgetReport();
    // Schedules (mainwindow_schedule.cpp): the Account menu's commands for
    // them, the due occurrences on opening a book, the upcoming list and the
    // projected balances on the account page.
    QAction *actionSchedules = nullptr;
    QAction *actionDueSchedules = nullptr;
    QAction *actionAddAsSchedule = nullptr;
    QWidget *upcomingPanel = nullptr;
    void doSchedules();
    void doDueSchedules();
    void doAddAsSchedule();
    // Books the automatic occurrences due and lists them with those to
    // confirm; opening a book stays quiet when nothing is due.
    void checkDueSchedules(bool fromMenu);
    void refreshUpcoming();

private:
    void setupSchedules();
    // Refreshes the upcoming list once the event loop runs again.
    void queueUpcomingRefresh();
    bool upcomingQueued = false;
    ScheduleOccurrenceModel *upcomingModel = nullptr;
    ScheduleProjectionModel *projectionModel = nullptr;
    // The import under way (doImport), read by process_line.
    ImportRun *importRun = nullptr;

    void setupEditMenu();
    // Undoes (redoes) one step and shows the book as it then is; a box
    // when the step could not be applied.
    bool applyUndo(bool undoing);
    void showBookAfterUndo();
    void setupExport();
    const ReportTable *shownReport() const;
    std::unique_ptr<ReportPaper> shownReportPaper();
    // Adds Check Book and Restore from Backup to the File menu.
    void setupSafetyActions();
    // Closes the book shown: the models' queries go first, then the session's
    // hold on the book, then the connection.
    void closeShownBook();
    // Follows the background check of a large book: its notes in the status
    // bar, the cash account once it passed, the offer when it failed.
    void connectSession();
    // A book that failed its background check: restore the newest sound
    // backup, or open the book read-only.
    void bookFailedCheck(const QStringList &problems);
    // Opens the connection on path and checks that it really is a book file.
    bool openBook(const QString &path);
    // Refills the person, group and bank lists of the properties page after
    // persons, banks or accounts changed, keeping what is chosen.
    void refreshPropLists();
    // The box text for a file that holds no book, saying why.
    static QString notABookText(const QString &path, Database::BookFile state);
    // Fills everything that shows the book's content (lists of the properties
    // page, currencies, the account tree, structure lists) from the open book.
    void fillFromBook();
    // After another book was opened: no account is shown any more.
    void forgetShownAccount();
    // Shows the current account's ledger again after its records changed.
    void requeryLedger();
    // The header of the account page: the account's name, type and
    // currency, and its balance in large figures; hidden without an account.
    void showBalanceHeader();
    // Writes a text to the debug log and shows it in the status bar.
    void reportStatus(const QString &text);

    // Window frame (mainwindow_window.cpp): the splitter, the account tree's
    // columns, the Open Recent menu; size, position, splitter, page and the
    // account shown are kept in the configuration file.
    void setUpWindowFrame();
    void restoreWindowState();
    void saveWindowState() const;
    void rememberRecentBook(const QString &path);
    // Takes a book that never came to be off the list.
    void forgetRecentBook(const QString &path);
    void fillRecentMenu();
    void fitAccountTree();
    // The first item of the account tree named name (an invalid index when none).
    static QModelIndex accountNode(const QStandardItemModel &model, const QString &name);

    // Column widths, order and sort of the ledger and the structure lists,
    // kept in the configuration file per set of columns.
    void setUpColumnLayouts();
    void saveColumnLayouts() const;
    ColumnLayout *ledgerColumns = nullptr;
    ColumnLayout *itemColumns = nullptr;
    ColumnLayout *personColumns = nullptr;
    ColumnLayout *organColumns = nullptr;
};

#endif
