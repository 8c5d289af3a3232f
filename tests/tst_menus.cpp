/*
 * Exercises the account tree model, the icon list and the three sortable list models against a
 * fresh test book. Each test builds its own TestBook, seeds rows with plain SQL, then drives a
 * model through set(), setQuery() or sort() and reads back texts, icons and the last statement
 * run. Icons are compared as 16x16 images rendered from the compiled-in resources, so initTestCase
 * must register those resources before any test loads one. The helpers in the anonymous namespace
 * read models only through the QAbstractItemModel interface, so the same helper serves the tree
 * and the list models.
 */
#include <QIcon>
#include <QSqlQuery>
#include <QtTest>

#include "models/custommodelmenu.h"
#include "models/sqlquerymodelitem.h"
#include "models/sqlquerymodelorgan.h"
#include "models/sqlquerymodelperson.h"
#include "testsupport.h"

namespace {

// An account property row as the new-account dialog leaves it.
bool addProperty(int id, const QString &name, int type, const QString &group)
{
    // A QSqlQuery built without a connection runs on the default connection, so each test creates
    // its TestBook before calling this helper.
    QSqlQuery query;
    // CloseAcc, InitAcc and AccBalances are fixed at 0; only the ID, name, type number and group
    // differ between calls.
    query.prepare(QStringLiteral("INSERT INTO Vek_AccProp(ID,AccName,accTypeID,AccGroup,CloseAcc,InitAcc,"
                                 "AccBalances) VALUES(?,?,?,?,0,0,0)"));
    query.addBindValue(id);
    query.addBindValue(name);
    query.addBindValue(type);
    query.addBindValue(group);
    // exec() returns false on any failed insert; callers wrap the call in QVERIFY so a failed seed
    // stops the test instead of going on to check an empty tree.
    return query.exec();
}

// Icons are compared as rendered 16x16 images because QIcon offers no value comparison; a QVariant
// holding no icon yields an empty QIcon and so a null image.
QImage imageOf(const QVariant &icon)
{
    return icon.value<QIcon>().pixmap(16, 16).toImage();
}

QImage resourceImage(const QString &file)
{
    // Looks the file up under the :/ico/ resource prefix and renders it at the same size imageOf
    // uses, so the two images are comparable pixel for pixel.
    const QImage image = QIcon(QStringLiteral(":/ico/") + file).pixmap(16, 16).toImage();
    // A missing resource aborts the whole run; otherwise two null images would compare equal and
    // an icon check would pass on nothing.
    if (image.isNull())
        qFatal("no icon %s", qPrintable(file));
    return image;
}

// Collects the column-0 display texts of the direct children of parent; the default invalid index
// lists the top-level rows.
QStringList texts(const QAbstractItemModel &model, const QModelIndex &parent = QModelIndex())
{
    QStringList out;
    for (int r = 0; r < model.rowCount(parent); ++r)
        out << model.index(r, 0, parent).data().toString();
    return out;
}

// Collects the display texts of column c for every top-level row in model order, so a sort result
// can be compared as one list.
QStringList columnTexts(const QAbstractItemModel &model, int c)
{
    QStringList out;
    for (int r = 0; r < model.rowCount(); ++r)
        out << model.index(r, c).data().toString();
    return out;
}

} // namespace

// Each private slot is one test; a slot ending in _data supplies the rows that QTest feeds, one at
// a time, to the slot of the same name without the suffix.
class TestMenus : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void accountTreeOrder();
    void emptyBookEmptyTree();
    void accountIcons_data();
    void accountIcons();
    void iconMenu_data();
    void iconMenu();
    void listSorts_data();
    void listSorts();
    void categoryMarkTexts();
};

// Runs once before the first test and registers the resource file holding every icon that
// resourceImage loads.
void TestMenus::initTestCase()
{
    Q_INIT_RESOURCE(main);
}

