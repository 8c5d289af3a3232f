// Budgets: what the store keeps, the budget report's cells against figures
// worked out by hand, the editing grid and undo.
#include <QApplication>
#include <QBuffer>
#include <QLineEdit>
#include <QSpinBox>
#include <QTableWidget>
#include <QTextBrowser>
#include <QTextTable>
#include <QtTest>

#include "app/uimainwindow.h"
#include "charts/chartpanel.h"
#include "dialogs/budgetdialog.h"
#include "reports/budgetreport.h"
#include "reports/csvexport.h"
#include "reports/statisticsreport.h"
#include "store/budgets.h"
#include "store/undohistory.h"
#include "support/clock.h"
#include "support/moneyformat.h"
#include "support/msgbox.h"
#include "reportfixture.h"
#include "testsupport.h"

namespace {

const QString kCash = QStringLiteral("Cash");
const QString kCard = QStringLiteral("Card");
const QString kSavings = QStringLiteral("Savings");
const QString kEuro = QStringLiteral("Euro");
const QStringList kChosen{kCash, kCard, kEuro};

// Categories of the seeded book: the food group (head and two members), the
// traffic group (head and one member) and wages, an income group of its own.
constexpr int kFood = 17;
constexpr int kFullMeal = 18;
constexpr int kFastFood = 19;
constexpr int kTraffic = 33;
constexpr int kTaxi = 34;
constexpr int kWages = 94;

// Records of 2025 in three groups, with what must not count: the years
// around it, the paying half of a transfer, an account of another currency.
void buildFixture()
{
    QVERIFY(addAccount(kCash, 0));
    QVERIFY(addAccount(kCard, 2));
    QVERIFY(addAccount(kSavings, 0));
    QVERIFY(addAccount(kEuro, 0));
    QSqlQuery query;
    SQL_OK(query, QStringLiteral("UPDATE Vek_AccProp SET AccCurrencyID = (SELECT ID FROM Vek_WorldCurrency WHERE "
                                 "CurrCode = 'USD')"));
    SQL_OK(query, QStringLiteral("UPDATE Vek_AccProp SET AccCurrencyID = (SELECT ID FROM Vek_WorldCurrency WHERE "
                                 "CurrCode = 'EUR') WHERE AccName = 'Euro'"));
    addRecord(kCash, QStringLiteral("2025-01-10 08:00:00"), kFood, 0, 10.00);
    addRecord(kCash, QStringLiteral("2025-01-15 12:00:00"), kFullMeal, 0, 120.40);
    addRecord(kCash, QStringLiteral("2025-02-03 12:00:00"), kFullMeal, 0, 80.10);
    addRecord(kCash, QStringLiteral("2025-01-20 12:00:00"), kFastFood, 0, 30.05);
    addRecord(kCash, QStringLiteral("2025-03-31 23:59:59"), kFastFood, 0, 150.00);
    addRecord(kCash, QStringLiteral("2025-01-31 18:00:00"), kWages, 2000.00, 0);
    addRecord(kCash, QStringLiteral("2025-02-28 18:00:00"), kWages, 2100.50, 0);
    addRecord(kCash, QStringLiteral("2024-12-31 23:59:59"), kFullMeal, 0, 999.00);
    addRecord(kCash, QStringLiteral("2026-01-01 00:00:00"), kFullMeal, 0, 888.00);
    addRecord(kCard, QStringLiteral("2025-01-25 22:00:00"), kTaxi, 0, 45.00, 1.50);
    addRecord(kCard, QStringLiteral("2025-02-14 09:00:00"), kTraffic, 0, 20.00);
    addPair(QStringLiteral("2025-01-05 10:00:00"), kCash, kFullMeal, 0, 500.00, kSavings, kFullMeal, 500.00, 0);
    addRecord(kEuro, QStringLiteral("2025-01-12 12:00:00"), kFullMeal, 0, 77.00);
}

// The budget of 2025: full meal per month, fast food for the year (spread
// with five cents left over), traffic's head directly, wages per month.
void buildBudget()
{
    QMap<int, QVector<qint64>> months;
    months.insert(kFullMeal, QVector<qint64>(12, 10000));
    months.insert(kWages, QVector<qint64>(12, 200000));
    QVERIFY(BudgetStore::setMonths(2025, months, QStringLiteral("test budget")));
    QVERIFY(BudgetStore::setYear(2025, kFastFood, 120005));
    QVERIFY(BudgetStore::setYear(2025, kTraffic, 60000));
}

// The editor open in the grid (the one closed last may linger until deleted).
QLineEdit *openEditor(QTableWidget *grid)
{
    for (QLineEdit *editor : grid->findChildren<QLineEdit *>(QStringLiteral("lEdit_budgetCell")))
        if (editor->isVisible())
            return editor;
    return nullptr;
}

// Types text into the grid's current cell as a person does: the first key
// opens the editor, the rest go into it.
QLineEdit *typeInto(QTableWidget *grid, const QString &text)
{
    QTest::keyClick(grid, text.at(0).toLatin1());
    QLineEdit *editor = openEditor(grid);
    if (editor)
        QTest::keyClicks(editor, text.mid(1));
    return editor;
}

QVector<qint64> monthsOf(std::initializer_list<qint64> first)
{
    QVector<qint64> months(first);
    months.resize(12);
    return months;
}

} // namespace

