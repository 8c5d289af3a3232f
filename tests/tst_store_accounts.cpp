/*
 * Tests the account part of Database, each test on a fresh TestBook. It covers creating account
 * tables whose columns depend on the type number, refusing bad or clashing names without touching
 * the schema, and keeping names that contain quotes, keywords or SQL text as plain names. It also
 * covers list and property lookups, last-ID and partner-ID queries, renaming an account together
 * with every record that points at it, and changing the initial amount. Most tests add accounts
 * with the addAccount helper, call Database methods, and check the result by querying
 * sqlite_master, Vek_AccProp or the account tables directly, while LogCapture checks the logged
 * messages.
 */
#include <QtTest>

#include "store/database.h"
#include "storetest.h"
#include "testsupport.h"

class TestStoreAccounts : public QObject
{
    Q_OBJECT
private slots:
    void layoutByType_data();
    void layoutByType();
    void refusedNames_data();
    void refusedNames();
    void oddNamesWorkAndRunNothingElse_data();
    void oddNamesWorkAndRunNothingElse();
    void accountLists();
    void propertyLookups();
    void propertyInfoAndChange();
    void lastIdAndPartnerId();
    void referenceLists();
    void menuData();
    void renameCarriesLinksAndSideRecords();
    void renameRefused_data();
    void renameRefused();
    void renameFailureLeavesBookUnchanged();
    void groupMarkerReason();
    void initialAmountWithItsRecord_data();
    void initialAmountWithItsRecord();
};

namespace {

QStringList columns(const QString &table)
{
    QStringList names;
    QSqlQuery query;
    query.exec(QStringLiteral("PRAGMA table_info(%1)").arg(Database::quoteName(table)));
    while (query.next())
        names << query.value(1).toString() + QLatin1Char(' ') + query.value(2).toString().toLower();
    return names;
}

// A single timestamp shared by the records these tests write.
const QString date = QStringLiteral("2026-02-01 09:00:00");

} // namespace

// Each row pairs a type number from 0 to 5 with the columns that follow the five every account
// table has. Types 0 and 5 share the cash layout, and types 2 and 3 share the card layout.
void TestStoreAccounts::layoutByType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("layoutColumns");
    const QString cash = "NameOfCommodity text,Amount int,Contributive text,ShareIn text,Purpose text,"
                         "Description text,PurchaseType int,AccName text,AccNamID int";
    const QString card = "Fee decimal,BankCode text,TransactionNo text,Operator text,TransferredTo text,"
                         "HostIndex text,Description text,PurchaseType int,SwipeTheCard int,AccName text,AccNamID int";
    QTest::newRow("cash") << 0 << cash;
    QTest::newRow("passbook") << 1
                              << "TradeCode text,Operator text,Checker text,Description text,AccName text,AccNamID int";
    QTest::newRow("bank card") << 2 << card;
    QTest::newRow("credit card") << 3 << card;
    QTest::newRow("debit and credit")
        << 4 << "InterestRates decimal,SourseOfFunds text,Person text,Description text,AccName text,AccNamID int";
    QTest::newRow("other") << 5 << cash;
}

void TestStoreAccounts::layoutByType()
{
    QFETCH(int, type);
    QFETCH(QString, layoutColumns);
    TestBook book;
    Database store;
    QVERIFY(store.createAccTable(type, QStringLiteral("Acc")));
    // The expected list is the five common columns plus the layout text split on commas, in the
    // exact order the table must declare them.
    const QStringList expected = QStringList{"ID int", "ExchangeDate datetime", "ItemOfInExp int", "Income decimal",
                                             "Expense decimal"}
        + layoutColumns.split(QLatin1Char(','));
    QCOMPARE(columns(QStringLiteral("Acc")), expected);
    // pk is 1 only for the first primary-key column, which confirms that ID is the primary key.
    QCOMPARE(TestBook::value("SELECT pk FROM pragma_table_info('Acc') WHERE name = 'ID'").toInt(), 1);
}

