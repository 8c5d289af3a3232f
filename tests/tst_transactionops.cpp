/*
 * Qt Test cases that drive the main window's transaction operations end to end against a fresh
 * test book: adding, save-and-add, transfer, deleting with shop and card-slip side records,
 * clearing an account, modifying, and balance verification. Most tests build a TestBook, seed
 * owners and accounts with seedBook, write the config, construct a MainWindow and point it at one
 * account with show(). A test then either queues MsgBox answers or typed text before calling a
 * slot, or schedules onModal so the modal dialog that slot opens is filled in and closed while the
 * slot blocks. Outcomes are read back from the status bar, the log, raw table rows and the
 * window's model. init pins the clock to stamp, and cleanup requires every queued answer to have
 * been used.
 */
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "support/clock.h"
#include "support/msgbox.h"
#include "app/uimainwindow.h"
#include "dialogs/confirmbyname.h"
#include "dialogs/uiaudit.h"
#include "store/database.h"
#include "store/money.h"
#include "testsupport.h"

namespace {

// Date given to records seeded before the window opens, so they sort ahead of anything created
// during the test.
const QString early = QStringLiteral("2026-01-02 03:04:05");
// Time the clock is pinned to in init; records the window creates carry it, which verification
// checks in ExchangeDate.
const QString stamp = QStringLiteral("2026-05-06 07:08:09");

// Must run after a TestBook is constructed, because the queries use the default connection. A
// failing QVERIFY here returns only from this helper, so the calling test keeps running with an
// incomplete book.
void seedBook()
{
    QSqlQuery query;
    query.exec(QStringLiteral("INSERT INTO Vek_AccOwners VALUES(0,'Ann','self','0')"));
    query.exec(QStringLiteral("INSERT INTO Vek_AccOwners VALUES(1,'Bob','spouse','1')"));
    // The second argument is the account type that later inserts pass with the name, e.g. Cash 0
    // and Card 2.
    QVERIFY(addAccount(QStringLiteral("Cash"), 0));
    QVERIFY(addAccount(QStringLiteral("Book"), 1));
    QVERIFY(addAccount(QStringLiteral("Card"), 2));
    QVERIFY(addAccount(QStringLiteral("Loans"), 4));
    QVERIFY(addAccount(QStringLiteral("Purse"), 5));
}

// Runs action on the modal dialog as soon as it is open.
void onModal(const std::function<void(QDialog *)> &action, int tries = 500)
{
    // Call this before the slot that opens the dialog: the slot blocks in the dialog's event loop,
    // and the timer fires inside it. It polls every 10 ms for up to 500 retries; if no modal
    // dialog appears in that time, the action never runs and the test fails later on its checks.
    QTimer::singleShot(10, [action, tries] {
        // qobject_cast yields null when nothing modal is open or the modal widget is not a
        // QDialog, and both cases retry.
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            action(dialog);
        else if (tries > 0)
            onModal(action, tries - 1);
    });
}

void setText(QDialog *dialog, const char *name, const QString &text)
{
    // A missing child is silently ignored, so a renamed widget surfaces only as a failed assertion
    // later in the test.
    if (auto *edit = dialog->findChild<QLineEdit *>(QLatin1String(name)))
        edit->setText(text);
}

void choose(QDialog *dialog, const char *name, const QString &text)
{
    // An exact, case-sensitive match; unmatched text gives index -1, which leaves the box with no
    // current item.
    if (auto *box = dialog->findChild<QComboBox *>(QLatin1String(name)))
        box->setCurrentIndex(box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void click(QDialog *dialog, const char *name)
{
    // click() emits clicked synchronously, so a save or cancel button ends the dialog once the
    // action returns.
    if (auto *button = dialog->findChild<QPushButton *>(QLatin1String(name)))
        button->click();
}

QStringList rows(const QString &table, const QString &columns)
{
    // The table name is double-quoted so names with spaces such as "My Cash" work. Ordering by ID
    // gives insertion order. Callers join several fields with || '|' || to compare one string per
    // row.
    return TestBook::column(QStringLiteral("SELECT %1 FROM \"%2\" ORDER BY ID").arg(columns, table));
}

int count(const QString &table)
{
    // Quoted the same way as in rows, so it also works for the Vek_ tables.
    return TestBook::value(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(table)).toInt();
}

QStringList shownTexts()
{
    // Texts of the message boxes MsgBox recorded since its last reset, in the order they were
    // shown.
    QStringList out;
    for (const MsgBox::Shown &s : MsgBox::shown())
        out << s.text;
    return out;
}

// Shows an account in the window as a click in the account tree would.
void show(MainWindow &w, const QString &account)
{
    // Used only to look up the account's type for the window.
    Database store;
    // Both current fields are set before setQuery, which takes them as arguments.
    w.currentAccount = account;
    w.currentAccountType = store.acctypeId(account);
    w.modelBill.setQuery(w.currentAccount, w.currentAccountType);
    w.showaccrec(0);
}


// These texts are compared verbatim with shownTexts(), including the leading newline, so any
// wording change in the window must be matched here.
const QString confirmText = QStringLiteral(
    "\nThis will delete all records associated with the transaction records, as well as subsidiary information to "
    "confirm to continue?");
const QString shopText = QStringLiteral(
    "\nThe record with the purchase method of information, whether associated deletion, or abandon the operation?");
const QString slipText = QStringLiteral(
    "\nThis record has included credit card information, whether to remove, or abandon the delete operation?");

} // namespace

// QtTest runs init before and cleanup after each slot below, and each data row of a _data slot
// runs as a separate case.
class TestTransactionOps : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void addShowsInLedger();
    void saveAndAddThenCancel_data();
    void saveAndAddThenCancel();
    void saveAndAddWhileChangingThenCancel();
    void transferReport_data();
    void transferReport();
    void deleteQuestions_data();
    void deleteQuestions();
    void deleteLinkedFromEitherSide_data();
    void deleteLinkedFromEitherSide();
    void deleteFailureKeepsBook_data();
    void deleteFailureKeepsBook();
    void clearFailureSaysSo();
    void deleteOrModifyWithoutSelection();
    void modifyByDoubleClick();
    void clearAccount();
    void destructiveBoxesDefaultToNo();
    void clearNeedsTheTypedName_data();
    void clearNeedsTheTypedName();
    void typedNameDialog();
    void verification_data();
    void verification();
    void verificationRefusesDebitCredit();
    void verificationValidation_data();
    void verificationValidation();
};

void TestTransactionOps::init()
{
    // QMetaObject::connectSlotsByName warns "No matching signal" for an on_ slot without a
    // matching child, and this turns that warning into a test failure.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("No matching signal")));
    // Pinning the clock makes dates written by the window predictable.
    Clock::setNow(QDateTime::fromString(stamp, QStringLiteral("yyyy-MM-dd HH:mm:ss")));
}

void TestTransactionOps::cleanup()
{
    // A leftover queued answer means the flow asked fewer questions than the test expected.
    QCOMPARE(MsgBox::pendingAnswers(), 0);
    // An invalid QDateTime is passed back to the clock before the next test.
    Clock::setNow(QDateTime());
}

// A cash expense entered from the account page appears in the ledger with
// the running balance after it.
void TestTransactionOps::addShowsInLedger()
{
    TestBook book;
    seedBook();
    Database store;
    // Seeds one record with 100 in the Income field and 0 in the Expense field, giving the opening
    // balance.
    QVERIFY(store.insert(QStringLiteral("Cash"), 0, longRecord(early, 94, "100", "0", "Cash", -1)));
    book.writeConfig();
    MainWindow w;
    show(w, QStringLiteral("Cash"));
    // Only the seeded row is shown before the add.
    QCOMPARE(w.modelBill.rowCount(), 1);

    QString title;
    onModal([&title](QDialog *dialog) {
        title = dialog->windowTitle();
        choose(dialog, "cBox_itemOfInExp", QStringLiteral("-    full meal"));
        setText(dialog, "lEdit_money", QStringLiteral("12.5"));
        setText(dialog, "lEdit_amount", QStringLiteral("1"));
        setText(dialog, "lEdit_nameOfCommodity", QStringLiteral("Lunch"));
        setText(dialog, "lEdit_purpose", QStringLiteral("work"));
        click(dialog, "pBtn_saveAndClose");
    });
    // Blocks until the onModal action has saved and closed the dialog.
    w.on_pBtn_incAexp_clicked();

    QCOMPARE(title, QStringLiteral("Add Transaction"));
    QCOMPARE(w.statusBar()->currentMessage(), QStringLiteral("Add a record success"));
    QVERIFY(book.logText().contains(QStringLiteral(":---> Add a record success")));
    QCOMPARE(w.modelBill.rowCount(), 2);
    // Column 10 holds the running balance: 100 from the seeded row minus the 12.5 expense gives
    // 87.5 on the new second row.
    QCOMPARE(w.modelBill.index(1, 10).data().toDouble(), 87.5);

    // A dialog closed with Cancel and nothing saved reports failure and writes nothing, so the
    // count stays at 2.
    onModal([](QDialog *dialog) { click(dialog, "pBtn_cancel"); });
    w.on_pBtn_incAexp_clicked();
    QCOMPARE(w.statusBar()->currentMessage(), QStringLiteral("Failed to add record"));
    QCOMPARE(count(QStringLiteral("Cash")), 2);
}

void TestTransactionOps::saveAndAddThenCancel_data()
{
    QTest::addColumn<int>("saves");
    QTest::addColumn<QString>("status");
    // The status wording depends on how many records were saved: a single save keeps the plain
    // success text, and more give a count.
    QTest::newRow("one") << 1 << "Add a record success";
    QTest::newRow("three") << 3 << "3 records added";
}

// Records saved with "Save and Add" stay when the dialog is then cancelled:
// the window says so and shows them.
void TestTransactionOps::saveAndAddThenCancel()
{
    QFETCH(int, saves);
    QFETCH(QString, status);
    TestBook book;
    seedBook();
    book.writeConfig();
    MainWindow w;
    MsgBox::reset();
    show(w, QStringLiteral("Cash"));

    onModal([saves](QDialog *dialog) {
        // The category is chosen once; the other fields are refilled before each save.
        choose(dialog, "cBox_itemOfInExp", QStringLiteral("-    full meal"));
        for (int i = 0; i < saves; ++i) {
            setText(dialog, "lEdit_money", QStringLiteral("4"));
            setText(dialog, "lEdit_amount", QStringLiteral("1"));
            setText(dialog, "lEdit_nameOfCommodity", QStringLiteral("Tea"));
            setText(dialog, "lEdit_purpose", QStringLiteral("drink"));
            click(dialog, "pBtn_saveAndNew");
        }
        click(dialog, "pBtn_cancel");
    });
    w.on_pBtn_incAexp_clicked();

    // Cancelling after saves shows no message box.
    QCOMPARE(shownTexts(), QStringList());
    QCOMPARE(w.statusBar()->currentMessage(), status);
    QVERIFY(book.logText().contains(QStringLiteral(":---> ") + status));
    // Every save reached the table, and the model was refreshed to match.
    QCOMPARE(count(QStringLiteral("Cash")), saves);
    QCOMPARE(w.modelBill.rowCount(), saves);
}

void TestTransactionOps::saveAndAddWhileChangingThenCancel()
{
    TestBook book;
    seedBook();
    Database store;
    // Income "0" and Expense "3" make an expense of 3.
    QStringList record = longRecord(early, 20, "0", "3", "Cash", -1);
    // Fields 6, 10 and 18 are filled so that only the money needs changing in the modify dialog.
    record[6] = QStringLiteral("Tea");
    record[10] = QStringLiteral("1");
    record[18] = QStringLiteral("drink");
    QVERIFY(store.insert(QStringLiteral("Cash"), 0, record));
    book.writeConfig();
    MainWindow w;
    MsgBox::reset();
    show(w, QStringLiteral("Cash"));
    // The double-click handler works on the current index, so a row must be selected first.
    QVERIFY(selectRecord(w, 0));

    onModal([](QDialog *dialog) {
        setText(dialog, "lEdit_money", QStringLiteral("5"));
        // Save-and-new stores the edited values as a new record; the cancel that follows leaves
        // the original row as it was.
        click(dialog, "pBtn_saveAndNew");
        click(dialog, "pBtn_cancel");
    });
    w.on_tView_dataBase_doubleClicked(w.tView_dataBase->currentIndex());

    // Reports both halves: record 0 unchanged and one new record.
    const QString status = QStringLiteral("The record of 0 was not changed; 1 new record(s) added");
    QCOMPARE(w.statusBar()->currentMessage(), status);
    QVERIFY(book.logText().contains(status));
    // The original expense 3 stays first, and the new 5 follows it.
    QCOMPARE(rows(QStringLiteral("Cash"), QStringLiteral("Expense")), (QStringList{"3", "5"}));
    QCOMPARE(w.modelBill.rowCount(), 2);
}

void TestTransactionOps::transferReport_data()
{
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("status");
    QTest::addColumn<int>("cashRows");
    // Only a transfer with both accounts chosen writes a row into Cash; the empty names leave a
    // combo box without a current item.
    QTest::newRow("written") << "Card" << "Cash" << "Transfer success ..." << 1;
    QTest::newRow("no transfer-out account") << "" << "Cash" << "Transfer Out Acc.  does not exist ..." << 0;
    QTest::newRow("no transfer-in account") << "Cash" << "" << "Transfer In Acc. does not exist ..." << 0;
}

void TestTransactionOps::transferReport()
{
    QFETCH(QString, out);
    QFETCH(QString, in);
    QFETCH(QString, status);
    QFETCH(int, cashRows);
    TestBook book;
    seedBook();
    book.writeConfig();
    MainWindow w;
    show(w, QStringLiteral("Cash"));

    onModal([out, in](QDialog *dialog) {
        choose(dialog, "cBox_transferOut", out);
        choose(dialog, "cBox_transferIn", in);
        // The amount is set the same way for all rows, so only the account choice decides the
        // result.
        setText(dialog, "lEdit_transferMoney", QStringLiteral("500"));
        click(dialog, "pBtn_saveAndClose");
    });
    w.on_pBtn_transfer_clicked();

    QCOMPARE(w.statusBar()->currentMessage(), status);
    QVERIFY(book.logText().contains(QStringLiteral(":---> ") + status));
    // With Card sending and Cash receiving, Cash gains exactly one row.
    QCOMPARE(count(QStringLiteral("Cash")), cashRows);
    // The shown account's ledger follows.
    QCOMPARE(w.modelBill.rowCount(), cashRows);
}

void TestTransactionOps::deleteQuestions_data()
{
    QTest::addColumn<QString>("account");
    QTest::addColumn<bool>("withSlip");
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<QStringList>("questions");
    // left holds the rows remaining in the account's table, in Vek_PurchaseType, and in
    // Vek_SwipeTheCard for this account.
    QTest::addColumn<QList<int>>("left"); // record, shop, slip

    // Buttons are stored as int because the data column is QList<int>.
    const int yes = QMessageBox::Yes;
    const int no = QMessageBox::No;
    // A No abandons the whole deletion: the shop record agreed to before
    // stays with its record.
    QTest::newRow("card: Yes, then No to the slip")
        << "Card" << true << QList<int>{yes, yes, no} << QStringList{confirmText, shopText, slipText}
        << QList<int>{1, 1, 1};
    // Each Yes answered in turn removes the record, its shop row and its slip.
    QTest::newRow("card: all Yes") << "Card" << true << QList<int>{yes, yes, yes}
                                   << QStringList{confirmText, shopText, slipText} << QList<int>{0, 0, 0};
    QTest::newRow("card: No to the shop") << "Card" << true << QList<int>{yes, no}
                                          << QStringList{confirmText, shopText} << QList<int>{1, 1, 1};
    QTest::newRow("card: not confirmed") << "Card" << true << QList<int>{no} << QStringList{confirmText}
                                         << QList<int>{1, 1, 1};
    // No slip exists for Cash, so no slip question is asked and the slip count is 0 throughout.
    QTest::newRow("cash: No to the shop") << "Cash" << false << QList<int>{yes, no}
                                          << QStringList{confirmText, shopText} << QList<int>{1, 1, 0};
    QTest::newRow("cash: Yes to the shop") << "Cash" << false << QList<int>{yes, yes}
                                           << QStringList{confirmText, shopText} << QList<int>{0, 0, 0};
}

void TestTransactionOps::deleteQuestions()
{
    QFETCH(QString, account);
    QFETCH(bool, withSlip);
    QFETCH(QList<int>, answers);
    QFETCH(QStringList, questions);
    QFETCH(QList<int>, left);
    TestBook book;
    seedBook();
    Database store;
    const int type = store.acctypeId(account);
    // The record is dated stamp with 30 in the Expense field.
    QStringList record = longRecord(stamp, 3, "0", "30", account, -1);
    record[21] = QStringLiteral("10");
    // The field at index 22 is the only record value that differs between the slip and no-slip
    // cases.
    record[22] = withSlip ? QStringLiteral("3") : QStringLiteral("9");
    QVERIFY(store.insert(account, type, record));
    // A shop row in Vek_PurchaseType naming this account; its last field "0" ties it to record ID
    // 0.
    QVERIFY(store.insert(QStringList{"Market", "Al", "Main St", "Good", "555", "", "Good", "", "", account, "0"}));
    if (withSlip)
        QVERIFY(store.insert(QStringList{"Corner", "T1", "", "", "", "", "", "", "", "A9", account, "0"}));
    // An unrelated card slip of another account with the same record ID.
    QVERIFY(store.insert(QStringList{"Else", "T2", "", "", "", "", "", "", "", "B1", "Purse", "0"}));

    book.writeConfig();
    MainWindow w;
    MsgBox::reset();
    show(w, account);
    QVERIFY(selectRecord(w, 0));
    // Answers are consumed in the order the questions are asked; cleanup then checks none are left
    // over.
    for (int answer : answers)
        MsgBox::queueAnswer(QMessageBox::StandardButton(answer));
    w.on_pBtn_delete_clicked();

    // The exact sequence of questions shows where the flow stopped.
    QCOMPARE(shownTexts(), questions);
    QCOMPARE(count(account), left.at(0));
    QCOMPARE(count(QStringLiteral("Vek_PurchaseType")), left.at(1));
    QCOMPARE(TestBook::value(QStringLiteral("SELECT COUNT(*) FROM Vek_SwipeTheCard WHERE AccName = '%1'").arg(account))
                 .toInt(),
             left.at(2));
    // The Purse slip shares ID 0 but belongs to another account; the +1 checks it survives every
    // case.
    QCOMPARE(count(QStringLiteral("Vek_SwipeTheCard")), left.at(2) + 1);
    // The status is checked only when the last answered question was a Yes, i.e. the deletion went
    // through; rows ending in No skip this check.
    if (questions.size() == answers.size() && answers.last() == QMessageBox::Yes)
        QCOMPARE(w.statusBar()->currentMessage(), QStringLiteral("Delete the current record ..."));
    QCOMPARE(w.modelBill.rowCount(), left.at(0));
}

void TestTransactionOps::deleteLinkedFromEitherSide_data()
{
    QTest::addColumn<QString>("side");
    QTest::newRow("from the transfer-in side") << "Cash";
    QTest::newRow("from the transfer-out side") << "Card";
}

void TestTransactionOps::deleteLinkedFromEitherSide()
{
    QFETCH(QString, side);
    TestBook book;
    seedBook();
    Database store;
    QVERIFY(store.insert(QStringLiteral("Cash"), 0, longRecord(early, 94, "10", "0", "Cash", -1)));
    QVERIFY(store.insert(QStringLiteral("Card"), 2, longRecord(early, 0, "20", "0", "Card", -1)));
    // Card sends 500 to Cash, adding a linked row to each account after its seeded row.
    QCOMPARE(store.transfer({stamp, "500", "Card", "Cash", "Ann", ""}), 1);

    book.writeConfig();
    MainWindow w;
    MsgBox::reset();
    show(w, side);
    // Row 1 is the transfer row on whichever side is shown.
    QVERIFY(selectRecord(w, 1));
    // A single Yes is queued, so deleting the linked pair must need only the confirmation
    // question.
    MsgBox::queueAnswer(QMessageBox::Yes);
    w.on_pBtn_delete_clicked();

    // Only the seeded rows remain (Income 10 in Cash, 20 in Card), so both halves of the transfer
    // were removed from one side.
    QCOMPARE(rows(QStringLiteral("Cash"), QStringLiteral("Income")), QStringList{QStringLiteral("10")});
    QCOMPARE(rows(QStringLiteral("Card"), QStringLiteral("Income")), QStringList{QStringLiteral("20")});
    QCOMPARE(w.modelBill.rowCount(), 1);
}

void TestTransactionOps::deleteFailureKeepsBook_data()
{
    QTest::addColumn<QString>("account");
    // A trigger on this table aborts every DELETE on it.
    QTest::addColumn<QString>("failing"); // the table whose rows cannot be deleted
    QTest::addColumn<QList<int>>("answers");

    const int yes = QMessageBox::Yes;
    QTest::newRow("cash record") << "Cash" << "Cash" << QList<int>{yes, yes};
    // With the trigger on Card, the shop and slip deletions run before the record's own deletion
    // fails, yet the side tables must still be intact afterwards.
    QTest::newRow("card record, after its side records") << "Card" << "Card" << QList<int>{yes, yes, yes};
    QTest::newRow("card slip") << "Card" << "Vek_SwipeTheCard" << QList<int>{yes, yes, yes};
}

// A deletion that fails says so and leaves the record with its side records.
void TestTransactionOps::deleteFailureKeepsBook()
{
    QFETCH(QString, account);
    QFETCH(QString, failing);
    QFETCH(QList<int>, answers);
    TestBook book;
    seedBook();
    Database store;
    const bool card = account == QLatin1String("Card");
    QStringList record = longRecord(stamp, 3, "0", "30", account, -1);
    record[21] = QStringLiteral("10");
    record[22] = card ? QStringLiteral("3") : QStringLiteral("9");
    QVERIFY(store.insert(account, store.acctypeId(account), record));
    QVERIFY(store.insert(QStringList{"Market", "Al", "Main St", "Good", "555", "", "Good", "", "", account, "0"}));
    if (card)
        QVERIFY(store.insert(QStringList{"Corner", "T1", "", "", "", "", "", "", "", "A9", account, "0"}));
    QSqlQuery query;
    // RAISE(ABORT) makes the delete statement fail, which is how the failure path is reached.
    SQL_OK(query, QStringLiteral("CREATE TRIGGER t BEFORE DELETE ON \"%1\" BEGIN SELECT RAISE(ABORT,'x'); END").arg(failing));

    book.writeConfig();
    MainWindow w;
    MsgBox::reset();
    show(w, account);
    QVERIFY(selectRecord(w, 0));
    for (int answer : answers)
        MsgBox::queueAnswer(QMessageBox::StandardButton(answer));
    w.on_pBtn_delete_clicked();

    // One extra box follows the answered questions: the failure message.
    QCOMPARE(shownTexts().size(), answers.size() + 1);
    QVERIFY2(shownTexts().last().startsWith(QStringLiteral("\nThe record could not be deleted; the book is unchanged.")),
             qPrintable(shownTexts().last()));
    QCOMPARE(w.statusBar()->currentMessage(), QStringLiteral("Deleting the record of 0 failed ..."));
    // Record, shop row and slip are all still present, whichever table failed.
    QCOMPARE(count(account), 1);
    QCOMPARE(count(QStringLiteral("Vek_PurchaseType")), 1);
    QCOMPARE(count(QStringLiteral("Vek_SwipeTheCard")), card ? 1 : 0);
    QCOMPARE(w.modelBill.rowCount(), 1);
}

void TestTransactionOps::clearFailureSaysSo()
{
    TestBook book;
    seedBook();
    Database store;
    QVERIFY(store.insert(QStringLiteral("Cash"), 0, longRecord(early, 94, "10", "0", "Cash", -1)));
    QSqlQuery query;
    // Any delete on Cash aborts, so clearing must fail.
    SQL_OK(query, QStringLiteral("CREATE TRIGGER t BEFORE DELETE ON Cash BEGIN SELECT RAISE(ABORT,'x'); END"));
    book.writeConfig();
    MainWindow w;
    MsgBox::reset();
    show(w, QStringLiteral("Cash"));

    // The queued text is typed into the name-confirmation dialog, which matches the shown account.
    MsgBox::queueTypedText(QStringLiteral("Cash"));
    w.on_pBtn_splitIaE_clicked();
    // Two boxes: the typed-name warning and the failure message.
    QCOMPARE(shownTexts().size(), 2);
    QVERIFY(shownTexts().last().startsWith(QStringLiteral("\nThe records could not be cleared; the account is unchanged.")));
    QCOMPARE(w.statusBar()->currentMessage(), QStringLiteral("Clear failure ..."));
    QCOMPARE(count(QStringLiteral("Cash")), 1);
}

void TestTransactionOps::deleteOrModifyWithoutSelection()
{
    TestBook book;
    seedBook();
    Database store;
    QVERIFY(store.insert(QStringLiteral("Cash"), 0, longRecord(early, 94, "10", "0", "Cash", -1)));
    book.writeConfig();
    MainWindow w;
    MsgBox::reset();
    show(w, QStringLiteral("Cash"));
    // Removes the selection so neither delete nor modify has a row.
    w.tView_dataBase->setCurrentIndex(QModelIndex());

    // cleanup requires this answer to be used, so the confirmation question is asked before the
    // missing selection is reported.
    MsgBox::queueAnswer(QMessageBox::Yes);
    w.on_pBtn_delete_clicked();
    const QString noRow =
        QStringLiteral("Currently does not specify any of you want to delete records, delete operation to give up ...");
    QCOMPARE(w.statusBar()->currentMessage(), noRow);
    QVERIFY(book.logText().contains(noRow));

    w.doModifTran();
    QCOMPARE(w.statusBar()->currentMessage(), QStringLiteral("No choice need to modify transaction records..."));
    // The log line ends at a newline, without the trailing dots the status bar shows.
    QVERIFY(book.logText().contains(QStringLiteral(":---> No choice need to modify transaction records\n")));
    QCOMPARE(count(QStringLiteral("Cash")), 1);
}

void TestTransactionOps::modifyByDoubleClick()
{
    TestBook book;
    seedBook();
    Database store;
    // An expense of 3, completed like the record in saveAndAddWhileChangingThenCancel.
    QStringList record = longRecord(early, 20, "0", "3", "Cash", -1);
    record[6] = QStringLiteral("Tea");
    record[10] = QStringLiteral("1");
    record[18] = QStringLiteral("drink");
    QVERIFY(store.insert(QStringLiteral("Cash"), 0, record));
    book.writeConfig();
    MainWindow w;
    MsgBox::reset();
    show(w, QStringLiteral("Cash"));
    QVERIFY(selectRecord(w, 0));

    QString title;
    onModal([&title](QDialog *dialog) {
        title = dialog->windowTitle();
        setText(dialog, "lEdit_money", QStringLiteral("3.5"));
        click(dialog, "pBtn_saveAndClose");
    });
    // A double-click on the selected row opens the modify dialog.
    w.on_tView_dataBase_doubleClicked(w.tView_dataBase->currentIndex());
    QCOMPARE(title, QStringLiteral("Modify Transaction"));
    QCOMPARE(w.statusBar()->currentMessage(), QStringLiteral("Modify the record of 0 successful..."));
    // Only the money changed: expense 3.5, commodity still Tea.
    QCOMPARE(rows(QStringLiteral("Cash"), QStringLiteral("Expense || '|' || NameOfCommodity")),
             QStringList{QStringLiteral("3.5|Tea")});
    // With no income, the running balance is -3.5.
    QCOMPARE(w.modelBill.index(0, 10).data().toDouble(), -3.5);

    QVERIFY(selectRecord(w, 0));
    onModal([](QDialog *dialog) { click(dialog, "pBtn_cancel"); });
    w.doModifTran();
    // Closing the modify dialog with Cancel reports a failure for record 0.
    QCOMPARE(w.statusBar()->currentMessage(), QStringLiteral("Modify the record of 0 failed..."));
}

void TestTransactionOps::clearAccount()
{
    TestBook book;
    seedBook();
    Database store;
    QVERIFY(store.insert(QStringLiteral("Cash"), 0, longRecord(early, 94, "10", "0", "Cash", -1)));
    // Gives Cash a linked transfer row from Card, next to the seeded record.
    QCOMPARE(store.transfer({stamp, "500", "Card", "Cash", "Ann", ""}), 1);
    book.writeConfig();
    MainWindow w;
    MsgBox::reset();
    show(w, QStringLiteral("Cash"));

    // Cancelled (nothing typed): the records stay.
    w.on_pBtn_splitIaE_clicked();
    QCOMPARE(w.statusBar()->currentMessage(), QStringLiteral("Empty record operation to give up ..."));
    QCOMPARE(count(QStringLiteral("Cash")), 2);

    MsgBox::queueTypedText(QStringLiteral("Cash"));
    w.on_pBtn_splitIaE_clicked();
    QCOMPARE(shownTexts().last(), QStringLiteral("\nThis will clear the [Cash] accounts for all the records! ! !"));
    // The typed-name box is recorded with the title Warning.
    QCOMPARE(MsgBox::shown().last().title, QStringLiteral("Warning"));
    QCOMPARE(w.statusBar()->currentMessage(), QStringLiteral("Account all the records have been cleared ......"));
    QCOMPARE(count(QStringLiteral("Cash")), 0);
    QCOMPARE(w.modelBill.rowCount(), 0);

    // The card row that named a cleared row now stands alone; deleting it
    // must not reach the new record that takes the freed ID in Cash.
    QCOMPARE(rows(QStringLiteral("Card"), QStringLiteral("AccName || '|' || AccNamID")),
             QStringList{QStringLiteral("Card|-1")});
    // Two fresh Cash records, so a freed ID is reused.
    QVERIFY(store.insert(QStringLiteral("Cash"), 0, longRecord(stamp, 94, "7", "0", "Cash", -1)));
    QVERIFY(store.insert(QStringLiteral("Cash"), 0, longRecord(stamp, 94, "8", "0", "Cash", -1)));
    show(w, QStringLiteral("Card"));
    QVERIFY(selectRecord(w, 0));
    // The unlinked Card row has no side records, so one Yes is enough.
    MsgBox::queueAnswer(QMessageBox::Yes);
    w.on_pBtn_delete_clicked();
    QCOMPARE(count(QStringLiteral("Card")), 0);
    // Both new Cash records survive the Card deletion.
    QCOMPARE(count(QStringLiteral("Cash")), 2);
}

// Delete and its side-record questions answer No when the user just presses
// Enter; Clear asks for the typed name and cancels without it.
void TestTransactionOps::destructiveBoxesDefaultToNo()
{
    TestBook book;
    seedBook();
    Database store;
    QStringList record = longRecord(stamp, 3, "0", "30", QStringLiteral("Card"), -1);
    record[21] = QStringLiteral("10");
    record[22] = QStringLiteral("3");
    QVERIFY(store.insert(QStringLiteral("Card"), 2, record));
    QVERIFY(store.insert(QStringList{"Market", "Al", "Main St", "Good", "555", "", "Good", "", "", "Card", "0"}));
    QVERIFY(store.insert(QStringList{"Corner", "T1", "", "", "", "", "", "", "", "A9", "Card", "0"}));
    book.writeConfig();
    MainWindow w;
    MsgBox::reset();
    show(w, QStringLiteral("Card"));
    QVERIFY(selectRecord(w, 0));

    // With nothing queued, each box takes its default button, so the first No stops the deletion.
    w.on_pBtn_delete_clicked();
    QCOMPARE(shownTexts(), QStringList{confirmText});
    QCOMPARE(MsgBox::shown().at(0).defaultButton, QMessageBox::No);
    QCOMPARE(count(QStringLiteral("Card")), 1);

    // Past the first question, each side-record question defaults to No too.
    MsgBox::reset();
    MsgBox::queueAnswer(QMessageBox::Yes);
    w.on_pBtn_delete_clicked();
    QCOMPARE(shownTexts(), (QStringList{confirmText, shopText}));
    QCOMPARE(MsgBox::shown().at(1).defaultButton, QMessageBox::No);
    MsgBox::reset();
    MsgBox::queueAnswer(QMessageBox::Yes);
    MsgBox::queueAnswer(QMessageBox::Yes);
    w.on_pBtn_delete_clicked();
    QCOMPARE(shownTexts(), (QStringList{confirmText, shopText, slipText}));
    QCOMPARE(MsgBox::shown().at(2).defaultButton, QMessageBox::No);
    // No answer reached the end, so record, shop row and slip are all still present.
    QCOMPARE(count(QStringLiteral("Card")), 1);
    QCOMPARE(count(QStringLiteral("Vek_PurchaseType")), 1);
    QCOMPARE(count(QStringLiteral("Vek_SwipeTheCard")), 1);

    MsgBox::reset();
    w.on_pBtn_splitIaE_clicked();
    // One box, the typed-name dialog, with Cancel as its default and nothing typed.
    QCOMPARE(MsgBox::shown().size(), 1);
    QCOMPARE(MsgBox::shown().at(0).defaultButton, QMessageBox::Cancel);
    QCOMPARE(count(QStringLiteral("Card")), 1);
}

void TestTransactionOps::clearNeedsTheTypedName_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("cleared");

