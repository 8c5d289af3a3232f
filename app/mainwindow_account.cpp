// Account tree, ledger view and structure lists.
#include "app/uimainwindow.h"

#include <QHeaderView>
#include <QSqlError>

#include "app/columnlayout.h"
#include "app/filterbar.h"
#include "models/moneydelegate.h"
#include "store/money.h"
#include "support/moneyformat.h"

// Picks the tree and model by `which`. 0 puts the account menu model on the account tree. 1 and 2
// both put the shared `modelOther` on the analysis or statistics tree, so the caller must have
// filled `modelOther` for that page first. Any other number returns without touching a view.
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
    // Sets the model first, so that the rows can be sized and columns 0 and 5 hidden. Only then is
    // the view handed to the column layout stored under "categories".
    tView_itemOfInExp->setModel(&modelItem);
    tView_itemOfInExp->verticalHeader()->setDefaultSectionSize(20);
    tView_itemOfInExp->setWordWrap(false);
    tView_itemOfInExp->show();
    tView_itemOfInExp->hideColumn(0);
    tView_itemOfInExp->hideColumn(5);
    itemColumns->show(QStringLiteral("categories"));
}

void MainWindow::showPerson()
{
    // Same steps as `showItem`, with only column 0 hidden before the "persons" layout is applied.
    tView_accoweners->setModel(&modelPerson);
    tView_accoweners->verticalHeader()->setDefaultSectionSize(20);
    tView_accoweners->setWordWrap(false);
    tView_accoweners->show();
    tView_accoweners->hideColumn(0);
    personColumns->show(QStringLiteral("persons"));
}

void MainWindow::showBank()
{
    // Same steps again: columns 0 and 2 are hidden before the "banks" layout is applied.
    tView_organ->setModel(&modelOrgan);
    tView_organ->verticalHeader()->setDefaultSectionSize(20);
    tView_organ->setWordWrap(false);
    tView_organ->show();
    tView_organ->hideColumn(0);
    tView_organ->hideColumn(2);
    organColumns->show(QStringLiteral("banks"));
}

// `mode` 0 shows the whole ledger of `currentAccount`. Any other value is treated as a search
// result: the layout name is chosen for search, the filter bar stays open and no record is
// selected.
void MainWindow::showaccrec(int mode)
{
    tView_dataBase->setModel(&modelBill);
    // The amount columns are found from the model's current record, so this follows `setModel` and
    // needs the query already set on `modelBill`.
    MoneyDelegate::showAmounts(tView_dataBase, modelBill.record());
    log.debug(tr("show account data:"));
    log.debug(modelBill.lastError().text());
    tView_dataBase->verticalHeader()->setDefaultSectionSize(20);
    tView_dataBase->setWordWrap(false);
    tView_dataBase->hideColumn(0);
    tView_dataBase->show();
    // The layout depends on `currentAccountType`, so that must be set before this call. An empty
    // name leaves the view's columns as they are.
    const QString layout = SqlQueryModelBill::layoutName(currentAccountType, mode != 0);
    if (!layout.isEmpty())
        ledgerColumns->show(layout);
    // A whole ledger is no search result.
    if (mode == 0 && filterBar)
        filterBar->dismiss();
    // A ledger opens on its newest record.
    if (mode == 0)
        selectLedgerRecord(-1);
}

// Each layout is bound to one view with a default sort column (1 for the ledger and categories, 0
// for persons and banks), ascending, and the window as parent. The `show*` methods and
// `saveColumnLayouts` dereference these pointers, so this must run before them.
void MainWindow::setUpColumnLayouts()
{
    ledgerColumns = new ColumnLayout(tView_dataBase, 1, Qt::AscendingOrder, this);
    itemColumns = new ColumnLayout(tView_itemOfInExp, 1, Qt::AscendingOrder, this);
    personColumns = new ColumnLayout(tView_accoweners, 0, Qt::AscendingOrder, this);
    organColumns = new ColumnLayout(tView_organ, 0, Qt::AscendingOrder, this);
}

void MainWindow::saveColumnLayouts() const
{
    // Saves all four layouts; every pointer must already be set by `setUpColumnLayouts`.
    for (const ColumnLayout *columns : {ledgerColumns, itemColumns, personColumns, organColumns})
        columns->save();
}

void MainWindow::on_tView_AccMenu_clicked(const QModelIndex &index)
{
    // The book is normally open already; reopening it would end the queries
    // that the models hold.
    if (!db.isOpen() && !db.open())
        return;
    // A click on the balance column means the account of that row.
    const QString name = index.siblingAtColumn(0).data(Qt::DisplayRole).toString();
    // Clicking the account already shown keeps its ledger, selection and any search as they are.
    if (name == currentAccount)
        return;
    // Rows with no account property row, such as group nodes of the tree, are only logged.
    if (!dataBase.accpropIsexist(name)) {
        log.debug(tr("account group:") + name);
        return;
    }
    currentAccount = name;
    // The type is set before `showaccrec`, which chooses the ledger layout from it.
    currentAccountType = dataBase.acctypeId(name);
    modelBill.setQuery(currentAccount, currentAccountType);
    showaccrec(0);
    showaccprop();
}

// Index 0 shows the accounts page, 1 the structure page with the categories list, 2 the statistics
// page and 3 the analysis page. Any higher index is used directly as the page of `sWgt_main`.
void MainWindow::on_tBox_menu_currentChanged(int index)
{
    switch (index) {
    case 0:
        tWidget_Acc->setCurrentIndex(0);
        sWgt_main->setCurrentIndex(0);
        break;
    case 1:
        tWidget_Struct->setCurrentIndex(0);
        // The categories model is sorted as the view last showed it before `showItem` sets it on
        // the view again.
        ColumnLayout::sortAsShown(tView_itemOfInExp, modelItem);
        showItem();
        sWgt_main->setCurrentIndex(1);
        break;
    case 2:
        // `modelOther` is shared by the statistics and analysis trees, so it is cleared and
        // refilled each time one of them is opened.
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
    // The header is hidden when no account is chosen, no book is open or the property row has
    // fewer than six fields.
    const QStringList p = currentAccount.isEmpty() || !db.isOpen() ? QStringList()
                                                                  : dataBase.accpropinfo(currentAccount);
    const bool shown = p.size() >= 6;
    frm_accHeader->setVisible(shown);
    if (!shown)
        return;
    // Field 5 of the property row is the currency id, used as an index into the currency list. An
    // id outside the list gives an empty name, and the kind then shows the type alone instead of,
    // say, "Bank, in EUR".
    const QString currency = dataBase.acccurrencylist().value(Database::intOf(p.at(5)));
    const QString type = dataBase.acctypeidtotext(currentAccountType);
    lab_accTitle->setText(currentAccount);
    lab_accKind->setText(currency.isEmpty() ? type : tr("%1, in %2").arg(type, currency));
    // The figure the account tree shows, from the store that checked it when
    // the tree was filled.
    lab_accBalance->setText(MoneyFormat::text(Money::toCents(modelMenu.balance(currentAccount))));
}