// Rows cover names refused by their shape: empty, blank, a leading digit, or a leading underscore
// even after blanks. They also cover names that clash, ignoring case, with an account, a system
// table, an sqlite table or an index, and type numbers outside 0 to 5.
void TestStoreAccounts::refusedNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("type");
    QTest::newRow("empty") << "" << 0;
    QTest::newRow("blank") << "   " << 0;
    QTest::newRow("digit first") << "2026 cash" << 0;
    QTest::newRow("existing account") << "Wallet" << 1;
    QTest::newRow("existing account, other case") << "WALLET" << 2;
    QTest::newRow("system table") << "Vek_AccProp" << 0;
    QTest::newRow("system table, other case") << "vek_itemofinexp" << 4;
    QTest::newRow("system table without rows yet") << "Vek_Logo" << 0;
    QTest::newRow("sqlite table") << "sqlite_master" << 0;
    QTest::newRow("sqlite prefix") << "SQLite_stuff" << 0;
    QTest::newRow("index name") << "Vek_accprop_index00" << 0;
    QTest::newRow("group marker first") << "_Savings" << 0;
    QTest::newRow("group marker after blanks") << "  _Savings" << 2;
    QTest::newRow("unknown type") << "Fine" << 6;
    QTest::newRow("negative type") << "Fine" << -1;
}

void TestStoreAccounts::refusedNames()
{
    QFETCH(QString, name);
    QFETCH(int, type);
    TestBook book;
    QVERIFY(addAccount(QStringLiteral("Wallet"), 0));
    // Names and SQL of every schema object are taken before the attempt, so the comparisons below
    // prove that a refusal neither creates nor alters anything.
    const QStringList before = TestBook::column("SELECT name FROM sqlite_master ORDER BY name");
    const QString schema = TestBook::column("SELECT sql FROM sqlite_master ORDER BY name").join('\n');
    Database store;
    LogCapture log;
    QVERIFY(!store.createAccTable(type, name));
    QCOMPARE(TestBook::column("SELECT name FROM sqlite_master ORDER BY name"), before);
    QCOMPARE(TestBook::column("SELECT sql FROM sqlite_master ORDER BY name").join('\n'), schema);
    // The log line is checked only for known types, so the unknown and negative type rows skip it;
    // the expected text must match the logged message letter for letter.
    if (type >= 0 && type <= 5)
        QVERIFY(log.contains(QStringLiteral("New Account command failedd:")));
}

// Names that must be accepted as they are; the injection row holds a double quote, a semicolon and
// a DROP statement that must stay part of the name.
void TestStoreAccounts::oddNamesWorkAndRunNothingElse_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("blank inside") << "My Wallet";
    QTest::newRow("keyword") << "select";
    QTest::newRow("apostrophe") << "O'Brien's cash";
    QTest::newRow("percent") << "%1 savings %";
    QTest::newRow("injection") << "Wallet\"; DROP TABLE Vek_AccProp; --";
    QTest::newRow("dash and semicolon") << "a-b;c";
}

void TestStoreAccounts::oddNamesWorkAndRunNothingElse()
{
    QFETCH(QString, name);
    TestBook book;
    QVERIFY(addAccount(QStringLiteral("Card"), 2));
    // The odd name is added as a cash account in the group "Home", after the type 2 account Card.
    QVERIFY(addAccount(name, 0, QStringLiteral("Home")));
    Database store;
    QVERIFY(store.accpropIsexist(name));
    QCOMPARE(store.acctypeId(name), 0);
    // The list opens with an empty entry, then the accounts: Card and then the odd name.
    QCOMPARE(store.accnamelist(), QStringList({QString(), "Card", name}));
    // longRecord takes date, category, income, expense, partner name and partner ID; the account's
    // own name with -1 marks a record without a partner.
    QVERIFY(store.insert(name, 0, longRecord(date, 23, "10", "0", name, -1)));
    // A linked pair with the odd account on one side.
    QVERIFY(store.insert(name, 0, longRecord(date, 2, "0", "4", "Card", 0)));
    QVERIFY(store.insert("Card", 2, longRecord(date, 2, "4", "0", name, 1)));
    QCOMPARE(store.acclastid(name), 1);
    // accsepcid looks up in Card the row linked to ID 1 of the odd account, which is Card's row 0.
    QCOMPARE(store.accsepcid("Card", name, 1), 0);
    // 10 income minus 4 expense gives 6.
    QCOMPARE(store.readbalance(name, 0), 6.0);
    // Setting Card's row 0 income to 5 moves the linked row's expense in the odd account to 5 as
    // well, as the next check reads.
    QVERIFY(store.update("Card", 2, 0, longRecord(date, 2, "5", "0", QString(), 0)));
    QCOMPARE(TestBook::value(QStringLiteral("SELECT Expense FROM %1 WHERE ID = 1").arg(Database::quoteName(name)))
                 .toString(),
             QStringLiteral("5"));
    // Deleting Card's row 0 also removes its partner, row 1, so the odd account's last ID falls
    // back to 0.
    QVERIFY(store.del("Card", 0));
    QCOMPARE(store.acclastid(name), 0);
    QVERIFY(store.updateaccname(name, name + QStringLiteral(" 2")));
    QVERIFY(store.accpropIsexist(name + QStringLiteral(" 2")));
    QVERIFY(store.clear(name + QStringLiteral(" 2")));
    // After the rename and clear, Vek_AccProp still holds two accounts and nine Vek_ tables are
    // present, so none of the SQL inside the name ran.
    QCOMPARE(TestBook::value("SELECT COUNT(*) FROM Vek_AccProp").toInt(), 2);
    QCOMPARE(TestBook::column("SELECT name FROM sqlite_master WHERE type = 'table' AND name LIKE 'Vek_%'").size(), 9);
}