    // Blanks around the name are ignored, but the comparison is case-sensitive and must cover the
    // whole name; another account's name is refused.
    QTest::newRow("the name") << "My Cash" << true;
    QTest::newRow("the name with blanks around") << "  My Cash " << true;
    QTest::newRow("other case") << "my cash" << false;
    QTest::newRow("part of the name") << "My" << false;
    QTest::newRow("another account") << "Cash" << false;
    QTest::newRow("nothing") << "" << false;
}

void TestTransactionOps::clearNeedsTheTypedName()
{
    QFETCH(QString, typed);
    QFETCH(bool, cleared);
    TestBook book;
    seedBook();
    // A name with a space, which also exercises the quoted table names in the helpers.
    QVERIFY(addAccount(QStringLiteral("My Cash"), 0));
    Database store;
    QVERIFY(store.insert(QStringLiteral("My Cash"), 0, longRecord(early, 94, "10", "0", "My Cash", -1)));
    book.writeConfig();
    MainWindow w;
    MsgBox::reset();
    show(w, QStringLiteral("My Cash"));

    MsgBox::queueTypedText(typed);
    w.on_pBtn_splitIaE_clicked();
    QCOMPARE(MsgBox::shown().size(), 1);
    // The typed-name dialog is the only box shown and carries the Warning icon.
    QCOMPARE(MsgBox::shown().at(0).icon, QMessageBox::Warning);
    QCOMPARE(count(QStringLiteral("My Cash")), cleared ? 0 : 1);
    QCOMPARE(w.statusBar()->currentMessage(), cleared ? QStringLiteral("Account all the records have been cleared ......")
                                                      : QStringLiteral("Empty record operation to give up ..."));
}

