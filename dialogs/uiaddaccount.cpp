/*
 * Collects the data for a new account. initInface fills the choice boxes from the database and
 * settings, and the account type index decides which fields are enabled and which header picture
 * and text are shown. on_pBtn_OK_clicked checks the fields in a fixed order and stops at the first
 * refusal, shown in lab_common or a message box. When every check passes, it fills list with the
 * account's values in a fixed positional order and accepts. list is empty after every refusal, so
 * it only holds values once the dialog is accepted.
 */
#include "dialogs/uiaddaccount.h"

#include <QEvent>
#include <QPixmap>
#include <QSettings>

#include "support/apppaths.h"
#include "support/clock.h"
#include "support/msgbox.h"
#include "dialogs/amountcheck.h"
#include "store/bookcurrencies.h"
#include "store/money.h"

namespace {
// The configuration key that keeps the currency chosen for the last new account.
const QString lastCurrencyKey = QStringLiteral("Account/LastCurrency");
}

addaccount::addaccount(QWidget *parent)
    : QDialog(parent)
{
    ui.setupUi(this);
    // Each new bank text reloads that bank's address list.
    connect(ui.cBox_Bank, &QComboBox::currentTextChanged, this, &addaccount::on_cBox_Bank_currentIndexChanged);
    list.clear();
    initInface();
}

void addaccount::initInface()
{
    ui.dEdit_AccDate->setDateTime(Clock::now());
    ui.cBox_AccType->addItems(dataBase.acctypelist());
    // An empty type list selects nothing: the cash field set still applies.
    if (ui.cBox_AccType->count() == 0)
        on_cBox_AccType_currentIndexChanged(0);
    // The locale's currency first, retired ones not at all; the entry chosen
    // for the last new account is chosen again.
    for (const BookCurrencies::Entry &currency : BookCurrencies::forNewAccount())
        ui.cBox_AccCurrency->addItem(currency.text(), currency.id);
    // A setting that is missing or empty, or names a currency no longer offered, falls back to
    // index 0: the locale's currency.
    const QString last = QSettings(AppPaths::configPath(), QSettings::IniFormat).value(lastCurrencyKey).toString();
    const int lastAt = last.isEmpty() ? -1 : ui.cBox_AccCurrency->findData(last.toInt());
    ui.cBox_AccCurrency->setCurrentIndex(lastAt >= 0 ? lastAt : 0);
    ui.cBox_Bank->addItems(dataBase.banklist());
    ui.cBox_SourceOfFunds->addItems(dataBase.accnamelist());
    // "No owner" is an entry of its own (-1): 0 is a person's ID.
    ui.cBox_AccOwners->addItem(tr("No owner"), -1);
    const QStringList persons = dataBase.accpersonlist();
    // The first entry of the person list is skipped. Each owner entry carries the person's ID as
    // item data.
    for (const QString &name : persons.mid(1))
        ui.cBox_AccOwners->addItem(name, dataBase.accpersonid(name));
    ui.cBox_AccGroup->addItems(dataBase.accgrouplist());
}

void addaccount::on_cBox_Bank_currentIndexChanged(const QString &bankname)
{
    ui.cBox_BankAdd->clear();
    if (!bankname.isEmpty())
        ui.cBox_BankAdd->addItems(dataBase.bankaddlist(bankname));
}

// Types 1 to 3 are bank accounts: 1 passbook, 2 bank card, 3 credit card. Type 4 is a debit and
// credit account. For example, index 3 enables the number, rate, operator and bank fields,
// disables the trade code and relabels the initial amount as Credit Limit. An index outside 0 to 5
// enables the plain text fields without touching the header.
void addaccount::on_cBox_AccType_currentIndexChanged(int index)
{
    if (index < 0 || index > 5) {
        for (QWidget *w : {static_cast<QWidget *>(ui.lEdit_AccName), static_cast<QWidget *>(ui.lEdit_AccMemo),
                           static_cast<QWidget *>(ui.lEdit_AccNumber),
                           static_cast<QWidget *>(ui.lEdit_InterestRates),
                           static_cast<QWidget *>(ui.lEdit_InitAcc)})
            w->setEnabled(true);
        ui.lEdit_Operator->setEnabled(false);
        ui.lEdit_TradeCode->setEnabled(false);
        return;
    }
    const bool debitCredit = index == 4;
    const bool bankAccount = index >= 1 && index <= 3;
    ui.lEdit_AccName->setEnabled(true);
    ui.lEdit_AccMemo->setEnabled(true);
    ui.lEdit_InitAcc->setEnabled(!debitCredit);
    ui.lEdit_AccNumber->setEnabled(bankAccount);
    ui.lEdit_InterestRates->setEnabled(bankAccount);
    ui.lEdit_Operator->setEnabled(bankAccount);
    ui.lEdit_TradeCode->setEnabled(index == 1);
    ui.cBox_Bank->setEnabled(bankAccount);
    ui.cBox_BankAdd->setEnabled(bankAccount);
    ui.cBox_SourceOfFunds->setEnabled(!debitCredit);
    ui.lab_InitAcc->setText(index == 3 ? tr("Credit Limit") : tr("Initial Amount"));
    showTypeHeader(index);
}