void TestStoreAccounts::accountLists()
{
    TestBook book;
    Database store;
    // On an empty book each list holds one empty entry, and the type-ID list pairs it with "99".
    QCOMPARE(store.accnamelist(), QStringList{QString()});
    QCOMPARE(store.accnametypeidlist(), QStringList{"99"});
    QCOMPARE(store.accgrouplist(), QStringList{QString()});
    QVERIFY(addAccount(QStringLiteral("A"), 3));
    QVERIFY(addAccount(QStringLiteral("B"), 4, QStringLiteral("Home")));
    QVERIFY(addAccount(QStringLiteral("C"), 0, QStringLiteral("Home")));
    QVERIFY(addAccount(QStringLiteral("D"), 1, QStringLiteral("Work")));
    QCOMPARE(store.accnamelist(), QStringList({"", "A", "B", "C", "D"}));
    // Type IDs run parallel to the names, with "99" matching the empty first entry.
    QCOMPARE(store.accnametypeidlist(), QStringList({"99", "3", "4", "0", "1"}));
    // Groups appear once each after the empty entry; "Home" is shared by B and C and listed once,
    // and A, which has no group, adds nothing.
    QCOMPARE(store.accgrouplist(), QStringList({"", "Home", "Work"}));
}

void TestStoreAccounts::propertyLookups()
{
    TestBook book;
    Database store;
    QVERIFY(store.personnew(QStringLiteral("Ann"), QStringLiteral("self")));
    QVERIFY(store.personnew(QStringLiteral("Bob"), QStringLiteral("son")));
    QVERIFY(addAccount(QStringLiteral("Cash"), 0));
    QSqlQuery query;
    // With owner ID 1, accperson answers "Bob", the second person added.
    SQL_OK(query, QStringLiteral("UPDATE Vek_AccProp SET AccOwnersID = 1"));
    LogCapture log;
    QVERIFY(!store.accpropIsexist(QString()));
    // An empty name logs exactly one line.
    QCOMPARE(log.lines.size(), 1);
    QVERIFY(log.contains(QStringLiteral("account name is NULL")));
    QVERIFY(!store.accpropIsexist(QStringLiteral("Nope")));
    QVERIFY(log.contains(QStringLiteral("Nope account no exist")));
    QVERIFY(store.accpropIsexist(QStringLiteral("Cash")));
    QCOMPARE(store.acctypeId(QStringLiteral("Cash")), 0);
    // An unknown account gives -1 as its type.
    QCOMPARE(store.acctypeId(QStringLiteral("Nope")), -1);
    QCOMPARE(store.accperson(QStringLiteral("Cash")), QStringLiteral("Bob"));
    QCOMPARE(store.accperson(QStringLiteral("Nope")), QString());
    // The answers for 4, 22 and 9 are fixed here; a number with no text gives an empty string.
    QCOMPARE(store.acctypeidtotext(4), QStringLiteral("Debit and Credit"));
    QCOMPARE(store.acctypeidtotext(22), QStringLiteral("Normal"));
    QCOMPARE(store.acctypeidtotext(9), QString());
}

