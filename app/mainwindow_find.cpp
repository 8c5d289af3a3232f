// Searching the records of an account.
#include "app/uimainwindow.h"
#include "app/filterbar.h"
#include "dialogs/uifindaccount.h"

void MainWindow::on_pBtn_find_clicked()
{
    findaccount dialog(this);
    dialog.setWindowTitle(tr("Find"));
    dialog.setAccount(currentAccount);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString clause = dialog.strSqlExec();
    log.debug(dialog.describe());
    // A search whose clause has no WHERE leaves the shown ledger and the current account
    // unchanged.
    if (!clause.contains(QLatin1String("WHERE")))
        return;
    const QString name = dialog.accountName();
    const int type = dataBase.acctypeId(name);
    // The ledger model runs the clause with the dialog's bound values, and only then does the
    // window switch to the searched account.
    modelBill.find(type, clause, dialog.sqlValues());
    currentAccount = name;
    currentAccountType = type;
    showaccrec(1);

    Database::SearchSums sums;
    dataBase.searchsums(clause, dialog.sqlValues(), sums);
    // The bar is made on the first search and reused afterwards, so its clear signal is connected
    // once.
    if (!filterBar) {
        filterBar = new FilterBar(tView_dataBase);
        connect(filterBar, &FilterBar::clearRequested, this, &MainWindow::clearFilter);
    }
    filterBar->showResult(name, sums.count, sums.income, sums.expense);
}

void MainWindow::clearFilter()
{
    if (filterBar)
        filterBar->dismiss();
    // The ledger is queried again only while the model is in search mode and an account is shown.
    if (modelBill.searchMode != 0 && !currentAccount.isEmpty())
        requeryLedger();
}
