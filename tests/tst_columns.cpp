#include <QHeaderView>
#include <QLocale>
#include <QSettings>
#include <QSqlQuery>
#include <QtTest>

#include "app/uimainwindow.h"
#include "models/sqlquerymodelbill.h"
#include "store/database.h"
#include "support/apppaths.h"
#include "testsupport.h"

namespace {

bool addRecord(const QString &account, int id, const QString &date, double income, double expense,
               const QString &description = QString())
{
    QSqlQuery query;
    query.prepare(QStringLiteral("INSERT INTO %1(ID,ExchangeDate,ItemOfInExp,Income,Expense,Description,AccName,"
                                 "AccNamID) VALUES(?,?,17,?,?,?,?,-1)")
                      .arg(Database::quoteName(account)));
    for (const QVariant &v : QVariantList{id, date, income, expense, description, account})
        query.addBindValue(v);
    return query.exec();
}

QList<int> ids(const QAbstractItemModel &model)
{
    QList<int> out;
    for (int row = 0; row < model.rowCount(); ++row)
        out << model.index(row, 0).data().toInt();
    return out;
}

} // namespace

class TestColumns : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void dateDisplay_data();
    void dateDisplay();
    void sortsByStoredValues();
    void searchTitles_data();
    void searchTitles();
    void toolTips();
    void headerStateAcrossRuns();
    void stateSurvivesFailedQuery();
};

void TestColumns::initTestCase()
{
    Q_INIT_RESOURCE(main);
}

void TestColumns::cleanup()
{
    QLocale::setDefault(QLocale::c());
}

void TestColumns::dateDisplay_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::newRow("German, with time") << "de_DE" << "2026-02-01 10:05:00" << "01.02.26 10:05";
    QTest::newRow("German, date alone") << "de_DE" << "2026-02-01" << "01.02.26";
    QTest::newRow("C, with time") << "C" << "2026-12-31 23:59:59" << "31 Dec 2026 23:59:59";
    QTest::newRow("C, date alone") << "C" << "2026-12-31" << "31 Dec 2026";
    QTest::newRow("not a date") << "de_DE" << "someday" << "someday";
}

// The date column shows the stamp whole in the locale's short format, with
// the time where the record has one; the stored text stays what it was.
void TestColumns::dateDisplay()
{
    QFETCH(QString, locale);
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    TestBook book;
    QVERIFY(addAccount("Cash", 0));
    QVERIFY(addRecord("Cash", 0, stored, 0, 5));
    QLocale::setDefault(QLocale(locale));
    SqlQueryModelBill model;
    model.setQuery("Cash", 0);
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.index(0, 1).data().toString(), shown);
    QCOMPARE(model.index(0, 1).data(Qt::EditRole).toString(), stored);
}

// Sorting runs on the stored values: dates by their stamp (the German short
// texts would put December before February), amounts as numbers with equal
// amounts in date order; the running balance stays with its row.
void TestColumns::sortsByStoredValues()
{
    TestBook book;
    QVERIFY(addAccount("Cash", 0));
    QVERIFY(addRecord("Cash", 0, "2026-12-01 09:00:00", 0, 100));
    QVERIFY(addRecord("Cash", 1, "2026-02-10 09:00:00", 0, 9));
    QVERIFY(addRecord("Cash", 2, "2026-02-09", 0, 9));
    QVERIFY(addRecord("Cash", 3, "2026-03-01 08:00:00", 1000, 0));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    SqlQueryModelBill model;
    model.setQuery("Cash", 0);
    QCOMPARE(ids(model), QList<int>({2, 1, 3, 0}));

    model.sort(1, Qt::DescendingOrder);
    QCOMPARE(ids(model), QList<int>({0, 3, 1, 2}));
    QCOMPARE(model.index(0, 1).data().toString(), QStringLiteral("01.12.26 09:00"));
    QCOMPARE(model.index(0, 10).data().toDouble(), 882.0);

    model.sort(6, Qt::DescendingOrder);
    QVERIFY2(!model.lastError().isValid(), qPrintable(model.lastError().text()));
    QCOMPARE(ids(model), QList<int>({0, 2, 1, 3}));
    model.sort(6, Qt::AscendingOrder);
    QCOMPARE(ids(model), QList<int>({3, 2, 1, 0}));

    // A new query keeps the order the user chose; another set of columns
    // starts in date order again.
    model.setQuery("Cash", 0);
    QCOMPARE(ids(model), QList<int>({3, 2, 1, 0}));
    model.find(0, Database::quoteName("Cash") + " WHERE ID >= ?", {0});
    QCOMPARE(ids(model), QList<int>({2, 1, 3, 0}));
}

