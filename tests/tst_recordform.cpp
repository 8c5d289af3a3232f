// The record form as people use it: only date, amount, category (and a
// named partner) required, problems beside their fields, amounts and dates
// in the locale's form or ISO, and a record entered from the keyboard alone.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QDateTimeEdit>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QtTest>

#include "dialogs/uinewinexp.h"
#include "store/database.h"
#include "support/apppaths.h"
#include "support/clock.h"
#include "support/msgbox.h"
#include "testsupport.h"

namespace {

// The fixed moment that init hands to Clock::setNow. Rows saved without a typed date expect
// exactly this text, and typed dates keep its time of day, so "2026-10-01" is saved as "2026-10-01
// 10:20:30".
const QString stamp = QStringLiteral("2026-03-04 10:20:30");

// Looks a child up by object name anywhere below parent. A missing name ends the whole run through
// qFatal instead of handing back null, so a renamed widget shows up at once, with its name in the
// message.
template <typename T>
T *widget(QWidget *parent, const char *name)
{
    T *found = parent->findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("no widget %s", name);
    return found;
}

// Gives every test the same small book. An owner row is written by raw SQL, and its result is not
// checked. Then come three accounts of types 0, 2 and 4, named Cash, Card and Loans, which the
// data rows refer to by name.
void seedBook()
{
    QSqlQuery query;
    query.exec(QStringLiteral("INSERT INTO Vek_AccOwners VALUES(0,'Ann','self','0')"));
    QVERIFY(addAccount(QStringLiteral("Cash"), 0));
    QVERIFY(addAccount(QStringLiteral("Card"), 2));
    QVERIFY(addAccount(QStringLiteral("Loans"), 4));
}

// Object name of the widget with keyboard focus. When nothing in the application has focus it
// gives an empty string, so callers never dereference null.
QString focused()
{
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
}

// The fields of the form that show a problem, in form order.
QStringList marked(QWidget *dialog)
{
    QStringList out;
    // Walks every descendant, not only direct children, so fields inside the details frame count
    // too. Any non-empty "problem" property marks the field.
    for (QWidget *w : dialog->findChildren<QWidget *>()) {
        if (!w->property("problem").toString().isEmpty())
            out << w->objectName();
    }
    // Sorted by object name rather than by position in the form. This is why the expected lists in
    // formTable_data are alphabetical, for example cBox_contributive before dEdit_exchangeDate.
    out.sort();
    return out;
}

// Replaces the date's text by typing, as a person would.
void typeDate(QWidget *dialog, const QString &text)
{
    auto *date = widget<QDateTimeEdit>(dialog, "dEdit_exchangeDate");
    date->setFocus();
    // Ctrl+A selects the whole text and Backspace removes it, so the typed text replaces every
    // section. With an empty text the field is left blank, which is how the data rows leave out
    // the date.
    QTest::keyClick(date, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(date, Qt::Key_Backspace);
    QTest::keyClicks(date, text);
}

QStringList rows(const QString &table)
{
    // One string per record, ordered by ID, of the five columns joined by '|', in the same form as
    // the "saved" column of the data rows. The account name is the table name, quoted for SQL. An
    // account without records gives an empty list.
    return TestBook::column(QStringLiteral("SELECT ExchangeDate || '|' || ItemOfInExp || '|' || Income || '|' || "
                                           "Expense || '|' || Description FROM \"%1\" ORDER BY ID")
                                .arg(table));
}

void showDialog(QDialog *dialog)
{
    dialog->show();
    // Key events in these tests go to QApplication::focusWidget, so the dialog must be the active
    // window before anything is typed.
    QVERIFY(QTest::qWaitForWindowActive(dialog));
}

} // namespace

// Each private slot is a test case. A slot ending in _data fills the table of rows that the slot
// of the same name without the suffix reads through QFETCH.
class TestRecordForm : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void formTable_data();
    void formTable();
    void detailsCollapsedUnlessFilled();
    void dateUpDownChangesPart();
    void keyboardAlone();
    void completionFillsCategoryAndAmount();
    void shopAndMerchantNamesComplete();
    void ctrlEnterChainsRecords();
    void categoryTypedByName_data();
    void categoryTypedByName();
    void escapeAsksOnlyWhenTyped_data();
    void escapeAsksOnlyWhenTyped();
    void emptySourceAskedOncePerRun_data();
    void emptySourceAskedOncePerRun();
};

