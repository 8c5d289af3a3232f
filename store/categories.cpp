// Income and expense categories: groups numbered by hierarchy, expense groups
// first, then income groups; the lowest ID of a group names it.
#include "store/database.h"

#include <QSqlError>

namespace {

// Columns are ID, hierarchy, ItemName, Type (1 income, 0 expense), Description, Other (the same
// side as text) and Mark. Every row inserted here gets Mark 1.
const char *const insertCategory =
    "INSERT INTO Vek_ItemOfInExp(ID,hierarchy,ItemName,Type, Description, Other,Mark)VALUES(?,?,?,?,?,?,?)";

// Four spaces mark a group member in list entries. itemofinexplist writes this indent and bareName
// strips it, so both must use the same one.
const QString indent = QStringLiteral("    ");

// A category list entry ("+name", "-    name") reduced to the bare name; only
// the leading sign and indent are removed, so names such as "cell-phone fee"
// keep their own dashes.
QString bareName(const QString &entry, bool *income)
{
    // Examples: "-    Rent" gives "Rent" as an expense, and "+Salary" gives "Salary" as income. An
    // entry without a sign counts as expense.
    QString name = entry;
    *income = name.startsWith(QLatin1Char('+'));
    if (name.startsWith(QLatin1Char('+')) || name.startsWith(QLatin1Char('-')))
        name.remove(0, 1);
    if (name.startsWith(indent))
        name.remove(0, indent.size());
    return name.trimmed();
}

} // namespace

// The new group takes MAX(ID)+1 and MAX(hierarchy)+1. On an empty table MAX(ID) is NULL, which
// gives ID 0, and the NULL hierarchy reads as 0, which gives hierarchy 1.
bool Database::iteminc(const QString &name, const QString &description)
{
    QSqlQuery query;
    // The new income group comes after every existing group.
    if (!exec(query, QStringLiteral("SELECT MAX(ID), MAX(hierarchy) FROM Vek_ItemOfInExp"))) {
        logError(tr("Add a category of income type failedd:%1"), query);
        return false;
    }
    int id = 0;
    int hierarchy = 0;
    if (query.next()) {
        id = query.value(0).isNull() ? 0 : query.value(0).toInt() + 1;
        hierarchy = query.value(1).toInt() + 1;
    }
    if (!exec(query, QString::fromLatin1(insertCategory),
              {id, hierarchy, name, 1, description, QStringLiteral("1"), 1})) {
        logError(tr("Add a category of income type of insert record failedd:%1"), query);
        return false;
    }
    return true;
}

bool Database::itemdec(const QString &name, const QString &description)
{
    list.clear();
    // Every early return below destroys the transaction while it is still active, which rolls back
    // the moves already made.
    SqlTransaction transaction;
    QList<QPair<int, int>> moves; // ID, new hierarchy
    int head = -1;
    {
        QSqlQuery query;
        // Only user categories (ID from 17) of income type are moved; reserved rows keep their
        // hierarchy.
        if (!exec(query, QStringLiteral("SELECT * FROM Vek_ItemOfInExp WHERE ID >= 17 AND Type = 1 ORDER BY ID"))) {
            logError(tr("Add a category type of expenditure failedd:%1"), query);
            return false;
        }
        // The first income group is the lowest income hierarchy (the row of
        // the lowest ID may have been moved to a later group).
        while (query.next()) {
            const int hierarchy = query.value(1).toInt();
            if (head < 0 || hierarchy < head)
                head = hierarchy;
            // Example: expense groups 1 to 3 and income groups 4 and 5. The income groups become 5
            // and 6, head is 4, and the new expense group takes 4. The moves run highest ID first.
            moves.prepend({query.value(0).toInt(), hierarchy + 1});
        }
    }
    // Every income group moves one number up to make room after the last
    // expense group; the new group takes the first income group's number.
    for (const auto &move : moves) {
        QSqlQuery query;
        const bool ok = exec(query, QStringLiteral("UPDATE Vek_ItemOfInExp SET hierarchy = ? WHERE ID = ?"),
                             {move.second, move.first});
        // Each UPDATE, with its bound values, is kept in list, which callers can read after the
        // call.
        list << lastSql;
        log.debug(lastSql);
        if (!ok) {
            logError(tr("Add a category type of expenditure item ID of income after the move failedd:%1"), query);
            return false;
        }
    }
    QSqlQuery query;
    if (head < 0) {
        // No income group yet: the new group simply comes last.
        if (!exec(query, QStringLiteral("SELECT MAX(hierarchy) FROM Vek_ItemOfInExp")) || !query.next()) {
            logError(tr("Add a category type of expenditure failedd:%1"), query);
            return false;
        }
        head = query.value(0).toInt() + 1;
    }
    QString error;
    // nextId gives MAX(ID)+1, 0 on an empty table, or -1 when the query fails.
    const int id = nextId(QStringLiteral("Vek_ItemOfInExp"), &error);
    if (id < 0) {
        log.debug(tr("Add a category type of expenditure insert record failedd:%1").arg(error));
        return false;
    }
    if (!exec(query, QString::fromLatin1(insertCategory), {id, head, name, 0, description, QStringLiteral("0"), 1})) {
        logError(tr("Add a category type of expenditure insert record failedd:%1"), query);
        return false;
    }
    // No statement of this query stays active while the savepoint is released.
    query.finish();
    return transaction.commit();
}

