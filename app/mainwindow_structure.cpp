// New accounts, categories, persons, banks and the account properties page.
#include "app/uimainwindow.h"

#include <QSignalBlocker>

#include "app/msgbox.h"
#include "dialogs/uiaddaccount.h"
#include "dialogs/uibank.h"
#include "dialogs/uiitemofinexp.h"
#include "dialogs/uiperson.h"
#include "store/money.h"

namespace {

// The ID in column 0 of the row of index; fallback for no row.
int rowId(const QModelIndex &index, int fallback)
{
    if (!index.isValid())
        return fallback;
    return index.model()->index(index.row(), 0).data().toInt();
}

} // namespace

void MainWindow::on_tBtn_AddAcc_clicked()
{
    addaccount dialog(this);
    dialog.setWindowTitle(tr("Add Account"));
    if (dialog.exec() != QDialog::Accepted)
        return;

    const QStringList r = dialog.strSqlExec();
    if (r.size() < 18)
        return;
    const QString name = r.at(0);
    const QString source = r.at(9);
    const int type = Database::intOf(r.at(3));
    const QString owner = dialog.ownerName();

    // Table, property row and first record belong together: all or nothing.
    bool ok = false;
    {
        SqlTransaction transaction;
        ok = transaction.isActive() && dataBase.createAccTable(type, name) && dataBase.insert(r);
        if (ok && type != 3 && type != 4) {
            // A transfer moves a positive amount; an opening of 0 is a plain record.
            qint64 opening = 0;
            Money::parseAmount(r.at(10), &opening);
            if (!source.isEmpty() && opening > 0 && dataBase.accpropIsexist(source)) {
                const QStringList request = {r.at(11), r.at(10), source, name, owner, tr("Add Open Account Records")};
                // Any answer but 0 counts as done: 4 (a debit and credit
                // source) writes nothing and still keeps the account.
                ok = dataBase.transfer(request) != 0;
            } else {
                QStringList record;
                record << r.at(11) << QStringLiteral("16") << r.at(10) << QStringLiteral("0") << r.at(7)
                       << QStringLiteral("0") << tr("Initial amount") << r.at(17) << QStringLiteral("Unknown")
                       << r.at(9) << QStringLiteral("1") << QStringLiteral("Unknown") << owner << owner
                       << r.at(16) << QString() << r.at(16) << QString() << QString() << QString() << r.at(1)
                       << QStringLiteral("9") << QStringLiteral("9");
                while (record.size() < 46)
                    record << QString();
                record << name << QStringLiteral("-1");
                ok = dataBase.insert(name, type, record);
            }
        }
        if (ok)
            ok = transaction.commit();
    }

    if (!ok) {
        log.debug(tr("add account failed"));
        statusBar()->showMessage(tr("add account failed"));
        MsgBox::critical(this, tr("Add Account"),
                         tr("\nThe account could not be created! \n Please check program directory debug.log for "
                            "error messages"));
        return;
    }
    modelMenu.clear();
    modelMenu.set();
    showaccmenu(0);
    refreshPropLists();
    log.debug(tr("add account success"));
    statusBar()->showMessage(tr("add account success"));
}

// --- Categories -------------------------------------------------------------

void MainWindow::on_pBtn_inExpNew_clicked()
{
    itemofinexp dialog(this);
    dialog.setWindowTitle(tr("Add Category"));
    if (dialog.exec() == QDialog::Accepted && dialog.sfflag())
        modelItem.sort(1, Qt::AscendingOrder);
}

void MainWindow::on_pBtn_inExpModi_clicked()
{
    on_tView_itemOfInExp_doubleClicked(tView_itemOfInExp->currentIndex());
}

void MainWindow::on_tView_itemOfInExp_doubleClicked(const QModelIndex &index)
{
    itemofinexp dialog(this, rowId(index, 0));
    dialog.setWindowTitle(tr("Modify Category"));
    if (dialog.exec() == QDialog::Accepted && dialog.sfflag())
        modelItem.sort(1, Qt::AscendingOrder);
}

void MainWindow::on_pBtn_inExpDel_clicked()
{
    const QModelIndex index = tView_itemOfInExp->currentIndex();
    if (!index.isValid())
        return;
    if (MsgBox::question(this, tr("Delete Records Tips"), tr("\nTo confirm the deletion of the Category records?"),
                         QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton)
        != QMessageBox::Yes)
        return;
    if (dataBase.itemdel(rowId(index, 0)))
        modelItem.sort(1, Qt::AscendingOrder);
}

// --- Persons ----------------------------------------------------------------