void TestRecordForm::init()
{
    // Turns a Qt warning about connecting to a signal that does not exist into a test failure,
    // instead of only a printed line.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("No matching signal")));
    // Questions that the form asks once per run are remembered across dialogs. Forgetting them
    // here keeps one test's answer from silencing the question in the next test.
    NewInExp::forgetAskedQuestions();
    Clock::setNow(QDateTime::fromString(stamp, QStringLiteral("yyyy-MM-dd HH:mm:ss")));
}

void TestRecordForm::cleanup()
{
    // Every answer queued with MsgBox::queueAnswer must have been taken by a shown box. A leftover
    // answer means that a question the test expected was never asked.
    QCOMPARE(MsgBox::pendingAnswers(), 0);
    // Restores the C locale and an invalid date-time, so the locale and clock of one row do not
    // leak into the next.
    QLocale::setDefault(QLocale::c());
    Clock::setNow(QDateTime());
}

void TestRecordForm::formTable_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("account");
    QTest::addColumn<QString>("date");      // typed into the date field; "-" leaves it
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QStringList>("marked"); // fields showing a problem
    QTest::addColumn<QString>("saved");      // date|category|income|expense|description, or nothing

    // The category entry as the combo box lists it. Entries of the form "name=value" are handed to
    // fillDialog. In these rows full meal is saved as category 18.
    const QString cash = QStringLiteral("cBox_itemOfInExp=-    full meal");
    // An empty date column clears the field. Only the date is then marked, nothing is saved and no
    // message box appears.
    QTest::newRow("missing date") << "en_US" << "Cash" << "" << QStringList{cash, "lEdit_money=5"}
                                  << QStringList{"dEdit_exchangeDate"} << "";
    // In en_US, "2,500.00" reads as 2500. It is saved in the Expense column, with Income 0.
    QTest::newRow("amount in English") << "en_US" << "Cash" << "-" << QStringList{cash, "lEdit_money=2,500.00"}
                                       << QStringList() << stamp + "|18|0|2500|";
    QTest::newRow("amount in German") << "de_DE" << "Cash" << "-" << QStringList{cash, "lEdit_money=2.500,00"}
                                      << QStringList() << stamp + "|18|0|2500|";
    // The same text is not an amount in en_US, so only the amount field is marked.
    QTest::newRow("German amount in English") << "en_US" << "Cash" << "-" << QStringList{cash, "lEdit_money=2.500,00"}
                                              << QStringList{"lEdit_money"} << "";
    QTest::newRow("ISO date") << "en_US" << "Cash" << "2026-10-01" << QStringList{cash, "lEdit_money=5"}
                              << QStringList() << "2026-10-01 10:20:30|18|0|5|";
    // This is the locale's short form M/d/yy: "10/1/26" becomes 1 October 2026, with the time of
    // the fixed clock.
    QTest::newRow("English short date") << "en_US" << "Cash" << "10/1/26" << QStringList{cash, "lEdit_money=5"}
                                        << QStringList() << "2026-10-01 10:20:30|18|0|5|";
    QTest::newRow("German short date") << "de_DE" << "Cash" << "01.10.26" << QStringList{cash, "lEdit_money=5"}
                                       << QStringList() << "2026-10-01 10:20:30|18|0|5|";
    // Month 13 and day 45 make no date, so the date field is marked instead.
    QTest::newRow("no date at all") << "en_US" << "Cash" << "13/45/26" << QStringList{cash, "lEdit_money=5"}
                                    << QStringList{"dEdit_exchangeDate"} << "";
    // No unit, item, purpose, shop or funder: the record needs none of them.
    QTest::newRow("cash, details empty") << "en_US" << "Cash" << "-"
                                         << QStringList{cash, "lEdit_money=12.5", "lEdit_description=lunch"}
                                         << QStringList() << stamp + "|18|0|12.5|lunch";
    QTest::newRow("card, details empty") << "en_US" << "Card" << "-"
                                         << QStringList{"cBox_itemOfInExp=-Withdrawal", "lEdit_money=40",
                                                        "cBox_contributive=Cash"}
                                         << QStringList() << stamp + "|1|0|40|";
    // In these rows a "+" category lands in Income and a "-" category in Expense. The German
    // "900,5" is saved as 900.5.
    QTest::newRow("loan, details empty") << "de_DE" << "Loans" << "-"
                                         << QStringList{"cBox_itemOfInExp=+Borrow", "lEdit_money=900,5",
                                                        "cBox_contributive=Card"}
                                         << QStringList() << stamp + "|7|900.5|0|";
    // Every problem at once, each beside its field.
    QTest::newRow("all problems at once")
        << "en_US" << "Card" << "" << QStringList{"cBox_itemOfInExp=-Withdrawal", "lEdit_money=", "lEdit_amount=1.555",
                                                 "cBox_contributive=Nowhere"}
        << QStringList{"cBox_contributive", "dEdit_exchangeDate", "lEdit_amount", "lEdit_money"} << "";
}

