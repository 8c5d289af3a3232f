/*
 * Exercises the category store of Database against the Vek_ItemOfInExp table: new expense and
 * income groups, subcategories, moves, deletes, lookups and the category list, plus the log text
 * written when queries fail. Each test builds its own TestBook fixture first and a Database
 * afterwards. Results are checked both through Database's return values and by querying the table
 * directly. Expected rows join six fields with "|": hierarchy (the group number), name, Type (0
 * for expense, 1 for income), description, Other and Mark. Failure tests add a trigger or drop the
 * table before the Database is created, and match log lines character for character.
 */
#include <QtTest>

#include "support/msgbox.h"
#include "store/database.h"
#include "storetest.h"
#include "testsupport.h"

class TestStoreCategories : public QObject
{
    Q_OBJECT
private slots:
    void newExpenseGroups();
    void newIncomeGroup();
    void incomeGroupAfterExpenseGroupIsANewGroup();
    void expenseGroupAfterMovedIncomeRow();
    void expenseGroupFailureLeavesTableUnchanged();
    void subcategory_data();
    void subcategory();
    void moveJoinsParentGroup();
    void readAndDelete();
    void deleteRefusedWhileRecordsUseIt_data();
    void deleteRefusedWhileRecordsUseIt();
    void deleteRefusedWhileGroupHasMembers();
    void lookups();
    void categoryList_data();
    void categoryList();
    void failingQueries();
};

namespace {

// Returns one category's row in the order the tests compare it: hierarchy, name, Type,
// Description, Other, Mark.
QStringList category(int id)
{
    return rows(QStringLiteral("SELECT hierarchy, ItemName, Type, Description, Other, Mark FROM Vek_ItemOfInExp "
                               "WHERE ID = %1")
                    .arg(id));
}

// Lists the sorted distinct group numbers of income rows from ID 17 upward, so a test can see the
// whole income block shift by one when an expense group is inserted before it.
QStringList incomeGroups()
{
    return TestBook::column("SELECT DISTINCT hierarchy FROM Vek_ItemOfInExp WHERE Type = 1 AND ID >= 17 ORDER BY 1");
}

// Builds the decimal strings from..to inclusive, e.g. range(22, 35) gives the 14 strings "22" to
// "35"; from > to gives an empty list.
QStringList range(int from, int to)
{
    QStringList out;
    for (int i = from; i <= to; ++i)
        out << QString::number(i);
    return out;
}

} // namespace

void TestStoreCategories::newExpenseGroups()
{
    TestBook book;
    Database store;
    // The new expense group takes number 21, after the expense groups, and pushes every income
    // group one higher, so wages (ID 94) now sits in group 22.
    QVERIFY(store.itemdec(QStringLiteral("pets"), QStringLiteral("Pet food; vet")));
    QCOMPARE(category(108), QStringList{"21|pets|0|Pet food; vet|0|1"});
    QCOMPARE(incomeGroups(), range(22, 35));
    QCOMPARE(TestBook::value("SELECT hierarchy FROM Vek_ItemOfInExp WHERE ID = 94").toInt(), 22);
    // Apostrophes, quotes and a percent sign must be stored verbatim; this second group takes 22
    // and pushes the income block to 23..36, while food (ID 17) stays in group 1.
    QVERIFY(store.itemdec(QStringLiteral("O'Brien's club"), QStringLiteral("100% \"fun\"")));
    QCOMPARE(category(109), QStringList{"22|O'Brien's club|0|100% \"fun\"|0|1"});
    QCOMPARE(incomeGroups(), range(23, 36));
    QCOMPARE(TestBook::value("SELECT hierarchy FROM Vek_ItemOfInExp WHERE ID = 17").toInt(), 1);
}

