/*
 * Qt Test suite for the store's person, bank-branch and logo methods, run against a fresh book in
 * each test. Each test builds a TestBook first and a Database after it, then checks results both
 * through the store's own getters and through raw SQL read back with rows and TestBook::value.
 * LogCapture gathers the store's log lines so that refused or failed calls can be matched by text.
 * The failures test drops the tables between these two steps, so every store call meets a missing
 * table.
 */
#include <QPainter>
#include <QtTest>

#include "store/database.h"
#include "storetest.h"
#include "testsupport.h"

class TestStorePersons : public QObject
{
    Q_OBJECT
private slots:
    void persons();
    void banksAndBranches();
    void branchOfTheNamedBank();
    void deleteRefusedWhileAccountsUseIt();
    void textIsStoredAsTyped_data();
    void textIsStoredAsTyped();
    void logoRoundTrip();
    void failures();
};

namespace {

// The list with its entries after the leading empty one in sorted order (the
// bank names come in the order the query yields them).
QStringList sortedTail(QStringList list)
{
    // Starts one past the first entry, so the list must hold at least one entry; the leading empty
    // entry stays in front.
    std::sort(list.begin() + 1, list.end());
    return list;
}

} // namespace

void TestStorePersons::persons()
{
    // The TestBook must exist before the Database, because the failures test drops its tables
    // between the two and the store then meets the missing tables.
    TestBook book;
    Database store;
    QVERIFY(store.personnew(QStringLiteral("Ann"), QStringLiteral("self")));
    QVERIFY(store.personnew(QStringLiteral("Bob"), QStringLiteral("son")));
    // IDs start at 0, and the fourth column holds the same number as the ID in both rows.
    QCOMPARE(rows("SELECT * FROM Vek_AccOwners ORDER BY ID"), QStringList({"0|Ann|self|0", "1|Bob|son|1"}));
    QCOMPARE(store.person(1), QStringList({"1", "Bob", "son", "1"}));
    // An ID with no row gives an empty list rather than a row of blanks.
    QCOMPARE(store.person(7), QStringList());
    QVERIFY(store.personmodify(QStringLiteral("Robert"), QStringLiteral("first son"), 1));
    QCOMPARE(store.person(1), QStringList({"1", "Robert", "first son", "1"}));
    QVERIFY(store.persondel(0));
    // With ID 0 deleted only ID 1 is left, and the newcomer takes 2, one past the highest, instead
    // of filling the gap at 0.
    QVERIFY(store.personnew(QStringLiteral("Cid"), QStringLiteral("friend")));
    QCOMPARE(store.person(2), QStringList({"2", "Cid", "friend", "2"}));
    QVERIFY(store.persondel(2));
    // A deleted last row frees its ID.
    QVERIFY(store.personnew(QStringLiteral("Dee"), QString()));
    // After ID 2 is deleted the highest is 1 again, so 2 is handed out once more; the null
    // relation comes back as an empty field.
    QCOMPARE(store.person(2), QStringList({"2", "Dee", "", "2"}));
    // A null QString is written as empty text, not as SQL NULL.
    QCOMPARE(TestBook::value("SELECT typeof(relation) FROM Vek_AccOwners WHERE ID = 2").toString(),
             QStringLiteral("text"));
}

