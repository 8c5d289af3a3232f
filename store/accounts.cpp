// Account tables, account properties and the reference lists the dialogs offer.
#include "store/database.h"

#include <QSqlError>
#include <QSqlRecord>

#include "store/money.h"
#include "store/schedulestore.h"
#include "store/undohistory.h"

namespace {

// "" (or "99") followed by the values, each value listed once.
QStringList headedDistinct(const QString &head, const QStringList &values)
{
    // The head goes first, so removeDuplicates, which keeps the first copy, folds any value equal
    // to the head into it: head "" with values "", "A", "B", "A" gives "", "A", "B".
    QStringList out{head};
    out << values;
    out.removeDuplicates();
    return out;
}

// Category entries in display form, the sign decided by a column that is
// "0" for expense rows.
QStringList signedNames(QSqlQuery &query)
{
    // Reads column 1 as the name and column 2 as the sign marker of each row. A row with "0" there
    // and the name "Food" becomes "-Food"; any other marker gives "+". Columns 0 and 3 are
    // selected but never read.
    QStringList out;
    while (query.next()) {
        const bool expense = query.value(2).toString() == QLatin1String("0");
        out << (expense ? QStringLiteral("-") : QStringLiteral("+")) + query.value(1).toString();
    }
    return out;
}

} // namespace

// Returns an empty string when the name may be used, otherwise the translated reason of the first
// check that fails. The checks look at the trimmed name.
QString Database::accountNameProblem(const QString &name)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return tr("The account name is empty.");
    if (trimmed.at(0).isDigit())
        return tr("The account name can not start with a digit.");
    // The account tree marks its group rows with a leading "_".
    if (trimmed.startsWith(QLatin1Char('_')))
        return tr("The account name can not start with \"_\": the account tree uses it to mark groups.");
    // The book's own tables, those to come included, start with "Vek_".
    if (trimmed.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive)
        || trimmed.startsWith(QLatin1String("Vek_"), Qt::CaseInsensitive))
        return tr("The account name is reserved for the book itself.");
    // The names of the book's own tables are refused in any letter case.
    for (const QString &table : systemTableNames()) {
        if (trimmed.compare(table, Qt::CaseInsensitive) == 0)
            return tr("The account name is reserved for the book itself.");
    }
    // Any object already in sqlite_master under the name, compared in lower case, blocks the name.
    // A failed query blocks nothing here.
    QSqlQuery query;
    if (exec(query, QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE lower(name) = lower(?)"), {name})
        && query.next() && query.value(0).toInt() > 0)
        return tr("An account or table of that name already exists.");
    return QString();
}

// Builds the CREATE statement for the layout that layoutOf gives the type. A type whose layout is
// not 0, 1, 2 or 4 returns false before anything is checked or written.
bool Database::createAccTable(int type, const QString &name)
{
    QString sql;
    switch (layoutOf(type)) {
    case 0:
        sql = QStringLiteral("CREATE TABLE  %1(ID int PRIMARY KEY,ExchangeDate datetime,ItemOfInExp int,Income decimal,"
                             " Expense decimal, NameOfCommodity text,Amount int,Contributive text, ShareIn text,"
                             " Purpose text, Description text,PurchaseType int,AccName text, AccNamID int)");
        break;
    case 1:
        sql = QStringLiteral("CREATE TABLE %1(ID int  PRIMARY KEY,ExchangeDate datetime,ItemOfInExp int,Income decimal,"
                             " Expense decimal, TradeCode text,Operator text, Checker text, Description text,"
                             "AccName text, AccNamID int)");
        break;
    case 2:
        sql = QStringLiteral("CREATE TABLE %1(ID int PRIMARY KEY,ExchangeDate datetime,ItemOfInExp int,Income decimal,"
                             " Expense decimal, Fee decimal, BankCode text,TransactionNo text, Operator text,"
                             " TransferredTo text,HostIndex text,Description text,PurchaseType int,SwipeTheCard int,"
                             "AccName text, AccNamID int)");
        break;
    case 4:
        sql = QStringLiteral("CREATE TABLE %1(ID int PRIMARY KEY,ExchangeDate datetime,ItemOfInExp int,Income decimal,"
                             " Expense decimal, InterestRates decimal, SourseOfFunds text, Person text,"
                             "Description text,AccName text,AccNamID int)");
        break;
    default:
        return false;
    }
    // The name is quoted before it goes into the statement, so it is read as one identifier.
    sql = sql.arg(quoteName(name));
    // The check runs after the statement is built so that lastSql holds the refused statement.
    // Nothing is executed when the name is refused.
    const QString problem = accountNameProblem(name);
    if (!problem.isEmpty()) {
        lastSql = sql;
        log.debug(tr("New Account command failedd:%1").arg(problem));
        return false;
    }
    QSqlQuery query;
    if (!exec(query, sql)) {
        logError(tr("New Account command failedd:%1"), query);
        return false;
    }
    // The undo step records the table with its index.
    if (!addLedgerIndex(name, type))
        return false;
    // The table is recorded only after both the table and its index exist, and only when an undo
    // step is running.
    if (UndoStep *step = UndoStep::running())
        step->tableCreated(name);
    return true;
}

