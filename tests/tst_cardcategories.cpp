// Records of every account type take the user's income and expense
// categories, and the reports count them under those categories.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>

#include "support/clock.h"
#include "support/msgbox.h"
#include "dialogs/uinewinexp.h"
#include "reports/statisticsreport.h"
#include "store/database.h"
#include "reportfixture.h"
#include "testsupport.h"

class TestCardCategories : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void choicesPerLayout_data();
    void choicesPerLayout();
    void cardSpendingInItsCategory();
};

// failOnWarning makes the test fail as soon as Qt emits a warning matching this pattern, such as
// the one printed when a slot named for auto-connection finds no matching signal.
void TestCardCategories::init()
{
    QTest::failOnWarning(QRegularExpression(QStringLiteral("No matching signal")));
    // The clock is pinned to 2026-03-04 and the C locale is set, so dates and decimal points such
    // as "45.20" are read the same on every machine.
    Clock::setNow(QDateTime(QDate(2026, 3, 4), QTime(10, 0)));
    QLocale::setDefault(QLocale::c());
}

void TestCardCategories::cleanup()
{
    // Every answer queued for a message box must have been used by the test; a leftover answer
    // means an expected prompt never appeared.
    QCOMPARE(MsgBox::pendingAnswers(), 0);
    // A null QDateTime clears the pinned time so later tests are not affected by it.
    Clock::setNow(QDateTime());
}

void TestCardCategories::choicesPerLayout_data()
{
    // Layout is the account type passed to categorychoices; reserved holds the IDs expected at the
    // head of its list, in order.
    QTest::addColumn<int>("layout");
    QTest::addColumn<QList<int>>("reserved"); // the actions listed before the categories

    QTest::newRow("cash") << 0 << QList<int>{};
    QTest::newRow("passbook") << 1 << QList<int>{0, 1};
    QTest::newRow("bank and credit card") << 2 << QList<int>{0, 1, 2, 3, 4};
    QTest::newRow("debit and credit") << 4 << QList<int>{5, 6, 7, 8};
}

// Each layout lists its reserved actions first, then every user category
// (IDs from 17) in the cash layout's order and form.
void TestCardCategories::choicesPerLayout()
{
    QFETCH(int, layout);
    QFETCH(QList<int>, reserved);
    TestBook book;
    Database store;

    // The cash layout (0) has no reserved actions, so its list is exactly the user categories, and
    // every one of them must have an ID of 17 or more.
    const QList<Database::CategoryChoice> cash = store.categorychoices(0);
    QVERIFY(cash.size() > 80);
    QVERIFY(std::all_of(cash.cbegin(), cash.cend(), [](const Database::CategoryChoice &c) { return c.id >= 17; }));

    const QList<Database::CategoryChoice> choices = store.categorychoices(layout);
    // The count must equal reserved plus cash, so no category is dropped or repeated. For passbook
    // that is 2 plus the cash size.
    QCOMPARE(choices.size(), reserved.size() + cash.size());
    for (int i = 0; i < reserved.size(); ++i) {
        QCOMPARE(choices.at(i).id, reserved.at(i));
        // The first character of the entry is skipped, and the one after it must not be a space,
        // so reserved entries are never shown indented.
        QVERIFY(!choices.at(i).entry.mid(1).startsWith(QLatin1Char(' ')));
    }
    for (int i = 0; i < cash.size(); ++i) {
        QCOMPARE(choices.at(reserved.size() + i).id, cash.at(i).id);
        QCOMPARE(choices.at(reserved.size() + i).entry, cash.at(i).entry);
    }
    // The entries show the side of the category: food is spent, wages earned.
    auto entryOf = [&choices](int id) {
        for (const Database::CategoryChoice &c : choices)
            if (c.id == id)
                return c.entry;
        return QString();
    };
    // A leading '-' marks an expense category and a leading '+' marks an income one.
    QCOMPARE(entryOf(17), QStringLiteral("-food"));
    QCOMPARE(entryOf(94), QStringLiteral("+wages"));
}