// The dialog itself: OK only for the typed name, Cancel the default until
// then, so Enter before the name is typed cancels.
void TestTransactionOps::typedNameDialog()
{
    // Arguments are parent, title, message and the name that must be typed.
    ConfirmByName dialog(nullptr, QStringLiteral("Warning"), QStringLiteral("\nAll records go."),
                         QStringLiteral("Cash"));
    // The label shows the message without its leading newline.
    QCOMPARE(dialog.textLabel->text(), QStringLiteral("All records go."));
    QVERIFY(!dialog.okButton->isEnabled());
    QVERIFY(dialog.cancelButton->isDefault());
    QTest::keyClicks(dialog.nameEdit, QStringLiteral("Cas"));
    QVERIFY(!dialog.okButton->isEnabled());
    // Key_H sends lowercase h, completing "Cash" and enabling OK.
    QTest::keyClick(dialog.nameEdit, Qt::Key_H);
    QVERIFY(dialog.okButton->isEnabled());
    QVERIFY(dialog.okButton->isDefault());
    // Backspace returns to "Cas", disabling OK and making Cancel the default again.
    QTest::keyClick(dialog.nameEdit, Qt::Key_Backspace);
    QVERIFY(!dialog.okButton->isEnabled());
    QVERIFY(dialog.cancelButton->isDefault());

    // Enter with the name incomplete cancels; with the name, confirms.
    for (const QString &typed : {QStringLiteral("Cas"), QStringLiteral("Cash")}) {
        // The dialog is shown and activated on each pass so Return reaches it; Return fires
        // whichever button is the default.
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        dialog.nameEdit->setText(typed);
        dialog.nameEdit->setFocus();
        QTest::keyClick(dialog.nameEdit, Qt::Key_Return);
        QCOMPARE(dialog.result(), typed == QLatin1String("Cash") ? int(QDialog::Accepted) : int(QDialog::Rejected));
        QVERIFY(!dialog.isVisible());
    }
}