void TestColumns::searchTitles_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("titles");
    const QStringList cash{"No.",    "Date",  "Category", "Item",    "Quantity",         "Income",
                           "Expense", "Funder", "Share",   "Purpose", "Purchase channel", "Remark"};
    const QStringList card{"No.",          "Date",           "Category",       "Income",
                           "Expense",      "Fee",            "Receiving bank", "Transaction no.",
                           "Operator / ATM", "Transferred to", "Purchase channel", "Card payment",
                           "Host reference", "Remark"};
    QTest::newRow("cash") << 0 << cash;
    QTest::newRow("passbook") << 1
                              << QStringList{"No.",     "Date",     "Category",   "Trade code", "Income",
                                             "Expense", "Operator", "Checked by", "Remark"};
    QTest::newRow("bank card") << 2 << card;
    QTest::newRow("credit card") << 3 << card;
    QTest::newRow("debit and credit") << 4
                                      << QStringList{"No.",     "Date",          "Category",        "Income",
                                                     "Expense", "Interest rate", "Source of funds", "Person",
                                                     "Remark"};
    QTest::newRow("other") << 5 << cash;
}

// Search results title every column in words, the same for both kinds of card.
void TestColumns::searchTitles()
{
    QFETCH(int, type);
    QFETCH(QStringList, titles);
    TestBook book;
    QVERIFY(addAccount("Account", type));
    SqlQueryModelBill model;
    model.find(type, Database::quoteName("Account") + " WHERE ID >= ?", {0});
    QVERIFY2(!model.lastError().isValid(), qPrintable(model.lastError().text()));
    QStringList shown;
    for (int c = 0; c < model.columnCount(); ++c)
        shown << model.headerData(c, Qt::Horizontal).toString();
    QCOMPARE(shown, titles);
}

// Text cells carry their whole text as tool tip; numbers and empty cells none.
void TestColumns::toolTips()
{
    TestBook book;
    QVERIFY(addAccount("Cash", 0));
    const QString remark = QString(200, QLatin1Char('x')) + QStringLiteral(" end");
    QVERIFY(addRecord("Cash", 0, "2026-02-01", 0, 5, remark));
    SqlQueryModelBill model;
    model.setQuery("Cash", 0);
    QCOMPARE(model.index(0, 12).data(Qt::ToolTipRole).toString(), remark);
    QCOMPARE(model.index(0, 2).data(Qt::ToolTipRole).toString(), QStringLiteral("food"));
    QVERIFY(!model.index(0, 6).data(Qt::ToolTipRole).isValid());
    QVERIFY(!model.index(0, 3).data(Qt::ToolTipRole).isValid());
}

