// Entering, changing, deleting and clearing records; transfers; verification.
#include "app/uimainwindow.h"

#include <algorithm>

#include "store/undohistory.h"
#include "support/msgbox.h"
#include "dialogs/confirmbyname.h"
#include "dialogs/uiaudit.h"
#include "dialogs/uinewinexp.h"
#include "dialogs/uitransfer.h"

namespace {
// The record ID of a ledger row: column 0, hidden in the grid.
int recordIdAt(const QAbstractItemModel &model, int row)
{
    // Column 0 holds the ID and is hidden, so the ID is read from it whichever column the row was
    // clicked in.
    return model.index(row, 0).data().toInt();
}

// What "Save and Add" wrote before the dialog was closed some other way.
QString addedText(int added)
{
    // One record gives the singular text; any other count is inserted into the plural text, for
    // example 3 gives "3 records added".
    return added == 1 ? MainWindow::tr("Add a record success") : MainWindow::tr("%1 records added").arg(added);
}

// A record with the side records the user agreed to drop, all or nothing.
bool deleteRecord(Database &store, const QString &account, int id, bool shop, bool slip)
{
    // The shop side record (kind 0) and the slip side record (kind 1) are deleted before the
    // record itself, and only when the user agreed. Any false result returns before commit.
    UndoStep removal(MainWindow::tr("Delete record in %1").arg(account));
    if (!removal.isActive())
        return false;
    if (shop && !store.del(account, id, 0))
        return false;
    if (slip && !store.del(account, id, 1))
        return false;
    return store.del(account, id) && removal.commit();
}
} // namespace

// The query is set again for the current account and type, and the ledger is shown from row 0.
void MainWindow::requeryLedger()
{
    modelBill.setQuery(currentAccount, currentAccountType);
    showaccrec(0);
}

void MainWindow::ledgerRecordsAdded()
{
    // A search, or an unpaged model, needs a full requery. A paged plain listing takes the added
    // rows in place, then the balances and the header are updated.
    if (modelBill.searchMode != 0 || !modelBill.isPaged()) {
        requeryLedger();
    } else {
        modelBill.recordsAdded();
        modelMenu.refreshBalances();
        showBalanceHeader();
    }
    // The newest ID in the account is selected. If it is not shown, selectLedgerRecord falls back
    // to the newest row.
    selectLedgerRecord(dataBase.acclastid(currentAccount));
}

void MainWindow::ledgerRecordChanged(int id)
{
    // The row is read before the model changes, so a deleted record can be replaced by the row
    // that now takes its place.
    const int row = tView_dataBase->currentIndex().row();
    if (modelBill.searchMode != 0 || !modelBill.isPaged()) {
        requeryLedger();
    } else {
        modelBill.recordChanged(id);
        modelMenu.refreshBalances();
        showBalanceHeader();
    }
    const int shown = modelBill.rowOfRecord(id);
    if (shown >= 0 || row < 0) {
        selectLedgerRecord(id);
        return;
    }
    // A deleted record: the row that took its place.
    const int next = std::min(row, modelBill.rowCount() - 1);
    if (next >= 0) {
        const QModelIndex index = modelBill.index(next, 1);
        tView_dataBase->setCurrentIndex(index);
        tView_dataBase->scrollTo(index);
    }
}

void MainWindow::selectLedgerRecord(qint64 id)
{
    // A negative ID skips the lookup. An ID that is not shown falls back to the newest row, and
    // column 1 is used because column 0 is hidden.
    int row = id < 0 ? -1 : modelBill.rowOfRecord(id);
    if (row < 0)
        row = modelBill.newestRow();
    if (row < 0)
        return;
    const QModelIndex index = modelBill.index(row, 1);
    tView_dataBase->setCurrentIndex(index);
    tView_dataBase->scrollTo(index);
}

void MainWindow::reportStatus(const QString &text)
{
    log.debug(text);
    statusBar()->showMessage(text);
}

void MainWindow::on_pBtn_incAexp_clicked()
{
    if (session.refusesWrites(this))
        return;
    NewInExp dialog(this, currentAccount);
    dialog.setWindowTitle(tr("Add Transaction"));
    // The result of exec is not used: only the count of saved records decides what is reported.
    dialog.exec();
    // Records saved with "Save and Add" stay saved when the dialog is
    // cancelled afterwards: say how many, and show them.
    const int added = dialog.recordsAdded();
    if (added == 0) {
        reportStatus(tr("Failed to add record"));
        return;
    }
    reportStatus(addedText(added));
    ledgerRecordsAdded();
}

