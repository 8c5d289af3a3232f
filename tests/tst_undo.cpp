/*
 * Qt Test cases for the book's undo history, driving it through the main window and directly
 * through UndoStep and UndoHistory. Each test builds a fresh TestBook and fills it with seedBook.
 * Some tests call MainWindow slots: dialogs they open are filled in by onModal timers, and message
 * boxes are answered from MsgBox's queue. Others wrap Database calls in an UndoStep and commit it.
 * Results are judged by comparing snapshot() of every table before and after undo and redo. init
 * pins the clock and the history limits, and cleanup checks that every queued MsgBox answer was
 * used.
 */
#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFile>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSqlRecord>
#include <QStatusBar>
#include <QTableView>
#include <QTextBrowser>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>
#include <functional>

#include "app/uimainwindow.h"
#include "import/importrun.h"
#include "importdriver.h"
#include "store/booklock.h"
#include "store/database.h"
#include "store/undohistory.h"
#include "support/clock.h"
#include "support/msgbox.h"
#include "testsupport.h"

namespace {

// Date given to the seeded records, kept apart from the clock's time so rows made by the tests
// differ from them.
const QString early = QStringLiteral("2026-01-02 03:04:05");
// Fixed "now" that init sets on Clock; historyUndoesBackToChosenStep expects each step's time to
// equal it.
const QString stamp = QStringLiteral("2026-05-06 07:08:09");

// Every table of the book but the history, with its statement and its rows.
QStringList snapshot()
{
    // Each table adds a "# name" line carrying its CREATE statement, then its rows, so two
    // snapshots differ on a changed schema as well as on changed data.
    QStringList out;
    // The history, and the bank IDs of imported rows, whose table the first
    // import makes (it stays, empty, when that import is undone).
    const QStringList tables = TestBook::column(
        QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT IN ('Vek_UndoHistory', "
                       "'Vek_ImportIds') ORDER BY name"));
    // Tables come ordered by name, so equal books always give equal lists.
    for (const QString &table : tables) {
        // The name goes inside a SQL string literal, so each single quote is doubled: a table
        // O'Neil is looked up as 'O''Neil'.
        out << QStringLiteral("# ") + table
                + TestBook::value(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = '%1'")
                                      .arg(QString(table).replace(QLatin1Char('\''), QLatin1String("''"))))
                      .toString();
        out << TestBook::rows(table);
    }
    return out;
}

// Builds the book every test starts from: owner Ann as ID 0, accounts Cash and Card with one
// opening record each, a transfer of 20 between them and refreshed balances. None of it is wrapped
// in an UndoStep, so the history starts empty.
void seedBook()
{
    QSqlQuery query;
    // Ann is written by plain SQL with ID 0, so the person made later by personnew gets ID 1,
    // which the person tests select.
    query.exec(QStringLiteral("INSERT INTO Vek_AccOwners VALUES(0,'Ann','self','0')"));
    QVERIFY(addAccount(QStringLiteral("Cash"), 0));
    QVERIFY(addAccount(QStringLiteral("Card"), 2));
    Database store;
    QVERIFY(store.insert(QStringLiteral("Cash"), 0, longRecord(early, 94, "100", "0", "Cash", -1)));
    QVERIFY(store.insert(QStringLiteral("Card"), 2, longRecord(early, 0, "50", "0", "Card", -1)));
    // The transfer is expected to report 1.
    QCOMPARE(store.transfer({early, "20", "Card", "Cash", "Ann", ""}), 1);
    // Balances are recomputed after all inserts; menuFollowsHistory compares the shown balance
    // with the stored AccBalances.
    QVERIFY(store.refreshbalance(QStringLiteral("Cash")));
    QVERIFY(store.refreshbalance(QStringLiteral("Card")));
    // Structure rows that nothing uses: person 1, bank 1 and a user category.
    QVERIFY(store.personnew(QStringLiteral("Spare"), QStringLiteral("friend")));
    QVERIFY(store.banknew(QStringLiteral("City Bank"), QStringLiteral("North"), QString(), QString(), -1));
    QVERIFY(store.banknew(QStringLiteral("City Bank"), QStringLiteral("South"), QString(), QString(), -1));
    QVERIFY(store.iteminc(QStringLiteral("hobby"), QStringLiteral("fun")));
}

// Chooses the row of ID id in one of the structure lists.
void selectId(MainWindow &w, QTableView *view, QAbstractItemModel &model, int id)
{
    w.showItem();
    w.showPerson();
    w.showBank();
    w.modelItem.sort(1, Qt::AscendingOrder);
    w.modelPerson.sort(0, Qt::AscendingOrder);
    w.modelOrgan.sort(0, Qt::AscendingOrder);
    // Matching compares the display value with id exactly, so the row is found by ID and not by
    // position, whatever the sort order.
    const QModelIndexList found = model.match(model.index(0, 0), Qt::DisplayRole, id, 1, Qt::MatchExactly);
    QCOMPARE(found.size(), 1);
    view->setCurrentIndex(found.at(0));
}

int hobbyId()
{
    return TestBook::value(QStringLiteral("SELECT ID FROM Vek_ItemOfInExp WHERE ItemName = 'hobby'")).toInt();
}

// Runs action on the next modal dialog. The slot that opens a dialog blocks in it, so the action
// must be scheduled before that slot is called. While no modal dialog is active, it tries again
// every 10 ms for up to 500 more tries, roughly five seconds.
void onModal(const std::function<void(QDialog *)> &action, int tries = 500)
{
    // The action is captured by value, so it outlives the caller's reference while the timer
    // waits.
    QTimer::singleShot(10, [action, tries] {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            action(dialog);
            // A dialog that refused its input does not hold the test up.
            if (dialog->isVisible())
                dialog->reject();
        }
        else if (tries > 0)
            onModal(action, tries - 1);
    });
}