// Widths, order and sort the user chose come back in the next run with the
// same configuration file, per set of columns; a set the user never touched
// is fitted to its contents and not stored.
void TestColumns::headerStateAcrossRuns()
{
    TestBook book;
    QVERIFY(addAccount("Card", 2));
    QVERIFY(addAccount("Cash", 0));
    QVERIFY(addRecord("Card", 0, "2026-02-01 10:00:00", 50, 0));
    QVERIFY(addRecord("Card", 1, "2026-02-02 10:00:00", 700, 0));
    QVERIFY(addRecord("Card", 2, "2026-02-03 10:00:00", 3, 0));
    QSqlQuery fee;
    SQL_OK(fee, "UPDATE Card SET Fee = 0");
    QVERIFY(addRecord("Cash", 0, "2026-02-01 10:00:00", 0, 5));
    book.writeConfig();
    {
        MainWindow w;
        QHeaderView *header = w.tView_dataBase->horizontalHeader();
        w.on_tView_AccMenu_clicked(node(w.modelMenu, "Card"));
        QCOMPARE(ids(w.modelBill), QList<int>({0, 1, 2}));
        header->resizeSection(3, 222);
        header->moveSection(header->visualIndex(14), 2);
        header->setSortIndicator(3, Qt::DescendingOrder);
        QCOMPARE(ids(w.modelBill), QList<int>({1, 0, 2}));

        // Another layout in between, then a new query of the first one.
        w.on_tView_AccMenu_clicked(node(w.modelMenu, "Cash"));
        QCOMPARE(header->sortIndicatorSection(), 1);
        QVERIFY(header->sectionSize(3) != 222);
        w.on_tView_AccMenu_clicked(node(w.modelMenu, "Card"));
        QCOMPARE(header->sectionSize(3), 222);
        QCOMPARE(ids(w.modelBill), QList<int>({1, 0, 2}));

        w.tBox_menu->setCurrentIndex(1);
        w.tWidget_Struct->setCurrentIndex(1);
        w.tView_accoweners->horizontalHeader()->resizeSection(2, 177);
    }
    {
        const QSettings settings(AppPaths::configPath(), QSettings::IniFormat);
        QVERIFY(settings.contains("Columns/ledger-card"));
        QVERIFY(settings.contains("Columns/persons"));
        QVERIFY(!settings.contains("Columns/ledger-cash"));
        QVERIFY(!settings.contains("Columns/categories"));
    }

    MainWindow w;
    QHeaderView *header = w.tView_dataBase->horizontalHeader();
    w.on_tView_AccMenu_clicked(node(w.modelMenu, "Card"));
    QCOMPARE(header->sectionSize(3), 222);
    QCOMPARE(header->visualIndex(14), 2);
    QCOMPARE(header->sortIndicatorSection(), 3);
    QCOMPARE(header->sortIndicatorOrder(), Qt::DescendingOrder);
    QCOMPARE(ids(w.modelBill), QList<int>({1, 0, 2}));
    QVERIFY(w.tView_dataBase->isColumnHidden(0));

    // A click on the sorted title turns the order round; widths stay. The
    // window came back on the structure page it was left on: the ledger is
    // on the account page.
    QCOMPARE(w.tBox_menu->currentIndex(), 1);
    w.tBox_menu->setCurrentIndex(0);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const QPoint title(header->sectionViewportPosition(3) + 20, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, title);
    QCOMPARE(header->sortIndicatorOrder(), Qt::AscendingOrder);
    QCOMPARE(ids(w.modelBill), QList<int>({2, 0, 1}));
    QCOMPARE(header->sectionSize(3), 222);

    w.tBox_menu->setCurrentIndex(1);
    w.tWidget_Struct->setCurrentIndex(1);
    QCOMPARE(w.tView_accoweners->horizontalHeader()->sectionSize(2), 177);
    QVERIFY(w.tView_accoweners->isColumnHidden(0));
}

// A query that fails leaves a grid without columns; the next account of the
// same layout shows the user's columns again.
void TestColumns::stateSurvivesFailedQuery()
{
    TestBook book;
    QVERIFY(addAccount("Card", 2));
    QVERIFY(addAccount("Gone", 2));
    QSqlQuery query;
    SQL_OK(query, "DROP TABLE Gone");
    book.writeConfig();
    MainWindow w;
    QHeaderView *header = w.tView_dataBase->horizontalHeader();
    w.on_tView_AccMenu_clicked(node(w.modelMenu, "Card"));
    header->resizeSection(5, 160);
    w.on_tView_AccMenu_clicked(node(w.modelMenu, "Gone"));
    QCOMPARE(w.modelBill.columnCount(), 0);
    w.on_tView_AccMenu_clicked(node(w.modelMenu, "Card"));
    QCOMPARE(header->sectionSize(5), 160);
    QVERIFY(w.tView_dataBase->isColumnHidden(0));
}

QTEST_MAIN(TestColumns)
#include "tst_columns.moc"
