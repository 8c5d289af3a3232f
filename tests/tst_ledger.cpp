/*
 * Checks SqlQueryModelBill, the account ledger model, against SQL written out by hand. Each test
 * creates account tables in the four column layouts, fills them through prepared INSERTs, then
 * loads the model with setQuery for the ledger or with find for a search. The reference statements
 * compute every running figure with one correlated subquery per row and look up every category
 * name with a query of its own, and the model must reproduce those cells exactly. Further tests
 * pin worked running figures, empty loan figures, which columns show names, bound search values
 * and the handling of an unknown account type.
 */
#include <QSqlQuery>
#include <QSqlRecord>
#include <QtTest>

#include "models/sqlquerymodelbill.h"
#include "store/database.h"
#include "testsupport.h"

namespace {

// Account tables of the four layouts, as a new account gets them.
QString createStatement(int type, const QString &table)
{
    // Picks the column set by layout, not by type, so types that share a layout get the same
    // table; the caller passes a name already quoted for SQL.
    switch (Database::layoutOf(type)) {
    case 0:
        return QStringLiteral("CREATE TABLE %1(ID int PRIMARY KEY,ExchangeDate datetime,ItemOfInExp int,Income "
                              "decimal, Expense decimal, NameOfCommodity text,Amount int,Contributive text, "
                              "ShareIn text, Purpose text, Description text,PurchaseType int,AccName text, "
                              "AccNamID int)")
            .arg(table);
    case 1:
        return QStringLiteral("CREATE TABLE %1(ID int  PRIMARY KEY,ExchangeDate datetime,ItemOfInExp int,Income "
                              "decimal, Expense decimal, TradeCode text,Operator text, Checker text, Description "
                              "text,AccName text, AccNamID int)")
            .arg(table);
    case 2:
        return QStringLiteral("CREATE TABLE %1(ID int PRIMARY KEY,ExchangeDate datetime,ItemOfInExp int,Income "
                              "decimal, Expense decimal, Fee decimal, BankCode text,TransactionNo text, Operator "
                              "text, TransferredTo text,HostIndex text,Description text,PurchaseType int,"
                              "SwipeTheCard int,AccName text, AccNamID int)")
            .arg(table);
    // Any layout other than 0, 1 and 2 gets the interest, source-of-funds and person columns that
    // the type 4 reference statement reads.
    default:
        return QStringLiteral("CREATE TABLE %1(ID int PRIMARY KEY,ExchangeDate datetime,ItemOfInExp int,Income "
                              "decimal, Expense decimal, InterestRates decimal, SourseOfFunds text, Person "
                              "text,Description text,AccName text,AccNamID int)")
            .arg(table);
    }
}

// The ledger statements written with one correlated subquery per row: the
// running figures that the model must reproduce exactly.
QString referenceStatement(int type, const QString &table)
{
    QString sql;
    // Switches on the account type itself: types 0 and 5 share the cash statement, and 2 and 3
    // differ only in that the credit card shows the absolute value of the balance.
    switch (type) {
    case 0:
    case 5:
        // The figure of row a sums Income-Expense over every row b dated at or before a, so rows
        // with equal time stamps all show the balance after the last of them; a row with a NULL
        // date matches no comparison, gets a NULL figure and counts in no other row's figure.
        sql = "SELECT ID,ExchangeDate,ItemOfInExp,NameOfCommodity,Amount,Income,Expense,Contributive,ShareIn,"
              "Purpose,ROUND((SELECT  sum(Income-Expense) FROM %1 b WHERE a.ExchangeDate>=b.ExchangeDate),2),"
              "PurchaseType,Description  FROM %1 a ORDER BY a.ExchangeDate";
        break;
    case 1:
        sql = "SELECT ID,ExchangeDate,ItemOfInExp,TradeCode,Income,Expense,Operator,Checker,ROUND((SELECT  "
              "sum(Income-Expense) FROM %1 b WHERE a.ExchangeDate>=b.ExchangeDate),2),Description  FROM %1 a  "
              "ORDER BY a.ExchangeDate";
        break;
    case 2:
        // Bank card rows also subtract the fee from the running balance.
        sql = "SELECT ID,ExchangeDate,ItemOfInExp,Income,Expense,Fee,BankCode,TransactionNo,Operator,"
              "TransferredTo,ROUND((SELECT  sum(Income-Expense-Fee) FROM %1 b WHERE "
              "a.ExchangeDate>=b.ExchangeDate),2),PurchaseType,SwipeTheCard,HostIndex,Description  FROM %1 a  "
              "ORDER BY a.ExchangeDate";
        break;
    case 3:
        sql = "SELECT ID,ExchangeDate,ItemOfInExp,Income,Expense,Fee,BankCode,TransactionNo,Operator,"
              "TransferredTo,ROUND((SELECT  abs(sum(Income-Expense-Fee)) FROM %1 b WHERE "
              "a.ExchangeDate>=b.ExchangeDate),2),PurchaseType,SwipeTheCard,HostIndex,Description  FROM %1 a  "
              "ORDER BY a.ExchangeDate";
        break;
    case 4:
        // Two figures per row: the first sums categories 5 and 6 and shows the absolute value, the
        // second sums categories 7 and 8; before the first matching row each sum is over no rows
        // and so NULL.
        sql = "SELECT ID,ExchangeDate,ItemOfInExp,Income,Expense,InterestRates,SourseOfFunds,Person,ROUND((SELECT"
              "  abs(sum(Income-Expense)) FROM %1 b WHERE b.ItemOfInExp>=5 AND b.ItemOfInExp<=6 AND "
              "a.ExchangeDate>=b.ExchangeDate),2),ROUND((SELECT  sum(Income-Expense) FROM %1 b WHERE "
              "b.ItemOfInExp>=7 AND b.ItemOfInExp<=8 AND a.ExchangeDate>=b.ExchangeDate),2),Description FROM %1 "
              "a  ORDER BY a.ExchangeDate";
        break;
    }
    return QString::fromLatin1(sql.toLatin1()).arg(table);
}

// How a category cell reads when every cell looks its name up on its own.
QVariant referenceName(const QVariant &id)
{
    // Runs one lookup per cell, the slow form the model must match: a failed query, as when the
    // category table is gone, yields the id itself, and an id with no row yields an empty string.
    QSqlQuery query;
    if (!query.exec(QStringLiteral("SELECT ItemName FROM Vek_ItemOfInExp WHERE ID=%1").arg(id.toInt())))
        return id.toInt();
    if (!query.last())
        return QString();
    return query.value(0);
}

// One record to insert; the short brace forms used by the tests give date, category and money,
// sometimes fee and text, while purchase and swipe are set afterwards when a test needs them.
struct Row {
    Row() = default;
    Row(const QString &date, int category, const QVariant &income, const QVariant &expense,
        const QVariant &fee = 0, const QString &text = QString())
        : date(date), category(category), income(income), expense(expense), fee(fee), text(text)
    {
    }
    QString date;
    int category = 0;
    QVariant income;
    QVariant expense;
    QVariant fee = 0;
    int purchase = 9;
    int swipe = 9;
    QString text;
};

// Creates the table under the quoted name, so account names with spaces or double quotes work.
bool makeAccount(const QString &name, int type)
{
    QSqlQuery query;
    return query.exec(createStatement(type, Database::quoteName(name)));
}

bool addRow(const QString &name, int type, int id, const Row &row)
{
    // A null date string is bound as a typed null, so ExchangeDate is stored as SQL NULL.
    const QVariant date = row.date.isNull() ? QVariant(QMetaType::fromType<QString>()) : QVariant(row.date);
    // Columns common to every layout come first, the switch appends the layout's own columns with
    // filler values, and AccName and AccNamID close both lists, keeping columns and values in the
    // same order.
    QString columns = QStringLiteral("ID,ExchangeDate,ItemOfInExp,Income,Expense,Description");
    QVariantList values{id, date, row.category, row.income, row.expense, row.text};
    switch (Database::layoutOf(type)) {
    case 0:
        columns += QStringLiteral(",NameOfCommodity,Amount,Contributive,ShareIn,Purpose,PurchaseType");
        values << QStringLiteral("item%1").arg(id) << 1 << QStringLiteral("me") << QStringLiteral("1/2")
               << QStringLiteral("home") << row.purchase;
        break;
    case 1:
        columns += QStringLiteral(",TradeCode,Operator,Checker");
        values << QStringLiteral("T%1").arg(id) << QStringLiteral("op") << QStringLiteral("chk");
        break;
    case 2:
        columns += QStringLiteral(",Fee,BankCode,TransactionNo,Operator,TransferredTo,HostIndex,PurchaseType,"
                                  "SwipeTheCard");
        // TransferredTo gets an empty string and HostIndex the text 17, which equals a category
        // id; categoryColumns relies on this to show the host index is not turned into a name.
        values << row.fee << QStringLiteral("B1") << QStringLiteral("N%1").arg(id) << QStringLiteral("atm")
               << QString() << QStringLiteral("17") << row.purchase << row.swipe;
        break;
    default:
        columns += QStringLiteral(",InterestRates,SourseOfFunds,Person");
        values << 0.05 << QStringLiteral("salary") << QStringLiteral("Bob");
        break;
    }
    columns += QStringLiteral(",AccName,AccNamID");
    values << name << -1;
    // One placeholder per value: every value is bound, and only the quoted table name and the
    // fixed column list are spliced into the SQL.
    QStringList marks;
    for (int i = 0; i < values.size(); ++i)
        marks << QStringLiteral("?");
    QSqlQuery query;
    query.prepare(QStringLiteral("INSERT INTO %1(%2) VALUES(%3)")
                      .arg(Database::quoteName(name), columns, marks.join(QLatin1Char(','))));
    // Binds by position, in the order the columns were listed.
    for (const QVariant &v : values)
        query.addBindValue(v);
    return query.exec();
}

// Rows in insertion order whose dates run out of that order, with many equal
// time stamps, every kind of category, and one row without a date.
QList<Row> mixedRows()
{
    // Thirteen entries cycle over 48 rows, so each entry is used three or four times.
    const int categories[] = {0, 1, 5, 6, 7, 8, 9, 17, 3, 10, 2, 6, 8};
    QList<Row> rows;
    quint32 seed = 12345;
    for (int i = 0; i < 48; ++i) {
        // A fixed linear congruential seed gives the same rows on every run.
        seed = seed * 1103515245u + 12345u;
        // minute runs 0 to 8: the day is 10 plus minute mod 3 and the minute of the hour is minute
        // times 5, so 48 rows share at most nine time stamps; minute 7 gives 2026-03-11 10:35:00.
        const int minute = int((seed >> 16) % 9);
        Row row;
        row.date = QStringLiteral("2026-03-%1 10:%2:00").arg(10 + minute % 3).arg(minute * 5, 2, 10, QLatin1Char('0'));
        row.category = categories[i % 13];
        const int cents = int((seed >> 8) % 100000);
        // Every third row is an income of up to 999.99; the others are expenses of up to 199.99,
        // taken from the same random cents.
        if (i % 3 == 0)
            row = Row(row.date, row.category, cents / 100.0, 0);
        else
            row = Row(row.date, row.category, 0, (cents % 20000) / 100.0);
        // Every fourth row carries a 0.5 fee, which only the bank card and credit card figures
        // subtract.
        row.fee = i % 4 == 0 ? QVariant(0.5) : QVariant(0);
        row.purchase = 9 + i % 3;
        row.swipe = i % 2 ? 3 : 9;
        row.text = QStringLiteral("row %1").arg(i);
        rows << row;
    }
    // Row 20 has no date and row 30 gives its income as a string; the model must treat both as the
    // reference statement does.
    rows[20].date = QString();
    rows[30].income = QStringLiteral("12");
    return rows;
}

// QSqlQueryModel fetches rows in batches; without this loop rowCount counts only the rows fetched
// so far.
void loadAll(QSqlQueryModel &model)
{
    while (model.canFetchMore())
        model.fetchMore();
}

} // namespace