void TestStorePersons::banksAndBranches()
{
    TestBook book;
    Database store;
    // Even with no banks the list holds one empty entry in front.
    QCOMPARE(store.banklist(), QStringList{QString()});
    QVERIFY(store.banknew(QStringLiteral("First Bank"), QStringLiteral("North"), "555-1", "Mr North", 3));
    QVERIFY(store.banknew(QStringLiteral("First Bank"), QStringLiteral("South"), "555-2", "Ms South", 3));
    QVERIFY(store.banknew(QStringLiteral("Second Bank"), QStringLiteral("Main street"), "555-3", "Desk", 4));
    // Two branches of First Bank give a single name entry.
    QCOMPARE(store.banklist(), QStringList({"", "First Bank", "Second Bank"}));
    QCOMPARE(store.bankaddlist(QStringLiteral("First Bank")), QStringList({"", "North", "South"}));
    // An unknown bank still gets the leading empty entry, with no branches after it.
    QCOMPARE(store.bankaddlist(QStringLiteral("Nope")), QStringList{QString()});
    QCOMPARE(store.bankaddidinfo(QStringLiteral("First Bank"), QStringLiteral("South")), 1);
    // No matching branch gives 0, the same value the row with ID 0 gives.
    QCOMPARE(store.bankaddidinfo(QStringLiteral("First Bank"), QStringLiteral("Nowhere")), 0);
    QCOMPARE(store.bankaddtxtinfo(2), QStringLiteral("Main street"));
    // An ID with no row gives a null string.
    QCOMPARE(store.bankaddtxtinfo(9), QString());
    // Field order is ID, bank name, logo ID, address, then the two text fields in the order
    // banknew takes them.
    QCOMPARE(store.bankinfo(1), QStringList({"1", "First Bank", "3", "South", "555-2", "Ms South"}));
    // The logo argument is stored as an integer, not as text.
    QCOMPARE(rows("SELECT typeof(tLogo) FROM Vek_BankName WHERE ID = 1"), QStringList{"integer"});
    // Arguments are name, address, the two text fields, logo ID, and last the ID of the row to
    // change.
    QVERIFY(store.bankmodify(QStringLiteral("Third Bank"), QStringLiteral("East"), "1", "2", 5, 1));
    QCOMPARE(store.bankinfo(1), QStringList({"1", "Third Bank", "5", "East", "1", "2"}));
    QVERIFY(store.bankdel(0));
    // Row 0 (First Bank, North) is gone and row 1 now reads Third Bank; the query gives names in
    // no fixed order, so the tail is sorted before comparing.
    QCOMPARE(sortedTail(store.banklist()), QStringList({"", "Second Bank", "Third Bank"}));
    QCOMPARE(store.bankinfo(0), QStringList());
}

void TestStorePersons::branchOfTheNamedBank()
{
    TestBook book;
    Database store;
    // A logo ID of -1 is used where no logo is meant.
    QVERIFY(store.banknew(QStringLiteral("First Bank"), QStringLiteral("Main street"), "555-1", QString(), -1));
    QVERIFY(store.banknew(QStringLiteral("Second Bank"), QStringLiteral("Main street"), "555-2", QString(), -1));
    QVERIFY(store.banknew(QStringLiteral("First Bank"), QStringLiteral("Harbour"), "555-3", QString(), -1));
    // The same address at two banks: each bank finds its own branch.
    QCOMPARE(store.bankaddidinfo(QStringLiteral("First Bank"), QStringLiteral("Main street")), 0);
    QCOMPARE(store.bankaddidinfo(QStringLiteral("Second Bank"), QStringLiteral("Main street")), 1);
    // Harbour exists only at First Bank (ID 2), so Second Bank with Harbour finds nothing and
    // gives 0.
    QCOMPARE(store.bankaddidinfo(QStringLiteral("Second Bank"), QStringLiteral("Harbour")), 0);
}

