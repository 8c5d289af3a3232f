// The one text form of amounts, and the delegate that shows them in the
// ledger and the search results.
#include <QLineEdit>
#include <QPalette>
#include <QStandardItemModel>
#include <QTableView>
#include <QtTest>
#include <cmath>

#include "app/uimainwindow.h"
#include "models/moneydelegate.h"
#include "reportfixture.h"
#include "support/cents.h"
#include "support/moneyformat.h"
#include "testsupport.h"

// Covers MoneyFormat text on its own and MoneyDelegate both alone and inside MainWindow's record
// view.
class TestMoneyFormat : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void text_data();
    void text();
    void centsEdges();
    void editing_data();
    void editing();
    void negativeColourReads();
    void ledgerShowsAmounts_data();
    void ledgerShowsAmounts();
    void searchResultsShowAmounts();
};

// Runs after every test function and after every data row, so a German default set by one row
// cannot carry over into the next.
void TestMoneyFormat::cleanup()
{
    QLocale::setDefault(QLocale::c());
}

// Each amount with its expected C and German text: always two decimals, grouping only where the
// locale groups, rounded to the nearest cent.
void TestMoneyFormat::text_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<QString>("c");
    QTest::addColumn<QString>("german");

    QTest::newRow("zero") << 0.0 << "0.00" << "0,00";
    // Negative zero, and negatives that round to zero, show no minus sign.
    QTest::newRow("negative zero") << -0.0 << "0.00" << "0,00";
    QTest::newRow("half a cent rounds up") << 0.005 << "0.01" << "0,01";
    QTest::newRow("less than half a cent below zero") << -0.004 << "0.00" << "0,00";
    // The C locale has no grouping, so 12345.67 stays as it is, while German groups with points
    // and uses a comma for decimals.
    QTest::newRow("12345.67") << 12345.67 << "12345.67" << "12.345,67";
    QTest::newRow("1234567.89") << 1234567.89 << "1234567.89" << "1.234.567,89";
    QTest::newRow("-42.1") << -42.1 << "-42.10" << "-42,10";
    QTest::newRow("1e12") << 1e12 << "1000000000000.00" << "1.000.000.000.000,00";
    QTest::newRow("residue of 0.1 + 0.2 - 0.3") << (0.1 + 0.2 - 0.3) << "0.00" << "0,00";
    // NaN is shown as 0.00 rather than as a text such as nan.
    QTest::newRow("not a number") << std::nan("") << "0.00" << "0,00";
}

void TestMoneyFormat::text()
{
    QFETCH(double, amount);
    // QTEST compares the result with the named column of the current data row.
    QTEST(MoneyFormat::text(amount, QLocale::c()), "c");
    QTEST(MoneyFormat::text(amount, QLocale(QLocale::German, QLocale::Germany)), "german");
    // The default locale is the one used when none is given.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QTEST(MoneyFormat::text(amount), "german");
    // The cents overload must give the same text as the double overload once the amount has gone
    // through toCents.
    QTEST(MoneyFormat::text(Money::toCents(amount)), "german");
}

void TestMoneyFormat::centsEdges()
{
    const QLocale c = QLocale::c();
    // A single negative cent keeps its sign: -0.01, not 0.01 or -0.1.
    QCOMPARE(MoneyFormat::text(qint64(-1), c), QStringLiteral("-0.01"));
    QCOMPARE(MoneyFormat::text(qint64(-100), c), QStringLiteral("-1.00"));
    // The most negative qint64, which has no positive counterpart, still gives its exact digits
    // with the last two as cents.
    QCOMPARE(MoneyFormat::text(std::numeric_limits<qint64>::min(), c), QStringLiteral("-92233720368547758.08"));
    // A double far past the range is clamped: 1e300 shows as 900000000000000.00.
    QCOMPARE(MoneyFormat::text(1e300, c), QStringLiteral("900000000000000.00"));
    // withCurrency appends a space and the code; with an empty code nothing is appended, not even
    // the space.
    QCOMPARE(MoneyFormat::withCurrency(123456, QStringLiteral("EUR"), c), QStringLiteral("1234.56 EUR"));
    QCOMPARE(MoneyFormat::withCurrency(-5, QString(), c), QStringLiteral("-0.05"));
    // A locale with grouping in English form.
    QCOMPARE(MoneyFormat::text(qint64(123456789), QLocale(QLocale::English, QLocale::UnitedStates)),
             QStringLiteral("1,234,567.89"));
}

