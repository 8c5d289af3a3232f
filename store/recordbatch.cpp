#include "store/recordbatch.h"

#include <QDate>
#include <QTime>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QVarLengthArray>
#include <QVariant>
#include <cmath>
#include <cstring>
#include <sqlite3.h>

#include "store/database.h"
#include "store/money.h"
#include "store/undohistory.h"
#include "support/vectorstate.h"

namespace {
struct Layout {
    const char *columns;
    QList<RecordBatch::Column> positions;
};

// Columns after ID and the field-list position each one is read from.
Layout layoutColumns(int layout)
{
    using C = RecordBatch::Column;
    const QList<C> head{{0, RecordBatch::Stamp}, {1, RecordBatch::Category}, {2, RecordBatch::Amount},
                        {3, RecordBatch::Amount}};
    const QList<C> link{{46, RecordBatch::PartnerName}, {47, RecordBatch::PartnerId}};
    switch (layout) {
    case 0:
        return {"ID,ExchangeDate,ItemOfInExp,Income, Expense, NameOfCommodity,Amount,Contributive,ShareIn,Purpose,"
                "Description,PurchaseType,AccName,AccNamID",
                head
                    + QList<C>{{6, RecordBatch::Text}, {10, RecordBatch::Integer}, {12, RecordBatch::Text},
                               {15, RecordBatch::Text}, {18, RecordBatch::Text}, {20, RecordBatch::Text},
                               {21, RecordBatch::Integer}}
                    + link};
    case 1:
        return {"ID,ExchangeDate,ItemOfInExp,Income, Expense, TradeCode,Operator,Checker,Description,AccName,AccNamID",
                head
                    + QList<C>{{7, RecordBatch::Text}, {14, RecordBatch::Text}, {16, RecordBatch::Text},
                               {20, RecordBatch::Text}}
                    + link};
    case 2:
        return {"ID,ExchangeDate,ItemOfInExp,Income, Expense, Fee,BankCode,TransactionNo,Operator,TransferredTo,"
                "HostIndex,Description,PurchaseType,SwipeTheCard,AccName,AccNamID",
                head
                    + QList<C>{{5, RecordBatch::Charge}, {8, RecordBatch::Text}, {11, RecordBatch::Text},
                               {14, RecordBatch::Text}, {17, RecordBatch::Text}, {19, RecordBatch::Text},
                               {20, RecordBatch::Text}, {21, RecordBatch::Integer}, {22, RecordBatch::Integer}}
                    + link};
    case 4:
        return {"ID,ExchangeDate,ItemOfInExp,Income, Expense, InterestRates,SourseOfFunds,Person,Description,AccName,"
                "AccNamID",
                head
                    + QList<C>{{4, RecordBatch::Decimal}, {9, RecordBatch::Text}, {13, RecordBatch::Text},
                               {20, RecordBatch::Text}}
                    + link};
    default:
        return {nullptr, {}};
    }
}

// A field as text, for the rarer forms the toolkit reads.
inline QString wide(QByteArrayView text)
{
    return QString::fromUtf8(text);
}

// "yyyy-MM-dd HH:mm:ss" with a real date and time. Checked by hand: the
// toolkit's date-time parsing consults the local time zone on every call.
bool isStamp(QByteArrayView text)
{
    if (text.size() != 19)
        return false;
    auto number = [&text](int from, int length, int *value) {
        int n = 0;
        for (int i = from; i < from + length; ++i) {
            const char c = text.at(i);
            if (c < '0' || c > '9')
                return false;
            n = n * 10 + (c - '0');
        }
        *value = n;
        return true;
    };
    int year, month, day, hour, minute, second;
    return number(0, 4, &year) && text.at(4) == '-' && number(5, 2, &month) && text.at(7) == '-'
        && number(8, 2, &day) && text.at(10) == ' ' && number(11, 2, &hour) && text.at(13) == ':'
        && number(14, 2, &minute) && text.at(16) == ':' && number(17, 2, &second)
        && QDate::isValid(year, month, day) && QTime::isValid(hour, minute, second);
}

// A whole number written plainly: an optional minus and at most nine
// digits, which any int holds. Other forms answer false and are read as
// before.
bool plainInteger(QByteArrayView text, qint64 *value)
{
    const qsizetype size = text.size();
    qsizetype i = size > 0 && text.at(0) == '-' ? 1 : 0;
    if (size == i || size - i > 9)
        return false;
    qint64 number = 0;
    for (qsizetype k = i; k < size; ++k) {
        const char c = text.at(k);
        if (c < '0' || c > '9')
            return false;
        number = number * 10 + (c - '0');
    }
    *value = i ? -number : number;
    return true;
}

// Nothing but blanks, as the toolkit's trimming sees them.
bool isBlank(QByteArrayView text)
{
    for (const char c : text) {
        if (uchar(c) >= 0x80)
            return wide(text).trimmed().isEmpty();
        if (c != ' ' && (c < '\t' || c > '\r'))
            return false;
    }
    return true;
}

// Keeps a value for its placeholder (index counts from 1) and folds it into
// the row's check value as the table will hold it.
int bindInteger(RecordBatch::Bound *row, int index, qint64 value, RowCheck &check)
{
    check.addInteger(value);
    row[index - 1] = {RecordBatch::Bound::Integer, value, 0.0, 0, 0};
    return SQLITE_OK;
}

int bindReal(RecordBatch::Bound *row, int index, double value, RowCheck &check)
{
    check.addReal(value);
    row[index - 1] = {RecordBatch::Bound::Real, 0, value, 0, 0};
    return SQLITE_OK;
}

// A number bound as SQLite's NUMERIC affinity would store its shortest
// text: whole numbers as integers, others as reals.
int bindNumber(RecordBatch::Bound *row, int index, double value, RowCheck &check)
{
    if (!qIsFinite(value))
        return bindInteger(row, index, 0, check);
    if (value == std::floor(value) && std::fabs(value) < 9.0e18)
        return bindInteger(row, index, qint64(value), check);
    return bindReal(row, index, value, check);
}

// Binds the values of one row from the placeholder after base on. A
// statement keeps its values from one run to the next: a number equal to the
// one its placeholder holds already (bound, the values last bound from base
// on) is not bound again.
int bindRow(sqlite3_stmt *statement, int base, const RecordBatch::Bound *row, int width, const char *texts,
            RecordBatch::Bound *bound)
{
    int rc = SQLITE_OK;
    for (int i = 0; i < width && rc == SQLITE_OK; ++i) {
        const RecordBatch::Bound &value = row[i];
        RecordBatch::Bound &held = bound[i];
        switch (value.kind) {
        case RecordBatch::Bound::Integer:
            if (held.kind == RecordBatch::Bound::Integer && held.integer == value.integer)
                continue;
            rc = sqlite3_bind_int64(statement, base + i + 1, value.integer);
            break;
        case RecordBatch::Bound::Real:
            if (held.kind == RecordBatch::Bound::Real && std::memcmp(&held.real, &value.real, sizeof value.real) == 0)
                continue;
            rc = sqlite3_bind_double(statement, base + i + 1, value.real);
            break;
        case RecordBatch::Bound::Text:
            // The text stays in place until the row is stepped.
            rc = sqlite3_bind_text(statement, base + i + 1, texts + value.offset, value.size, SQLITE_STATIC);
            break;
        case RecordBatch::Bound::Unbound:
            break;
        }
        held = rc == SQLITE_OK ? value : RecordBatch::Bound{RecordBatch::Bound::Unbound, 0, 0.0, 0, 0};
    }
    return rc;
}

// Batches of this thread, by connection, for finishAll().
thread_local QList<RecordBatch *> openBatches;

// Rows a batch must have written before it drops the table's indexes: as
// many as the table may already hold, so that building them again costs no
// more than the rows written, and never fewer than this.
constexpr qint64 minimumRowsForRebuild = 4096;

// Rows written by one statement when the batch may write them in groups.
constexpr int groupRows = 128;
}