// A person or branch that an account names keeps its row and its ID, so a
// newcomer cannot take the account over; unused ones are deleted as before.
void TestStorePersons::deleteRefusedWhileAccountsUseIt()
{
    TestBook book;
    Database store;
    QVERIFY(store.personnew(QStringLiteral("Ann"), QStringLiteral("self")));
    QVERIFY(store.personnew(QStringLiteral("Bob"), QStringLiteral("son")));
    QVERIFY(store.banknew(QStringLiteral("City Bank"), QStringLiteral("North"), QString(), QString(), -1));
    QVERIFY(store.banknew(QStringLiteral("City Bank"), QStringLiteral("South"), QString(), QString(), -1));
    // The second argument is the account type; 2 and 0 are the bank card and cash layouts.
    QVERIFY(addAccount(QStringLiteral("Card"), 2));
    QVERIFY(addAccount(QStringLiteral("Tin"), 0));
    QSqlQuery query;
    // Card names person 1 and branch 1 of City Bank; Tin names person 1 only, so person 1 has two
    // uses and branch 1 has one.
    SQL_OK(query, QStringLiteral("UPDATE Vek_AccProp SET AccOwnersID = 1, Bank = 'City Bank', BankAddID = 1 "
                                 "WHERE AccName = 'Card'"));
    SQL_OK(query, QStringLiteral("UPDATE Vek_AccProp SET AccOwnersID = 1 WHERE AccName = 'Tin'"));

    LogCapture log;
    QCOMPARE(store.personuses(1), 2);
    // A refused delete returns false, and the log line gives the count of accounts.
    QVERIFY(!store.persondel(1));
    QVERIFY(log.contains(QStringLiteral("delete personnel record 1 refused: 2 accounts belong to the person")));
    QCOMPARE(store.bankuses(1), 1);
    QVERIFY(!store.bankdel(1));
    QVERIFY(log.contains(QStringLiteral("delete bank record 1 refused: 1 accounts use the branch")));

    // Newcomers take fresh IDs; the accounts still name Bob and South.
    QVERIFY(store.personnew(QStringLiteral("Cid"), QStringLiteral("friend")));
    QVERIFY(store.banknew(QStringLiteral("City Bank"), QStringLiteral("East"), QString(), QString(), -1));
    QCOMPARE(store.accperson(QStringLiteral("Card")), QStringLiteral("Bob"));
    QCOMPARE(store.accperson(QStringLiteral("Tin")), QStringLiteral("Bob"));
    QCOMPARE(store.bankaddtxtinfo(1), QStringLiteral("South"));

    // Tin has no bank: its branch 0 is no use of the branch with ID 0.
    QCOMPARE(store.bankuses(0), 0);
    // With no account using it, branch 0 (North) goes.
    QVERIFY(store.bankdel(0));
    QCOMPARE(store.personuses(2), 0);
    QVERIFY(store.persondel(2));
    // Persons Ann (0) and Bob (1) remain; branches South (1) and East (2) remain.
    QCOMPARE(rows("SELECT ID FROM Vek_AccOwners ORDER BY ID"), QStringList({"0", "1"}));
    QCOMPARE(rows("SELECT ID FROM Vek_BankName ORDER BY ID"), QStringList({"1", "2"}));

    // Once no account names them any more they go like any other.
    SQL_OK(query, QStringLiteral("UPDATE Vek_AccProp SET AccOwnersID = 0, Bank = 'City Bank', BankAddID = 2"));
    QVERIFY(store.persondel(1));
    QVERIFY(store.bankdel(1));
    // Both accounts now name City Bank with branch 2.
    QCOMPARE(store.bankuses(2), 2);
}

void TestStorePersons::textIsStoredAsTyped_data()
{
    QTest::addColumn<QString>("text");
    // Each row holds text that would break a statement built by pasting strings: quotes, arg
    // placeholders, a backslash and a complete SQL fragment.
    QTest::newRow("apostrophe") << "O'Brien's";
    QTest::newRow("placeholders") << "%1 %2";
    QTest::newRow("quote and backslash") << "\"x\" \\ y";
    QTest::newRow("injection") << "x'); DELETE FROM Vek_BankName; --";
}

void TestStorePersons::textIsStoredAsTyped()
{
    QFETCH(QString, text);
    TestBook book;
    Database store;
    QVERIFY(store.personnew(text, text));
    QCOMPARE(store.person(0), QStringList({"0", text, text, "0"}));
    // The same text goes into all four text fields of the branch, with logo 0.
    QVERIFY(store.banknew(text, text, text, text, 0));
    QVERIFY(store.banknew(QStringLiteral("Other"), QStringLiteral("Elsewhere"), QString(), QString(), 0));
    // The bank names come in no fixed order, so both sides have their tail sorted.
    QCOMPARE(sortedTail(store.banklist()), sortedTail({"", text, "Other"}));
    QCOMPARE(store.bankaddlist(text), QStringList({"", text}));
    // The text bank was written first and has ID 0; Other has ID 1.
    QCOMPARE(store.bankaddidinfo(text, text), 0);
    QCOMPARE(store.bankaddidinfo(QStringLiteral("Other"), QStringLiteral("Elsewhere")), 1);
    // The change path has to keep the text as typed as well; doubling it shows the new value was
    // written.
    QVERIFY(store.personmodify(text + text, text, 0));
    QCOMPARE(store.person(0).at(1), text + text);
}

