/*
 * Qt Test suite for the store's record methods: inserting, changing, deleting and clearing rows in
 * account tables, and the side records that go into Vek_PurchaseType, Vek_SwipeTheCard and
 * Vek_AccProp. A record is a list of strings whose positions map onto the columns of the account
 * type's layout. insertshort takes a 25-entry form that must write the same row. Two rows can be
 * linked as a pair, each naming the other's table and ID in AccName and AccNamID; change, delete
 * and clear then act on the partner, or reset its link. Triggers that abort at chosen steps check
 * that a failed operation leaves every table as it was, even inside a caller's transaction.
 */
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QtTest>

#include "store/database.h"
#include "storetest.h"
#include "testsupport.h"

class TestStoreRecords : public QObject
{
    Q_OBJECT
private slots:
    void longAndShortFormWriteTheLayoutRow_data();
    void longAndShortFormWriteTheLayoutRow();
    void idRule();
    void numbersKeepTheirValueAndType_data();
    void numbersKeepTheirValueAndType();
    void amountsBeyondTheBookAreRefused_data();
    void amountsBeyondTheBookAreRefused();
    void textIsStoredAsTyped_data();
    void textIsStoredAsTyped();
    void emptyListsAreRefused();
    void failedInsertLogsTheStatement();
    void sideRecordsByListLength_data();
    void sideRecordsByListLength();
    void sideRecordFailuresAreLogged_data();
    void sideRecordFailuresAreLogged();
    void sideRecordChangeAndDelete();
    void delIspsByTypeAndKind_data();
    void delIspsByTypeAndKind();
    void linkedChange_data();
    void linkedChange();
    void unlinkedChangeTouchesOneRow();
    void linkedDeleteFromEitherHalf_data();
    void linkedDeleteFromEitherHalf();
    void staleLinkIsLeftAlone();
    void clearResetsLinksElsewhere();
    void deletedRowsTakeTheirSideRecords();
    void failureLeavesTheBookUnchanged_data();
    void failureLeavesTheBookUnchanged();
    void pairedOperationsBesideAnOpenLedgerQuery();
};

namespace {

// One fixed moment for every record, so stored rows can be compared as literal text.
const QString date = QStringLiteral("2026-03-04 05:06:07");

// A field list whose every position carries a recognisable value.
QStringList fullRecord(const QString &link, int linkId)
{
    // Positions 2 and 3 hold the amounts in and out, and the link name and ID land at the end of
    // the long form.
    QStringList list = longRecord(date, 23, QStringLiteral("12345.67"), QStringLiteral("0.1"), link, linkId);
    // Every position from 4 to 22 gets its own marker, so the layout row shows which positions a
    // type keeps.
    for (int i = 4; i < 23; ++i)
        list[i] = QStringLiteral("t%1").arg(i);
    // Positions 4, 5, 10, 21 and 22 take numbers, because the layouts that keep them store numbers
    // there.
    list[4] = QStringLiteral("2.5");
    list[5] = QStringLiteral("1.5");
    list[10] = QStringLiteral("7");
    list[21] = QStringLiteral("10");
    list[22] = QStringLiteral("9");
    return list;
}

QStringList shortForm(const QStringList &longForm)
{
    // The short form is the first 23 entries plus the link name and ID, which the long form
    // carries at positions 46 and 47; for fullRecord("Acc", -1) it ends in "Acc", "-1".
    return longForm.mid(0, 23) << longForm.at(46) << longForm.at(47);
}

QStringList allRows(const QString &table)
{
    // The table name is quoted, because account tables are named after user-chosen account names.
    return rows(QStringLiteral("SELECT * FROM %1 ORDER BY ID").arg(Database::quoteName(table)));
}

// Eleven entries: the name, eight markers, then the account name and the record ID. Eleven is the
// length that insert and update treat as a shop record.
QStringList shop(const QString &account, int id, const QString &name = QStringLiteral("Corner shop"))
{
    QStringList list;
    list << name;
    for (int i = 1; i < 9; ++i)
        list << QStringLiteral("s%1").arg(i);
    list << account << QString::number(id);
    return list;
}

// Twelve entries: the merchant, nine markers, then the account name and the record ID. Twelve is
// the length taken as a card slip.
QStringList slip(const QString &account, int id, const QString &merchant = QStringLiteral("Merchant"))
{
    QStringList list;
    list << merchant;
    for (int i = 1; i < 10; ++i)
        list << QStringLiteral("c%1").arg(i);
    list << account << QString::number(id);
    return list;
}

// Writes a linked pair: row aId in a (expense) and row bId in b (income).
void writePair(Database &store, const QString &a, int aType, int aId, const QString &b, int bType, int bId,
               const QString &amount)
{
    // Category 2 on both halves; the first half spends the amount and the second receives it.
    QVERIFY(store.insert(a, aType, longRecord(date, 2, QStringLiteral("0"), amount, b, bId)));
    QVERIFY(store.insert(b, bType, longRecord(date, 2, amount, QStringLiteral("0"), a, aId)));
}

} // namespace

void TestStoreRecords::longAndShortFormWriteTheLayoutRow_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("row");
    // ID 0, then the date, category 23, income and expense from fullRecord.
    const QString common = QStringLiteral("0|2026-03-04 05:06:07|23|12345.67|0.1|");
    // Each row lists the positions that type keeps: cash keeps 6, 10, 12, 15, 18, 20 and 21,
    // passbook keeps 7, 14, 16 and 20, both cards keep 5, 8, 11, 14, 17, 19, 20, 21 and 22,
    // debit-credit keeps 4, 9, 13 and 20, and other keeps what cash does; each row ends with the
    // link Acc and -1.
    QTest::newRow("cash") << 0 << common + QStringLiteral("t6|7|t12|t15|t18|t20|10|Acc|-1");
    QTest::newRow("passbook") << 1 << common + QStringLiteral("t7|t14|t16|t20|Acc|-1");
    QTest::newRow("bank card") << 2 << common + QStringLiteral("1.5|t8|t11|t14|t17|t19|t20|10|9|Acc|-1");
    QTest::newRow("credit card") << 3 << common + QStringLiteral("1.5|t8|t11|t14|t17|t19|t20|10|9|Acc|-1");
    QTest::newRow("debit and credit") << 4 << common + QStringLiteral("2.5|t9|t13|t20|Acc|-1");
    QTest::newRow("other") << 5 << common + QStringLiteral("t6|7|t12|t15|t18|t20|10|Acc|-1");
}

