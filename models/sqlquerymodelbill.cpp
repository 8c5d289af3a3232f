/*
 * Shows one account's ledger table, or a search over it, with running balance figures, and follows
 * record changes without rereading everything. In date order setQuery() uses a paged mode:
 * openPaged() scans all keys once into blocks of pageRows rows, each holding its first
 * (ExchangeDate, ID) key and the cents and counts summed before it, and page() reads a block on
 * demand by key, holding a few and computing the figures from the block's sums. recordsAdded() and
 * recordChanged() shift block starts and sums by the one row concerned and fall back to reload()
 * when the row cannot be placed. Other orders and searches run whole statements through run(),
 * which leaves paged mode; data() turns stored time stamps into locale text and category ids into
 * names.
 */
#include "models/sqlquerymodelbill.h"

#include <QDateTime>
#include <QDebug>
#include <QLocale>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlQuery>
#include <algorithm>
#include <cmath>
#include <sqlite3.h>

#include "models/celltext.h"
#include "store/database.h"
#include "store/money.h"
#include "support/storeddate.h"
#include "support/vectorstate.h"

namespace {

// Running figures are window sums in ExchangeDate order. The default RANGE
// frame takes in every row with the same time stamp, so such rows share one
// figure that includes all of them; a sum over no rows stays NULL. Rows
// without a time stamp come first in that order, but no sum counts them and
// their own figure stays NULL, as a comparison with NULL never holds.
const char *const runningWindow = " WINDOW w AS (ORDER BY ExchangeDate)";

// Builds one figure over the window w, so the statement must end with runningWindow:
// runningSum("Income-Expense", "ItemOfInExp>=5 AND ItemOfInExp<=6") gives sum(Income-Expense)
// FILTER (WHERE ItemOfInExp>=5 AND ItemOfInExp<=6 AND ExchangeDate IS NOT NULL) OVER w.
QString runningSum(const QString &amount, const QString &condition = QString())
{
    QString filter = QStringLiteral("ExchangeDate IS NOT NULL");
    if (!condition.isEmpty())
        filter = condition + QStringLiteral(" AND ") + filter;
    return QStringLiteral("sum(%1) FILTER (WHERE %2) OVER w").arg(amount, filter);
}

// Position of ExchangeDate in every ledger and search statement; sorting by it, or by nothing,
// keeps the key order paging needs.
const int dateColumn = 1;
const char *const byDate = " ORDER BY ExchangeDate";
// ID breaks ties between equal time stamps, giving the total order that the keys of blocks and
// pages follow.
const char *const byKey = " ORDER BY ExchangeDate,ID";

sqlite3 *bookHandle()
{
    // Raw handle of the default connection; openPaged() gives up when there is none.
    return Database::handleOf(QSqlDatabase::database());
}

QVariant columnValue(sqlite3_stmt *statement, int column)
{
    // Keeps the stored kind (integer, real, NULL, else UTF-8 text) because rankOf() and
    // compareDates() order keys by kind, and block keys read here are later bound back into key
    // queries.
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
        return QVariant(qlonglong(sqlite3_column_int64(statement, column)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(statement, column));
    case SQLITE_NULL:
        return QVariant();
    default:
        return QVariant(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, column)),
                                          sqlite3_column_bytes(statement, column)));
    }
}

// The order SQLite gives stored time stamps: NULL, numbers, texts (by
// their bytes), anything else.
int rankOf(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return 0;
    switch (value.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::Double:
        return 1;
    case QMetaType::QString:
        return 2;
    default:
        return 3;
    }
}

int compareDates(const QVariant &a, const QVariant &b)
{
    const int ra = rankOf(a);
    const int rb = rankOf(b);
    // Different kinds order by rank alone: the number 5 comes before the text "1".
    if (ra != rb)
        return ra < rb ? -1 : 1;
    if (ra == 1) {
        const double x = a.toDouble();
        const double y = b.toDouble();
        return x < y ? -1 : x > y ? 1 : 0;
    }
    // Texts compare by their UTF-8 bytes, as SQLite's default collation does.
    if (ra == 2) {
        const QByteArray x = a.toString().toUtf8();
        const QByteArray y = b.toString().toUtf8();
        return x < y ? -1 : x > y ? 1 : 0;
    }
    // Two NULLs, or two values of the last rank, compare equal, so compareKeys() orders them by ID
    // alone.
    return 0;
}

int compareKeys(const QVariant &dateA, qint64 idA, const QVariant &dateB, qint64 idB)
{
    const int byDay = compareDates(dateA, dateB);
    if (byDay != 0)
        return byDay;
    return idA < idB ? -1 : idA > idB ? 1 : 0;
}

// WHERE parts for the rows from a key on and before a key, in the order of
// the (ExchangeDate, ID) index, rows without a time stamp first.
QString keyFrom(const QVariant &date, qint64 id, QVariantList *values)
{
    // For an undated key, every dated row follows it, and of the undated rows those from its ID
    // on. Bound values are appended in the order of the placeholders, after any already in values.
    if (rankOf(date) == 0) {
        values->append(id);
        return QStringLiteral("(ExchangeDate IS NOT NULL OR ID >= ?)");
    }
    // A NULL ExchangeDate makes this comparison NULL, so undated rows, which come before any dated
    // key, are left out.
    values->append(date);
    values->append(id);
    return QStringLiteral("(ExchangeDate,ID) >= (?,?)");
}