class TestLedger : public QObject
{
    Q_OBJECT
private slots:
    void equalsCorrelatedStatement_data();
    void equalsCorrelatedStatement();
    void runningFigures_data();
    void runningFigures();
    void debitCreditEmptyCells();
    void categoryColumns_data();
    void categoryColumns();
    void categoryCellEdges();
    void emptyAccount();
    void findBindsValues();
    void unknownTypeKeepsStatement();
};

void TestLedger::equalsCorrelatedStatement_data()
{
    // The names include a space and a double quote, so every statement must quote the table name.
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");
    QTest::newRow("cash") << 0 << "Cash 2026";
    QTest::newRow("passbook") << 1 << "Savings";
    QTest::newRow("bank card") << 2 << "Debit \"blue\"";
    QTest::newRow("credit card") << 3 << "Visa";
    QTest::newRow("debit-credit") << 4 << "Loans";
    QTest::newRow("other") << 5 << "Wallet";
}

// Every cell of the ledger, in every layout, equals the cell shown by the
// per-row correlated subquery with a category lookup per cell.
void TestLedger::equalsCorrelatedStatement()
{
    QFETCH(int, type);
    QFETCH(QString, name);
    TestBook book;
    QVERIFY(makeAccount(name, type));
    const QList<Row> rows = mixedRows();
    for (int i = 0; i < rows.size(); ++i)
        QVERIFY(addRow(name, type, i, rows.at(i)));

    SqlQueryModelBill model;
    model.setQuery(name, type);
    QVERIFY2(!model.lastError().isValid(), qPrintable(model.lastError().text()));
    loadAll(model);

    // Reference rows are keyed by ID because rows with equal time stamps may come in either order;
    // the date sequence is still compared as a whole at the end.
    QSqlQuery reference;
    QVERIFY2(reference.exec(referenceStatement(type, Database::quoteName(name))),
             qPrintable(reference.lastError().text()));
    QHash<int, QVariantList> expected;
    QStringList expectedDates;
    while (reference.next()) {
        QVariantList cells;
        for (int c = 0; c < reference.record().count(); ++c)
            cells << reference.value(c);
        expected.insert(reference.value(0).toInt(), cells);
        expectedDates << reference.value(1).toString();
    }
    // Row and column counts must agree before any cell is compared.
    QCOMPARE(model.rowCount(), rows.size());
    QCOMPARE(model.columnCount(), reference.record().count());

    QStringList dates;
    // Columns whose reference cell is an id to be shown as a name: ItemOfInExp in every layout,
    // PurchaseType for cash and other, and PurchaseType and SwipeTheCard for both cards.
    const QList<int> categoryColumns = type == 2 || type == 3 ? QList<int>{2, 11, 12}
                                       : type == 0 || type == 5 ? QList<int>{2, 11}
                                                                : QList<int>{2};
    int figures = 0;
    for (int r = 0; r < model.rowCount(); ++r) {
        const int id = model.data(model.index(r, 0)).toInt();
        QVERIFY(expected.contains(id));
        const QVariantList cells = expected.value(id);
        // Dates are compared as stored; the shown text is the locale's.
        dates << model.data(model.index(r, 1), Qt::EditRole).toString();
        for (int c = 0; c < cells.size(); ++c) {
            const QVariant want = categoryColumns.contains(c) ? referenceName(cells.at(c)) : cells.at(c);
            const QVariant got = model.data(model.index(r, c), c == 1 ? Qt::EditRole : Qt::DisplayRole);
            // Compares nullness and text rather than QVariant equality, so the two sides need not
            // hold the same type, only show the same value.
            QVERIFY2(got.isNull() == want.isNull() && got.toString() == want.toString(),
                     qPrintable(QStringLiteral("row ID %1 column %2: got '%3', want '%4'")
                                    .arg(id).arg(c).arg(got.toString(), want.toString())));
            // Counts non-null double cells, so the test cannot pass without comparing any money
            // value.
            if (!want.isNull() && want.typeId() == QMetaType::Double)
                ++figures;
        }
    }
    QCOMPARE(dates, expectedDates);
    QVERIFY(figures > 0);
}