void TestStoreRecords::longAndShortFormWriteTheLayoutRow()
{
    QFETCH(int, type);
    QFETCH(QString, row);
    TestBook book;
    // Two accounts of the same type, one for each form, so the two rows can be compared.
    QVERIFY(addAccount(QStringLiteral("Acc"), type));
    QVERIFY(addAccount(QStringLiteral("Short"), type));
    Database store;
    const QStringList list = fullRecord(QStringLiteral("Acc"), -1);
    QVERIFY(store.insert(QStringLiteral("Acc"), type, list));
    // Both tables are new, so each row gets ID 0 and the whole rows must match.
    QVERIFY(store.insertshort(QStringLiteral("Short"), type, shortForm(list)));
    QCOMPARE(allRows(QStringLiteral("Acc")), QStringList{row});
    QCOMPARE(allRows(QStringLiteral("Short")), allRows(QStringLiteral("Acc")));
    const QString types = QStringLiteral("SELECT typeof(Income), typeof(Expense), typeof(ItemOfInExp), "
                                         "typeof(AccNamID) FROM %1");
    // Amounts are bound as reals and the category and link ID as integers, whichever form wrote
    // the row.
    QCOMPARE(rows(types.arg(QStringLiteral("Short"))), QStringList{QStringLiteral("real|real|integer|integer")});
    QCOMPARE(rows(types.arg(QStringLiteral("Acc"))), QStringList{QStringLiteral("real|real|integer|integer")});
}

void TestStoreRecords::idRule()
{
    TestBook book;
    QVERIFY(addAccount(QStringLiteral("Cash"), 0));
    Database store;
    const QStringList record = longRecord(date, 23, QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("Cash"), -1);
    QVERIFY(store.insert(QStringLiteral("Cash"), 0, record));
    QVERIFY(store.insert(QStringLiteral("Cash"), 0, record));
    // An empty table starts at ID 0.
    QCOMPARE(TestBook::column(QStringLiteral("SELECT ID FROM Cash ORDER BY ID")), QStringList({"0", "1"}));
    QSqlQuery query;
    SQL_OK(query, QStringLiteral("INSERT INTO Cash(ID, AccName, AccNamID) VALUES (5, 'Cash', -1)"));
    QVERIFY(store.insert(QStringLiteral("Cash"), 0, record));
    // The next ID is one past the highest present: after the hand-written row 5 the store takes 6.
    QCOMPARE(TestBook::value(QStringLiteral("SELECT MAX(ID) FROM Cash")).toInt(), 6);
    QVERIFY(store.del(QStringLiteral("Cash"), 6));
    QVERIFY(store.insertshort(QStringLiteral("Cash"), 0, shortForm(record)));
    // Deleting 6 makes 5 the highest again, so the short form takes 6 once more.
    QCOMPARE(TestBook::column(QStringLiteral("SELECT ID FROM Cash ORDER BY ID")), QStringList({"0", "1", "5", "6"}));
}

void TestStoreRecords::numbersKeepTheirValueAndType_data()
{
    QTest::addColumn<QString>("entered");
    QTest::addColumn<QString>("stored");
    // The expected text is the value followed by its SQLite type, as rows gives them.
    QTest::newRow("cents") << "12345.67" << "12345.67|real";
    QTest::newRow("tenth") << "0.1" << "0.1|real";
    QTest::newRow("whole") << "100" << "100|integer";
    QTest::newRow("trailing zero") << "12.50" << "12.5|real";
    // Blank text and text that is not a number, such as a comma decimal, are stored as integer 0.
    QTest::newRow("blank") << "" << "0|integer";
    QTest::newRow("not a number") << "12,5" << "0|integer";
    // Money is held to the cent: a sum's binary noise never reaches the book.
    QTest::newRow("binary noise") << "299.90000000000003" << "299.9|real";
    // Amounts are rounded to the cent, with a half going away from zero: 0.125 becomes 0.13 and
    // -2.005 becomes -2.01, even though the nearest double to 2.005 lies slightly below it.
    QTest::newRow("third decimal, half up") << "0.125" << "0.13|real";
    QTest::newRow("negative third decimal") << "-2.005" << "-2.01|real";
    // Ten to the twelfth is the largest amount accepted; a whole amount is stored as an integer.
    QTest::newRow("the largest amount") << "1000000000000" << "1000000000000|integer";
    QTest::newRow("the largest amount with cents") << "999999999999.99" << "999999999999.99|real";
}

void TestStoreRecords::amountsBeyondTheBookAreRefused_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("amount");
    // Positions 2, 3 and 5 are income, expense and fee.
    for (int position : {2, 3, 5}) {
        // One cent over the bound is enough to be refused.
        QTest::addRow("%d beyond the bound", position) << position << "1000000000000.01";
        QTest::addRow("%d far beyond", position) << position << "1e308";
        // -1e999 overflows a double; inf and nan parse but are not amounts.
        QTest::addRow("%d overflowing", position) << position << "-1e999";
        QTest::addRow("%d infinite", position) << position << "inf";
        QTest::addRow("%d not a number", position) << position << "nan";
    }
}