QString keyBefore(const QVariant &date, qint64 id, QVariantList *values)
{
    // Before an undated key lie only undated rows with a lower ID.
    if (rankOf(date) == 0) {
        values->append(id);
        return QStringLiteral("(ExchangeDate IS NULL AND ID < ?)");
    }
    values->append(date);
    values->append(id);
    // Before a dated key lie all undated rows and the dated ones with a smaller key.
    return QStringLiteral("(ExchangeDate IS NULL OR (ExchangeDate,ID) < (?,?))");
}

// An amount in cents, as Money::toCents() gives it. Stored amounts are
// whole cents, whose hundredfold lies next to a whole number: that one is
// taken at once, and only a value near half a cent takes the careful way.
qint64 centsOfDouble(double amount)
{
    // 12.34 gives a hundredfold at or next to 1234, so 1234 is taken; one a quarter cent or more
    // from a whole number, or beyond 1e15, goes to Money::toCents().
    const double hundredfold = amount * 100.0;
    if (std::fabs(hundredfold) < 1e15) {
        const double nearest = std::nearbyint(hundredfold);
        if (std::fabs(hundredfold - nearest) < 0.25)
            return qint64(nearest);
    }
    return Money::toCents(amount);
}

qint64 centsOf(const QVariant &value)
{
    if (value.typeId() == QMetaType::LongLong || value.typeId() == QMetaType::Int)
        return value.toLongLong() * 100;
    return centsOfDouble(value.toDouble());
}

} // namespace

SqlQueryModelBill::SqlQueryModelBill(QObject *parent)
    : QSqlQueryModel(parent)
{
    queryText.clear();
    // No account type yet; searchMode 0 is the ledger, 1 a search.
    accountType = -1;
    searchMode = 0;
}

SqlQueryModelBill::~SqlQueryModelBill() = default;

QString SqlQueryModelBill::ledgerStatement(int type, const QString &quotedTable)
{
    // Empty for an unknown type, with no ORDER BY appended.
    const QString body = ledgerBody(type, quotedTable);
    return body.isEmpty() ? body : body + QLatin1String(byKey);
}

QString SqlQueryModelBill::ledgerBody(int type, const QString &quotedTable, bool withFigures)
{
    // Without figures the running sums are left empty: a page computes them.
    auto runningSum = [withFigures](const QString &amount, const QString &condition = QString()) {
        return withFigures ? ::runningSum(amount, condition) : QStringLiteral("NULL");
    };
    QString head;
    switch (type) {
    // Types 0 and 5 share their columns; type 3 shows its figure without its sign, and type 4
    // keeps two figures over two ranges of ItemOfInExp.
    case 0:
    case 5:
        head = QStringLiteral("SELECT ID,ExchangeDate,ItemOfInExp,NameOfCommodity,Amount,Income,Expense,"
                              "Contributive,ShareIn,Purpose,ROUND(%1,2),PurchaseType,Description")
                   .arg(runningSum(QStringLiteral("Income-Expense")));
        break;
    case 1:
        head = QStringLiteral("SELECT ID,ExchangeDate,ItemOfInExp,TradeCode,Income,Expense,Operator,Checker,"
                              "ROUND(%1,2),Description")
                   .arg(runningSum(QStringLiteral("Income-Expense")));
        break;
    case 2:
        head = QStringLiteral("SELECT ID,ExchangeDate,ItemOfInExp,Income,Expense,Fee,BankCode,TransactionNo,"
                              "Operator,TransferredTo,ROUND(%1,2),PurchaseType,SwipeTheCard,HostIndex,Description")
                   .arg(runningSum(QStringLiteral("Income-Expense-Fee")));
        break;
    case 3:
        head = QStringLiteral("SELECT ID,ExchangeDate,ItemOfInExp,Income,Expense,Fee,BankCode,TransactionNo,"
                              "Operator,TransferredTo,ROUND(abs(%1),2),PurchaseType,SwipeTheCard,HostIndex,"
                              "Description")
                   .arg(runningSum(QStringLiteral("Income-Expense-Fee")));
        break;
    case 4:
        head = QStringLiteral("SELECT ID,ExchangeDate,ItemOfInExp,Income,Expense,InterestRates,SourseOfFunds,"
                              "Person,ROUND(abs(%1),2),ROUND(%2,2),Description")
                   .arg(runningSum(QStringLiteral("Income-Expense"),
                                   QStringLiteral("ItemOfInExp>=5 AND ItemOfInExp<=6")),
                        runningSum(QStringLiteral("Income-Expense"),
                                   QStringLiteral("ItemOfInExp>=7 AND ItemOfInExp<=8")));
        break;
    default:
        return QString();
    }
    // Without figures no FROM follows, so the page statement can put its amount columns behind the
    // shown ones first.
    if (!withFigures)
        return head;
    return head + QStringLiteral(" FROM ") + quotedTable + QLatin1String(runningWindow);
}

QString SqlQueryModelBill::searchPrefix(int type)
{
    // The ledger columns without running figures; each prefix ends in FROM and the clause given to
    // find() follows it directly, so that clause begins with the table.
    switch (type) {
    case 0:
    case 5:
        return QStringLiteral("SELECT ID,ExchangeDate,ItemOfInExp,NameOfCommodity,Amount,Income,Expense,"
                              "Contributive,ShareIn,Purpose,PurchaseType,Description  FROM ");
    case 1:
        return QStringLiteral("SELECT ID,ExchangeDate,ItemOfInExp,TradeCode,Income,Expense,Operator,Checker,"
                              "Description  FROM ");
    case 2:
    case 3:
        return QStringLiteral("SELECT ID,ExchangeDate,ItemOfInExp,Income,Expense,Fee,BankCode,TransactionNo,"
                              "Operator,TransferredTo,PurchaseType,SwipeTheCard,HostIndex,Description  FROM ");
    case 4:
        return QStringLiteral("SELECT ID,ExchangeDate,ItemOfInExp,Income,Expense,InterestRates,SourseOfFunds,"
                              "Person,Description FROM ");
    default:
        return QString();
    }
}

