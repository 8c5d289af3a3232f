// The transaction dialog's checks of what was typed, before anything is written.
#include "dialogs/uinewinexp.h"

#include "dialogs/amountcheck.h"
#include "support/msgbox.h"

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