RecordBatch::RecordBatch(const QString &table, int type, const QString &connectionName)
{
    log.set(Logfile::Console);
    VectorState::clearUpper();
    account = table;
    accountText = table.toUtf8();
    connection = connectionName;
    const QSqlDatabase book = connection.isEmpty() ? QSqlDatabase::database() : QSqlDatabase::database(connection);
    const Layout layout = layoutColumns(Database::layoutOf(type));
    if (!layout.columns) {
        problem = QStringLiteral("unknown account type %1").arg(type);
        return;
    }
    columns = layout.positions;

    db = Database::handleOf(book);
    if (!db) {
        problem = QStringLiteral("the book is not open");
        return;
    }

    const QString quoted = Database::quoteName(table);
    QSqlQuery last(book);
    if (!last.exec(QStringLiteral("SELECT MAX(ID) FROM %1").arg(quoted))) {
        problem = last.lastError().text();
        Database::noteFailure(problem);
        log.debug(QStringLiteral("get account last ID command failed:%1").arg(problem));
        return;
    }
    nextId = last.next() && !last.value(0).isNull() ? last.value(0).toLongLong() + 1 : 0;

    columnList = QLatin1String(layout.columns);
    dropAfter = qMax(nextId, minimumRowsForRebuild);
    QStringList marks;
    for (int i = 0; i <= columns.size(); ++i)
        marks << QStringLiteral("?");
    sql = QStringLiteral("INSERT INTO %1(%2)VALUES(%3)")
              .arg(quoted, QLatin1String(layout.columns), marks.join(QLatin1Char(',')));
    const QByteArray text = sql.toUtf8();
    if (sqlite3_prepare_v2(db, text.constData(), int(text.size()), &statementHandle, nullptr) != SQLITE_OK) {
        problem = handleError();
        Database::noteFailure(problem);
        sqlite3_finalize(statementHandle);
        statementHandle = nullptr;
        log.debug(QStringLiteral("Insert record failedd:%1").arg(problem));
        return;
    }
    inTransaction = !sqlite3_get_autocommit(db);
    openBatches.append(this);

    // Inside a transaction, into a table without triggers, rows go in groups
    // of one statement each: a row can then only fail with the whole
    // transaction (a full disk, a write error), so holding the last few back
    // until their group is full changes nothing but the time taken.
    QSqlQuery triggers(book);
    triggers.prepare(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'trigger' AND "
                                    "lower(tbl_name) = lower(?)"));
    triggers.addBindValue(table);
    if (inTransaction && triggers.exec() && triggers.next() && triggers.value(0).toInt() == 0) {
        QStringList groups;
        for (int i = 0; i < groupRows; ++i)
            groups << QLatin1Char('(') + marks.join(QLatin1Char(',')) + QLatin1Char(')');
        const QByteArray group = QStringLiteral("INSERT INTO %1(%2)VALUES%3")
                                     .arg(quoted, QLatin1String(layout.columns), groups.join(QLatin1Char(',')))
                                     .toUtf8();
        if (sqlite3_prepare_v2(db, group.constData(), int(group.size()), &groupHandle, nullptr) != SQLITE_OK) {
            sqlite3_finalize(groupHandle);
            groupHandle = nullptr;
        }
    }
    // Rows that only this batch writes, inside its transaction: the balance
    // afterwards is the one before and the rows' amounts, without summing
    // the whole table again. A debit-and-credit account sums its kinds
    // apart, and is summed afresh.
    if (groupHandle) {
        Database store;
        store.useConnection(connection);
        int accountType = -1;
        balanceBeforeKnown = store.summedBalance(account, &balanceBefore, &accountType) && accountType != 4;
    }
}