void TestLedger::runningFigures_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("figures");
    // Rows: income 100, then two expenses at the same second (250 with fee 1,
    // 30.25), then income 20.1 a day later.
    QTest::newRow("cash") << 0 << QStringList{"100", "-180.25", "-180.25", "-160.15"};
    QTest::newRow("passbook") << 1 << QStringList{"100", "-180.25", "-180.25", "-160.15"};
    QTest::newRow("bank card") << 2 << QStringList{"100", "-181.25", "-181.25", "-161.15"};
    QTest::newRow("credit card") << 3 << QStringList{"100", "181.25", "181.25", "161.15"};
}

void TestLedger::runningFigures()
{
    QFETCH(int, type);
    QFETCH(QStringList, figures);
    TestBook book;
    QVERIFY(makeAccount("Acc", type));
    // Row 3 is inserted last but shares row 1's time stamp, so insertion order and date order
    // differ.
    QVERIFY(addRow("Acc", type, 0, {"2026-01-02 09:00:00", 0, 100, 0}));
    QVERIFY(addRow("Acc", type, 1, {"2026-01-03 12:00:00", 1, 0, 250, 1}));
    QVERIFY(addRow("Acc", type, 2, {"2026-01-04 08:00:00", 0, 20.1, 0}));
    QVERIFY(addRow("Acc", type, 3, {"2026-01-03 12:00:00", 1, 0, 30.25}));

    SqlQueryModelBill model;
    model.setQuery("Acc", type);
    // The running figure is column 8 in the passbook statement and column 10 in the cash and card
    // statements.
    const int column = type == 1 ? 8 : 10;
    QStringList shown;
    for (int r = 0; r < model.rowCount(); ++r)
        shown << model.data(model.index(r, column)).toString();
    QCOMPARE(shown, figures);
    // setQuery must leave search mode at 0 and record the account type.
    QCOMPARE(model.searchMode, 0);
    QCOMPARE(model.accountType, type);
}

