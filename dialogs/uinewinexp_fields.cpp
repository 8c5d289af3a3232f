// The transaction dialog's fields per account layout: the categories offered,
// the fields each category and layout enable, and a stored record loaded for a change.
#include "dialogs/uinewinexp.h"

namespace {

// Stored dates are parsed with this pattern, for example "2020-01-31 08:05:00".
const QString dateFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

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
    // Text that is not a number converts to 0.0, so it counts as zero as well.
    return amount.trimmed().toDouble() != 0.0;
}

// An optional unit, charge or rate of 0 shows as nothing typed (and is written
// back as 0).
QString optionalNumber(const QString &stored)
{
    return isNonZero(stored) ? stored : QString();
}

} // namespace

void NewInExp::loadRecord()
{
    // The stored row is read by position. value() returns an empty string past the end, so a
    // shorter row loads empty fields instead of failing.
    recordInfo = dataBase.accreadinfoall(accName, accType, recordId);
    auto at = [this](int position) { return recordInfo.value(position); };
    // The partner of a linked record; nothing for a record standing alone.
    const QString partner = at(47) == QLatin1String("-1") && at(46) == accName ? QString() : at(46);

    dEdit_exchangeDate->setDateTime(QDateTime::fromString(at(0), dateFormat));
    const int categoryId = Database::intOf(at(1));
    const bool categoryIncome = dataBase.iteminfo(categoryId).value(3) == QLatin1String("1");
    // A record of 0 shows its side only through its category.
    loadedIncome = isNonZero(at(2)) || (!isNonZero(at(3)) && categoryIncome);
    lEdit_money->setText(loadedIncome ? at(2) : at(3));
    lEdit_description->setText(at(20));
    // In modify mode the account is fixed. For layouts 1, 2 and 4 the partner cannot be changed
    // either, matching buildRecordList, which keeps the stored source columns on update.
    cBox_accInExp->setEnabled(false);

    const int layout = Database::layoutOf(accType);
    if (layout == 1 || layout == 2 || layout == 4)
        cBox_contributive->setEnabled(false);

    // A cash category with ID up to 17 becomes the only entry and is disabled, so it cannot be
    // changed. checkCategory then treats it as chosen.
    if (layout == 0 && categoryId <= 17) {
        cBox_itemOfInExp->clear();
        cBox_itemOfInExp->addItem(dataBase.itemname(categoryId), categoryId);
        cBox_itemOfInExp->setEnabled(false);
    } else {
        selectLoadedCategory(categoryId, categoryIncome);
    }
    // buildRecordList compares against this index: while it stays selected, the record keeps the
    // side it was loaded with.
    loadedCategoryIndex = cBox_itemOfInExp->currentIndex();

    // The same widget reads a different stored position per layout. For example, the commodity
    // field takes 6 for cash, 7 for passbook and 8 for bank card.
    switch (layout) {
    case 0:
        lEdit_nameOfCommodity->setText(at(6));
        lEdit_amount->setText(optionalNumber(at(10)));
        selectExact(cBox_contributive, at(12));
        lEdit_shareIn->setText(at(15));
        lEdit_purpose->setText(at(18));
        break;
    case 1:
        lEdit_nameOfCommodity->setText(at(7));
        lEdit_amount->setText(at(14));
        lEdit_Operator->setText(at(16));
        selectExact(cBox_contributive, partner);
        break;
    case 2:
        lEdit_nameOfCommodity->setText(at(8));
        lEdit_shareIn->setText(at(11));
        lEdit_Operator->setText(at(14));
        lEdit_amount->setText(optionalNumber(at(5)));
        selectExact(cBox_contributive, partner);
        lEdit_purpose->setText(at(19));
        break;
    case 4:
        lEdit_amount->setText(optionalNumber(at(4)));
        lEdit_purpose->setText(at(13));
        selectExact(cBox_contributive, partner);
        break;
    default:
        break;
    }

    const int purchase = Database::intOf(at(21));
    // Purchase type 9 means no shop, 10 a solid shop and 11 a network shop. Checking a button runs
    // its toggled slot, which sets purchaseTypeId and the labels. Shop fields 24 to 32 load only
    // for 10 or 11.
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

    // A card slip is stored when position 22 is 3. Its ten fields fill in order from positions 34
    // to 43.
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
    // The entry is found by its category ID as item data, not by its text.
    int found = cBox_itemOfInExp->findData(categoryId);
    if (found < 0) {
        // A category the layout does not list stays the record's category;
        // it must not turn into the first entry on saving.
        const QString sign = categoryIncome ? QStringLiteral("+") : QStringLiteral("-");
        cBox_itemOfInExp->addItem(sign + dataBase.itemname(categoryId), categoryId);
        found = cBox_itemOfInExp->count() - 1;
    }
    // Setting the index that is already current emits no signal. The handler is therefore called
    // directly, so the action-dependent enabling still runs.
    if (found == cBox_itemOfInExp->currentIndex())
        on_cBox_itemOfInExp_currentIndexChanged(found);
    else
        cBox_itemOfInExp->setCurrentIndex(found);
}

void NewInExp::fillCategories(int layout)
{
    // Any layout other than 0, 1 or 2 uses the debit-credit actions.
    const QList<Database::CategoryChoice> &choices = layout == 0 ? cashItems
        : layout == 1                                             ? passbookActions
        : layout == 2                                             ? bankCardActions
                                                                  : debitCreditActions;
    // Adding the first entry runs the category handler, which reads its ID.
    cBox_itemOfInExp->clear();
    // loadRecord may have disabled the combo, so refilling enables it again.
    cBox_itemOfInExp->setEnabled(true);
    for (const Database::CategoryChoice &choice : choices)
        cBox_itemOfInExp->addItem(choice.entry, choice.id);
}