void SqlQueryModelBill::setQuery(const QString &table, int type)
{
    accountType = type;
    const QString quoted = Database::quoteName(table);
    const QString body = ledgerBody(type, quoted);
    if (!body.isEmpty()) {
        ledgerSql = body;
        queryText = body + QLatin1String(byKey);
    }
    searchMode = 0;
    enterLayout(type, false);
    // A sort by any column but the date, or an unknown type, reads the whole ordered statement
    // through run().
    if (body.isEmpty() || (sortColumn >= 0 && sortColumn != dateColumn)) {
        ledgerTable.clear();
        run(ledgerSql, {});
        if (!body.isEmpty())
            ledgerTable = table;
        return;
    }
    // In date order the ledger is read a page at a time.
    forgetNames();
    closePaged();
    ledgerTable = table;
    pagedTable = quoted;
    // Descending date order is not asked of SQLite: viewRow() reverses positions, so blocks always
    // run oldest first.
    newestFirst = sortOrder == Qt::DescendingOrder;
    // Positions of the running figures among the shown columns, as in columnTitles().
    switch (type) {
    case 1:
        figureColumns = {8};
        break;
    case 4:
        figureColumns = {8, 9};
        break;
    default:
        figureColumns = {10};
        break;
    }
    // The shown columns with NULL figures, then one raw amount per figure, which page() reads at
    // columnCount() + k.
    pageSql = ledgerBody(type, quoted, false) + QLatin1Char(',') + amountColumns() + QStringLiteral(" FROM ")
        + quoted;
    // When the key scan fails the model falls back to the whole statement.
    if (!openPaged()) {
        closePaged();
        run(ledgerSql, {});
        return;
    }
    shownSql = ledgerSql;
    shownValues.clear();
    // The columns (names and count) are those of the whole ledger's query.
    QSqlQuery columns;
    // LIMIT 0 gives the model the full statement's column names and count without rows.
    columns.prepare(body + QStringLiteral(" LIMIT 0"));
    columns.exec();
    // Set before the base setQuery() resets the model, so the counts and data views ask for come
    // from the blocks.
    paged = true;
    QSqlQueryModel::setQuery(std::move(columns));
}

QString SqlQueryModelBill::amountColumns() const
{
    // One amount expression per figure, in figureColumns order. For type 4 a CASE without ELSE
    // gives NULL outside its range, so such a row adds nothing to that figure; type 3 keeps its
    // sign here, and figure() drops it only when shown.
    switch (accountType) {
    case 2:
    case 3:
        return QStringLiteral("Income-Expense-Fee");
    case 4:
        return QStringLiteral("CASE WHEN ItemOfInExp>=5 AND ItemOfInExp<=6 THEN Income-Expense END,"
                              "CASE WHEN ItemOfInExp>=7 AND ItemOfInExp<=8 THEN Income-Expense END");
    default:
        return QStringLiteral("Income-Expense");
    }
}

void SqlQueryModelBill::closePaged()
{
    paged = false;
    blocks.clear();
    pages.clear();
    rows = 0;
    maxId = -1;
}

bool SqlQueryModelBill::openPaged()
{
    // Reads every row's key and amounts once, straight through SQLite, building no model rows.
    // Rows 0, pageRows, 2·pageRows… each open a Block with their key, position and the sums and
    // counts of all rows before them.
    sqlite3 *db = bookHandle();
    if (!db)
        return false;
    const QByteArray sql = (QStringLiteral("SELECT ExchangeDate,ID,") + amountColumns() + QStringLiteral(" FROM ")
                            + pagedTable + QLatin1String(byKey))
                               .toUtf8();
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &statement, nullptr) != SQLITE_OK) {
        sqlite3_finalize(statement);
        return false;
    }
    VectorState::clearUpper();
    const int figures = int(figureColumns.size());
    qint64 sum[2] = {0, 0};
    int count[2] = {0, 0};
    int row = 0;
    int rc = SQLITE_ROW;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        const qint64 id = sqlite3_column_int64(statement, 1);
        if (row % pageRows == 0) {
            Block block;
            block.date = columnValue(statement, 0);
            block.id = id;
            block.first = row;
            std::copy(sum, sum + 2, block.sum);
            std::copy(count, count + 2, block.count);
            blocks.append(block);
        }
        maxId = std::max(maxId, id);
        // Undated rows are placed but add to no sum, like the window's FILTER.
        if (sqlite3_column_type(statement, 0) != SQLITE_NULL) {
            for (int k = 0; k < figures; ++k) {
                // Integer amounts become cents exactly, reals through centsOfDouble(); NULL ones
                // are not counted.
                switch (sqlite3_column_type(statement, 2 + k)) {
                case SQLITE_INTEGER:
                    sum[k] += sqlite3_column_int64(statement, 2 + k) * 100;
                    ++count[k];
                    break;
                case SQLITE_NULL:
                    break;
                default:
                    sum[k] += centsOfDouble(sqlite3_column_double(statement, 2 + k));
                    ++count[k];
                    break;
                }
            }
        }
        ++row;
    }
    sqlite3_finalize(statement);
    // A step error drops the blocks, and setQuery() falls back.
    if (rc != SQLITE_DONE) {
        blocks.clear();
        return false;
    }
    rows = row;
    // Each block runs to the next one's first row, the last to rows: with two and a half pages of
    // rows the last block holds half a page.
    for (int b = 0; b < blocks.size(); ++b)
        blocks[b].size = (b + 1 < blocks.size() ? blocks.at(b + 1).first : rows) - blocks.at(b).first;
    return true;
}

