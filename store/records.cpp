// Transaction records of the account tables: insert, change, delete and
// clear, with both halves of a linked pair kept together.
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
    const BalanceShift shift = balanceShift(table, {id});
    QSqlQuery query;
    if (!exec(query, QString::fromLatin1(l.insert).arg(quoteName(table)), values)) {
        logError(tr("Insert record failedd:%1"), query);
        log.debug(lastSql);
        return false;
    }
    return settlebalance(shift) && transaction.commit();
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
    const bool oneTable = paired && partner == table;
    const BalanceShift shift = balanceShift(table, oneTable ? QList<int>{id, partnerId} : QList<int>{id});
    const BalanceShift partnerShift = paired && !oneTable ? balanceShift(partner, {partnerId}) : BalanceShift();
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
        if (!oneTable && !settlebalance(partnerShift))
            return false;
    }
    return settlebalance(shift) && transaction.commit();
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
    const bool oneTable = paired && partner == table;
    const BalanceShift shift = balanceShift(table, oneTable ? QList<int>{id, partnerId} : QList<int>{id});
    const BalanceShift partnerShift = paired && !oneTable ? balanceShift(partner, {partnerId}) : BalanceShift();
    if (!delaction(table, id) || !dropSideRecords(table, id)) {
        log.debug(tr("current account:%1 delete  %2 record failed").arg(table, QString::number(id)));
        return false;
    }
    if (paired && (!delaction(partner, partnerId) || !dropSideRecords(partner, partnerId))) {
        log.debug(tr("current account:%1 delete  %2 record failed").arg(partner, QString::number(partnerId)));
        return false;
    }
    if (!settlebalance(shift) || (paired && !oneTable && !settlebalance(partnerShift)))
        return false;
    return transaction.commit();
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