class TestBudget : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void spreadAddsUp_data();
    void spreadAddsUp();
    void storeKeepsYearAndMonths();
    void reportCells_data();
    void reportCells();
    void reportLinesAndTotals();
    void actualsAgreeWithStatistics();
    void headFromMembers();
    void gridStoresExactCents_data();
    void gridStoresExactCents();
    void gridKeyboard();
    void gridShowsDerivedFigures();
    void gridHelpers();
    void undoTakesBudgetBack();
    void bookWithAccountOfThatName();
    void reportPageChartAndExport();
};

void TestBudget::init()
{
    QLocale::setDefault(QLocale::c());
    Clock::setNow(QDateTime(QDate(2025, 6, 15), QTime(12, 0)));
}

void TestBudget::cleanup()
{
    Clock::setNow(QDateTime());
}

void TestBudget::spreadAddsUp_data()
{
    QTest::addColumn<qint64>("cents");
    QTest::addColumn<QVector<qint64>>("months");
    QTest::newRow("even") << qint64(120000) << QVector<qint64>(12, 10000);
    QTest::newRow("five left over") << qint64(120005)
                                    << QVector<qint64>{10001, 10001, 10001, 10001, 10001, 10000, 10000, 10000, 10000,
                                                       10000, 10000, 10000};
    QTest::newRow("negative") << qint64(-13)
                              << QVector<qint64>{-2, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    QTest::newRow("less than a cent a month") << qint64(11)
                                               << QVector<qint64>{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0};
}

void TestBudget::spreadAddsUp()
{
    QFETCH(qint64, cents);
    QFETCH(QVector<qint64>, months);
    QCOMPARE(BudgetYear::spread(cents), months);
}

void TestBudget::storeKeepsYearAndMonths()
{
    TestBook book;
    // The table comes with the first budget.
    QCOMPARE(TestBook::value(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name = 'Vek_Budget'")).toInt(),
             0);
    QVERIFY(!BudgetStore::anyBudget());
    QVERIFY(BudgetStore::setYear(2025, kFastFood, 120005));
    QCOMPARE(TestBook::column(QStringLiteral("SELECT Year || '|' || Month || '|' || Category || '|' || Cents "
                                             "FROM Vek_Budget")),
             QStringList{"2025|0|19|120005"});
    BudgetYear budget = BudgetStore::read(2025);
    QVERIFY(budget.has(kFastFood));
    QCOMPARE(budget.total(kFastFood), qint64(120005));
    QVERIFY(!BudgetStore::read(2024).has(kFastFood));

    // A month of a yearly budget: the other months keep their share, the
    // year becomes their sum.
    QVERIFY(BudgetStore::setMonth(2025, kFastFood, 3, 5000));
    budget = BudgetStore::read(2025);
    QVERIFY(!budget.yearly.contains(kFastFood));
    QCOMPARE(budget.perMonth(kFastFood),
             (QVector<qint64>{10001, 10001, 5000, 10001, 10001, 10000, 10000, 10000, 10000, 10000, 10000, 10000}));
    QCOMPARE(budget.total(kFastFood), qint64(120005 - 10001 + 5000));
    QCOMPARE(TestBook::value(QStringLiteral("SELECT COUNT(*) FROM Vek_Budget")).toInt(), 12);

    // A month of a category without a budget: the others are zero.
    QVERIFY(BudgetStore::setMonth(2025, kTaxi, 12, 1));
    QCOMPARE(BudgetStore::read(2025).perMonth(kTaxi), monthsOf({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}));

    // The year replaces the months; clearing removes the budget.
    QVERIFY(BudgetStore::setYear(2025, kFastFood, 0));
    budget = BudgetStore::read(2025);
    QVERIFY(budget.has(kFastFood));
    QCOMPARE(budget.total(kFastFood), qint64(0));
    QVERIFY(BudgetStore::clear(2025, kFastFood));
    QVERIFY(!BudgetStore::read(2025).has(kFastFood));
    QVERIFY(BudgetStore::read(2025).has(kTaxi));
    QVERIFY(BudgetStore::anyBudget());
}

void TestBudget::reportCells_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("cell"); // 0..11 the months, 12 the year
    QTest::addColumn<qint64>("budget");
    QTest::addColumn<qint64>("actual");
    QTest::addColumn<qint64>("difference");
    QTest::addColumn<QString>("percent");
    QTest::addColumn<bool>("overspent");

    // The paying half of the transfer (500.00), the Euro account (77.00) and
    // the records of 2024 and 2026 do not count.
    QTest::newRow("full meal Jan") << "full meal" << 0 << qint64(10000) << qint64(12040) << qint64(-2040)
                                   << "120.4 %" << true;
    QTest::newRow("full meal Feb") << "full meal" << 1 << qint64(10000) << qint64(8010) << qint64(1990) << "80.1 %"
                                   << false;
    QTest::newRow("full meal Mar") << "full meal" << 2 << qint64(10000) << qint64(0) << qint64(10000) << "0.0 %"
                                   << false;
    QTest::newRow("full meal year") << "full meal" << 12 << qint64(120000) << qint64(20050) << qint64(99950)
                                    << "16.7 %" << false;
    // A yearly budget spread: March gets 100.01; 150.00 of it is 149.985 %.
    QTest::newRow("fast food Mar") << "fast food" << 2 << qint64(10001) << qint64(15000) << qint64(-4999)
                                   << "150.0 %" << true;
    QTest::newRow("fast food Jun") << "fast food" << 5 << qint64(10000) << qint64(0) << qint64(10000) << "0.0 %"
                                   << false;
    QTest::newRow("fast food year") << "fast food" << 12 << qint64(120005) << qint64(18005) << qint64(102000)
                                    << "15.0 %" << false;
    // The head without a budget of its own: its members' sum; its actual
    // holds the whole group, its own 10.00 of January included.
    QTest::newRow("food Jan") << "food" << 0 << qint64(20001) << qint64(16045) << qint64(3956) << "80.2 %"
                              << false;
    QTest::newRow("food Mar") << "food" << 2 << qint64(20001) << qint64(15000) << qint64(5001) << "75.0 %" << false;
    QTest::newRow("food year") << "food" << 12 << qint64(240005) << qint64(39055) << qint64(200950) << "16.3 %"
                               << false;
    // The head set directly; the card's fee is spent too.
    QTest::newRow("traffic Jan") << "traffic" << 0 << qint64(5000) << qint64(4650) << qint64(350) << "93.0 %"
                                 << false;
    QTest::newRow("traffic Feb") << "traffic" << 1 << qint64(5000) << qint64(2000) << qint64(3000) << "40.0 %"
                                 << false;
    // A member without a budget shows its actual only.
    QTest::newRow("taxi Jan") << "taxi" << 0 << qint64(0) << qint64(4650) << qint64(-4650) << "—" << false;
    // Income: the difference is what came in beyond the budget; falling
    // short is no overspending.
    QTest::newRow("wages Feb") << "wages" << 1 << qint64(200000) << qint64(210050) << qint64(10050) << "105.0 %"
                               << false;
    QTest::newRow("wages Mar") << "wages" << 2 << qint64(200000) << qint64(0) << qint64(-200000) << "0.0 %"
                               << false;
    QTest::newRow("total expense Jan") << "Total expense" << 0 << qint64(25001) << qint64(20695) << qint64(4306)
                                       << "82.8 %" << false;
    QTest::newRow("total expense year") << "Total expense" << 12 << qint64(300005) << qint64(45705)
                                        << qint64(254300) << "15.2 %" << false;
    QTest::newRow("total income year") << "Total income" << 12 << qint64(2400000) << qint64(410050)
                                       << qint64(-1989950) << "17.1 %" << false;
}

void TestBudget::reportCells()
{
    QFETCH(QString, line);
    QFETCH(int, cell);
    QFETCH(qint64, budget);
    QFETCH(qint64, actual);
    QFETCH(qint64, difference);
    QFETCH(QString, percent);
    QFETCH(bool, overspent);
    TestBook book;
    buildFixture();
    buildBudget();
    Database store;
    const BudgetReportData data = BudgetReport(store).compute(kChosen, 2025);
    const BudgetLine *found = data.line(line);
    QVERIFY2(found, qPrintable(line));
    QCOMPARE(found->budget.at(cell), budget);
    QCOMPARE(found->actual.at(cell), actual);
    QCOMPARE(found->difference(cell), difference);
    qint64 tenths = 0;
    QCOMPARE(found->percentTenths(cell, &tenths) ? BudgetReport::percentText(tenths) : QStringLiteral("—"),
             percent);
    QCOMPARE(found->overspent(cell), overspent);

    // The exported table carries the same figures in the line's four rows.
    const ReportTable table = data.table();
    const int first = table.indexOf(QStringLiteral("%1: Budgeted").arg(line),
                                    found->total ? ReportRow::Total : ReportRow::Item);
    QVERIFY(first >= 0);
    QCOMPARE(table.rows.at(first).cells.at(cell), budget);
    QCOMPARE(table.rows.at(first + 1).cells.at(cell), actual);
    QCOMPARE(table.rows.at(first + 2).cells.at(cell), difference);
    QCOMPARE(table.rows.at(first + 3).texts.at(cell), percent);
}

void TestBudget::reportLinesAndTotals()
{
    TestBook book;
    buildFixture();
    buildBudget();
    Database store;
    const BudgetReportData data = BudgetReport(store).compute(kChosen, 2025);
    QStringList names;
    for (const BudgetLine &line : data.lines)
        names << line.name;
    // Only categories with a budget or with records; members under their head.
    QCOMPARE(names, (QStringList{"food", "full meal", "fast food", "traffic", "taxi", "Total expense", "wages",
                                 "Total income"}));
    QCOMPARE(data.accounts, (QStringList{kCash, kCard}));
    QCOMPARE(data.leftOut, QStringList{kEuro});
    QCOMPARE(data.currency, QStringLiteral("USD"));
    QVERIFY(data.line(QStringLiteral("food"))->head);
    QVERIFY(data.line(QStringLiteral("fast food"))->member);
    QVERIFY(!data.line(QStringLiteral("taxi"))->budgeted);
    QVERIFY(!data.line(QStringLiteral("wages"))->head);
    // A line's year is the sum of its months.
    for (const BudgetLine &line : data.lines) {
        qint64 budget = 0;
        qint64 actual = 0;
        for (int m = 0; m < 12; ++m) {
            budget += line.budget.at(m);
            actual += line.actual.at(m);
        }
        QCOMPARE(line.budget.at(12), budget);
        QCOMPARE(line.actual.at(12), actual);
    }
    // What the head's own records and those of the year before were, for
    // copying last year's actuals.
    QCOMPARE(data.ownActual.value(kFood), monthsOf({1000}));
    QCOMPARE(data.ownActual.value(kWages), monthsOf({200000, 210050}));

    // The page's document marks the overspent cells: full meal's actual in
    // January (row 2 of its four, column 2 after name and caption).
    std::unique_ptr<QTextDocument> document(BudgetReport::document(data, nullptr));
    QTextTable *table = tableOf(document.get());
    QVERIFY(table);
    int fullMeal = -1;
    for (int r = 0; r < table->rows() && fullMeal < 0; ++r)
        if (text(table, r, 0).trimmed() == QLatin1String("full meal"))
            fullMeal = r;
    QVERIFY(fullMeal > 0);
    QCOMPARE(text(table, fullMeal + 1, 1), QStringLiteral("Actual"));
    QCOMPARE(text(table, fullMeal + 1, 2), QStringLiteral("120.40"));
    const QColor marked = table->cellAt(fullMeal + 1, 2).format().background().color();
    const QColor plain = table->cellAt(fullMeal + 1, 3).format().background().color();
    QVERIFY(marked != plain);
    QCOMPARE(table->cellAt(fullMeal + 2, 2).format().background().color(), marked);
    QCOMPARE(table->cellAt(fullMeal, 2).format().background().color(), plain);
}

void TestBudget::actualsAgreeWithStatistics()
{
    TestBook book;
    buildFixture();
    Database store;
    const BudgetReportData data = BudgetReport(store).compute({kCash, kCard}, 2025);
    const ReportTable statistics = StatisticsReport(store).compute({kCash, kCard}, 2025, ReportTable::Monthly);
    for (const QString &group : {QStringLiteral("food"), QStringLiteral("traffic"), QStringLiteral("wages")}) {
        const int row = statistics.indexOf(group, ReportRow::Item);
        QVERIFY(row >= 0);
        QCOMPARE(QList<qint64>(data.line(group)->actual.cbegin(), data.line(group)->actual.cend()),
                 statistics.rows.at(row).cells);
    }
}

void TestBudget::headFromMembers()
{
    TestBook book;
    buildFixture();
    Database store;
    QVERIFY(BudgetStore::setMonth(2025, kFullMeal, 1, 1000));
    QVERIFY(BudgetStore::setYear(2025, kFastFood, 1200));
    BudgetReportData data = BudgetReport(store).compute(kChosen, 2025);
    const BudgetLine *food = data.line(QStringLiteral("food"));
    QVERIFY(food->budgeted);
    QVERIFY(food->fromMembers);
    QCOMPARE(food->budget.mid(0, 3), (QVector<qint64>{1100, 100, 100}));
    QCOMPARE(food->budget.at(12), qint64(2200));

    // Set directly, the head's own budget holds the group.
    QVERIFY(BudgetStore::setYear(2025, kFood, 360000));
    data = BudgetReport(store).compute(kChosen, 2025);
    food = data.line(QStringLiteral("food"));
    QVERIFY(!food->fromMembers);
    QCOMPARE(food->budget.at(0), qint64(30000));
    QCOMPARE(food->budget.at(12), qint64(360000));
    QCOMPARE(data.line(QStringLiteral("Total expense"))->budget.at(12), qint64(360000));

    // Removed again: back to its members' sum.
    QVERIFY(BudgetStore::clear(2025, kFood));
    data = BudgetReport(store).compute(kChosen, 2025);
    QVERIFY(data.line(QStringLiteral("food"))->fromMembers);
    QCOMPARE(data.line(QStringLiteral("food"))->budget.at(12), qint64(2200));
}

void TestBudget::gridStoresExactCents_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<qint64>("stored"); // -1: refused, nothing stored

    QTest::newRow("cents") << 0 << "1234.56" << qint64(123456);
    QTest::newRow("binary trap") << 4 << "0.29" << qint64(29);
    QTest::newRow("one decimal") << 11 << "0.1" << qint64(10);
    QTest::newRow("grouped") << 2 << "2,500.05" << qint64(250005);
    QTest::newRow("largest") << 12 << "1000000000000.00" << qint64(100000000000000);
    QTest::newRow("zero") << 12 << "0" << qint64(0);
    QTest::newRow("three decimals") << 0 << "12.345" << qint64(-1);
    QTest::newRow("letters") << 0 << "ten" << qint64(-1);
    QTest::newRow("exponent") << 12 << "1e3" << qint64(-1);
    QTest::newRow("too large") << 12 << "1000000000000.01" << qint64(-1);
}

