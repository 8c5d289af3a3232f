// The whole program driven as a user drives it: a new book from the wizard,
// accounts, records of every layout, changes from the ledger, verification,
// search, import, the structure pages and every report; then the book's
// tables and the reports' figures against numbers worked out by hand.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTextBrowser>
#include <QTextTable>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <functional>
#include <memory>

#include "support/clock.h"
#include "support/msgbox.h"
#include "app/uifinancewizard.h"
#include "app/uimainwindow.h"
#include "dialogs/uiaddaccount.h"
#include "dialogs/uiaudit.h"
#include "dialogs/uifindaccount.h"
#include "dialogs/uibank.h"
#include "dialogs/uiitemofinexp.h"
#include "dialogs/uinewinexp.h"
#include "dialogs/uiperson.h"
#include "dialogs/uitransfer.h"
#include "import/importrun.h"
#include "importdriver.h"
#include "reports/reportformat.h"
#include "reports/uiselectaccount.h"
#include "testsupport.h"

namespace {

const QString now = QStringLiteral("2026-06-15 10:00:00");

// Runs steps on the modal dialog of class T as soon as one is shown (looked
// for every 10 ms, at most tries times); a dialog the steps leave open, or
// another modal dialog still open when the tries run out, is rejected, so
// the test cannot hang on it. The flag turns true once the steps ran.
template <typename T>
void whenModalWithin(const std::function<void(T *)> &steps, const std::shared_ptr<bool> &ran, int tries)
{
    QTimer::singleShot(10, [steps, ran, tries] {
        if (auto *dialog = qobject_cast<T *>(QApplication::activeModalWidget())) {
            *ran = true;
            steps(dialog);
            if (dialog->isVisible())
                dialog->reject();
        } else if (tries > 0) {
            whenModalWithin<T>(steps, ran, tries - 1);
        } else if (auto *other = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            // Not the dialog expected: closed, so that the test goes on
            // (and fails on what it finds) instead of waiting for ever.
            other->reject();
        }
    });
}

template <typename T>
std::shared_ptr<bool> whenModal(const std::function<void(T *)> &steps, int tries = 500)
{
    auto ran = std::make_shared<bool>(false);
    whenModalWithin<T>(steps, ran, tries);
    return ran;
}

void press(QWidget *dialog, const char *name)
{
    auto *button = dialog->findChild<QAbstractButton *>(QLatin1String(name));
    QVERIFY2(button, name);
    button->click();
}

QStringList shownTexts()
{
    QStringList out;
    for (const MsgBox::Shown &s : MsgBox::shown())
        out << s.text;
    return out;
}

// Clicks the account's node in the account tree.
bool selectAccount(MainWindow &w, const QString &name)
{
    const QModelIndexList found = w.modelMenu.match(w.modelMenu.index(0, 0), Qt::DisplayRole, name, 1,
                                                    Qt::MatchExactly | Qt::MatchRecursive);
    if (found.isEmpty())
        return false;
    w.tView_AccMenu->setCurrentIndex(found.first());
    w.on_tView_AccMenu_clicked(found.first());
    return w.currentAccount == name;
}


// Account > Add Account with the given entries.
void addAccountThroughDialog(MainWindow &w, const QString &type, const QStringList &inputs)
{
    auto ran = whenModal<addaccount>([type, inputs](addaccount *dialog) {
        fillDialog(dialog, QStringList{QStringLiteral("cBox_AccType=") + type} + inputs);
        press(dialog, "pBtn_OK");
    });
    w.actionAdd_account->trigger();
    QVERIFY(*ran);
    QCOMPARE(w.statusBar()->currentMessage(), QStringLiteral("add account success"));
}

// Add Transaction on the shown account; extra runs after the entries (for
// the tabs of shop and card slip).
void addRecordThroughDialog(MainWindow &w, const QStringList &inputs)
{
    auto ran = whenModal<NewInExp>([inputs](NewInExp *dialog) {
        fillDialog(dialog, inputs);
        press(dialog, "pBtn_saveAndClose");
    });
    w.actionAdd_Transaction->trigger();
    QVERIFY(*ran);
    QCOMPARE(w.statusBar()->currentMessage(), QStringLiteral("Add a record success"));
}

// Answers the account chooser with the rows named.
std::shared_ptr<bool> chooseAccounts(const QStringList &names)
{
    return whenModal<Selectaccount>([names](Selectaccount *chooser) {
        auto *view = chooser->findChild<QListView *>(QStringLiteral("lView_account"));
        for (const QString &name : names) {
            const QModelIndexList found =
                view->model()->match(view->model()->index(0, 0), Qt::DisplayRole, name, 1, Qt::MatchExactly);
            QVERIFY2(!found.isEmpty(), qPrintable(name));
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(found.first()).center());
        }
        press(chooser, "pBtn_OK");
    });
}

