// The transaction dialog: its two modes, its lists and its save buttons.
#include "dialogs/uinewinexp.h"

#include <QCompleter>
#include <QEvent>
#include <QKeySequence>
#include <QShortcut>

#include "support/clock.h"
#include "support/moneyformat.h"
#include "support/msgbox.h"

namespace {

// Used only to write the category entries to the debug log.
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
    categoryPicker = new CategoryPicker(cBox_itemOfInExp);
    // The lists must be loaded before the account names are added just below.
    loadLists();
    cBox_accInExp->addItems(accNames);
    log.debug(tr("category"), entriesOf(cashItems));
    accName = name;
    accType = 99;
    // 9 is the value detailsHoldValues() treats as no purchase type chosen.
    swipeTypeId = 9;
    purchaseTypeId = 9;
    mode = 0;
    initInface(0);
    setupKeyboard();
    setupCompletion();
    // Taken after every field is set up, so reject() asks only about what the user changed
    // afterwards; taken earlier, every cancel would ask.
    untyped = typedState();
}

NewInExp::NewInExp(QWidget *parent, const QString &name, int id)
    : QDialog(parent)
{
    setupUi(this);
    categoryPicker = new CategoryPicker(cBox_itemOfInExp);
    loadLists();
    cBox_accInExp->addItems(accNames);
    accName = name;
    accType = 99;
    recordId = id;
    swipeTypeId = 9;
    purchaseTypeId = 9;
    mode = 1;
    initInface(1);
    setupKeyboard();
    setupCompletion();
    untyped = typedState();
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
    // An exact, case-sensitive match; an unknown name leaves the first account selected.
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
    // Decided after loadRecord(), so a loaded record with details opens with the details panel
    // shown.
    setDetailsShown(detailsHoldValues());
}

void NewInExp::setDetailsShown(bool shown)
{
    // setChecked emits toggled only on a change, so in the other case the handler is called
    // directly to set visibility and arrow.
    if (tBtn_details->isChecked() != shown)
        tBtn_details->setChecked(shown); // runs the toggle handler
    else
        on_tBtn_details_toggled(shown);
}

void NewInExp::on_tBtn_details_toggled(bool checked)
{
    frm_details->setVisible(checked);
    tBtn_details->setArrowType(checked ? Qt::DownArrow : Qt::RightArrow);
    // Only a visible dialog is resized; during construction the layout sizes it when it is shown.
    if (isVisible())
        adjustSize();
}

bool NewInExp::detailsHoldValues() const
{
    // Hidden editors and empty ones do not count.
    for (const QLineEdit *edit : frm_details->findChildren<QLineEdit *>()) {
        // The editors inside the combo boxes hold the grades, not typed text.
        if (qobject_cast<QComboBox *>(edit->parentWidget()))
            continue;
        if (!edit->isHidden() && !edit->text().isEmpty())
            return true;
    }
    const bool funderHere = frm_details->isAncestorOf(cBox_contributive);
    // Also true when a purchase type is chosen, when the swipe type is 3, or when the funder box
    // sits in the panel with an entry other than index 1 that is not empty.
    return purchaseTypeId != 9 || swipeTypeId == 3
        || (funderHere && cBox_contributive->currentIndex() != 1 && !cBox_contributive->currentText().isEmpty());
}

void NewInExp::applyTabOrder()
{
    const bool funderInDetails = frm_details->isAncestorOf(cBox_contributive);
    QList<QWidget *> chain{dEdit_exchangeDate, cBox_accInExp, cBox_itemOfInExp, lEdit_money};
    // The funder box goes where it sits: in the main chain, or after the detail fields when it
    // lies in the details panel.
    if (!funderInDetails)
        chain << cBox_contributive;
    chain << lEdit_description << tBtn_details << lEdit_nameOfCommodity << lEdit_amount << lEdit_shareIn
          << lEdit_purpose << lEdit_Operator;
    if (funderInDetails)
        chain << cBox_contributive;
    chain << tWidget_fun << rBtn_none << rBtn_solidShop << rBtn_networkShop << lEdit_tName << lEdit_Owner << lEdit_Tel
          << lEdit_Add << cBox_Credit << lEdit_Employee << cBox_AttitudeOfService << lEdit_Appraise
          << lEdit_ScopeOfBusiness << lEdit_MerchantName << lEdit_TerminalID << lEdit_Bank << lEdit_MerchantNO
          << lEdit_TransType << lEdit_ValidData << lEdit_ItemNO << lEdit_SerialNO << lEdit_BatchNO << lEdit_AuthNO
          << pBtn_saveAndNew << pBtn_saveAndClose << pBtn_cancel;
    // Each widget is chained to the one before it, so Tab follows the list from the date to the
    // Cancel button.
    for (int i = 1; i < chain.size(); ++i)
        setTabOrder(chain.at(i - 1), chain.at(i));
}

void NewInExp::setupKeyboard()
{
    // Enter saves (the default button); Ctrl+Enter saves and starts the next
    // record; Esc cancels (reject()).
    for (const QKeySequence &keys : {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)}) {
        auto *shortcut = new QShortcut(keys, this);
        // click() runs the same slot as the mouse, checks included.
        connect(shortcut, &QShortcut::activated, pBtn_saveAndNew, &QPushButton::click);
    }
    pBtn_saveAndNew->setToolTip(tr("Saves the record and starts the next one (Ctrl+Enter)"));
    pBtn_saveAndClose->setToolTip(tr("Saves the record and closes the window (Enter)"));
    // As default button, Enter triggers save-and-close.
    pBtn_saveAndClose->setDefault(true);
    dEdit_exchangeDate->setFocus();
}