// Fills the QLineEdit whose objectName is name. QVERIFY2 returns only from this helper, so a
// missing field marks the test failed while the caller goes on.
void setText(QWidget *dialog, const char *name, const QString &text)
{
    auto *edit = dialog->findChild<QLineEdit *>(QLatin1String(name));
    QVERIFY2(edit, name);
    edit->setText(text);
}

// Picks a combo entry by its exact, case-sensitive text: "-    full meal" must carry its dash and
// spaces just as the list shows them.
void choose(QWidget *dialog, const char *name, const QString &text)
{
    auto *box = dialog->findChild<QComboBox *>(QLatin1String(name));
    QVERIFY2(box, name);
    const int at = box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    QVERIFY2(at >= 0, qPrintable(text));
    box->setCurrentIndex(at);
}

// Clicks the button with that objectName, with the same failure behaviour as setText.
void click(QWidget *dialog, const char *name)
{
    auto *button = dialog->findChild<QAbstractButton *>(QLatin1String(name));
    QVERIFY2(button, name);
    button->click();
}

// Selects the account the way a click in the account tree does, using the first match found
// anywhere in the tree, and checks that the window took it as its current account.
void show(MainWindow &w, const QString &account)
{
    const QList<QStandardItem *> items = w.modelMenu.findItems(account, Qt::MatchRecursive);
    QVERIFY(!items.isEmpty());
    w.on_tView_AccMenu_clicked(items.at(0)->index());
    QCOMPARE(w.currentAccount, account);
}


using Action = std::function<void(MainWindow &, TestBook &)>;

} // namespace

// Registers std::function so QTest::addColumn<Action> and QFETCH can carry it as a data column.
Q_DECLARE_METATYPE(Action)

class TestUndo : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void actionUndoneAndRedone_data();
    void actionUndoneAndRedone();
    void undoAfterReopen();
    void newChangeDropsRedo();
    void capDropsOldest();
    void conflictRefusesCleanly();
    void structureConflictOnRedo();
    void menuFollowsHistory();
    void historyUndoesBackToChosenStep();
    void accountOfHistoryNameKeepsBookUsable();
    void readOnlyBookOffersNoUndo();
};