void TestBudget::gridStoresExactCents()
{
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(qint64, stored);
    TestBook book;
    BudgetDialog dialog(2025);
    const int row = dialog.rowOf(kTaxi);
    QVERIFY(row >= 0);
    QCOMPARE(dialog.commitText(row, column, typed), stored >= 0);
    QTest::qWait(0);
    const BudgetYear budget = BudgetStore::read(2025);
    if (stored < 0) {
        QVERIFY(!budget.has(kTaxi));
        QCOMPARE(MsgBox::shown().size(), 1);
        QCOMPARE(MsgBox::shown().at(0).title, QStringLiteral("Information"));
        QVERIFY2(MsgBox::shown().at(0).text.contains(QLatin1String("taxi")), qPrintable(MsgBox::shown().at(0).text));
        return;
    }
    QVERIFY(MsgBox::shown().isEmpty());
    if (column == 12) {
        QCOMPARE(budget.yearly.value(kTaxi), stored);
    } else {
        QVector<qint64> months(12, 0);
        months[column] = stored;
        QCOMPARE(budget.months.value(kTaxi), months);
    }
    QCOMPARE(TestBook::value(QStringLiteral("SELECT typeof(Cents) FROM Vek_Budget LIMIT 1")).toString(),
             QStringLiteral("integer"));
    // The grid shows it in the one money form.
    QCOMPARE(dialog.grid()->item(row, column)->text(), MoneyFormat::text(stored));
}

