// Transaction records of the account tables, their side records (shop and
// card slip) and the first insert of an account's property row.
#include "store/database.h"

#include <QSqlError>
#include <cmath>

#include "store/money.h"

namespace {

// How a field-list position reaches its column. Money is held to the cent;
// a Decimal (an interest rate) keeps every digit it was given.
enum Kind { Text, Int, Decimal, Cash };

struct Field {
    int position;
    Kind kind;
};

struct Layout {
    const char *insert; // INSERT text, %1 the table
    const char *update; // UPDATE text, %1 the table, the ID bound last
    QList<Field> fields;
};

// Field-list positions per layout, in the column order of the statements.
const Layout &layout(int layoutId)
{
    static const Layout cash{
        "INSERT INTO %1(ID,ExchangeDate,ItemOfInExp,Income, Expense, NameOfCommodity,Amount,Contributive,ShareIn,"
        "Purpose,Description,PurchaseType,AccName,AccNamID)VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?)",
        "UPDATE %1 SET ExchangeDate = ?,ItemOfInExp = ?,Income = ?, Expense = ?, NameOfCommodity = ?,Amount = ?,"
        "Contributive = ?,ShareIn = ?,Purpose = ?,Description = ?,PurchaseType = ?  WHERE ID = ?",
        {{0, Text}, {1, Int}, {2, Cash}, {3, Cash}, {6, Text}, {10, Int}, {12, Text}, {15, Text}, {18, Text},
         {20, Text}, {21, Int}}};
    static const Layout passbook{
        "INSERT INTO %1(ID,ExchangeDate,ItemOfInExp,Income, Expense, TradeCode,Operator,Checker,Description,AccName,"
        "AccNamID)VALUES(?,?,?,?,?,?,?,?,?,?,?)",
        "UPDATE %1 SET ExchangeDate = ?, ItemOfInExp = ?,Income = ?, Expense = ?, TradeCode = ?,Operator = ?,"
        " Checker = ?, Description = ? WHERE ID = ?",
        {{0, Text}, {1, Int}, {2, Cash}, {3, Cash}, {7, Text}, {14, Text}, {16, Text}, {20, Text}}};
    static const Layout card{
        "INSERT INTO %1(ID,ExchangeDate,ItemOfInExp,Income, Expense, Fee,BankCode,TransactionNo,Operator,"
        "TransferredTo,HostIndex,Description,PurchaseType,SwipeTheCard,AccName,AccNamID)"
        "VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)",
        "UPDATE %1 SET ExchangeDate = ?, ItemOfInExp = ?,Income = ?, Expense =?, Fee = ?, BankCode = ?,"
        "TransactionNo = ?,Operator = ?,TransferredTo = ?,HostIndex = ?, Description = ? ,PurchaseType = ?,"
        " SwipeTheCard = ? WHERE ID = ?",
        {{0, Text}, {1, Int}, {2, Cash}, {3, Cash}, {5, Cash}, {8, Text}, {11, Text}, {14, Text}, {17, Text},
         {19, Text}, {20, Text}, {21, Int}, {22, Int}}};
    static const Layout debitCredit{
        "INSERT INTO %1(ID,ExchangeDate,ItemOfInExp,Income, Expense, InterestRates,SourseOfFunds,Person,Description,"
        "AccName,AccNamID)VALUES(?,?,?,?,?,?,?,?,?,?,?)",
        "UPDATE %1 SET ExchangeDate = ?,ItemOfInExp = ?,Income = ?, Expense = ?, InterestRates = ?,SourseOfFunds = ?,"
        "Person=?,Description = ?  WHERE ID = ?",
        {{0, Text}, {1, Int}, {2, Cash}, {3, Cash}, {4, Decimal}, {9, Text}, {13, Text}, {20, Text}}};
    switch (layoutId) {
    case 1:
        return passbook;
    case 2:
        return card;
    case 4:
        return debitCredit;
    default:
        return cash;
    }
}

// Names of the money columns by field-list position, for the log.
QString moneyField(int position)
{
    switch (position) {
    case 2:
        return QStringLiteral("Income");
    case 3:
        return QStringLiteral("Expense");
    default:
        return QStringLiteral("Fee");
    }
}

// The bound values of a layout's fields; false, with the refused field in
// *problem, when a money field holds an amount the book cannot hold.
bool fieldValues(const Layout &l, const QStringList &list, QVariantList *values, QString *problem)
{
    for (const Field &f : l.fields) {
        const QString text = list.value(f.position);
        switch (f.kind) {
        case Int:
            *values << Database::intOf(text);
            break;
        case Decimal:
            *values << Database::numberText(text);
            break;
        case Cash: {
            QString stored;
            if (!Database::moneyText(text, &stored)) {
                *problem = QStringLiteral("%1 \"%2\"").arg(moneyField(f.position), text);
                return false;
            }
            *values << stored;
            break;
        }
        default:
            *values << text;
            break;
        }
    }
    return true;
}

QVariantList texts(const QStringList &list, int count)
{
    QVariantList values;
    for (int i = 0; i < count; ++i)
        values << list.value(i);
    return values;
}

const char *const emptyListText =
    QT_TRANSLATE_NOOP("Database", "Insert Record function, the parameters of the content is less than zero ... ...");

} // namespace