void TestRecordForm::formTable()
{
    QFETCH(QString, locale);
    QFETCH(QString, account);
    QFETCH(QString, date);
    QFETCH(QStringList, inputs);
    QFETCH(QStringList, marked);
    QFETCH(QString, saved);
    // Set before the dialog is built, so the form reads numbers and dates in this locale from the
    // start.
    QLocale::setDefault(QLocale(locale));
    TestBook book;
    seedBook();

    NewInExp dialog(nullptr, account);
    showDialog(&dialog);
    // "-" keeps the date the form opens with, which is the fixed clock's moment.
    if (date != QLatin1String("-"))
        typeDate(&dialog, date);
    fillDialog(&dialog, inputs);
    widget<QPushButton>(&dialog, "pBtn_saveAndClose")->click();

    // In every row, problems are shown beside the fields and never as message boxes.
    QCOMPARE(MsgBox::shown().size(), 0);
    QCOMPARE(::marked(&dialog), marked);
    // A row is saved whole or not at all: the table holds either nothing or exactly the expected
    // line.
    QCOMPARE(rows(account), saved.isEmpty() ? QStringList() : QStringList{saved});
    // The dialog is accepted exactly when a record was saved.
    QCOMPARE(dialog.result() == QDialog::Accepted, !saved.isEmpty());
    if (marked.isEmpty())
        return;
    // Each problem has its line of text beside the field; the first field
    // with a problem has the focus, and details with a problem are shown.
    for (const QString &name : marked) {
        // Each marked field has a label named "lab_problem_" followed by the field's object name.
        // The label must exist, be visible and carry text.
        auto *line = dialog.findChild<QLabel *>(QStringLiteral("lab_problem_") + name);
        QVERIFY2(line && line->isVisible() && !line->text().isEmpty(), qPrintable(name));
    }
    // Only checks that focus is on one of the marked fields, not on which one.
    QVERIFY(marked.contains(focused()));
    // lEdit_amount sits inside the details frame, so a problem there must unfold the frame.
    if (marked.contains(QStringLiteral("lEdit_amount")))
        QVERIFY(widget<QFrame>(&dialog, "frm_details")->isVisible());

    // Mended, the same form saves and the marks go.
    if (date.isEmpty() || marked.contains(QStringLiteral("dEdit_exchangeDate")))
        typeDate(&dialog, QStringLiteral("2026-03-04"));
    // Sets a valid amount and clears lEdit_amount, which mends the money and amount problems of
    // every failing row.
    fillDialog(&dialog, {"lEdit_money=5", "lEdit_amount="});
    // The only Card row with problems has "Nowhere" as capital source; Cash replaces it.
    if (account == QLatin1String("Card"))
        fillDialog(&dialog, {"cBox_contributive=Cash"});
    widget<QPushButton>(&dialog, "pBtn_saveAndClose")->click();
    // Saving the mended form clears every mark and writes one record. The failed attempt wrote
    // none.
    QCOMPARE(::marked(&dialog), QStringList());
    QCOMPARE(rows(account).size(), 1);
}