void TestTransactionOps::verification_data()
{
    QTest::addColumn<QString>("account");
    QTest::addColumn<QString>("counted");
    // Expected values are the second row's category, income and expense, joined with '|'.
    QTest::addColumn<QString>("expected"); // category|income|expense

    // The balance is 100, so counting 80 books an expense of 20 and counting 130 books an income
    // of 30.
    QTest::newRow("cash shortfall") << "Cash" << "80" << "93|0|20";
    QTest::newRow("cash surplus") << "Cash" << "130" << "107|30|0";
    QTest::newRow("other surplus of a tenth") << "Purse" << "100.1" << "107|0.1|0";
    // Even with no difference, a zero record is still written as the second row.
    QTest::newRow("card without difference") << "Card" << "100" << "0|0|0";
    // 100 - 70.5 = 29.5 is booked as an expense.
    QTest::newRow("passbook shortfall") << "Book" << "70.5" << "1|0|29.5";
}

// Every account starts with a balance of 100; the difference to the counted
// money is booked as one record that stands alone.
void TestTransactionOps::verification()
{
    QFETCH(QString, account);
    QFETCH(QString, counted);
    QFETCH(QString, expected);
    TestBook book;
    seedBook();
    Database store;
    const int type = store.acctypeId(account);
    // Types 0 and 5 get item 94 on the seeded record and the others get 0; every account gets the
    // balance of 100.
    QVERIFY(store.insert(account, type, longRecord(early, type == 0 || type == 5 ? 94 : 0, "100", "0", account, -1)));
    book.writeConfig();
    MainWindow w;
    MsgBox::reset();
    show(w, account);

    QString balance;
    QString title;
    onModal([&](QDialog *dialog) {
        title = dialog->windowTitle();
        // The balance label is read before any field changes.
        balance = dialog->findChild<QLabel *>(QStringLiteral("lab_accMoney"))->text();
        // The chosen operator appears as Contributive on the new record for types 0 and 5.
        choose(dialog, "cBox_operationer", QStringLiteral("Bob"));
        setText(dialog, "lEdit_realMoney", counted);
        setText(dialog, "lEdit_Description", QStringLiteral("counted"));
        click(dialog, "pBtn_saveAndClose");
    });
    w.on_pBtn_audit_clicked();

    QCOMPARE(title, QStringLiteral("Verification of account"));
    QCOMPARE(balance, QStringLiteral("Current Balance  100"));
    QCOMPARE(shownTexts(), QStringList());
    QCOMPARE(w.statusBar()->currentMessage(), QStringLiteral("Account balances be adjusted ..."));
    // value(1) gives an empty string when the second row is missing, so a missing record fails the
    // comparison.
    QCOMPARE(rows(account, QStringLiteral("ItemOfInExp || '|' || Income || '|' || Expense")).value(1), expected);
    QCOMPARE(rows(account, QStringLiteral("ExchangeDate || '|' || Description || '|' || AccName || '|' || AccNamID"))
                 .value(1),
             stamp + QStringLiteral("|counted|") + account + QStringLiteral("|-1"));
    if (type == 0 || type == 5)
        QCOMPARE(rows(account, QStringLiteral("NameOfCommodity || '|' || Contributive")).value(1),
                 QStringLiteral("Balance Adjustment|Bob"));
    QCOMPARE(w.modelBill.rowCount(), 2);
}