int SqlQueryModelBill::rowCount(const QModelIndex &parent) const
{
    if (!paged)
        return QSqlQueryModel::rowCount(parent);
    // A flat list: the root has rows children, every item none.
    return parent.isValid() ? 0 : rows;
}

bool SqlQueryModelBill::canFetchMore(const QModelIndex &parent) const
{
    // Paged rows are all counted already, so the base class never fetches more.
    return !paged && QSqlQueryModel::canFetchMore(parent);
}

void SqlQueryModelBill::fetchMore(const QModelIndex &parent)
{
    if (!paged)
        QSqlQueryModel::fetchMore(parent);
}

void SqlQueryModelBill::clear()
{
    // Clearing ledgerTable makes reload() do nothing until setQuery() runs again.
    closePaged();
    ledgerTable.clear();
    QSqlQueryModel::clear();
}

int SqlQueryModelBill::blockOfRow(int row) const
{
    // The last block starting at or below row: with blocks starting at 0, 100 and 200, row 150
    // finds block 1; -1 when there are no blocks.
    auto after = std::upper_bound(blocks.cbegin(), blocks.cend(), row,
                                  [](int r, const Block &block) { return r < block.first; });
    return int(after - blocks.cbegin()) - 1;
}

int SqlQueryModelBill::blockOfKey(const QVariant &date, qint64 id) const
{
    // The first block takes every key below the second's.
    int low = 1;
    // Binary search over blocks 1..n-1 for the first whose start key is above key; for start keys
    // K0 < K1 < K2 and K1 ≤ key < K2 it returns 1.
    int high = int(blocks.size());
    while (low < high) {
        const int middle = (low + high) / 2;
        if (compareKeys(blocks.at(middle).date, blocks.at(middle).id, date, id) <= 0)
            low = middle + 1;
        else
            high = middle;
    }
    return low - 1;
}

int SqlQueryModelBill::viewRow(int position) const
{
    // With 10 rows newest first, position 0 shows at view row 9.
    return newestFirst ? rows - 1 - position : position;
}

QVariant SqlQueryModelBill::figure(int which, qint64 cents, int count) const
{
    // No amount yet: the cell keeps the empty value the page query gave.
    if (count == 0)
        return QVariant();
    // Amounts owed show without their sign.
    const bool owed = (accountType == 3 || accountType == 4) && which == 0;
    // Type 3's figure and type 4's first one show as absolute amounts, as ROUND(abs(...)) does in
    // the full statement: -12345 cents show as 123.45.
    return QVariant(double(owed ? std::abs(cents) : cents) / 100.0);
}

const SqlQueryModelBill::Page *SqlQueryModelBill::page(int b) const
{
    // Pages are held by block index and stamped on each use; once pagesHeld are held, the least
    // recently used one goes.
    auto held = pages.find(b);
    if (held != pages.end()) {
        held->used = ++useCount;
        return &*held;
    }
    if (pages.size() >= pagesHeld) {
        auto oldest = pages.begin();
        for (auto it = pages.begin(); it != pages.end(); ++it) {
            if (it->used < oldest->used)
                oldest = it;
        }
        pages.erase(oldest);
    }
    const Block &block = blocks.at(b);
    QVariantList values;
    QString sql = pageSql;
    // Block 0 has no lower bound, so rows placed below its recorded key are read too; LIMIT the
    // block's size keeps the page to its block.
    if (b > 0)
        sql += QStringLiteral(" WHERE ") + keyFrom(block.date, block.id, &values);
    sql += QLatin1String(byKey) + QStringLiteral(" LIMIT ?");
    values.append(block.size);
    QSqlQuery query;
    query.setForwardOnly(true);
    Page fresh;
    fresh.used = ++useCount;
    const int shown = columnCount();
    const int figures = int(figureColumns.size());
    // A failed prepare or exec leaves the page empty, and pagedData() shows its rows as empty
    // cells.
    if (query.prepare(sql)) {
        for (const QVariant &value : std::as_const(values))
            query.addBindValue(value);
        if (query.exec()) {
            while (query.next()) {
                QVariantList row;
                row.reserve(shown);
                for (int c = 0; c < shown; ++c)
                    row.append(query.value(c));
                KeyAmounts key;
                key.date = row.value(dateColumn);
                key.id = row.value(0).toLongLong();
                // A NULL amount is marked absent rather than zero, so it is not counted.
                for (int k = 0; k < figures; ++k) {
                    const QVariant amount = query.value(shown + k);
                    key.has[k] = !amount.isNull();
                    key.cents[k] = key.has[k] ? centsOf(amount) : 0;
                }
                fresh.rows.append(row);
                fresh.keys.append(key);
            }
        }
    }
    // Running figures: rows with one time stamp share the figure that takes
    // all of them in, those after the page included.
    qint64 sum[2] = {block.sum[0], block.sum[1]};
    int count[2] = {block.count[0], block.count[1]};
    const int n = int(fresh.rows.size());
    for (int i = 0; i < n;) {
        const QVariant date = fresh.keys.at(i).date;
        int j = i;
        // The group ends at the first row with another time stamp; an undated first row stops it
        // at once, leaving j equal to i.
        while (j < n && rankOf(date) != 0 && compareDates(fresh.keys.at(j).date, date) == 0)
            ++j;
        if (j == i) {
            // No time stamp: no figure.
            ++i;
            continue;
        }
        for (int r = i; r < j; ++r) {
            for (int k = 0; k < figures; ++k) {
                if (fresh.keys.at(r).has[k]) {
                    sum[k] += fresh.keys.at(r).cents[k];
                    ++count[k];
                }
            }
        }
        qint64 groupSum[2] = {sum[0], sum[1]};
        int groupCount[2] = {count[0], count[1]};
        // A group reaching the end of a page that is not the ledger's last may go on into the next
        // block: with two rows of one time stamp ending this page and a third opening the next,
        // all three show the sum through the third.
        if (j == n && block.first + n < rows) {
            QSqlQuery rest;
            rest.setForwardOnly(true);
            rest.prepare(QStringLiteral("SELECT ") + amountColumns() + QStringLiteral(" FROM ") + pagedTable
                         + QStringLiteral(" WHERE ExchangeDate = ? AND ID > ?"));
            rest.addBindValue(date);
            rest.addBindValue(fresh.keys.at(n - 1).id);
            if (rest.exec()) {
                while (rest.next()) {
                    for (int k = 0; k < figures; ++k) {
                        if (!rest.value(k).isNull()) {
                            groupSum[k] += centsOf(rest.value(k));
                            ++groupCount[k];
                        }
                    }
                }
            }
        }
        for (int k = 0; k < figures; ++k) {
            const QVariant shown = figure(k, groupSum[k], groupCount[k]);
            // A figure with no counted amount stays NULL, as the window sum over no rows does.
            for (int r = i; shown.isValid() && r < j; ++r)
                fresh.rows[r][figureColumns.at(k)] = shown;
        }
        i = j;
    }
    return &*pages.insert(b, fresh);
}