// Checks the new name, then inside one transaction renames the table, its property row, every link
// to it and its schedules. Any failure returns false before the commit is reached.
bool Database::updateaccname(const QString &oldName, const QString &newName)
{
    const QString problem = accountNameProblem(newName);
    if (!problem.isEmpty()) {
        log.debug(tr("Rename the data sheet did not complete"));
        log.debug(tr("account properties  update command failedd:%1").arg(problem));
        return false;
    }

    SqlTransaction transaction;
    {
        QSqlQuery query;
        // The table rename comes first, so when it fails no other table has been touched yet.
        if (!exec(query, QStringLiteral("ALTER TABLE  %1 RENAME TO %2").arg(quoteName(oldName), quoteName(newName)))) {
            log.debug(tr("Rename the data sheet did not complete"));
            logError(tr("account properties  update command failedd:%1"), query);
            return false;
        }
        // The undo step learns of the rename as soon as the table carries its new name, before the
        // property row is updated to match.
        if (UndoStep *step = UndoStep::running())
            step->tableRenamed(oldName, newName);
        if (!exec(query, QStringLiteral("update Vek_AccProp set AccName = ? where AccName = ? "), {newName, oldName})) {
            log.debug(tr("Rename the data sheet was completed but did not update the account properties of the "
                         "corresponding account name"));
            logError(tr("account properties  update command failedd:%1"), query);
            return false;
        }
    }
    // Everything that names the account follows it: partner links in every
    // account table (its own standalone rows included) and its side records.
    QStringList linked = accountTables();
    // accountTables lists only names that have both a property row and a table. The renamed
    // account is added when it is missing, so its own standalone rows are still updated.
    if (!linked.contains(newName))
        linked << newName;
    QStringList statements;
    for (const QString &table : linked)
        statements << QStringLiteral("UPDATE %1 SET AccName = ? WHERE AccName = ?").arg(quoteName(table));
    statements << QStringLiteral("UPDATE Vek_PurchaseType SET AccName = ? WHERE AccName = ?")
               << QStringLiteral("UPDATE Vek_SwipeTheCard SET AccName = ? WHERE AccName = ?");
    // Every statement binds the new name and then the old one, so each row naming the old account
    // moves to the new name.
    for (const QString &sql : statements) {
        QSqlQuery query;
        if (!exec(query, sql, {newName, oldName})) {
            log.debug(tr("Rename the data sheet did not complete"));
            logError(tr("account properties  update command failedd:%1"), query);
            log.debug(lastSql);
            return false;
        }
    }
    // Its schedules go on booking into it under the new name.
    if (!ScheduleStore().renameAccount(oldName, newName)) {
        log.debug(tr("Rename the data sheet did not complete"));
        return false;
    }
    // A failed commit returns false even though every statement before it succeeded.
    if (!transaction.commit()) {
        log.debug(tr("Rename the data sheet did not complete"));
        return false;
    }
    log.debug(tr("Rename the data sheet to complete and update the account properties  of the corresponding account "
                 "name"));
    return true;
}

