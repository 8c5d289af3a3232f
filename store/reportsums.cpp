// Sums in cents behind the reports that tell income and expense from the
// movements between the book's own accounts.
#include "store/database.h"

#include <QHash>
#include <QMap>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <sqlite3.h>
#include <tuple>

#include "support/vectorstate.h"

bool Database::flowsums(const QString &accountTable, const QString &from, const QString &to,
                        QList<FlowSum> &sums)
{
    sums.clear();
    sqlite3 *db = handleOf(QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false));
    if (!db)
        return false;
    // Only the card layout has a fee column.
    const char *fee = layoutOf(acctypeId(accountTable)) == 2 ? "Fee" : "0";
    // One pass over the account's rows of the period in ledger order (its
    // index covers these columns); the rows are added up here, which costs
    // less than having SQLite sort them into groups. Each amount becomes
    // whole cents before it is added, so no sum carries the residue of
    // binary fractions.
    const QByteArray sql = QStringLiteral("SELECT ItemOfInExp, CAST(substr(ExchangeDate, 6, 2) AS INTEGER), "
                                          "CASE WHEN AccNamID >= 0 THEN AccName END, "
                                          "CAST(ROUND(Income * 100) AS INTEGER), CAST(ROUND(Expense * 100) AS INTEGER), "
                                          "CAST(ROUND(%2 * 100) AS INTEGER) FROM %1 "
                                          "WHERE ExchangeDate >= ?1 AND ExchangeDate < ?2")
                               .arg(quoteName(accountTable), QLatin1String(fee))
                               .toUtf8();
    lastSql = QString::fromUtf8(sql);
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &statement, nullptr) != SQLITE_OK) {
        log.debug(tr("account:%1 error:%2").arg(accountTable, QString::fromUtf8(sqlite3_errmsg(db))));
        sqlite3_finalize(statement);
        return false;
    }
    const QByteArray fromText = from.toUtf8();
    const QByteArray toText = to.toUtf8();
    sqlite3_bind_text(statement, 1, fromText.constData(), int(fromText.size()), SQLITE_STATIC);
    sqlite3_bind_text(statement, 2, toText.constData(), int(toText.size()), SQLITE_STATIC);

    // The sums of one category, month and partner as stored (an index into
    // partners, -1 for rows that stand alone).
    struct Group {
        FlowSum sum;
        int partner;
    };
    // Partner names as stored, in the order met; -1 for a row that stands alone.
    QList<QByteArray> partners;
    QHash<QByteArray, int> partnerIndex;
    QHash<qint64, int> groupIndex;
    QList<Group> groups;
    auto cents = [statement](int column) {
        return sqlite3_column_type(statement, column) == SQLITE_NULL ? 0 : sqlite3_column_int64(statement, column);
    };
    VectorState::clearUpper();
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        const int month = sqlite3_column_int(statement, 1);
        if (month < 1 || month > 12)
            continue;
        const int category = sqlite3_column_int(statement, 0);
        int partner = -1;
        if (sqlite3_column_type(statement, 2) != SQLITE_NULL) {
            const char *text = reinterpret_cast<const char *>(sqlite3_column_text(statement, 2));
            const QByteArray name = QByteArray::fromRawData(text, sqlite3_column_bytes(statement, 2));
            auto known = partnerIndex.constFind(name);
            if (known == partnerIndex.constEnd()) {
                partners.append(QByteArray(name.constData(), name.size()));
                known = partnerIndex.insert(partners.constLast(), int(partners.size()) - 1);
            }
            partner = *known;
        }
        const qint64 key = (qint64(category) << 24) | (qint64(month) << 20) | qint64(partner + 1);
        auto group = groupIndex.constFind(key);
        if (group == groupIndex.constEnd()) {
            FlowSum first;
            first.category = category;
            first.month = month;
            groups.append({first, partner});
            group = groupIndex.insert(key, int(groups.size()) - 1);
        }
        FlowSum &sum = groups[*group].sum;
        sum.income += cents(3);
        sum.expense += cents(4);
        sum.fee += cents(5);
    }
    sqlite3_finalize(statement);
    if (rc != SQLITE_DONE) {
        log.debug(tr("account:%1 error:%2").arg(accountTable, QString::fromUtf8(sqlite3_errmsg(db))));
        return false;
    }
    if (groups.isEmpty())
        return true;

    // A partner is another account of the book; anything else stands alone.
    // Categories not in the book are left out, as a join would.
    const QStringList accounts = columnOf(QStringLiteral("SELECT AccName FROM Vek_AccProp"));
    const QSet<QString> accountSet(accounts.cbegin(), accounts.cend());
    QStringList partnerNames;
    for (const QByteArray &name : std::as_const(partners)) {
        const QString text = QString::fromUtf8(name);
        partnerNames << (text != accountTable && accountSet.contains(text) ? text : QString());
    }
    QHash<int, int> hierarchy;
    QSqlQuery categories;
    categories.setForwardOnly(true);
    if (!exec(categories, QStringLiteral("SELECT ID, hierarchy FROM Vek_ItemOfInExp"))) {
        log.debug(tr("account:%1 error:%2").arg(accountTable, categories.lastError().text()));
        return false;
    }
    while (categories.next())
        hierarchy.insert(categories.value(0).toInt(), categories.value(1).toInt());

    // Rows whose partner stands alone after all fall into one group.
    QMap<std::tuple<int, int, QString>, FlowSum> merged;
    for (const Group &g : std::as_const(groups)) {
        const auto level = hierarchy.constFind(g.sum.category);
        if (level == hierarchy.constEnd())
            continue;
        const QString partner = g.partner < 0 ? QString() : partnerNames.at(g.partner);
        FlowSum &sum = merged[{g.sum.category, g.sum.month, partner}];
        sum.category = g.sum.category;
        sum.hierarchy = *level;
        sum.month = g.sum.month;
        sum.partner = partner;
        sum.income += g.sum.income;
        sum.expense += g.sum.expense;
        sum.fee += g.sum.fee;
    }
    sums = merged.values();
    return true;
}

QStringList Database::acccurrencycodelist()
{
    QStringList codes{QString()};
    codes << columnOf(QStringLiteral("SELECT COALESCE(c.CurrCode, '') FROM Vek_AccProp a "
                                     "LEFT JOIN Vek_WorldCurrency c ON c.ID = a.AccCurrencyID ORDER BY a.ID"));
    return codes;
}
