// Side records of transactions (shop and card slip), which belong to one
// account-table row through account name and row ID, and the first insert of
// an account's property row.
#include "store/database.h"

#include <QSqlError>

namespace {

// Returns the first count entries as text values. QStringList::value returns an empty string past
// the end, so a short list binds empty strings rather than failing.
QVariantList texts(const QStringList &list, int count)
{
    QVariantList values;
    for (int i = 0; i < count; ++i)
        values << list.value(i);
    return values;
}


// Marked for extraction under the Database context and translated with tr where it is logged. Both
// insert and updateSideRecord log it when given an empty list.
const char *const emptyListText =
    QT_TRANSLATE_NOOP("Database", "Insert Record function, the parameters of the content is less than zero ... ...");


} // namespace

// Chooses the table by entry count: 11 entries make a shop record, 12 a card slip and 18 an
// account property row. Any other count returns false without logging. The list never carries the
// row's own ID: nextId supplies it, and it is bound first.
bool Database::insert(const QStringList &list)
{
    if (list.isEmpty()) {
        log.debug(tr(emptyListText));
        return false;
    }
    lastSql.clear();
    QString table, idFailure, insertFailure, sql;
    QVariantList values;
    switch (list.size()) {
    case 11:
        table = QStringLiteral("Vek_PurchaseType");
        idFailure = tr("How To Buy Get ID command failedd:%1");
        insertFailure = tr("Purchase method in the table insert records command failedd:%1");
        sql = QStringLiteral("INSERT INTO Vek_PurchaseType(ID,tName,Proprietor, tAdd, tTel,Credit,Employee,"
                             "AttitudeOfService,Appraise,ScopeOfBusiness,AccName,AccNamID)"
                             "VALUES(?,?,?,?,?,?,?,?,?,?,?,?)");
        // Entries 0 to 9 bind as text (entry 9 is AccName), and entry 10 becomes AccNamID as an
        // integer. With the new ID that fills all 12 placeholders.
        values << texts(list, 10) << intOf(list.value(10));
        break;
    case 12:
        table = QStringLiteral("Vek_SwipeTheCard");
        idFailure = tr("Credit card to obtain ID command failedd:%1");
        insertFailure = tr("Credit card records in the table insert command failedd:%1");
        sql = QStringLiteral("INSERT INTO Vek_SwipeTheCard(ID,MerchantName,TerminalID,Bank, MerchantNO, TransType,"
                             "ValidData,ItemNO,SerialNO,BatchNO,AuthNO,AccName,AccNamID)"
                             "VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?)");
        // Entries 0 to 10 bind as text and entry 11 becomes AccNamID, giving 13 placeholders with
        // the ID.
        values << texts(list, 11) << intOf(list.value(11));
        break;
    case 18:
        table = QStringLiteral("Vek_AccProp");
        idFailure = tr("Account property to obtain ID command failedd:%1");
        insertFailure = tr("Account attribute table to insert records command failedd:%1");
        sql = QStringLiteral("INSERT INTO Vek_AccProp(ID,AccName, AccMemo, AccNumber,accTypeID,AccCurrencyID,Bank,"
                             "BankAddID,InterestRates,AccOwnersID,SourseOfFundsID,InitAcc,AccDate,AccGroup,CloseAcc,"
                             "AccBalances,LastExchangeDate) VALUES (?, ?, ?, ?,?, ?, ?, ?, ?, ?, ?, ?,?, ?,?,?,?)");
        // Entries 0 to 15 fill the 16 columns after ID in order. Entries 3, 4, 6, 8 and 9 become
        // integers, and entry 7 goes through numberText.
        values << list.value(0) << list.value(1) << list.value(2) << intOf(list.value(3)) << intOf(list.value(4))
               << list.value(5) << intOf(list.value(6)) << numberText(list.value(7)) << intOf(list.value(8))
               << intOf(list.value(9));
        {
            QString initial, balance;
            // Both amounts (entries 10 and 14) must convert to cent-exact text before anything is
            // written. The balance is only tried when the initial amount passed, and the message
            // quotes whichever failed first: a bad entry 10 is named even if entry 14 is bad too.
            const bool initialOk = moneyText(list.value(10), &initial);
            if (!initialOk || !moneyText(list.value(14), &balance)) {
                const QString refused = tr("the amount %1 cannot be held to the cent")
                                            .arg(list.value(initialOk ? 14 : 10));
                // The %1 of the insert-failure message is swapped for the reason by plain text
                // replacement.
                log.debug(QString(insertFailure).replace(QLatin1String("%1"), refused));
                return false;
            }
            values << initial << list.value(11) << list.value(12) << list.value(13) << balance << list.value(15);
        }
        break;
    default:
        return false;
    }
    QString error;
    // A negative ID means nextId failed. Its error fills both messages, and nothing is inserted.
    const int id = nextId(table, &error);
    if (id < 0) {
        log.debug(QString(idFailure).replace(QLatin1String("%1"), error));
        log.debug(QString(insertFailure).replace(QLatin1String("%1"), error));
        log.debug(QString());
        return false;
    }
    // The ID goes to the front so that it binds the first placeholder, the ID column.
    values.prepend(id);
    QSqlQuery query;
    if (!exec(query, sql, values)) {
        logError(insertFailure, query);
        // lastSql is cleared on entry, so what is logged after the error belongs to this call.
        log.debug(lastSql);
        return false;
    }
    // Record writes move the stored balance by what they change, so it
    // starts as the sum of the account's rows, not as the figure given.
    if (table == QLatin1String("Vek_AccProp")) {
        // The account's own rows live in a table named after the account. The name is matched
        // case-insensitively against sqlite_master, so an account named Cash finds a table named
        // cash. When that table exists, the stored balance is recomputed from its rows.
        QSqlQuery exists;
        if (exec(exists, QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND lower(name) = lower(?)"),
                 {list.value(0)})
            && exists.next())
            return refreshbalance(list.value(0));
        // Without such a table, the balance is set to NULL instead of keeping the given figure.
        QSqlQuery unknown;
        return exec(unknown, QStringLiteral("UPDATE Vek_AccProp SET AccBalances = NULL WHERE AccName = ?"),
                    {list.value(0)});
    }
    return true;
}