RecordBatch::~RecordBatch()
{
    openBatches.removeOne(this);
    if (statementHandle)
        finish();
    sqlite3_finalize(statementHandle);
    sqlite3_finalize(groupHandle);
    // The account's stored balance follows its rows once the batch is done.
    if (written > 0) {
        Database store;
        store.useConnection(connection);
        const qint64 after = balanceBefore + writtenCents;
        if (balanceBeforeKnown && !broken && !rolledBack() && std::llabs(after) < Q_INT64_C(9000000000000000))
            store.accbalances(account, Money::fromCents(after));
        else
            store.refreshbalance(account);
    }
}

QString RecordBatch::amountProblem(int position, QStringView text, bool isNumber)
{
    const QString field = position == 2 ? tr("Income") : position == 3 ? tr("Expense") : tr("Fee");
    if (text.trimmed().isEmpty())
        return tr("%1 is empty").arg(field);
    if (!isNumber)
        return tr("%1 \"%2\" is not a number").arg(field, text.toString());
    return tr("%1 \"%2\" is larger than the book holds exactly").arg(field, text.toString());
}

QString RecordBatch::handleError() const
{
    return QString::fromUtf8(sqlite3_errmsg(db));
}

bool RecordBatch::rolledBack() const
{
    return inTransaction && sqlite3_get_autocommit(db);
}