void TestStoreCategories::newIncomeGroup()
{
    TestBook book;
    Database store;
    // "%1" in the description must come back literally; the income group takes 35, one past the
    // last income group, with Type and Other both 1.
    QVERIFY(store.iteminc(QStringLiteral("royalties"), QStringLiteral("%1 per book")));
    QCOMPARE(category(108), QStringList{"35|royalties|1|%1 per book|1|1"});
}

void TestStoreCategories::incomeGroupAfterExpenseGroupIsANewGroup()
{
    TestBook book;
    Database store;
    QVERIFY(store.itemdec(QStringLiteral("pets"), QString()));
    // bread joins the pets group just created and takes ID 109, so royalties becomes ID 110.
    QVERIFY(store.itemfrom({QStringLiteral("-food"), QString(), QStringLiteral("bread"), QString(), QString()}));
    QVERIFY(store.iteminc(QStringLiteral("royalties"), QString()));
    // The new income group follows every existing group and joins none.
    QCOMPARE(category(110), QStringList{"36|royalties|1||1|1"});
    // No other row may share royalties' group number.
    QCOMPARE(TestBook::value("SELECT COUNT(*) FROM Vek_ItemOfInExp WHERE hierarchy = 36").toInt(), 1);
}

void TestStoreCategories::expenseGroupAfterMovedIncomeRow()
{
    TestBook book;
    Database store;
    // wages (ID 94, the lowest income ID) joins the bonus group (24).
    QVERIFY(store.itemmove({"94", "21", "wages", "1", "Remuneration", "1", "0", "+bonus"}));
    QVERIFY(store.itemdec(QStringLiteral("pets"), QString()));
    // The new group sits between the expense and the income groups and
    // shares its number with no other row.
    QCOMPARE(category(108), QStringList{"22|pets|0||0|1"});
    QCOMPARE(TestBook::value("SELECT COUNT(*) FROM Vek_ItemOfInExp WHERE hierarchy = 22").toInt(), 1);
    // Income groups now start at 23, one above pets.
    QCOMPARE(TestBook::value("SELECT MIN(hierarchy) FROM Vek_ItemOfInExp WHERE Type = 1 AND ID >= 17").toInt(), 23);
    // wages and ID 97 must still share a group after the renumbering, so the earlier move is kept.
    QCOMPARE(TestBook::value("SELECT hierarchy FROM Vek_ItemOfInExp WHERE ID = 94").toInt(),
             TestBook::value("SELECT hierarchy FROM Vek_ItemOfInExp WHERE ID = 97").toInt());
}

void TestStoreCategories::expenseGroupFailureLeavesTableUnchanged()
{
    TestBook book;
    // Snapshot of every row, compared at the end to show no partial renumbering is left behind.
    const QStringList before = rows("SELECT * FROM Vek_ItemOfInExp ORDER BY ID");
    QSqlQuery query;
    // The moves run from the last income row to the first; the first one fails.
    SQL_OK(query, QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON Vek_ItemOfInExp WHEN OLD.ID = 94 "
                                 "BEGIN SELECT RAISE(ABORT,'refused'); END"));
    Database store;
    LogCapture log;
    // ID 94 is moved last, so the earlier moves have already run and must be undone for the table
    // to match the snapshot.
    QVERIFY(!store.itemdec(QStringLiteral("pets"), QString()));
    // The log line is matched verbatim, including the trigger's message after the colon.
    QVERIFY(log.contains(
        QStringLiteral("Add a category type of expenditure item ID of income after the move failedd:refused")));
    QCOMPARE(rows("SELECT * FROM Vek_ItemOfInExp ORDER BY ID"), before);
}

void TestStoreCategories::subcategory_data()
{
    // parent is an entry as the category list shows it: a sign for the type and four spaces for a
    // member; stored is the new category's expected row.
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QString>("stored");
    // A head gives its own group number; an indented member gives its group's number, e.g.
    // "cell-phone fee" is in group 5.
    QTest::newRow("expense group head") << "-food" << "1|snack bar|0|desc|0|1";
    QTest::newRow("income group head") << "+wages" << "21|snack bar|1|desc|1|1";
    QTest::newRow("indented member with a dash") << "-    cell-phone fee" << "5|snack bar|0|desc|0|1";
    QTest::newRow("member with an apostrophe") << "-    children's wear" << "4|snack bar|0|desc|0|1";
}

