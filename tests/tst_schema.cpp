/*
 * Checks what table creation writes into a new book: how many rows each system table holds, every
 * account-type and currency row, selected category rows, the exact CREATE TABLE text kept in
 * sqlite_master, and the index names. Each test opens a fresh TestBook and reads back with
 * TestBook::value or TestBook::column, so each result depends only on table creation. The last
 * test shows that running createSysTable again throws away user edits and restores the seeded
 * tables.
 */
#include <QtTest>

#include "store/database.h"
#include "testsupport.h"

class TestSchema : public QObject
{
    Q_OBJECT
private slots:
    void seedCounts();
    void referenceRows();
    void categoryRows_data();
    void categoryRows();
    void tableStatements_data();
    void tableStatements();
    void indexes();
    void secondRunReplacesSystemTables();
};

void TestSchema::seedCounts()
{
    TestBook book;
    // Eleven account types: IDs 0 to 5 and 20 to 24, as referenceRows lists.
    QCOMPARE(TestBook::value("SELECT COUNT(*) FROM Vek_AccType").toInt(), 11);
    QCOMPARE(TestBook::value("SELECT COUNT(*) FROM Vek_WorldCurrency").toInt(), 21);
    QCOMPARE(TestBook::value("SELECT COUNT(*) FROM Vek_ItemOfInExp").toInt(), 107);
    // 107 rows with a highest ID of 107 and no ID 66 means IDs 0 to 107 are present except 66.
    QCOMPARE(TestBook::value("SELECT MAX(ID) FROM Vek_ItemOfInExp").toInt(), 107);
    QCOMPARE(TestBook::value("SELECT COUNT(*) FROM Vek_ItemOfInExp WHERE ID = 66").toInt(), 0);
    QCOMPARE(TestBook::value("SELECT COUNT(*) FROM Vek_ItemOfInExp WHERE Mark <> 0").toInt(), 0);
    // The six user-data tables start empty.
    for (const char *table : {"Vek_AccProp", "Vek_AccOwners", "Vek_BankName", "Vek_Logo", "Vek_PurchaseType",
                              "Vek_SwipeTheCard"})
        QCOMPARE(TestBook::value(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))).toInt(), 0);
}

// Every reference row as tabled for a new book, descriptions included (the
// passbook type is described in lower case, as the cash type is).
void TestSchema::referenceRows()
{
    TestBook book;
    QCOMPARE(TestBook::column("SELECT ID || '|' || AccType || '|' || Description FROM Vek_AccType ORDER BY ID"),
             QStringList({"0|Cash|cash", "1|Passbook|passbook", "2|Bank Card|Bank Card", "3|Credit Card|Credit Card",
                          "4|Debit and Credit|Debit and Credit", "5|Other|Other", "20|Worst|Worst", "21|Poor|Poor",
                          "22|Normal|Normal", "23|Good|Good", "24|Very Good|Very Good"}));
    QCOMPARE(TestBook::column("SELECT ID || '|' || CurrName || '|' || CurrCode FROM Vek_WorldCurrency ORDER BY ID"),
             QStringList({"0|Chinese Yuan Renminbi|RMB", "1|U.S. Dollar|USD", "2|HK|HKD", "3|New Taiwan dollar|TWD",
                          "4|Japanese Yen|JPY", "5|Euro|EUR", "6|pound sterling|GBP", "7|Swiss Franc|CHF",
                          "8|Canadian Dollar|CAD", "9|Australian Dolla|AUD", "10|Singapore Dollar|SGD",
                          "11|Macao Pataca|MOP", "12|New Zealand Dollar|NZD", "13|WON|KRW", "14|Deutsche Mark|DEM",
                          "15|French Franc|FRF", "16|Italian Lira|ITL", "17|Vietnamese Dong|VND",
                          "18|Indian Rupee|INR", "19|Russian ruble|SUR", "20|Thai Baht|THB"}));
    // Expense groups 1 to 20 carry Type 0 and Other '0', income groups 21 to
    // 34 Type 1 and Other '1'.
    QCOMPARE(TestBook::column("SELECT hierarchy || '|' || Type || '|' || Other || '|' || COUNT(*) FROM "
                              "Vek_ItemOfInExp WHERE ID >= 17 GROUP BY hierarchy, Type, Other HAVING "
                              "(hierarchy <= 20) <> (Type = 0 AND Other = '0')"),
             QStringList());
}