void NewInExp::on_cBox_accInExp_currentIndexChanged(int index)
{
    if (index < 0)
        return;
    // An index beyond accTypeIds gives type 99, so the handler returns with the account name set
    // and the form unchanged.
    accType = accTypeIds.value(index, QStringLiteral("99")).toInt();
    accName = accNames.value(index);
    const int layout = Database::layoutOf(accType);
    if (accType > 5 || layout < 0)
        return;

    struct Labels {
        const char *amount, *contributive, *nameOfCommodity, *purpose, *shareIn, *oper;
    };
    // Indexed by layout. Entry 3 is empty, and a null text keeps the label as it was, because
    // setLabel skips it.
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

    // Layout 4 hides the commodity row, layout 1 hides purpose, and only layouts 1 and 2 show the
    // operator.
    setRowVisible(lab_nameOfCommodity, lEdit_nameOfCommodity, layout != 4);
    setRowVisible(lab_Operator, lEdit_Operator, layout == 1 || layout == 2);
    setRowVisible(lab_shareIn, lEdit_shareIn, layout == 0 || layout == 2);
    setRowVisible(lab_purpose, lEdit_purpose, layout != 1);

    // Only cash accounts record shops; a shop or card slip chosen for the
    // account shown before must not follow the record into this one.
    gBox_Type->setEnabled(layout == 0);
    // Choosing none runs on_rBtn_none_toggled, which resets purchaseTypeId to 9. Card-slip state
    // is reset for every account change.
    if (layout != 0 && purchaseTypeId != 9)
        rBtn_none->setChecked(true);
    frm_swipecard->setEnabled(false);
    swipeTypeId = 9;
    lEdit_purpose->setEnabled(layout != 1);

    // A partner account is named on purpose, never taken by default; a cash
    // record's funder starts as the first person.
    cBox_contributive->clear();
    cBox_contributive->setEditable(true);
    // The cash funder lists persons and starts at index 1. Other layouts list accNames and start
    // at index 0.
    cBox_contributive->addItems(layout == 0 ? persons : accNames);
    cBox_contributive->setCurrentIndex(layout == 0 ? 1 : 0);
    cBox_contributive->setEnabled(true);

    // Marks refer to the fields before the switch, so they are dropped.
    problems.clear();
    placeContributive(layout);
    // This comes last because adding the first category runs the category handler, which needs
    // accType and the partner combo already set.
    fillCategories(layout);
}

void NewInExp::placeContributive(int layout)
{
    QGridLayout *target = layout == 0 ? gl_details : gl_record;
    // The label and combo are moved only when they are not already in the target. They are removed
    // from both grids first, so neither ends up in two places. Row 4 uses columns 2 and 3 in the
    // details and columns 0 and 1 in the record part.
    if (target->indexOf(cBox_contributive) < 0) {
        for (QWidget *w : {static_cast<QWidget *>(lab_contributive), static_cast<QWidget *>(cBox_contributive)}) {
            gl_record->removeWidget(w);
            gl_details->removeWidget(w);
        }
        const int column = layout == 0 ? 2 : 0;
        target->addWidget(lab_contributive, 4, column);
        target->addWidget(cBox_contributive, 4, column + 1);
    }
    // Tab order follows the new placement.
    applyTabOrder();
}

void NewInExp::on_cBox_itemOfInExp_currentIndexChanged(int index)
{
    if (index < 0)
        return;
    // The reserved action's category ID: 0 Deposit, 1 Withdrawal, 2 Transfer,
    // 3 SwipeTheCard, 4 Other services; 5 Loan, 6 Receivables, 7 Borrow,
    // 8 Payment.
    const int action = cBox_itemOfInExp->itemData(index).toInt();
    // In a bank-card account, actions 0 to 2 link to another account and drop shop and slip. Swipe
    // card (3) opens the slip and shop group, sets swipeTypeId 3 and disables the partner. Any
    // other action has neither partner nor slip.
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
        // In a passbook, only the label follows the action: deposit takes "funds from", every
        // other action "funds to".
        lab_contributive->setText(action == 0 ? tr("funds from") : tr("funds to"));
        gBox_Type->setEnabled(false);
        frm_swipecard->setEnabled(false);
        break;
    case 4:
        cBox_contributive->setEnabled(true);
        frm_swipecard->setEnabled(false);
        gBox_Type->setEnabled(false);
        // Debit-credit actions other than 5 to 8 keep the label shown before.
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
    // writeSideRecords and replaceSideRecords read 9 as no shop record.
    purchaseTypeId = 9;
}

void NewInExp::on_rBtn_solidShop_toggled(bool checked)
{
    if (!checked)
        return;
    gBox_PurchaseType->setEnabled(true);
    // 10 marks a solid shop, whose details are a reputation and an address.
    purchaseTypeId = 10;
    lab_Credit->setText(tr("Reputation"));
    lab_Add->setText(tr("Address"));
}

void NewInExp::on_rBtn_networkShop_toggled(bool checked)
{
    if (!checked)
        return;
    gBox_PurchaseType->setEnabled(true);
    // 11 marks a network shop, which has a credit rating and a website instead.
    purchaseTypeId = 11;
    lab_Credit->setText(tr("Credit rating"));
    lab_Add->setText(tr("Website"));
}