void TestStoreCategories::subcategory()
{
    QFETCH(QString, parent);
    QFETCH(QString, stored);
    TestBook book;
    Database store;
    // Only the parent, name and description are used; the second and fourth entries are ignored,
    // as their values show.
    QVERIFY(store.itemfrom({parent, QStringLiteral("ignored"), QStringLiteral("snack bar"), QStringLiteral("ignored"),
                            QStringLiteral("desc")}));
    QCOMPARE(category(108), QStringList{stored});
}

void TestStoreCategories::moveJoinsParentGroup()
{
    TestBook book;
    Database store;
    // water (ID 20, expense group 1) moves into the income group of wages.
    QVERIFY(store.itemmove({"20", "1", "water sales", "0", "sold O'Neil's water", "0", "0", "+wages"}));
    QCOMPARE(category(20), QStringList{"21|water sales|1|sold O'Neil's water|1|0"});
    // Moving under an indented expense member puts water in that member's group, 1.
    QVERIFY(store.itemmove({"20", "21", "water", "1", "back", "1", "0", "-    fish and meat"}));
    QCOMPARE(category(20), QStringList{"1|water|0|back|0|0"});
}

void TestStoreCategories::readAndDelete()
{
    TestBook book;
    Database store;
    // iteminfo returns the row's seven fields plus the name of its group's head; for a head such
    // as food that is its own name, and a missing ID gives an empty list.
    QCOMPARE(store.iteminfo(18), QStringList({"18", "1", "full meal", "0", "a full meal", "0", "0", "food"}));
    QCOMPARE(store.iteminfo(17).last(), QStringLiteral("food"));
    QVERIFY(store.iteminfo(66).isEmpty());

    // The store refuses and logs; the box is its caller's.
    LogCapture log;
    // ID 17 is refused as built-in and ID 0 is refused as well, so the 107 fixture rows remain.
    QVERIFY(!store.itemdel(17));
    QVERIFY(log.contains(QStringLiteral("Remove category 17 refused: it is a system built-in category")));
    QVERIFY(!store.itemdel(0));
    QCOMPARE(TestBook::value("SELECT COUNT(*) FROM Vek_ItemOfInExp").toInt(), 107);

    // The new, unused category 108 can be deleted, bringing the count back to 107; neither refusal
    // nor success opens a message box.
    QVERIFY(store.iteminc(QStringLiteral("royalties"), QString()));
    QVERIFY(store.itemdel(108));
    QCOMPARE(TestBook::value("SELECT COUNT(*) FROM Vek_ItemOfInExp").toInt(), 107);
    QCOMPARE(MsgBox::shown().size(), 0);
}

void TestStoreCategories::deleteRefusedWhileRecordsUseIt_data()
{
    // Account type codes; each run stores the same records in an account of a different type.
    QTest::addColumn<int>("type");
    QTest::newRow("cash") << 0;
    QTest::newRow("passbook") << 1;
    QTest::newRow("bank card") << 2;
    QTest::newRow("debit and credit") << 4;
}