void TestBudget::gridKeyboard()
{
    TestBook book;
    BudgetDialog dialog(2025);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTableWidget *grid = dialog.grid();
    const int row = dialog.rowOf(kFullMeal);
    grid->setCurrentCell(row, 0);
    grid->setFocus();

    // Typing starts editing; Tab writes the cell and moves right.
    QLineEdit *editor = typeInto(grid, QStringLiteral("12.5"));
    QVERIFY(editor);
    QCOMPARE(editor->text(), QStringLiteral("12.5"));
    QTest::keyClick(editor, Qt::Key_Tab);
    QCOMPARE(BudgetStore::read(2025).months.value(kFullMeal).value(0), qint64(1250));
    QCOMPARE(grid->currentColumn(), 1);

    // Passing through a cell unchanged writes nothing.
    const int stepsBefore = int(UndoHistory::steps().size());
    editor = openEditor(grid);
    QVERIFY(editor);
    QTest::keyClick(editor, Qt::Key_Tab);
    QCOMPARE(int(UndoHistory::steps().size()), stepsBefore);
    QCOMPARE(grid->currentColumn(), 2);

    // Enter writes and moves down.
    QTest::keyClick(openEditor(grid), Qt::Key_Escape);
    grid->setCurrentCell(row, 2);
    editor = typeInto(grid, QStringLiteral("7"));
    QVERIFY(editor);
    QTest::keyClick(editor, Qt::Key_Return);
    QTRY_COMPARE(BudgetStore::read(2025).months.value(kFullMeal).value(2), qint64(700));
    QTRY_COMPARE(grid->currentRow(), row + 1);
    QCOMPARE(grid->currentColumn(), 2);

    // Delete on the year cell removes the budget.
    grid->setCurrentCell(row, 12);
    QTest::keyClick(grid, Qt::Key_Delete);
    QVERIFY(!BudgetStore::read(2025).has(kFullMeal));
    QVERIFY(MsgBox::shown().isEmpty());

    // Several cells emptied at once are one step.
    QVERIFY(BudgetStore::setYear(2025, kFullMeal, 1200));
    QVERIFY(BudgetStore::setYear(2025, kFastFood, 2400));
    dialog.setYear(2024);
    dialog.setYear(2025);
    const int steps = int(UndoHistory::steps().size());
    grid->setCurrentCell(row, 12);
    grid->setCurrentCell(dialog.rowOf(kFastFood), 12, QItemSelectionModel::Select);
    QTest::keyClick(grid, Qt::Key_Delete);
    QVERIFY(!BudgetStore::read(2025).has(kFullMeal));
    QVERIFY(!BudgetStore::read(2025).has(kFastFood));
    QCOMPARE(int(UndoHistory::steps().size()), steps + 1);
    QCOMPARE(UndoHistory::undo(), UndoHistory::Result::Done);
    QCOMPARE(BudgetStore::read(2025).yearly.value(kFullMeal), qint64(1200));
    QCOMPARE(BudgetStore::read(2025).yearly.value(kFastFood), qint64(2400));
}