// An amount the book cannot hold to the cent is refused, on insert and on
// change alike, and nothing is written.
void TestStoreRecords::amountsBeyondTheBookAreRefused()
{
    QFETCH(int, position);
    QFETCH(QString, amount);
    TestBook book;
    QVERIFY(addAccount(QStringLiteral("Card"), 2));
    QVERIFY(addAccount(QStringLiteral("Cash"), 0));
    Database store;
    // Row 0 of Card is linked to row 0 of Cash, so the refused update also covers the linked path.
    writePair(store, QStringLiteral("Card"), 2, 0, QStringLiteral("Cash"), 0, 0, QStringLiteral("40"));
    // Vek_AccProp is part of the snapshot, so any change made there by a refused write would also
    // show.
    const QStringList before = allRows(QStringLiteral("Card")) + allRows(QStringLiteral("Cash"))
        + allRows(QStringLiteral("Vek_AccProp"));
    QStringList record = longRecord(date, 23, QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("Card"), -1);
    // Only the one amount position changes; every other field is valid.
    record[position] = amount;
    LogCapture log;
    QVERIFY(!store.insert(QStringLiteral("Card"), 2, record));
    // The short form keeps position 5 (its first 23 entries), so the bad amount reaches it too.
    QVERIFY(!store.insertshort(QStringLiteral("Card"), 2, shortForm(record)));
    QVERIFY(!store.update(QStringLiteral("Card"), 2, 0, record));
    QVERIFY(log.contains(QStringLiteral("cannot be held to the cent")));
    QCOMPARE(allRows(QStringLiteral("Card")) + allRows(QStringLiteral("Cash")) + allRows(QStringLiteral("Vek_AccProp")),
             before);
}

void TestStoreRecords::numbersKeepTheirValueAndType()
{
    QFETCH(QString, entered);
    QFETCH(QString, stored);
    TestBook book;
    QVERIFY(addAccount(QStringLiteral("Card"), 2));
    Database store;
    // The entered text goes into income and expense, and into fee on the next line.
    QStringList record = longRecord(date, 23, entered, entered, QStringLiteral("Card"), -1);
    record[5] = entered;
    QVERIFY(store.insert(QStringLiteral("Card"), 2, record));
    QCOMPARE(rows(QStringLiteral("SELECT Income, typeof(Income) FROM Card")), QStringList{stored});
    // The fee position is handled the same way as the two amounts.
    QCOMPARE(rows(QStringLiteral("SELECT Fee, typeof(Fee) FROM Card")), QStringList{stored});
    // A change binds its numbers the same way.
    record[3] = entered;
    QVERIFY(store.update(QStringLiteral("Card"), 2, 0, record));
    QCOMPARE(rows(QStringLiteral("SELECT Expense, typeof(Expense) FROM Card")), QStringList{stored});
}

void TestStoreRecords::textIsStoredAsTyped_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("apostrophe") << "O'Brien's lunch";
    QTest::newRow("placeholders") << "%1 and %2%3";
    QTest::newRow("percent") << "100% beef";
    QTest::newRow("double quote") << "say \"cheese\"";
    QTest::newRow("backslash") << "C:\\temp\\n";
    QTest::newRow("comment") << "a -- b";
    QTest::newRow("injection") << "x'); DROP TABLE Vek_AccProp; --";
}

void TestStoreRecords::textIsStoredAsTyped()
{
    QFETCH(QString, text);
    TestBook book;
    QVERIFY(addAccount(QStringLiteral("Cash"), 0));
    Database store;
    QStringList record = longRecord(date, 23, QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("Cash"), -1);
    // In the cash layout position 6 is NameOfCommodity and position 20 is Description.
    record[6] = text;
    record[20] = text;
    QVERIFY(store.insert(QStringLiteral("Cash"), 0, record));
    // The text is the shop name here and the merchant name in the slip below.
    QVERIFY(store.insert(shop(QStringLiteral("Cash"), 0, text)));
    QVERIFY(store.insert(slip(QStringLiteral("Cash"), 0, text)));
    QCOMPARE(TestBook::value(QStringLiteral("SELECT Description FROM Cash")).toString(), text);
    QCOMPARE(TestBook::value(QStringLiteral("SELECT NameOfCommodity FROM Cash")).toString(), text);
    QCOMPARE(TestBook::value(QStringLiteral("SELECT tName FROM Vek_PurchaseType")).toString(), text);
    QCOMPARE(TestBook::value(QStringLiteral("SELECT MerchantName FROM Vek_SwipeTheCard")).toString(), text);

    record[20] = text + text;
    // Only the description changes; the row is found by type and ID 0.
    QVERIFY(store.update(QStringLiteral("Cash"), 0, 0, record));
    QCOMPARE(TestBook::value(QStringLiteral("SELECT Description FROM Cash")).toString(), text + text);
    // A shop list passed to update without an ID finds its row by account name and record ID.
    QVERIFY(store.update(shop(QStringLiteral("Cash"), 0, text + text)));
    QCOMPARE(TestBook::value(QStringLiteral("SELECT tName FROM Vek_PurchaseType")).toString(), text + text);
    // The property table still holds its single row, so none of the texts ran as SQL.
    QCOMPARE(TestBook::value(QStringLiteral("SELECT COUNT(*) FROM Vek_AccProp")).toInt(), 1);
}

void TestStoreRecords::emptyListsAreRefused()
{
    TestBook book;
    QVERIFY(addAccount(QStringLiteral("Cash"), 0));
    Database store;
    LogCapture log;
    // An empty list is refused before any query runs, and it is logged.
    QVERIFY(!store.insert(QStringLiteral("Cash"), 0, QStringList()));
    QVERIFY(!store.insertshort(QStringLiteral("Cash"), 0, QStringList()));
    QVERIFY(!store.insert(QStringList()));
    QVERIFY(!store.update(QStringList()));
    // All four calls log the same line, one each.
    QCOMPARE(log.lines.filter(QStringLiteral(
                 "Insert Record function, the parameters of the content is less than zero ... ...")).size(),
             4);
    QVERIFY(!store.update(QStringLiteral("Cash"), 0, 0, QStringList()));
    // The four-argument update logs its own wording, which ends at a quote.
    QVERIFY(log.contains(QStringLiteral("the parameters of the content is less than zero ...\"")));
    // An unknown type writes nothing.
    QVERIFY(!store.insert(QStringLiteral("Cash"), 6, longRecord(date, 23, "1", "0", "Cash", -1)));
    QCOMPARE(TestBook::value(QStringLiteral("SELECT COUNT(*) FROM Cash")).toInt(), 0);
}