// The newest category's ID would be free again after a delete, and the next
// new category would take over every record that still names it.
void TestStoreCategories::deleteRefusedWhileRecordsUseIt()
{
    QFETCH(int, type);
    TestBook book;
    Database store;
    QVERIFY(addAccount(QStringLiteral("Wallet"), 0));
    QVERIFY(addAccount(QStringLiteral("Other's"), type));
    QVERIFY(store.itemfrom({QStringLiteral("-life"), QString(), QStringLiteral("pets"), QString(), QString()}));
    QCOMPARE(store.itemname(108), QStringLiteral("pets"));
    // Two records in the "Other's" account name category 108.
    for (int i = 0; i < 2; ++i)
        QVERIFY(store.insert(QStringLiteral("Other's"), type,
                             longRecord(QStringLiteral("2026-01-02 00:00:00"), 108, QStringLiteral("0"),
                                        QStringLiteral("4.5"), QStringLiteral("Other's"), -1)));

    LogCapture log;
    int records = -1;
    int children = -1;
    // itemuses returns records plus subcategories and fills the optional counters; here 2 + 0.
    QCOMPARE(store.itemuses(108, &records, &children), 2);
    QCOMPARE(records, 2);
    QCOMPARE(children, 0);
    QVERIFY(!store.itemdel(108));
    QVERIFY(log.contains(QStringLiteral("Remove category 108 refused: 2 records and 0 subcategories use it")));
    QCOMPARE(MsgBox::shown().size(), 0);

    // The next category gets a fresh ID; the records keep their name.
    QVERIFY(store.itemfrom({QStringLiteral("-life"), QString(), QStringLiteral("toys"), QString(), QString()}));
    QCOMPARE(store.itemname(109), QStringLiteral("toys"));
    // The records still resolve to pets, not to toys.
    QCOMPARE(TestBook::column(QStringLiteral("SELECT DISTINCT c.ItemName FROM \"Other's\" AS r JOIN Vek_ItemOfInExp "
                                             "AS c ON c.ID = r.ItemOfInExp")),
             QStringList{"pets"});

    // Unused categories still go, and so does pets once its records are gone.
    QVERIFY(store.itemdel(109));
    QSqlQuery query;
    // Empties the account table directly so pets has no users left.
    SQL_OK(query, QStringLiteral("DELETE FROM \"Other's\""));
    QCOMPARE(store.itemuses(108), 0);
    QVERIFY(store.itemdel(108));
    QCOMPARE(store.iteminfo(108), QStringList());
}

void TestStoreCategories::deleteRefusedWhileGroupHasMembers()
{
    TestBook book;
    Database store;
    // royalties is ID 108, books 109 and songs 110.
    QVERIFY(store.iteminc(QStringLiteral("royalties"), QString()));
    QVERIFY(store.itemfrom({QStringLiteral("+royalties"), QString(), QStringLiteral("books"), QString(), QString()}));
    QVERIFY(store.itemfrom({QStringLiteral("+royalties"), QString(), QStringLiteral("songs"), QString(), QString()}));
    int records = -1;
    int children = -1;
    // children counts the other rows in 108's group; no records use it.
    QCOMPARE(store.itemuses(108, &records, &children), 2);
    QCOMPARE(records, 0);
    QCOMPARE(children, 2);
    // Without its head the group would be named after books.
    QVERIFY(!store.itemdel(108));
    QCOMPARE(store.iteminfo(109).last(), QStringLiteral("royalties"));
    // Members head nothing.
    QCOMPARE(store.itemuses(110), 0);
    // Members go first; the head can be deleted only once its group is empty.
    QVERIFY(store.itemdel(110));
    QVERIFY(store.itemdel(109));
    QVERIFY(store.itemdel(108));
}

void TestStoreCategories::lookups()
{
    TestBook book;
    Database store;
    // itemidlist gives the IDs in one group as strings, e.g. group 3 holds 33 to 39; an unknown
    // group gives an empty list.
    QCOMPARE(store.itemidlist(3), range(33, 39));
    QCOMPARE(store.itemidlist(99), QStringList());
    // itemidaction gives ID, Type and group number for a name; an apostrophe is matched literally,
    // and an unknown name gives three empty strings rather than an empty list.
    QCOMPARE(store.itemidaction(QStringLiteral("food")), QStringList({"17", "0", "1"}));
    QCOMPARE(store.itemidaction(QStringLiteral("wages")), QStringList({"94", "1", "21"}));
    QCOMPARE(store.itemidaction(QStringLiteral("mans'wear")), QStringList({"42", "0", "4"}));
    QCOMPARE(store.itemidaction(QStringLiteral("no such")), QStringList({"", "", ""}));
    // itemname returns the name in its stored case; a missing ID gives a null string.
    QCOMPARE(store.itemname(55), QStringLiteral("gas Fee"));
    QCOMPARE(store.itemname(66), QString());
}

