// Entering, changing, deleting and clearing records; transfers; verification.
#include "app/uimainwindow.h"

#include "app/msgbox.h"
#include "dialogs/uiaudit.h"
#include "dialogs/uinewinexp.h"
#include "dialogs/uitransfer.h"

namespace {
// The record ID of a ledger row: column 0, hidden in the grid.
int recordIdAt(const QAbstractItemModel &model, int row)
{
    return model.index(row, 0).data().toInt();
}
}

void MainWindow::requeryLedger()
{
    modelBill.setQuery(currentAccount, currentAccountType);
    showaccrec(0);
}

void MainWindow::reportStatus(const QString &text)
{
    log.debug(text);
    statusBar()->showMessage(text);
}

void MainWindow::on_pBtn_incAexp_clicked()
{
    NewInExp dialog(this, currentAccount);
    dialog.setWindowTitle(tr("Add Transaction"));
    if (dialog.exec() == QDialog::Accepted && dialog.strSqlExec()) {
        reportStatus(tr("Add a record success"));
        requeryLedger();
        tView_dataBase->scrollToBottom();
    } else {
        reportStatus(tr("Failed to add record"));
    }
}

void MainWindow::on_pBtn_transfer_clicked()
{
    Transfer dialog(this);
    dialog.setWindowTitle(tr("Transfer"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    switch (dataBase.transfer(dialog.strSqlExec())) {
    case 1:
    {
        reportStatus(tr("Transfer success ..."));
        const QStringList request = dialog.strSqlExec();
        if (request.value(2) == currentAccount || request.value(3) == currentAccount)
            requeryLedger();
        break;
    }
    case 0:
        reportStatus(tr("Transfer failed ..."));
        break;
    case 2:
        reportStatus(tr("Transfer Out Acc.  does not exist ..."));
        break;
    case 3:
        reportStatus(tr("Transfer In Acc. does not exist ..."));
        break;
    default:
        break;
    }
}

bool MainWindow::modifytran(int id)
{
    NewInExp dialog(this, currentAccount, id);
    dialog.setWindowTitle(tr("Modify Transaction"));
    if (dialog.exec() == QDialog::Accepted && dialog.strSqlExec()) {
        reportStatus(tr("Modify the record of %1 successful...").arg(id));
        requeryLedger();
        tView_dataBase->scrollToBottom();
        return true;
    }
    reportStatus(tr("Modify the record of %1 failed...").arg(id));
    return false;
}

void MainWindow::on_tView_dataBase_doubleClicked(const QModelIndex &index)
{
    const int id = recordIdAt(modelBill, index.row());
    if (modifytran(id)) {
        log.debug(tr("Modify the record of %1 successful...").arg(id));
        requeryLedger();
        statusBar()->showMessage(tr("Modify the record of %1 successful...").arg(id));
    } else {
        reportStatus(tr("Modify the record of %1 failed...").arg(id));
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
    const QMessageBox::StandardButton sure = MsgBox::warning(
        this, tr("Information"),
        tr("\nThis will delete all records associated with the transaction records, as well as subsidiary "
           "information to confirm to continue?"),
        QMessageBox::Yes | QMessageBox::No);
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
    // Asks about a side record of the given kind; false when the user
    // declines, which ends the deletion.
    auto sideRecordAgreed = [&](int kind, const QString &text) {
        if (!dataBase.delIsps(currentAccount, currentAccountType, id, kind))
            return true;
        if (MsgBox::question(this, tipsTitle, text, QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
            return false;
        dataBase.del(currentAccount, id, kind);
        return true;
    };
    const QString shopText =
        tr("\nThe record with the purchase method of information, whether associated deletion, or abandon the operation?");
    const QString slipText =
        tr("\nThis record has included credit card information, whether to remove, or abandon the delete operation?");

    switch (currentAccountType) {
    case 1:
    case 4:
        dataBase.del(currentAccount, id);
        break;
    case 0:
    case 5:
        if (!sideRecordAgreed(0, shopText))
            return;
        dataBase.del(currentAccount, id);
        break;
    case 2:
    case 3:
        if (!sideRecordAgreed(0, shopText) || !sideRecordAgreed(1, slipText))
            return;
        dataBase.del(currentAccount, id);
        break;
    default:
        break;
    }
    statusBar()->showMessage(tr("Delete the current record ..."));
    requeryLedger();
}

void MainWindow::on_pBtn_splitIaE_clicked()
{
    const QMessageBox::StandardButton answer =
        MsgBox::warning(nullptr, tr("Warning"),
                        tr("\nThis will clear the [") + currentAccount + tr("] accounts for all the records! ! !"),
                        QMessageBox::Yes | QMessageBox::No);
    if (answer == QMessageBox::Yes) {
        if (dataBase.clear(currentAccount)) {
            requeryLedger();
            statusBar()->showMessage(tr("Account all the records have been cleared ......"));
        } else {
            statusBar()->showMessage(tr("Clear failure ..."));
        }
    } else if (answer == QMessageBox::No) {
        statusBar()->showMessage(tr("Empty record operation to give up ..."));
    } else {
        statusBar()->showMessage(tr("Abnormal! !"));
    }
}

void MainWindow::on_pBtn_audit_clicked()
{
    Audit dialog(this, currentAccount);
    dialog.setWindowTitle(tr("Verification of account"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QStringList list = dialog.strSqlExec();
    const QString account = list.value(46);
    const int type = dataBase.acctypeId(account);
    switch (type) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 5:
        if (dataBase.insert(account, type, list)) {
            reportStatus(tr("Account balances be adjusted ..."));
            if (account == currentAccount)
                requeryLedger();
        } else {
            reportStatus(tr("Account balance can not adjust..."));
        }
        break;
    default:
        reportStatus(tr("Debit and Credit account type can not adjust the balance..."));
        break;
    }
}
