#include "dialogs/uinewinexp.h"

#include <QEvent>

#include "app/clock.h"
#include "app/msgbox.h"
#include "dialogs/amountcheck.h"
#include "store/money.h"

namespace {

const QString dateFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

QStringList entriesOf(const QList<Database::CategoryChoice> &choices)
{
    QStringList out;
    for (const Database::CategoryChoice &choice : choices)
        out << choice.entry;
    return out;
}

// A checked amount in the plain form the store binds ("12.5" for "12.50").
QString amountText(const QString &typed)
{
    qint64 cents = 0;
    return Money::parseAmount(typed, &cents) == Money::Problem::None ? Money::centsText(cents) : typed;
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

void NewInExp::loadRecord()
{
    recordInfo = dataBase.accreadinfoall(accName, accType, recordId);
    auto at = [this](int position) { return recordInfo.value(position); };

    dEdit_exchangeDate->setDateTime(QDateTime::fromString(at(0), dateFormat));
    const int categoryId = Database::intOf(at(1));
    const bool categoryIncome = dataBase.iteminfo(categoryId).value(3) == QLatin1String("1");
    // A record of 0 shows its side only through its category.
    loadedIncome = isNonZero(at(2)) || (!isNonZero(at(3)) && categoryIncome);
    lEdit_money->setText(loadedIncome ? at(2) : at(3));
    lEdit_description->setText(at(20));
    cBox_accInExp->setEnabled(false);

    const int layout = Database::layoutOf(accType);
    if (layout == 1 || layout == 2 || layout == 4)
        cBox_contributive->setEnabled(false);

    if (layout == 0 && categoryId <= 17) {
        cBox_itemOfInExp->clear();
        cBox_itemOfInExp->addItem(dataBase.itemname(categoryId), categoryId);
        cBox_itemOfInExp->setEnabled(false);
    } else {
        selectLoadedCategory(categoryId, categoryIncome);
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

void NewInExp::selectLoadedCategory(int categoryId, bool categoryIncome)
{
    int found = cBox_itemOfInExp->findData(categoryId);
    if (found < 0) {
        // A category the layout does not list stays the record's category;
        // it must not turn into the first entry on saving.
        const QString sign = categoryIncome ? QStringLiteral("+") : QStringLiteral("-");
        cBox_itemOfInExp->addItem(sign + dataBase.itemname(categoryId), categoryId);
        found = cBox_itemOfInExp->count() - 1;
    }
    if (found == cBox_itemOfInExp->currentIndex())
        on_cBox_itemOfInExp_currentIndexChanged(found);
    else
        cBox_itemOfInExp->setCurrentIndex(found);
}

void NewInExp::fillCategories(int layout)
{
    const QList<Database::CategoryChoice> &choices = layout == 0 ? cashItems
        : layout == 1                                             ? passbookActions
        : layout == 2                                             ? bankCardActions
                                                                  : debitCreditActions;
    // Adding the first entry runs the category handler, which reads its ID.
    cBox_itemOfInExp->clear();
    cBox_itemOfInExp->setEnabled(true);
    for (const Database::CategoryChoice &choice : choices)
        cBox_itemOfInExp->addItem(choice.entry, choice.id);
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

    fillCategories(layout);
}

void NewInExp::on_cBox_itemOfInExp_currentIndexChanged(int index)
{
    if (index < 0)
        return;
    // The reserved action's category ID: 0 Deposit, 1 Withdrawal, 2 Transfer,
    // 3 SwipeTheCard, 4 Other services; 5 Loan, 6 Receivables, 7 Borrow,
    // 8 Payment.
    const int action = cBox_itemOfInExp->itemData(index).toInt();
    switch (Database::layoutOf(accType)) {
    case 2:
        if (action <= 2) {
            lab_contributive->setText(action == 0 ? tr("funds from") : action == 1 ? tr("funds to") : tr("Funds transfer"));
            cBox_contributive->setEnabled(true);
            frm_swipecard->setEnabled(false);
            swipeTypeId = 9;
            rBtn_none->setChecked(true);
            gBox_Type->setEnabled(false);
        } else if (action == 3) {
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
        lab_contributive->setText(action == 0 ? tr("funds from") : tr("funds to"));
        gBox_Type->setEnabled(false);
        frm_swipecard->setEnabled(false);
        break;
    case 4:
        cBox_contributive->setEnabled(true);
        frm_swipecard->setEnabled(false);
        gBox_Type->setEnabled(false);
        if (action == 5 || action == 8)
            lab_contributive->setText(tr("funds from"));
        else if (action == 6 || action == 7)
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

// The numeric fields: the amount, and the unit (whole), service charge
// (money) or interest rate of the layout. Emptiness first, in the dialog's
// own words; then the shared check, whose box names the field.
bool NewInExp::checkNumbers(int layout)
{
    if (lEdit_money->isEnabled()) {
        if (lEdit_money->text().isEmpty())
            return refuse(lEdit_money, tr("\nThe amount is empty!"));
        if (!FieldCheck::amount(this, lEdit_money, lab_money->text()))
            return false;
    }
    if (!lEdit_amount->isEnabled())
        return true;
    const bool empty = lEdit_amount->text().isEmpty();
    const QString name = lab_amount->text();
    switch (layout) {
    case 1:
        // The passbook's operator: a name, not a number.
        return !empty || refuse(lEdit_amount, tr("\nThe Personnel is empty!"));
    case 0:
        if (empty)
            return refuse(lEdit_amount, tr("\nThe Unit  is empty!"));
        return FieldCheck::integer(this, lEdit_amount, name);
    case 2:
        if (empty)
            return refuse(lEdit_amount, tr("The Service Charge is empty!"));
        return FieldCheck::amount(this, lEdit_amount, name);
    case 4:
        if (empty)
            return refuse(lEdit_amount, tr("The Interest Rate is empty!"));
        return FieldCheck::decimal(this, lEdit_amount, name);
    default:
        return true;
    }
}

bool NewInExp::controlcheck()
{
    const int layout = Database::layoutOf(accType);

    if (!cBox_itemOfInExp->currentData().isValid())
        return refuse(cBox_itemOfInExp, tr("\nPlease choose the category of the record."));
    if (!checkNumbers(layout))
        return false;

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

    // The category is the entry's ID; its sign gives the side.
    const QString categoryId = QString::number(cBox_itemOfInExp->currentData().toInt());
    bool income = cBox_itemOfInExp->currentText().startsWith(QLatin1Char('+'));
    // A record opened for a change stays on its side (income or expense)
    // while its category is left as loaded: a transfer's income row keeps
    // its income although "Transfer" is listed as an expense action.
    if (mode == 1 && loadedCategoryIndex >= 0 && cBox_itemOfInExp->currentIndex() == loadedCategoryIndex)
        income = loadedIncome;

    const QString money = amountText(lEdit_money->text());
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
        recordList << amountText(lEdit_amount->text()) << amountText(lEdit_amount->text()) << accName << accName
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

int NewInExp::checkCapitalSource(const QString &source)
{
    if (dataBase.acctypeId(source) == 4) {
        MsgBox::critical(this, tr("Information"),
                         tr("\nCurrent account and Debit and Credit account does not have operations!"));
        return 6;
    }
    if (source == accName) {
        MsgBox::critical(this, tr("Information"), tr("\nCapital Source and the current account for the same account!"));
        return 6;
    }
    return 0;
}

int NewInExp::confirmStandalone()
{
    // The question is about a source the user left empty; a source that the
    // chosen action does not offer is not asked about.
    if (Database::layoutOf(accType) == 0 || !cBox_contributive->isEnabled())
        return 0;
    const QMessageBox::StandardButton answer = MsgBox::warning(
        this, tr("Information"),
        tr("\nCapital Source for the empty is not recommended to continue, whether to continue?"),
        QMessageBox::Yes | QMessageBox::No);
    if (answer == QMessageBox::No)
        return 6;
    return answer == QMessageBox::Yes ? 0 : 1;
}

bool NewInExp::writeRecord(int ownId, const QString &source)
{
    if (source.isEmpty()) {
        recordList << accName << QStringLiteral("-1");
        return dataBase.insertshort(accName, accType, recordList);
    }
    const int partnerId = dataBase.accnextid(source);
    if (partnerId < 0)
        return false;
    recordList << source << QString::number(partnerId);
    if (!dataBase.insertshort(accName, accType, recordList))
        return false;
    // The partner books the amount on the other side, except between
    // debit-credit records, and links back to the row just written.
    QStringList partner = recordList;
    const int layout = Database::layoutOf(accType);
    if (layout != 4)
        partner.swapItemsAt(2, 3);
    partner[23] = accName;
    partner[24] = QString::number(ownId);
    // The fee is paid once, by the record it was typed on; the interest
    // rate of a debit-credit record is no charge either.
    partner[5] = QStringLiteral("0");
    return dataBase.insertshort(source, dataBase.acctypeId(source), partner);
}

int NewInExp::writeSideRecords(int id)
{
    int code = 0;
    if (purchaseTypeId != 9) {
        buildShopList(id);
        if (!dataBase.insert(shopList))
            return 3;
        code = 2;
    }
    if (swipeTypeId == 3) {
        buildCardSlipList(id);
        if (!dataBase.insert(cardSlipList))
            return 5;
        code = 4;
    }
    return code;
}

int NewInExp::replaceSideRecords(int id)
{
    bool ok = false;
    if (purchaseTypeId != 9) {
        buildShopList(id);
        ok = dataBase.delIsps(accName, accType, id, 0) ? dataBase.update(shopList) : dataBase.insert(shopList);
    } else {
        ok = dataBase.del(accName, id, 0);
    }
    if (!ok)
        return 3;
    if (swipeTypeId == 3) {
        buildCardSlipList(id);
        ok = dataBase.delIsps(accName, accType, id, 1) ? dataBase.update(cardSlipList) : dataBase.insert(cardSlipList);
    } else {
        ok = dataBase.del(accName, id, 1);
    }
    return ok ? 4 : 5;
}

int NewInExp::insert()
{
    if (!buildRecordList(false))
        return 1;
    const QString source = Database::layoutOf(accType) == 0 ? QString() : recordList.at(9);
    const int agreed = source.isEmpty() ? confirmStandalone() : checkCapitalSource(source);
    if (agreed != 0)
        return agreed;

    // The record, its partner and its side records are one write: whatever
    // fails, the book stays as it was, so saving again cannot write the
    // record a second time.
    SqlTransaction write;
    if (!write.isActive())
        return 1;
    const int ownId = dataBase.accnextid(accName);
    if (ownId < 0 || !writeRecord(ownId, source))
        return 1;
    const int code = writeSideRecords(ownId);
    if (code == 3 || code == 5)
        return code;
    if (!write.commit())
        return 1;
    ++added;
    return code;
}

int NewInExp::update()
{
    if (!buildRecordList(true))
        return 1;
    // The change and the side records together, as for a new record.
    SqlTransaction write;
    if (!write.isActive() || !dataBase.update(accName, accType, recordId, recordList))
        return 1;
    const int code = replaceSideRecords(recordId);
    if (code == 3 || code == 5)
        return code;
    return write.commit() ? code : 1;
}

void NewInExp::showFailure(int code, bool saveAndAdd)
{
    const bool change = mode == 1 && !saveAndAdd;
    if (code == 1) {
        MsgBox::information(this, tr("Information"),
                            saveAndAdd ? tr("\ntransaction insert failed!")
                                : change ? tr("\n The transaction record update failed!")
                                         : tr("\n transaction insert failed!"));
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
                        text + tr("\n Please check program directory debug.log for error messages"));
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