void TestStoreAccounts::propertyInfoAndChange()
{
    TestBook book;
    QVERIFY(addAccount(QStringLiteral("Visa"), 3, QStringLiteral("Cards"), QStringLiteral("5000")));
    Database store;
    QStringList info = store.accpropinfo(QStringLiteral("Visa"));
    // accpropinfo always answers 17 fields; an unknown account gets 17 empty strings, so callers
    // can index without checking the size.
    QCOMPARE(info.size(), 17);
    QCOMPARE(info.mid(0, 5), QStringList({"0", "Visa", "", "", "3"}));
    QCOMPARE(info.at(11), QStringLiteral("5000"));
    QCOMPARE(info.at(13), QStringLiteral("Cards"));
    QCOMPARE(store.accpropinfo(QStringLiteral("Nope")), QStringList(17, QString()));

    // The first entry matches info field 0. The rest land in info fields 2, 3 and 5 to 9, then 13
    // and 14, while the name and the type in fields 1 and 4 keep their values; quotes and "; --"
    // must be stored verbatim.
    const QStringList change{"0", "Tom's card", "6222 '1'", "5", "Bank of \"Hope\"", "3", "0.35", "2", "Travel; --", "1"};
    QVERIFY(store.updateaccprop(change));
    info = store.accpropinfo(QStringLiteral("Visa"));
    QCOMPARE(info.mid(1, 10), QStringList({"Visa", "Tom's card", "6222 '1'", "3", "5", "Bank of \"Hope\"", "3", "0.35",
                                           "2", "0"}));
    QCOMPARE(info.at(13), QStringLiteral("Travel; --"));
    QCOMPARE(info.at(14), QStringLiteral("1"));
    // Values given as text are stored as numbers: InterestRates as real, and CloseAcc and
    // AccCurrencyID as integer.
    QCOMPARE(rows("SELECT typeof(InterestRates), typeof(CloseAcc), typeof(AccCurrencyID) FROM Vek_AccProp"),
             QStringList{"real|integer|integer"});
    // Name, type, amounts and dates are never changed here.
    QCOMPARE(info.at(11), QStringLiteral("5000"));
    QCOMPARE(info.at(12), QStringLiteral("2026-01-01 00:00:00"));
}

void TestStoreAccounts::lastIdAndPartnerId()
{
    TestBook book;
    QVERIFY(addAccount(QStringLiteral("Cash"), 0));
    Database store;
    // The last ID is 0 both for an empty table and for one whose only row has ID 0.
    QCOMPARE(store.acclastid(QStringLiteral("Cash")), 0);
    QVERIFY(store.insert(QStringLiteral("Cash"), 0, longRecord(date, 2, "0", "1", "Card", 4)));
    QCOMPARE(store.acclastid(QStringLiteral("Cash")), 0);
    QSqlQuery query;
    SQL_OK(query, QStringLiteral("INSERT INTO Cash(ID, AccName, AccNamID) VALUES (3, 'Card', 9)"));
    SQL_OK(query, QStringLiteral("INSERT INTO Cash(ID, AccName, AccNamID) VALUES (7, 'Card', 9)"));
    // Rows inserted directly with IDs 3 and 7 make 7 the highest, and that is the answer.
    QCOMPARE(store.acclastid(QStringLiteral("Cash")), 7);
    QCOMPARE(store.accsepcid(QStringLiteral("Cash"), QStringLiteral("Card"), 4), 0);
    // Rows 3 and 7 both link to Card's ID 9; the answer is 7. ID 4 gives row 0, and ID 5, which
    // matches nothing, gives 0.
    QCOMPARE(store.accsepcid(QStringLiteral("Cash"), QStringLiteral("Card"), 9), 7);
    QCOMPARE(store.accsepcid(QStringLiteral("Cash"), QStringLiteral("Card"), 5), 0);
    LogCapture log;
    QCOMPARE(store.acclastid(QStringLiteral("Missing")), 0);
    QVERIFY(log.contains(QStringLiteral("get account last ID command failed:")));
    // For a missing table the query fails, and accsepcid returns the ID it was given, 5, and logs
    // the failure.
    QCOMPARE(store.accsepcid(QStringLiteral("Missing"), QStringLiteral("Card"), 5), 5);
    QVERIFY(log.contains(QStringLiteral("get account ID command failed:")));
}