// typed is the entered text, german selects the delegate's locale, and when accepted is false the
// model must keep its 7.00.
void TestMoneyFormat::editing_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("german");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<qint64>("cents");

    QTest::newRow("C point") << "12.5" << false << true << qint64(1250);
    QTest::newRow("C grouping") << "1,234.56" << false << true << qint64(123456);
    QTest::newRow("C negative") << "-42.1" << false << true << qint64(-4210);
    QTest::newRow("German comma") << "12,5" << true << true << qint64(1250);
    QTest::newRow("German grouping") << "1.234,56" << true << true << qint64(123456);
    // Under German the point in 12.5 is still read as a decimal point, since one digit after it
    // cannot be a thousands group.
    QTest::newRow("point in German") << "12.5" << true << true << qint64(1250);
    // In C, 1.234 has three decimals and is refused, so the old value stays.
    QTest::newRow("three decimals") << "1.234" << false << false << qint64(0);
    QTest::newRow("letters") << "12a" << true << false << qint64(0);
    QTest::newRow("exponent") << "1e5" << false << false << qint64(0);
}

// What is typed into an amount cell reaches the model as the amount meant.
void TestMoneyFormat::editing()
{
    QFETCH(QString, typed);
    QFETCH(bool, german);
    QFETCH(bool, accepted);
    QFETCH(qint64, cents);

    // Seeded with 7.0 so a refused entry can be told apart from one that wrote zero.
    QStandardItemModel model(1, 1);
    model.setData(model.index(0, 0), 7.0);
    MoneyDelegate delegate;
    delegate.setLocale(german ? QLocale(QLocale::German, QLocale::Germany) : QLocale::c());
    QWidget parent;
    // The unique_ptr is declared after parent, so it is destroyed first and deletes the editor
    // before parent would delete it as a child.
    std::unique_ptr<QWidget> editor(delegate.createEditor(&parent, QStyleOptionViewItem(), model.index(0, 0)));
    auto *edit = qobject_cast<QLineEdit *>(editor.get());
    QVERIFY(edit);
    delegate.setEditorData(edit, model.index(0, 0));
    // setEditorData writes the stored amount in the delegate's locale with two decimals.
    QCOMPARE(edit->text(), german ? QStringLiteral("7,00") : QStringLiteral("7.00"));
    edit->setText(typed);
    delegate.setModelData(edit, &model, model.index(0, 0));
    // Compared in cents rather than as doubles; a refused text leaves the 700 cents seeded above.
    QCOMPARE(Money::toCents(model.data(model.index(0, 0)).toDouble()), accepted ? cents : qint64(700));
}

// negativeColour must read on a light and a dark base alike: red above green by more than 60, and
// lightness more than 80 away from the base.
void TestMoneyFormat::negativeColourReads()
{
    QPalette light;
    light.setColor(QPalette::Base, Qt::white);
    light.setColor(QPalette::Text, Qt::black);
    QPalette dark;
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    for (const QPalette &palette : {light, dark}) {
        const QColor colour = MoneyDelegate::negativeColour(palette);
        const QColor base = palette.color(QPalette::Base);
        // Reddish, and far enough in lightness from the background to read.
        QVERIFY(colour.red() > colour.green() + 60);
        QVERIFY2(std::abs(colour.lightness() - base.lightness()) > 80,
                 qPrintable(QStringLiteral("%1 on %2").arg(colour.name(), base.name())));
    }
}

void TestMoneyFormat::ledgerShowsAmounts_data()
{
    QTest::addColumn<bool>("german");
    QTest::newRow("C") << false;
    QTest::newRow("German") << true;
}