void TestStoreRecords::failedInsertLogsTheStatement()
{
    TestBook book;
    QVERIFY(addAccount(QStringLiteral("Cash"), 0));
    QSqlQuery query;
    // The trigger aborts every insert into Cash, so the statement fails when it runs.
    SQL_OK(query, QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON Cash BEGIN SELECT RAISE(ABORT,'refused'); END"));
    Database store;
    LogCapture log;
    QVERIFY(!store.insert(QStringLiteral("Cash"), 0, longRecord(date, 23, "1", "0", "Cash", -1)));
    // The log line joins the command name and the driver's message with no space.
    QVERIFY(log.contains(QStringLiteral("Insert record failedd:refused")));
    // In the log the table name's quotes appear backslash-escaped; lastStatement gives them as
    // written.
    QVERIFY(log.contains(QStringLiteral("INSERT INTO \\\"Cash\\\"(ID,ExchangeDate")));
    QVERIFY(store.lastStatement().startsWith(QStringLiteral("INSERT INTO \"Cash\"(ID,ExchangeDate,ItemOfInExp")));
}

void TestStoreRecords::sideRecordsByListLength_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("written");
    QTest::addColumn<QString>("table");
    // Only lengths 11, 12 and 18 name a side table; any other length writes nothing and logs
    // nothing.
    QTest::newRow("10") << 10 << false << QString();
    QTest::newRow("11 shop") << 11 << true << "Vek_PurchaseType";
    QTest::newRow("12 card slip") << 12 << true << "Vek_SwipeTheCard";
    QTest::newRow("13") << 13 << false << QString();
    QTest::newRow("18 account property") << 18 << true << "Vek_AccProp";
}

void TestStoreRecords::sideRecordsByListLength()
{
    QFETCH(int, length);
    QFETCH(bool, written);
    QFETCH(QString, table);
    TestBook book;
    Database store;
    QStringList list;
    for (int i = 0; i < length; ++i)
        list << QStringLiteral("v%1").arg(i);
    // The last entry of a shop or slip list is its record ID, which is stored as a number.
    if (length == 11 || length == 12)
        list.last() = QStringLiteral("4");
    LogCapture log;
    QCOMPARE(store.insert(list), written);
    // Joins the three row counts into one string; "010", for example, means a single slip row and
    // nothing else.
    const QString counts = QStringLiteral("SELECT (SELECT COUNT(*) FROM Vek_PurchaseType) || (SELECT COUNT(*) FROM "
                                          "Vek_SwipeTheCard) || (SELECT COUNT(*) FROM Vek_AccProp)");
    const QString expected = table == QLatin1String("Vek_PurchaseType") ? "100"
        : table == QLatin1String("Vek_SwipeTheCard")                    ? "010"
        : table == QLatin1String("Vek_AccProp")                         ? "001"
                                                                        : "000";
    QCOMPARE(TestBook::value(counts).toString(), expected);
    if (!written) {
        QVERIFY(log.lines.isEmpty());
        return;
    }
    // A side table starts at ID 0, like the account tables.
    QCOMPARE(TestBook::value(QStringLiteral("SELECT ID FROM %1").arg(table)).toInt(), 0);
    if (length == 11)
        QCOMPARE(rows("SELECT * FROM Vek_PurchaseType"), QStringList{"0|v0|v1|v2|v3|v4|v5|v6|v7|v8|v9|4"});
    if (length == 12)
        QCOMPARE(rows("SELECT * FROM Vek_SwipeTheCard"), QStringList{"0|v0|v1|v2|v3|v4|v5|v6|v7|v8|v9|v10|4"});
    if (length == 18) {
        // Numeric positions that are not numbers read as 0; a name without
        // an account table has no stored balance until its rows are summed.
        QCOMPARE(rows("SELECT * FROM Vek_AccProp"),
                 QStringList{"0|v0|v1|v2|0|0|v5|0|0|0|0|0|v11|v12|v13||v15"});
    }
}

void TestStoreRecords::sideRecordFailuresAreLogged_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("idLine");
    QTest::addColumn<QString>("insertLine");
    QTest::newRow("shop") << 11 << "Vek_PurchaseType" << "How To Buy Get ID command failedd:"
                          << "Purchase method in the table insert records command failedd:";
    QTest::newRow("card slip") << 12 << "Vek_SwipeTheCard" << "Credit card to obtain ID command failedd:"
                               << "Credit card records in the table insert command failedd:";
    QTest::newRow("account property") << 18 << "Vek_AccProp" << "Account property to obtain ID command failedd:"
                                      << "Account attribute table to insert records command failedd:";
}

void TestStoreRecords::sideRecordFailuresAreLogged()
{
    QFETCH(int, length);
    QFETCH(QString, table);
    QFETCH(QString, idLine);
    QFETCH(QString, insertLine);
    TestBook book;
    Database store;
    // Every entry is "1", so the list passes as numbers and text alike and only the trigger or the
    // missing table makes it fail.
    const QStringList list(length, QStringLiteral("1"));
    QSqlQuery query;
    // The first round fails at the insert itself, after the ID lookup has worked.
    SQL_OK(query, QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON %1 BEGIN SELECT RAISE(ABORT,'refused'); END")
                      .arg(table));
    LogCapture log;
    QVERIFY(!store.insert(list));
    QVERIFY(log.contains(insertLine + QStringLiteral("refused")));
    QVERIFY(log.contains(QStringLiteral("INSERT INTO %1(ID,").arg(table)));
    // With the table gone the ID lookup fails first; the insert line is still logged after it.
    SQL_OK(query, QStringLiteral("DROP TABLE %1").arg(table));
    log.lines.clear();
    QVERIFY(!store.insert(list));
    QVERIFY(log.contains(idLine + QStringLiteral("no such table")));
    QVERIFY(log.contains(insertLine));
}