QVariant SqlQueryModelBill::pagedData(const QModelIndex &index) const
{
    if (!index.isValid() || index.row() >= rows || index.column() >= columnCount())
        return QVariant();
    // The view row becomes a position in key order, then its block and an offset into that block's
    // page.
    const int position = newestFirst ? rows - 1 - index.row() : index.row();
    const int b = blockOfRow(position);
    if (b < 0)
        return QVariant();
    const Page *held = page(b);
    const int at = position - blocks.at(b).first;
    // A page shorter than its block, after a failed read, gives empty cells.
    if (at < 0 || at >= held->rows.size())
        return QVariant();
    return held->rows.at(at).value(index.column());
}

int SqlQueryModelBill::rowsBefore(int b, const QVariant &date, qint64 id) const
{
    QVariantList values;
    QString where = keyBefore(date, id, &values);
    if (b > 0) {
        QVariantList from;
        where = keyFrom(blocks.at(b).date, blocks.at(b).id, &from) + QStringLiteral(" AND ") + where;
        values = from + values;
    }
    QSqlQuery query;
    query.setForwardOnly(true);
    if (!query.prepare(QStringLiteral("SELECT count(*) FROM (SELECT 1 FROM ") + pagedTable + QStringLiteral(" WHERE ")
                       + where + QLatin1String(byKey) + QStringLiteral(" LIMIT ?)")))
        return -1;
    for (const QVariant &value : std::as_const(values))
        query.addBindValue(value);
    query.addBindValue(b < blocks.size() ? blocks.at(b).size + 1 : 1);
    if (!query.exec() || !query.next())
        return -1;
    return query.value(0).toInt();
}

bool SqlQueryModelBill::readKey(qint64 id, KeyAmounts *row) const
{
    QSqlQuery query;
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT ExchangeDate,ID,") + amountColumns() + QStringLiteral(" FROM ") + pagedTable
                  + QStringLiteral(" WHERE ID = ?"));
    query.addBindValue(id);
    if (!query.exec() || !query.next())
        return false;
    row->date = query.value(0);
    row->id = query.value(1).toLongLong();
    for (int k = 0; k < figureColumns.size(); ++k) {
        row->has[k] = !query.value(2 + k).isNull();
        row->cents[k] = row->has[k] ? centsOf(query.value(2 + k)) : 0;
    }
    return true;
}

int SqlQueryModelBill::keyPosition(const KeyAmounts &row) const
{
    // An empty ledger puts any key at position 0.
    if (blocks.isEmpty())
        return 0;
    // Position at which a row with this key stands or would stand: the block's first row plus the
    // rows before it in that block.
    const int b = blockOfKey(row.date, row.id);
    const int before = rowsBefore(b, row.date, row.id);
    return before < 0 ? -1 : blocks.at(b).first + before;
}