bool Database::insert(const QString &table, int type, const QStringList &list)
{
    if (list.isEmpty()) {
        log.debug(tr(emptyListText));
        return false;
    }
    const int id = nextId(quoteName(table));
    if (id < 0 || layoutOf(type) < 0)
        return false;
    const Layout &l = layout(layoutOf(type));
    QVariantList values{id};
    QString problem;
    if (!fieldValues(l, list, &values, &problem)) {
        log.debug(tr("Insert record failedd:%1").arg(tr("the amount %1 cannot be held to the cent").arg(problem)));
        return false;
    }
    values << list.value(46) << intOf(list.value(47));
    // The row and the account's stored balance change together.
    SqlTransaction transaction;
    QSqlQuery query;
    if (!exec(query, QString::fromLatin1(l.insert).arg(quoteName(table)), values)) {
        logError(tr("Insert record failedd:%1"), query);
        log.debug(lastSql);
        return false;
    }
    return refreshbalance(table) && transaction.commit();
}

bool Database::insertshort(const QString &table, int type, const QStringList &list)
{
    if (list.isEmpty()) {
        log.debug(tr(emptyListText));
        return false;
    }
    // The short form carries the link at 23 and 24; the long form at 46 and 47.
    QStringList full = list.mid(0, 23);
    while (full.size() < 46)
        full << QString();
    full << list.value(23) << list.value(24);
    return insert(table, type, full);
}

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
        values << texts(list, 10) << intOf(list.value(10));
        break;
    case 12:
        table = QStringLiteral("Vek_SwipeTheCard");
        idFailure = tr("Credit card to obtain ID command failedd:%1");
        insertFailure = tr("Credit card records in the table insert command failedd:%1");
        sql = QStringLiteral("INSERT INTO Vek_SwipeTheCard(ID,MerchantName,TerminalID,Bank, MerchantNO, TransType,"
                             "ValidData,ItemNO,SerialNO,BatchNO,AuthNO,AccName,AccNamID)"
                             "VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?)");
        values << texts(list, 11) << intOf(list.value(11));
        break;
    case 18:
        table = QStringLiteral("Vek_AccProp");
        idFailure = tr("Account property to obtain ID command failedd:%1");
        insertFailure = tr("Account attribute table to insert records command failedd:%1");
        sql = QStringLiteral("INSERT INTO Vek_AccProp(ID,AccName, AccMemo, AccNumber,accTypeID,AccCurrencyID,Bank,"
                             "BankAddID,InterestRates,AccOwnersID,SourseOfFundsID,InitAcc,AccDate,AccGroup,CloseAcc,"
                             "AccBalances,LastExchangeDate) VALUES (?, ?, ?, ?,?, ?, ?, ?, ?, ?, ?, ?,?, ?,?,?,?)");
        values << list.value(0) << list.value(1) << list.value(2) << intOf(list.value(3)) << intOf(list.value(4))
               << list.value(5) << intOf(list.value(6)) << numberText(list.value(7)) << intOf(list.value(8))
               << intOf(list.value(9));
        {
            QString initial, balance;
            const bool initialOk = moneyText(list.value(10), &initial);
            if (!initialOk || !moneyText(list.value(14), &balance)) {
                const QString refused = tr("the amount %1 cannot be held to the cent")
                                            .arg(list.value(initialOk ? 14 : 10));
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
    const int id = nextId(table, &error);
    if (id < 0) {
        log.debug(QString(idFailure).replace(QLatin1String("%1"), error));
        log.debug(QString(insertFailure).replace(QLatin1String("%1"), error));
        log.debug(QString());
        return false;
    }
    values.prepend(id);
    QSqlQuery query;
    if (!exec(query, sql, values)) {
        logError(insertFailure, query);
        log.debug(lastSql);
        return false;
    }
    return true;
}

bool Database::pairedPartner(const QString &table, int id, QString *partner, int *partnerId, bool *ok)
{
    QSqlQuery query;
    *ok = exec(query, QStringLiteral("SELECT AccName,AccNamID FROM %1 WHERE ID = ? ").arg(quoteName(table)), {id});
    if (!*ok)
        return false;
    bool found = false;
    while (query.next()) {
        found = true;
        *partner = query.value(0).toString();
        *partnerId = query.value(1).toInt();
    }
    if (!found || (*partner == table && (*partnerId == -1 || *partnerId == id)))
        return false;

    // Only a partner whose own link names this row is the other half: after a
    // clear or a lost write the link may name an unrelated record.
    QSqlQuery back;
    if (exec(back, QStringLiteral("SELECT AccName,AccNamID FROM %1 WHERE ID = ? ").arg(quoteName(*partner)),
             {*partnerId})) {
        while (back.next()) {
            if (back.value(0).toString() == table && back.value(1).toInt() == id)
                return true;
        }
    }
    log.debug(tr("current account:%1 record %2 is linked to %3 record %4, which does not link back: "
                 "the stale link is ignored and that record is left alone")
                  .arg(table, QString::number(id), *partner, QString::number(*partnerId)));
    return false;
}

bool Database::update(const QString &table, int type, int id, const QStringList &list)
{
    if (list.isEmpty()) {
        log.debug(tr("Insert Record function, the parameters of the content is less than zero ..."));
        return false;
    }
    QString partner;
    int partnerId = -1;
    bool ok = false;
    const bool paired = pairedPartner(table, id, &partner, &partnerId, &ok);
    if (!ok)
        return false;

    // Both halves and both stored balances change together or not at all.
    SqlTransaction transaction;
    if (!updateaction(table, type, id, list)) {
        if (paired)
            log.debug(tr("current account:%1update %2 record failed").arg(table, QString::number(id)));
        return false;
    }
    if (paired) {
        // The halves share only the moment and the amount; everything else
        // of the partner (category, remark, fee, layout fields) is its own.
        // What leaves one account arrives in the other, so income and
        // expense are exchanged, except beside a debit-credit half, whose
        // pair was written with both halves on the same side.
        const bool sameSide = layoutOf(type) == 4 || layoutOf(acctypeId(partner)) == 4;
        QString income, expense;
        if (!moneyText(list.value(2), &income) || !moneyText(list.value(3), &expense))
            return false;
        QSqlQuery query;
        if (!exec(query,
                  QStringLiteral("UPDATE %1 SET ExchangeDate = ?,Income = ?, Expense = ? WHERE ID = ?")
                      .arg(quoteName(partner)),
                  {list.value(0), sameSide ? income : expense, sameSide ? expense : income, partnerId})) {
            logError(tr("account update record failed:%1"), query);
            log.debug(lastSql);
            log.debug(tr("current account:%1update %2 record failed").arg(partner, QString::number(partnerId)));
            return false;
        }
        if (!refreshbalance(partner))
            return false;
    }
    return refreshbalance(table) && transaction.commit();
}

bool Database::updateaction(const QString &table, int type, int id, const QStringList &list)
{
    if (layoutOf(type) < 0)
        return false;
    const Layout &l = layout(layoutOf(type));
    QVariantList values;
    QString problem;
    if (!fieldValues(l, list, &values, &problem)) {
        log.debug(tr("account update record failed:%1").arg(tr("the amount %1 cannot be held to the cent").arg(problem)));
        return false;
    }
    values << id;
    QSqlQuery query;
    if (!exec(query, QString::fromLatin1(l.update).arg(quoteName(table)), values)) {
        logError(tr("account update record failed:%1"), query);
        log.debug(lastSql);
        return false;
    }
    return true;
}

bool Database::update(const QStringList &list)
{
    if (list.isEmpty()) {
        log.debug(tr(emptyListText));
        return false;
    }
    lastSql.clear();
    QSqlQuery query;
    if (list.size() == 11) {
        QVariantList values = texts(list, 10);
        values << intOf(list.value(10));
        if (!exec(query,
                  QStringLiteral("UPDATE Vek_PurchaseType SET  tName = ?,Proprietor = ?, tAdd = ?, tTel = ?,Credit = ?,"
                                 " Employee = ?, AttitudeOfService = ?, Appraise = ?,ScopeOfBusiness = ?"
                                 " WHERE AccName = ? AND AccNamID = ?"),
                  values)) {
            logError(tr("Vek_PurchaseType Update faiile:%1"), query);
            log.debug(lastSql);
            return false;
        }
        return true;
    }
    if (list.size() == 12) {
        QVariantList values = texts(list, 11);
        values << intOf(list.value(11));
        if (!exec(query,
                  QStringLiteral("UPDATE Vek_SwipeTheCard SET MerchantName = ?, TerminalID = ?,Bank = ?,"
                                 " MerchantNO = ?, TransType = ?,ValidData = ?, ItemNO = ?, SerialNO = ?,"
                                 " BatchNO = ?,AuthNO = ? WHERE AccName = ? AND AccNamID = ?"),
                  values)) {
            logError(tr("Vek_SwipeTheCard Update failed:%1"), query);
            log.debug(lastSql);
            return false;
        }
        return true;
    }
    return false;
}

bool Database::update(int id, const QStringList &list)
{
    if (list.isEmpty()) {
        log.debug(tr(emptyListText));
        return false;
    }
    lastSql.clear();
    QSqlQuery query;
    if (list.size() == 11) {
        QVariantList values = texts(list, 10);
        values << intOf(list.value(10)) << id;
        if (!exec(query,
                  QStringLiteral("UPDATE Vek_PurchaseType SET  tName = ?,Proprietor = ?, tAdd = ?, tTel = ?,Credit = ?,"
                                 " Employee = ?, AttitudeOfService = ?, Appraise = ?,ScopeOfBusiness = ?,"
                                 " AccName = ?,  AccNamID = ? WHERE ID = ?"),
                  values)) {
            logError(tr("Vek_PurchaseType Update faiile:%1"), query);
            log.debug(lastSql);
            return false;
        }
        return true;
    }
    if (list.size() == 12) {
        QVariantList values = texts(list, 11);
        values << intOf(list.value(11)) << id;
        if (!exec(query,
                  QStringLiteral("UPDATE Vek_SwipeTheCard SET MerchantName = ?, TerminalID = ?,Bank = ?,"
                                 " MerchantNO = ?, TransType = ?,ValidData = ?, ItemNO = ?, SerialNO = ?,"
                                 " BatchNO = ?,AuthNO = ? ,AccName = ?,AccNamID = ? WHERE ID = ?"),
                  values)) {
            logError(tr("Vek_SwipeTheCard Update failed:%1"), query);
            log.debug(lastSql);
            return false;
        }
        return true;
    }
    return false;
}

bool Database::del(const QString &table, int id)
{
    QString partner;
    int partnerId = -1;
    bool ok = false;
    const bool paired = pairedPartner(table, id, &partner, &partnerId, &ok);
    if (!ok)
        return false;

    // Deleting either half of a pair removes both, or neither. Side records
    // of a deleted row go with it: a later record that gets its ID again
    // must not inherit them.
    SqlTransaction transaction;
    if (!delaction(table, id) || !dropSideRecords(table, id)) {
        log.debug(tr("current account:%1 delete  %2 record failed").arg(table, QString::number(id)));
        return false;
    }
    if (paired && (!delaction(partner, partnerId) || !dropSideRecords(partner, partnerId))) {
        log.debug(tr("current account:%1 delete  %2 record failed").arg(partner, QString::number(partnerId)));
        return false;
    }
    if (!refreshbalance(table) || (paired && !refreshbalance(partner)))
        return false;
    return transaction.commit();
}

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

bool Database::delaction(const QString &table, int id)
{
    QSqlQuery query;
    if (!exec(query, QStringLiteral("DELETE FROM %1 WHERE ID = ?").arg(quoteName(table)), {id})) {
        log.debug(tr("delete record  %1 failed:%2").arg(QString::number(id), query.lastError().text()));
        return false;
    }
    return true;
}

bool Database::del(const QString &name, int id, int kind)
{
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

bool Database::clear(const QString &table)
{
    SqlTransaction transaction;
    QStringList statements{QStringLiteral("DELETE FROM %1").arg(quoteName(table))};
    // Rows of other accounts that were paired with the cleared rows stand
    // alone from now on, so they can never name a later record of this table.
    QList<QVariantList> values{{}};
    for (const QString &other : accountTables()) {
        if (other == table)
            continue;
        statements << QStringLiteral("UPDATE %1 SET AccName = ?, AccNamID = -1 WHERE AccName = ?").arg(quoteName(other));
        values << QVariantList{other, table};
    }
    for (int i = 0; i < statements.size(); ++i) {
        QSqlQuery query;
        if (!exec(query, statements.at(i), values.at(i))) {
            logError(tr("clear record failed:%1"), query);
            return false;
        }
    }
    // The cleared table starts again at ID 0: its old side records would
    // otherwise describe the new records.
    QString error;
    if (!dropSideRecords(table, -1, &error)) {
        log.debug(tr("clear record failed:%1").arg(error));
        return false;
    }
    return refreshbalance(table) && transaction.commit();
}