void TestStoreAccounts::referenceLists()
{
    TestBook book;
    Database store;
    const QStringList currencies = store.acccurrencylist();
    // Twenty-one currency entries, with the US dollar at index 1 and the Thai baht last.
    QCOMPARE(currencies.size(), 21);
    QCOMPARE(currencies.at(1), QStringLiteral("U.S. Dollar(USD)"));
    QCOMPARE(currencies.last(), QStringLiteral("Thai Baht(THB)"));
    QCOMPARE(store.acctypelist(),
             QStringList({"Cash", "Passbook", "Bank Card", "Credit Card", "Debit and Credit", "Other"}));
    QCOMPARE(store.accgradelist(), QStringList({"Worst", "Poor", "Normal", "Good", "Very Good"}));
    QCOMPARE(store.accactionbankcardlist(),
             QStringList({"+Deposit", "-Withdrawal", "-Transfer", "-SwipeTheCard", "-Other services"}));
    QCOMPARE(store.accactiondebitcreditlist(), QStringList({"-Loan", "+Receivables", "+Borrow", "-Payment"}));
    QCOMPARE(store.accactionpassbooklist(), QStringList({"+Deposit", "-Withdrawal"}));
    QVERIFY(store.personnew(QStringLiteral("Ann"), QStringLiteral("self")));
    QVERIFY(store.personnew(QStringLiteral("Bob"), QStringLiteral("son")));
    // Adding "Ann" a second time with another relation still lists each person and each relation
    // once, after an empty entry.
    QVERIFY(store.personnew(QStringLiteral("Ann"), QStringLiteral("son")));
    QCOMPARE(store.accpersonlist(), QStringList({"", "Ann", "Bob"}));
    QCOMPARE(store.accrelationlist(), QStringList({"", "self", "son"}));
}

void TestStoreAccounts::menuData()
{
    TestBook book;
    Database store;
    // Unlike the other lists, the menu data of an empty book is empty, with no blank entry.
    QCOMPARE(store.accMenuData(), QStringList());
    QVERIFY(addAccount(QStringLiteral("A"), 0, QStringLiteral("Bank")));
    QVERIFY(addAccount(QStringLiteral("B"), 1));
    QVERIFY(addAccount(QStringLiteral("C"), 2, QStringLiteral("Bank")));
    // A group name appears with a leading underscore ahead of its accounts, here C and then A; the
    // ungrouped B appears as "_B".
    QCOMPARE(store.accMenuData(), QStringList({"_Bank", "C", "A", "_B"}));
}

void TestStoreAccounts::renameCarriesLinksAndSideRecords()
{
    TestBook book;
    QVERIFY(addAccount(QStringLiteral("Cash"), 0));
    QVERIFY(addAccount(QStringLiteral("Card"), 2));
    QVERIFY(addAccount(QStringLiteral("Loan"), 4));
    Database store;
    QVERIFY(store.insert(QStringLiteral("Cash"), 0, longRecord(date, 23, "10", "0", "Cash", -1)));
    QVERIFY(store.insert(QStringLiteral("Cash"), 0, longRecord(date, 2, "0", "5", "Card", 0)));
    QVERIFY(store.insert(QStringLiteral("Card"), 2, longRecord(date, 2, "5", "0", "Cash", 1)));
    QVERIFY(store.insert(QStringLiteral("Loan"), 4, longRecord(date, 5, "0", "9", "Loan", -1)));
    // A 9-field record plus account name and ID lands in Vek_PurchaseType, and a 10-field one in
    // Vek_SwipeTheCard, as the checks after the rename show.
    QStringList shopRecord(9, QStringLiteral("s"));
    QVERIFY(store.insert(shopRecord << QStringLiteral("Cash") << QStringLiteral("1")));
    QStringList slipRecord(10, QStringLiteral("c"));
    QVERIFY(store.insert(slipRecord << QStringLiteral("Cash") << QStringLiteral("1")));
    QStringList otherSlip(10, QStringLiteral("c"));
    QVERIFY(store.insert(otherSlip << QStringLiteral("Card") << QStringLiteral("0")));

    LogCapture log;
    QVERIFY(store.updateaccname(QStringLiteral("Cash"), QStringLiteral("Purse")));
    QVERIFY(log.contains(QStringLiteral(
        "Rename the data sheet to complete and update the account properties  of the corresponding account name")));
    // After the rename no object named Cash is left, and Purse takes Cash's place in the account
    // list.
    QCOMPARE(TestBook::value("SELECT COUNT(*) FROM sqlite_master WHERE name = 'Cash'").toInt(), 0);
    QCOMPARE(store.accnamelist(), QStringList({"", "Purse", "Card", "Loan"}));
    // Cash's own record now names Purse, and Card's link to it follows, while Loan, which never
    // pointed at Cash, is untouched.
    QCOMPARE(rows("SELECT ID, AccName, AccNamID FROM Purse ORDER BY ID"), QStringList({"0|Purse|-1", "1|Card|0"}));
    QCOMPARE(rows("SELECT AccName, AccNamID FROM Card"), QStringList{"Purse|1"});
    QCOMPARE(rows("SELECT AccName, AccNamID FROM Loan"), QStringList{"Loan|-1"});
    QCOMPARE(rows("SELECT AccName, AccNamID FROM Vek_PurchaseType"), QStringList{"Purse|1"});
    // Only the slip that pointed at Cash is renamed; the one pointing at Card keeps "Card|0".
    QCOMPARE(rows("SELECT AccName, AccNamID FROM Vek_SwipeTheCard ORDER BY ID"), QStringList({"Purse|1", "Card|0"}));
    // The pair still works as a pair under the new name.
    QVERIFY(store.del(QStringLiteral("Card"), 0));
    QCOMPARE(TestBook::column("SELECT ID FROM Purse"), QStringList{"0"});
}

