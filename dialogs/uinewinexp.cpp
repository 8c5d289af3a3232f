// The transaction dialog: its two modes, its lists and its save buttons.
#include "dialogs/uinewinexp.h"

#include <QEvent>

#include "support/clock.h"
#include "support/msgbox.h"

namespace {

QStringList entriesOf(const QList<Database::CategoryChoice> &choices)
{
    QStringList out;
    for (const Database::CategoryChoice &choice : choices)
        out << choice.entry;
    return out;
}

} // namespace

NewInExp::NewInExp(QWidget *parent, const QString &name)
    : QDialog(parent)
{
    setupUi(this);
    loadLists();
    cBox_accInExp->addItems(accNames);
    log.debug(tr("category"), entriesOf(cashItems));
    accName = name;
    accType = 99;
    swipeTypeId = 9;
    purchaseTypeId = 9;
    mode = 0;
    initInface(0);
}

NewInExp::NewInExp(QWidget *parent, const QString &name, int id)
    : QDialog(parent)
{
    setupUi(this);
    loadLists();
    cBox_accInExp->addItems(accNames);
    accName = name;
    accType = 99;
    recordId = id;
    swipeTypeId = 9;
    purchaseTypeId = 9;
    mode = 1;
    initInface(1);
}

NewInExp::~NewInExp() = default;

void NewInExp::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi(this);
}

void NewInExp::loadLists()
{
    accNames = dataBase.accnamelist();
    accTypeIds = dataBase.accnametypeidlist();
    cashItems = dataBase.categorychoices(0);
    passbookActions = dataBase.categorychoices(1);
    bankCardActions = dataBase.categorychoices(2);
    debitCreditActions = dataBase.categorychoices(4);
    persons = dataBase.accpersonlist();
    grades = dataBase.accgradelist();
}

void NewInExp::initInface(int which)
{
    recordInfo.clear();
    log.set(Logfile::File);
    dEdit_exchangeDate->setDateTime(Clock::now());
    if (!accName.isEmpty()) {
        const int index = cBox_accInExp->findText(accName, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index >= 0)
            cBox_accInExp->setCurrentIndex(index);
    }
    gBox_PurchaseType->setEnabled(false);
    cBox_Credit->addItems(grades);
    cBox_Credit->setCurrentIndex(2);
    cBox_AttitudeOfService->addItems(grades);
    cBox_AttitudeOfService->setCurrentIndex(2);
    if (which == 1)
        loadRecord();
}


void NewInExp::showFailure(int code, bool saveAndAdd)
{
    const bool change = mode == 1 && !saveAndAdd;
    if (code == 1) {
        MsgBox::information(this, tr("Information"),
                            saveAndAdd ? tr("\ntransaction insert failed!")
                                : change ? tr("\n The transaction record update failed!")
                                         : tr("\n transaction insert failed!")
                                    + Database::failureNote());
        return;
    }
    QString text;
    if (change) {
        text = code == 3 ? tr("\nThe transaction details could not be saved, so the change was not saved either; "
                              "the record is as it was.")
                         : tr("\nThe Swipe The Card record could not be saved, so the change was not saved either; "
                              "the record is as it was.");
    } else {
        text = code == 3 ? tr("\nThe transaction details could not be saved, so the transaction was not saved "
                              "either; nothing was written.")
                         : tr("\nThe Swipe The Card record could not be saved, so the transaction was not saved "
                              "either; nothing was written.");
    }
    MsgBox::information(this, tr("Information"),
                        text + tr("\n Please check program directory debug.log for error messages")
                            + Database::failureNote());
}

void NewInExp::on_pBtn_saveAndNew_clicked()
{
    if (cBox_accInExp->currentText().isEmpty()) {
        MsgBox::information(this, tr("Information"),
                            tr("\nPlease select the account in order to correctly add the transaction record!"));
        return;
    }
    if (!controlcheck())
        return;
    const int code = insert();
    switch (code) {
    case 1:
    case 3:
    case 5:
        showFailure(code, true);
        break;
    case 6:
        break;
    default:
        lEdit_money->clear();
        lEdit_description->clear();
        lEdit_amount->clear();
        lEdit_nameOfCommodity->clear();
        lEdit_Operator->clear();
        lEdit_purpose->clear();
        lEdit_shareIn->clear();
        dEdit_exchangeDate->setDateTime(dEdit_exchangeDate->dateTime().addSecs(20));
        break;
    }
}

void NewInExp::on_pBtn_saveAndClose_clicked()
{
    if (cBox_accInExp->currentText().isEmpty()) {
        MsgBox::information(this, tr("Information"),
                            tr("\nPlease select the account in order to correctly add the transaction record!"));
        return;
    }
    if (!controlcheck())
        return;
    const int code = mode == 0 ? insert() : update();
    switch (code) {
    case 0:
    case 2:
    case 4:
        saved = true;
        accept();
        break;
    case 6:
        saved = false;
        break;
    case 1:
    case 3:
    case 5:
        showFailure(code, false);
        break;
    default:
        close();
        break;
    }
}

void NewInExp::on_pBtn_cancel_clicked()
{
    close();
}

