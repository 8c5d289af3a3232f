// Account tree, ledger view and structure lists.
#include "app/uimainwindow.h"

#include <QHeaderView>
#include <QLocale>
#include <QSqlError>

#include "store/money.h"

namespace {

// Header texts of the ledger grid, from column 1 on, by account type. The
// translation lookup runs in MainWindow::tr, where the texts belong.
const char *const ledgerHeaders[6][14] = {
    {QT_TRANSLATE_NOOP("MainWindow", "TransactionDate "), QT_TRANSLATE_NOOP("MainWindow", "Category"),
     QT_TRANSLATE_NOOP("MainWindow", "Items"), QT_TRANSLATE_NOOP("MainWindow", "Unit"),
     QT_TRANSLATE_NOOP("MainWindow", "Income"), QT_TRANSLATE_NOOP("MainWindow", "Expense"),
     QT_TRANSLATE_NOOP("MainWindow", "Funder"), QT_TRANSLATE_NOOP("MainWindow", "Share"),
     QT_TRANSLATE_NOOP("MainWindow", "Purpose"), QT_TRANSLATE_NOOP("MainWindow", "Balance"),
     QT_TRANSLATE_NOOP("MainWindow", "PurchaseType"), QT_TRANSLATE_NOOP("MainWindow", "Description"), nullptr},
    {QT_TRANSLATE_NOOP("MainWindow", "TransactionDate"), QT_TRANSLATE_NOOP("MainWindow", "Actions"),
     QT_TRANSLATE_NOOP("MainWindow", "TradeCode"), QT_TRANSLATE_NOOP("MainWindow", "Deposit"),
     QT_TRANSLATE_NOOP("MainWindow", "Withdrawals"), QT_TRANSLATE_NOOP("MainWindow", "Operator"),
     QT_TRANSLATE_NOOP("MainWindow", "Auditor"), QT_TRANSLATE_NOOP("MainWindow", "Balance"),
     QT_TRANSLATE_NOOP("MainWindow", "Description"), nullptr},
    {QT_TRANSLATE_NOOP("MainWindow", "TransactionDate"), QT_TRANSLATE_NOOP("MainWindow", "Actions"),
     QT_TRANSLATE_NOOP("MainWindow", "In"), QT_TRANSLATE_NOOP("MainWindow", "Out"),
     QT_TRANSLATE_NOOP("MainWindow", "Fee"), QT_TRANSLATE_NOOP("MainWindow", "ReceivingBankNo."),
     QT_TRANSLATE_NOOP("MainWindow", "TransactionNo."), QT_TRANSLATE_NOOP("MainWindow", "Operator/ATM ID"),
     QT_TRANSLATE_NOOP("MainWindow", "TransferInAcc."), QT_TRANSLATE_NOOP("MainWindow", "Balance"),
     QT_TRANSLATE_NOOP("MainWindow", "PurchaseType"), QT_TRANSLATE_NOOP("MainWindow", "SwipeTheCard"),
     QT_TRANSLATE_NOOP("MainWindow", "HostIndex"), QT_TRANSLATE_NOOP("MainWindow", "Description")},
    {QT_TRANSLATE_NOOP("MainWindow", "TransactionDate"), QT_TRANSLATE_NOOP("MainWindow", "Actions"),
     QT_TRANSLATE_NOOP("MainWindow", "In"), QT_TRANSLATE_NOOP("MainWindow", "Out"),
     QT_TRANSLATE_NOOP("MainWindow", "Fee"), QT_TRANSLATE_NOOP("MainWindow", "ReceivingBankNo"),
     QT_TRANSLATE_NOOP("MainWindow", "TransactionNo."), QT_TRANSLATE_NOOP("MainWindow", "Operator/ATM ID"),
     QT_TRANSLATE_NOOP("MainWindow", "TransferInAcc."), QT_TRANSLATE_NOOP("MainWindow", "Payable"),
     QT_TRANSLATE_NOOP("MainWindow", "PurchaseType"), QT_TRANSLATE_NOOP("MainWindow", "SwipeTheCard"),
     QT_TRANSLATE_NOOP("MainWindow", "HostIndex"), QT_TRANSLATE_NOOP("MainWindow", "Description")},
    {QT_TRANSLATE_NOOP("MainWindow", "TransactionDate"), QT_TRANSLATE_NOOP("MainWindow", "Actions"),
     QT_TRANSLATE_NOOP("MainWindow", "In"), QT_TRANSLATE_NOOP("MainWindow", "Out"),
     QT_TRANSLATE_NOOP("MainWindow", "Rate"), QT_TRANSLATE_NOOP("MainWindow", "Account"),
     QT_TRANSLATE_NOOP("MainWindow", "Personal"), QT_TRANSLATE_NOOP("MainWindow", "Receivable"),
     QT_TRANSLATE_NOOP("MainWindow", "Payable"), QT_TRANSLATE_NOOP("MainWindow", "Description"), nullptr},
    {},
};

// Search results show the same texts without the running-figure columns.
const char *const searchHeaders[6][13] = {
    {QT_TRANSLATE_NOOP("MainWindow", "TransactionDate "), QT_TRANSLATE_NOOP("MainWindow", "Category"),
     QT_TRANSLATE_NOOP("MainWindow", "Items"), QT_TRANSLATE_NOOP("MainWindow", "Unit"),
     QT_TRANSLATE_NOOP("MainWindow", "Income"), QT_TRANSLATE_NOOP("MainWindow", "Expense"),
     QT_TRANSLATE_NOOP("MainWindow", "Funder"), QT_TRANSLATE_NOOP("MainWindow", "Share"),
     QT_TRANSLATE_NOOP("MainWindow", "Purpose"), QT_TRANSLATE_NOOP("MainWindow", "PurchaseType"),
     QT_TRANSLATE_NOOP("MainWindow", "Description"), nullptr},
    {QT_TRANSLATE_NOOP("MainWindow", "TransactionDate"), QT_TRANSLATE_NOOP("MainWindow", "Actions"),
     QT_TRANSLATE_NOOP("MainWindow", "TradeCode"), QT_TRANSLATE_NOOP("MainWindow", "Deposit"),
     QT_TRANSLATE_NOOP("MainWindow", "Withdrawals"), QT_TRANSLATE_NOOP("MainWindow", "Operator"),
     QT_TRANSLATE_NOOP("MainWindow", "Auditor"), QT_TRANSLATE_NOOP("MainWindow", "Description"), nullptr},
    {QT_TRANSLATE_NOOP("MainWindow", "TransactionDate"), QT_TRANSLATE_NOOP("MainWindow", "Actions"),
     QT_TRANSLATE_NOOP("MainWindow", "In"), QT_TRANSLATE_NOOP("MainWindow", "Out"),
     QT_TRANSLATE_NOOP("MainWindow", "Fee"), QT_TRANSLATE_NOOP("MainWindow", "ReceivingBankNo."),
     QT_TRANSLATE_NOOP("MainWindow", "TransactionNo."), QT_TRANSLATE_NOOP("MainWindow", "Operator/ATM ID"),
     QT_TRANSLATE_NOOP("MainWindow", "TransferInAcc."), QT_TRANSLATE_NOOP("MainWindow", "PurchaseType"),
     QT_TRANSLATE_NOOP("MainWindow", "SwipeTheCard"), QT_TRANSLATE_NOOP("MainWindow", "HostIndex"),
     QT_TRANSLATE_NOOP("MainWindow", "Description")},
    {},
    {QT_TRANSLATE_NOOP("MainWindow", "TransactionDate"), QT_TRANSLATE_NOOP("MainWindow", "Actions"),
     QT_TRANSLATE_NOOP("MainWindow", "In"), QT_TRANSLATE_NOOP("MainWindow", "Out"),
     QT_TRANSLATE_NOOP("MainWindow", "Rate"), QT_TRANSLATE_NOOP("MainWindow", "Account"),
     QT_TRANSLATE_NOOP("MainWindow", "Personal"), QT_TRANSLATE_NOOP("MainWindow", "Description"), nullptr},
    {},
};

// Row of the tables above for an account type: cash and other accounts
// share a layout, and in search mode so do both kinds of card.
int headerRow(int type, bool search)
{
    if (type == 5)
        return 0;
    if (search && type == 3)
        return 2;
    return type;
}

// Ledger column widths from column 0 on; 0 ends a row.
const int ledgerWidths[6][16] = {
    {50, 125, 80, 90, 40, 50, 50, 80, 60, 140, 60, 60, 200},
    {50, 125, 80, 90, 50, 50, 80, 80, 50, 350},
    {50, 125, 60, 50, 50, 50, 100, 100, 145, 100, 50, 60, 60, 80, 200},
    {50, 125, 50, 50, 50, 50, 100, 100, 145, 100, 50, 50, 50, 60, 100},
    {50, 125, 80, 50, 50, 50, 80, 60, 60, 60, 300},
    {50, 125, 80, 90, 40, 50, 50, 80, 60, 140, 60, 60, 200},
};

} // namespace