// The details wait folded away, unless the record holds one of them.
void TestRecordForm::detailsCollapsedUnlessFilled()
{
    TestBook book;
    seedBook();
    Database store;
    // A Cash record of category 18 with 4 as expense. The copy differs only in field 18, which the
    // form shows in lEdit_purpose, so only the copy has a detail filled.
    QStringList plain = longRecord(stamp, 18, "0", "4", "Cash", -1);
    QStringList detailed = plain;
    detailed[18] = QStringLiteral("work lunch");
    QVERIFY(store.insert(QStringLiteral("Cash"), 0, plain));
    QVERIFY(store.insert(QStringLiteral("Cash"), 0, detailed));

    NewInExp fresh(nullptr, QStringLiteral("Cash"));
    // The dialogs are never shown, so isVisibleTo tells whether the frame would be visible once
    // its dialog is.
    QVERIFY(!widget<QFrame>(&fresh, "frm_details")->isVisibleTo(&fresh));
    // The third argument picks an existing record by position: 0 is the plain record and 1 the
    // detailed one.
    NewInExp first(nullptr, QStringLiteral("Cash"), 0);
    QVERIFY(!widget<QFrame>(&first, "frm_details")->isVisibleTo(&first));
    NewInExp second(nullptr, QStringLiteral("Cash"), 1);
    QVERIFY(widget<QFrame>(&second, "frm_details")->isVisibleTo(&second));
    QCOMPARE(widget<QLineEdit>(&second, "lEdit_purpose")->text(), QStringLiteral("work lunch"));

    // The toggle folds them away and out again.
    widget<QAbstractButton>(&second, "tBtn_details")->click();
    QVERIFY(!widget<QFrame>(&second, "frm_details")->isVisibleTo(&second));
}

// Up and Down change the part of the date under the cursor, in the form it
// was typed in.
void TestRecordForm::dateUpDownChangesPart()
{
    QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    TestBook book;
    seedBook();
    NewInExp dialog(nullptr, QStringLiteral("Cash"));
    showDialog(&dialog);
    auto *date = widget<QDateTimeEdit>(&dialog, "dEdit_exchangeDate");
    // The QDateTimeEdit's inner line edit, used here to place the cursor and to read the
    // selection.
    auto *edit = date->findChild<QLineEdit *>();
    QVERIFY(edit);

    typeDate(&dialog, QStringLiteral("2026-10-01"));
    QCOMPARE(date->date(), QDate(2026, 10, 1));
    // In "2026-10-01", position 6 lies between the "1" and the "0" of the month, so Up steps the
    // month from 10 to 11.
    edit->setCursorPosition(6); // in the month
    QTest::keyClick(date, Qt::Key_Up);
    QCOMPARE(date->date(), QDate(2026, 11, 1));
    // The stepped section stays selected, so the next Up steps the month again, to 12.
    QCOMPARE(edit->selectedText(), QStringLiteral("11"));
    QTest::keyClick(date, Qt::Key_Up);
    QCOMPARE(date->date(), QDate(2026, 12, 1));

    // "M/d/yy": the cursor after "31" is in the day.
    typeDate(&dialog, QStringLiteral("12/31"));
    // In "12/31", position 5 is the end of the text, right after the day.
    edit->setCursorPosition(5);
    QTest::keyClick(date, Qt::Key_Up);
    // Stepping day 31 of December carries over into January of the next year.
    QCOMPARE(date->date(), QDate(2027, 1, 1));
    // After the step, the field shows the ISO form rather than the typed "M/d" form.
    QCOMPARE(date->text(), QStringLiteral("2027-01-01"));
    // Stepping the date leaves the fixed clock's time untouched.
    QCOMPARE(date->time(), QTime(10, 20, 30));
}

// Date, account, category, amount and remark in the order of the form, Enter
// saves; the details are passed over while folded.
void TestRecordForm::keyboardAlone()
{
    TestBook book;
    seedBook();
    NewInExp dialog(nullptr, QStringLiteral("Cash"));
    showDialog(&dialog);
    QCOMPARE(focused(), QStringLiteral("dEdit_exchangeDate"));

    QStringList chain;
    // Records which field has focus, types into it when given text, then presses Tab. The chain
    // thus becomes the order in which Tab visits the fields.
    auto next = [&chain](const QString &typed = QString()) {
        chain << focused();
        if (!typed.isEmpty())
            QTest::keyClicks(QApplication::focusWidget(), typed);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    };
    next(QStringLiteral("2026-10-01"));
    // The account field is passed over without typing.
    next();
    chain << focused();
    // Down alone changes the category. Its id is read back rather than fixed, because which
    // category comes next depends on the book's list.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down); // the next category
    const int category = widget<QComboBox>(&dialog, "cBox_itemOfInExp")->currentData().toInt();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    next(QStringLiteral("12.50"));
    // The remark is typed without a Tab after it, so the chain ends with five entries.
    chain << focused();
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("rolls"));
    QCOMPARE(chain, (QStringList{"dEdit_exchangeDate", "cBox_accInExp", "cBox_itemOfInExp", "lEdit_money",
                                 "lEdit_description"}));
    // With the details folded, Tab from the remark reaches the toggle button and skips the fields
    // inside the frame.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(focused(), QStringLiteral("tBtn_details"));
    // Return while the toggle has focus saves the record and closes the dialog instead of
    // unfolding the details, as the checks below expect.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

    QCOMPARE(MsgBox::shown().size(), 0);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!dialog.isVisible());
    // "12.50" is stored as 12.5, and the typed date keeps the fixed clock's time.
    QCOMPARE(rows(QStringLiteral("Cash")),
             QStringList{QStringLiteral("2026-10-01 10:20:30|%1|0|12.5|rolls").arg(category)});
}

