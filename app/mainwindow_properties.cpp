// The account properties page: the shown account's properties, their lists,
// saving them, and the stored balance.
#include "app/uimainwindow.h"
#include "store/undohistory.h"

#include <QScopeGuard>

#include <QSignalBlocker>

#include "dialogs/amountcheck.h"
#include "store/money.h"
#include "support/msgbox.h"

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
    showBalanceHeader();
}

void MainWindow::on_pBtn_updateAccPorp_clicked()
{
    if (session.refusesWrites(this))
        return;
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
    // What is written from here on is one step, kept also when a later part
    // fails (a rename stands without the rest).
    UndoStep step(tr("Change properties of %1").arg(currentAccount));
    const auto keep = qScopeGuard([&step] { step.commit(); });
    // The initial amount is kept with the record that carries it, before the
    // balance is computed again from the ledger.
    if (!lEdit_initAcc->isReadOnly() && Money::toCents(stored.value(11).toDouble()) != initial) {
        QString problem;
        if (!dataBase.updateaccinit(currentAccount, initial, &problem)) {
            MsgBox::critical(nullptr, tr("Update failed"),
                             tr("\nThe initial amount can not be changed: %1").arg(problem)
                                 + Database::failureNote());
            lEdit_initAcc->setFocus();
            return;
        }
    }

    updateAccBalances(0);

    if (newName != currentAccount) {
        if (!dataBase.updateaccname(currentAccount, newName)) {
            MsgBox::critical(nullptr, tr("Update failed"),
                             tr("\nUpdate Account name failed! \n Please check program directory debug.log for error "
                                "messages")
                                 + Database::failureNote());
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
                            "error messages")
                             + Database::failureNote());
        return;
    }
    refreshPropLists();
    showaccprop();
}

void MainWindow::updateAccBalances(int zero)
{
    // The same figure the store keeps after every record write.
    const double balance = zero ? 0 : dataBase.accountbalance(currentAccount);
    Database::forgetFailure();
    if (!dataBase.accbalances(currentAccount, balance))
        MsgBox::critical(this, tr("Update failed"),
                         tr("\nUpdate account balances failed! \n Please check program directory debug.log for error "
                            "messages")
                             + Database::failureNote());
}

