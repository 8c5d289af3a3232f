#include "dialogs/uinewinexp.h"

#include <QEvent>

#include "app/clock.h"
#include "app/msgbox.h"
#include "dialogs/amountcheck.h"

namespace {

const QString dateFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

// A category list entry without its sign and group indent.
QString bareName(QString entry)
{
    if (entry.startsWith(QLatin1Char('+')) || entry.startsWith(QLatin1Char('-')))
        entry.remove(0, 1);
    entry.remove(QStringLiteral("    "));
    return entry;
}

// Selects the entry with exactly this text; an editable combo that has no
// such entry shows the text as typed, so a reload keeps what was stored.
void selectExact(QComboBox *box, const QString &text)
{
    const int index = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0)
        box->setCurrentIndex(index);
    else if (box->isEditable())
        box->setEditText(text);
}

void setRowVisible(QWidget *label, QWidget *field, bool visible)
{
    label->setVisible(visible);
    field->setVisible(visible);
}

bool isNonZero(const QString &amount)
{
    return amount.trimmed().toDouble() != 0.0;
}

} // namespace

NewInExp::NewInExp(QWidget *parent, const QString &name)
    : QDialog(parent)
{
    setupUi(this);
    loadLists();
    cBox_accInExp->addItems(accNames);
    log.debug(tr("category"), cashItems);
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
    cashItems = dataBase.itemofinexplist(1);
    passbookActions = dataBase.accactionpassbooklist();
    bankCardActions = dataBase.accactionbankcardlist();
    debitCreditActions = dataBase.accactiondebitcreditlist();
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

void NewInExp::loadRecord()
{
    recordInfo = dataBase.accreadinfoall(accName, accType, recordId);
    auto at = [this](int position) { return recordInfo.value(position); };

    dEdit_exchangeDate->setDateTime(QDateTime::fromString(at(0), dateFormat));
    loadedIncome = isNonZero(at(2));
    lEdit_money->setText(loadedIncome ? at(2) : at(3));
    lEdit_description->setText(at(20));
    cBox_accInExp->setEnabled(false);

    const int layout = Database::layoutOf(accType);
    if (layout == 1 || layout == 2 || layout == 4)
        cBox_contributive->setEnabled(false);

    const int categoryId = Database::intOf(at(1));
    const QString categoryName = dataBase.itemname(categoryId);
    if (layout == 0 && categoryId <= 17) {
        cBox_itemOfInExp->clear();
        cBox_itemOfInExp->addItem(categoryName);
        cBox_itemOfInExp->setEnabled(false);
    } else {
        // The entry whose name is the category's; only when none is, the
        // last entry containing the name (a group head such as "food" must
        // not turn into the member "dried food").
        int found = -1;
        for (int i = 0; i < cBox_itemOfInExp->count(); ++i) {
            if (bareName(cBox_itemOfInExp->itemText(i)) == categoryName) {
                found = i;
                break;
            }
        }
        if (found < 0 && !categoryName.isEmpty()) {
            for (int i = 0; i < cBox_itemOfInExp->count(); ++i) {
                if (cBox_itemOfInExp->itemText(i).contains(categoryName))
                    found = i;
            }
        }
        if (found >= 0) {
            if (found == cBox_itemOfInExp->currentIndex())
                on_cBox_itemOfInExp_currentIndexChanged(found);
            else
                cBox_itemOfInExp->setCurrentIndex(found);
        }
    }
    loadedCategoryIndex = cBox_itemOfInExp->currentIndex();

    switch (layout) {
    case 0:
        lEdit_nameOfCommodity->setText(at(6));
        lEdit_amount->setText(at(10));
        selectExact(cBox_contributive, at(12));
        lEdit_shareIn->setText(at(15));
        lEdit_purpose->setText(at(18));
        break;
    case 1:
        lEdit_nameOfCommodity->setText(at(7));
        lEdit_amount->setText(at(14));
        lEdit_Operator->setText(at(16));
        break;
    case 2:
        lEdit_nameOfCommodity->setText(at(8));
        lEdit_shareIn->setText(at(11));
        lEdit_Operator->setText(at(14));
        lEdit_amount->setText(at(5));
        selectExact(cBox_contributive, at(46));
        lEdit_purpose->setText(at(19));
        break;
    case 4:
        lEdit_amount->setText(at(4));
        lEdit_purpose->setText(at(13));
        selectExact(cBox_contributive, at(46));
        break;
    default:
        break;
    }

    const int purchase = Database::intOf(at(21));
    if (purchase == 9) {
        rBtn_none->setChecked(true);
    } else if (purchase == 10 || purchase == 11) {
        (purchase == 10 ? rBtn_solidShop : rBtn_networkShop)->setChecked(true);
        lEdit_tName->setText(at(24));
        lEdit_Owner->setText(at(25));
        lEdit_Add->setText(at(26));
        selectExact(cBox_Credit, at(27));
        lEdit_Tel->setText(at(28));
        lEdit_Employee->setText(at(29));
        selectExact(cBox_AttitudeOfService, at(30));
        lEdit_Appraise->setText(at(31));
        lEdit_ScopeOfBusiness->setText(at(32));
    }

    if (Database::intOf(at(22)) == 3) {
        frm_swipecard->setEnabled(true);
        QLineEdit *const fields[] = {lEdit_MerchantName, lEdit_TerminalID, lEdit_Bank,   lEdit_MerchantNO,
                                     lEdit_TransType,    lEdit_ValidData,  lEdit_ItemNO, lEdit_SerialNO,
                                     lEdit_BatchNO,      lEdit_AuthNO};
        for (int i = 0; i < 10; ++i)
            fields[i]->setText(at(34 + i));
    }
}

void NewInExp::on_cBox_accInExp_currentIndexChanged(int index)
{
    if (index < 0)
        return;
    accType = accTypeIds.value(index, QStringLiteral("99")).toInt();
    accName = accNames.value(index);
    const int layout = Database::layoutOf(accType);
    if (accType > 5 || layout < 0)
        return;

    struct Labels {
        const char *amount, *contributive, *nameOfCommodity, *purpose, *shareIn, *oper;
    };
    static const Labels labels[] = {
        {QT_TR_NOOP("Unit"), QT_TR_NOOP("Funder"), QT_TR_NOOP("Item Name"), QT_TR_NOOP("Purpose"),
         QT_TR_NOOP("Share"), QT_TR_NOOP("Operator")},
        {QT_TR_NOOP("Operator"), QT_TR_NOOP("Capital Source"), QT_TR_NOOP("Trade Code"), QT_TR_NOOP("Purpose"),
         QT_TR_NOOP("Share"), QT_TR_NOOP("Auditor")},
        {QT_TR_NOOP("Service Charge"), QT_TR_NOOP("Capital Source"), QT_TR_NOOP("Receiving Bank No."),
         QT_TR_NOOP("HostIndex"), QT_TR_NOOP("Transaction No."), QT_TR_NOOP("Operator/ATM ID")},
        {},
        {QT_TR_NOOP("Interest Rate"), QT_TR_NOOP("Capital Source"), nullptr, QT_TR_NOOP("Personnel"), nullptr,
         nullptr},
    };
    const Labels &l = labels[layout];
    auto setLabel = [](QLabel *label, const char *text) {
        if (text)
            label->setText(tr(text));
    };
    setLabel(lab_amount, l.amount);
    setLabel(lab_contributive, l.contributive);
    setLabel(lab_nameOfCommodity, l.nameOfCommodity);
    setLabel(lab_purpose, l.purpose);
    setLabel(lab_shareIn, l.shareIn);
    setLabel(lab_Operator, l.oper);

    setRowVisible(lab_nameOfCommodity, lEdit_nameOfCommodity, layout != 4);
    setRowVisible(lab_Operator, lEdit_Operator, layout == 1 || layout == 2);
    setRowVisible(lab_shareIn, lEdit_shareIn, layout == 0 || layout == 2);
    setRowVisible(lab_purpose, lEdit_purpose, layout != 1);

    // Only cash accounts record shops; a shop or card slip chosen for the
    // account shown before must not follow the record into this one.
    gBox_Type->setEnabled(layout == 0);
    if (layout != 0 && purchaseTypeId != 9)
        rBtn_none->setChecked(true);
    frm_swipecard->setEnabled(false);
    swipeTypeId = 9;
    lEdit_purpose->setEnabled(layout != 1);

    cBox_contributive->clear();
    cBox_contributive->setEditable(true);
    cBox_contributive->addItems(layout == 0 ? persons : accNames);
    cBox_contributive->setCurrentIndex(1);
    cBox_contributive->setEnabled(true);

    // Filling the categories runs the category handler for the first entry.
    cBox_itemOfInExp->clear();
    cBox_itemOfInExp->setEnabled(true);
    switch (layout) {
    case 0:
        cBox_itemOfInExp->addItems(cashItems);
        break;
    case 1:
        cBox_itemOfInExp->addItems(passbookActions);
        break;
    case 2:
        cBox_itemOfInExp->addItems(bankCardActions);
        break;
    default:
        cBox_itemOfInExp->addItems(debitCreditActions);
        break;
    }
}

void NewInExp::on_cBox_itemOfInExp_currentIndexChanged(int index)
{
    if (index < 0)
        return;
    switch (Database::layoutOf(accType)) {
    case 2:
        if (index <= 2) {
            lab_contributive->setText(index == 0 ? tr("funds from") : index == 1 ? tr("funds to") : tr("Funds transfer"));
            cBox_contributive->setEnabled(true);
            frm_swipecard->setEnabled(false);
            swipeTypeId = 9;
            rBtn_none->setChecked(true);
            gBox_Type->setEnabled(false);
        } else if (index == 3) {
            lab_contributive->setText(tr("Funds transfer"));
            cBox_contributive->setEnabled(false);
            frm_swipecard->setEnabled(true);
            gBox_Type->setEnabled(true);
            swipeTypeId = 3;
        } else {
            lab_contributive->setText(tr("Source of funding"));
            cBox_contributive->setEnabled(false);
            frm_swipecard->setEnabled(false);
            gBox_Type->setEnabled(false);
            swipeTypeId = 9;
            rBtn_none->setChecked(true);
        }
        break;
    case 1:
        lab_contributive->setText(index == 0 ? tr("funds from") : tr("funds to"));
        gBox_Type->setEnabled(false);
        frm_swipecard->setEnabled(false);
        break;
    case 4:
        cBox_contributive->setEnabled(true);
        frm_swipecard->setEnabled(false);
        gBox_Type->setEnabled(false);
        if (index == 0 || index == 3)
            lab_contributive->setText(tr("funds from"));
        else if (index == 1 || index == 2)
            lab_contributive->setText(tr("funds to"));
        break;
    default:
        break;
    }
}

void NewInExp::on_rBtn_none_toggled(bool checked)
{
    if (!checked)
        return;
    gBox_PurchaseType->setEnabled(false);
    purchaseTypeId = 9;
}

void NewInExp::on_rBtn_solidShop_toggled(bool checked)
{
    if (!checked)
        return;
    gBox_PurchaseType->setEnabled(true);
    purchaseTypeId = 10;
    lab_Credit->setText(tr("Reputation"));
    lab_Add->setText(tr("Address"));
}

void NewInExp::on_rBtn_networkShop_toggled(bool checked)
{
    if (!checked)
        return;
    gBox_PurchaseType->setEnabled(true);
    purchaseTypeId = 11;
    lab_Credit->setText(tr("Credit rating"));
    lab_Add->setText(tr("Website"));
}

bool NewInExp::refuse(QWidget *field, const QString &text)
{
    MsgBox::information(this, tr("Information"), text);
    field->setFocus();
    return false;
}

bool NewInExp::controlcheck()
{
    const int layout = Database::layoutOf(accType);

    if (lEdit_money->isEnabled()) {
        if (lEdit_money->text().isEmpty())
            return refuse(lEdit_money, tr("\nThe amount is empty!"));
        if (!isFiniteNumber(lEdit_money->text()))
            return refuse(lEdit_money, tr("\nAmount must be numeric!"));
    }

    if (lEdit_amount->isEnabled()) {
        const QString text = lEdit_amount->text();
        switch (layout) {
        case 1:
            if (text.isEmpty())
                return refuse(lEdit_amount, tr("\nThe Personnel is empty!"));
            break;
        case 0:
            if (text.isEmpty())
                return refuse(lEdit_amount, tr("\nThe Unit  is empty!"));
            if (!isFiniteNumber(text))
                return refuse(lEdit_amount, tr("\nUnit must be numeric!"));
            break;
        case 2:
            if (text.isEmpty())
                return refuse(lEdit_amount, tr("The Service Charge is empty!"));
            if (!isFiniteNumber(text))
                return refuse(lEdit_amount, tr("\nService Charge must be numeric!"));
            break;
        case 4:
            if (text.isEmpty())
                return refuse(lEdit_amount, tr("The Interest Rate is empty!"));
            if (!isFiniteNumber(text))
                return refuse(lEdit_amount, tr("\nInterest Rate must be numeric!"));
            break;
        default:
            break;
        }
    }

    if (layout != 4 && lEdit_nameOfCommodity->isEnabled() && lEdit_nameOfCommodity->text().isEmpty()) {
        if (layout == 0)
            return refuse(lEdit_nameOfCommodity, tr("\nThe Item name is empty!"));
        if (layout == 1)
            return refuse(lEdit_nameOfCommodity, tr("\nThe Trade Code is empty!"));
        if (layout == 2)
            return refuse(lEdit_nameOfCommodity, tr("\nThe Receiving Bank is empty!"));
    }

    if (lEdit_purpose->isEnabled() && lEdit_purpose->text().isEmpty()) {
        if (layout == 0)
            return refuse(lEdit_purpose, tr("\nThe Purpose is empty!"));
        if (layout == 2)
            return refuse(lEdit_purpose, tr("\nThe HostIndex is empty!"));
        if (layout == 4)
            return refuse(lEdit_purpose, tr("\nThe Personnel is empty!"));
    }

    if (lEdit_tName->isEnabled() && lEdit_tName->text().isEmpty()) {
        tWidget_fun->setCurrentIndex(0);
        return refuse(lEdit_tName, tr("\nThe Shop Name is empty!"));
    }

    if (lEdit_MerchantName->isEnabled() && lEdit_MerchantName->text().isEmpty()) {
        tWidget_fun->setCurrentIndex(1);
        return refuse(lEdit_MerchantName, tr("\nThe MerchantName is empty!"));
    }
    return true;
}

bool NewInExp::buildRecordList(bool forUpdate)
{
    recordList.clear();
    shopList.clear();
    cardSlipList.clear();

    const int layout = Database::layoutOf(accType);
    if (accType > 5 || layout < 0)
        return false;

    QString category = cBox_itemOfInExp->currentText();
    bool income = category.startsWith(QLatin1Char('+'));
    if (income)
        category.remove(QLatin1Char('+'));
    else
        category.remove(QLatin1Char('-'));
    category.remove(QStringLiteral("    "));
    // A record opened for a change stays on its side (income or expense)
    // while its category is left as loaded: a transfer's income row keeps
    // its income although "Transfer" is listed as an expense action.
    if (mode == 1 && loadedCategoryIndex >= 0 && cBox_itemOfInExp->currentIndex() == loadedCategoryIndex)
        income = loadedIncome;
    const QString categoryId = dataBase.itemidaction(category).value(0);

    const QString money = lEdit_money->text();
    const QString zero = QStringLiteral("0");
    const QString one = QStringLiteral("1");
    const QString unknown = tr("Unknown");
    const QString purchase = QString::number(purchaseTypeId);
    const QString swipe = QString::number(swipeTypeId);

    // The capital source counts only while the user can choose it. A change
    // never moves the record's link, so it keeps the stored source columns.
    QString source = cBox_contributive->isEnabled() ? cBox_contributive->currentText() : QString();
    QString transferredTo = source;
    if (forUpdate) {
        source = recordInfo.value(9);
        transferredTo = recordInfo.value(17);
    }

    const QString noteIn = tr("save money to") + accName;
    const QString noteOut = accName + tr("withdraw cash");
    const QString note = (layout == 4) != income ? noteIn : noteOut;

    recordList << dEdit_exchangeDate->dateTime().toString(dateFormat) << categoryId << (income ? money : zero)
               << (income ? zero : money);

    switch (layout) {
    case 0:
        recordList << zero << zero << lEdit_nameOfCommodity->text() << QString() << QString() << QString()
                   << lEdit_amount->text() << unknown << cBox_contributive->currentText() << QString()
                   << lEdit_Operator->text() << lEdit_shareIn->text() << lEdit_Operator->text() << QString()
                   << lEdit_purpose->text() << QString();
        break;
    case 1:
        recordList << zero << zero << accName << lEdit_nameOfCommodity->text() << accName << source << one
                   << unknown << dataBase.accperson(accName) << QString() << lEdit_amount->text()
                   << lEdit_shareIn->text() << lEdit_Operator->text() << accName << note << unknown;
        break;
    case 2:
        recordList << lEdit_amount->text() << lEdit_amount->text() << accName << accName
                   << lEdit_nameOfCommodity->text() << source << one << lEdit_shareIn->text()
                   << dataBase.accperson(accName) << QString() << lEdit_Operator->text() << QString()
                   << lEdit_Operator->text() << transferredTo << note << lEdit_purpose->text();
        break;
    default:
        recordList << lEdit_amount->text() << lEdit_amount->text() << accName << accName << accName << source
                   << one << unknown << dataBase.accperson(accName) << lEdit_purpose->text() << unknown
                   << QString() << unknown << accName << note << unknown;
        break;
    }
    recordList << lEdit_description->text() << purchase << swipe;
    return true;
}

void NewInExp::buildShopList(int id)
{
    shopList = {lEdit_tName->text(),         lEdit_Owner->text(),    lEdit_Add->text(),
                cBox_Credit->currentText(),  lEdit_Tel->text(),      lEdit_Employee->text(),
                cBox_AttitudeOfService->currentText(), lEdit_Appraise->text(), lEdit_ScopeOfBusiness->text(),
                accName,                     QString::number(id)};
}

void NewInExp::buildCardSlipList(int id)
{
    cardSlipList = {lEdit_MerchantName->text(), lEdit_TerminalID->text(), lEdit_Bank->text(),
                    lEdit_MerchantNO->text(),   lEdit_TransType->text(),  lEdit_ValidData->text(),
                    lEdit_ItemNO->text(),       lEdit_SerialNO->text(),   lEdit_BatchNO->text(),
                    lEdit_AuthNO->text(),       accName,                  QString::number(id)};
}

int NewInExp::insert()
{
    if (!buildRecordList(false))
        return 1;
    const int layout = Database::layoutOf(accType);
    const int ownId = dataBase.accnextid(accName);
    if (ownId < 0)
        return 1;

    const QString source = recordList.at(9);
    if (layout == 0 || source.isEmpty()) {
        recordList << accName << QStringLiteral("-1");
        // The question is about a source the user left empty; a source that
        // the chosen action does not offer is not asked about.
        if (layout != 0 && cBox_contributive->isEnabled()) {
            const QMessageBox::StandardButton answer = MsgBox::warning(
                this, tr("Information"),
                tr("\nCapital Source for the empty is not recommended to continue, whether to continue?"),
                QMessageBox::Yes | QMessageBox::No);
            if (answer == QMessageBox::No)
                return 6;
            if (answer != QMessageBox::Yes)
                return 1;
        }
        if (!dataBase.insertshort(accName, accType, recordList))
            return 1;
    } else {
        const int sourceType = dataBase.acctypeId(source);
        if (sourceType == 4) {
            MsgBox::critical(this, tr("Information"),
                             tr("\nCurrent account and Debit and Credit account does not have operations!"));
            return 6;
        }
        if (source == accName) {
            MsgBox::critical(this, tr("Information"), tr("\nCapital Source and the current account for the same account!"));
            return 6;
        }
        // Both halves of the pair or neither.
        SqlTransaction pair;
        if (!pair.isActive())
            return 1;
        const int partnerId = dataBase.accnextid(source);
        if (partnerId < 0)
            return 1;
        recordList << source << QString::number(partnerId);
        if (!dataBase.insertshort(accName, accType, recordList))
            return 1;
        // The partner books the amount on the other side, except between
        // debit-credit records, and links back to the row just written.
        QStringList partner = recordList;
        if (layout != 4)
            partner.swapItemsAt(2, 3);
        partner[23] = accName;
        partner[24] = QString::number(ownId);
        // The fee is paid once, by the record it was typed on; the interest
        // rate of a debit-credit record is no charge either.
        partner[5] = QStringLiteral("0");
        if (!dataBase.insertshort(source, sourceType, partner) || !pair.commit())
            return 6;
    }

    int code = 0;
    if (purchaseTypeId != 9) {
        buildShopList(ownId);
        code = dataBase.insert(shopList) ? 2 : 3;
    }
    if (swipeTypeId == 3) {
        buildCardSlipList(ownId);
        code = dataBase.insert(cardSlipList) ? 4 : 5;
    }
    return code;
}

int NewInExp::update()
{
    if (!buildRecordList(true))
        return 1;
    if (!dataBase.update(accName, accType, recordId, recordList))
        return 1;

    int code = 0;
    if (purchaseTypeId != 9) {
        buildShopList(recordId);
        const bool ok = dataBase.delIsps(accName, accType, recordId, 0) ? dataBase.update(shopList)
                                                                         : dataBase.insert(shopList);
        code = ok ? 2 : 3;
    } else {
        code = dataBase.del(accName, recordId, 0) ? 2 : 3;
    }
    if (swipeTypeId == 3) {
        buildCardSlipList(recordId);
        const bool ok = dataBase.delIsps(accName, accType, recordId, 1) ? dataBase.update(cardSlipList)
                                                                         : dataBase.insert(cardSlipList);
        code = ok ? 4 : 5;
    } else {
        code = dataBase.del(accName, recordId, 1) ? 4 : 5;
    }
    return code;
}

void NewInExp::showFailure(int code, bool saveAndAdd)
{
    QString text;
    if (saveAndAdd) {
        if (code == 1)
            text = tr("\ntransaction insert failed!");
        else if (code == 3)
            text = tr("\n Insert a transaction successful ; but transaction details and insert failed!");
        else
            text = tr("\n Insert a transaction successful; but Swipe The Card record insertion failed!");
    } else if (mode == 0) {
        if (code == 1)
            text = tr("\n transaction insert failed!");
        else if (code == 3)
            text = tr("\nInsert a transaction successful ; but transaction details insert failed!");
        else
            text = tr("\nInsert a transaction successful; but Swipe The Card record insertion failed!");
    } else {
        if (code == 1)
            text = tr("\n The transaction record update failed!");
        else if (code == 3)
            text = tr("\n Update a transaction successful ; but transaction details update failed!");
        else
            text = tr("\n Update a transaction successful; but Swipe The Card record update failed!");
    }
    MsgBox::information(this, tr("Information"), text);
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