void addaccount::showTypeHeader(int type)
{
    QString picture;
    QString text;
    switch (type) {
    case 1:
        picture = QStringLiteral(":/ico/passbook.png");
        text = tr("A passbook only records deposits and withdrawals; the money comes from and goes to cash.");
        break;
    case 2:
        picture = QStringLiteral(":/ico/bankcard.png");
        text = tr("A bank card records every operation made with the card: deposits, withdrawals, transfers, "
                  "payments and their fees.");
        break;
    case 3:
        picture = QStringLiteral(":/ico/creditcard.png");
        text = tr("A credit card spends first and repays within the agreed period; its initial amount is the "
                  "credit limit.");
        break;
    case 4:
        picture = QStringLiteral(":/ico/debitcredit.png");
        text = tr("A debit and credit account only records who lent how much to whom. It has no savings "
                  "function and is funded from other accounts.");
        break;
    default:
        picture = QStringLiteral(":/ico/cash.png");
        text = tr("Cash is the money in hand: the most basic account, which every book must have.");
        break;
    }
    ui.lab_header->setPixmap(QPixmap(picture));
    // The text is HTML-escaped so that a translation containing markup characters is shown
    // literally inside the coloured span.
    ui.lab_headertext->setText(QStringLiteral("<span style=\"color:#0000ff;\">%1</span>").arg(text.toHtmlEscaped()));
}

// Shows the reason in the dialog's common label and moves focus to the field to correct. Callers
// clear list themselves where it was already started.
void addaccount::refuse(const QString &message, QWidget *field)
{
    ui.lab_common->setText(message);
    field->setFocus();
}

