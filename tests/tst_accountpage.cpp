/*
 * Drives MainWindow's account tree, ledger grid, toolbox pages and structure lists against a book
 * that TestBook sets up. Each test adds accounts and rows with the helpers and calls writeConfig
 * before building the window, so the window opens that book directly. It then calls the slots by
 * hand (on_tView_AccMenu_clicked, showaccrec) or through real clicks and inspects the models and
 * views. The helpers headers, fitted and rowHeight state the layout rules that several tests
 * share. init turns Qt's "No matching signal" warning into a failure, so a by-name slot that lost
 * its signal breaks every test.
 */
#include <QHeaderView>
#include <QSqlQuery>
#include <QtTest>

#include "app/columnlayout.h"
#include "app/uimainwindow.h"
#include "store/database.h"
#include "testsupport.h"

namespace {

QStringList headers(const QAbstractItemModel &model)
{
    // Starts at column 1 because the tests expect column 0 to be hidden, so only the shown titles
    // are compared.
    QStringList out;
    for (int c = 1; c < model.columnCount(); ++c)
        out << model.headerData(c, Qt::Horizontal).toString();
    return out;
}

// Every shown column is as wide as its title and first cell, up to the
// widest a fitted column gets.
bool fitted(const QTableView *view)
{
    for (int c = 0; c < view->model()->columnCount(); ++c) {
        if (view->isColumnHidden(c))
            continue;
        // The wanted width is the larger of the title's hint and the first cell's hint. The column
        // may be narrower only where ColumnLayout::widestFitted caps it. For example, a wanted 500
        // with a cap of 300 needs just 300.
        int wanted = view->horizontalHeader()->sectionSizeHint(c);
        if (view->model()->rowCount() > 0)
            wanted = qMax(wanted, view->sizeHintForIndex(view->model()->index(0, c)).width());
        if (view->columnWidth(c) < qMin(wanted, int(ColumnLayout::widestFitted))) {
            // Only the false return fails the test. The warning names the column for the log, and
            // failOnWarning matches only the "No matching signal" text.
            qWarning() << "column" << c << "is" << view->columnWidth(c) << "wide, wants" << wanted;
            return false;
        }
    }
    return true;
}

// Rows are 20 pixels high where the style's font allows that little.
int rowHeight(const QTableView *view)
{
    // minimumSectionSize depends on the style's font, so a large font can push the expected height
    // above 20.
    return qMax(20, view->verticalHeader()->minimumSectionSize());
}

} // namespace

class TestAccountPage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void clickShowsLedger_data();
    void clickShowsLedger();
    void clickWithTheMouse();
    void groupNodeAndSameAccount();
    void searchResultsThenClick();
    void failingLedgerIsLogged();
    void ledgerGridProperties();
    void toolBoxPages();
    void structureLists();
};

void TestAccountPage::initTestCase()
{
    Q_INIT_RESOURCE(main);
}

void TestAccountPage::init()
{
    // connectSlotsByName warns with this text when an on_ slot finds no signal, so a renamed
    // widget fails loudly instead of leaving a dead slot.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("No matching signal")));
}

void TestAccountPage::clickShowsLedger_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("texts");
    // headers() skips column 0, so entry 0 of each list is model column 1.
    const QStringList cash{"Date",    "Category", "Item",  "Quantity", "Income",           "Expense",
                           "Funder",  "Share",    "Purpose", "Balance", "Purchase channel", "Remark"};
    QTest::newRow("cash") << 0 << cash;
    QTest::newRow("passbook") << 1
                              << QStringList{"Date",     "Category",   "Trade code", "Income", "Expense",
                                             "Operator", "Checked by", "Balance",    "Remark"};
    const QStringList card{"Date",           "Category",         "Income",         "Expense",
                           "Fee",            "Receiving bank",   "Transaction no.", "Operator / ATM",
                           "Transferred to", "Balance",          "Purchase channel", "Card payment",
                           "Host reference", "Remark"};
    QTest::newRow("bank card") << 2 << card;
    // A credit card differs from a bank card only at entry 9 (model column 10), where the running
    // figure is named as an amount owed.
    QStringList credit = card;
    credit[9] = "Amount owed";
    QTest::newRow("credit card") << 3 << credit;
    QTest::newRow("debit and credit") << 4
                                      << QStringList{"Date",   "Category",   "Income",     "Expense", "Interest rate",
                                                     "Source of funds", "Person", "Receivable", "Payable", "Remark"};
    // The "other" type shares the cash layout.
    QTest::newRow("other") << 5 << cash;
}