void TestSchema::categoryRows_data()
{
    // Each row pins one category's text exactly, including the trailing blank of ID 3, the doubled
    // blank of ID 50 and the apostrophes of IDs 41 to 43 and 65.
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("row");
    // ID | hierarchy | name | type | description | other | mark
    QTest::newRow("system deposit") << 0 << "0|Deposit|1|passbook, card, credit cards, cash, deposits|1|0";
    QTest::newRow("swipe keeps trailing blank") << 3 << "0|SwipeTheCard|0|card, credit cards SwipeTheCard |0|0";
    QTest::newRow("none") << 9 << "0|None|0|None|1|0";
    QTest::newRow("open account") << 16 << "0|Open account|0|open account of new account for first record|1|0";
    QTest::newRow("food heads group 1") << 17 << "1|food|0|Food Category|0|0";
    QTest::newRow("suit-dress apostrophe") << 41 << "4|suit-dress|0|Women's underwear|0|0";
    QTest::newRow("mans'wear") << 42 << "4|mans'wear|0|Men's underwear|0|0";
    QTest::newRow("children's wear") << 43 << "4|children's wear|0|Children's underwear|0|0";
    QTest::newRow("water rate two blanks") << 50 << "5|water rate|0|The cost  water of living|0|0";
    QTest::newRow("gas fee in housing") << 55 << "5|gas Fee|0|Gas Fee|0|0";
    QTest::newRow("treat") << 65 << "6|treat|0|It's my treat today. I'll pay.|0|0";
    // ID 67 comes right after the missing ID 66.
    QTest::newRow("present after the gap") << 67 << "6|present|0|To the relatives and friends, bosses, officials are sending a gift or gifts of money|0|0";
    QTest::newRow("education") << 78 << "9|education|0|Themselves, their children's education costs|0|0";
    QTest::newRow("card of game in group 11") << 84 << "11|card of game|0|Play online games need card of game points|0|0";
    QTest::newRow("last expense") << 93 << "20|other expenditure|0|Other unknown types of expenditures|0|0";
    QTest::newRow("wages") << 94 << "21|wages|1|Remuneration|1|0";
    QTest::newRow("withdraw cash") << 96 << "23|withdraw cash|1|Collect the money from the account to cash account|1|0";
    QTest::newRow("other income") << 107 << "34|other income|1|other income|1|0";
}

void TestSchema::categoryRows()
{
    QFETCH(int, id);
    QFETCH(QString, row);
    TestBook book;
    // In SQLite, concatenation with NULL gives NULL, so a missing ID or any NULL column gives an
    // empty string and the comparison fails.
    const QString got = TestBook::value(QStringLiteral("SELECT hierarchy||'|'||ItemName||'|'||Type||'|'||"
                                                       "Description||'|'||Other||'|'||Mark FROM Vek_ItemOfInExp "
                                                       "WHERE ID = %1")
                                            .arg(id))
                            .toString();
    QCOMPARE(got, row);
}