void NewInExp::setupCompletion()
{
    const struct {
        QLineEdit *edit;
        QList<Database::RecordHint> *hints;
        Database::HintText which;
    } fields[] = {{lEdit_description, &descriptionHints, Database::HintText::Description},
                  {lEdit_tName, &shopHints, Database::HintText::ShopName},
                  {lEdit_MerchantName, &merchantHints, Database::HintText::MerchantName}};
    // Each field gets its hints from the store; matching is case-insensitive and anywhere in the
    // text, in the store's order.
    for (const auto &field : fields) {
        *field.hints = dataBase.recordhints(field.which);
        QStringList texts;
        for (const Database::RecordHint &hint : std::as_const(*field.hints))
            texts << hint.text;
        auto *completer = new QCompleter(texts, field.edit);
        completer->setCaseSensitivity(Qt::CaseInsensitive);
        completer->setFilterMode(Qt::MatchContains);
        completer->setModelSorting(QCompleter::UnsortedModel);
        field.edit->setCompleter(completer);
        // The lambda captures the member list, which lives as long as the dialog.
        const QList<Database::RecordHint> *hints = field.hints;
        connect(completer, qOverload<const QString &>(&QCompleter::activated), this,
                [this, hints](const QString &text) { applyHint(*hints, text); });
    }
}

void NewInExp::applyHint(const QList<Database::RecordHint> &hints, const QString &text)
{
    // The first hint with exactly this text is applied.
    for (const Database::RecordHint &hint : hints) {
        if (hint.text != text)
            continue;
        // Only a category this account's list offers; the user can change
        // either afterwards.
        const int index = cBox_itemOfInExp->isEnabled() ? cBox_itemOfInExp->findData(hint.category) : -1;
        if (index >= 0)
            cBox_itemOfInExp->setCurrentIndex(index);
        // A zero amount leaves the typed money; a negative one is shown as its size.
        if (hint.cents != 0)
            lEdit_money->setText(MoneyFormat::text(hint.cents < 0 ? -hint.cents : hint.cents));
        return;
    }
}

QString NewInExp::typedState() const
{
    QStringList state{dEdit_exchangeDate->text(), cBox_accInExp->currentText(), cBox_itemOfInExp->currentText(),
                      cBox_contributive->currentText(), QString::number(purchaseTypeId),
                      cBox_Credit->currentText(), cBox_AttitudeOfService->currentText()};
    for (const QLineEdit *edit : findChildren<QLineEdit *>()) {
        // Editors inside combo boxes and spin boxes are skipped; the date and the combo texts are
        // already at the front of the list.
        if (!qobject_cast<QComboBox *>(edit->parentWidget()) && !qobject_cast<QAbstractSpinBox *>(edit->parentWidget()))
            state << edit->objectName() + QLatin1Char('=') + edit->text();
    }
    return state.join(QLatin1Char('\n'));
}

void NewInExp::reject()
{
    // Asks only after a change; No is the default, and any answer but Yes keeps the dialog open.
    // Esc also comes here.
    if (typedState() != untyped
        && MsgBox::question(this, tr("Cancel"), tr("\nDiscard what was typed for this record?"),
                            QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
            != QMessageBox::Yes)
        return;
    QDialog::reject();
}

void NewInExp::startNextRecord()
{
    // Account, category, funder and date stay, so the next record can be typed in the same
    // setting.
    lEdit_money->clear();
    lEdit_description->clear();
    lEdit_amount->clear();
    lEdit_nameOfCommodity->clear();
    lEdit_Operator->clear();
    lEdit_purpose->clear();
    lEdit_shareIn->clear();
    problems.clear();
    // The same day; the time steps on so that the records keep their order.
    dEdit_exchangeDate->setDateTime(dEdit_exchangeDate->dateTime().addSecs(20));
    untyped = typedState();
    cBox_itemOfInExp->setFocus();
}


void NewInExp::showFailure(int code, bool saveAndAdd)
{
    // A change is reported only in modify mode from save-and-close; save-and-new always reports an
    // insert.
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
    // Code 3 is the transaction details; every other code that reaches here is the Swipe The Card
    // record.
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
    if (!controlcheck())
        return;
    // Always an insert, in modify mode too. Codes 1, 3 and 5 are reported and keep the typed
    // record; 6 keeps it without a message; every other code clears it for the next record.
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
        startNextRecord();
        break;
    }
}

void NewInExp::on_pBtn_saveAndClose_clicked()
{
    if (!controlcheck())
        return;
    // Codes 0, 2 and 4 close as accepted, 6 stays open, 1, 3 and 5 are reported and stay open, and
    // any other code closes through QDialog::reject() without the discard question.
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
        QDialog::reject();
        break;
    }
}

void NewInExp::on_pBtn_cancel_clicked()
{
    // Goes through the overridden reject(), so the discard question applies to the Cancel button
    // as well.
    reject();
}