// Before the first loan or borrowing, the lent and borrowed figures are empty,
// not zero; other categories count in neither.
void TestLedger::debitCreditEmptyCells()
{
    TestBook book;
    QVERIFY(makeAccount("Loans", 4));
    // Worked: row 0, category 9, counts in neither sum; row 1, category 5, expense 300, gives lent
    // abs(-300) = 300; row 2, category 17, changes nothing; row 3, category 7, gives borrowed 400;
    // row 4, category 6, income 120.5, gives abs(-300+120.5) = 179.5; row 5, category 8, expense
    // 100, gives 400-100 = 300.
    QVERIFY(addRow("Loans", 4, 0, {"2026-01-01 00:00:00", 9, 50, 0}));
    QVERIFY(addRow("Loans", 4, 1, {"2026-01-02 00:00:00", 5, 0, 300}));
    QVERIFY(addRow("Loans", 4, 2, {"2026-01-03 00:00:00", 17, 0, 999}));
    QVERIFY(addRow("Loans", 4, 3, {"2026-01-04 00:00:00", 7, 400, 0}));
    QVERIFY(addRow("Loans", 4, 4, {"2026-01-05 00:00:00", 6, 120.5, 0}));
    QVERIFY(addRow("Loans", 4, 5, {"2026-01-06 00:00:00", 8, 0, 100}));

    SqlQueryModelBill model;
    model.setQuery("Loans", 4);
    QCOMPARE(model.rowCount(), 6);
    const QStringList lent = {"", "300", "300", "300", "179.5", "179.5"};
    const QStringList borrowed = {"", "", "", "400", "400", "300"};
    for (int r = 0; r < 6; ++r) {
        QCOMPARE(model.data(model.index(r, 8)).toString(), lent.at(r));
        QCOMPARE(model.data(model.index(r, 9)).toString(), borrowed.at(r));
    }
    // The empty cells must be null variants, not just empty text.
    QVERIFY(model.data(model.index(0, 8)).isNull());
    QVERIFY(model.data(model.index(2, 9)).isNull());
}