void SqlQueryModelBill::insertAt(const KeyAmounts &row)
{
    // The row is already in the table; its position is counted there and the blocks are shifted to
    // match, and when the count fails the whole ledger is read again.
    const int position = keyPosition(row);
    if (position < 0) {
        reload();
        return;
    }
    // Newest first, position p shows at rows - p before the insert: position 10 of 10 rows, the
    // newest, goes to view row 0.
    const int view = newestFirst ? rows - position : position;
    beginInsertRows(QModelIndex(), view, view);
    // The first row of an empty ledger opens block 0 with its own key.
    if (blocks.isEmpty()) {
        Block first;
        first.date = row.date;
        first.id = row.id;
        blocks.append(first);
    }
    const int b = blockOfKey(row.date, row.id);
    ++blocks[b].size;
    const bool counted = rankOf(row.date) != 0;
    // Later blocks start one row further on and, when the row is dated, their starting sums take
    // in its amounts.
    for (int later = b + 1; later < blocks.size(); ++later) {
        Block &block = blocks[later];
        ++block.first;
        for (int k = 0; counted && k < figureColumns.size(); ++k) {
            if (row.has[k]) {
                block.sum[k] += row.cents[k];
                ++block.count[k];
            }
        }
    }
    ++rows;
    maxId = std::max(maxId, row.id);
    // Held pages are dropped: rows and figures in them may all have moved.
    pages.clear();
    endInsertRows();
    // A block grown to twice a page is split, so that a page stays small.
    if (blocks.at(b).size >= 2 * pageRows) {
        const Page *whole = page(b);
        // The split needs the whole block read; when the page came back short the block just stays
        // large.
        if (whole->keys.size() == blocks.at(b).size) {
            Block second = blocks.at(b);
            // The second half starts pageRows rows later, so its starting sums add those rows'
            // dated amounts to the block's.
            for (int r = 0; r < pageRows; ++r) {
                const KeyAmounts &key = whole->keys.at(r);
                for (int k = 0; rankOf(key.date) != 0 && k < figureColumns.size(); ++k) {
                    if (key.has[k]) {
                        second.sum[k] += key.cents[k];
                        ++second.count[k];
                    }
                }
            }
            second.date = whole->keys.at(pageRows).date;
            second.id = whole->keys.at(pageRows).id;
            second.first = blocks.at(b).first + pageRows;
            second.size = blocks.at(b).size - pageRows;
            blocks[b].size = pageRows;
            blocks.insert(b + 1, second);
        }
        pages.clear();
    }
}

bool SqlQueryModelBill::cachedKey(qint64 id, KeyAmounts *row) const
{
    // Only held pages are searched, so a record's key before a change is known only while its page
    // is held.
    for (auto it = pages.cbegin(); it != pages.cend(); ++it) {
        for (const KeyAmounts &key : it->keys) {
            if (key.id == id) {
                *row = key;
                return true;
            }
        }
    }
    return false;
}

void SqlQueryModelBill::removeAt(const KeyAmounts &row)
{
    // The row is still held in a page: its position is known there.
    int b = -1;
    int at = -1;
    for (auto it = pages.cbegin(); it != pages.cend() && at < 0; ++it) {
        for (int r = 0; r < it->keys.size(); ++r) {
            if (it->keys.at(r).id == row.id) {
                b = it.key();
                at = r;
                break;
            }
        }
    }
    // Not held: the whole ledger is read again.
    if (at < 0) {
        reload();
        return;
    }
    const int position = blocks.at(b).first + at;
    const int view = viewRow(position);
    beginRemoveRows(QModelIndex(), view, view);
    --blocks[b].size;
    const bool counted = rankOf(row.date) != 0;
    // The mirror of insertAt(): later blocks start a row earlier and lose the row's dated amounts.
    for (int later = b + 1; later < blocks.size(); ++later) {
        Block &block = blocks[later];
        --block.first;
        for (int k = 0; counted && k < figureColumns.size(); ++k) {
            if (row.has[k]) {
                block.sum[k] -= row.cents[k];
                --block.count[k];
            }
        }
    }
    // An emptied block is removed rather than kept with no rows.
    if (blocks.at(b).size == 0)
        blocks.removeAt(b);
    --rows;
    pages.clear();
    endRemoveRows();
}

void SqlQueryModelBill::balancesChanged()
{
    // Any running figure or category name may have changed, so every cell is reported.
    forgetNames();
    if (rows > 0)
        emit dataChanged(index(0, 0), index(rows - 1, columnCount() - 1));
}

void SqlQueryModelBill::reload()
{
    // Search results are not reread; only a ledger set by setQuery() is.
    if (ledgerTable.isEmpty() || searchMode != 0)
        return;
    // Passes a copy, as setQuery() may clear ledgerTable before it reads its table argument.
    setQuery(QString(ledgerTable), accountType);
}

void SqlQueryModelBill::recordsAdded()
{
    if (!paged) {
        reload();
        return;
    }
    QSqlQuery query;
    query.setForwardOnly(true);
    // The few new rows are found through the ID and put in key order here:
    // asked for in key order, SQLite would walk the whole ledger index.
    query.prepare(QStringLiteral("SELECT ExchangeDate,ID,") + amountColumns() + QStringLiteral(" FROM ") + pagedTable
                  + QStringLiteral(" WHERE ID > ?"));
    // New records are taken to be those with an ID above maxId.
    query.addBindValue(maxId);
    if (!query.exec()) {
        reload();
        return;
    }
    QList<KeyAmounts> added;
    while (query.next()) {
        KeyAmounts row;
        row.date = query.value(0);
        row.id = query.value(1).toLongLong();
        for (int k = 0; k < figureColumns.size(); ++k) {
            row.has[k] = !query.value(2 + k).isNull();
            row.cents[k] = row.has[k] ? centsOf(query.value(2 + k)) : 0;
        }
        added.append(row);
    }
    query.finish();
    // In key order, each row's count in the table takes in the new rows placed before it and none
    // after, so positions and block sizes agree.
    std::sort(added.begin(), added.end(), [](const KeyAmounts &a, const KeyAmounts &b) {
        return compareKeys(a.date, a.id, b.date, b.id) < 0;
    });
    // In key order, each row is placed among those placed before it.
    for (const KeyAmounts &row : std::as_const(added)) {
        insertAt(row);
        // insertAt() may have fallen back to a full read; then the model already shows every row.
        if (!paged)
            return;
    }
    // One dataChanged for the whole batch, after all rows are placed.
    if (!added.isEmpty())
        balancesChanged();
}