void TestBudget::gridShowsDerivedFigures()
{
    TestBook book;
    QVERIFY(BudgetStore::setMonth(2025, kFullMeal, 2, 1000));
    QVERIFY(BudgetStore::setYear(2025, kFastFood, 1205));
    BudgetDialog dialog(2025);
    QTableWidget *grid = dialog.grid();
    const int head = dialog.rowOf(kFood);
    const int fastFood = dialog.rowOf(kFastFood);
    QCOMPARE(grid->verticalHeaderItem(head)->text(), QStringLiteral("-food"));
    QCOMPARE(grid->verticalHeaderItem(fastFood)->text(), QStringLiteral("-    fast food"));
    QCOMPARE(grid->verticalHeaderItem(dialog.rowOf(kWages))->text(), QStringLiteral("+wages"));
    // The head shows its members' sum, in grey italics: it is not its own.
    QCOMPARE(grid->item(head, 0)->text(), QStringLiteral("1.01"));
    QCOMPARE(grid->item(head, 1)->text(), QStringLiteral("11.01"));
    QCOMPARE(grid->item(head, 12)->text(), QStringLiteral("22.05"));
    QVERIFY(grid->item(head, 1)->font().italic());
    // A yearly budget: its months in grey, its year its own.
    QCOMPARE(grid->item(fastFood, 0)->text(), QStringLiteral("1.01"));
    QVERIFY(grid->item(fastFood, 0)->font().italic());
    QVERIFY(!grid->item(fastFood, 12)->font().italic());
    QCOMPARE(grid->item(dialog.rowOf(kTaxi), 0)->text(), QString());

    // Typing into the head sets its own budget; emptying its year returns it
    // to the sum.
    QVERIFY(dialog.commitText(head, 12, QStringLiteral("100"), grid->item(head, 12)->text()));
    QCOMPARE(BudgetStore::read(2025).yearly.value(kFood), qint64(10000));
    QVERIFY(!grid->item(head, 12)->font().italic());
    QVERIFY(dialog.commitText(head, 12, QString(), grid->item(head, 12)->text()));
    QVERIFY(!BudgetStore::read(2025).has(kFood));
    QCOMPARE(grid->item(head, 12)->text(), QStringLiteral("22.05"));

    // Another year shows its own budget.
    dialog.setYear(2024);
    QCOMPARE(grid->item(head, 12)->text(), QString());
}