// Opening an account from the tree shows its ledger with the layout's header
// texts, and columns fitted to their contents the first time.
void TestAccountPage::clickShowsLedger()
{
    QFETCH(int, type);
    QFETCH(QStringList, texts);
    TestBook book;
    QVERIFY(addAccount("My account", type, "Group"));
    // Category 17 must come out by name: the check below expects "food" in column 2 from the
    // seeded categories.
    QVERIFY(addLedgerRow("My account", 0, "2026-02-01 10:00:00", 17, 0, 12.5));
    // The config must be written before MainWindow is built, or the window would not open this
    // book.
    book.writeConfig();
    MainWindow w;

    const QModelIndex account = node(w.modelMenu, "My account");
    QVERIFY(account.isValid());
    w.on_tView_AccMenu_clicked(account);
    QCOMPARE(w.currentAccount, QStringLiteral("My account"));
    QCOMPARE(w.currentAccountType, type);
    QCOMPARE(w.tView_dataBase->model(), &w.modelBill);
    QCOMPARE(w.modelBill.rowCount(), 1);
    QCOMPARE(w.modelBill.searchMode, 0);
    QCOMPARE(headers(w.modelBill), texts);
    QVERIFY(fitted(w.tView_dataBase));
    QVERIFY(w.tView_dataBase->isColumnHidden(0));
    QCOMPARE(w.tView_dataBase->verticalHeader()->defaultSectionSize(), rowHeight(w.tView_dataBase));
    QVERIFY(!w.tView_dataBase->wordWrap());
    QCOMPARE(w.modelBill.data(w.modelBill.index(0, 2)).toString(), QStringLiteral("food"));
    // The log check proves that the slot ran its ledger query and did not return early.
    QVERIFY(book.logText().contains(":---> show account data:\n"));
}