void TestStoreCategories::categoryList_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("head");
    // Mode 0 puts nine system entries before food, giving 99 entries against 90 for mode 1.
    QTest::newRow("with system rows") << 0 << 99
                                      << QStringList{"+Deposit", "-Withdrawal", "-Transfer", "-SwipeTheCard",
                                                     "-Other services", "-Loan", "+Receivables", "+Borrow",
                                                     "-Open account", "-food", "-    full meal"};
    QTest::newRow("user categories") << 1 << 90 << QStringList{"-food", "-    full meal", "-    fast food"};
}

void TestStoreCategories::categoryList()
{
    QFETCH(int, mode);
    QFETCH(int, count);
    QFETCH(QStringList, head);
    TestBook book;
    Database store;
    // Each entry is the type sign, four spaces for a member, then the name; "-Payment" appears in
    // neither mode.
    const QStringList entries = store.itemofinexplist(mode);
    QCOMPARE(entries.size(), count);
    QCOMPARE(entries.mid(0, head.size()), head);
    QVERIFY(entries.contains(QStringLiteral("-    cell-phone fee")));
    QVERIFY(entries.contains(QStringLiteral("-education")));
    QCOMPARE(entries.last(), QStringLiteral("+other income"));
    QVERIFY(!entries.contains(QStringLiteral("-Payment")));
    // A subcategory added later is listed inside its group, after the head.
    QVERIFY(store.itemfrom({QStringLiteral("-life"), QString(), QStringLiteral("soap"), QString(), QString()}));
    const QStringList after = store.itemofinexplist(mode);
    QCOMPARE(after.indexOf(QStringLiteral("-    soap")), after.indexOf(QStringLiteral("-    tobacco and wine")) + 1);
}

void TestStoreCategories::failingQueries()
{
    TestBook book;
    QSqlQuery query;
    // The table is dropped before the Database is created, so every call below fails in its query.
    SQL_OK(query, QStringLiteral("DROP TABLE Vek_ItemOfInExp"));
    Database store;
    LogCapture log;
    // Lookups return the sentinel {"-1"}, unlike the three empty strings for an unknown name,
    // while the full list returns an empty list.
    QCOMPARE(store.itemidaction(QStringLiteral("food")), QStringList{"-1"});
    QVERIFY(log.contains(QStringLiteral("category id,heri,type get error:-->")));
    QCOMPARE(store.itemidlist(1), QStringList{"-1"});
    QVERIFY(log.contains(QStringLiteral("get category id list error: ")));
    QCOMPARE(store.itemofinexplist(0), QStringList());
    QVERIFY(log.contains(QStringLiteral("get all Category error:: ")));
    // Each write returns false and logs its own message prefix.
    QVERIFY(!store.iteminc(QStringLiteral("x"), QString()));
    QVERIFY(log.contains(QStringLiteral("Add a category of income type failedd:")));
    QVERIFY(!store.itemdec(QStringLiteral("x"), QString()));
    QVERIFY(log.contains(QStringLiteral("Add a category type of expenditure failedd:")));
    QVERIFY(!store.itemfrom({QStringLiteral("-food"), QString(), QStringLiteral("x"), QString(), QString()}));
    QVERIFY(log.contains(QStringLiteral("Add a category subordinate type failedd:")));
    // The move fails at its query too and logs its own message.
    QVERIFY(!store.itemmove({"20", "", "x", "", "", "", "", "-food"}));
    QVERIFY(log.contains(QStringLiteral("Repair category information failedd:")));
}

QTEST_MAIN(TestStoreCategories)
#include "tst_store_categories.moc"