void TestStorePersons::logoRoundTrip()
{
    TestBook book;
    Database store;
    QPixmap picture(24, 16);
    // A white picture with a coloured rectangle, so the round trip is checked on content that is
    // not uniform.
    picture.fill(Qt::white);
    {
        // The painter sits in its own scope so that painting is finished before the pixmap is
        // stored.
        QPainter painter(&picture);
        painter.fillRect(2, 3, 10, 8, QColor(200, 30, 40));
    }
    // The first logo gets ID 0, and the description is stored as typed, placeholder included.
    QCOMPARE(store.logoadd(picture, QStringLiteral("First Bank's logo %1")), 0);
    QCOMPARE(TestBook::value("SELECT desc FROM Vek_Logo WHERE ID = 0").toString(),
             QStringLiteral("First Bank's logo %1"));

    QPixmap shown;
    QVERIFY(store.banklogo(&shown, 0));
    // Both sides are converted to one format, so the comparison is about pixels and not about the
    // format in which the stored copy comes back.
    QCOMPARE(shown.toImage().convertToFormat(QImage::Format_RGB32),
             picture.toImage().convertToFormat(QImage::Format_RGB32));

    // A null pixmap can be stored; it gets the next ID, 1, and reads back null.
    QCOMPARE(store.logoadd(QPixmap(), QString()), 1);
    QVERIFY(store.banklogo(&shown, 1));
    QVERIFY(shown.isNull());

    QPixmap other(8, 8);
    other.fill(Qt::blue);
    // Arguments are the new picture, the new description, then the ID of the row.
    QVERIFY(store.logomodify(other, QStringLiteral("changed"), 1));
    QVERIFY(store.banklogo(&shown, 1));
    QCOMPARE(shown.size(), QSize(8, 8));
    QCOMPARE(TestBook::value("SELECT desc FROM Vek_Logo WHERE ID = 1").toString(), QStringLiteral("changed"));

    // No row with that ID: an empty picture.
    QVERIFY(store.banklogo(&shown, 9));
    QVERIFY(shown.isNull());
}

void TestStorePersons::failures()
{
    TestBook book;
    QSqlQuery query;
    // The tables go after TestBook set them up and before the Database is built, so every call
    // below fails at its first query.
    SQL_OK(query, QStringLiteral("DROP TABLE Vek_AccOwners"));
    SQL_OK(query, QStringLiteral("DROP TABLE Vek_BankName"));
    SQL_OK(query, QStringLiteral("DROP TABLE Vek_Logo"));
    Database store;
    LogCapture log;
    // A failed write returns false and logs the command name followed by the driver's error.
    QVERIFY(!store.personnew(QStringLiteral("Ann"), QString()));
    QVERIFY(log.contains(QStringLiteral("New staff records command failedd:")));
    QCOMPARE(store.person(0), QStringList());
    QVERIFY(log.contains(QStringLiteral("Back to personnel information failedd:")));
    QVERIFY(!store.banknew(QStringLiteral("B"), QString(), QString(), QString(), 0));
    QVERIFY(log.contains(QStringLiteral("New Banking Directive record instruction failedd:")));
    // A failed read gives an empty list, without the leading empty entry that an empty table
    // gives.
    QCOMPARE(store.banklist(), QStringList());
    QCOMPARE(store.bankaddidinfo(QStringLiteral("x"), QStringLiteral("x")), 0);
    // bankdel fails at its first step, counting the accounts that use the branch, and that is the
    // line it logs.
    QVERIFY(!store.bankdel(0));
    QVERIFY(log.contains(QStringLiteral("Count the accounts of a bank failedd:")));
    QVERIFY(!store.persondel(0));
    QVERIFY(log.contains(QStringLiteral("delete personnel record command failed:")));
    QPixmap kept(4, 4);
    kept.fill(Qt::green);
    // A failed logo insert returns -1; the log line names the ID lookup step.
    QCOMPARE(store.logoadd(kept, QString()), -1);
    QVERIFY(log.contains(QStringLiteral("get logo ID error: ")));
    QVERIFY(!store.banklogo(&kept, 0));
    // A failed read leaves the caller's pixmap as it was.
    QCOMPARE(kept.size(), QSize(4, 4));
}

// QTEST_MAIN rather than the guiless variant, because QPixmap needs a GUI application object.
QTEST_MAIN(TestStorePersons)
#include "tst_store_persons.moc"