// Finds the side record by the account name and row ID it already has (entries 9 and 10 for a shop
// record), so this form cannot move it to another row.
bool Database::update(const QStringList &list)
{
    return updateSideRecord(list,
                            "UPDATE Vek_PurchaseType SET  tName = ?,Proprietor = ?, tAdd = ?, tTel = ?,Credit = ?,"
                            " Employee = ?, AttitudeOfService = ?, Appraise = ?,ScopeOfBusiness = ?"
                            " WHERE AccName = ? AND AccNamID = ?",
                            "UPDATE Vek_SwipeTheCard SET MerchantName = ?, TerminalID = ?,Bank = ?,"
                            " MerchantNO = ?, TransType = ?,ValidData = ?, ItemNO = ?, SerialNO = ?,"
                            " BatchNO = ?,AuthNO = ? WHERE AccName = ? AND AccNamID = ?",
                            {});
}

// Finds the side record by its own ID, bound last. This form also rewrites AccName and AccNamID,
// which can move the record to another account-table row.
bool Database::update(int id, const QStringList &list)
{
    return updateSideRecord(list,
                            "UPDATE Vek_PurchaseType SET  tName = ?,Proprietor = ?, tAdd = ?, tTel = ?,Credit = ?,"
                            " Employee = ?, AttitudeOfService = ?, Appraise = ?,ScopeOfBusiness = ?,"
                            " AccName = ?,  AccNamID = ? WHERE ID = ?",
                            "UPDATE Vek_SwipeTheCard SET MerchantName = ?, TerminalID = ?,Bank = ?,"
                            " MerchantNO = ?, TransType = ?,ValidData = ?, ItemNO = ?, SerialNO = ?,"
                            " BatchNO = ?,AuthNO = ? ,AccName = ?,AccNamID = ? WHERE ID = ?",
                            {id});
}