void SqlQueryModelBill::recordChanged(qint64 id)
{
    KeyAmounts before;
    // The record's old key is needed to find its row and is known only from a held page;
    // otherwise, or outside paging, the ledger is read again.
    if (!paged || !cachedKey(id, &before)) {
        reload();
        return;
    }
    KeyAmounts now;
    const bool present = readKey(id, &now);
    if (present && compareKeys(before.date, before.id, now.date, now.id) == 0) {
        // Same place: the row and the balances from it on change.
        const int b = blockOfKey(now.date, now.id);
        // Later blocks' starting sums take the difference: an amount changed from 10.00 to 12.50
        // adds 250 cents to each, and counts move only when an amount appears or turns NULL.
        for (int later = b + 1; later < blocks.size(); ++later) {
            Block &block = blocks[later];
            for (int k = 0; rankOf(now.date) != 0 && k < figureColumns.size(); ++k) {
                block.sum[k] += (now.has[k] ? now.cents[k] : 0) - (before.has[k] ? before.cents[k] : 0);
                block.count[k] += int(now.has[k]) - int(before.has[k]);
            }
        }
        pages.clear();
        balancesChanged();
        return;
    }
    // A moved or deleted record leaves its old place, then is placed again at its new key when it
    // still exists.
    removeAt(before);
    if (!paged)
        return;
    if (present) {
        insertAt(now);
        if (!paged)
            return;
    } else if (id == maxId) {
        QSqlQuery last;
        maxId = last.exec(QStringLiteral("SELECT MAX(ID) FROM ") + pagedTable) && last.next()
                && !last.value(0).isNull()
            ? last.value(0).toLongLong()
            : -1;
    }
    balancesChanged();
}

int SqlQueryModelBill::rowOfRecord(qint64 id) const
{
    // Outside paging only the rows fetched so far are searched, one by one through column 0.
    if (!paged) {
        for (int row = 0; row < rowCount(); ++row) {
            if (index(row, 0).data().toLongLong() == id)
                return row;
        }
        return -1;
    }
    KeyAmounts row;
    if (!readKey(id, &row))
        return -1;
    const int position = keyPosition(row);
    // -1 when the record is gone, the count fails or the position lies past the rows.
    return position < 0 || position >= rows ? -1 : viewRow(position);
}

int SqlQueryModelBill::newestRow() const
{
    const int count = rowCount();
    if (count == 0)
        return -1;
    // Newest first only in paged mode; otherwise the last row.
    return paged && newestFirst ? 0 : count - 1;
}

void SqlQueryModelBill::find(int type, const QString &clause, const QVariantList &values)
{
    // Searches run as plain statements: searchMode 1 and an empty ledgerTable keep reload() and
    // sort() from returning to the ledger. An unknown type keeps the previous prefix, and values
    // are bound in the order of the clause's placeholders.
    accountType = type;
    ledgerTable.clear();
    const QString prefix = searchPrefix(type);
    if (!prefix.isEmpty())
        queryText = prefix;
    qDebug() << "set Query.....";
    searchMode = 1;
    enterLayout(type, true);
    run(queryText + clause, values);
}

void SqlQueryModelBill::forgetNames() const
{
    names.clear();
    namesLoaded = false;
    namesOk = false;
}

QString SqlQueryModelBill::layoutName(int type, bool search)
{
    // Cash and other accounts share their columns, and so do both kinds of
    // card in search results.
    static const char *const names[6] = {"cash", "passbook", "card", "credit", "loan", "cash"};
    if (type < 0 || type > 5)
        return QString();
    const char *name = search && type == 3 ? names[2] : names[type];
    return QLatin1String(search ? "search-" : "ledger-") + QLatin1String(name);
}

void SqlQueryModelBill::enterLayout(int type, bool search)
{
    const QString name = layoutName(type, search);
    if (name.isEmpty())
        return;
    // The titles follow every call, even within the same layout.
    titleType = type;
    titleSearch = search;
    // Another set of columns starts in date order.
    if (name == layout)
        return;
    layout = name;
    sortColumn = -1;
    sortOrder = Qt::AscendingOrder;
}

QString SqlQueryModelBill::orderClause() const
{
    const QString descending = sortOrder == Qt::DescendingOrder ? QStringLiteral(" DESC") : QString();
    if (sortColumn < 0 || sortColumn == dateColumn)
        return QLatin1String(byDate) + descending;
    // Result columns by position: the running figures have no name.
    return QStringLiteral(" ORDER BY %1%2,ExchangeDate").arg(sortColumn + 1).arg(descending);
}

void SqlQueryModelBill::sort(int column, Qt::SortOrder order)
{
    // Columns outside the model are ignored.
    if (column < 0 || column >= columnCount())
        return;
    sortColumn = column;
    sortOrder = order;
    // A ledger is rebuilt by setQuery(), which picks paged or whole reading by the new order; a
    // search reruns its last statement with the same values.
    if (searchMode == 0 && !ledgerTable.isEmpty()) {
        setQuery(QString(ledgerTable), accountType);
        return;
    }
    run(shownSql, shownValues);
}