// Remarks complete from the book's earlier records, the latest first;
// taking one fills in the category and amount last used with it.
void TestRecordForm::completionFillsCategoryAndAmount()
{
    TestBook book;
    seedBook();
    Database store;
    // Builds a full record with no income and the given expense, with the remark in field 20.
    auto record = [](const QString &date, int category, const QString &expense, const QString &remark,
                     const QString &account) {
        QStringList r = longRecord(date, category, "0", expense, account, -1);
        r[20] = remark;
        return r;
    };
    QVERIFY(store.insert("Cash", 0, record("2026-01-05 09:00:00", 20, "9", "Lunch at work", "Cash")));
    QVERIFY(store.insert("Cash", 0, record("2026-01-06 09:00:00", 21, "3", "Lumber", "Cash")));
    // The latest use of the remark is in another account of the book.
    QVERIFY(store.insert("Card", 2, record("2026-02-10 12:00:00", 18, "12.5", "Lunch at work", "Card")));

    NewInExp dialog(nullptr, QStringLiteral("Cash"));
    showDialog(&dialog);
    auto *remark = widget<QLineEdit>(&dialog, "lEdit_description");
    remark->setFocus();
    // "lu" matches both remarks, whatever their case.
    QTest::keyClicks(remark, QStringLiteral("lu"));
    QCompleter *completer = remark->completer();
    QVERIFY(completer);
    QTRY_VERIFY(completer->popup()->isVisible());
    QStringList offered;
    for (int i = 0; i < completer->completionModel()->rowCount(); ++i)
        offered << completer->completionModel()->index(i, 0).data().toString();
    // Each remark is offered once. The one last used, on 2026-02-10, comes ahead of "Lumber" from
    // 2026-01-06.
    QCOMPARE(offered, (QStringList{"Lunch at work", "Lumber"}));

    // Down highlights the first offered entry and Return takes it.
    QTest::keyClick(completer->popup(), Qt::Key_Down);
    QTest::keyClick(completer->popup(), Qt::Key_Return);
    QCOMPARE(remark->text(), QStringLiteral("Lunch at work"));
    // The Card record's category 18 and amount 12.5 are used, not the Cash record's 20 and 9. The
    // amount is written with two decimals.
    QCOMPARE(widget<QComboBox>(&dialog, "cBox_itemOfInExp")->currentData().toInt(), 18);
    QCOMPARE(widget<QLineEdit>(&dialog, "lEdit_money")->text(), QStringLiteral("12.50"));
    QVERIFY(dialog.isVisible()); // choosing the completion does not save

    // The user may change what was filled in.
    widget<QLineEdit>(&dialog, "lEdit_money")->setText(QStringLiteral("11"));
    // Return in the remark saves, with the amount as changed by hand and the date of the fixed
    // clock.
    QTest::keyClick(remark, Qt::Key_Return);
    QCOMPARE(rows(QStringLiteral("Cash")).last(), QStringLiteral("2026-03-04 10:20:30|18|0|11|Lunch at work"));
}