void TestTransactionOps::verificationRefusesDebitCredit()
{
    TestBook book;
    seedBook();
    book.writeConfig();
    MainWindow w;
    MsgBox::reset();
    show(w, QStringLiteral("Cash"));

    QString balance;
    onModal([&balance](QDialog *dialog) {
        // Switching the account to Loans replaces the balance label with the refusal text.
        choose(dialog, "cBox_acc", QStringLiteral("Loans"));
        balance = dialog->findChild<QLabel *>(QStringLiteral("lab_accMoney"))->text();
        setText(dialog, "lEdit_realMoney", QStringLiteral("5"));
        click(dialog, "pBtn_saveAndClose");
    });
    w.on_pBtn_audit_clicked();

    QCOMPARE(balance, QStringLiteral("Do not adjust the Debit and Credit Account"));
    QCOMPARE(w.statusBar()->currentMessage(),
             QStringLiteral("Debit and Credit account type can not adjust the balance..."));
    // Nothing is written to Loans.
    QCOMPARE(count(QStringLiteral("Loans")), 0);
}

void TestTransactionOps::verificationValidation_data()
{
    QTest::addColumn<QString>("account");
    QTest::addColumn<QString>("counted");
    QTest::addColumn<QString>("message");
    using P = Money::Problem;
    const QString field = QStringLiteral("Available Balance");
    const QString numeric = Money::problemText(P::NotNumber, field);
    // An empty value has its own message rather than a Money problem.
    QTest::newRow("empty") << "Cash" << "" << "\nThe available balance is empty!";
    QTest::newRow("grouped") << "Cash" << "2,500.00" << numeric;
    QTest::newRow("three decimals") << "Cash" << "80.125" << Money::problemText(P::TooManyDecimals, field);
    QTest::newRow("beyond the bound") << "Cash" << "1000000000000.01" << Money::problemText(P::TooLarge, field);
    QTest::newRow("letters") << "Cash" << "ten" << numeric;
    QTest::newRow("nan") << "Cash" << "nan" << numeric;
    QTest::newRow("overflow") << "Cash" << "1e999" << numeric;
    // With no account and an invalid number, the number problem is reported, so the number is
    // checked first.
    QTest::newRow("number checked before account") << "" << "x" << numeric;
    QTest::newRow("no account") << "" << "5" << "\nMust specify the account!";
}

void TestTransactionOps::verificationValidation()
{
    QFETCH(QString, account);
    QFETCH(QString, counted);
    QFETCH(QString, message);
    TestBook book;
    seedBook();
    // The dialog is built directly without a main window; exec() is never called, and clicking
    // save only runs the validation.
    Audit dialog(nullptr, account);
    dialog.findChild<QLineEdit *>(QStringLiteral("lEdit_realMoney"))->setText(counted);
    dialog.findChild<QPushButton *>(QStringLiteral("pBtn_saveAndClose"))->click();
    QCOMPARE(shownTexts(), QStringList{message});
    // A rejected value leaves the dialog unaccepted.
    QVERIFY(dialog.result() != QDialog::Accepted);
    // No SQL statements were prepared for a rejected value.
    QCOMPARE(dialog.strSqlExec(), QStringList());
}

// QTEST_MAIN supplies main() with an application object; the .moc include is needed because the
// Q_OBJECT class lives in this .cpp file.
QTEST_MAIN(TestTransactionOps)
#include "tst_transactionops.moc"