void TestStoreRecords::sideRecordChangeAndDelete()
{
    TestBook book;
    Database store;
    // Two shop rows for Cash, with record IDs 3 and 4, and one slip row for Card with record ID 3.
    QVERIFY(store.insert(shop(QStringLiteral("Cash"), 3)));
    QVERIFY(store.insert(shop(QStringLiteral("Cash"), 4)));
    QVERIFY(store.insert(slip(QStringLiteral("Card"), 3)));
    // Found through account name and record ID, never through its own ID.
    QVERIFY(store.update(shop(QStringLiteral("Cash"), 4, QStringLiteral("Market"))));
    QCOMPARE(TestBook::column("SELECT tName FROM Vek_PurchaseType ORDER BY ID"), QStringList({"Corner shop", "Market"}));
    QVERIFY(store.update(slip(QStringLiteral("Card"), 3, QStringLiteral("Kiosk"))));
    QCOMPARE(TestBook::value("SELECT MerchantName FROM Vek_SwipeTheCard").toString(), QStringLiteral("Kiosk"));
    // By its own ID, the link rewritten.
    QVERIFY(store.update(0, shop(QStringLiteral("Wallet"), 9, QStringLiteral("Bazaar"))));
    QCOMPARE(rows("SELECT tName, AccName, AccNamID FROM Vek_PurchaseType WHERE ID = 0"),
             QStringList{"Bazaar|Wallet|9"});
    QVERIFY(store.update(0, slip(QStringLiteral("Visa"), 2)));
    QCOMPARE(rows("SELECT AccName, AccNamID FROM Vek_SwipeTheCard"), QStringList{"Visa|2"});
    // Five entries match neither side table, so update refuses them.
    QVERIFY(!store.update(QStringList(5, QStringLiteral("x"))));

    // The last argument picks the table: 0 for shops, 1 for card slips.
    QVERIFY(store.del(QStringLiteral("Cash"), 4, 0));
    QVERIFY(store.del(QStringLiteral("Visa"), 2, 1));
    QCOMPARE(TestBook::column("SELECT tName FROM Vek_PurchaseType"), QStringList{"Bazaar"});
    QCOMPARE(TestBook::value("SELECT COUNT(*) FROM Vek_SwipeTheCard").toInt(), 0);
}

void TestStoreRecords::delIspsByTypeAndKind_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("answered");
    for (int type = 0; type <= 5; ++type) {
        // Shop records belong to types 0, 2, 3 and 5, and card slips to types 0, 2 and 3.
        const bool shopFits = type == 0 || type == 2 || type == 3 || type == 5;
        const bool slipFits = type == 0 || type == 2 || type == 3;
        QTest::addRow("type %d shop", type) << type << 0 << shopFits;
        QTest::addRow("type %d card slip", type) << type << 1 << slipFits;
    }
}

void TestStoreRecords::delIspsByTypeAndKind()
{
    QFETCH(int, type);
    QFETCH(int, kind);
    QFETCH(bool, answered);
    TestBook book;
    Database store;
    QVERIFY(store.insert(shop(QStringLiteral("Acc"), 1)));
    QVERIFY(store.insert(slip(QStringLiteral("Acc"), 2)));
    // The shop was written for record 1 and the slip for record 2, so present is the one that
    // exists for the kind being asked.
    const int present = kind == 0 ? 1 : 2;
    const int absent = kind == 0 ? 2 : 1;
    LogCapture log;
    QCOMPARE(store.delIsps(QStringLiteral("Acc"), type, present, kind), answered);
    // A fitting type answers false for a record or an account that has none, and writes no error
    // line for it.
    QVERIFY(!store.delIsps(QStringLiteral("Acc"), type, absent, kind));
    QVERIFY(!store.delIsps(QStringLiteral("Other"), type, present, kind));
    const QString line = QStringLiteral("dected account is assia buy mode and swipe the card mode error:\"");
    // A type that has no records of that kind logs the line on each of the three calls.
    QCOMPARE(log.lines.filter(line).size(), answered ? 0 : 3);
}

void TestStoreRecords::linkedChange_data()
{
    QTest::addColumn<int>("firstType");
    QTest::addColumn<int>("secondType");
    QTest::addColumn<bool>("editSecond");
    // Every pair of layouts that can be linked: any two of cash, passbook,
    // bank card and credit card (transfers, capital sources), and a
    // debit-credit record with any of them as its source.
    const char *const names[] = {"cash", "passbook", "bank card", "credit card", "debit-credit"};
    // Sixteen ordered pairs among types 0 to 3 and four with type 4 first, each edited from either
    // half: forty rows in all.
    QList<QPair<int, int>> pairs;
    for (int a = 0; a <= 3; ++a) {
        for (int b = 0; b <= 3; ++b)
            pairs << qMakePair(a, b);
    }
    for (int b = 0; b <= 3; ++b)
        pairs << qMakePair(4, b);
    for (const auto &pair : pairs) {
        for (bool second : {false, true}) {
            QTest::addRow("%s and %s, %s edited", names[pair.first], names[pair.second],
                          second ? names[pair.second] : names[pair.first])
                << pair.first << pair.second << second;
        }
    }
}