// Shop and merchant names complete from the side records of the book, each
// with the category and amount of the record it belongs to.
void TestRecordForm::shopAndMerchantNamesComplete()
{
    TestBook book;
    seedBook();
    Database store;
    // A meal of 8 in category 18. Its field 21 is set so that the shop entry inserted next belongs
    // to it.
    QStringList meal = longRecord("2026-01-05 09:00:00", 18, "0", "8", "Cash", -1);
    meal[21] = QStringLiteral("10");
    QVERIFY(store.insert("Cash", 0, meal));
    // The shop entry goes in through the overload that takes only a string list. The merchant
    // entry further down has one field more.
    QVERIFY(store.insert(QStringList{"Corner Deli", "", "", "", "", "", "", "", "", "Cash", "0"}));
    // A card purchase of 30 in category 3. Its field 22 is set so that the merchant entry belongs
    // to it.
    QStringList swipe = longRecord("2026-01-07 09:00:00", 3, "0", "30", "Card", -1);
    swipe[22] = QStringLiteral("3");
    QVERIFY(store.insert("Card", 2, swipe));
    QVERIFY(store.insert(QStringList{"Fuel Stop", "", "", "", "", "", "", "", "", "", "Card", "0"}));

    // Each hint carries its text with the category and amount of its record, the amount in whole
    // cents: 8 becomes 800 and 30 becomes 3000.
    const QList<Database::RecordHint> shops = store.recordhints(Database::HintText::ShopName);
    QCOMPARE(shops.size(), 1);
    QCOMPARE(shops.first().text, QStringLiteral("Corner Deli"));
    QCOMPARE(shops.first().category, 18);
    QCOMPARE(shops.first().cents, Q_INT64_C(800));
    const QList<Database::RecordHint> merchants = store.recordhints(Database::HintText::MerchantName);
    QCOMPARE(merchants.size(), 1);
    QCOMPARE(merchants.first().text, QStringLiteral("Fuel Stop"));
    QCOMPARE(merchants.first().cents, Q_INT64_C(3000));

    NewInExp dialog(nullptr, QStringLiteral("Cash"));
    // The dialog is never shown. The completer is driven directly through its activated signal, as
    // if the name had been picked from the list.
    QCompleter *completer = widget<QLineEdit>(&dialog, "lEdit_tName")->completer();
    QVERIFY(completer);
    QCOMPARE(completer->model()->index(0, 0).data().toString(), QStringLiteral("Corner Deli"));
    emit completer->activated(QStringLiteral("Corner Deli"));
    QCOMPARE(widget<QComboBox>(&dialog, "cBox_itemOfInExp")->currentData().toInt(), 18);
    // The amount is written with two decimals: 800 cents becomes "8.00".
    QCOMPARE(widget<QLineEdit>(&dialog, "lEdit_money")->text(), QStringLiteral("8.00"));
}

// Ctrl+Enter saves and starts the next record on the same day in the same
// account; Enter saves the last and closes.
void TestRecordForm::ctrlEnterChainsRecords()
{
    TestBook book;
    seedBook();
    NewInExp dialog(nullptr, QStringLiteral("Cash"));
    showDialog(&dialog);
    typeDate(&dialog, QStringLiteral("2026-10-01"));
    fillDialog(&dialog, {"cBox_itemOfInExp=-    full meal", "lEdit_money=5", "lEdit_description=tea"});
    widget<QLineEdit>(&dialog, "lEdit_description")->setFocus();
    // Ctrl+Return in the remark saves the first record and keeps the dialog open.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::ControlModifier);

    QVERIFY(dialog.isVisible());
    // After the chained save the amount is cleared, while account and date carry over, and focus
    // goes back to the category for the next record.
    QCOMPARE(widget<QLineEdit>(&dialog, "lEdit_money")->text(), QString());
    QCOMPARE(widget<QComboBox>(&dialog, "cBox_accInExp")->currentText(), QStringLiteral("Cash"));
    QCOMPARE(widget<QDateTimeEdit>(&dialog, "dEdit_exchangeDate")->date(), QDate(2026, 10, 1));
    QCOMPARE(focused(), QStringLiteral("cBox_itemOfInExp"));

    // The category is still full meal from the first record. Tab moves to the amount, 7 is typed,
    // and Return saves and closes.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("7"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.recordsAdded(), 2);
    // Both rows are dated 2026-10-01 in category 18. The second is stamped 10:20:50, twenty
    // seconds after the first, and has no remark.
    QCOMPARE(rows(QStringLiteral("Cash")), (QStringList{"2026-10-01 10:20:30|18|0|5|tea",
                                                        "2026-10-01 10:20:50|18|0|7|"}));
}

void TestRecordForm::categoryTypedByName_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("chosen"); // the completion taken; none: saved as typed
    // -1 means the name does not resolve: nothing is saved, and the category field carries the
    // problem text.
    QTest::addColumn<int>("id");         // -1: nothing saved, the category marked
    QTest::addColumn<QString>("problem");

    // "MEA" matches "full meal" as part of the name, ignoring case.
    QTest::newRow("part of a name, other case") << "MEA" << "full meal" << 18 << "";
    // 0 stands for the id of the first "water" in the list. The test looks it up, because it
    // depends on the book.
    QTest::newRow("shared name, first group") << "wat" << "water (food)" << 0 << "";
    // 109 is the second "water", which the test inserts before opening the dialog.
    QTest::newRow("shared name, second group") << "wat" << "water (network)" << 109 << "";
    QTest::newRow("whole name typed") << "full meal" << "" << 18 << "";
    QTest::newRow("unknown name") << "zebra" << "" << -1 << "There is no category named \"zebra\".";
    QTest::newRow("shared name typed") << "water" << "" << -1
                                       << "Several categories are named \"water\"; choose one from the list.";
}