void MainWindow::on_pBtn_personNew_clicked()
{
    person dialog(this);
    dialog.setWindowTitle(tr("Add Personnel"));
    if (dialog.exec() == QDialog::Accepted && dialog.strSqlExec()) {
        modelPerson.sort(0, Qt::AscendingOrder);
        refreshPropLists();
    }
}

void MainWindow::on_pBtn_personModify_clicked()
{
    on_tView_accoweners_doubleClicked(tView_accoweners->currentIndex());
}

void MainWindow::on_tView_accoweners_doubleClicked(const QModelIndex &index)
{
    person dialog(this, rowId(index, 0));
    dialog.setWindowTitle(tr("Modify Personnel"));
    if (dialog.exec() == QDialog::Accepted && dialog.strSqlExec()) {
        modelPerson.sort(0, Qt::AscendingOrder);
        refreshPropLists();
    }
}

void MainWindow::on_pBtn_personDel_clicked()
{
    const QModelIndex index = tView_accoweners->currentIndex();
    if (!index.isValid())
        return;
    if (MsgBox::question(this, tr("Delete Records Tips"), tr("\nTo confirm the deletion of the personnel records?"),
                         QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton)
        != QMessageBox::Yes)
        return;
    if (dataBase.persondel(rowId(index, 0))) {
        modelPerson.sort(0, Qt::AscendingOrder);
        refreshPropLists();
    }
}

// --- Banks ------------------------------------------------------------------

void MainWindow::on_pBtn_organnew_clicked()
{
    Bank dialog(this);
    dialog.setWindowTitle(tr("Add Bank"));
    if (dialog.exec() == QDialog::Accepted && dialog.strSqlExec()) {
        modelOrgan.sort(0, Qt::AscendingOrder);
        refreshPropLists();
    }
}

void MainWindow::on_pBtn_organmodify_clicked()
{
    on_tView_organ_doubleClicked(tView_organ->currentIndex());
}

void MainWindow::on_tView_organ_doubleClicked(const QModelIndex &index)
{
    Bank dialog(this, rowId(index, 0));
    dialog.setWindowTitle(tr("Modify Bank"));
    if (dialog.exec() == QDialog::Accepted && dialog.strSqlExec()) {
        modelOrgan.sort(0, Qt::AscendingOrder);
        refreshPropLists();
    }
}

void MainWindow::on_pBtn_organdel_clicked()
{
    const QModelIndex index = tView_organ->currentIndex();
    if (!index.isValid())
        return;
    if (MsgBox::question(this, tr("Delete Records Tips"), tr("\nTo confirm the deletion of the Bank records?"),
                         QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton)
        != QMessageBox::Yes)
        return;
    if (dataBase.bankdel(rowId(index, 0))) {
        modelOrgan.sort(0, Qt::AscendingOrder);
        refreshPropLists();
    }
}

void MainWindow::on_cBox_bank_currentIndexChanged(const QString &text)
{
    cBox_bankAdd->clear();
    if (!text.isEmpty())
        cBox_bankAdd->addItems(dataBase.bankaddlist(text));
}

void MainWindow::on_cBox_bankAdd_currentIndexChanged(const QString &text)
{
    if (text.isEmpty()) {
        lEdit_bankTel->clear();
        lEdit_bankContact->clear();
        return;
    }
    const QStringList branch = dataBase.bankinfo(dataBase.bankaddidinfo(text));
    lEdit_bankTel->setText(branch.value(4));
    lEdit_bankContact->setText(branch.value(5));
}

// --- Account properties -------------------------------------------------------

void MainWindow::refreshPropLists()
{
    {
        const QString owner = cBox_accOwners->currentText();
        const QSignalBlocker blocker(cBox_accOwners);
        cBox_accOwners->clear();
        cBox_accOwners->addItems(dataBase.accpersonlist());
        cBox_accOwners->setCurrentIndex(cBox_accOwners->findText(owner));
    }
    {
        const QString group = cBox_accGroup->currentText();
        const QSignalBlocker blocker(cBox_accGroup);
        cBox_accGroup->clear();
        cBox_accGroup->addItems(dataBase.accgrouplist());
        const int at = cBox_accGroup->findText(group);
        cBox_accGroup->setCurrentIndex(at);
        if (at < 0)
            cBox_accGroup->setEditText(group);
    }
    const QString bank = cBox_bank->currentText();
    const QString address = cBox_bankAdd->currentText();
    {
        const QSignalBlocker blocker(cBox_bank);
        cBox_bank->clear();
        cBox_bank->addItems(dataBase.banklist());
        cBox_bank->setCurrentIndex(cBox_bank->findText(bank));
    }
    // The chosen bank's branches may have changed too.
    on_cBox_bank_currentIndexChanged(cBox_bank->currentText());
    cBox_bankAdd->setCurrentIndex(cBox_bankAdd->findText(address));
}