// Changing one half carries only the moment and the amount to the partner,
// in the relation the pair was written with; every other field of the
// partner stays as it was.
void TestStoreRecords::linkedChange()
{
    QFETCH(int, firstType);
    QFETCH(int, secondType);
    QFETCH(bool, editSecond);
    TestBook book;
    QVERIFY(addAccount(QStringLiteral("First"), firstType));
    QVERIFY(addAccount(QStringLiteral("Second"), secondType));
    Database store;
    // A plain row 0 in Second comes first, so the pair's second half gets ID 1 and row 0 must come
    // through the change untouched.
    QVERIFY(store.insert(QStringLiteral("Second"), secondType, longRecord(date, 23, "5", "0", "Second", -1)));

    // Each half carries its own values in every position; a debit-credit
    // pair is written with both halves on the same side (a loan of 500).
    const bool sameSide = firstType == 4 || secondType == 4;
    // The prefix marks every text field of a half, and the two halves have different fees, so any
    // field that is carried across shows up in the partner.
    auto half = [&](const QString &prefix, const QString &income, const QString &expense, int category,
                    const QString &link, int linkId) {
        QStringList list = longRecord(date, category, income, expense, link, linkId);
        for (int i = 4; i < 23; ++i)
            list[i] = prefix + QString::number(i);
        list[4] = QStringLiteral("2.5");
        list[5] = prefix == QLatin1String("a") ? QStringLiteral("1.5") : QStringLiteral("0.75");
        list[10] = QStringLiteral("7");
        list[21] = QStringLiteral("10");
        list[22] = QStringLiteral("3");
        return list;
    };
    // First row 0 spends 500 and links Second row 1; the second half links back to First row 0.
    QVERIFY(store.insert(QStringLiteral("First"), firstType,
                         half("a", "0", "500", firstType == 4 ? 5 : 2, QStringLiteral("Second"), 1)));
    QVERIFY(store.insert(QStringLiteral("Second"), secondType,
                         half("b", sameSide ? "0" : "500", sameSide ? "500" : "0", secondType == 4 ? 5 : 96,
                              QStringLiteral("First"), 0)));

    const QString edited = editSecond ? QStringLiteral("Second") : QStringLiteral("First");
    const QString partner = editSecond ? QStringLiteral("First") : QStringLiteral("Second");
    const int editedId = editSecond ? 1 : 0;
    const int partnerId = editSecond ? 0 : 1;
    // Reads a whole row as a map from field name to text, so comparing two maps covers every
    // column.
    auto rowOf = [](const QString &table, int id) {
        QSqlQuery query;
        QVariantMap row;
        query.exec(QStringLiteral("SELECT * FROM \"%1\" WHERE ID = %2").arg(table).arg(id));
        if (query.next()) {
            for (int i = 0; i < query.record().count(); ++i)
                row.insert(query.record().fieldName(i), query.value(i).toString());
        }
        return row;
    };
    // The partner's row before the change; only the date and the amount may differ afterwards.
    QVariantMap expected = rowOf(partner, partnerId);
    QVERIFY(!expected.isEmpty());

    // The change touches every field of the edited half.
    QStringList change = half("e", "0", "612.35", editSecond ? 94 : 17, QString(), 0);
    change[0] = QStringLiteral("2026-04-01 10:00:00");
    change[5] = QStringLiteral("4.25");
    QVERIFY(store.update(edited, editSecond ? secondType : firstType, editedId, change));

    QCOMPARE(rowOf(edited, editedId).value(QStringLiteral("Expense")).toString(), QStringLiteral("612.35"));
    // The edited row still names its partner table.
    QCOMPARE(rowOf(edited, editedId).value(QStringLiteral("AccName")).toString(), partner);
    expected[QStringLiteral("ExchangeDate")] = QStringLiteral("2026-04-01 10:00:00");
    // With opposite sides the partner receives what the edited half spends, 612.35 as income; with
    // the same side it gets 612.35 as expense, and the 4.25 fee is not copied.
    expected[QStringLiteral("Income")] = sameSide ? QStringLiteral("0") : QStringLiteral("612.35");
    expected[QStringLiteral("Expense")] = sameSide ? QStringLiteral("612.35") : QStringLiteral("0");
    QCOMPARE(rowOf(partner, partnerId), expected);
    // The row that was there before the pair stays at income 5.
    QCOMPARE(rows("SELECT Income, Expense FROM Second WHERE ID = 0"), QStringList{"5|0"});
}

void TestStoreRecords::unlinkedChangeTouchesOneRow()
{
    TestBook book;
    QVERIFY(addAccount(QStringLiteral("Cash"), 0));
    Database store;
    QVERIFY(store.insert(QStringLiteral("Cash"), 0, longRecord(date, 23, "1", "0", "Cash", -1)));
    QVERIFY(store.insert(QStringLiteral("Cash"), 0, longRecord(date, 23, "2", "0", "Cash", -1)));
    // Row 1 is unlinked, so only its own fields change; the empty link in the list does not
    // replace its Cash and -1.
    QVERIFY(store.update(QStringLiteral("Cash"), 0, 1, longRecord(date, 24, "9", "0", QString(), 0)));
    QCOMPARE(rows("SELECT ID, ItemOfInExp, Income, AccName, AccNamID FROM Cash ORDER BY ID"),
             QStringList({"0|23|1|Cash|-1", "1|24|9|Cash|-1"}));
    // Positions left empty are stored as empty text, as a literal '' would be.
    QCOMPARE(rows("SELECT DISTINCT typeof(NameOfCommodity) || typeof(Description) FROM Cash"), QStringList{"texttext"});
    // An unknown type or a missing table makes update return false.
    QVERIFY(!store.update(QStringLiteral("Cash"), 9, 1, longRecord(date, 24, "9", "0", QString(), 0)));
    QVERIFY(!store.update(QStringLiteral("Missing"), 0, 1, longRecord(date, 24, "9", "0", QString(), 0)));
}

void TestStoreRecords::linkedDeleteFromEitherHalf_data()
{
    QTest::addColumn<bool>("fromSecondHalf");
    QTest::newRow("first half") << false;
    QTest::newRow("second half") << true;
}

void TestStoreRecords::linkedDeleteFromEitherHalf()
{
    QFETCH(bool, fromSecondHalf);
    TestBook book;
    QVERIFY(addAccount(QStringLiteral("Cash"), 0));
    QVERIFY(addAccount(QStringLiteral("Card"), 2));
    Database store;
    // Cash row 0 and Card row 1 are plain; Cash row 1 and Card row 0 form the pair.
    QVERIFY(store.insert(QStringLiteral("Cash"), 0, longRecord(date, 23, "1", "0", "Cash", -1)));
    writePair(store, QStringLiteral("Cash"), 0, 1, QStringLiteral("Card"), 2, 0, QStringLiteral("40"));
    QVERIFY(store.insert(QStringLiteral("Card"), 2, longRecord(date, 23, "3", "0", "Card", -1)));
    // Deleting either half removes both rows and leaves the plain ones.
    QVERIFY(fromSecondHalf ? store.del(QStringLiteral("Card"), 0) : store.del(QStringLiteral("Cash"), 1));
    QCOMPARE(TestBook::column("SELECT ID FROM Cash"), QStringList{"0"});
    QCOMPARE(TestBook::column("SELECT ID FROM Card"), QStringList{"1"});
    // An unlinked row goes alone.
    QVERIFY(store.del(QStringLiteral("Card"), 1));
    QCOMPARE(TestBook::column("SELECT ID FROM Cash"), QStringList{"0"});
}