// Rent paid by credit card and electricity paid by bank card, entered in the
// record dialog, land in their categories of the monthly report; a card
// payment with the old action keeps its place.
void TestCardCategories::cardSpendingInItsCategory()
{
    TestBook book;
    // Visa is added with account type 3 and Giro with type 2. These are the credit card and bank
    // card of the test's title.
    QVERIFY(addAccount(QStringLiteral("Visa"), 3));
    QVERIFY(addAccount(QStringLiteral("Giro"), 2));
    Database store;
    QVERIFY(store.itemdec(QStringLiteral("Rent"), QStringLiteral("flat")));
    QVERIFY(store.itemdec(QStringLiteral("Electricity"), QStringLiteral("power")));
    // value(0) gives a null QVariant when the lookup returns nothing, and that reads as 0, so the
    // ID check below catches a category that was never created.
    const int rent = store.itemidaction(QStringLiteral("Rent")).value(0).toInt();
    const int power = store.itemidaction(QStringLiteral("Electricity")).value(0).toInt();
    QVERIFY(rent >= 17 && power >= 17);

    auto enter = [](const QString &account, const QString &stamp, const QString &category, const QString &money,
                    const QStringList &more = {}) {
        // The clock is set before the dialog is built so that each record gets this stamp. That is
        // what puts rent and electricity in February and the card payment in March.
        Clock::setNow(QDateTime::fromString(stamp, QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        NewInExp dialog(nullptr, account);
        // fillDialog takes "objectName=value" pairs. Amount, commodity and purpose are fixed, and
        // any extra fields are appended for the one record that needs them.
        fillDialog(&dialog, QStringList{QStringLiteral("cBox_itemOfInExp=") + category,
                                        QStringLiteral("lEdit_money=") + money, QStringLiteral("lEdit_amount=0"),
                                        QStringLiteral("lEdit_nameOfCommodity=RB"), QStringLiteral("lEdit_purpose=H1")}
                                + more);
        dialog.findChild<QPushButton *>(QStringLiteral("pBtn_saveAndClose"))->click();
    };
    enter(QStringLiteral("Visa"), QStringLiteral("2026-02-01 09:00:00"), QStringLiteral("-Rent"), QStringLiteral("800"));
    enter(QStringLiteral("Giro"), QStringLiteral("2026-02-10 18:00:00"), QStringLiteral("-Electricity"),
          QStringLiteral("45.20"));
    // SwipeTheCard is one of the reserved actions. It also needs a merchant name, so that field
    // goes in through the extra list.
    enter(QStringLiteral("Visa"), QStringLiteral("2026-03-02 12:00:00"), QStringLiteral("-SwipeTheCard"),
          QStringLiteral("12.50"), {QStringLiteral("lEdit_MerchantName=Kiosk")});
    // No message box may have been shown, so none of the three saves was rejected.
    QCOMPARE(MsgBox::shown().size(), 0);

    // The records carry the chosen categories' IDs, as expense.
    QCOMPARE(TestBook::column(QStringLiteral("SELECT ItemOfInExp || '|' || Income || '|' || Expense FROM Visa "
                                             "ORDER BY ID")),
             (QStringList{QString::number(rent) + QStringLiteral("|0|800"), QStringLiteral("3|0|12.5")}));
    // The card payment's action is stored as ID 3. Amounts read back in the database's number
    // form, so 12.50 becomes 12.5 and 45.20 becomes 45.2.
    QCOMPARE(TestBook::column(QStringLiteral("SELECT ItemOfInExp || '|' || Expense FROM Giro")),
             QStringList{QString::number(power) + QStringLiteral("|45.2")});

    // One monthly table covers both accounts for 2026. Its cells are in hundredths of the currency
    // unit, so 800 becomes 80000.
    const ReportTable table =
        StatisticsReport(store).compute({QStringLiteral("Visa"), QStringLiteral("Giro")}, 2026, ReportTable::Monthly);
    // An empty list is returned for a label the table lacks, so the comparison fails rather than
    // reading past the end.
    auto cellsOf = [&table](const QString &label) {
        const int at = table.indexOf(label, ReportRow::Item);
        return at < 0 ? QList<qint64>() : table.rows.at(at).cells;
    };
    // Each row has 13 cells: indexes 0 to 11 are January to December and index 12 is the year
    // total. The rent paid on 1 February lands at index 1 and in the total.
    QList<qint64> rentRow(13, 0);
    rentRow[1] = 80000;
    rentRow[12] = 80000;
    QCOMPARE(cellsOf(QStringLiteral("Rent")), rentRow);
    QList<qint64> powerRow(13, 0);
    powerRow[1] = 4520;
    powerRow[12] = 4520;
    QCOMPARE(cellsOf(QStringLiteral("Electricity")), powerRow);
    // The card payment stays with the reserved actions, in March.
    QList<qint64> actions(13, 0);
    // The 12.50 card payment of 2 March sits at index 2, under the reserved action's row labelled
    // "Withdrawal".
    actions[2] = 1250;
    actions[12] = 1250;
    QCOMPARE(cellsOf(QStringLiteral("Withdrawal")), actions);
    const ReportRow *expense = table.find(ReportRow::Total, ReportRow::Expense);
    QVERIFY(expense);
    // The year total of the expense section is the sum of all three records: 80000 + 4520 + 1250.
    QCOMPARE(expense->cells.last(), qint64(80000 + 4520 + 1250));
}

// The moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestCardCategories)
#include "tst_cardcategories.moc"