void TestLedger::categoryColumns_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("search");
    QTest::addColumn<QStringList>("row");
    // Record: category 17, purchase type 10, card slip 3, host index "17".
    QTest::newRow("cash ledger") << 0 << false
                                 << QStringList{"0", "2026-02-01 10:00:00", "food", "item0", "1", "0", "12.5",
                                                "me", "1/2", "home", "-12.5", "Solid Shop", "shop"};
    // In search mode the running figures are absent and purchase type and card slip show their
    // stored ids; only the category column shows a name.
    QTest::newRow("cash search") << 0 << true
                                 << QStringList{"0", "2026-02-01 10:00:00", "food", "item0", "1", "0", "12.5",
                                                "me", "1/2", "home", "10", "shop"};
    QTest::newRow("passbook ledger") << 1 << false
                                     << QStringList{"0", "2026-02-01 10:00:00", "food", "T0", "0", "12.5", "op",
                                                    "chk", "-12.5", "shop"};
    QTest::newRow("bank card ledger") << 2 << false
                                      << QStringList{"0", "2026-02-01 10:00:00", "food", "0", "12.5", "0", "B1",
                                                     "N0", "atm", "", "-12.5", "Solid Shop", "SwipeTheCard", "17",
                                                     "shop"};
    QTest::newRow("credit card ledger") << 3 << false
                                        << QStringList{"0", "2026-02-01 10:00:00", "food", "0", "12.5", "0", "B1",
                                                       "N0", "atm", "", "12.5", "Solid Shop", "SwipeTheCard", "17",
                                                       "shop"};
    QTest::newRow("card search") << 2 << true
                                 << QStringList{"0", "2026-02-01 10:00:00", "food", "0", "12.5", "0", "B1", "N0",
                                                "atm", "", "10", "3", "17", "shop"};
    // Category 17 counts in neither loan sum, so both figures are empty in the ledger.
    QTest::newRow("debit-credit ledger") << 4 << false
                                         << QStringList{"0", "2026-02-01 10:00:00", "food", "0", "12.5", "0.05",
                                                        "salary", "Bob", "", "", "shop"};
    QTest::newRow("debit-credit search") << 4 << true
                                         << QStringList{"0", "2026-02-01 10:00:00", "food", "0", "12.5", "0.05",
                                                        "salary", "Bob", "shop"};
    QTest::newRow("other ledger") << 5 << false
                                  << QStringList{"0", "2026-02-01 10:00:00", "food", "item0", "1", "0", "12.5", "me",
                                                 "1/2", "home", "-12.5", "Solid Shop", "shop"};
}