// Clashes are compared ignoring case, so even renaming Cash to "CASH" is refused.
void TestStoreAccounts::renameRefused_data()
{
    QTest::addColumn<QString>("newName");
    QTest::newRow("existing account") << "Card";
    QTest::newRow("existing account, other case") << "card";
    QTest::newRow("own name, other case") << "CASH";
    QTest::newRow("system table") << "Vek_BankName";
    QTest::newRow("empty") << "";
    QTest::newRow("digit first") << "1st";
    QTest::newRow("sqlite prefix") << "sqlite_x";
    QTest::newRow("group marker first") << "_Cash";
}

void TestStoreAccounts::renameRefused()
{
    QFETCH(QString, newName);
    TestBook book;
    QVERIFY(addAccount(QStringLiteral("Cash"), 0));
    QVERIFY(addAccount(QStringLiteral("Card"), 2));
    Database store;
    QVERIFY(store.insert(QStringLiteral("Cash"), 0, longRecord(date, 23, "10", "0", "Cash", -1)));
    // Schema names are taken before the attempt, to prove that a refused rename leaves the tables
    // as they were.
    const QStringList schema = TestBook::column("SELECT name FROM sqlite_master ORDER BY name");
    LogCapture log;
    QVERIFY(!store.updateaccname(QStringLiteral("Cash"), newName));
    QVERIFY(log.contains(QStringLiteral("Rename the data sheet did not complete")));
    QCOMPARE(TestBook::column("SELECT name FROM sqlite_master ORDER BY name"), schema);
    QCOMPARE(store.accnamelist(), QStringList({"", "Cash", "Card"}));
    QCOMPARE(rows("SELECT AccName FROM Cash"), QStringList{"Cash"});
}

// A trigger makes the last update of the rename fail, and every earlier step must then be undone:
// there is no Purse table, Cash stays in the list, and both links and the slip still name Cash.
void TestStoreAccounts::renameFailureLeavesBookUnchanged()
{
    TestBook book;
    QVERIFY(addAccount(QStringLiteral("Cash"), 0));
    QVERIFY(addAccount(QStringLiteral("Card"), 2));
    Database store;
    QVERIFY(store.insert(QStringLiteral("Cash"), 0, longRecord(date, 2, "0", "5", "Card", 0)));
    QVERIFY(store.insert(QStringLiteral("Card"), 2, longRecord(date, 2, "5", "0", "Cash", 0)));
    QStringList slipRecord(10, QStringLiteral("c"));
    QVERIFY(store.insert(slipRecord << QStringLiteral("Cash") << QStringLiteral("0")));
    QSqlQuery query;
    // The last step, the card-slip link, fails.
    SQL_OK(query, QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON Vek_SwipeTheCard "
                                 "BEGIN SELECT RAISE(ABORT,'refused'); END"));
    QVERIFY(!store.updateaccname(QStringLiteral("Cash"), QStringLiteral("Purse")));
    QCOMPARE(TestBook::value("SELECT COUNT(*) FROM sqlite_master WHERE name = 'Purse'").toInt(), 0);
    QCOMPARE(store.accnamelist(), QStringList({"", "Cash", "Card"}));
    QCOMPARE(rows("SELECT AccName, AccNamID FROM Cash"), QStringList{"Card|0"});
    QCOMPARE(rows("SELECT AccName, AccNamID FROM Card"), QStringList{"Cash|0"});
    QCOMPARE(rows("SELECT AccName FROM Vek_SwipeTheCard"), QStringList{"Cash"});
}