// An empty name returns false without a query. A failed query also returns false, so false does
// not tell a missing account from an unreadable book.
bool Database::accpropIsexist(const QString &name)
{
    if (name.isEmpty()) {
        log.debug(tr("account name is NULL"));
        return false;
    }
    QSqlQuery query;
    if (!exec(query, QStringLiteral("SELECT COUNT(*)   FROM Vek_AccProp WHERE AccName=? "), {name})) {
        logError(tr("dected account is exist command failed:%1"), query);
        return false;
    }
    if (query.next() && query.value(0).toInt() > 0)
        return true;
    log.debug(tr("%1 account no exist").arg(name));
    return false;
}

// Returns -1 when the query fails or no property row has the name. When several rows match, the
// last one read wins.
int Database::acctypeId(const QString &name)
{
    QSqlQuery query;
    if (!exec(query, QStringLiteral("SELECT accTypeID FROM Vek_AccProp WHERE AccName = ? "), {name})) {
        logError(tr("get account ID command failed:%1"), query);
        return -1;
    }
    int type = -1;
    while (query.next())
        type = query.value(0).toInt();
    return type;
}

// MAX(ID) is NULL on an empty table, which toInt turns into 0. That is the same value returned
// when the query fails.
int Database::acclastid(const QString &table)
{
    QSqlQuery query;
    if (!exec(query, QStringLiteral("SELECT MAX(ID) FROM %1").arg(quoteName(table)))) {
        logError(tr("get account last ID command failed:%1"), query);
        return 0;
    }
    return query.next() ? query.value(0).toInt() : 0;
}

// Finds the row of table that is linked to record partnerID of account partner. It gives 0 when
// none is found, the last ID read when several match, and partnerID itself when the query fails.
int Database::accsepcid(const QString &table, const QString &partner, int partnerID)
{
    QSqlQuery query;
    if (!exec(query, QStringLiteral("SELECT ID FROM %1 WHERE AccName = ? AND AccNamID = ? ").arg(quoteName(table)),
              {partner, partnerID})) {
        logError(tr("get account ID command failed:%1"), query);
        return partnerID;
    }
    int id = 0;
    while (query.next())
        id = query.value(0).toInt();
    return id;
}

// Makes two lookups: the owner ID from the property row, then that owner's name. A missing row or
// a NULL owner ID gives an empty string without the second query.
QString Database::accperson(const QString &name)
{
    QSqlQuery query;
    if (!exec(query, QStringLiteral("SELECT AccOwnersID FROM Vek_AccProp  WHERE AccName= ? "), {name})) {
        logError(tr("get account owner ID error-->: %1"), query);
        return QString();
    }
    QVariant owner;
    while (query.next())
        owner = query.value(0);
    if (owner.isNull())
        return QString();
    if (!exec(query, QStringLiteral("SELECT aName FROM Vek_AccOwners  WHERE ID= ? "), {owner.toInt()})) {
        logError(tr("get account owner error-->: %1"), query);
        return QString();
    }
    QString person;
    while (query.next())
        person = query.value(0).toString();
    return person;
}

// Failures are not checked, so a failed query and an unknown ID both give an empty string.
QString Database::acctypeidtotext(int id)
{
    QSqlQuery query;
    exec(query, QStringLiteral("SELECT AccType FROM Vek_AccType   WHERE  ID = ?"), {id});
    QString text;
    while (query.next())
        text = query.value(0).toString();
    return text;
}

// Fills the shared member list and returns it: the property row's first 17 columns by position, or
// 17 empty strings when no row has the name, so an empty entry 0 marks a missing account. A failed
// query gives a one-entry list holding a message instead.
QStringList Database::accpropinfo(const QString &name)
{
    list.clear();
    QSqlQuery query;
    if (!exec(query, QStringLiteral("SELECT * FROM Vek_AccProp WHERE AccName = ?"), {name})) {
        logError(tr("Get account attribute information failedd:%1"), query);
        list << tr("failedd to obtain property");
        return list;
    }
    const bool found = query.next();
    for (int i = 0; i < 17; ++i)
        list << (found ? query.value(i).toString() : QString());
    return list;
}