QTextTable *tableOf(QTextEdit *browser)
{
    const QList<QTextFrame *> frames = browser->document()->rootFrame()->childFrames();
    for (QTextFrame *frame : frames)
        if (auto *table = qobject_cast<QTextTable *>(frame))
            return table;
    return nullptr;
}

QString cell(QTextTable *table, int row, int column)
{
    return ReportFormat::cellText(table->cellAt(row, column));
}

// The cells after the name of the first row named name (in column 1, or in
// a merged column 0).
QStringList rowOf(QTextTable *table, const QString &name)
{
    for (int r = 0; r < table->rows(); ++r) {
        if (cell(table, r, 1) == name || (cell(table, r, 0) == name && table->cellAt(r, 0).columnSpan() == 2)) {
            QStringList out;
            for (int c = 2; c < table->columns(); ++c)
                out << cell(table, r, c);
            return out;
        }
    }
    return {QStringLiteral("<no row ") + name + QLatin1Char('>')};
}

QStringList rows(const QString &table, const QString &columns)
{
    return TestBook::column(QStringLiteral("SELECT %1 FROM %2 ORDER BY ID").arg(columns, Database::quoteName(table)));
}

int count(const QString &table)
{
    return TestBook::value(QStringLiteral("SELECT COUNT(*) FROM %1").arg(Database::quoteName(table))).toInt();
}

} // namespace

class TestEndToEnd : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void wholeProgram();
};

void TestEndToEnd::initTestCase()
{
    Q_INIT_RESOURCE(main);
}