bool RecordBatch::insert(const QStringList &fields)
{
    QVarLengthArray<QByteArray, 48> texts;
    QVarLengthArray<QByteArrayView, 48> views;
    for (const QString &field : fields)
        texts.append(field.toUtf8());
    for (const QByteArray &text : std::as_const(texts))
        views.append(text);
    return insert(views.constData(), int(views.size()));
}

bool RecordBatch::readyToWrite()
{
    if (!statementHandle)
        return false;
    // Outside its transaction a row would be committed on its own.
    if (rolledBack()) {
        problem = tr("the transaction was rolled back before this row");
        return false;
    }
    if (broken) {
        problem = brokenProblem;
        return false;
    }
    if (inTransaction && written >= dropAfter && !keepIndexes && droppedIndexes.isEmpty())
        dropIndexes();
    return true;
}

bool RecordBatch::insert(const QByteArrayView *fields, int count)
{
    return readyToWrite() && prepare(fields, count, nextId, &held, &problem) && writePrepared();
}

bool RecordBatch::writePrepared()
{
    if (!groupHandle) {
        // One row at a time: its ID is taken only once it is written.
        if (!writeRows(held))
            return false;
        ++nextId;
        ++written;
        return true;
    }
    ++nextId;
    ++written;
    return held.rows < groupRows || writeRows(held);
}

void RecordBatch::reserve(Prepared *into, int rows) const
{
    // Texts of about 16 bytes a column; a longer row grows the buffer.
    into->values.reserve(qsizetype(rows) * (columns.size() + 1));
    into->texts.resize(qsizetype(rows) * 16 * (columns.size() + 1));
}

bool RecordBatch::prepare(const QByteArrayView *fields, int count, qint64 id, Prepared *into, QString *why) const
{
    if (count < 48) {
        *why = tr("%1 fields instead of 48").arg(count);
        return false;
    }
    // Room for the row's texts in UTF-8 after those of the rows before.
    qsizetype room = accountText.size();
    for (const Column &column : std::as_const(columns)) {
        if (column.kind == Text || column.kind == Stamp || column.kind == PartnerName)
            room += fields[column.position].size();
    }
    const qsizetype textsBefore = into->textsUsed;
    if (into->texts.size() < textsBefore + room)
        into->texts.resize(qMax(textsBefore + room, into->texts.size() * 2));
    const int width = int(columns.size()) + 1;
    const qsizetype valuesBefore = into->values.size();
    into->values.resize(valuesBefore + width);
    Bound *row = into->values.data() + valuesBefore;
    // A refused row leaves the rows before as they were.
    auto refuse = [&] {
        into->values.resize(valuesBefore);
        into->textsUsed = textsBefore;
        return false;
    };
    // Texts already in UTF-8 are copied as they are.
    auto bindText = [into, row](int index, QByteArrayView text, RowCheck &check) {
        char *start = into->texts.data() + into->textsUsed;
        if (!text.isEmpty())
            std::memcpy(start, text.data(), size_t(text.size()));
        check.addText(start, text.size());
        row[index - 1] = {Bound::Text, 0, 0.0, into->textsUsed, int(text.size())};
        into->textsUsed += text.size();
        return SQLITE_OK;
    };
    RowCheck check;
    // The row's share of the account's balance: income less expense and fee.
    qint64 share = 0;
    bindInteger(row, 1, id, check);
    // A row names its partner by account and ID; without either it stands
    // alone: its own account and -1.
    qint64 partnerId = 0;
    bool hasPartnerId = plainInteger(fields[47], &partnerId);
    if (!hasPartnerId)
        partnerId = wide(fields[47]).trimmed().toLongLong(&hasPartnerId, 10);
    const bool standsAlone = !hasPartnerId || isBlank(fields[46]);
    for (int i = 0; i < columns.size(); ++i) {
        const Column &column = columns.at(i);
        const QByteArrayView text = fields[column.position];
        const int index = i + 2;
        switch (column.kind) {
        case Stamp:
            if (!isStamp(text)) {
                *why = tr("Date \"%1\" is not a time stamp of the form yyyy-MM-dd HH:mm:ss").arg(wide(text));
                return refuse();
            }
            Q_FALLTHROUGH();
        case Text:
            bindText(index, text, check);
            break;
        case PartnerName:
            bindText(index, standsAlone ? QByteArrayView(accountText) : text, check);
            break;
        case PartnerId:
            bindInteger(row, index, standsAlone ? -1 : partnerId, check);
            break;
        case Category:
        case Integer: {
            // A count, a code or a category that is not a number is 0.
            qint64 number = 0;
            if (!plainInteger(text, &number)) {
                bool ok = false;
                const auto trimmed = wide(text).trimmed();
                number = column.kind == Category ? trimmed.toInt(&ok, 10) : trimmed.toLongLong(&ok, 10);
                if (!ok)
                    number = 0;
            }
            bindInteger(row, index, number, check);
            break;
        }
        case Amount:
        case Charge: {
            // Held to the cent. An income or expense must be a number; a fee
            // that is not one is 0. An amount beyond what the book holds
            // exactly refuses the row.
            qint64 cents = 0;
            if (Money::plainCents(text, &cents)) {
                if (cents > Money::maxCents || cents < -Money::maxCents) {
                    *why = amountProblem(column.position, wide(text), true);
                    return refuse();
                }
                share += column.position == 2 ? cents : -cents;
                cents % 100 == 0 ? bindInteger(row, index, cents / 100, check)
                                 : bindReal(row, index, double(cents) / 100.0, check);
                break;
            }
            bool ok = false;
            const auto wideText = wide(text);
            const double value = wideText.trimmed().toDouble(&ok);
            if (column.kind == Amount && (!ok || qIsNaN(value))) {
                *why = amountProblem(column.position, wideText, false);
                return refuse();
            }
            if (ok || std::isinf(value)) {
                if (!ok || !std::isfinite(value) || std::fabs(value) > Money::fromCents(Money::maxCents)) {
                    *why = amountProblem(column.position, wideText, true);
                    return refuse();
                }
                cents = Money::toCents(value);
            }
            share += column.position == 2 ? cents : -cents;
            cents % 100 == 0 ? bindInteger(row, index, cents / 100, check)
                             : bindReal(row, index, double(cents) / 100.0, check);
            break;
        }
        case Decimal: {
            // An interest rate that is not a number is 0.
            bool ok = false;
            const double number = wide(text).trimmed().toDouble(&ok);
            bindNumber(row, index, ok ? number : 0.0, check);
            break;
        }
        }
    }
    check.endRow();
    if (into->rows == 0)
        into->first = id;
    ++into->rows;
    into->check += check.total();
    into->cents += share;
    return true;
}