// The ledger of a cash account: income, expense and running balance columns
// go through the money delegate, right-aligned, negatives in colour.
void TestMoneyFormat::ledgerShowsAmounts()
{
    // The German row changes the process-wide default locale, which cleanup sets back to C.
    QFETCH(bool, german);
    if (german)
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    TestBook book;
    QVERIFY(addAccount(QStringLiteral("Wallet"), 0));
    // Two incomes with category 94, then two expenses with category 17, one per day, so the
    // running balance goes 12345.67, 1246913.56, 0.00, -42.10.
    addRecord(QStringLiteral("Wallet"), QStringLiteral("2026-01-01 10:00:00"), 94, 12345.67, 0);
    addRecord(QStringLiteral("Wallet"), QStringLiteral("2026-01-02 10:00:00"), 94, 1234567.89, 0);
    addRecord(QStringLiteral("Wallet"), QStringLiteral("2026-01-03 10:00:00"), 17, 0, 1246913.56);
    addRecord(QStringLiteral("Wallet"), QStringLiteral("2026-01-04 10:00:00"), 17, 0, 42.1);
    book.writeConfig();
    MainWindow w;
    w.currentAccount = QStringLiteral("Wallet");
    w.currentAccountType = 0;
    w.modelBill.setQuery(QStringLiteral("Wallet"), 0);
    // After showaccrec the view's amount columns carry the money delegate, as checked next.
    w.showaccrec(0);

    // Cash layout: Income 5, Expense 6, running balance 10.
    const QList<int> amountColumns{5, 6, 10};
    // amountColumns finds the amount columns from the model's record.
    QCOMPARE(MoneyDelegate::amountColumns(w.modelBill.record()), amountColumns);
    // Column 4 is no amount and keeps the view's default delegate.
    QVERIFY(!qobject_cast<MoneyDelegate *>(w.tView_dataBase->itemDelegateForColumn(4)));
    // One delegate instance serves all three amount columns.
    auto *delegate = qobject_cast<MoneyDelegate *>(w.tView_dataBase->itemDelegateForColumn(5));
    QVERIFY(delegate);
    for (int column : amountColumns)
        QCOMPARE(w.tView_dataBase->itemDelegateForColumn(column), delegate);

    // Builds the style option the delegate would paint with, starting from the view's palette so
    // the colour change on negatives can be seen.
    auto shown = [&](int row, int column) {
        QStyleOptionViewItem option;
        option.palette = w.tView_dataBase->palette();
        delegate->initStyleOption(&option, w.modelBill.index(row, column));
        return option;
    };
    // Order follows the texts list below: incomes in column 5, expenses in column 6, then the four
    // running balances in column 10.
    const QStringList expected = german
        ? QStringList{"12.345,67", "1.234.567,89", "1.246.913,56", "42,10", "12.345,67", "1.246.913,56", "0,00",
                      "-42,10"}
        : QStringList{"12345.67", "1234567.89", "1246913.56", "42.10", "12345.67", "1246913.56", "0.00", "-42.10"};
    const QStringList texts{shown(0, 5).text, shown(1, 5).text, shown(2, 6).text, shown(3, 6).text,
                            shown(0, 10).text, shown(1, 10).text, shown(2, 10).text, shown(3, 10).text};
    QCOMPARE(texts, expected);
    const QStyleOptionViewItem negative = shown(3, 10);
    QVERIFY(negative.displayAlignment & Qt::AlignRight);
    QCOMPARE(negative.palette.color(QPalette::Text), MoneyDelegate::negativeColour(w.tView_dataBase->palette()));
    // Zero is not negative, so it keeps the view's normal text colour.
    const QStyleOptionViewItem zero = shown(2, 10);
    QCOMPARE(zero.palette.color(QPalette::Text), w.tView_dataBase->palette().color(QPalette::Text));
}

// The search results use the same view: a card's amounts and fee, and no
// delegate left on the columns the ledger had as amounts.
void TestMoneyFormat::searchResultsShowAmounts()
{
    TestBook book;
    QVERIFY(addAccount(QStringLiteral("Wallet"), 0));
    QVERIFY(addAccount(QStringLiteral("Visa"), 3));
    addRecord(QStringLiteral("Wallet"), QStringLiteral("2026-01-01 10:00:00"), 94, 5, 0);
    // One card expense of 2500000, above the value 1 that the search condition compares against.
    addRecord(QStringLiteral("Visa"), QStringLiteral("2026-01-01 10:00:00"), 3, 0, 2500000);
    book.writeConfig();
    MainWindow w;
    w.currentAccount = QStringLiteral("Wallet");
    w.currentAccountType = 0;
    w.modelBill.setQuery(QStringLiteral("Wallet"), 0);
    w.showaccrec(0);

    // The search clause is built from the quoted table name and a condition whose placeholder is
    // bound to 1.
    w.modelBill.find(3, Database::quoteName(QStringLiteral("Visa")) + QStringLiteral(" WHERE Expense > ?"), {1});
    w.currentAccount = QStringLiteral("Visa");
    w.currentAccountType = 3;
    // With the account switched to the card, showaccrec(1) assigns delegates for the columns of
    // the search result record.
    w.showaccrec(1);
    // Card search: Income 3, Expense 4, Fee 5; column 10 is PurchaseType.
    QCOMPARE(MoneyDelegate::amountColumns(w.modelBill.record()), (QList<int>{3, 4, 5}));
    QVERIFY(!qobject_cast<MoneyDelegate *>(w.tView_dataBase->itemDelegateForColumn(10)));
    auto *delegate = qobject_cast<MoneyDelegate *>(w.tView_dataBase->itemDelegateForColumn(4));
    QVERIFY(delegate);
    QStyleOptionViewItem option;
    delegate->initStyleOption(&option, w.modelBill.index(0, 4));
    // Two decimals and no grouping, because the default locale was left at C by cleanup of the
    // earlier tests.
    QCOMPARE(option.text, QStringLiteral("2500000.00"));
}

QTEST_MAIN(TestMoneyFormat)
#include "tst_moneyformat.moc"