void TestBudget::gridHelpers()
{
    TestBook book;
    buildFixture();
    Database store;
    QVERIFY(BudgetStore::setMonth(2026, kFullMeal, 3, 4567));
    QVERIFY(BudgetStore::setYear(2026, kFastFood, 1205));
    BudgetDialog dialog(2026);
    dialog.setActualsSource([&store](int year) { return BudgetReport(store).compute(kChosen, year).ownActual; });
    QTableWidget *grid = dialog.grid();

    // Same every month: March's amount everywhere; on the year column the
    // year spread evenly. One undo step for both rows.
    grid->setCurrentCell(dialog.rowOf(kFullMeal), 2);
    dialog.sameEveryMonth();
    QCOMPARE(BudgetStore::read(2026).months.value(kFullMeal), QVector<qint64>(12, 4567));
    grid->setCurrentCell(dialog.rowOf(kFastFood), 12);
    const int steps = int(UndoHistory::steps().size());
    dialog.sameEveryMonth();
    QCOMPARE(int(UndoHistory::steps().size()), steps + 1);
    QCOMPARE(BudgetStore::read(2026).months.value(kFastFood), BudgetYear::spread(1205));

    // Copying last year's actuals asks first, since 2026 has a budget.
    MsgBox::queueAnswer(QMessageBox::No);
    dialog.copyLastYearsActuals();
    QCOMPARE(BudgetStore::read(2026).months.value(kFullMeal), QVector<qint64>(12, 4567));
    MsgBox::queueAnswer(QMessageBox::Yes);
    dialog.copyLastYearsActuals();
    const BudgetYear copied = BudgetStore::read(2026);
    QCOMPARE(copied.months.value(kFullMeal), monthsOf({12040, 8010}));
    QCOMPARE(copied.months.value(kFastFood), monthsOf({3005, 0, 15000}));
    QCOMPARE(copied.months.value(kTaxi), monthsOf({4650}));
    // A head with records of its own holds its whole group.
    QCOMPARE(copied.months.value(kFood), monthsOf({16045, 8010, 15000}));
    QCOMPARE(copied.months.value(kTraffic), monthsOf({4650, 2000}));
    QCOMPARE(copied.months.value(kWages), monthsOf({200000, 210050}));
    QCOMPARE(MsgBox::shown().size(), 2);
}

