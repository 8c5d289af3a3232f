/*
 * Asks for a transfer between two accounts, from lists loaded once in the constructor. The account
 * names and their type IDs are two lists read in matching order, so a combo box index picks from
 * both. Saving checks the accounts and the amount, then fills request with six strings for the
 * caller to read through strSqlExec. Cancelling leaves request empty.
 */
#include "dialogs/uitransfer.h"

#include <QEvent>

#include "support/clock.h"
#include "support/msgbox.h"
#include "dialogs/amountcheck.h"
#include "store/money.h"

Transfer::Transfer(QWidget *parent)
    : QDialog(parent)
{
    setupUi(this);
    log.set(Logfile::File);
    accNames = dataBase.accnamelist();
    // Entry i is the type ID of account i in accNames; the checks below index it by combo box
    // position.
    accTypeIds = dataBase.accnametypeidlist();
    persons = dataBase.accpersonlist();
    initface();
}

Transfer::~Transfer() = default;

void Transfer::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi(this);
}

void Transfer::initface()
{
    cBox_transferOut->addItems(accNames);
    cBox_transferIn->addItems(accNames);
    cBox_operationer->addItems(persons);
    dEdit_dateTime->setDateTime(Clock::now());
}

void Transfer::on_pBtn_saveAndClose_clicked()
{
    const QString title = tr("Information");
    // Both boxes list the same names, so the same index means the same account.
    if (cBox_transferOut->currentIndex() == cBox_transferIn->currentIndex()) {
        log.debug(tr("In the account can not transfer..."));
        MsgBox::warning(this, title, tr("\nIn the account can not transfer..."));
        cBox_transferIn->setFocus();
        return;
    }
    // value() gives an empty string for an index beyond the list, which passes this check; an
    // account of type ID "4" on either side refuses the transfer.
    if (accTypeIds.value(cBox_transferIn->currentIndex()) == QLatin1String("4")
        || accTypeIds.value(cBox_transferOut->currentIndex()) == QLatin1String("4")) {
        MsgBox::warning(this, title, tr("\nDebit and Credit account can not transfer..."));
        cBox_transferIn->setFocus();
        return;
    }
    if (lEdit_transferMoney->text().isEmpty()) {
        MsgBox::warning(this, title, tr("\nThe amount is empty!"));
        lEdit_transferMoney->setFocus();
        return;
    }
    // The direction comes from the two accounts: only a positive amount
    // makes sense.
    qint64 cents = 0;
    // The field's label is handed on for use in a message; on failure the function returns without
    // accepting, and on success cents holds the amount.
    if (!FieldCheck::amount(this, lEdit_transferMoney, lab_transferMoney->text().trimmed(), FieldCheck::PositiveOnly,
                            &cents))
        return;
    // Cleared so a second save does not append to the fields of an earlier one.
    request.clear();
    // The date goes in ISO order with seconds, and the amount as text made from the cents.
    request << dEdit_dateTime->dateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) << Money::centsText(cents)
            << cBox_transferOut->currentText() << cBox_transferIn->currentText() << cBox_operationer->currentText()
            << lEdit_Description->text();
    accept();
}

void Transfer::on_pBtn_cancel_clicked()
{
    close();
}