void TestStoreRecords::staleLinkIsLeftAlone()
{
    TestBook book;
    QVERIFY(addAccount(QStringLiteral("Cash"), 0));
    QVERIFY(addAccount(QStringLiteral("Card"), 2));
    Database store;
    // Cash row 0 still names Card row 0, but that row is an unrelated record.
    QVERIFY(store.insert(QStringLiteral("Cash"), 0, longRecord(date, 2, "0", "40", "Card", 0)));
    QVERIFY(store.insert(QStringLiteral("Card"), 2, longRecord(date, 23, "7", "0", "Card", -1)));
    LogCapture log;
    QVERIFY(store.update(QStringLiteral("Cash"), 0, 0, longRecord(date, 2, "0", "45", QString(), 0)));
    QCOMPARE(rows("SELECT Income, Expense FROM Cash"), QStringList{"0|45"});
    // The Card row is not changed, because its own link does not point back to Cash row 0.
    QCOMPARE(rows("SELECT Income, Expense, AccName, AccNamID FROM Card"), QStringList{"7|0|Card|-1"});
    QVERIFY(log.contains(QStringLiteral("which does not link back")));
    // The delete likewise removes only the Cash row.
    QVERIFY(store.del(QStringLiteral("Cash"), 0));
    QCOMPARE(TestBook::value("SELECT COUNT(*) FROM Cash").toInt(), 0);
    QCOMPARE(TestBook::value("SELECT COUNT(*) FROM Card").toInt(), 1);
    // A link into a table that no longer exists is stale as well.
    QVERIFY(store.insert(QStringLiteral("Cash"), 0, longRecord(date, 2, "0", "40", "Gone", 3)));
    QVERIFY(store.update(QStringLiteral("Cash"), 0, 0, longRecord(date, 2, "0", "41", QString(), 0)));
    QVERIFY(store.del(QStringLiteral("Cash"), 0));
}

void TestStoreRecords::clearResetsLinksElsewhere()
{
    TestBook book;
    QVERIFY(addAccount(QStringLiteral("Cash"), 0));
    QVERIFY(addAccount(QStringLiteral("Card"), 2));
    QVERIFY(addAccount(QStringLiteral("Loan"), 4));
    Database store;
    // Cash row 0 pairs with Card row 0, Cash row 1 with Loan row 0, and Card row 1 is plain.
    writePair(store, QStringLiteral("Cash"), 0, 0, QStringLiteral("Card"), 2, 0, QStringLiteral("40"));
    writePair(store, QStringLiteral("Cash"), 0, 1, QStringLiteral("Loan"), 4, 0, QStringLiteral("60"));
    QVERIFY(store.insert(QStringLiteral("Card"), 2, longRecord(date, 23, "1", "0", "Card", -1)));
    QVERIFY(store.clear(QStringLiteral("Cash")));
    QCOMPARE(TestBook::value("SELECT COUNT(*) FROM Cash").toInt(), 0);
    // Clearing Cash resets each partner's link to its own table name and -1.
    QCOMPARE(rows("SELECT ID, AccName, AccNamID FROM Card ORDER BY ID"), QStringList({"0|Card|-1", "1|Card|-1"}));
    QCOMPARE(rows("SELECT ID, AccName, AccNamID FROM Loan"), QStringList{"0|Loan|-1"});
    // The cleared table starts again at ID 0; its new row is no partner of anything.
    QVERIFY(store.insert(QStringLiteral("Cash"), 0, longRecord(date, 23, "1", "0", "Cash", -1)));
    // Card row 0 no longer links anywhere, so deleting it leaves the new Cash row 0.
    QVERIFY(store.del(QStringLiteral("Card"), 0));
    QCOMPARE(TestBook::value("SELECT COUNT(*) FROM Cash").toInt(), 1);
}

void TestStoreRecords::deletedRowsTakeTheirSideRecords()
{
    TestBook book;
    QVERIFY(addAccount(QStringLiteral("Cash"), 0));
    QVERIFY(addAccount(QStringLiteral("Card"), 2));
    Database store;
    // Cash row 0 pairs with Card row 0; each table then gets a plain row 1.
    writePair(store, QStringLiteral("Cash"), 0, 0, QStringLiteral("Card"), 2, 0, QStringLiteral("40"));
    QVERIFY(store.insert(QStringLiteral("Cash"), 0, longRecord(date, 23, "1", "0", "Cash", -1)));
    QVERIFY(store.insert(QStringLiteral("Card"), 2, longRecord(date, 23, "1", "0", "Card", -1)));
    // Shop rows for Cash records 0 and 1, and slip rows for Card records 0 and 1.
    QVERIFY(store.insert(shop(QStringLiteral("Cash"), 0)));
    QVERIFY(store.insert(shop(QStringLiteral("Cash"), 1)));
    QVERIFY(store.insert(slip(QStringLiteral("Card"), 0)));
    QVERIFY(store.insert(slip(QStringLiteral("Card"), 1)));
    const QString sides = QStringLiteral("SELECT 'shop ' || AccName || AccNamID FROM Vek_PurchaseType UNION ALL "
                                         "SELECT 'slip ' || AccName || AccNamID FROM Vek_SwipeTheCard");
    QVERIFY(store.del(QStringLiteral("Cash"), 0));
    // Deleting Cash row 0 also removes Card row 0 and the side records of both rows; only those of
    // the plain rows stay.
    QCOMPARE(TestBook::column(sides), QStringList({"shop Cash1", "slip Card1"}));
    // The partner's freed ID is given again; the new record has no side records.
    QVERIFY(store.insert(QStringLiteral("Card"), 2, longRecord(date, 23, "1", "0", "Card", -1)));
    // Card's highest ID is 1, so the new row takes 2.
    QCOMPARE(TestBook::column("SELECT ID FROM Card ORDER BY ID"), QStringList({"1", "2"}));
    QVERIFY(store.clear(QStringLiteral("Cash")));
    // Clearing Cash takes its remaining shop row with it.
    QCOMPARE(TestBook::column(sides), QStringList{"slip Card1"});
}

