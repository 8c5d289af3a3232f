// The transaction dialog's checks of what was typed, before anything is
// written: every problem is marked beside its field at once.
#include "dialogs/uinewinexp.h"

#include "dialogs/amountcheck.h"
#include "support/clock.h"

void NewInExp::checkNumbers(int layout)
{
    // The amount is checked only while its field is enabled. An empty amount gets its own message;
    // any other text goes to the localized amount check, which names the field by its current
    // label.
    if (lEdit_money->isEnabled()) {
        const QString problem = lEdit_money->text().trimmed().isEmpty()
            ? tr("\nThe amount is empty!")
            : FieldCheck::amountProblem(lEdit_money->text(), lab_money->text(), FieldCheck::Localized);
        if (!problem.isEmpty())
            problems.add(lEdit_money, problem);
    }
    // The second number is optional, so a disabled or blank field is never a problem. What it must
    // be depends on the layout: a cash unit must be a whole number, a bank-card service charge an
    // amount, and a debit-credit interest rate a decimal.
    if (!lEdit_amount->isEnabled() || lEdit_amount->text().trimmed().isEmpty())
        return;
    const QString name = lab_amount->text();
    const int flags = FieldCheck::AllowEmpty | FieldCheck::Localized;
    QString problem;
    switch (layout) {
    case 0:
        problem = FieldCheck::integerProblem(lEdit_amount->text(), name, flags);
        break;
    case 2:
        problem = FieldCheck::amountProblem(lEdit_amount->text(), name, flags);
        break;
    case 4:
        problem = FieldCheck::decimalProblem(lEdit_amount->text(), name, flags);
        break;
    default:
        // The passbook's operator: a name, not a number.
        break;
    }
    if (!problem.isEmpty())
        problems.add(lEdit_amount, problem);
}

void NewInExp::checkPartner(const QString &source)
{
    if (source.isEmpty())
        return;
    // The first entry of accNames is skipped. A typed name that matches no other entry is
    // reported, and its account type is not looked up.
    if (!accNames.mid(1).contains(source)) {
        problems.add(cBox_contributive, tr("There is no account named \"%1\".").arg(source));
        return;
    }
    // A partner of account type 4, or the dialog's own account, cannot carry the link.
    if (dataBase.acctypeId(source) == 4)
        problems.add(cBox_contributive, tr("\nCurrent account and Debit and Credit account does not have operations!"));
    else if (source == accName)
        problems.add(cBox_contributive, tr("\nCapital Source and the current account for the same account!"));
}

void NewInExp::checkCategory()
{
    // A disabled category combo counts as chosen, like the single fixed entry a cash record with
    // category ID up to 17 loads with. Otherwise the picker settles the typed text into a state.
    const CategoryPicker::Typed typed = cBox_itemOfInExp->isEnabled() ? categoryPicker->settle()
                                                                       : CategoryPicker::Typed::Chosen;
    const QString text = categoryPicker->typedText();
    if (typed == CategoryPicker::Typed::Unknown && !text.isEmpty())
        problems.add(cBox_itemOfInExp, tr("There is no category named \"%1\".").arg(text));
    else if (typed == CategoryPicker::Typed::Ambiguous)
        problems.add(cBox_itemOfInExp, tr("Several categories are named \"%1\"; choose one from the list.").arg(text));
    else if (typed != CategoryPicker::Typed::Chosen || !cBox_itemOfInExp->currentData().isValid())
        problems.add(cBox_itemOfInExp, tr("\nPlease choose the category of the record."));
}

bool NewInExp::controlcheck()
{
    // Marks from an earlier attempt are cleared, so only the current problems show.
    problems.clear();
    const int layout = Database::layoutOf(accType);

    if (!dEdit_exchangeDate->hasDate()) {
        const QDate example = Clock::today();
        problems.add(dEdit_exchangeDate, tr("Enter the date, for example %1 or %2.")
                                             .arg(example.toString(Qt::ISODate),
                                                  locale().toString(example, QLocale::ShortFormat)));
    }
    // The category is checked only once an account is chosen, because its categories come from
    // that account's layout.
    if (cBox_accInExp->currentText().isEmpty())
        problems.add(cBox_accInExp, tr("\nPlease select the account in order to correctly add the transaction record!"));
    else
        checkCategory();
    checkNumbers(layout);
    // Only non-cash layouts list accounts in this combo. In a cash record it holds a person, so no
    // partner check applies.
    if (layout != 0 && cBox_contributive->isEnabled())
        checkPartner(cBox_contributive->currentText().trimmed());

    QWidget *first = problems.first();
    if (!first)
        return true;
    // A problem inside the collapsed details frame opens it, so its mark can be seen. Focus then
    // goes to the first problem found.
    for (QWidget *field : problems.fields()) {
        if (frm_details->isAncestorOf(field))
            setDetailsShown(true);
    }
    first->setFocus();
    return false;
}