// Turns connectSlotsByName's "No matching signal" warning into a failure, so a slot name that
// matches no widget is caught.
void TestUndo::init()
{
    QTest::failOnWarning(QRegularExpression(QStringLiteral("No matching signal")));
    Clock::setNow(QDateTime::fromString(stamp, QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    // Limits are reset because capDropsOldest lowers them and the setting persists between tests.
    UndoHistory::setLimits(UndoHistory::DefaultMaxSteps, UndoHistory::DefaultMaxBytes);
}

void TestUndo::cleanup()
{
    // Every queued answer or typed text must have been used; a leftover one means the prompt it
    // was meant for never appeared.
    QCOMPARE(MsgBox::pendingAnswers(), 0);
    // A null QDateTime clears the fixed time again.
    Clock::setNow(QDateTime());
    ImportFile::setChooser({});
}

// Each row is an action on the window and its book, and the label the history should give that
// action.
void TestUndo::actionUndoneAndRedone_data()
{
    QTest::addColumn<Action>("action");
    QTest::addColumn<QString>("label");

    // actionUndoneAndRedone shows Cash first, so new, changed and deleted records, the adjustment
    // and the clearing all concern Cash.
    QTest::newRow("new record") << Action([](MainWindow &w, TestBook &) {
        onModal([](QDialog *d) {
            choose(d, "cBox_itemOfInExp", QStringLiteral("-    full meal"));
            setText(d, "lEdit_money", QStringLiteral("12.5"));
            setText(d, "lEdit_amount", QStringLiteral("1"));
            setText(d, "lEdit_nameOfCommodity", QStringLiteral("Lunch"));
            setText(d, "lEdit_purpose", QStringLiteral("work"));
            click(d, "pBtn_saveAndClose");
        });
        // The dialog handler is queued before the slot, because the slot blocks while its dialog
        // is open.
        w.on_pBtn_incAexp_clicked();
    }) << "New record in Cash";
    QTest::newRow("modify a linked record") << Action([](MainWindow &w, TestBook &) {
        onModal([](QDialog *d) {
            setText(d, "lEdit_money", QStringLiteral("25"));
            click(d, "pBtn_saveAndClose");
        });
        // Record 1 of Cash is edited through modifytran, which must report success.
        QVERIFY(w.modifytran(1));
    }) << "Modify record in Cash";
    QTest::newRow("delete a linked record") << Action([](MainWindow &w, TestBook &) {
        QVERIFY(selectRecord(w, 1));
        // Yes answers the delete confirmation; if no confirmation is asked, cleanup fails on the
        // unused answer.
        MsgBox::queueAnswer(QMessageBox::Yes);
        w.on_pBtn_delete_clicked();
    }) << "Delete record in Cash";
    QTest::newRow("transfer") << Action([](MainWindow &w, TestBook &) {
        onModal([](QDialog *d) {
            choose(d, "cBox_transferOut", QStringLiteral("Card"));
            choose(d, "cBox_transferIn", QStringLiteral("Cash"));
            setText(d, "lEdit_transferMoney", QStringLiteral("7"));
            click(d, "pBtn_saveAndClose");
        });
        w.on_pBtn_transfer_clicked();
    }) << "Transfer from Card to Cash";
    QTest::newRow("clear an account") << Action([](MainWindow &w, TestBook &) {
        // The typed text answers a prompt for the account's name before the account is cleared.
        MsgBox::queueTypedText(QStringLiteral("Cash"));
        w.on_pBtn_splitIaE_clicked();
    }) << "Clear account Cash";
    QTest::newRow("balance adjustment") << Action([](MainWindow &w, TestBook &) {
        onModal([](QDialog *d) {
            choose(d, "cBox_operationer", QStringLiteral("Ann"));
            setText(d, "lEdit_realMoney", QStringLiteral("90"));
            setText(d, "lEdit_Description", QStringLiteral("counted"));
            click(d, "pBtn_saveAndClose");
        });
        w.on_pBtn_audit_clicked();
    }) << "Balance adjustment in Cash";
    QTest::newRow("new account funded from another") << Action([](MainWindow &w, TestBook &) {
        onModal([](QDialog *d) {
            setText(d, "lEdit_AccName", QStringLiteral("Savings"));
            setText(d, "lEdit_AccMemo", QStringLiteral("detail"));
            setText(d, "lEdit_InitAcc", QStringLiteral("30"));
            choose(d, "cBox_SourceOfFunds", QStringLiteral("Cash"));
            click(d, "pBtn_OK");
        });
        w.on_tBtn_AddAcc_clicked();
    }) << "New account Savings";
    QTest::newRow("rename and regroup an account") << Action([](MainWindow &w, TestBook &) {
        // The property fields are edited in place with no dialog; the window must follow the
        // rename, while the label keeps the old name Cash.
        w.lEdit_accName->setText(QStringLiteral("Pocket"));
        w.cBox_accGroup->setEditText(QStringLiteral("Daily"));
        w.on_pBtn_updateAccPorp_clicked();
        QCOMPARE(w.currentAccount, QStringLiteral("Pocket"));
    }) << "Change properties of Cash";
    QTest::newRow("new category") << Action([](MainWindow &w, TestBook &) {
        onModal([](QDialog *d) {
            setText(d, "lEdit_itemName", QStringLiteral("garden"));
            setText(d, "lEdit_itemDec", QStringLiteral("plants"));
            click(d, "pBtn_saveAndClose");
        });
        w.on_pBtn_inExpNew_clicked();
    }) << "New category";
    QTest::newRow("rename a category") << Action([](MainWindow &w, TestBook &) {
        // The ID of hobby is read from the book and not written as a number, since seeding gives
        // category IDs that are not fixed here.
        selectId(w, w.tView_itemOfInExp, w.modelItem, hobbyId());
        onModal([](QDialog *d) {
            setText(d, "lEdit_itemName", QStringLiteral("hobbies"));
            // Renamed and moved under the chosen head category.
            click(d, "rBtn_beSub");
            click(d, "pBtn_saveAndClose");
        });
        w.on_pBtn_inExpModi_clicked();
    }) << "Modify category";
    QTest::newRow("delete a category") << Action([](MainWindow &w, TestBook &) {
        selectId(w, w.tView_itemOfInExp, w.modelItem, hobbyId());
        MsgBox::queueAnswer(QMessageBox::Yes);
        w.on_pBtn_inExpDel_clicked();
    }) << "Delete category";
    QTest::newRow("modify a person") << Action([](MainWindow &w, TestBook &) {
        // Person 1 is Spare, which no record uses.
        selectId(w, w.tView_accoweners, w.modelPerson, 1);
        onModal([](QDialog *d) {
            setText(d, "ledit_name", QStringLiteral("Spare Two"));
            click(d, "pBtn_saveAndClose");
        });
        w.on_pBtn_personModify_clicked();
    }) << "Modify person";
    QTest::newRow("delete a person") << Action([](MainWindow &w, TestBook &) {
        selectId(w, w.tView_accoweners, w.modelPerson, 1);
        MsgBox::queueAnswer(QMessageBox::Yes);
        w.on_pBtn_personDel_clicked();
    }) << "Delete person";
    QTest::newRow("modify a bank") << Action([](MainWindow &w, TestBook &) {
        selectId(w, w.tView_organ, w.modelOrgan, 1);
        onModal([](QDialog *d) {
            setText(d, "ledit_tel", QStringLiteral("555"));
            click(d, "pBtn_saveAndClose");
        });
        w.on_pBtn_organmodify_clicked();
    }) << "Modify bank";
    QTest::newRow("delete a bank") << Action([](MainWindow &w, TestBook &) {
        selectId(w, w.tView_organ, w.modelOrgan, 1);
        MsgBox::queueAnswer(QMessageBox::Yes);
        w.on_pBtn_organdel_clicked();
    }) << "Delete bank";
    QTest::newRow("new person") << Action([](MainWindow &w, TestBook &) {
        onModal([](QDialog *d) {
            setText(d, "ledit_name", QStringLiteral("Cleo"));
            // The relation is chosen by index and not by text, so the combo needs at least two
            // entries.
            auto *relation = d->findChild<QComboBox *>(QStringLiteral("cbox_relation"));
            QVERIFY(relation && relation->count() > 1);
            relation->setCurrentIndex(1);
            click(d, "pBtn_saveAndClose");
        });
        w.on_pBtn_personNew_clicked();
    }) << "New person";
    QTest::newRow("new bank") << Action([](MainWindow &w, TestBook &) {
        onModal([](QDialog *d) {
            setText(d, "ledit_bankname", QStringLiteral("River Bank"));
            setText(d, "ledit_add", QStringLiteral("1 Main Street"));
            setText(d, "ledit_tel", QStringLiteral("123"));
            setText(d, "ledit_contact", QStringLiteral("Dee"));
            click(d, "pBtn_saveAndClose");
        });
        w.on_pBtn_organnew_clicked();
    }) << "New bank";
    // Writes three '|'-separated lines of 48 fields each, most of them empty, into the book's
    // folder and imports them through doImport with ImportDriver defaults. The import must show no
    // message box and bring in exactly 3 records.
    QTest::newRow("import of a file") << Action([](MainWindow &w, TestBook &book) {
        QStringList lines;
        for (int i = 0; i < 3; ++i) {
            QStringList parts;
            for (int f = 0; f < 48; ++f)
                parts << QString();
            // With i from 0 to 2, "0%1" gives the days 01, 02 and 03.
            parts[0] = QStringLiteral("2026-03-0%1 12:00:00").arg(i + 1);
            parts[1] = QStringLiteral("food");
            parts[2] = QStringLiteral("0");
            parts[3] = QStringLiteral("1.5");
            parts[6] = QStringLiteral("rice");
            parts[10] = QStringLiteral("1");
            parts[21] = QStringLiteral("9");
            parts[46] = QStringLiteral("Cash");
            parts[47] = QStringLiteral("-1");
            lines << parts.join(QLatin1Char('|'));
        }
        const QString path = book.path() + QStringLiteral("/records.txt");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(lines.join(QLatin1Char('\n')).toUtf8());
        file.close();
        // Cleared so that shown() afterwards holds only what the import showed.
        MsgBox::reset();
        BankImport::Outcome outcome;
        // The runner lives to the end of the lambda, around doImport, and fills outcome.
        ImportDriver::Runner runner(path, ImportDriver::throughDefaults(&outcome));
        w.doImport();
        QVERIFY(MsgBox::shown().isEmpty());
        QCOMPARE(outcome.imported, 3);
    }) << "Import of 3 records";
}

// Undo gives back the book exactly as it was before the action, every
// table and every row; redo the book exactly as the action left it.
void TestUndo::actionUndoneAndRedone()
{
    // Runs one data row, then checks that undo restores the pre-action snapshot exactly and redo
    // restores the post-action one, with the menu texts and enabled states at each point.
    QFETCH(Action, action);
    QFETCH(QString, label);
    TestBook book;
    seedBook();
    book.writeConfig();
    MainWindow w;
    show(w, QStringLiteral("Cash"));
    MsgBox::reset();
    const QStringList before = snapshot();

    action(w, book);
    // QVERIFY inside the helpers or the action returns only from them, so an earlier failure is
    // checked here before snapshots are compared.
    if (QTest::currentTestFailed())
        return;
    const QStringList after = snapshot();
    // The action must change the book, or restoring the snapshot would prove nothing.
    QVERIFY(after != before);
    QCOMPARE(UndoHistory::undoLabel(), label);
    QCOMPARE(w.actionUndo->text(), QStringLiteral("Undo ") + label);
    QVERIFY(w.actionUndo->isEnabled());
    // Redo is off because nothing has been undone yet.
    QVERIFY(!w.actionRedo->isEnabled());

    MsgBox::reset();
    w.actionUndo->trigger();
    // Undo must restore without showing any message box.
    QCOMPARE(MsgBox::shown().size(), 0);
    QCOMPARE(snapshot(), before);
    QCOMPARE(w.actionRedo->text(), QStringLiteral("Redo ") + label);
    QVERIFY(w.actionRedo->isEnabled());
    // The window shows the book as it now is.
    if (!w.currentAccount.isEmpty()) {
        QCOMPARE(w.modelBill.rowCount(),
                 TestBook::value(QStringLiteral("SELECT COUNT(*) FROM %1").arg(Database::quoteName(w.currentAccount)))
                     .toInt());
    }
    // After undo the tree must not list Savings; this only bites for the new-account row.
    QCOMPARE(w.modelMenu.findItems(QStringLiteral("Savings"), Qt::MatchRecursive).size(), 0);

    w.actionRedo->trigger();
    QCOMPARE(MsgBox::shown().size(), 0);
    QCOMPARE(snapshot(), after);
    QVERIFY(!w.actionRedo->isEnabled());
    // After redo the same action is again the one offered for undo.
    QCOMPARE(UndoHistory::undoLabel(), label);
}

// The history is in the book: a step made before closing it is undone after
// opening it again.
void TestUndo::undoAfterReopen()
{
    TestBook book;
    seedBook();
    book.writeConfig();
    QStringList before;
    QStringList after;
    {
        // Each window lives in its own scope, so the book is closed between the three openings.
        MainWindow w;
        // Opening the book may add the year's cash account.
        before = snapshot();
        show(w, QStringLiteral("Cash"));
        MsgBox::queueTypedText(QStringLiteral("Cash"));
        w.on_pBtn_splitIaE_clicked();
        after = snapshot();
        QVERIFY(after != before);
    }
    // Passing false asks for the connection without opening it, so the check sees whether closing
    // the window closed the book.
    QVERIFY(!QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false).isOpen());
    {
        MainWindow w;
        // A fresh window reads the step from the book and offers it by its label.
        QCOMPARE(w.actionUndo->text(), QStringLiteral("Undo Clear account Cash"));
        w.actionUndo->trigger();
        QCOMPARE(snapshot(), before);
    }
    MainWindow w;
    // The undone step is now offered as redo by a third window.
    QCOMPARE(w.actionRedo->text(), QStringLiteral("Redo Clear account Cash"));
    w.actionRedo->trigger();
    QCOMPARE(snapshot(), after);
}

// Checks that committing a new step discards the redo steps, and that an uncommitted step leaves
// neither history nor data.
void TestUndo::newChangeDropsRedo()
{
    TestBook book;
    seedBook();
    Database store;
    for (const char *name : {"Ann2", "Bea", "Cid"}) {
        // Steps are created before the change they record and committed after it.
        UndoStep step(QStringLiteral("New person %1").arg(QLatin1String(name)));
        QVERIFY(store.personnew(QLatin1String(name), QStringLiteral("friend")));
        QVERIFY(step.commit());
    }
    QCOMPARE(UndoHistory::undo(), UndoHistory::Result::Done);
    QCOMPARE(UndoHistory::undo(), UndoHistory::Result::Done);
    // Two undos remove Cid and Bea, so Bea is the next redo.
    QCOMPARE(UndoHistory::redoLabel(), QStringLiteral("New person Bea"));
    {
        UndoStep step(QStringLiteral("New person Dan"));
        QVERIFY(store.personnew(QStringLiteral("Dan"), QStringLiteral("friend")));
        QVERIFY(step.commit());
    }
    // Committing Dan's step has dropped Bea and Cid's redos.
    QCOMPARE(UndoHistory::redoLabel(), QString());
    QCOMPARE(UndoHistory::redo(), UndoHistory::Result::Nothing);
    QCOMPARE(TestBook::column(QStringLiteral("SELECT aName FROM Vek_AccOwners ORDER BY ID")),
             QStringList({"Ann", "Spare", "Ann2", "Dan"}));
    // A step that is rolled back leaves no trace.
    {
        // The block ends without commit().
        UndoStep step(QStringLiteral("New person Eve"));
        QVERIFY(store.personnew(QStringLiteral("Eve"), QStringLiteral("friend")));
    }
    QCOMPARE(UndoHistory::undoLabel(), QStringLiteral("New person Dan"));
    QCOMPARE(TestBook::value(QStringLiteral("SELECT COUNT(*) FROM Vek_AccOwners WHERE aName = 'Eve'")).toInt(), 0);
}


// With a cap of 3 steps, the two oldest of five are dropped and their changes can no longer be
// undone.
void TestUndo::capDropsOldest()
{
    TestBook book;
    seedBook();
    Database store;
    UndoHistory::setLimits(3, UndoHistory::DefaultMaxBytes);
    for (int i = 0; i < 5; ++i) {
        UndoStep step(QStringLiteral("Step %1").arg(i));
        QVERIFY(store.personnew(QStringLiteral("P%1").arg(i), QStringLiteral("friend")));
        QVERIFY(step.commit());
    }
    QStringList labels;
    for (const UndoHistory::Step &step : UndoHistory::steps())
        labels << step.label;
    // Steps 0 and 1 fell off the front.
    QCOMPARE(labels, QStringList({"Step 2", "Step 3", "Step 4"}));
    for (int i = 0; i < 3; ++i)
        QCOMPARE(UndoHistory::undo(), UndoHistory::Result::Done);
    // A fourth undo finds nothing, so P0 and P1 stay in the book.
    QCOMPARE(UndoHistory::undo(), UndoHistory::Result::Nothing);
    QCOMPARE(TestBook::column(QStringLiteral("SELECT aName FROM Vek_AccOwners ORDER BY ID")),
             QStringList({"Ann", "Spare", "P0", "P1"}));

    // A byte limit below two steps keeps only the newest.
    UndoHistory::setLimits(100, 1);
    {
        UndoStep step(QStringLiteral("Big"));
        QVERIFY(store.personnew(QStringLiteral("Q"), QStringLiteral("friend")));
        QVERIFY(step.commit());
    }
    {
        UndoStep step(QStringLiteral("Bigger"));
        QVERIFY(store.personnew(QStringLiteral("R"), QStringLiteral("friend")));
        QVERIFY(step.commit());
    }
    QCOMPARE(UndoHistory::steps().size(), 1);
    QCOMPARE(UndoHistory::undoLabel(), QStringLiteral("Bigger"));
}

// A row changed outside the step: the undo applies nothing, says so, and the
// steps from there down are gone; later steps' undo stays possible.
void TestUndo::conflictRefusesCleanly()
{
    TestBook book;
    seedBook();
    book.writeConfig();
    MainWindow w;
    show(w, QStringLiteral("Cash"));
    Database store;
    {
        UndoStep step(QStringLiteral("Early"));
        QVERIFY(store.personnew(QStringLiteral("Old"), QStringLiteral("friend")));
        QVERIFY(step.commit());
    }
    MsgBox::queueTypedText(QStringLiteral("Cash"));
    w.on_pBtn_splitIaE_clicked();
    QCOMPARE(UndoHistory::undoLabel(), QStringLiteral("Clear account Cash"));
    // A record written around the history takes the ID a restored row needs.
    QVERIFY(addLedgerRow(QStringLiteral("Cash"), 0, early, 16, 1, 0));
    const QStringList changed = snapshot();

    MsgBox::reset();
    w.actionUndo->trigger();
    // The refused undo changes nothing in the book.
    QCOMPARE(snapshot(), changed);
    QCOMPARE(MsgBox::shown().size(), 1);
    QCOMPARE(MsgBox::shown().at(0).title, QStringLiteral("Undo"));
    QVERIFY(MsgBox::shown().at(0).text.contains(QLatin1String("can no longer be undone")));
    // Both the refused step and the older Early step are gone: from two steps to none.
    QCOMPARE(UndoHistory::steps().size(), 0);
    QVERIFY(!w.actionUndo->isEnabled());
    // With no step left, the text falls back to a bare "Undo".
    QCOMPARE(w.actionUndo->text(), QStringLiteral("Undo"));
}

// A new account undone, then an account of the same name made outside the
// history: its redo would meet that table, so nothing is applied.
void TestUndo::structureConflictOnRedo()
{
    TestBook book;
    seedBook();
    {
        UndoStep step(QStringLiteral("New account Savings"));
        QVERIFY(addAccount(QStringLiteral("Savings"), 0));
        QVERIFY(step.commit());
    }
    const QStringList made = snapshot();
    // Undoing removes the account's table from sqlite_master.
    QCOMPARE(UndoHistory::undo(), UndoHistory::Result::Done);
    QCOMPARE(TestBook::value(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name = 'Savings'")).toInt(), 0);
    QCOMPARE(UndoHistory::redo(), UndoHistory::Result::Done);
    QCOMPARE(snapshot(), made);
    QCOMPARE(UndoHistory::undo(), UndoHistory::Result::Done);

    // Made outside any step, so the history does not know of it.
    QVERIFY(addAccount(QStringLiteral("Savings"), 1));
    const QStringList before = snapshot();
    // Redo reports Conflict and leaves the book as it was; the step is dropped, so no redo is
    // offered after.
    QCOMPARE(UndoHistory::redo(), UndoHistory::Result::Conflict);
    QCOMPARE(snapshot(), before);
    QCOMPARE(UndoHistory::redoLabel(), QString());
    QCOMPARE(UndoHistory::steps().size(), 0);
}

// Checks the menu bar layout and shortcuts, then that undoing a deleted record updates the records
// list, tree selection, balance sheet and balance field.
void TestUndo::menuFollowsHistory()
{
    TestBook book;
    seedBook();
    book.writeConfig();
    MainWindow w;
    QStringList menus;
    for (QAction *a : w.menuBar()->actions())
        menus << a->menu()->objectName();
    // Only the first three menus are fixed; more may follow.
    QCOMPARE(menus.mid(0, 3), QStringList({"menuFile", "menuEdit", "menuAccount"}));
    QCOMPARE(w.actionUndo->shortcut(), QKeySequence(QStringLiteral("Ctrl+Z")));
    QCOMPARE(w.actionRedo->shortcuts(),
             QList<QKeySequence>({QKeySequence(QStringLiteral("Ctrl+Shift+Z")), QKeySequence(QStringLiteral("Ctrl+Y"))}));
    QVERIFY(!w.actionUndo->isEnabled());
    QVERIFY(!w.actionRedo->isEnabled());
    QCOMPARE(w.actionUndo->text(), QStringLiteral("Undo"));

    show(w, QStringLiteral("Cash"));
    // The statistics text is taken before the delete, and must change after it and come back after
    // the undo.
    w.showstatistics();
    const QString sheet = w.tBrowser_summarizing->toPlainText();
    QVERIFY(selectRecord(w, 1));
    MsgBox::queueAnswer(QMessageBox::Yes);
    w.on_pBtn_delete_clicked();
    w.showstatistics();
    QVERIFY(w.tBrowser_summarizing->toPlainText() != sheet);
    QCOMPARE(w.actionUndo->text(), QStringLiteral("Undo Delete record in Cash"));
    QVERIFY(w.actionUndo->isEnabled());
    const int rows = w.modelBill.rowCount();
    w.actionUndo->trigger();
    // The deleted record is back as one more row.
    QCOMPARE(w.modelBill.rowCount(), rows + 1);
    // The tree keeps the shown account selected.
    QCOMPARE(w.tView_AccMenu->currentIndex().data().toString(), QStringLiteral("Cash"));
    // The balance sheet on screen is the book's again.
    QCOMPARE(w.tBrowser_summarizing->toPlainText(), sheet);
    QCOMPARE(w.actionRedo->text(), QStringLiteral("Redo Delete record in Cash"));
    // The only step is now on the redo side, since seedBook made none.
    QVERIFY(!w.actionUndo->isEnabled());
    // The balance field must show the restored stored balance.
    QCOMPARE(w.lEdit_accBalances->text(),
             TestBook::value(QStringLiteral("SELECT AccBalances FROM Vek_AccProp WHERE AccName = 'Cash'")).toString());
}

// Choosing the oldest entry in the history dialog undoes it and every newer step in one go.
void TestUndo::historyUndoesBackToChosenStep()
{
    TestBook book;
    seedBook();
    book.writeConfig();
    MainWindow w;
    Database store;
    const QStringList before = snapshot();
    for (int i = 0; i < 3; ++i) {
        UndoStep step(QStringLiteral("Person %1").arg(i));
        QVERIFY(store.personnew(QStringLiteral("P%1").arg(i), QStringLiteral("friend")));
        QVERIFY(step.commit());
    }
    const QList<UndoHistory::Step> steps = UndoHistory::steps();
    QCOMPARE(steps.size(), 3);
    // Step times come from Clock, fixed by init to stamp.
    QCOMPARE(steps.at(0).time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")), stamp);
    // The list shows the newest first; the oldest is chosen.
    onModal([](QDialog *d) {
        auto *list = d->findChild<QTreeWidget *>(QStringLiteral("undoHistoryList"));
        QVERIFY(list);
        QCOMPARE(list->topLevelItemCount(), 3);
        // Column 1 holds the label; the newest step, Person 2, comes first.
        QCOMPARE(list->topLevelItem(0)->text(1), QStringLiteral("Person 2"));
        list->setCurrentItem(list->topLevelItem(2));
        d->accept();
    });
    w.actionHistory->trigger();
    // All three steps were undone, so the book is as before them.
    QCOMPARE(snapshot(), before);
    // The next redo is the oldest undone step.
    QCOMPARE(w.actionRedo->text(), QStringLiteral("Redo Person 0"));
}

// A book from before the history's name was reserved may hold an account of
// that name: it stays as it is, and changes are made without undo.
void TestUndo::accountOfHistoryNameKeepsBookUsable()
{
    TestBook book;
    seedBook();
    // Made as such a book's account was, before the name was refused.
    QSqlQuery query;
    // The Cash account's CREATE statement is reused with every "Cash" replaced, giving a table of
    // an account's shape under the reserved name.
    const QString cashTable = TestBook::value(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = 'Cash'")).toString();
    SQL_OK(query, QString(cashTable).replace(QLatin1String("Cash"), QLatin1String("Vek_UndoHistory")));
    Database store;
    // The name is reported as a problem even in lower case.
    QVERIFY(!store.accountNameProblem(QStringLiteral("vek_undohistory")).isEmpty());
    QVERIFY(!UndoHistory::isAvailable());
    {
        UndoStep step(QStringLiteral("New person"));
        QVERIFY(store.personnew(QStringLiteral("Zed"), QStringLiteral("friend")));
        // Commit still succeeds and the change stays, but no step is kept: undo finds nothing and
        // no label is offered.
        QVERIFY(step.commit());
    }
    QCOMPARE(TestBook::value(QStringLiteral("SELECT COUNT(*) FROM Vek_AccOwners WHERE aName = 'Zed'")).toInt(), 1);
    QCOMPARE(UndoHistory::undo(), UndoHistory::Result::Nothing);
    QCOMPARE(UndoHistory::undoLabel(), QString());
    // The table still takes records as an account.
    QVERIFY(store.insert(QStringLiteral("Vek_UndoHistory"), 0, longRecord(early, 94, "5", "0", "Vek_UndoHistory", -1)));
    QCOMPARE(TestBook::value(QStringLiteral("SELECT COUNT(*) FROM Vek_UndoHistory")).toInt(), 1);
}

// A book opened read-only (another instance holds it) keeps its history but
// offers neither undo nor redo, and the shortcut changes nothing.
void TestUndo::readOnlyBookOffersNoUndo()
{
    TestBook book;
    seedBook();
    {
        UndoStep step(QStringLiteral("New person"));
        QVERIFY(Database().personnew(QStringLiteral("Zed"), QStringLiteral("friend")));
        QVERIFY(step.commit());
    }
    // An account named for the clock's year is made beforehand, since opening a book may add it
    // and the read-only window must leave the snapshot unchanged.
    QVERIFY(addAccount(QStringLiteral("CashFlows_2026"), 0));
    const QStringList before = snapshot();
    // The book is closed so that MainWindow opens it itself and meets the lock.
    QSqlDatabase::database().close();
    book.writeConfig();
    BookLock other(book.bookFile());
    // Taken means this second lock now holds the book file.
    QCOMPARE(other.acquire(), BookLock::Result::Taken);
    // Yes answers the window's prompt about the held book.
    MsgBox::queueAnswer(QMessageBox::Yes);
    MainWindow w;
    QVERIFY(w.session.isReadOnly());
    QVERIFY(!w.actionUndo->isEnabled());
    QVERIFY(!w.actionRedo->isEnabled());
    QVERIFY(!w.actionHistory->isEnabled());
    QCOMPARE(w.actionUndo->text(), QStringLiteral("Undo"));
    MsgBox::reset();
    // Calls the undo handler directly, as the shortcut would; it shows one message naming
    // read-only and changes nothing.
    w.doUndo();
    QCOMPARE(MsgBox::shown().size(), 1);
    QVERIFY(MsgBox::shown().at(0).text.contains(QLatin1String("read-only")));
    QCOMPARE(snapshot(), before);
    // The history keeps its step for a later writable opening.
    QCOMPARE(UndoHistory::undoLabel(), QStringLiteral("New person"));
}

// QTEST_MAIN makes the QApplication the window and the dialogs need; the moc include is required
// because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestUndo)
#include "tst_undo.moc"