void TestStoreRecords::failureLeavesTheBookUnchanged_data()
{
    QTest::addColumn<QString>("trigger");
    QTest::addColumn<QString>("operation");
    // Each row places a trigger on one step of a paired operation; the whole operation must fail
    // and leave all four tables as they were.
    QTest::newRow("linked change, partner fails") << "BEFORE UPDATE ON Card" << "update";
    QTest::newRow("linked change, own row fails") << "BEFORE UPDATE ON Cash" << "update";
    QTest::newRow("linked delete, partner fails") << "BEFORE DELETE ON Card" << "del";
    // Deletes the Card half, so the step that fails is the removal of its Cash partner.
    QTest::newRow("linked delete from the other half") << "BEFORE DELETE ON Cash" << "del card";
    QTest::newRow("clear, link reset fails") << "BEFORE UPDATE ON Card" << "clear";
    // Here the partner's card slip is the step that fails.
    QTest::newRow("linked delete, partner's card slip fails") << "BEFORE DELETE ON Vek_SwipeTheCard" << "del";
    QTest::newRow("clear, shop record fails") << "BEFORE DELETE ON Vek_PurchaseType" << "clear";
}

void TestStoreRecords::failureLeavesTheBookUnchanged()
{
    QFETCH(QString, trigger);
    QFETCH(QString, operation);
    TestBook book;
    QVERIFY(addAccount(QStringLiteral("Cash"), 0));
    QVERIFY(addAccount(QStringLiteral("Card"), 2));
    Database store;
    writePair(store, QStringLiteral("Cash"), 0, 0, QStringLiteral("Card"), 2, 0, QStringLiteral("40"));
    QVERIFY(store.insert(QStringLiteral("Cash"), 0, longRecord(date, 23, "1", "0", "Cash", -1)));
    QVERIFY(store.insert(shop(QStringLiteral("Cash"), 0)));
    QVERIFY(store.insert(slip(QStringLiteral("Card"), 0)));
    const QStringList cashBefore = allRows(QStringLiteral("Cash"));
    const QStringList cardBefore = allRows(QStringLiteral("Card"));
    const QStringList sidesBefore = allRows(QStringLiteral("Vek_PurchaseType")) + allRows("Vek_SwipeTheCard");
    QSqlQuery query;
    SQL_OK(query, QStringLiteral("CREATE TRIGGER refuse %1 BEGIN SELECT RAISE(ABORT,'refused'); END").arg(trigger));

    const QStringList change = longRecord(date, 2, QStringLiteral("0"), QStringLiteral("99"), QString(), 0);
    // Runs the chosen operation on the pair: Cash row 0, or Card row 0 for the other half.
    auto run = [&] {
        if (operation == QLatin1String("update"))
            return store.update(QStringLiteral("Cash"), 0, 0, change);
        if (operation == QLatin1String("del"))
            return store.del(QStringLiteral("Cash"), 0);
        if (operation == QLatin1String("del card"))
            return store.del(QStringLiteral("Card"), 0);
        return store.clear(QStringLiteral("Cash"));
    };
    QVERIFY(!run());
    QCOMPARE(allRows(QStringLiteral("Cash")), cashBefore);
    QCOMPARE(allRows(QStringLiteral("Card")), cardBefore);
    QCOMPARE(allRows(QStringLiteral("Vek_PurchaseType")) + allRows("Vek_SwipeTheCard"), sidesBefore);

    // Inside a caller's transaction the operation rolls back only its own steps.
    QSqlDatabase db = QSqlDatabase::database();
    QVERIFY(db.transaction());
    // This row belongs to the caller's transaction; the failed operation must not roll it back or
    // end the transaction.
    QVERIFY(store.insert(QStringLiteral("Cash"), 0, longRecord(date, 23, "5", "0", "Cash", -1)));
    QVERIFY(!run());
    QVERIFY(db.commit());
    // Cash has its old rows plus the caller's new one after the commit.
    QCOMPARE(allRows(QStringLiteral("Cash")).mid(0, cashBefore.size()), cashBefore);
    QCOMPARE(allRows(QStringLiteral("Cash")).size(), cashBefore.size() + 1);
    QCOMPARE(allRows(QStringLiteral("Card")), cardBefore);
}

void TestStoreRecords::pairedOperationsBesideAnOpenLedgerQuery()
{
    TestBook book;
    QVERIFY(addAccount(QStringLiteral("Cash"), 0));
    QVERIFY(addAccount(QStringLiteral("Card"), 2));
    Database store;
    QSqlDatabase db = QSqlDatabase::database();
    QVERIFY(db.transaction());
    // Six hundred rows, more than the model reads in its first batch, so the ledger's query stays
    // open below.
    for (int i = 0; i < 600; ++i)
        QVERIFY(store.insert(QStringLiteral("Cash"), 0, longRecord(date, 23, "1", "0", "Cash", -1)));
    QVERIFY(db.commit());
    // Cash row 600 pairs with Card row 0.
    writePair(store, QStringLiteral("Cash"), 0, 600, QStringLiteral("Card"), 2, 0, QStringLiteral("40"));
    // A ledger keeps its query open while it fetches rows on demand.
    QSqlQueryModel ledger;
    ledger.setQuery(QStringLiteral("SELECT * FROM Cash ORDER BY ID"));
    QVERIFY(ledger.canFetchMore());

    QSqlQuery query;
    // The trigger refuses only an update that would make the partner's income 99, so the first
    // change fails and the second goes through.
    SQL_OK(query, QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON Card WHEN NEW.Income = 99 "
                                 "BEGIN SELECT RAISE(ABORT,'refused'); END"));
    QVERIFY(!store.update(QStringLiteral("Cash"), 0, 600, longRecord(date, 2, "0", "99", QString(), 0)));
    QVERIFY(store.update(QStringLiteral("Cash"), 0, 600, longRecord(date, 2, "0", "45", QString(), 0)));
    // The successful change carries 45 to the partner as income.
    QCOMPARE(rows("SELECT Income FROM Card"), QStringList{"45"});
    // Deleting the Card half removes Cash row 600 too, leaving 600 rows.
    QVERIFY(store.del(QStringLiteral("Card"), 0));
    QCOMPARE(TestBook::value("SELECT COUNT(*) FROM Cash").toInt(), 600);
    // The ledger can still read to the end after the paired writes beside its open query.
    while (ledger.canFetchMore())
        ledger.fetchMore();
    QVERIFY(ledger.rowCount() >= 600);
}

// No pixmaps are used here, so a guiless application object is enough.
QTEST_GUILESS_MAIN(TestStoreRecords)
#include "tst_store_records.moc"