void MainWindow::showaccmenu(int which)
{
    QTreeView *view = nullptr;
    QAbstractItemModel *model = nullptr;
    switch (which) {
    case 0:
        view = tView_AccMenu;
        model = &modelMenu;
        break;
    case 1:
        view = tView_analmenu;
        model = &modelOther;
        break;
    case 2:
        view = tView_statistics;
        model = &modelOther;
        break;
    default:
        return;
    }
    view->header()->hide();
    view->setModel(model);
}

void MainWindow::showItem()
{
    tView_itemOfInExp->setModel(&modelItem);
    tView_itemOfInExp->verticalHeader()->setDefaultSectionSize(20);
    tView_itemOfInExp->setWordWrap(false);
    tView_itemOfInExp->show();
    modelItem.setHeaderData(1, Qt::Horizontal, tr("Level"));
    modelItem.setHeaderData(2, Qt::Horizontal, tr("Category Name"));
    modelItem.setHeaderData(3, Qt::Horizontal, tr("Type"));
    modelItem.setHeaderData(4, Qt::Horizontal, tr("Description"));
    modelItem.setHeaderData(6, Qt::Horizontal, tr("Mark"));
    tView_itemOfInExp->hideColumn(0);
    tView_itemOfInExp->hideColumn(5);
    tView_itemOfInExp->resizeColumnToContents(1);
    tView_itemOfInExp->resizeColumnToContents(2);
    tView_itemOfInExp->setColumnWidth(3, 50);
    tView_itemOfInExp->setColumnWidth(4, 250);
}