// entry[0] is the parent's list entry, entry[2] the new name and entry[4] the description. The
// parent entry's sign decides the side.
bool Database::itemfrom(const QStringList &entry)
{
    bool income = false;
    const QString parent = bareName(entry.value(0), &income);
    list.clear();
    QSqlQuery query;
    if (!exec(query, QStringLiteral("SELECT * FROM Vek_ItemOfInExp WHERE ID >= 17 ORDER BY ID"))) {
        logError(tr("Add a category subordinate type failedd:%1"), query);
        return false;
    }
    int hierarchy = 0;
    while (query.next()) {
        // Names can repeat, so the lowest ID of that name decides the group. Without a match,
        // hierarchy stays 0.
        if (query.value(2).toString() == parent) {
            hierarchy = query.value(1).toInt();
            break;
        }
    }
    QString error;
    const int id = nextId(QStringLiteral("Vek_ItemOfInExp"), &error);
    if (id < 0) {
        log.debug(tr("Add a category subordinate type failedd:%1").arg(error));
        return false;
    }
    if (!exec(query, QString::fromLatin1(insertCategory),
              {id, hierarchy, entry.value(2), income ? 1 : 0, entry.value(4),
               income ? QStringLiteral("1") : QStringLiteral("0"), 1})) {
        logError(tr("Add a category subordinate type of insert records failedd:%1"), query);
        return false;
    }
    return true;
}

bool Database::itemmove(const QStringList &entry)
{
    bool income = false;
    // entry[7] is the new parent's list entry and entry[0] the category's ID. The search also
    // covers reserved rows.
    const QString parent = bareName(entry.value(7), &income);
    QSqlQuery query;
    if (!exec(query, QStringLiteral("SELECT * FROM Vek_ItemOfInExp  ORDER BY ID"))) {
        logError(tr("Repair category information failedd:%1"), query);
        return false;
    }
    int hierarchy = 0;
    int type = 0;
    QString other;
    while (query.next()) {
        // The category takes over the parent's hierarchy, Type and Other. Without a match it gets
        // hierarchy 0, Type 0 and an empty Other.
        if (query.value(2).toString() == parent) {
            hierarchy = query.value(1).toInt();
            type = query.value(3).toInt();
            other = query.value(5).toString();
            break;
        }
    }
    if (!exec(query,
              QStringLiteral("UPDATE Vek_ItemOfInExp SET hierarchy = ?, ItemName = ?,Type = ?, Description = ?,"
                             " Other = ? WHERE ID = ?"),
              {hierarchy, entry.value(2), type, entry.value(4), other, intOf(entry.value(0))})) {
        logError(tr("Update categories failedd:%1"), query);
        return false;
    }
    return true;
}

// Gives the first seven columns as text, then the group's head name, the lowest ID of the same
// hierarchy, as an eighth entry. Gives an empty list for an unknown ID or a failure. The result is
// also kept in list.
QStringList Database::iteminfo(int id)
{
    list.clear();
    QSqlQuery query;
    if (!exec(query, QStringLiteral("SELECT * FROM Vek_ItemOfInExp WHERE ID = ?"), {id})) {
        logError(tr("Access to categories of information failedd:%1"), query);
        return list;
    }
    if (!query.next())
        return list;
    for (int i = 0; i < 7; ++i)
        list << query.value(i).toString();
    if (!exec(query, QStringLiteral("SELECT ItemName FROM Vek_ItemOfInExp WHERE hierarchy = ? ORDER BY ID"),
              {query.value(1).toInt()})) {
        logError(tr("Get category name failedd:%1"), query);
        return list;
    }
    if (query.next())
        list << query.value(0).toString();
    return list;
}