void MainWindow::on_pBtn_transfer_clicked()
{
    if (session.refusesWrites(this))
        return;
    Transfer dialog(this);
    dialog.setWindowTitle(tr("Transfer"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QStringList transfer = dialog.strSqlExec();
    // The step is opened before the transfer and committed only for outcome 1, the only answer
    // that wrote both sides.
    UndoStep step(tr("Transfer from %1 to %2").arg(transfer.value(2), transfer.value(3)));
    const int outcome = dataBase.transfer(transfer);
    if (outcome == 1)
        step.commit();
    switch (outcome) {
    case 1:
    {
        reportStatus(tr("Transfer success ..."));
        const QStringList request = dialog.strSqlExec();
        // The ledger is updated only when the current account is one of the two sides of the
        // transfer.
        if (request.value(2) == currentAccount || request.value(3) == currentAccount)
            ledgerRecordsAdded();
        break;
    }
    case 0:
        reportStatus(tr("Transfer failed ..."));
        MsgBox::critical(this, tr("Transfer"),
                         tr("\nThe transfer could not be saved; the book is unchanged.") + Database::failureNote());
        break;
    case 2:
        reportStatus(tr("Transfer Out Acc.  does not exist ..."));
        break;
    case 3:
        reportStatus(tr("Transfer In Acc. does not exist ..."));
        break;
    // Outcome 4, and any other value, leaves no message here.
    default:
        break;
    }
}

// Returns true only when the dialog was accepted and its strSqlExec() reported the change as
// saved. Records added with "Save and Add" are reported either way.
bool MainWindow::modifytran(int id)
{
    if (session.refusesWrites(this))
        return false;
    NewInExp dialog(this, currentAccount, id);
    dialog.setWindowTitle(tr("Modify Transaction"));
    if (dialog.exec() == QDialog::Accepted && dialog.strSqlExec()) {
        reportStatus(tr("Modify the record of %1 successful...").arg(id));
        // Records added with "Save and Add" as well: the ledger is read again.
        if (dialog.recordsAdded() > 0) {
            requeryLedger();
            selectLedgerRecord(id);
        } else {
            ledgerRecordChanged(id);
        }
        return true;
    }
    // "Save and Add" may have added records although the change itself
    // was not saved.
    const int added = dialog.recordsAdded();
    reportStatus(added == 0 ? tr("Modify the record of %1 failed...").arg(id)
                            : tr("The record of %1 was not changed; %n new record(s) added", nullptr, added).arg(id));
    if (added > 0)
        requeryLedger();
    return false;
}

void MainWindow::on_tView_dataBase_doubleClicked(const QModelIndex &index)
{
    const int id = recordIdAt(modelBill, index.row());
    if (modifytran(id)) {
        log.debug(tr("Modify the record of %1 successful...").arg(id));
        statusBar()->showMessage(tr("Modify the record of %1 successful...").arg(id));
    }
}

void MainWindow::doModifTran()
{
    const QModelIndex index = tView_dataBase->currentIndex();
    if (!index.isValid()) {
        log.debug(tr("No choice need to modify transaction records"));
        statusBar()->showMessage(tr("No choice need to modify transaction records..."));
        return;
    }
    const int id = recordIdAt(modelBill, index.row());
    if (modifytran(id))
        log.debug(tr("Modify the record of %1 successful...").arg(id));
    else
        log.debug(tr("Modify the record of %1 failed...").arg(id));
}

void MainWindow::on_pBtn_delete_clicked()
{
    if (session.refusesWrites(this))
        return;
    // The user confirms before the selection is checked, so a deletion with no row selected ends
    // after this question.
    const QMessageBox::StandardButton sure = MsgBox::warning(
        this, tr("Information"),
        tr("\nThis will delete all records associated with the transaction records, as well as subsidiary "
           "information to confirm to continue?"),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (sure != QMessageBox::Yes)
        return;

    const QModelIndex index = tView_dataBase->currentIndex();
    if (!index.isValid()) {
        reportStatus(tr("Currently does not specify any of you want to delete records, delete operation to give up ..."));
        return;
    }
    const int id = recordIdAt(modelBill, index.row());
    log.debug(tr("table row:%1 ID: %2").arg(index.row()).arg(id));

    const QString tipsTitle = tr("Delete Records Tips");
    // Every question comes before anything is deleted, so a No abandons the
    // whole deletion. *agreed tells whether such a side record is there to
    // go with the record.
    auto sideRecordAgreed = [&](int kind, const QString &text, bool *agreed) {
        *agreed = dataBase.delIsps(currentAccount, currentAccountType, id, kind);
        return !*agreed
            || MsgBox::question(this, tipsTitle, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
                == QMessageBox::Yes;
    };
    const QString shopText =
        tr("\nThe record with the purchase method of information, whether associated deletion, or abandon the operation?");
    const QString slipText =
        tr("\nThis record has included credit card information, whether to remove, or abandon the delete operation?");

    bool shop = false;
    bool slip = false;
    // Layout 0 asks about the shop record only, layout 2 asks about both side records, 1 and 4 ask
    // nothing, and any other layout ends the deletion silently.
    switch (Database::layoutOf(currentAccountType)) {
    case 0:
        if (!sideRecordAgreed(0, shopText, &shop))
            return;
        break;
    case 2:
        if (!sideRecordAgreed(0, shopText, &shop) || !sideRecordAgreed(1, slipText, &slip))
            return;
        break;
    case 1:
    case 4:
        break;
    default:
        return;
    }
    if (!deleteRecord(dataBase, currentAccount, id, shop, slip)) {
        reportStatus(tr("Deleting the record of %1 failed ...").arg(id));
        MsgBox::critical(this, tr("Information"),
                         tr("\nThe record could not be deleted; the book is unchanged. \n Please check program "
                            "directory debug.log for error messages")
                             + Database::failureNote());
        return;
    }
    statusBar()->showMessage(tr("Delete the current record ..."));
    // The deleted ID is no longer shown, so ledgerRecordChanged selects the row that took its
    // place.
    ledgerRecordChanged(id);
}

void MainWindow::on_pBtn_splitIaE_clicked()
{
    if (session.refusesWrites(this))
        return;
    // Every record of the account goes: the user types the account's name.
    if (!ConfirmByName::confirm(this, tr("Warning"),
                                tr("\nThis will clear the [") + currentAccount + tr("] accounts for all the records! ! !"),
                                currentAccount)) {
        statusBar()->showMessage(tr("Empty record operation to give up ..."));
        return;
    }
    UndoStep step(tr("Clear account %1").arg(currentAccount));
    // dataBase.clear runs first, and commit only after it succeeded; on either failure the step is
    // left uncommitted.
    if (dataBase.clear(currentAccount) && step.commit()) {
        requeryLedger();
        statusBar()->showMessage(tr("Account all the records have been cleared ......"));
    } else {
        statusBar()->showMessage(tr("Clear failure ..."));
        MsgBox::critical(this, tr("Warning"),
                         tr("\nThe records could not be cleared; the account is unchanged. \n Please check "
                            "program directory debug.log for error messages")
                             + Database::failureNote());
    }
}

void MainWindow::on_pBtn_audit_clicked()
{
    if (session.refusesWrites(this))
        return;
    Audit dialog(this, currentAccount);
    dialog.setWindowTitle(tr("Verification of account"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QStringList list = dialog.strSqlExec();
    // Field 46 names the account to adjust, which need not be the one shown. value() gives an
    // empty name for a shorter list.
    const QString account = list.value(46);
    const int type = dataBase.acctypeId(account);
    // Types 0 to 3 and 5 get the adjustment record. Type 4 and any other type, including an
    // unknown account, are refused with the debit-and-credit message.
    switch (type) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 5:
    {
        UndoStep step(tr("Balance adjustment in %1").arg(account));
        if (dataBase.insert(account, type, list) && step.commit()) {
            reportStatus(tr("Account balances be adjusted ..."));
            if (account == currentAccount)
                ledgerRecordsAdded();
        } else {
            reportStatus(tr("Account balance can not adjust..."));
        }
        break;
    }
    default:
        reportStatus(tr("Debit and Credit account type can not adjust the balance..."));
        break;
    }
}