void MainWindow::showPerson()
{
    tView_accoweners->setModel(&modelPerson);
    tView_accoweners->verticalHeader()->setDefaultSectionSize(20);
    tView_accoweners->setWordWrap(false);
    tView_accoweners->show();
    modelPerson.setHeaderData(1, Qt::Horizontal, tr("Name"));
    modelPerson.setHeaderData(2, Qt::Horizontal, tr("Relationships"));
    tView_accoweners->hideColumn(0);
    tView_accoweners->resizeColumnsToContents();
}

void MainWindow::showBank()
{
    tView_organ->setModel(&modelOrgan);
    tView_organ->verticalHeader()->setDefaultSectionSize(20);
    tView_organ->setWordWrap(false);
    tView_organ->show();
    modelOrgan.setHeaderData(1, Qt::Horizontal, tr("Bank Name"));
    modelOrgan.setHeaderData(3, Qt::Horizontal, tr("Bank Address"));
    modelOrgan.setHeaderData(4, Qt::Horizontal, tr("Telephone"));
    modelOrgan.setHeaderData(5, Qt::Horizontal, tr("Contact"));
    tView_organ->hideColumn(0);
    tView_organ->hideColumn(2);
    tView_organ->resizeColumnsToContents();
}

void MainWindow::showaccrec(int mode)
{
    tView_dataBase->setModel(&modelBill);
    log.debug(tr("show account data:"));
    log.debug(modelBill.lastError().text());
    tView_dataBase->verticalHeader()->setDefaultSectionSize(20);
    tView_dataBase->setWordWrap(false);
    tView_dataBase->hideColumn(0);
    tView_dataBase->show();

    const int type = currentAccountType;
    const bool known = type >= 0 && type <= 5;
    if (mode == 0) {
        if (!known)
            return;
        const char *const *texts = ledgerHeaders[headerRow(type, false)];
        for (int i = 0; i < 14 && texts[i]; ++i)
            modelBill.setHeaderData(i + 1, Qt::Horizontal, tr(texts[i]));
        for (int column = 0; column < 16 && ledgerWidths[type][column] > 0; ++column)
            tView_dataBase->setColumnWidth(column, ledgerWidths[type][column]);
        return;
    }
    tView_dataBase->resizeColumnsToContents();
    if (!known)
        return;
    const char *const *texts = searchHeaders[headerRow(type, true)];
    for (int i = 0; i < 13 && texts[i]; ++i)
        modelBill.setHeaderData(i + 1, Qt::Horizontal, tr(texts[i]));
}