// Accounts A (group Bank), B (no group) and C (group Bank), stored in that
// order: node Bank with C above A, then node B without children.
void TestMenus::accountTreeOrder()
{
    TestBook book;
    // Types 2 and 3 are the ones accountIcons maps to the bank card and credit card icons, which
    // is why the children of Bank show those icons further down.
    QVERIFY(addProperty(0, "A", 2, "Bank"));
    // An empty group makes the account a top-level node of its own rather than a child of a group
    // node.
    QVERIFY(addProperty(1, "B", 0, ""));
    QVERIFY(addProperty(2, "C", 3, "Bank"));
    custommodelmenu menu;
    menu.set();

    // The group node Bank comes first and the ungrouped B second, even though B was stored between
    // A and C.
    QCOMPARE(texts(menu), QStringList({"Bank", "B"}));
    const QModelIndex bank = menu.index(0, 0);
    QCOMPARE(texts(menu, bank), QStringList({"C", "A"}));
    QCOMPARE(menu.rowCount(menu.index(1, 0)), 0);
    // The names, and beside them the balances.
    QCOMPARE(menu.columnCount(), 2);
    // Top-level nodes carry the generic icon, an ungrouped account too.
    QCOMPARE(imageOf(bank.data(Qt::DecorationRole)), resourceImage("accountico.png"));
    QCOMPARE(imageOf(menu.index(1, 0).data(Qt::DecorationRole)), resourceImage("accountico.png"));
    // Row 0 under Bank is C, stored with type 3, hence the credit card icon; row 1 is A, stored
    // with type 2, hence the bank card icon.
    QCOMPARE(imageOf(menu.index(0, 0, bank).data(Qt::DecorationRole)), resourceImage("creditcardico.png"));
    QCOMPARE(imageOf(menu.index(1, 0, bank).data(Qt::DecorationRole)), resourceImage("bankcardico.png"));

    // Rebuilding after a clear gives the same tree, not a doubled one.
    menu.clear();
    menu.set();
    // Two top-level rows again, so the second set() did not append a second copy of the groups.
    QCOMPARE(texts(menu), QStringList({"Bank", "B"}));
    QCOMPARE(texts(menu, menu.index(0, 0)), QStringList({"C", "A"}));
}

// With nothing added to Vek_AccProp, set() must leave the model with no top-level rows at all, not
// an empty group node.
void TestMenus::emptyBookEmptyTree()
{
    TestBook book;
    custommodelmenu menu;
    menu.set();
    QCOMPARE(menu.rowCount(), 0);
}

// Maps each stored account type to the resource icon expected beside the account; type 5 shares
// the cash icon, and type 8 expects no icon at all, written as an empty name.
void TestMenus::accountIcons_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("icon");
    QTest::newRow("cash") << 0 << "cashico.png";
    QTest::newRow("passbook") << 1 << "passbookico.png";
    QTest::newRow("bank card") << 2 << "bankcardico.png";
    QTest::newRow("credit card") << 3 << "creditcardico.png";
    QTest::newRow("debit and credit") << 4 << "debitcreditico.png";
    QTest::newRow("other") << 5 << "cashico.png";
    QTest::newRow("unknown type") << 8 << "";
}

void TestMenus::accountIcons()
{
    QFETCH(int, type);
    QFETCH(QString, icon);
    TestBook book;
    // The one account is grouped, so it sits at row 0 under the single group node at row 0, which
    // is where the decoration is read.
    QVERIFY(addProperty(0, "Acc", type, "Group"));
    custommodelmenu menu;
    menu.set();
    const QVariant shown = menu.index(0, 0, menu.index(0, 0)).data(Qt::DecorationRole);
    // For an unknown type both the tree's decoration and ico() give an invalid QVariant, not an
    // empty icon.
    if (icon.isEmpty()) {
        QVERIFY(!shown.isValid());
        QVERIFY(!menu.ico("Acc").isValid());
    } else {
        QCOMPARE(imageOf(shown), resourceImage(icon));
        QCOMPARE(imageOf(menu.ico("Acc")), resourceImage(icon));
    }
    // A name that is not in the book falls back to the generic account icon, unlike an unknown
    // type on a known account, which gets none.
    QCOMPARE(imageOf(menu.ico("no such account")), resourceImage("accountico.png"));
}

// kind chooses one icon for every row of othermenu: 0 and 1 each have their own, while kind 2 gets
// none.
void TestMenus::iconMenu_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("icon");
    QTest::newRow("ratios") << 0 << "reportico.png";
    QTest::newRow("statistics") << 1 << "dot.png";
    QTest::newRow("other kind") << 2 << "";
}

void TestMenus::iconMenu()
{
    QFETCH(int, kind);
    QFETCH(QString, icon);
    // No TestBook is created here: set() receives the item texts directly.
    othermenu menu;
    const QStringList items = {"Debt to Income ratio", "Asset liability ratio", "Current ratio"};
    menu.set(items, kind);
    // Item texts keep the order in which they were handed to set().
    QCOMPARE(texts(menu), items);
    // Every row carries the same icon, or none, whatever its text.
    for (int r = 0; r < items.size(); ++r) {
        const QVariant shown = menu.index(r, 0).data(Qt::DecorationRole);
        if (icon.isEmpty())
            QVERIFY(!shown.isValid());
        else
            QCOMPARE(imageOf(shown), resourceImage(icon));
    }
}

