// New accounts, categories, persons, banks and the account properties page.
#include "app/uimainwindow.h"

#include <QCoreApplication>
#include <QSignalBlocker>

#include "app/msgbox.h"
#include "dialogs/amountcheck.h"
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

// Whether a row is chosen; otherwise a box says what to choose.
bool chosen(QWidget *parent, const QModelIndex &index, const QString &what)
{
    if (index.isValid())
        return true;
    MsgBox::information(parent, QCoreApplication::translate("MainWindow", "Information"), what);
    return false;
}

// The box for a store call that failed for a reason logged in debug.log.
void storeFailed(QWidget *parent, const QString &title)
{
    MsgBox::critical(parent, title,
                     QCoreApplication::translate("MainWindow",
                                                 "\nThe book could not be read or changed! \n Please check program "
                                                 "directory debug.log for error messages"));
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
    QString failure = tr("\nThe account could not be created! \n Please check program directory debug.log for "
                         "error messages");
    bool ok = false;
    {
        SqlTransaction transaction;
        ok = transaction.isActive() && dataBase.createAccTable(type, name) && dataBase.insert(r);
        if (ok && type != 3 && type != 4) {
            // A transfer moves a positive amount; an opening of 0 is a plain record.
            qint64 opening = 0;
            Money::parseAmount(r.at(10), &opening);
            if (!source.isEmpty() && opening > 0) {
                const QStringList request = {r.at(11), r.at(10), source, name, owner, tr("Add Open Account Records")};
                // Only 1 is a written pair; every other answer wrote nothing.
                switch (dataBase.transfer(request)) {
                case 1:
                    break;
                case 2:
                    ok = false;
                    failure = tr("\nThe account could not be created: the source of funds %1 does not exist.")
                                  .arg(source);
                    break;
                case 4:
                    ok = false;
                    failure = tr("\nThe account could not be created: a debit and credit account can not be the "
                                 "source of funds.");
                    break;
                default:
                    ok = false;
                    break;
                }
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
        MsgBox::critical(this, tr("Add Account"), failure);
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
    // Without a row the dialog would open the root category.
    if (!chosen(this, index, tr("\nSelect the category to modify in the category list first.")))
        return;
    itemofinexp dialog(this, rowId(index, 0));
    dialog.setWindowTitle(tr("Modify Category"));
    if (dialog.exec() == QDialog::Accepted && dialog.sfflag())
        modelItem.sort(1, Qt::AscendingOrder);
}

void MainWindow::on_pBtn_inExpDel_clicked()
{
    const QModelIndex index = tView_itemOfInExp->currentIndex();
    if (!chosen(this, index, tr("\nSelect the category to delete in the category list first.")))
        return;
    const int id = rowId(index, 0);
    if (dataBase.iteminfo(id).value(6) != QLatin1String("1")) {
        MsgBox::critical(this, tr("Warning"), tr("\nCan not delete the system built-in categories"));
        return;
    }
    int records = 0;
    int children = 0;
    const int uses = dataBase.itemuses(id, &records, &children);
    if (uses < 0) {
        storeFailed(this, tr("Delete Records Tips"));
        return;
    }
    if (uses > 0) {
        QString text;
        if (records > 0)
            text += tr("\n%1 records use this category. Give them another category first (Modify Transaction).")
                        .arg(records);
        if (children > 0)
            text += tr("\n%1 subcategories belong to this category. Move them to another category first "
                       "(Modify Category).")
                        .arg(children);
        MsgBox::information(this, tr("Information"), tr("\nThe category is in use and cannot be deleted.") + text);
        return;
    }
    if (MsgBox::question(this, tr("Delete Records Tips"), tr("\nTo confirm the deletion of the Category records?"),
                         QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton)
        != QMessageBox::Yes)
        return;
    if (!dataBase.itemdel(id)) {
        storeFailed(this, tr("Delete Records Tips"));
        return;
    }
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
    if (!chosen(this, index, tr("\nSelect the person to modify in the person list first.")))
        return;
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
    if (!chosen(this, index, tr("\nSelect the person to delete in the person list first.")))
        return;
    const int id = rowId(index, 0);
    const int uses = dataBase.personuses(id);
    if (uses < 0) {
        storeFailed(this, tr("Delete Records Tips"));
        return;
    }
    if (uses > 0) {
        MsgBox::information(this, tr("Information"),
                            tr("\n%1 accounts belong to this person, so the person cannot be deleted.\nChoose "
                               "another owner in their Account Properties first.")
                                .arg(uses));
        return;
    }
    if (MsgBox::question(this, tr("Delete Records Tips"), tr("\nTo confirm the deletion of the personnel records?"),
                         QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton)
        != QMessageBox::Yes)
        return;
    if (!dataBase.persondel(id)) {
        storeFailed(this, tr("Delete Records Tips"));
        return;
    }
    modelPerson.sort(0, Qt::AscendingOrder);
    refreshPropLists();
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
    if (!chosen(this, index, tr("\nSelect the bank to modify in the bank list first.")))
        return;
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
    if (!chosen(this, index, tr("\nSelect the bank to delete in the bank list first.")))
        return;
    const int id = rowId(index, 0);
    const int uses = dataBase.bankuses(id);
    if (uses < 0) {
        storeFailed(this, tr("Delete Records Tips"));
        return;
    }
    if (uses > 0) {
        MsgBox::information(this, tr("Information"),
                            tr("\n%1 accounts use this bank branch, so it cannot be deleted.\nChoose another "
                               "branch in their Account Properties first.")
                                .arg(uses));
        return;
    }
    if (MsgBox::question(this, tr("Delete Records Tips"), tr("\nTo confirm the deletion of the Bank records?"),
                         QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton)
        != QMessageBox::Yes)
        return;
    if (!dataBase.bankdel(id)) {
        storeFailed(this, tr("Delete Records Tips"));
        return;
    }
    modelOrgan.sort(0, Qt::AscendingOrder);
    refreshPropLists();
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
    const QStringList branch = dataBase.bankinfo(dataBase.bankaddidinfo(cBox_bank->currentText(), text));
    lEdit_bankTel->setText(branch.value(4));
    lEdit_bankContact->setText(branch.value(5));
}

// --- Account properties -------------------------------------------------------

void MainWindow::refreshPropLists()
{
    {
        const int currency = cBox_accCurrency->currentIndex();
        const int unit = cBox_unit->currentIndex();
        const QStringList currencies = dataBase.acccurrencylist();
        const QSignalBlocker blocker(cBox_accCurrency);
        const QSignalBlocker unitBlocker(cBox_unit);
        cBox_accCurrency->clear();
        cBox_accCurrency->addItems(currencies);
        cBox_accCurrency->setCurrentIndex(currency >= 0 && currency < currencies.size() ? currency : 0);
        cBox_unit->clear();
        cBox_unit->addItems(currencies);
        cBox_unit->setCurrentIndex(unit >= 0 && unit < currencies.size() ? unit : 0);
    }
    {
        // "No owner" is an entry of its own (-1): 0 is a person's ID.
        const QVariant owner = cBox_accOwners->currentData();
        const QSignalBlocker blocker(cBox_accOwners);
        cBox_accOwners->clear();
        cBox_accOwners->addItem(tr("No owner"), -1);
        const QStringList persons = dataBase.accpersonlist();
        for (const QString &name : persons.mid(1))
            cBox_accOwners->addItem(name, dataBase.accpersonid(name));
        cBox_accOwners->setCurrentIndex(owner.isValid() ? cBox_accOwners->findData(owner) : -1);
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
    // The owner is the person whose ID is stored, wherever the list shows it;
    // an ID of no person (-1 is written for "no owner") shows "No owner".
    const int owner = qMax(0, cBox_accOwners->findData(Database::intOf(p.at(9))));
    cBox_accOwners->setCurrentIndex(owner);
    lEdit_initAcc->setText(Money::centsText(Money::toCents(p.at(11).toDouble())));
    // A debit and credit account has no initial amount.
    lEdit_initAcc->setReadOnly(currentAccountType == 4);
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
    const QStringList branch = dataBase.bankinfo(Database::intOf(p.at(7)));
    const bool ofBank = !p.at(6).isEmpty() && branch.value(1) == p.at(6);
    cBox_bankAdd->setCurrentIndex(ofBank ? cBox_bankAdd->findText(branch.value(3)) : -1);
}

void MainWindow::on_pBtn_updateAccPorp_clicked()
{
    const QStringList stored = dataBase.accpropinfo(currentAccount);
    // Without a property row there is nothing to write to (an empty ID would
    // read as 0 and overwrite another account).
    if (stored.value(0).isEmpty()) {
        MsgBox::critical(nullptr, tr("Update failed"),
                         tr("\nUpdate Account Properties failed! \n Please check program directory debug.log for "
                            "error messages"));
        return;
    }
    const QString newName = lEdit_accName->text().trimmed();
    if (newName != currentAccount) {
        const QString problem = dataBase.accountNameProblem(newName);
        if (!problem.isEmpty()) {
            MsgBox::critical(nullptr, tr("Update failed"), tr("\nUpdate Account name failed! \n%1").arg(problem));
            lEdit_accName->setFocus();
            return;
        }
    }
    if (!FieldCheck::decimal(this, lEdit_InterestRates, tr("Interest Rate"), FieldCheck::AllowEmpty))
        return;
    qint64 initial = 0;
    if (!lEdit_initAcc->isReadOnly()
        && !FieldCheck::amount(this, lEdit_initAcc, currentAccountType == 3 ? tr("Credit Limit") : tr("Initial Amount"),
                               FieldCheck::None, &initial))
        return;
    // The initial amount is kept with the record that carries it, before the
    // balance is computed again from the ledger.
    if (!lEdit_initAcc->isReadOnly() && Money::toCents(stored.value(11).toDouble()) != initial) {
        QString problem;
        if (!dataBase.updateaccinit(currentAccount, initial, &problem)) {
            MsgBox::critical(nullptr, tr("Update failed"),
                             tr("\nThe initial amount can not be changed: %1").arg(problem));
            lEdit_initAcc->setFocus();
            return;
        }
    }

    updateAccBalances(0);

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
    }

    const QStringList p = dataBase.accpropinfo(currentAccount);
    if (p.value(0).isEmpty()) {
        MsgBox::critical(nullptr, tr("Update failed"),
                         tr("\nUpdate Account Properties failed! \n Please check program directory debug.log for "
                            "error messages"));
        return;
    }
    const int branchId = dataBase.bankaddidinfo(cBox_bank->currentText(), cBox_bankAdd->currentText());
    const QVariant ownerData = cBox_accOwners->currentData();
    const int ownerId = ownerData.isValid() ? ownerData.toInt() : -1;
    // Without a currency entry the stored one stays.
    const int currency = cBox_accCurrency->currentIndex();
    const QStringList update = {p.value(0),
                                lEdit_accMemo->text(),
                                lEdit_accNumber->text(),
                                currency >= 0 ? QString::number(currency) : p.value(5),
                                cBox_bank->currentText(),
                                QString::number(branchId),
                                lEdit_InterestRates->text(),
                                QString::number(ownerId),
                                cBox_accGroup->currentText(),
                                checkBox_closeAcc->isChecked() ? QStringLiteral("1") : QStringLiteral("0")};
    const bool written = dataBase.updateaccprop(update);
    // The tree shows names and groups: build it again after a rename or a
    // group change (also when the rest failed, the rename stands).
    modelMenu.clear();
    modelMenu.set();
    showaccmenu(0);
    if (!written) {
        MsgBox::critical(nullptr, tr("Update failed"),
                         tr("\nUpdate Account Properties failed! \n Please check program directory debug.log for "
                            "error messages"));
        return;
    }
    refreshPropLists();
    showaccprop();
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