// The category is chosen by typing part of its name; the completion taken
// decides the category, also among categories of the same name.
void TestRecordForm::categoryTypedByName()
{
    QFETCH(QString, typed);
    QFETCH(QString, chosen);
    QFETCH(int, id);
    QFETCH(QString, problem);
    TestBook book;
    seedBook();
    QSqlQuery query;
    // Adds a second category named "water", with id 109, so that two categories share the name.
    QVERIFY(query.exec(QStringLiteral("INSERT INTO Vek_ItemOfInExp VALUES(109,7,'water',0,'cooling','0',1)")));
    NewInExp dialog(nullptr, QStringLiteral("Cash"));
    showDialog(&dialog);
    auto *categories = widget<QComboBox>(&dialog, "cBox_itemOfInExp");
    // Replaces the placeholder 0 with the id of the list entry "-    water".
    if (id == 0) // the first "water" of the list
        id = categories->itemData(categories->findText(QStringLiteral("-    water"))).toInt();
    categories->setFocus();
    // Selects the current text so that the typed letters replace it.
    categories->lineEdit()->selectAll();
    QTest::keyClicks(categories, typed);

    if (!chosen.isEmpty()) {
        QCompleter *completer = categories->completer();
        // QTRY_VERIFY polls, giving the completer's popup time to appear after the key events.
        QTRY_VERIFY(completer->popup()->isVisible());
        QStringList offered;
        int row = -1;
        for (int i = 0; i < completer->completionModel()->rowCount(); ++i) {
            offered << completer->completionModel()->index(i, 0).data().toString();
            if (offered.last() == chosen)
                row = i;
        }
        // If the wanted completion is missing, the failure message lists the texts that were
        // offered.
        QVERIFY2(row >= 0, qPrintable(offered.join(QLatin1String(", "))));
        // Highlights the wanted row and takes it with Return, as choosing it with the arrow keys
        // would.
        completer->popup()->setCurrentIndex(completer->completionModel()->index(row, 0));
        QTest::keyClick(completer->popup(), Qt::Key_Return);
        QVERIFY(dialog.isVisible()); // taking the completion does not save
        QCOMPARE(categories->currentData().toInt(), id);
        // After the choice the combo box shows the full item text, not the typed fragment.
        QCOMPARE(categories->currentText(), categories->itemText(categories->currentIndex()));
    } else {
        // Leaving the field (Tab, in the list of names when it is open)
        // takes a name typed whole; any other text stays as typed, for the
        // check on saving.
        QAbstractItemView *popup = categories->completer()->popup();
        // While the popup is open it takes the key events, so Tab goes to the popup; otherwise Tab
        // goes to the combo box.
        QTest::keyClick(popup->isVisible() ? static_cast<QWidget *>(popup) : categories, Qt::Key_Tab);
        QCOMPARE(focused(), QStringLiteral("lEdit_money"));
        // A name typed whole resolves to its id. A name that does not resolve stays as typed, for
        // the check on saving.
        if (id >= 0)
            QCOMPARE(categories->currentData().toInt(), id);
        else
            QCOMPARE(categories->currentText(), typed);
    }
    // An amount of 5, so that the category is the only thing left to check.
    fillDialog(&dialog, {"lEdit_money=5"});
    // Enter in the category saves.
    categories->setFocus();
    QTest::keyClick(categories, Qt::Key_Return);
    // An unresolved name blocks the save. The dialog stays open, only the category is marked, with
    // the exact problem text, and the table stays empty.
    if (id < 0) {
        QVERIFY(dialog.isVisible());
        QCOMPARE(marked(&dialog), QStringList{"cBox_itemOfInExp"});
        QCOMPARE(categories->property("problem").toString(), problem);
        QCOMPARE(rows(QStringLiteral("Cash")), QStringList());
        return;
    }
    QCOMPARE(marked(&dialog), QStringList());
    // Saved with the fixed clock's moment, the chosen id and 5 as expense.
    QCOMPARE(rows(QStringLiteral("Cash")), QStringList{QStringLiteral("%1|%2|0|5|").arg(stamp).arg(id)});
}