bool RecordBatch::write(Prepared &rows)
{
    // Waiting for the block went through the C library, which may leave
    // the wide registers in use.
    VectorState::clearUpper();
    if (!readyToWrite())
        return false;
    if (rows.rows == 0)
        return true;
    // The rows held back go first: the IDs follow on.
    if (!writeRows(held))
        return false;
    if (rows.first != nextId) {
        problem = QStringLiteral("rows prepared from ID %1 where the next ID is %2").arg(rows.first).arg(nextId);
        return false;
    }
    const qint64 count = rows.rows;
    if (!writeRows(rows))
        return false;
    nextId += count;
    written += count;
    return true;
}

bool RecordBatch::writeRows(Prepared &rows)
{
    if (rows.rows == 0)
        return true;
    // In an undo step the rows are not recorded one by one: the step is
    // given the range of rows written and their check value instead.
    UndoStep *step = UndoStep::running();
    const bool pausing = step && step->recordsConnection(connection);
    if (!pausing && pausedRows > 0)
        reportRows();
    const int width = int(columns.size()) + 1;
    bool done = true;
    for (int row = 0; done && row < rows.rows;) {
        // Whole groups in one statement each, the rest one by one.
        const bool whole = groupHandle && rows.rows - row >= groupRows;
        sqlite3_stmt *statement = whole ? groupHandle : statementHandle;
        const int count = whole ? groupRows : 1;
        QList<Bound> &bound = whole ? boundInGroup : boundAlone;
        if (bound.size() < count * width)
            bound.fill(Bound{Bound::Unbound, 0, 0.0, 0, 0}, count * width);
        for (int k = 0; done && k < count; ++k) {
            done = bindRow(statement, k * width, rows.values.constData() + (row + k) * width, width,
                           rows.texts.constData(), bound.data() + k * width)
                == SQLITE_OK;
            if (!done)
                problem = handleError();
        }
        if (!done)
            break;
        if (pausing)
            step->pauseRecording(true);
        done = sqlite3_step(statement) == SQLITE_DONE;
        if (pausing)
            step->pauseRecording(false);
        if (!done) {
            problem = handleError();
            Database::noteFailure(problem);
        }
        // Reset at once: a statement left mid-way would hold up the commit.
        sqlite3_reset(statement);
        row += count;
    }
    const qint64 count = rows.rows;
    const qint64 first = rows.first;
    const quint64 rowsCheck = rows.check;
    const qint64 rowsCents = rows.cents;
    rows.values.clear();
    rows.rows = 0;
    rows.check = 0;
    rows.cents = 0;
    rows.textsUsed = 0;
    if (!done) {
        if (rolledBack())
            problem += QStringLiteral(" (the whole transaction was rolled back)");
        log.debug(QStringLiteral("Insert record failedd:%1").arg(problem));
        log.debug(sql);
        // Rows held back for their group are lost with it: the batch takes
        // no more.
        if (groupHandle) {
            broken = true;
            brokenProblem = problem;
        }
        return false;
    }
    writtenCents += rowsCents;
    if (pausing) {
        if (pausedRows == 0)
            pausedFirst = first;
        pausedRows += count;
        pausedCheck += rowsCheck;
    }
    return true;
}