// Which columns show category names, per layout and mode; the rest, the
// host index included, show what is stored.
void TestLedger::categoryColumns()
{
    QFETCH(int, type);
    QFETCH(bool, search);
    QFETCH(QStringList, row);
    TestBook book;
    QVERIFY(makeAccount("Acc", type));
    Row record{"2026-02-01 10:00:00", 17, 0, 12.5};
    record.purchase = 10;
    record.swipe = 3;
    record.text = "shop";
    QVERIFY(addRow("Acc", type, 0, record));

    SqlQueryModelBill model;
    // find takes the quoted table followed by a WHERE clause with placeholders, plus the values to
    // bind.
    if (search)
        model.find(type, Database::quoteName("Acc") + " WHERE Description = ?", {"shop"});
    else
        model.setQuery("Acc", type);
    QCOMPARE(model.rowCount(), 1);
    QStringList shown;
    // The date as stored: its shown form is the locale's.
    for (int c = 0; c < model.columnCount(); ++c)
        shown << model.data(model.index(0, c), c == 1 ? Qt::EditRole : Qt::DisplayRole).toString();
    QCOMPARE(shown, row);
    QCOMPARE(model.searchMode, search ? 1 : 0);
}

void TestLedger::categoryCellEdges()
{
    TestBook book;
    QVERIFY(makeAccount("Card", 2));
    QVERIFY(addRow("Card", 2, 0, {"2026-02-01 10:00:00", 17, 0, 5}));
    QVERIFY(addRow("Card", 2, 1, {"2026-02-02 10:00:00", 18, 0, 5}));
    QSqlQuery query;
    // Row 1 gets a NULL purchase type and a category whose name row is then deleted.
    SQL_OK(query, "UPDATE Card SET PurchaseType = NULL WHERE ID = 1");
    SQL_OK(query, "DELETE FROM Vek_ItemOfInExp WHERE ID = 18");

    SqlQueryModelBill model;
    model.setQuery("Card", 2);
    QCOMPARE(model.data(model.index(0, 2)).toString(), QStringLiteral("food"));
    // A deleted category shows an empty cell; a record without a shop
    // category shows an empty cell too, not the category with ID 0.
    QCOMPARE(model.data(model.index(1, 2)).toString(), QString());
    QVERIFY(model.data(model.index(1, 11)).isNull());
    // Only the display text is a name; other roles keep the stored id.
    QCOMPARE(model.data(model.index(0, 2), Qt::EditRole).toInt(), 17);
    // An invalid index yields an invalid QVariant.
    QVERIFY(!model.data(QModelIndex()).isValid());

    // A category renamed while the ledger is shown reads afresh once the
    // event loop has run, without querying the ledger again.
    SQL_OK(query, "UPDATE Vek_ItemOfInExp SET ItemName = 'groceries' WHERE ID = 17");
    QCoreApplication::processEvents();
    QCOMPARE(model.data(model.index(0, 2)).toString(), QStringLiteral("groceries"));

    // Without a category table the ids themselves are shown.
    SQL_OK(query, "DROP TABLE Vek_ItemOfInExp");
    // The ledger is queried again after the category table is dropped, and each category cell
    // falls back to its stored id.
    model.setQuery("Card", 2);
    QCOMPARE(model.data(model.index(0, 2)).toString(), QStringLiteral("17"));
}