void MainWindow::showaccprop()
{
    refreshPropLists();
    const QStringList p = dataBase.accpropinfo(currentAccount);
    if (p.size() < 17)
        return;
    lEdit_accName->setText(p.at(1));
    lEdit_accMemo->setText(p.at(2));
    lEdit_accNumber->setText(p.at(3));
    lEdit_accType->setText(dataBase.acctypeidtotext(currentAccountType));
    cBox_accCurrency->setCurrentIndex(Database::intOf(p.at(5)));
    lEdit_InterestRates->setText(p.at(8));
    // The owner is the person whose ID is stored, wherever the list shows it.
    const QStringList owner = dataBase.person(Database::intOf(p.at(9)));
    cBox_accOwners->setCurrentIndex(owner.size() > 1 ? cBox_accOwners->findText(owner.at(1)) : -1);
    lEdit_initAcc->setText(p.at(11));
    lEdit_accDate->setText(p.at(12));
    cBox_accGroup->setCurrentIndex(cBox_accGroup->findText(p.at(13)));
    checkBox_closeAcc->setChecked(Database::intOf(p.at(14)) != 0);
    // Computed from the records, so a book whose stored figure was written
    // by an older version shows the balance its ledger adds up to.
    lEdit_accBalances->setText(Money::centsText(Money::toCents(dataBase.accountbalance(currentAccount))));
    lEdit_lastExch->setText(p.at(16));
    // Choosing the bank refills its branches, so the bank goes first; the
    // branch is the one whose ID is stored.
    cBox_bank->setCurrentIndex(cBox_bank->findText(p.at(6)));
    const int branchId = Database::intOf(p.at(7));
    int branch = -1;
    for (int i = 1; i < cBox_bankAdd->count() && branch < 0; ++i) {
        if (dataBase.bankaddidinfo(cBox_bankAdd->itemText(i)) == branchId)
            branch = i;
    }
    cBox_bankAdd->setCurrentIndex(branch);
}

void MainWindow::on_pBtn_updateAccPorp_clicked()
{
    updateAccBalances(0);

    const QString newName = lEdit_accName->text().trimmed();
    if (newName != currentAccount) {
        if (!dataBase.updateaccname(currentAccount, newName)) {
            MsgBox::critical(nullptr, tr("Update failed"),
                             tr("\nUpdate Account name failed! \n Please check program directory debug.log for error "
                                "messages"));
            return;
        }
        currentAccount = newName;
        // The ledger's query still names the old table.
        modelBill.setQuery(currentAccount, currentAccountType);
        modelMenu.clear();
        modelMenu.set();
        showaccmenu(0);
    }

    const QStringList p = dataBase.accpropinfo(currentAccount);
    // Without a property row there is nothing to write to (an empty ID would
    // read as 0 and overwrite another account).
    if (p.value(0).isEmpty()) {
        MsgBox::critical(nullptr, tr("Update failed"),
                         tr("\nUpdate Account Properties failed! \n Please check program directory debug.log for "
                            "error messages"));
        return;
    }
    const QString owner = cBox_accOwners->currentIndex() > 0 ? cBox_accOwners->currentText() : QString();
    const int ownerId = owner.isEmpty() ? 0 : qMax(0, dataBase.accpersonid(owner));
    const QStringList update = {p.value(0),
                                lEdit_accMemo->text(),
                                lEdit_accNumber->text(),
                                QString::number(cBox_accCurrency->currentIndex()),
                                cBox_bank->currentText(),
                                QString::number(dataBase.bankaddidinfo(cBox_bankAdd->currentText())),
                                lEdit_InterestRates->text(),
                                QString::number(ownerId),
                                cBox_accGroup->currentText(),
                                checkBox_closeAcc->isChecked() ? QStringLiteral("1") : QStringLiteral("0")};
    if (!dataBase.updateaccprop(update)) {
        MsgBox::critical(nullptr, tr("Update failed"),
                         tr("\nUpdate Account Properties failed! \n Please check program directory debug.log for "
                            "error messages"));
        return;
    }
    refreshPropLists();
}

void MainWindow::updateAccBalances(int zero)
{
    // The same figure the store keeps after every record write.
    const double balance = zero ? 0 : dataBase.accountbalance(currentAccount);
    if (!dataBase.accbalances(currentAccount, balance))
        MsgBox::critical(this, tr("Update failed"),
                         tr("\nUpdate account balances failed! \n Please check program directory debug.log for error "
                            "messages"));
}