void MainWindow::on_tView_AccMenu_clicked(const QModelIndex &index)
{
    // The book is normally open already; reopening it would end the queries
    // that the models hold.
    if (!db.isOpen() && !db.open())
        return;
    const QString name = index.data(Qt::DisplayRole).toString();
    if (name == currentAccount)
        return;
    if (!dataBase.accpropIsexist(name)) {
        log.debug(tr("account group:") + name);
        return;
    }
    currentAccount = name;
    currentAccountType = dataBase.acctypeId(name);
    modelBill.setQuery(currentAccount, currentAccountType);
    showaccrec(0);
    showaccprop();
}

void MainWindow::on_tBox_menu_currentChanged(int index)
{
    switch (index) {
    case 0:
        tWidget_Acc->setCurrentIndex(0);
        sWgt_main->setCurrentIndex(0);
        break;
    case 1:
        tWidget_Struct->setCurrentIndex(0);
        modelItem.sort(1, Qt::AscendingOrder);
        showItem();
        sWgt_main->setCurrentIndex(1);
        break;
    case 2:
        modelOther.clear();
        modelOther.set({tr("Annual Returns"), tr("Balance Sheet")}, 1);
        sWgt_main->setCurrentIndex(2);
        tab_summarizing->setCurrentIndex(0);
        sWidget_report->setCurrentIndex(0);
        showaccmenu(2);
        sWgt_main->setCurrentIndex(2);
        break;
    case 3:
        modelOther.clear();
        modelOther.set({tr("Debt to Income ratio"), tr("Asset liability ratio"), tr("Current ratio")}, 0);
        sWgt_main->setCurrentIndex(3);
        showaccmenu(1);
        sWgt_main->setCurrentIndex(3);
        break;
    default:
        sWgt_main->setCurrentIndex(index);
        break;
    }
}

void MainWindow::showBalanceHeader()
{
    const QStringList p = currentAccount.isEmpty() || !db.isOpen() ? QStringList()
                                                                  : dataBase.accpropinfo(currentAccount);
    const bool shown = p.size() >= 6;
    frm_accHeader->setVisible(shown);
    if (!shown)
        return;
    const QString currency = dataBase.acccurrencylist().value(Database::intOf(p.at(5)));
    const QString type = dataBase.acctypeidtotext(currentAccountType);
    lab_accTitle->setText(currentAccount);
    lab_accKind->setText(currency.isEmpty() ? type : tr("%1, in %2").arg(type, currency));
    // Whole cents with the locale's signs, so the large figure reads like an amount.
    const qint64 cents = Money::toCents(dataBase.accountbalance(currentAccount));
    lab_accBalance->setText(QLocale().toString(Money::fromCents(cents), 'f', 2));
}