void TestLedger::emptyAccount()
{
    TestBook book;
    QVERIFY(makeAccount("Empty", 3));
    SqlQueryModelBill model;
    model.setQuery("Empty", 3);
    QVERIFY(!model.lastError().isValid());
    QCOMPARE(model.rowCount(), 0);
    // The credit card ledger has 15 columns even with no rows; its search form has 14, lacking the
    // running figure.
    QCOMPARE(model.columnCount(), 15);
    model.find(3, Database::quoteName("Empty") + " WHERE ID >= 0");
    QVERIFY(!model.lastError().isValid());
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.columnCount(), 14);
}

// The search clause reaches SQLite with its values bound: quotes and percent
// signs in a value are matched literally, and the statement is kept as the
// layout's head only.
void TestLedger::findBindsValues()
{
    TestBook book;
    QVERIFY(makeAccount("My Cash", 0));
    QVERIFY(addRow("My Cash", 0, 0, {"2026-02-03 10:00:00", 17, 0, 5, 0, "it's 100%"}));
    // Dates run out of insertion order: the search must list ID 1 (1 February) before ID 0 (3
    // February), and ID 2 fails the Description match.
    QVERIFY(addRow("My Cash", 0, 1, {"2026-02-01 10:00:00", 17, 0, 7, 0, "it's 100%"}));
    QVERIFY(addRow("My Cash", 0, 2, {"2026-02-02 10:00:00", 17, 0, 9, 0, "other"}));

    SqlQueryModelBill model;
    // The value holds a quote and a percent sign, which match literally only because they are
    // bound.
    model.find(0, Database::quoteName("My Cash") + " WHERE Description = ? AND Expense > ?", {"it's 100%", 1});
    QVERIFY2(!model.lastError().isValid(), qPrintable(model.lastError().text()));
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.data(model.index(0, 0)).toInt(), 1);
    QCOMPARE(model.data(model.index(1, 0)).toInt(), 0);
    // queryText keeps the layout's search head ending in FROM, not the clause with the account
    // name.
    QCOMPARE(model.queryText, SqlQueryModelBill::searchPrefix(0));
    QVERIFY(model.queryText.endsWith("FROM "));

    // A search that matches nothing gives no error and zero rows.
    model.find(0, Database::quoteName("My Cash") + " WHERE Description = ?", {"nothing"});
    QVERIFY(!model.lastError().isValid());
    QCOMPARE(model.rowCount(), 0);
}

// A type outside 0..5 runs the statement built last again.
void TestLedger::unknownTypeKeepsStatement()
{
    TestBook book;
    QVERIFY(makeAccount("Cash", 0));
    QVERIFY(addRow("Cash", 0, 0, {"2026-02-01 10:00:00", 17, 3, 0}));
    SqlQueryModelBill model;
    // accountType is -1 before any query.
    QCOMPARE(model.accountType, -1);
    model.setQuery("Cash", 0);
    const QString built = model.queryText;
    // Type 9 builds no statement, so the Cash statement runs again: the table Other, which was
    // never created, is not read, and the count is Cash's one row.
    model.setQuery("Other", 9);
    QCOMPARE(model.queryText, built);
    QCOMPARE(model.accountType, 9);
    QCOMPARE(model.rowCount(), 1);
}

QTEST_MAIN(TestLedger)
#include "tst_ledger.moc"