// Columns are the list, the view column to sort, the direction, the exact statement sort() must
// leave as lastQuery(), and the column-1 texts after sorting; an empty names list skips that
// check, as for categories whose rows come from the seeded book.
void TestMenus::listSorts_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("descending");
    QTest::addColumn<QString>("statement");
    QTest::addColumn<QStringList>("names");
    // Statement "" means the sort runs nothing and the model keeps its rows.
    QTest::newRow("banks by ID") << "bank" << 0 << false << "SELECT * FROM Vek_BankName  ORDER BY ID"
                                 << QStringList{"Zeta", "Alpha", "Mid"};
    QTest::newRow("banks by name, descending")
        << "bank" << 1 << true << "SELECT * FROM Vek_BankName  ORDER BY tName DESC"
        << QStringList{"Zeta", "Mid", "Alpha"};
    // Column 3 maps to tAdd: the addresses A, B and C street belong to the banks with IDs 2, 0 and
    // 1, giving Mid, Zeta, Alpha.
    QTest::newRow("banks by address") << "bank" << 3 << false << "SELECT * FROM Vek_BankName  ORDER BY tAdd"
                                      << QStringList{"Mid", "Zeta", "Alpha"};
    // Column 6 lies past the bank list's columns, so sort() must run nothing.
    QTest::newRow("banks, no such column: no-op") << "bank" << 6 << false << "" << QStringList{};
    // For persons, view columns 0 to 2 map onto ID, aName and relation, and column 3 lies past
    // them.
    QTest::newRow("persons by name") << "person" << 1 << false
                                     << "SELECT ID, aName, relation FROM Vek_AccOwners ORDER BY aName"
                                     << QStringList{"Ann", "Bob", "Cid"};
    // Descending IDs 2, 1, 0 list the owners in reverse of their insert order.
    QTest::newRow("persons by ID, descending")
        << "person" << 0 << true << "SELECT ID, aName, relation FROM Vek_AccOwners ORDER BY ID DESC"
        << QStringList{"Ann", "Cid", "Bob"};
    // The relations me, son and wife sort alphabetically onto the owners with IDs 0, 1 and 2,
    // which keeps insert order.
    QTest::newRow("persons by relation") << "person" << 2 << false
                                         << "SELECT ID, aName, relation FROM Vek_AccOwners ORDER BY relation"
                                         << QStringList{"Bob", "Cid", "Ann"};
    QTest::newRow("persons, no such column: no-op") << "person" << 3 << false << "" << QStringList{};
    // Category statements keep only IDs of 17 and up and map view column 1 to hierarchy, 0 to ID
    // and 2 to ItemName.
    QTest::newRow("categories by level") << "category" << 1 << false
                                         << "SELECT * FROM Vek_ItemOfInExp WHERE ID>=17 ORDER BY hierarchy"
                                         << QStringList{};
    QTest::newRow("categories by ID, descending")
        << "category" << 0 << true << "SELECT * FROM Vek_ItemOfInExp WHERE ID>=17 ORDER BY ID DESC"
        << QStringList{};
    QTest::newRow("categories by name") << "category" << 2 << false
                                        << "SELECT * FROM Vek_ItemOfInExp WHERE ID>=17 ORDER BY ItemName"
                                        << QStringList{};
    // Column 7 lies past the category list's columns.
    QTest::newRow("categories, no such column: no-op") << "category" << 7 << false << "" << QStringList{};
}