void TestRecordForm::escapeAsksOnlyWhenTyped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closed");
    // NoButton means no answer is queued, because no question is expected when nothing was typed.
    QTest::newRow("nothing typed") << QString() << int(QMessageBox::NoButton) << true;
    QTest::newRow("typed, keep it") << QStringLiteral("5") << int(QMessageBox::No) << false;
    QTest::newRow("typed, discard") << QStringLiteral("5") << int(QMessageBox::Yes) << true;
}

void TestRecordForm::escapeAsksOnlyWhenTyped()
{
    QFETCH(QString, typed);
    QFETCH(int, answer);
    QFETCH(bool, closed);
    TestBook book;
    seedBook();
    NewInExp dialog(nullptr, QStringLiteral("Cash"));
    showDialog(&dialog);
    auto *money = widget<QLineEdit>(&dialog, "lEdit_money");
    money->setFocus();
    QTest::keyClicks(money, typed);
    // The answer must be queued before Escape, since the question is asked while that key is
    // handled. Cleanup fails if the answer is left unused.
    if (answer != QMessageBox::NoButton)
        MsgBox::queueAnswer(QMessageBox::StandardButton(answer));
    QTest::keyClick(money, Qt::Key_Escape);

    // A question appears only after typing, with one box for the Escape.
    QCOMPARE(MsgBox::shown().size(), typed.isEmpty() ? 0 : 1);
    // "No" keeps the dialog open. "Yes", or a form left untouched, closes it.
    QCOMPARE(!dialog.isVisible(), closed);
    // Escape never saves, whatever the answer.
    QCOMPARE(rows(QStringLiteral("Cash")), QStringList());
}

void TestRecordForm::emptySourceAskedOncePerRun_data()
{
    QTest::addColumn<bool>("dontAskAgain");
    QTest::newRow("asked again in the next run") << false;
    QTest::newRow("don't ask again") << true;
}

// The question about a record without capital source comes once per run;
// "Don't ask again" keeps it away in later runs too.
void TestRecordForm::emptySourceAskedOncePerRun()
{
    QFETCH(bool, dontAskAgain);
    TestBook book;
    seedBook();
    // One Deposit of 40 on Card with no capital source, saved without showing the dialog. The save
    // must be accepted each time.
    auto enter = [] {
        NewInExp dialog(nullptr, QStringLiteral("Card"));
        fillDialog(&dialog, {"cBox_itemOfInExp=+Deposit", "lEdit_money=40"});
        widget<QPushButton>(&dialog, "pBtn_saveAndClose")->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    };
    // The first save asks, and Yes lets it through.
    MsgBox::queueAnswer(QMessageBox::Yes);
    // Ticks the "Don't ask again" box of the next box shown. Its effect is checked in the settings
    // file at the end.
    if (dontAskAgain)
        MsgBox::tickNextCheckBox();
    enter();
    QCOMPARE(MsgBox::shown().size(), 1);
    // The second save in the same run asks nothing, so the count of shown boxes stays at 1.
    enter();
    QCOMPARE(MsgBox::shown().size(), 1);

    NewInExp::forgetAskedQuestions(); // the next run of the program
    // A new run asks again unless the box was ticked. The answer is queued only when a box will
    // appear, so cleanup finds nothing pending.
    if (!dontAskAgain)
        MsgBox::queueAnswer(QMessageBox::Yes);
    enter();
    QCOMPARE(MsgBox::shown().size(), dontAskAgain ? 1 : 2);
    // Three Deposits are saved in all, whether the question was asked or not.
    QCOMPARE(TestBook::value(QStringLiteral("SELECT COUNT(*) FROM Card")).toInt(), 3);
    const QSettings settings(AppPaths::configPath(), QSettings::IniFormat);
    // The setting reads as true when absent, so it is false only after "Don't ask again".
    QCOMPARE(settings.value(QStringLiteral("Record/AskEmptyCapitalSource"), true).toBool(), !dontAskAgain);
}

// QTEST_MAIN supplies a main with a QApplication, which the widgets need. The moc include is
// needed because this .cpp declares a Q_OBJECT class.
QTEST_MAIN(TestRecordForm)
#include "tst_recordform.moc"