void TestEndToEnd::init()
{
    QTest::failOnWarning(QRegularExpression(QStringLiteral("No matching signal")));
    Clock::setNow(QDateTime::fromString(now, QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    // Amounts are shown in the locale's form: the plain one here.
    QLocale::setDefault(QLocale::c());
}

void TestEndToEnd::cleanup()
{
    QCOMPARE(MsgBox::pendingAnswers(), 0);
    Clock::setNow(QDateTime());
}

void TestEndToEnd::wholeProgram()
{
    TestBook book(false);
    const QString file = book.path() + QStringLiteral("/home.cpd");

    // 1. A new book from the wizard (no configuration yet).
    auto wizardRan = whenModal<zuvudizWizard>([file](zuvudizWizard *wizard) {
        auto next = [wizard] { wizard->button(QWizard::NextButton)->click(); };
        wizard->rbtn_create->click();
        next();
        wizard->lineEdit_opencreatedata->setText(file);
        next();
        wizard->lineEdit_personself->setText(QStringLiteral("Ann"));
        wizard->lineEdit_personfamilyname->setText(QStringLiteral("Bob"));
        next();
        next();
        wizard->lineEdit_cashbookyear->setText(QStringLiteral("2026"));
        next();
        if (wizard->currentId() == 5)
            wizard->button(QWizard::FinishButton)->click();
    });
    MainWindow w;
    QVERIFY(*wizardRan);
    QVERIFY(w.db.isOpen());
    QCOMPARE(w.bookPath, file);
    QCOMPARE(TestBook::column(QStringLiteral("SELECT AccName FROM Vek_AccProp")),
             QStringList{QStringLiteral("CashFlows_2026")});
    QVERIFY(MsgBox::shown().isEmpty());

    // 2. One account of each type; the bank card is funded from the passbook.
    addAccountThroughDialog(w, QStringLiteral("Cash"),
                            {"lEdit_AccName=Wallet", "lEdit_AccMemo=pocket money", "lEdit_InitAcc=500",
                             "cBox_AccOwners=Ann", "cBox_AccGroup=Daily"});
    addAccountThroughDialog(w, QStringLiteral("Passbook"),
                            {"lEdit_AccName=Savings", "lEdit_AccMemo=term deposits", "lEdit_AccNumber=P-001",
                             "lEdit_InterestRates=1.5", "lEdit_InitAcc=2000", "lEdit_Operator=Clerk",
                             "lEdit_TradeCode=TC1", "cBox_AccOwners=Ann"});
    addAccountThroughDialog(w, QStringLiteral("Bank Card"),
                            {"lEdit_AccName=Debit", "lEdit_AccMemo=salary card", "lEdit_AccNumber=D-002",
                             "lEdit_InterestRates=0.3", "lEdit_InitAcc=1000", "lEdit_Operator=Clerk",
                             "cBox_SourceOfFunds=Savings", "cBox_AccOwners=Ann"});
    addAccountThroughDialog(w, QStringLiteral("Credit Card"),
                            {"lEdit_AccName=Visa", "lEdit_AccMemo=credit card", "lEdit_AccNumber=V-003",
                             "lEdit_InterestRates=0", "lEdit_InitAcc=5000", "lEdit_Operator=Clerk"});
    addAccountThroughDialog(w, QStringLiteral("Debit and Credit"),
                            {"lEdit_AccName=Loans", "lEdit_AccMemo=family loans"});
    addAccountThroughDialog(w, QStringLiteral("Other"),
                            {"lEdit_AccName=Purse", "lEdit_AccMemo=coins", "lEdit_InitAcc=100"});
    QCOMPARE(TestBook::column(QStringLiteral("SELECT AccName || '|' || accTypeID FROM Vek_AccProp ORDER BY ID")),
             (QStringList{"CashFlows_2026|0", "Wallet|0", "Savings|1", "Debit|2", "Visa|3", "Loans|4", "Purse|5"}));
    // The funded account: 1000 leaves the passbook (record 1) into the card (record 0).
    QCOMPARE(rows(QStringLiteral("Savings"), QStringLiteral("Income || '|' || Expense || '|' || AccName || '|' || AccNamID")),
             (QStringList{"2000|0|Savings|-1", "0|1000|Debit|0"}));
    QCOMPARE(rows(QStringLiteral("Debit"), QStringLiteral("Income || '|' || Expense || '|' || AccName || '|' || AccNamID")),
             (QStringList{"1000|0|Savings|1"}));

    // 3. Income and expenses in every layout.
    QVERIFY(selectAccount(w, QStringLiteral("Wallet")));
    QCOMPARE(w.modelBill.rowCount(), 1);
    // Wallet 1: groceries bought in a shop.
    addRecordThroughDialog(w, {"cBox_itemOfInExp=-    foodstuffs", "lEdit_money=30", "lEdit_amount=1",
                               "lEdit_nameOfCommodity=Vegetables", "lEdit_purpose=dinner", "rBtn_solidShop=1",
                               "lEdit_tName=Market", "lEdit_Tel=555", "cBox_Credit=Good", "lEdit_Add=Main St"});
    // Wallet 2: lunch, changed from the ledger below.
    addRecordThroughDialog(w, {"cBox_itemOfInExp=-    full meal", "lEdit_money=12.5", "lEdit_amount=1",
                               "lEdit_nameOfCommodity=Lunch", "lEdit_purpose=work"});
    QCOMPARE(w.modelBill.rowCount(), 3);

    QVERIFY(selectAccount(w, QStringLiteral("Purse")));
    addRecordThroughDialog(w, {"cBox_itemOfInExp=+wages", "lEdit_money=200", "lEdit_amount=1",
                               "lEdit_nameOfCommodity=June", "lEdit_purpose=pay"});

    // Savings 2, linked: the deposit comes out of the wallet (Wallet 3).
    QVERIFY(selectAccount(w, QStringLiteral("Savings")));
    addRecordThroughDialog(w, {"cBox_itemOfInExp=+Deposit", "lEdit_money=300", "lEdit_amount=Teller",
                               "lEdit_nameOfCommodity=TC9", "lEdit_Operator=Aud", "cBox_contributive=Wallet"});

    // Visa 0: a card swipe with its slip.
    QVERIFY(selectAccount(w, QStringLiteral("Visa")));
    addRecordThroughDialog(w, {"cBox_itemOfInExp=-SwipeTheCard", "lEdit_money=80", "lEdit_amount=0",
                               "lEdit_nameOfCommodity=RB", "lEdit_purpose=H1", "lEdit_MerchantName=Corner",
                               "lEdit_TerminalID=T1", "lEdit_AuthNO=A9"});

    // Loans 0: borrowed money paid into the bank card (Debit 1). The loan's
    // interest rate stays on the loan: the card's half carries no fee.
    QVERIFY(selectAccount(w, QStringLiteral("Loans")));
    addRecordThroughDialog(w, {"cBox_itemOfInExp=+Borrow", "lEdit_money=900", "lEdit_amount=0.05",
                               "lEdit_purpose=Joe", "cBox_contributive=Debit"});

    // Debit 2: cash taken to the wallet (Wallet 4); deleted below.
    QVERIFY(selectAccount(w, QStringLiteral("Debit")));
    addRecordThroughDialog(w, {"cBox_itemOfInExp=-Withdrawal", "lEdit_money=50", "lEdit_amount=0",
                               "lEdit_nameOfCommodity=RB2", "lEdit_shareIn=TN5", "lEdit_Operator=ATM1",
                               "lEdit_purpose=H2", "cBox_contributive=Wallet"});
    QCOMPARE(w.modelBill.rowCount(), 3);

    // 4. A transfer of 200 from the card to the wallet (Debit 3, Wallet 5).
    auto transferRan = whenModal<Transfer>([](Transfer *dialog) {
        fillDialog(dialog, {"cBox_transferOut=Debit", "cBox_transferIn=Wallet", "lEdit_transferMoney=200"});
        press(dialog, "pBtn_saveAndClose");
    });
    w.actionTransfer->trigger();
    QVERIFY(*transferRan);
    QCOMPARE(w.statusBar()->currentMessage(), QStringLiteral("Transfer success ..."));
    QCOMPARE(w.modelBill.rowCount(), 4);

    // The lunch cost 15, not 12.5: changed by a double click in the ledger.
    QVERIFY(selectAccount(w, QStringLiteral("Wallet")));
    QVERIFY(selectRecord(w, 2));
    auto modifyRan = whenModal<NewInExp>([](NewInExp *dialog) {
        fillDialog(dialog, {"lEdit_money=15"});
        press(dialog, "pBtn_saveAndClose");
    });
    w.on_tView_dataBase_doubleClicked(w.tView_dataBase->currentIndex());
    QVERIFY(*modifyRan);
    QCOMPARE(w.statusBar()->currentMessage(), QStringLiteral("Modify the record of 2 successful..."));

    // The withdrawal is deleted from the card's side: its wallet half goes too.
    QVERIFY(selectAccount(w, QStringLiteral("Debit")));
    QVERIFY(selectRecord(w, 2));
    MsgBox::reset();
    MsgBox::queueAnswer(QMessageBox::Yes);
    w.actionDelete_Transaction->trigger();
    QCOMPARE(shownTexts(),
             QStringList{QStringLiteral("\nThis will delete all records associated with the transaction records, as "
                                        "well as subsidiary information to confirm to continue?")});
    QCOMPARE(w.statusBar()->currentMessage(), QStringLiteral("Delete the current record ..."));
    QCOMPARE(w.modelBill.rowCount(), 3);

    // 5. The purse holds 280 where the book says 100 + 200 = 300.
    QVERIFY(selectAccount(w, QStringLiteral("Purse")));
    QString balanceShown;
    auto auditRan = whenModal<Audit>([&balanceShown](Audit *dialog) {
        balanceShown = dialog->findChild<QLabel *>(QStringLiteral("lab_accMoney"))->text();
        fillDialog(dialog, {"cBox_operationer=Ann", "lEdit_realMoney=280", "lEdit_Description=counted"});
        press(dialog, "pBtn_saveAndClose");
    });
    w.actionAudit->trigger();
    QVERIFY(*auditRan);
    QCOMPARE(balanceShown, QStringLiteral("Current Balance  300"));
    QCOMPARE(w.statusBar()->currentMessage(), QStringLiteral("Account balances be adjusted ..."));

    // 6. Find: the lunch in the wallet.
    auto findRan = whenModal<findaccount>([](findaccount *dialog) {
        dialog->cbx_account->setCurrentIndex(dialog->cbx_account->findText(QStringLiteral("Wallet")));
        dialog->cbx_classify->setCurrentIndex(0);
        dialog->lE_findcontext->setText(QStringLiteral("lunch"));
        dialog->rbt_1day->setChecked(true);
        dialog->pbt_find->click();
    });
    w.actionFind->trigger();
    QVERIFY(*findRan);
    QCOMPARE(w.currentAccount, QStringLiteral("Wallet"));
    QCOMPARE(w.modelBill.rowCount(), 1);
    QCOMPARE(w.modelBill.index(0, 3).data().toString(), QStringLiteral("Lunch"));

    // 7. Import into the purse: one good line (tips of 40 on the 14th) and
    // one of 47 fields.
    QVERIFY(selectAccount(w, QStringLiteral("Purse")));
    QStringList fields(48);
    fields[0] = QStringLiteral("2026-06-14 09:00:00");
    fields[1] = QStringLiteral("wages");
    fields[2] = QStringLiteral("40");
    fields[3] = QStringLiteral("0");
    fields[6] = QStringLiteral("Tips");
    fields[10] = QStringLiteral("1");
    fields[21] = QStringLiteral("9");
    fields[46] = QStringLiteral("Purse");
    fields[47] = QStringLiteral("-1");
    const QString good = fields.join(QLatin1Char('|'));
    const QString bad = good.section(QLatin1Char('|'), 0, 46);
    const QString importPath = book.path() + QStringLiteral("/purse.txt");
    {
        QFile text(importPath);
        QVERIFY(text.open(QIODevice::WriteOnly | QIODevice::Text));
        text.write((good + QLatin1Char('\n') + bad + QLatin1Char('\n')).toUtf8());
    }
    MsgBox::reset();
    {
        // Through the import wizard's pages to its result.
        BankImport::Outcome outcome;
        QStringList refusals;
        ImportDriver::Runner runner(importPath, ImportDriver::throughDefaults(&outcome, &refusals));
        w.actionImport->trigger();
        QVERIFY(runner.ran);
        QCOMPARE(outcome.imported, 1);
        QCOMPARE(refusals, QStringList{QStringLiteral("Line 2: 47 fields instead of 48")});
    }
    QCOMPARE(shownTexts(), QStringList());
    QCOMPARE(w.modelBill.rowCount(), 4);

    // 8. Structure: a category, a person, a bank with a logo; a renamed account.
    MsgBox::reset();
    auto categoryRan = whenModal<itemofinexp>([](itemofinexp *dialog) {
        fillDialog(dialog, {"lEdit_itemName=pets", "lEdit_itemDec=cat food and vet", "rBtn_exp=1"});
        press(dialog, "pBtn_saveAndClose");
    });
    w.actionAdd_Item->trigger();
    QVERIFY(*categoryRan);

    auto personRan = whenModal<person>([](person *dialog) {
        fillDialog(dialog, {"ledit_name=Carl", "cbox_relation=friend"});
        press(dialog, "pBtn_saveAndClose");
    });
    w.actionAdd_Person->trigger();
    QVERIFY(*personRan);

    const QString logo = book.path() + QStringLiteral("/river.png");
    {
        QImage image(16, 16, QImage::Format_ARGB32);
        image.fill(QColor(0, 90, 200));
        QVERIFY(image.save(logo));
    }
    bool logoChosen = false;
    auto bankRan = whenModal<Bank>([logo, &logoChosen](Bank *dialog) {
        fillDialog(dialog, {"ledit_bankname=River Bank", "ledit_add=1 River Road", "ledit_tel=555-0100",
                      "ledit_contact=Dora"});
        auto fileRan = whenModal<QFileDialog>([logo](QFileDialog *files) {
            // The typed name, not a click in the list: the list fills in
            // the background and may not show the file yet.
            auto *name = files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            QVERIFY(name);
            name->setText(logo);
            QMetaObject::invokeMethod(files, "accept", Qt::DirectConnection);
        });
        press(dialog, "tBtn_browser");
        logoChosen = *fileRan;
        press(dialog, "pBtn_saveAndClose");
    });
    w.actionAdd_Bank->trigger();
    QVERIFY(*bankRan);
    QVERIFY(logoChosen);
    QCOMPARE(shownTexts(), QStringList());

    QVERIFY(selectAccount(w, QStringLiteral("Savings")));
    QCOMPARE(w.lEdit_accName->text(), QStringLiteral("Savings"));
    w.lEdit_accName->setText(QStringLiteral("Deposits"));
    w.pBtn_updateAccPorp->click();
    QCOMPARE(shownTexts(), QStringList());
    QCOMPARE(w.currentAccount, QStringLiteral("Deposits"));
    QVERIFY(selectAccount(w, QStringLiteral("Wallet")));
    QVERIFY(selectAccount(w, QStringLiteral("Deposits")));
    QCOMPARE(w.modelBill.rowCount(), 3);

    // 9. Reports. Monthly statistics of the wallet and the purse for 2026.
    w.dEdit_year->setDate(QDate(2026, 6, 15));
    w.rBtn_bymoonth->click();
    auto monthlyRan = chooseAccounts({QStringLiteral("Wallet"), QStringLiteral("Purse")});
    w.pBtn_statics->click();
    QVERIFY(*monthlyRan);
    QTextTable *monthly = tableOf(w.tBrowse_annual);
    QVERIFY(monthly);
    QCOMPARE(monthly->columns(), 15);
    QCOMPARE(cell(monthly, 0, 7), QStringLiteral("Jun"));
    const QString monthlyFood = rowOf(monthly, QStringLiteral("food")).join(QLatin1Char(','));
    const QString monthlyWages = rowOf(monthly, QStringLiteral("wages")).join(QLatin1Char(','));

    w.rBtn_byquarterly->click();
    auto quarterlyRan = chooseAccounts({QStringLiteral("Wallet"), QStringLiteral("Purse")});
    w.pBtn_statics->click();
    QVERIFY(*quarterlyRan);
    QTextTable *quarterly = tableOf(w.tBrowse_annual);
    QVERIFY(quarterly);
    const QString quarterlyFood = rowOf(quarterly, QStringLiteral("food")).join(QLatin1Char(','));

    w.rBtn_byannual->click();
    auto annualRan = chooseAccounts({QStringLiteral("Wallet")});
    w.pBtn_statics->click();
    QVERIFY(*annualRan);
    QTextTable *annual = tableOf(w.tBrowse_annual);
    QVERIFY(annual);
    const QString annualFood = rowOf(annual, QStringLiteral("food")).join(QLatin1Char(','));

    w.pBtn_computer->click();
    QTextTable *sheet = tableOf(w.tBrowser_summarizing);
    QVERIFY(sheet);
    QStringList sheetRows;
    for (int r = 0; r < sheet->rows(); ++r)
        sheetRows << cell(sheet, r, 0) + QLatin1Char('|') + cell(sheet, r, 1) + QLatin1Char('|') + cell(sheet, r, 2);

    QStandardItemModel ratioMenu;
    for (int i = 0; i < 3; ++i)
        ratioMenu.appendRow(new QStandardItem(QString::number(i)));
    QStringList ratios;
    // Current ratio with last year's expenditure typed in.
    w.on_tView_analmenu_clicked(ratioMenu.index(0, 0));
    w.lEdit_annelexp->setText(QStringLiteral("7350"));
    w.pBtn_calculate->click();
    ratios << w.lab_totalass_2->text() + QLatin1Char('|') + w.lab_expense_2->text() + QLatin1Char('|')
                  + w.lab_cr_2->text();
    // Asset liability ratio from the book.
    w.on_tView_analmenu_clicked(ratioMenu.index(1, 0));
    w.pBtn_calculate->click();
    ratios << w.lab_totalass_2->text() + QLatin1Char('|') + w.lab_expense_2->text() + QLatin1Char('|')
                  + w.lab_cr_2->text();
    // Debt to income with the debt from the book and the income typed in.
    w.on_tView_analmenu_clicked(ratioMenu.index(2, 0));
    w.lEdit_totaldebit->clear();
    w.lEdit_annualincome->setText(QStringLiteral("9800"));
    auto incomeChooser = chooseAccounts({QStringLiteral("Wallet")});
    w.pBtn_calculate->click();
    ratios << w.lab_totalass_2->text() + QLatin1Char('|') + w.lab_expense_2->text() + QLatin1Char('|')
                  + w.lab_cr_2->text();
    QVERIFY(!*incomeChooser); // typed income needs no accounts
    QCOMPARE(shownTexts(), QStringList());

    // The book's tables. Balances: Wallet 500 - 30 - 15 - 300 + 200 = 355;
    // Deposits 2000 - 1000 + 300 = 1300; Debit 1000 + 900 - 200 = 1700;
    // Visa owes 80; Loans borrowed 900; Purse 100 + 200 - 20 + 40 = 320.
    // Columns: category, income, expense, partner account and record (-1:
    // a record of its own). Transfers book 96 (cash in), 1 (passbook out) and
    // 2 (card, both ways).
    const QString link = QStringLiteral("ItemOfInExp || '|' || Income || '|' || Expense || '|' || AccName || '|' || AccNamID");
    QCOMPARE(rows(QStringLiteral("Wallet"), link),
             (QStringList{"16|500|0|Wallet|-1", "22|0|30|Wallet|-1", "18|0|15|Wallet|-1", "0|0|300|Deposits|2",
                          "96|200|0|Debit|3"}));
    QCOMPARE(rows(QStringLiteral("Deposits"), link),
             (QStringList{"16|2000|0|Deposits|-1", "1|0|1000|Debit|0", "0|300|0|Wallet|3"}));
    QCOMPARE(rows(QStringLiteral("Debit"), link),
             (QStringList{"2|1000|0|Deposits|1", "7|900|0|Loans|0", "2|0|200|Wallet|5"}));
    QCOMPARE(rows(QStringLiteral("Visa"), link), (QStringList{"3|0|80|Visa|-1"}));
    QCOMPARE(rows(QStringLiteral("Loans"), link), (QStringList{"7|900|0|Debit|1"}));
    QCOMPARE(rows(QStringLiteral("Purse"), link), (QStringList{"16|100|0|Purse|-1", "94|200|0|Purse|-1", "93|0|20|Purse|-1",
                                                               "94|40|0|Purse|-1"}));
    QCOMPARE(count(QStringLiteral("CashFlows_2026")), 0);
    QCOMPARE(TestBook::column(QStringLiteral("SELECT tName || '|' || AccName || '|' || AccNamID FROM Vek_PurchaseType")),
             QStringList{QStringLiteral("Market|Wallet|1")});
    QCOMPARE(TestBook::column(QStringLiteral("SELECT MerchantName || '|' || AccName || '|' || AccNamID FROM Vek_SwipeTheCard")),
             QStringList{QStringLiteral("Corner|Visa|0")});
    QCOMPARE(TestBook::column(QStringLiteral("SELECT AccName FROM Vek_AccProp ORDER BY ID")),
             (QStringList{"CashFlows_2026", "Wallet", "Deposits", "Debit", "Visa", "Loans", "Purse"}));
    QCOMPARE(TestBook::column(QStringLiteral("SELECT aName || '|' || relation FROM Vek_AccOwners ORDER BY ID")),
             (QStringList{"Ann|Myself", "Bob|Wife", "Carl|friend"}));
    QCOMPARE(TestBook::value(QStringLiteral("SELECT COUNT(*) FROM Vek_ItemOfInExp WHERE ItemName = 'pets'")).toInt(), 1);
    QCOMPARE(TestBook::column(QStringLiteral("SELECT b.tName || '|' || b.tAdd || '|' || (l.Logo IS NOT NULL AND "
                                             "length(l.Logo) > 0) FROM Vek_BankName b JOIN Vek_Logo l ON l.ID = b.tLogo "
                                             "WHERE b.tName = 'River Bank'")),
             QStringList{QStringLiteral("River Bank|1 River Road|1")});

    // The wallet's ledger ends on its balance.
    QVERIFY(selectAccount(w, QStringLiteral("Wallet")));
    QCOMPARE(w.modelBill.rowCount(), 5);
    QCOMPARE(w.modelBill.index(4, 10).data().toDouble(), 355.0);

    // Monthly: food in June is 30 + 15 (wallet); wages in June 200 + 40
    // imported (purse).
    QCOMPARE(monthlyFood, QStringLiteral("0.00,0.00,0.00,0.00,0.00,45.00,0.00,0.00,0.00,0.00,0.00,0.00,45.00"));
    QCOMPARE(monthlyWages, QStringLiteral("0.00,0.00,0.00,0.00,0.00,240.00,0.00,0.00,0.00,0.00,0.00,0.00,240.00"));
    QCOMPARE(quarterlyFood, QStringLiteral("0.00,45.00,0.00,0.00,45.00"));
    QCOMPARE(annualFood, QStringLiteral("45.00,45.00"));

    // Balance sheet: assets 0 + 355 + 1300 + 1700 + 320 = 3675 (the loans
    // lent nothing out); liabilities Visa 80 + Loans 900 = 980; net 2695.
    QVERIFY2(sheetRows.contains(QStringLiteral("Total Assets|3675.00 RMB|")), qPrintable(sheetRows.join('\n')));
    QVERIFY2(sheetRows.contains(QStringLiteral("Total Liabilities|980.00 RMB|")), qPrintable(sheetRows.join('\n')));
    QVERIFY2(sheetRows.contains(QStringLiteral("Net Worth||2695.00 RMB")), qPrintable(sheetRows.join('\n')));

    // Ratios: 3675 / (7350 / 12) = 6 months; 980 / 3675 = 0.266667;
    // 980 / 9800 = 0.1.
    QCOMPARE(ratios, (QStringList{"3675.00|7350.00|6 (Month)", "3675.00|980.00|0.266667", "980.00|9800.00|0.1"}));
}

QTEST_MAIN(TestEndToEnd)
#include "tst_endtoend.moc"