bool Database::updateSideRecord(const QStringList &list, const char *shopSql, const char *slipSql,
                                const QVariantList &tail)
{
    if (list.isEmpty()) {
        log.debug(tr(emptyListText));
        return false;
    }
    lastSql.clear();
    // A shop record travels as 11 entries, a card slip as 12; the last is the
    // row ID of the record they belong to.
    const bool shop = list.size() == 11;
    if (!shop && list.size() != 12)
        return false;
    // Every entry but the last binds as text, in column order; the last becomes the integer row
    // ID, and tail follows. A shop list of 11 gives 9 columns, AccName and AccNamID, plus the ID
    // when tail carries one.
    QVariantList values = texts(list, list.size() - 1);
    values << intOf(list.last()) << tail;
    QSqlQuery query;
    if (!exec(query, QString::fromLatin1(shop ? shopSql : slipSql), values)) {
        logError(shop ? tr("Vek_PurchaseType Update faiile:%1") : tr("Vek_SwipeTheCard Update failed:%1"), query);
        log.debug(lastSql);
        return false;
    }
    return true;
}

// A negative id removes every side record of the account; zero or more removes only those of that
// row. Shop records go first and the loop stops at the first failure, so a failed card-slip delete
// leaves the shop deletes done unless the caller's transaction undoes them.
bool Database::dropSideRecords(const QString &name, int id, QString *error)
{
    const QString condition =
        id < 0 ? QStringLiteral(" WHERE AccName = ?") : QStringLiteral(" WHERE AccName = ? AND AccNamID = ?");
    QVariantList values{name};
    if (id >= 0)
        values << id;
    for (const char *table : {"Vek_PurchaseType", "Vek_SwipeTheCard"}) {
        QSqlQuery query;
        if (!exec(query, QStringLiteral("DELETE FROM ") + QLatin1String(table) + condition, values)) {
            if (error)
                *error = query.lastError().text();
            return false;
        }
    }
    return true;
}

bool Database::del(const QString &name, int id, int kind)
{
    // kind 0 deletes from the shop table; any other value deletes from the card-slip table.
    const QString sql = kind == 0
        ? QStringLiteral("DELETE FROM Vek_PurchaseType WHERE AccName=? AND  AccNamID=?")
        : QStringLiteral("DELETE FROM Vek_SwipeTheCard WHERE AccName=? AND AccNamID=?");
    QSqlQuery query;
    if (!exec(query, sql, {name, id})) {
        log.debug(tr("delete record  %1 failed:%2").arg(QString::number(id), query.lastError().text()));
        return false;
    }
    return true;
}

// Answers whether the account row has a side record of the given kind; nothing is deleted. Shop
// records are only looked for with types 0, 2, 3 or 5, and card slips with 0, 2 or 3. With type 5
// and kind 1 no query runs: the message is logged with an empty error, and the result is false.
bool Database::delIsps(const QString &name, int type, int id, int kind)
{
    const bool shop = kind == 0;
    const bool fits = shop ? (type == 0 || type == 2 || type == 3 || type == 5) : (type == 0 || type == 2 || type == 3);
    QString error;
    if (fits) {
        QSqlQuery query;
        const QString sql = shop
            ? QStringLiteral("SELECT  COUNT(*)  FROM Vek_PurchaseType WHERE AccName=?  AND  AccNamID=?")
            : QStringLiteral("SELECT  COUNT(*)  FROM Vek_SwipeTheCard WHERE AccName=?  AND  AccNamID=?");
        if (exec(query, sql, {name, id}))
            return query.next() && query.value(0).toInt() > 0;
        error = query.lastError().text();
    }
    log.debug(tr("dected account is assia buy mode and swipe the card mode error:%1").arg(error));
    return false;
}
