/*
 * Loads the account names, their type ids and the people from the store, preselects the requested
 * account and, on each account change, reads that account's computed balance into bookBalance.
 * Saving checks the counted amount, takes the difference between book and counted balance in cents
 * and builds adjustList: a timestamp, three type-dependent entries, a block of fixed entries,
 * empty padding up to 46 entries, then the account name and "-1". The caller reads the list
 * through strSqlExec() after accept(); after a save, bookBalance holds the absolute difference
 * rather than the book balance.
 */
#include "dialogs/uiaudit.h"

#include <QEvent>
#include <cmath>

#include "support/clock.h"
#include "support/msgbox.h"
#include "dialogs/amountcheck.h"
#include "store/money.h"

namespace {

// A computed balance the program can hold to the cent (sums of amounts within
// the bound are); anything else is shown, never booked.
bool holdable(double balance)
{
    // NaN and infinities fail isfinite; a balance of 2e15 passes it but fails the bound, so it is
    // shown with six significant digits and cannot be saved.
    return std::isfinite(balance) && std::fabs(balance) < 1e15;
}

} // namespace

Audit::Audit(QWidget *parent, const QString &account)
    : QDialog(parent)
{
    setupUi(this);
    log.set(Logfile::File);
    accNames = dataBase.accnamelist();
    accTypeIds = dataBase.accnametypeidlist();
    persons = dataBase.accpersonlist();
    auditAccount = account;
    // Connected before initface() fills the combo box, so adding the items and preselecting run
    // the handler and set the type and balance before the dialog is shown.
    connect(cBox_acc, &QComboBox::currentTextChanged, this, &Audit::on_cBox_acc_currentIndexChanged);
    initface();
}

Audit::~Audit() = default;

void Audit::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi(this);
}

void Audit::initface()
{
    // Copied first: adding the items runs the handler, which overwrites auditAccount with the
    // first name.
    const QString wanted = auditAccount;
    cBox_acc->addItems(accNames);
    if (!wanted.isEmpty()) {
        const int index = cBox_acc->findText(wanted, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index >= 0)
            cBox_acc->setCurrentIndex(index);
    }
    dEdit_dateTime->setDateTime(Clock::now());
    cBox_operationer->addItems(persons);
}

void Audit::on_cBox_acc_currentIndexChanged(const QString &name)
{
    auditAccount = name;
    // accTypeIds runs parallel to accNames by index; an index with no entry, such as -1 on an
    // empty list, gives "99" and so the default branch when saving.
    auditAccountType = accTypeIds.value(cBox_acc->currentIndex(), QStringLiteral("99")).toInt();
    if (auditAccountType == 4) {
        lab_accMoney->setText(tr("Do not adjust the Debit and Credit Account"));
        return;
    }
    bookBalance = dataBase.readbalance(name, 0);
    // To the cent: the figure the counted money is compared with.
    lab_accMoney->setText(tr("Current Balance  %1")
                              .arg(holdable(bookBalance) ? Money::centsText(Money::toCents(bookBalance))
                                                         : QString::number(bookBalance, 'g', 6)));
}

void Audit::on_pBtn_saveAndClose_clicked()
{
    const QString title = tr("Information");
    if (lEdit_realMoney->text().isEmpty()) {
        MsgBox::information(this, title, tr("\nThe available balance is empty!"));
        lEdit_realMoney->setFocus();
        return;
    }
    qint64 countedCents = 0;
    if (!FieldCheck::amount(this, lEdit_realMoney, lab_realMoney->text(), FieldCheck::None, &countedCents))
        return;
    if (auditAccount.isEmpty()) {
        MsgBox::information(this, title, tr("\nMust specify the account!"));
        cBox_acc->setFocus();
        return;
    }

    // In cents, so the difference is exact; it is booked as an amount and
    // must be one the program can hold.
    const qint64 difference = holdable(bookBalance) ? Money::toCents(bookBalance) - countedCents : 0;
    if (!holdable(bookBalance) || std::llabs(difference) > Money::maxCents) {
        MsgBox::information(this, title, Money::problemText(Money::Problem::TooLarge, lab_realMoney->text()));
        lEdit_realMoney->setFocus();
        return;
    }
    countedBalance = Money::fromCents(countedCents);
    const bool surplus = difference <= 0;
    // From here on bookBalance holds the size of the difference, not the account balance.
    bookBalance = Money::fromCents(std::llabs(difference));
    const QString amount = Money::centsText(std::llabs(difference));
    const QString zero = QStringLiteral("0");

    adjustList.clear();
    adjustList << dEdit_dateTime->dateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // The amount goes in the second of the three positions for a surplus and in the third for a
    // deficit; the first holds a type-dependent code.
    switch (auditAccountType) {
    case 0:
    case 5:
        if (surplus)
            adjustList << QStringLiteral("107") << amount << zero;
        else
            adjustList << QStringLiteral("93") << zero << amount;
        break;
    case 1:
    case 2:
    case 3:
        if (surplus)
            adjustList << zero << amount << zero;
        else
            adjustList << QStringLiteral("1") << zero << amount;
        break;
    default:
        // Never written (debit-credit accounts are not adjusted); the
        // positions stay where they belong.
        adjustList << QString() << QString() << QString();
        break;
    }
    const QString adjustment = tr("Balance Adjustment");
    const QString unknown = tr("Unknown");
    adjustList << zero << zero << adjustment << adjustment << adjustment << QString() << QStringLiteral("1")
               << unknown << cBox_operationer->currentText() << unknown << unknown << unknown << unknown
               << QString() << unknown << unknown << lEdit_Description->text() << QStringLiteral("9")
               << QStringLiteral("9");
    // The entries above number 23, so 23 empty entries are added and the account name and "-1"
    // land at positions 46 and 47.
    while (adjustList.size() < 46)
        adjustList << QString();
    adjustList << auditAccount << QStringLiteral("-1");
    accept();
}

void Audit::on_pBtn_cancel_clicked()
{
    close();
}