void TestSchema::tableStatements_data()
{
    // sqlite_master keeps each CREATE TABLE as written, so the expected text must match spacing
    // such as ", BankAddID" and every column name exactly.
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("sql");
    QTest::newRow("AccProp") << "Vek_AccProp"
                             << "CREATE TABLE Vek_AccProp(ID int PRIMARY KEY,AccName text,AccMemo text,AccNumber "
                                "text,accTypeID int,AccCurrencyID int,Bank text, BankAddID int, InterestRates "
                                "decimal,AccOwnersID int,SourseOfFundsID int,InitAcc decimal,AccDate text, AccGroup "
                                "text,CloseAcc tinyint,AccBalances decimal,LastExchangeDate text)";
    QTest::newRow("AccType") << "Vek_AccType" << "CREATE TABLE Vek_AccType(ID int PRIMARY KEY,AccType text,Description text)";
    QTest::newRow("ItemOfInExp") << "Vek_ItemOfInExp"
                                 << "CREATE TABLE Vek_ItemOfInExp(ID int PRIMARY KEY,hierarchy int,ItemName "
                                    "text,Type tinyint,Description text,Other text,Mark tinyint)";
    QTest::newRow("AccOwners") << "Vek_AccOwners" << "CREATE TABLE Vek_AccOwners(ID int PRIMARY KEY,aName text,relation text,oTher text)";
    QTest::newRow("BankName") << "Vek_BankName" << "CREATE TABLE Vek_BankName(ID int PRIMARY KEY,tName text,tLogo int,tAdd text,tTel text,tContact text)";
    QTest::newRow("Logo") << "Vek_Logo" << "CREATE TABLE Vek_Logo(ID int PRIMARY KEY,Logo blob,desc text)";
    QTest::newRow("PurchaseType") << "Vek_PurchaseType"
                                  << "CREATE TABLE Vek_PurchaseType(ID int PRIMARY KEY,tName text,Proprietor "
                                     "text,tAdd text,tTel text,Credit text,Employee text,AttitudeOfService "
                                     "text,Appraise text,ScopeOfBusiness text,AccName text,AccNamID int)";
    QTest::newRow("SwipeTheCard") << "Vek_SwipeTheCard"
                                  << "CREATE TABLE Vek_SwipeTheCard(ID int PRIMARY KEY,MerchantName "
                                     "text,TerminalID text,Bank text,MerchantNO text,TransType text,ValidData "
                                     "text,ItemNO text,SerialNO text,BatchNO text,AuthNO text,AccName text,AccNamID int)";
    QTest::newRow("WorldCurrency") << "Vek_WorldCurrency" << "CREATE TABLE Vek_WorldCurrency(ID int PRIMARY KEY,CurrName text,CurrCode text)";
}

void TestSchema::tableStatements()
{
    QFETCH(QString, table);
    QFETCH(QString, sql);
    TestBook book;
    QCOMPARE(TestBook::value(QStringLiteral("SELECT sql FROM sqlite_master WHERE type='table' AND name='%1'").arg(table))
                 .toString(),
             sql);
}

void TestSchema::indexes()
{
    TestBook book;
    // Indexes SQLite makes for PRIMARY KEY have no sql and are left out. The names are sorted
    // because sqlite_master's order is not compared; QString's case-sensitive sort places
    // "Vek_accprop" and "Vek_acctype" after "Vek_WorldCurrency".
    QStringList names = TestBook::column("SELECT name FROM sqlite_master WHERE type='index' AND sql IS NOT NULL");
    names.sort();
    QCOMPARE(names, QStringList({"Vek_AccOwners_index00", "Vek_AccOwners_index02", "Vek_BankName_index00",
                                 "Vek_BankName_index02", "Vek_ItemOfInExp_index00", "Vek_ItemOfInExp_index02",
                                 "Vek_PurchaseType_index00", "Vek_PurchaseType_index03", "Vek_SwipeTheCard_index00",
                                 "Vek_SwipeTheCard_index01", "Vek_WorldCurrency_index00",
                                 "Vek_WorldCurrency_index01", "Vek_accprop_index00", "Vek_accprop_index01",
                                 "Vek_acctype_index00"}));
    // The column of the one index whose number differs from 00, 01 and 02 is checked directly.
    QCOMPARE(TestBook::value("SELECT sql FROM sqlite_master WHERE name='Vek_PurchaseType_index03'").toString(),
             QString("CREATE INDEX Vek_PurchaseType_index03 On Vek_PurchaseType(tAdd)"));
}

void TestSchema::secondRunReplacesSystemTables()
{
    TestBook book;
    QSqlQuery query;
    // A user-added owner and a deleted category, for the second createSysTable call to overwrite.
    SQL_OK(query, "INSERT INTO Vek_AccOwners VALUES(0,'Ann','Myself','0')");
    SQL_OK(query, "DELETE FROM Vek_ItemOfInExp WHERE ID = 17");
    Database store;
    QVERIFY(store.createSysTable());
    // The owner table is empty again and the deleted category is back, giving 107 rows. The nine
    // tables match the nine statements in tableStatements_data, so nothing was duplicated or left
    // over.
    QCOMPARE(TestBook::value("SELECT COUNT(*) FROM Vek_AccOwners").toInt(), 0);
    QCOMPARE(TestBook::value("SELECT COUNT(*) FROM Vek_ItemOfInExp").toInt(), 107);
    QCOMPARE(TestBook::value("SELECT COUNT(*) FROM sqlite_master WHERE type='table'").toInt(), 9);
}

// No widgets are created here, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestSchema)
#include "tst_schema.moc"