void TestBudget::undoTakesBudgetBack()
{
    TestBook book;
    QVERIFY(UndoHistory::isAvailable());
    QVERIFY(BudgetStore::setYear(2025, kFastFood, 120005));
    QVERIFY(BudgetStore::setMonth(2025, kFastFood, 3, 5000));
    QCOMPARE(UndoHistory::undoLabel(), QStringLiteral("Budget fast food of March, 2025"));

    // The month step undone: the yearly budget is back as it was.
    QCOMPARE(UndoHistory::undo(), UndoHistory::Result::Done);
    BudgetYear budget = BudgetStore::read(2025);
    QCOMPARE(budget.yearly.value(kFastFood), qint64(120005));
    QVERIFY(!budget.months.contains(kFastFood));
    QCOMPARE(UndoHistory::undoLabel(), QStringLiteral("Budget fast food for 2025"));
    QCOMPARE(UndoHistory::undo(), UndoHistory::Result::Done);
    QVERIFY(!BudgetStore::read(2025).has(kFastFood));
    QCOMPARE(UndoHistory::redo(), UndoHistory::Result::Done);
    QCOMPARE(BudgetStore::read(2025).yearly.value(kFastFood), qint64(120005));

    // A helper's change of several categories is one step.
    QMap<int, QVector<qint64>> months;
    months.insert(kFullMeal, QVector<qint64>(12, 1));
    months.insert(kWages, QVector<qint64>(12, 2));
    QVERIFY(BudgetStore::setMonths(2025, months, QStringLiteral("Same budget every month")));
    QCOMPARE(UndoHistory::undo(), UndoHistory::Result::Done);
    budget = BudgetStore::read(2025);
    QVERIFY(!budget.has(kFullMeal));
    QVERIFY(!budget.has(kWages));
    QVERIFY(budget.has(kFastFood));
}