QTEST_GUILESS_MAIN(TestStoreAccounts)
#include "tst_store_accounts.moc"

void TestStoreAccounts::groupMarkerReason()
{
    TestBook book;
    // accountNameProblem gives the reason text for a leading underscore, and an empty string for
    // an acceptable name with the underscore inside.
    QCOMPARE(Database().accountNameProblem(QStringLiteral("_Trip")),
             QString("The account name can not start with \"_\": the account tree uses it to mark groups."));
    QCOMPARE(Database().accountNameProblem(QStringLiteral("Trip_2026")), QString());
}

// Types 0 to 2 take the new amount only when their first row is their own opening record (category
// 16, partner -1). A credit card takes it with no record at all. A first row linked to another
// account is refused with a reason, and a debit and credit account is always refused.
void TestStoreAccounts::initialAmountWithItsRecord_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("opening"); // category:income:linkId of the first row, empty for none
    QTest::addColumn<bool>("changed");
    QTest::addColumn<QString>("reason");
    QTest::newRow("cash with its opening record") << 0 << "16:100:-1" << true << "";
    QTest::newRow("passbook with its opening record") << 1 << "16:100:-1" << true << "";
    QTest::newRow("bank card with its opening record") << 2 << "16:100:-1" << true << "";
    QTest::newRow("credit card: the limit") << 3 << "" << true << "";
    QTest::newRow("opened from another account")
        << 0 << "2:100:0" << false
        << "the account has no opening record of its own (it was opened from another account or without one); "
           "change its opening record in the ledger instead.";
    QTest::newRow("debit and credit") << 4 << "" << false << "a debit and credit account has no initial amount.";
}

void TestStoreAccounts::initialAmountWithItsRecord()
{
    QFETCH(int, type);
    QFETCH(QString, opening);
    QFETCH(bool, changed);
    QFETCH(QString, reason);
    TestBook book;
    QVERIFY(addAccount(QStringLiteral("Acc"), type, QString(), QStringLiteral("100")));
    QVERIFY(addAccount(QStringLiteral("Home"), 0));
    Database store;
    if (!opening.isEmpty()) {
        // opening splits into category, income and partner ID; partner -1 writes the row under the
        // account's own name, and any other value names "Home".
        const QStringList f = opening.split(':');
        QVERIFY(store.insert(QStringLiteral("Acc"), type,
                             longRecord(date, f.at(0).toInt(), f.at(1), "0",
                                        f.at(2) == "-1" ? QStringLiteral("Acc") : QStringLiteral("Home"),
                                        f.at(2).toInt())));
    }
    // A later record keeps its amount.
    QVERIFY(store.insert(QStringLiteral("Acc"), type, longRecord(date, 20, "7", "0", "Acc", -1)));
    // All rows are taken before the change, to prove that only the opening row moves.
    const QStringList before = rows("SELECT * FROM Acc ORDER BY ID");
    QString problem;
    // The amount is passed in cents: 250050 cents is 2500.5, which is what InitAcc must read when
    // the change is made, and problem must carry the row's reason otherwise.
    QCOMPARE(store.updateaccinit(QStringLiteral("Acc"), 250050, &problem), changed);
    QCOMPARE(problem, reason);
    QCOMPARE(rows("SELECT InitAcc FROM Vek_AccProp WHERE AccName = 'Acc'"),
             QStringList{changed ? "2500.5" : "100"});
    QStringList after = before;
    if (changed && !opening.isEmpty())
        after[0] = before.at(0).section('|', 0, 2) + "|2500.5|0|" + before.at(0).section('|', 5);
    QCOMPARE(rows("SELECT * FROM Acc ORDER BY ID"), after);
}