void SqlQueryModelBill::run(const QString &sql, const QVariantList &values)
{
    forgetNames();
    closePaged();
    shownSql = sql;
    shownValues = values;
    QSqlQuery query;
    // The order goes after the stored statement, so shownSql stays free of it and sort() can put
    // another; a failed prepare still hands the unexecuted query to the model.
    if (query.prepare(sql + orderClause())) {
        for (const QVariant &value : values)
            query.addBindValue(value);
        query.exec();
    }
    QSqlQueryModel::setQuery(std::move(query));
}

bool SqlQueryModelBill::isCategoryColumn(int column) const
{
    // Columns of category ids shown as names: 2 is ItemOfInExp everywhere, 11 PurchaseType in
    // ledgers of types 0, 2, 3 and 5, and 12 SwipeTheCard in types 2 and 3. Search results hold
    // other fields at 11 and 12, so only column 2 counts there.
    switch (column) {
    case 2:
        return true;
    case 11:
        return searchMode == 0 && (accountType == 0 || accountType == 2 || accountType == 3 || accountType == 5);
    case 12:
        return searchMode == 0 && (accountType == 2 || accountType == 3);
    default:
        return false;
    }
}

void SqlQueryModelBill::loadNames() const
{
    // Set first, so a failed read is not repeated for every cell until forgetNames() runs.
    namesLoaded = true;
    // The names hold for the cells painted before control returns to the
    // event loop; a category renamed after that is read afresh.
    QMetaObject::invokeMethod(
        const_cast<SqlQueryModelBill *>(this), [this] { forgetNames(); }, Qt::QueuedConnection);
    QSqlQuery query;
    query.setForwardOnly(true);
    namesOk = query.exec(QStringLiteral("SELECT ID,ItemName FROM Vek_ItemOfInExp"));
    if (!namesOk)
        return;
    // Only integer ids can equal an id looked up as a decimal number.
    while (query.next()) {
        const QVariant id = query.value(0);
        if (id.typeId() == QMetaType::LongLong || id.typeId() == QMetaType::Int)
            names.insert(id.toInt(), query.value(1).toString());
    }
}

QVariant SqlQueryModelBill::data(const QModelIndex &index, int role) const
{
    if (role == Qt::ToolTipRole)
        return CellText::toolTip(index);
    QVariant value;
    // In paged mode only display and edit roles get a value; other roles come back empty.
    if (!paged)
        value = QSqlQueryModel::data(index, role);
    else if (role == Qt::DisplayRole || role == Qt::EditRole)
        value = pagedData(index);
    // A NULL cell names no category and stays empty.
    if (role != Qt::DisplayRole || !value.isValid() || value.isNull())
        return value;
    // The date column shows the stored time stamp in the default locale.
    if (index.column() == dateColumn)
        return dateText(value.toString());
    if (!isCategoryColumn(index.column()))
        return value;
    if (!namesLoaded)
        loadNames();
    const int id = value.toInt();
    // When the names could not be read the id itself shows; an id with no name shows as an empty
    // string.
    if (!namesOk)
        return id;
    return names.value(id);
}

QString SqlQueryModelBill::dateText(const QString &stored)
{
    // A stored time stamp with a time shows as short date and time, one with only a day as a short
    // date, and text that is neither as stored.
    const StoredDate date = parseStoredDate(stored);
    if (date.hasTime())
        return QLocale().toString(date.when, QLocale::ShortFormat);
    if (date.day.isValid())
        return QLocale().toString(date.day, QLocale::ShortFormat);
    return stored;
}

QStringList SqlQueryModelBill::columnTitles(int type, bool search)
{
    QStringList titles;
    // Positions of the running figures, which search results leave out.
    QList<int> running;
    switch (type) {
    case 0:
    case 5:
        titles = {tr("No."), tr("Date"), tr("Category"), tr("Item"), tr("Quantity"), tr("Income"), tr("Expense"),
                  tr("Funder"), tr("Share"), tr("Purpose"), tr("Balance"), tr("Purchase channel"), tr("Remark")};
        running = {10};
        break;
    case 1:
        titles = {tr("No."), tr("Date"), tr("Category"), tr("Trade code"), tr("Income"), tr("Expense"),
                  tr("Operator"), tr("Checked by"), tr("Balance"), tr("Remark")};
        running = {8};
        break;
    case 2:
    case 3:
        titles = {tr("No."), tr("Date"), tr("Category"), tr("Income"), tr("Expense"), tr("Fee"),
                  tr("Receiving bank"), tr("Transaction no."), tr("Operator / ATM"), tr("Transferred to"),
                  type == 2 ? tr("Balance") : tr("Amount owed"), tr("Purchase channel"), tr("Card payment"),
                  tr("Host reference"), tr("Remark")};
        running = {10};
        break;
    case 4:
        titles = {tr("No."), tr("Date"), tr("Category"), tr("Income"), tr("Expense"), tr("Interest rate"),
                  tr("Source of funds"), tr("Person"), tr("Receivable"), tr("Payable"), tr("Remark")};
        running = {8, 9};
        break;
    default:
        return {};
    }
    // Running positions go from the highest down so the lower ones stay valid: type 4 drops 9 then
    // 8, leaving the nine titles of its search columns.
    if (search) {
        for (int i = running.size() - 1; i >= 0; --i)
            titles.removeAt(running.at(i));
    }
    return titles;
}

QVariant SqlQueryModelBill::headerData(int section, Qt::Orientation orientation, int role) const
{
    const QStringList titles = columnTitles(titleType, titleSearch);
    const QVariant title = CellText::title(titles, columnCount(), section, orientation, role);
    // Sections CellText::title() gives no value for fall back to the base header.
    return title.isValid() ? title : QSqlQueryModel::headerData(section, orientation, role);
}