void TestBudget::bookWithAccountOfThatName()
{
    TestBook book;
    // A book from before the name was reserved.
    QSqlQuery query;
    SQL_OK(query, QStringLiteral("CREATE TABLE Vek_Budget(ID int, ExchangeDate text)"));
    QVERIFY(!BudgetStore::isAvailable());
    QVERIFY(!BudgetStore::setYear(2025, kFood, 100));
    QVERIFY(BudgetStore::lastError().contains(QLatin1String("Vek_Budget")));
    QVERIFY(!BudgetStore::read(2025).has(kFood));
    QCOMPARE(TestBook::value(QStringLiteral("SELECT COUNT(*) FROM Vek_Budget")).toInt(), 0);
}

void TestBudget::reportPageChartAndExport()
{
    TestBook book;
    buildFixture();
    buildBudget();
    book.writeConfig();
    MainWindow w;
    QVERIFY(w.menuBudget);
    QCOMPARE(w.menuBudget->actions(), (QList<QAction *>{w.actionEdit_Budget, w.actionBudget_Report}));

    w.budgetAccounts = kChosen;
    w.sBox_budgetReportYear->setValue(2025);
    w.sWgt_main->setCurrentWidget(w.p_summarizing);
    w.sWidget_report->setCurrentWidget(w.p_budget);
    w.showBudgetReport();
    QVERIFY(w.tBrowse_budget->toPlainText().contains(QLatin1String("Left out (another currency): Euro")));
    QCOMPARE(w.exportSource(), MainWindow::ExportSource::Budget);

    // The chart: budgeted and actual expenses of each month.
    QVERIFY(w.chartPanel);
    QCOMPARE(w.chartPanel->kind(), ChartPanel::Budget);
    QCOMPARE(w.chartPanel->drawnValues(),
             (QStringList{"Budget=25001,25001,25001,25001,25001,25000,25000,25000,25000,25000,25000,25000",
                          "Actual=20695,10010,15000,0,0,0,0,0,0,0,0,0"}));

    // The CSV export: four rows per line, the figures as computed.
    const QString path = book.path() + QStringLiteral("/budget.csv");
    QString problem;
    QVERIFY2(w.exportReportCsv(path, &problem), qPrintable(problem));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"));
    QVERIFY(lines.contains(QStringLiteral("full meal: Actual,120.40,80.10,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,"
                                          "0.00,0.00,200.50,USD")));
    QVERIFY(lines.contains(QStringLiteral("full meal: Percentage,120.4 %,80.1 %,0.0 %,0.0 %,0.0 %,0.0 %,0.0 %,"
                                          "0.0 %,0.0 %,0.0 %,0.0 %,0.0 %,16.7 %,USD")));
    const QString pdf = book.path() + QStringLiteral("/budget.pdf");
    QVERIFY2(w.exportReportPdf(pdf, &problem), qPrintable(problem));
    QVERIFY(QFileInfo(pdf).size() > 0);

    // A budget changed and undone: the page follows the book.
    QVERIFY(BudgetStore::setYear(2025, kTaxi, 120000));
    w.doUndo();
    QVERIFY(!w.shownBudget->line(QStringLiteral("taxi"))->budgeted);
}

QTEST_MAIN(TestBudget)
#include "tst_budget.moc"