void RecordBatch::reportRows()
{
    if (pausedRows == 0)
        return;
    UndoStep *step = UndoStep::running();
    if (step && step->recordsConnection(connection)) {
        AddedRows rows;
        rows.table = account;
        rows.columns = columnList;
        rows.first = pausedFirst;
        rows.last = pausedFirst + pausedRows - 1;
        rows.rows = pausedRows;
        rows.check = pausedCheck;
        step->rowsAdded(rows);
    }
    pausedRows = 0;
    pausedCheck = 0;
}

void RecordBatch::dropIndexes()
{
    const QSqlDatabase book = connection.isEmpty() ? QSqlDatabase::database() : QSqlDatabase::database(connection);
    QSqlQuery query(book);
    query.prepare(QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'index' AND lower(tbl_name) = lower(?) "
                                 "AND sql IS NOT NULL"));
    query.addBindValue(account);
    QList<QPair<QString, QString>> indexes;
    if (query.exec()) {
        while (query.next())
            indexes.append({query.value(0).toString(), query.value(1).toString()});
    }
    query.finish();
    for (const auto &index : std::as_const(indexes)) {
        // A reader still busy with the table (SQLITE_LOCKED) keeps the
        // indexes where they are: the batch then writes through them.
        if (!query.exec(QStringLiteral("DROP INDEX ") + Database::quoteName(index.first))) {
            log.debug(QStringLiteral("Import keeps the indexes of %1:%2").arg(account, query.lastError().text()));
            keepIndexes = true;
            restoreIndexes();
            return;
        }
        droppedIndexes.append(index);
    }
}

bool RecordBatch::restoreIndexes()
{
    const QSqlDatabase book = connection.isEmpty() ? QSqlDatabase::database() : QSqlDatabase::database(connection);
    bool ok = true;
    for (const auto &index : std::as_const(droppedIndexes)) {
        // An index brought back by a rollback to a savepoint stays as it is.
        QSqlQuery query(book);
        query.prepare(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'index' AND name = ?"));
        query.addBindValue(index.first);
        if (query.exec() && query.next() && query.value(0).toInt() > 0)
            continue;
        if (!query.exec(index.second)) {
            problem = query.lastError().text();
            Database::noteFailure(problem);
            log.debug(QStringLiteral("Import could not build the index %1 again:%2").arg(index.first, problem));
            ok = false;
        }
    }
    droppedIndexes.clear();
    return ok;
}

bool RecordBatch::finish()
{
    if (!statementHandle || rolledBack())
        return true;
    if (broken) {
        problem = brokenProblem;
        return false;
    }
    bool ok = writeRows(held);
    ok = restoreIndexes() && ok;
    reportRows();
    return ok;
}

bool RecordBatch::finishAll(const QString &connectionName)
{
    bool ok = true;
    for (RecordBatch *batch : std::as_const(openBatches)) {
        if (batch->connection == connectionName && !batch->finish())
            ok = false;
    }
    return ok;
}