void addaccount::on_pBtn_OK_clicked()
{
    list.clear();
    const int type = ui.cBox_AccType->currentIndex();

    const QString typedName = ui.lEdit_AccName->text();
    // The digit test sees the text before trimming; a digit after leading blanks is caught by
    // accountNameProblem below.
    if (typedName.isEmpty() || typedName.at(0).isDigit()) {
        refuse(tr("Account name is empty  or  Not to start with a digital"), ui.lEdit_AccName);
        return;
    }
    // From here on the trimmed name is used for the existence check and for list.
    const QString name = typedName.trimmed();
    if (dataBase.accpropIsexist(name)) {
        refuse(tr("Account name already exists "), ui.lEdit_AccName);
        return;
    }
    // Names that cannot become an account table (blank, a digit after the
    // blanks, another table's name in any case) are refused here, before
    // anything is written.
    const QString problem = dataBase.accountNameProblem(name);
    if (!problem.isEmpty()) {
        refuse(problem, ui.lEdit_AccName);
        return;
    }
    if (ui.lEdit_AccMemo->text().isEmpty()) {
        refuse(tr("Account detail is empty"), ui.lEdit_AccMemo);
        return;
    }
    // list holds the name and memo from here on, so every later refusal clears it again.
    list << name << ui.lEdit_AccMemo->text().trimmed();

    const QString number = ui.lEdit_AccNumber->text().trimmed();
    const QString rate = ui.lEdit_InterestRates->text().trimmed();
    const QString initial = ui.lEdit_InitAcc->text().trimmed();
    const QString operatorName = ui.lEdit_Operator->text().trimmed();
    const QString tradeCode = ui.lEdit_TradeCode->text().trimmed();

    // The members refer to the local strings above, which outlive the loop that reads them.
    struct Check {
        bool needed;
        const QString &value;
        QString message;
        QWidget *field;
    };
    const bool bankAccount = type >= 1 && type <= 3;
    // A card has no interest a household knows of, and nobody operates it:
    // both stay optional. A passbook carries its rate.
    const Check checks[] = {
        {bankAccount, number, tr("Account No. is empty"), ui.lEdit_AccNumber},
        {type == 1, rate, tr("Interest Rate is empty"), ui.lEdit_InterestRates},
        {type != 4, initial, tr("Initial amount is empty"), ui.lEdit_InitAcc},
        {type == 1, tradeCode, tr("Trade Code is empty"), ui.lEdit_TradeCode},
    };
    // The first failed check wins. For example, a passbook with a number but no rate is refused
    // with Interest Rate is empty, and focus goes to the rate field.
    for (const Check &check : checks) {
        if (check.needed && check.value.isEmpty()) {
            list.clear();
            refuse(check.message, check.field);
            return;
        }
    }

    // A source of funds hands over money by a transfer: a debit and credit
    // account keeps no money to hand over, and the amount must be positive.
    const QString source = type == 4 ? QString() : ui.cBox_SourceOfFunds->currentText();
    if (!source.isEmpty() && dataBase.acctypeId(source) == 4) {
        list.clear();
        MsgBox::information(this, tr("Information"),
                            tr("\nA debit and credit account can not be the source of funds of a new account.\n"
                               "Choose another source of funds, or none."));
        ui.cBox_SourceOfFunds->setFocus();
        return;
    }
    qint64 cents = 0;
    // With a source of funds the amount must be positive; without one it is checked without that
    // rule. A debit and credit account skips the check and keeps 0 cents.
    if (type != 4
        && !FieldCheck::amount(this, ui.lEdit_InitAcc, ui.lab_InitAcc->text(),
                               source.isEmpty() ? FieldCheck::None : FieldCheck::PositiveOnly, &cents)) {
        list.clear();
        return;
    }
    // A rate is only checked when it was entered for a bank account; otherwise 0 is stored.
    if (bankAccount && !rate.isEmpty() && !FieldCheck::decimal(this, ui.lEdit_InterestRates, tr("Interest Rate"))) {
        list.clear();
        return;
    }

    const QVariant ownerData = ui.cBox_AccOwners->currentData();
    // No owner, or no selected entry, gives -1 and an empty owner name.
    const int ownerId = ownerData.isValid() ? ownerData.toInt() : -1;
    owner = ownerId >= 0 ? ui.cBox_AccOwners->currentText() : QString();

    const QVariant currencyData = ui.cBox_AccCurrency->currentData();
    const int currencyId = currencyData.isValid() ? currencyData.toInt() : BookCurrencies::defaultId();
    // The last-used currency is only remembered when an entry was actually chosen, not when the
    // default was used.
    if (currencyData.isValid())
        QSettings(AppPaths::configPath(), QSettings::IniFormat).setValue(lastCurrencyKey, currencyId);

    const QString date = ui.dEdit_AccDate->dateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    const QString funded = Money::centsText(cents);
    // The values go by position (18 in all), so adding or moving one shifts every later position.
    // A non-bank account gets empty bank fields and a rate of 0. The funded amount and the date
    // each appear twice.
    list << (bankAccount ? number : QString())
         << QString::number(type)
         << QString::number(currencyId)
         << (bankAccount ? ui.cBox_Bank->currentText() : QString())
         << (bankAccount ? QString::number(dataBase.bankaddidinfo(ui.cBox_Bank->currentText(),
                                                                  ui.cBox_BankAdd->currentText()))
                         : QString())
         << (bankAccount && !rate.isEmpty() ? Database::numberText(rate) : QStringLiteral("0"))
         << QString::number(ownerId)
         << source
         << funded
         << date
         << ui.cBox_AccGroup->currentText()
         << QStringLiteral("0")
         << funded
         << date
         << (bankAccount ? operatorName : QString())
         << (type == 1 ? tradeCode : QString());
    accept();
}

void addaccount::on_pBtn_Cancel_clicked()
{
    // Closing a dialog rejects it, and list is empty at this point unless an OK press succeeded.
    close();
}

void addaccount::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        ui.retranslateUi(this);
        // Recomputes the type-dependent label and header after retranslateUi, which would
        // otherwise leave the form's default texts in place.
        on_cBox_AccType_currentIndexChanged(ui.cBox_AccType->currentIndex());
    }
}