// A real click on the tree reaches the slot through its by-name connection.
void TestAccountPage::clickWithTheMouse()
{
    TestBook book;
    QVERIFY(addAccount("Wallet", 0));
    book.writeConfig();
    MainWindow w;
    // The window must be shown and exposed for visualRect to give real coordinates and for the
    // click to reach the viewport.
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const QModelIndex account = node(w.modelMenu, "Wallet");
    QVERIFY(account.isValid());
    const QRect rect = w.tView_AccMenu->visualRect(account);
    // The click goes to the viewport because that widget receives mouse events for an item view.
    QTest::mouseClick(w.tView_AccMenu->viewport(), Qt::LeftButton, {}, rect.center());
    QCOMPARE(w.currentAccount, QStringLiteral("Wallet"));
    QCOMPARE(w.modelBill.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Date"));
}

// A group node changes nothing; the shown account is not queried again; another
// account and then the first one brings its current records.
void TestAccountPage::groupNodeAndSameAccount()
{
    TestBook book;
    QVERIFY(addAccount("Card", 2, "Bank"));
    QVERIFY(addAccount("Cash", 0, "Bank"));
    QVERIFY(addLedgerRow("Card", 0, "2026-02-01 10:00:00", 0, 100, 0));
    QSqlQuery query;
    // Sets the card-only Fee column, which addLedgerRow does not write.
    SQL_OK(query, "UPDATE Card SET Fee = 0");
    book.writeConfig();
    MainWindow w;

    w.on_tView_AccMenu_clicked(node(w.modelMenu, "Card"));
    QCOMPARE(w.modelBill.rowCount(), 1);

    // A group node leaves the current account, its type and the ledger model as they were. Only
    // the group line goes to the log.
    w.on_tView_AccMenu_clicked(node(w.modelMenu, "Bank"));
    QCOMPARE(w.currentAccount, QStringLiteral("Card"));
    QCOMPARE(w.currentAccountType, 2);
    QCOMPARE(w.modelBill.rowCount(), 1);
    QCOMPARE(w.modelBill.headerData(10, Qt::Horizontal).toString(), QStringLiteral("Balance"));
    QVERIFY(book.logText().contains(":---> account group:Bank\n"));

    // This row is written behind the window's back. Clicking the same account again does not
    // re-query it, so the count stays 1.
    QVERIFY(addLedgerRow("Card", 1, "2026-02-02 10:00:00", 1, 0, 30));
    QSqlQuery fee;
    SQL_OK(fee, "UPDATE Card SET Fee = 0");
    w.on_tView_AccMenu_clicked(node(w.modelMenu, "Card"));
    QCOMPARE(w.modelBill.rowCount(), 1);

    // Switching to Cash and back to Card forces a fresh query, which brings the second row. Its
    // running balance in column 10 is 100 − 30 = 70.
    w.on_tView_AccMenu_clicked(node(w.modelMenu, "Cash"));
    QCOMPARE(w.currentAccountType, 0);
    QCOMPARE(w.modelBill.rowCount(), 0);
    QCOMPARE(w.modelBill.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Date"));
    w.on_tView_AccMenu_clicked(node(w.modelMenu, "Card"));
    QCOMPARE(w.modelBill.rowCount(), 2);
    QCOMPARE(w.modelBill.data(w.modelBill.index(1, 10)).toString(), QStringLiteral("70"));
}

// Search results get the search headers and columns fitted to their contents;
// clicking the searched account keeps them, another account replaces them.
void TestAccountPage::searchResultsThenClick()
{
    TestBook book;
    QVERIFY(addAccount("Visa", 3));
    QVERIFY(addAccount("Cash", 0));
    QVERIFY(addLedgerRow("Visa", 0, "2026-02-01 10:00:00", 3, 0, 12.5));
    QVERIFY(addLedgerRow("Visa", 1, "2026-02-02 10:00:00", 0, 40, 0));
    book.writeConfig();
    MainWindow w;
    w.show();

    // The filter Expense > 1 matches only the 12.5 expense row, not the income row of 40. The
    // current account and type are then set by hand to match the searched table before
    // showaccrec(1) lays out the search headers.
    w.modelBill.find(3, Database::quoteName("Visa") + " WHERE Expense > ?", {1});
    w.currentAccount = "Visa";
    w.currentAccountType = 3;
    w.showaccrec(1);
    QCOMPARE(w.modelBill.rowCount(), 1);
    // Both kinds of card share the search columns, without the running figure.
    QCOMPARE(headers(w.modelBill),
             QStringList({"Date", "Category", "Income", "Expense", "Fee", "Receiving bank", "Transaction no.",
                          "Operator / ATM", "Transferred to", "Purchase channel", "Card payment", "Host reference",
                          "Remark"}));
    QVERIFY(fitted(w.tView_dataBase));

    // Clicking the account whose search results are shown keeps search mode 1 and the single
    // result.
    w.on_tView_AccMenu_clicked(node(w.modelMenu, "Visa"));
    QCOMPARE(w.modelBill.searchMode, 1);
    QCOMPARE(w.modelBill.rowCount(), 1);

    // Another account ends the search: search mode goes back to 0 and that account's ledger is
    // shown.
    w.on_tView_AccMenu_clicked(node(w.modelMenu, "Cash"));
    QCOMPARE(w.modelBill.searchMode, 0);
    QCOMPARE(w.currentAccount, QStringLiteral("Cash"));
}

// An account whose table is gone shows an empty grid; the driver's error
// follows "show account data:" in the log.
void TestAccountPage::failingLedgerIsLogged()
{
    TestBook book;
    QVERIFY(addAccount("Gone", 1));
    QSqlQuery query;
    // Only the ledger table goes. The property row stays, so the tree still lists "Gone" and a
    // click still tries to query the table.
    SQL_OK(query, "DROP TABLE Gone");
    book.writeConfig();
    MainWindow w;
    w.on_tView_AccMenu_clicked(node(w.modelMenu, "Gone"));
    QCOMPARE(w.currentAccount, QStringLiteral("Gone"));
    QCOMPARE(w.modelBill.rowCount(), 0);
    const QString log = book.logText();
    const int at = log.indexOf(":---> show account data:\n");
    QVERIFY(at >= 0);
    // section('\n', 1, 1) takes the line right after the marker, which must carry the driver's "no
    // such table" text.
    QVERIFY2(log.mid(at).section('\n', 1, 1).contains("no such table"), qPrintable(log.mid(at)));
}

void TestAccountPage::ledgerGridProperties()
{
    TestBook book;
    book.writeConfig();
    MainWindow w;
    const QTableView *grid = w.tView_dataBase;
    // The ledger is read-only and selects whole single rows. Editing and changes go through the
    // window's own dialogs.
    QCOMPARE(grid->editTriggers(), QAbstractItemView::NoEditTriggers);
    QCOMPARE(grid->selectionMode(), QAbstractItemView::SingleSelection);
    QCOMPARE(grid->selectionBehavior(), QAbstractItemView::SelectRows);
    QVERIFY(grid->alternatingRowColors());
    QVERIFY(grid->tabKeyNavigation());
    QVERIFY(grid->showGrid());
    QCOMPARE(grid->gridStyle(), Qt::SolidLine);
    QVERIFY(!grid->isSortingEnabled());
    QVERIFY(!grid->horizontalHeader()->highlightSections());
    QVERIFY(grid->verticalHeader()->isHidden());
    // The grid takes its colours from the palette, so a dark one reads too.
    QCOMPARE(grid->styleSheet(), QString());
}

void TestAccountPage::toolBoxPages()
{
    TestBook book;
    book.writeConfig();
    MainWindow w;

    // Toolbox page 2 switches the stacked widget to the report page. It resets its tabs and fills
    // the shared modelOther with the two report names.
    w.tBox_menu->setCurrentIndex(2);
    QCOMPARE(w.sWgt_main->currentIndex(), 2);
    QCOMPARE(w.tab_summarizing->currentIndex(), 0);
    QCOMPARE(w.sWidget_report->currentIndex(), 0);
    QCOMPARE(w.tView_statistics->model(), &w.modelOther);
    QVERIFY(w.tView_statistics->header()->isHidden());
    QCOMPARE(w.modelOther.rowCount(), 2);
    QCOMPARE(w.modelOther.index(0, 0).data().toString(), QStringLiteral("Annual Returns"));
    QCOMPARE(w.modelOther.index(1, 0).data().toString(), QStringLiteral("Balance Sheet"));

    // The same modelOther is refilled for the analysis page, now with three entries.
    w.tBox_menu->setCurrentIndex(3);
    QCOMPARE(w.sWgt_main->currentIndex(), 3);
    QCOMPARE(w.tView_analmenu->model(), &w.modelOther);
    QVERIFY(w.tView_analmenu->header()->isHidden());
    QCOMPARE(w.modelOther.rowCount(), 3);
    QCOMPARE(w.modelOther.index(2, 0).data().toString(), QStringLiteral("Current ratio"));

    // The account tab is moved away first, to show that returning to toolbox page 0 resets it to
    // tab 0.
    w.tWidget_Acc->setCurrentIndex(1);
    w.tBox_menu->setCurrentIndex(0);
    QCOMPARE(w.sWgt_main->currentIndex(), 0);
    QCOMPARE(w.tWidget_Acc->currentIndex(), 0);
    QCOMPARE(w.tView_AccMenu->model(), &w.modelMenu);
    QVERIFY(w.tView_AccMenu->header()->isHidden());
}

// The structure page lists categories, persons and banks with their headers,
// hidden columns, sorts and columns fitted to their contents.
void TestAccountPage::structureLists()
{
    TestBook book;
    QSqlQuery query;
    // A known person and bank give the match() checks below something to find among the seeded
    // rows.
    SQL_OK(query, "INSERT INTO Vek_AccOwners VALUES(90,'Zed','friend','')");
    SQL_OK(query, "INSERT INTO Vek_BankName VALUES(90,'Test Bank',0,'High street 1','555','Mr X')");
    book.writeConfig();
    MainWindow w;

    // The structure tab is set to 2 first, to show that opening toolbox page 1 resets it to tab 0.
    w.tWidget_Struct->setCurrentIndex(2);
    w.tBox_menu->setCurrentIndex(1);
    QCOMPARE(w.sWgt_main->currentIndex(), 1);
    QCOMPARE(w.tWidget_Struct->currentIndex(), 0);
    QTableView *items = w.tView_itemOfInExp;
    QCOMPARE(items->model(), &w.modelItem);
    QCOMPARE(w.modelItem.sortColumn, 1);
    // The category list shows rows from ID 17 up, in hierarchy order, with sort column 1.
    QCOMPARE(w.modelItem.query().lastQuery(),
             QStringLiteral("SELECT * FROM Vek_ItemOfInExp WHERE ID>=17 ORDER BY hierarchy"));
    QVERIFY(w.modelItem.rowCount() > 0);
    QCOMPARE(headers(w.modelItem), QStringList({"Level", "Category", "Type", "Description", "Other", "Defined by"}));
    QVERIFY(items->isColumnHidden(0));
    QVERIFY(items->isColumnHidden(5));
    QVERIFY(fitted(items));
    QCOMPARE(items->verticalHeader()->defaultSectionSize(), rowHeight(items));

    // Each structure tab fills its own model when it is chosen.
    w.tWidget_Struct->setCurrentIndex(1);
    QCOMPARE(w.tView_accoweners->model(), &w.modelPerson);
    QCOMPARE(headers(w.modelPerson), QStringList({"Name", "Relationship"}));
    QVERIFY(fitted(w.tView_accoweners));
    QVERIFY(w.tView_accoweners->isColumnHidden(0));
    QCOMPARE(w.modelPerson.match(w.modelPerson.index(0, 1), Qt::DisplayRole, "Zed").size(), 1);

    w.tWidget_Struct->setCurrentIndex(2);
    QCOMPARE(w.tView_organ->model(), &w.modelOrgan);
    QCOMPARE(headers(w.modelOrgan), QStringList({"Bank", "Logo", "Address", "Telephone", "Contact"}));
    QVERIFY(fitted(w.tView_organ));
    QVERIFY(w.tView_organ->isColumnHidden(0));
    QVERIFY(w.tView_organ->isColumnHidden(2));
    QCOMPARE(w.modelOrgan.match(w.modelOrgan.index(0, 1), Qt::DisplayRole, "Test Bank").size(), 1);
}

QTEST_MAIN(TestAccountPage)
#include "tst_accountpage.moc"