// Each list sorts on the stored column shown at the position asked for; a
// position past its columns leaves the model as it was, without running a
// statement.
void TestMenus::listSorts()
{
    QFETCH(QString, list);
    QFETCH(int, column);
    QFETCH(bool, descending);
    QFETCH(QString, statement);
    QFETCH(QStringList, names);
    TestBook book;
    QSqlQuery query;
    // Removes the banks and owners already in the book so only the three rows inserted here decide
    // the order.
    SQL_OK(query, "DELETE FROM Vek_BankName");
    SQL_OK(query, "DELETE FROM Vek_AccOwners");
    // IDs 0, 1, 2 in insert order differ from both the name order and the address order, so each
    // sort gives a distinct sequence.
    SQL_OK(query, "INSERT INTO Vek_BankName VALUES(0,'Zeta',0,'B street','1','x')");
    SQL_OK(query, "INSERT INTO Vek_BankName VALUES(1,'Alpha',0,'C street','2','y')");
    SQL_OK(query, "INSERT INTO Vek_BankName VALUES(2,'Mid',0,'A street','3','z')");
    SQL_OK(query, "INSERT INTO Vek_AccOwners VALUES(0,'Bob','me','')");
    SQL_OK(query, "INSERT INTO Vek_AccOwners VALUES(1,'Cid','son','')");
    SQL_OK(query, "INSERT INTO Vek_AccOwners VALUES(2,'Ann','wife','')");

    sqlQueryModelItem items;
    sqlQueryModelPerson persons;
    sqlQueryModelOrgan banks;
    // Picks the model under test by list name; any list other than bank or person falls through to
    // the category model.
    QSqlQueryModel *model = list == "bank" ? static_cast<QSqlQueryModel *>(&banks)
                            : list == "person" ? static_cast<QSqlQueryModel *>(&persons)
                                               : static_cast<QSqlQueryModel *>(&items);
    items.setQuery();
    persons.setQuery();
    banks.setQuery();
    // Captured after setQuery() so that a no-op sort can be detected: both the statement and the
    // column-0 texts must stay as they are.
    const QString before = model->query().lastQuery();
    const QStringList rowsBefore = columnTexts(*model, 0);

    // descending chooses Qt::DescendingOrder; every other row sorts ascending.
    model->sort(column, descending ? Qt::DescendingOrder : Qt::AscendingOrder);
    if (statement.isEmpty()) {
        QCOMPARE(model->query().lastQuery(), before);
        QCOMPARE(columnTexts(*model, 0), rowsBefore);
        return;
    }
    // The statement text is compared exactly, spacing included, so any change in how sort()
    // composes it shows up here.
    QCOMPARE(model->query().lastQuery(), statement);
    // No error after the sort, so the composed statement also ran.
    QVERIFY(!model->lastError().isValid());
    if (!names.isEmpty())
        QCOMPARE(columnTexts(*model, 1), names);
    // Category rows come from the seeded book, so they are checked against direct queries on the
    // same filter instead of fixed names.
    if (list == "category") {
        QCOMPARE(model->rowCount(), TestBook::value("SELECT COUNT(*) FROM Vek_ItemOfInExp WHERE ID>=17").toInt());
        // Sorted by name, the whole column must match the database's own ORDER BY ItemName over
        // the same rows.
        if (column == 2) {
            QCOMPARE(columnTexts(*model, 2),
                     TestBook::column("SELECT ItemName FROM Vek_ItemOfInExp WHERE ID>=17 ORDER BY ItemName"));
            return;
        }
        const QStringList ids = columnTexts(*model, 0);
        // Ascending by ID or by hierarchy the first row has ID 17; descending by ID it has the
        // table's largest ID.
        QCOMPARE(ids.first(), descending ? TestBook::value("SELECT MAX(ID) FROM Vek_ItemOfInExp").toString()
                                         : QStringLiteral("17"));
    }
}

void TestMenus::categoryMarkTexts()
{
    TestBook book;
    QSqlQuery query;
    // Adds one category with ID 500 whose last column holds 1; sorting by ID descending brings it
    // to the top.
    SQL_OK(query, "INSERT INTO Vek_ItemOfInExp VALUES(500,1,'mine',0,'own','0',1)");
    sqlQueryModelItem items;
    // sort() is called without a prior setQuery(); it runs its own statement and fills the model.
    items.sort(0, Qt::DescendingOrder);
    QCOMPARE(items.index(0, 2).data().toString(), QStringLiteral("mine"));
    // Column 6 shows User for the stored mark 1 and System for the other rows.
    QCOMPARE(items.index(0, 6).data().toString(), QStringLiteral("User"));
    QCOMPARE(items.index(1, 6).data().toString(), QStringLiteral("System"));
    // Only the inserted row reads User; every other row counted by the model reads System.
    QCOMPARE(columnTexts(items, 6).count("System"), items.rowCount() - 1);
    // Only the display text changes; the stored mark stays readable.
    QCOMPARE(items.index(0, 6).data(Qt::EditRole).toInt(), 1);
    // An invalid index gives an invalid QVariant rather than a mark text.
    QVERIFY(!items.data(QModelIndex()).isValid());
    // sort() records its column and order in public fields, which are read here directly.
    QCOMPARE(items.sortColumn, 0);
    QCOMPARE(items.sortOrder, Qt::DescendingOrder);
}

QTEST_MAIN(TestMenus)
#include "tst_menus.moc"