int Database::itemuses(int id, int *records, int *children)
{
    QSqlQuery query;
    // The other rows of a group hang on its head (the lowest ID): deleting
    // the head would hand the group's name to the next one.
    if (!exec(query,
              QStringLiteral("SELECT COUNT(*) FROM Vek_ItemOfInExp AS c, Vek_ItemOfInExp AS g WHERE g.ID = ? "
                             "AND c.hierarchy = g.hierarchy AND c.ID > g.ID AND NOT EXISTS (SELECT 1 FROM "
                             "Vek_ItemOfInExp WHERE hierarchy = g.hierarchy AND ID < g.ID)"),
              {id})
        || !query.next()) {
        logError(tr("Count the uses of a category failedd:%1"), query);
        return -1;
    }
    const int members = query.value(0).toInt();
    int used = 0;
    // Uses in every account table are added up. On any failure -1 is returned and *records and
    // *children are left untouched.
    for (const QString &table : accountTables()) {
        if (!exec(query, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ItemOfInExp = ?").arg(quoteName(table)), {id})
            || !query.next()) {
            logError(tr("Count the uses of a category failedd:%1"), query);
            return -1;
        }
        used += query.value(0).toInt();
    }
    if (records)
        *records = used;
    if (children)
        *children = members;
    return used + members;
}

bool Database::itemdel(int id)
{
    const QStringList record = iteminfo(id);
    // An unknown ID gives an empty record, so it is refused here as well.
    if (record.value(6) != QLatin1String("1")) {
        log.debug(tr("Remove category %1 refused: it is a system built-in category").arg(id));
        return false;
    }
    // A category still in use keeps its ID: a new category would take a
    // freed ID over and with it every record that still names it.
    int records = 0;
    int children = 0;
    const int uses = itemuses(id, &records, &children);
    if (uses < 0)
        return false;
    if (uses > 0) {
        log.debug(tr("Remove category %1 refused: %2 records and %3 subcategories use it")
                      .arg(QString::number(id), QString::number(records), QString::number(children)));
        return false;
    }
    QSqlQuery query;
    if (!exec(query, QStringLiteral("DELETE FROM Vek_ItemOfInExp WHERE ID = ?"), {id})) {
        logError(tr("Remove category failedd:%1"), query);
        return false;
    }
    return true;
}

QStringList Database::itemidlist(int hierarchy)
{
    QSqlQuery query;
    if (!exec(query, QStringLiteral("SELECT ID FROM Vek_ItemOfInExp WHERE hierarchy = ? "), {hierarchy})) {
        logError(tr("get category id list error: %1"), query);
        // A single "-1" tells a failure apart from an empty group.
        return {QStringLiteral("-1")};
    }
    QStringList ids;
    while (query.next())
        ids << query.value(0).toString();
    return ids;
}

QStringList Database::itemidaction(const QString &name)
{
    QSqlQuery query;
    if (!exec(query, QStringLiteral("SELECT ID,Type,hierarchy FROM Vek_ItemOfInExp WHERE ItemName = ? "), {name})) {
        log.debug(tr("category id,heri,type get error:-->") + query.lastError().text());
        return {QStringLiteral("-1")};
    }
    // Three empty strings when no row has the name. When several rows share it, the last one read
    // wins.
    QStringList found{QString(), QString(), QString()};
    while (query.next())
        found = QStringList{query.value(0).toString(), query.value(1).toString(), query.value(2).toString()};
    return found;
}

QString Database::itemname(int id)
{
    QSqlQuery query;
    // Failures are not logged here, and they give an empty name, the same as an unknown ID.
    exec(query, QStringLiteral("SELECT ItemName FROM Vek_ItemOfInExp WHERE ID = ?"), {id});
    QString name;
    while (query.next())
        name = query.value(0).toString();
    return name;
}

QStringList Database::itemofinexplist(int mode)
{
    list.clear();
    // Mode 0 leaves out only IDs 8 to 15 and keeps the other reserved rows. Every other mode lists
    // user categories only.
    const QString where = mode == 0 ? QStringLiteral("ID NOT BETWEEN 8 AND  15") : QStringLiteral("ID >= 17");
    QSqlQuery query;
    if (!exec(query, QStringLiteral("SELECT COUNT(*)   FROM Vek_ItemOfInExp WHERE ") + where) || !query.next()) {
        logError(tr("get all Category error:: %1 "), query);
        return list;
    }
    const int count = query.value(0).toInt();
    // Within a group the head (lowest ID) must come first.
    if (!exec(query, QStringLiteral("SELECT hierarchy,ItemName,Type,ID FROM Vek_ItemOfInExp WHERE ") + where
                         + QStringLiteral(" ORDER BY hierarchy, ID"))) {
        logError(tr("get Category error: %1 "), query);
        return list;
    }
    int previous = -1;
    // The earlier count caps the list, so rows beyond it are never listed.
    while (list.size() < count && query.next()) {
        const int hierarchy = query.value(0).toInt();
        const QString sign = query.value(2).toInt() == 1 ? QStringLiteral("+") : QStringLiteral("-");
        // Rows of hierarchy 0 are never indented, nor is the first row of a group.
        const bool member = hierarchy != 0 && hierarchy == previous;
        list << sign + (member ? indent : QString()) + query.value(1).toString();
        previous = hierarchy;
    }
    return list;
}