// p holds the property row ID at index 0 and the new values at indexes 1 to 9, in the order of the
// SET clause. A missing index reads as an empty string.
bool Database::updateaccprop(const QStringList &p)
{
    QSqlQuery query;
    const QVariantList values{p.value(1),         p.value(2), intOf(p.value(3)),
                              p.value(4),         intOf(p.value(5)), numberText(p.value(6)),
                              intOf(p.value(7)),  p.value(8), intOf(p.value(9)),
                              intOf(p.value(0))};
    if (!exec(query,
              QStringLiteral("UPDATE Vek_AccProp SET  AccMemo = ?,AccNumber = ?,  AccCurrencyID = ?, Bank = ?,"
                             "BankAddID = ?,  InterestRates = ?, AccOwnersID = ?, AccGroup = ?, CloseAcc = ?"
                             "  WHERE ID = ?"),
              values)) {
        logError(tr("Books attribute update command failedd:%1"), query);
        log.debug(lastSql);
        return false;
    }
    return true;
}

// Each entry is column 1 of the currency row followed by column 2 in parentheses. A failed query
// gives an empty list.
QStringList Database::acccurrencylist()
{
    QSqlQuery query;
    exec(query, QStringLiteral("SELECT * FROM Vek_WorldCurrency"));
    QStringList out;
    while (query.next())
        out << query.value(1).toString() + QLatin1Char('(') + query.value(2).toString() + QLatin1Char(')');
    return out;
}

// Only rows with an ID of at most 5 are listed; the grades below come from rows 20 to 24 of the
// same table.
QStringList Database::acctypelist()
{
    return columnOf(QStringLiteral("SELECT AccType FROM Vek_AccType   WHERE  ID <=5"));
}

QStringList Database::accgradelist()
{
    return columnOf(QStringLiteral("SELECT AccType FROM Vek_AccType   WHERE  ID  BETWEEN 20 AND 24"));
}

// The empty head here and the "99" head of accnametypeidlist keep the two lists aligned. Both then
// follow the property rows in ID order, so entry i of one is the type of entry i of the other.
QStringList Database::accnamelist()
{
    list.clear();
    list << QString() << columnOf(QStringLiteral("SELECT AccName FROM Vek_AccProp ORDER BY ID"));
    return list;
}

QStringList Database::accnametypeidlist()
{
    list.clear();
    list << QStringLiteral("99") << columnOf(QStringLiteral("SELECT accTypeID FROM Vek_AccProp ORDER BY ID"));
    return list;
}

QStringList Database::accpersonlist()
{
    // The empty head stays first, and each owner name appears once, at the place of its first
    // occurrence in ID order.
    list = headedDistinct(QString(), columnOf(QStringLiteral("SELECT aName FROM Vek_AccOwners  ORDER BY ID")));
    return list;
}

QStringList Database::accrelationlist()
{
    list = headedDistinct(QString(), columnOf(QStringLiteral("SELECT relation FROM Vek_AccOwners")));
    return list;
}

QStringList Database::accgrouplist()
{
    // Accounts without a group give empty values, which fold into the empty head.
    return headedDistinct(QString(), columnOf(QStringLiteral("SELECT AccGroup FROM Vek_AccProp")));
}

QStringList Database::accactionbankcardlist()
{
    QSqlQuery query;
    // Lists categories with IDs 0 to 4 in ID order, each signed by its Type column.
    exec(query, QStringLiteral("SELECT hierarchy,ItemName,Type,ID FROM Vek_ItemOfInExp  WHERE  ID  BETWEEN 0 AND 4 "
                               "ORDER BY ID"));
    return signedNames(query);
}

QStringList Database::accactiondebitcreditlist()
{
    QSqlQuery query;
    exec(query, QStringLiteral("SELECT hierarchy,ItemName,Type,ID FROM Vek_ItemOfInExp  WHERE  ID  BETWEEN 5 AND 8 "
                               "ORDER BY ID"));
    return signedNames(query);
}

QStringList Database::accactionpassbooklist()
{
    QSqlQuery query;
    // Unlike the two lists above, the sign comes from the Other column, and only categories with
    // an ID of at most 1 are listed.
    exec(query, QStringLiteral("SELECT hierarchy,ItemName,Other,ID FROM Vek_ItemOfInExp WHERE ID <= 1 ORDER BY ID"));
    return signedNames(query);
}

// Builds the flat list the account tree reads. An ungrouped account is a single "_"-prefixed
// entry; a group is a "_"-prefixed entry followed by its accounts.
QStringList Database::accMenuData()
{
    QSqlQuery query;
    if (!exec(query, QStringLiteral("SELECT AccName,AccGroup FROM Vek_AccProp")))
        return QStringList();
    QStringList out;
    while (query.next()) {
        const QString name = query.value(0).toString();
        const QString group = query.value(1).toString();
        if (group.isEmpty()) {
            out << QLatin1Char('_') + name;
            continue;
        }
        // Each later account of a group goes straight after the group's entry, so members end up
        // in reverse order of reading. For example, rows (A, G), (B, G), (C, none) give "_G", "B",
        // "A", "_C".
        const QString key = QLatin1Char('_') + group;
        const int at = out.indexOf(key);
        if (at >= 0)
            out.insert(at + 1, name);
        else
            out << key << name;
    }
    return out;
}

// Returns the first column of every row as text, or an empty list when the query fails.
QStringList Database::columnOf(const QString &sql, const QVariantList &values)
{
    QSqlQuery query;
    QStringList out;
    if (!exec(query, sql, values))
        return out;
    while (query.next())
        out << query.value(0).toString();
    return out;
}

QStringList Database::accountTables()
{
    // Property rows without a table of the same name are left out, and the order follows the
    // property IDs.
    return columnOf(QStringLiteral("SELECT AccName FROM Vek_AccProp WHERE AccName IN "
                                   "(SELECT name FROM sqlite_master WHERE type = 'table') ORDER BY ID"));
}

// Sets the initial amount. For most account types it rewrites the opening record and the InitAcc
// field in one transaction; for a credit card it writes only InitAcc. When problem is given, it
// receives the reason for a refusal.
bool Database::updateaccinit(const QString &name, qint64 cents, QString *problem)
{
    auto refuse = [&](const QString &reason) {
        log.debug(tr("Initial amount of %1 not changed: %2").arg(name, reason));
        if (problem)
            *problem = reason;
        return false;
    };
    const QStringList p = accpropinfo(name);
    // Entry 0 of accpropinfo is empty both when the row is missing and when it could not be read.
    if (p.value(0).isEmpty())
        return refuse(tr("the account has no properties."));
    const QString amount = Money::centsText(cents);
    // An unchanged amount succeeds at once, before the type check, so even a debit and credit
    // account accepts its current figure.
    if (Money::toCents(p.value(11).toDouble()) == cents)
        return true;
    const int type = intOf(p.value(4));
    if (layoutOf(type) < 0 || type == 4)
        return refuse(tr("a debit and credit account has no initial amount."));

    SqlTransaction transaction;
    if (!transaction.isActive())
        return refuse(tr("the book can not be written."));
    QSqlQuery query;
    // A credit card's initial amount is its limit: no record carries it.
    if (type != 3) {
        // The opening record is the lowest-ID row of category 16 that stands alone (AccNamID -1).
        // An account opened from another account has no such row.
        if (!exec(query,
                  QStringLiteral("SELECT ID FROM %1 WHERE ItemOfInExp = 16 AND AccNamID = -1 ORDER BY ID LIMIT 1")
                      .arg(quoteName(name)))) {
            logError(tr("Initial amount command failedd:%1"), query);
            return refuse(tr("the account's records can not be read."));
        }
        if (!query.next())
            return refuse(tr("the account has no opening record of its own (it was opened from another account "
                             "or without one); change its opening record in the ledger instead."));
        const int id = query.value(0).toInt();
        // The whole amount goes into Income whatever its sign, and Expense is set to zero, so the
        // record's share equals the amount.
        if (!exec(query, QStringLiteral("UPDATE %1 SET Income = ?, Expense = ? WHERE ID = ?").arg(quoteName(name)),
                  {amount, QStringLiteral("0"), id})) {
            logError(tr("Initial amount command failedd:%1"), query);
            return refuse(tr("the opening record can not be written."));
        }
    }
    // Entry 0 of the property info is the row ID that this update targets.
    if (!exec(query, QStringLiteral("UPDATE Vek_AccProp SET InitAcc = ? WHERE ID = ?"), {amount, intOf(p.value(0))})) {
        logError(tr("Initial amount command failedd:%1"), query);
        return refuse(tr("the account properties can not be written."));
    }
    if (!transaction.commit())
        return refuse(tr("the book can not be written."));
    return true;
}
