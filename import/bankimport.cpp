// Checking bank rows against an account and storing them as records entered
// by hand into that account would be.
#include <QLocale>
#include <thread>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include "import/bankrows.h"
#include "import/importrun.h"
#include "store/database.h"
#include "store/money.h"
#include "store/recordbatch.h"
#include "store/undohistory.h"
#include "support/handover.h"
#include "support/vectorstate.h"

namespace {

const char *const idsTableSql = "CREATE TABLE IF NOT EXISTS Vek_ImportIds(Account text, FitId text, RecordId int, "
                                "PRIMARY KEY(Account, FitId))";
constexpr int refusalsKept = 1000;

// What the ledger shows of a row: the payee, with the memo after it.
QString remarkOf(const ImportRow &row)
{
    // Our own format's remark field, as the line gives it.
    if (row.ownFormat)
        return row.payee;
    QString text = row.memo.isEmpty() ? row.payee
        : row.payee.isEmpty()         ? row.memo
                                      : row.payee + QLatin1String(" / ") + row.memo;
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return text.trimmed();
}

// A record told by day, amount and remark, folded to 64 bits.
size_t recordKey(const QString &day, qint64 cents, const QString &remark)
{
    const QString text = day + QChar(0x1f) + QString::number(cents) + QChar(0x1f) + remark;
    return qHash(text, size_t(0x5eed));
}

// Rows made ready for writing, with the bank's IDs of those that have one
// and the record IDs they went to.
struct PreparedBlock {
    RecordBatch::Prepared rows;
    QList<QPair<QString, qint64>> fitIds;
};
constexpr int blockRows = 1024;
// Blocks made ready ahead of the one being written.
constexpr std::size_t blocksAhead = 8;

} // namespace

struct BankImport::Private {
    QString connection;
    QString account;
    int type = -1;
    int layout = -1;
    bool loaded = false;
    QString accountProblem;
    // Our text format names categories exactly, as the book spells them.
    QHash<QString, int> exactCategories;
    // Bank rows: the categories a record of the account can take, by name in
    // lower case.
    QHash<QString, int> categories;
    QHash<QString, int> mapped;
    // Rows of our own format mostly repeat a few category names: the last
    // few met and what each went to, forgotten once a name is mapped.
    struct OwnName {
        QString name;
        int id;
    };
    static constexpr int ownNamesKept = 16;
    QList<OwnName> ownNames;
    int ownNext = 0;
    int otherIncome = -1;
    int otherExpense = -1;
    QStringList unmatched;
    QSet<QString> unmatchedSet;
    // The account's records by day, amount and remark, and how often each
    // one is there; the same for the rows of the file seen so far.
    QHash<size_t, int> existing;
    QHash<size_t, int> seen;
    QSet<QString> fitIds;
    QSet<QString> seenFitIds;

    QSqlDatabase db() const
    {
        return connection.isEmpty() ? QSqlDatabase::database() : QSqlDatabase::database(connection);
    }
    void load();
    bool allowed(int id) const
    {
        if (id >= 17)
            return true;
        switch (layout) {
        case 1:
            return id <= 1;
        case 2:
            return id >= 0 && id <= 4;
        case 4:
            return id >= 5 && id <= 8;
        default:
            return false;
        }
    }
};

void BankImport::Private::load()
{
    if (loaded)
        return;
    loaded = true;
    QSqlQuery query(db());
    query.prepare(QStringLiteral("SELECT accTypeID FROM Vek_AccProp WHERE AccName = ?"));
    query.addBindValue(account);
    if (!query.exec()) {
        accountProblem = BankImport::tr("The book cannot be read: %1").arg(query.lastError().text());
        return;
    }
    if (!query.next()) {
        accountProblem = BankImport::tr("The book has no account \"%1\".").arg(account);
        return;
    }
    type = query.value(0).toInt();
    layout = Database::layoutOf(type);
    if (layout < 0) {
        accountProblem = BankImport::tr("Records cannot be imported into the account \"%1\".").arg(account);
        return;
    }

    if (!query.exec(QStringLiteral("SELECT ID, ItemName, Type FROM Vek_ItemOfInExp ORDER BY ID"))) {
        accountProblem = BankImport::tr("The book cannot be read: %1").arg(query.lastError().text());
        return;
    }
    int firstIncome = -1;
    int firstExpense = -1;
    while (query.next()) {
        const int id = query.value(0).toInt();
        const QString name = query.value(1).toString();
        const bool income = query.value(2).toInt() == 1;
        exactCategories.insert(name, id);
        if (!allowed(id))
            continue;
        const QString lower = name.trimmed().toLower();
        if (!categories.contains(lower))
            categories.insert(lower, id);
        if (id >= 17) {
            int &first = income ? firstIncome : firstExpense;
            if (first < 0)
                first = id;
            if (income && lower == QLatin1String("other income") && otherIncome < 0)
                otherIncome = id;
            if (!income && lower == QLatin1String("other expenditure") && otherExpense < 0)
                otherExpense = id;
        }
    }
    if (otherIncome < 0)
        otherIncome = firstIncome;
    if (otherExpense < 0)
        otherExpense = firstExpense;

    const QString table = Database::quoteName(account);
    if (!query.exec(QStringLiteral("SELECT substr(ExchangeDate,1,10), ROUND(Income*100)-ROUND(Expense*100), "
                                   "Description FROM %1")
                        .arg(table))) {
        accountProblem = BankImport::tr("The account \"%1\" cannot be read: %2").arg(account, query.lastError().text());
        return;
    }
    while (query.next())
        ++existing[recordKey(query.value(0).toString(), qint64(query.value(1).toDouble()), query.value(2).toString())];

    QSqlQuery ids(db());
    ids.prepare(QStringLiteral("SELECT FitId FROM Vek_ImportIds i WHERE Account = ? AND EXISTS "
                               "(SELECT 1 FROM %1 t WHERE t.ID = i.RecordId)")
                    .arg(table));
    ids.addBindValue(account);
    // No table yet: nothing was imported with the bank's IDs.
    if (ids.exec()) {
        while (ids.next())
            fitIds.insert(ids.value(0).toString());
    }
}

BankImport::BankImport(const QString &connectionName, const QString &account)
    : d(std::make_unique<Private>())
{
    d->connection = connectionName;
    d->account = account;
}

BankImport::~BankImport() = default;

void BankImport::check(ImportRow &row)
{
    d->load();
    if (row.problemChecked) {
        row.problem.clear();
        row.problemChecked = false;
    }
    row.duplicate = false;
    row.categoryId = 0;
    auto refuse = [&row](const QString &reason) {
        if (row.problem.isEmpty()) {
            row.problem = reason;
            row.problemChecked = true;
        }
    };
    if (!d->accountProblem.isEmpty())
        refuse(d->accountProblem);
    if (!row.date.isValid())
        refuse(tr("no date"));
    if (row.cents > Money::maxCents || row.cents < -Money::maxCents)
        refuse(tr("the amount is larger than the book holds exactly"));

    // The category.
    const bool ownFormat = row.ownFormat;
    const QString name = ownFormat ? row.category : row.category.trimmed();
    int id = -1;
    const Private::OwnName *known = nullptr;
    if (ownFormat) {
        // The source mostly gives the very same string again.
        for (const Private::OwnName &own : std::as_const(d->ownNames)) {
            if (own.name.size() == name.size() && (own.name.constData() == name.constData() || own.name == name)) {
                known = &own;
                break;
            }
        }
    }
    if (known)
        id = known->id;
    else if (d->mapped.contains(name))
        id = d->mapped.value(name);
    else if (ownFormat)
        id = d->exactCategories.value(name, -1);
    else if (name.isEmpty())
        id = row.cents > 0 ? d->otherIncome : d->otherExpense;
    else
        id = d->categories.value(name.toLower(), -1);
    if (ownFormat && !known) {
        if (d->ownNames.size() < Private::ownNamesKept)
            d->ownNames.append({name, id});
        else
            d->ownNames[d->ownNext++ % Private::ownNamesKept] = {name, id};
    }
    if (id < 0 && d->accountProblem.isEmpty()) {
        if (name.isEmpty()) {
            refuse(tr("the book has no category for rows without one"));
        } else {
            if (!d->unmatchedSet.contains(name)) {
                d->unmatchedSet.insert(name);
                d->unmatched << name;
            }
            refuse(tr("the book has no category \"%1\"").arg(name));
        }
    }
    row.categoryId = qMax(id, 0);

    // Already in the account: the bank's ID tells when the row has one, else
    // day, amount and remark, counted (two equal rows in the file are two).
    if (row.problem.isEmpty()) {
        if (!row.fitId.isEmpty()) {
            row.duplicate = d->fitIds.contains(row.fitId) || d->seenFitIds.contains(row.fitId);
            d->seenFitIds.insert(row.fitId);
        } else if (!d->existing.isEmpty()) {
            // Only rows that are in the account are counted, so a large file
            // into an account without them adds nothing here.
            const size_t key = recordKey(row.date.toString(Qt::ISODate), row.cents, remarkOf(row));
            const auto there = d->existing.constFind(key);
            if (there != d->existing.constEnd())
                row.duplicate = d->seen[key]++ < there.value();
        }
    }
    row.chosen = row.problem.isEmpty() && !row.duplicate;
}

QStringList BankImport::unmatchedCategories() const
{
    QStringList names;
    for (const QString &name : d->unmatched) {
        if (!d->mapped.contains(name))
            names << name;
    }
    return names;
}

void BankImport::mapCategory(const QString &name, int categoryId)
{
    d->mapped.insert(name, categoryId);
    d->ownNames.clear();
}

void BankImport::restart()
{
    d->seen.clear();
    d->seenFitIds.clear();
}

BankImport::Outcome BankImport::store(ImportSource &source, const QHash<int, bool> &choices,
                                      const std::atomic_bool &cancel, const std::function<void(int)> &progress)
{
    Outcome outcome;
    d->load();
    restart();
    if (!d->accountProblem.isEmpty()) {
        outcome.reason = d->accountProblem;
        return outcome;
    }
    if (!source.problem().isEmpty()) {
        outcome.reason = source.problem();
        return outcome;
    }
    source.setPayeesNeeded(!d->existing.isEmpty());

    // One transaction, one undo step.
    UndoStep step(tr("Import of %1 records"), d->connection);
    if (!step.isActive()) {
        outcome.reason = step.error();
        return outcome;
    }
    QSqlQuery query(d->db());
    if (!query.exec(QLatin1String(idsTableSql))) {
        outcome.reason = query.lastError().text();
        return outcome;
    }
    query.finish();
    auto batch = std::make_unique<RecordBatch>(d->account, d->type, d->connection);
    if (!batch->ready()) {
        outcome.reason = batch->error();
        return outcome;
    }
    QSqlQuery ids(d->db());
    ids.prepare(QStringLiteral("INSERT OR REPLACE INTO Vek_ImportIds(Account, FitId, RecordId) VALUES(?, ?, ?)"));

    // Nothing is kept: the balance is brought in line inside the transaction
    // that is then thrown away.
    auto giveUp = [&](const QString &reason) {
        batch.reset();
        step.rollback();
        outcome.reason = reason;
        outcome.imported = 0;
        return outcome;
    };
    auto refusal = [&outcome](const ImportRow &row, const QString &reason) {
        ++outcome.refused;
        if (outcome.refusals.size() < refusalsKept)
            outcome.refusals << tr("Line %1: %2").arg(row.line).arg(reason);
    };

    // Reads and checks the rows and hands each chosen one, as the 48 fields
    // of a record in UTF-8, to keep(): stored, refused (why says why) or the
    // end.
    enum class Kept { Stored, Refused, Stop };
    using Keep = std::function<Kept(const QByteArrayView *fields, int count, const ImportRow &row, QString *why)>;
    int index = 0;
    bool stoppedByCancel = false;
    auto eachRow = [&](const Keep &keep) {
        ImportRow row;
        QByteArray fields[TextLines::fieldCount];
        QByteArrayView views[TextLines::fieldCount];
        // The category ID as text, for the rows of our own format.
        int categoryShown = -1;
        QByteArray categoryText;
        QString why;
        for (; source.next(row); ++index) {
            if (cancel.load(std::memory_order_relaxed)) {
                stoppedByCancel = true;
                return;
            }
            if (progress && index % 256 == 0)
                progress(index);
            check(row);
            const bool chosen = choices.isEmpty() ? row.chosen : choices.value(index, row.chosen);
            if (!row.problem.isEmpty()) {
                refusal(row, row.problem);
                continue;
            }
            if (!chosen) {
                if (row.duplicate)
                    ++outcome.duplicates;
                else
                    refusal(row, tr("not chosen"));
                continue;
            }
            if (row.ownFormat) {
                // The line's own fields, the category given as its ID.
                const QByteArrayView *given = source.lineFields();
                if (!given) {
                    refusal(row, tr("the line could not be read"));
                    continue;
                }
                std::copy(given, given + TextLines::fieldCount, views);
                if (row.categoryId != categoryShown) {
                    categoryShown = row.categoryId;
                    categoryText = QByteArray::number(categoryShown);
                }
                views[1] = categoryText;
            } else {
                // As a record entered by hand with only these fields filled:
                // the day at midnight, money in as income, money out as
                // expense, the payee (and memo) as the remark.
                // The fields not set here stay empty from the first row on.
                fields[0] = row.date.toString(QStringLiteral("yyyy-MM-dd")).toLatin1() + " 00:00:00";
                fields[1] = QByteArray::number(row.categoryId);
                fields[2] = row.cents > 0 ? Money::centsText(row.cents).toLatin1() : QByteArray("0");
                fields[3] = row.cents < 0 ? Money::centsText(-row.cents).toLatin1() : QByteArray("0");
                fields[4] = "0";
                fields[5] = "0";
                fields[20] = remarkOf(row).toUtf8();
                // No purchase type and no card swipe, as the record dialog
                // starts.
                fields[21] = "9";
                fields[22] = "9";
                std::copy(std::begin(fields), std::end(fields), views);
            }
            const Kept kept = keep(views, TextLines::fieldCount, row, &why);
            if (kept == Kept::Stop)
                return;
            if (kept == Kept::Refused) {
                refusal(row, why);
                continue;
            }
            ++outcome.imported;
        }
    };
    auto keepBankId = [&](const QString &fitId, qint64 id, QString *failure) {
        ids.addBindValue(d->account);
        ids.addBindValue(fitId);
        ids.addBindValue(id);
        if (ids.exec())
            return true;
        *failure = ids.lastError().text();
        return false;
    };

    QString failure;
    if (!batch->writesInGroups()) {
        // Row by row (a table with triggers): a row SQLite refuses is
        // refused alone, and the others go on.
        eachRow([&](const QByteArrayView *values, int count, const ImportRow &row, QString *why) {
            if (!batch->insert(values, count)) {
                if (step.lost() || batch->failed()) {
                    failure = batch->error().isEmpty() ? tr("the book could not be written") : batch->error();
                    return Kept::Stop;
                }
                *why = batch->error();
                return Kept::Refused;
            }
            if (!row.fitId.isEmpty() && !keepBankId(row.fitId, batch->nextRowId() - 1, &failure))
                return Kept::Stop;
            return Kept::Stored;
        });
    } else {
        // The rows are read, checked and made ready for writing on a thread
        // of their own while this one writes those made ready before; only
        // that thread touches the source, the checks and the counts until
        // it ends. A row can then only fail with the whole transaction.
        HandOver<PreparedBlock> queue(blocksAhead);
        std::thread reader([&] {
            VectorState::clearUpper();
            qint64 id = batch->nextRowId();
            PreparedBlock block;
            batch->reserve(&block.rows, blockRows);
            eachRow([&](const QByteArrayView *values, int count, const ImportRow &row, QString *why) {
                if (!batch->prepare(values, count, id, &block.rows, why))
                    return Kept::Refused;
                if (!row.fitId.isEmpty())
                    block.fitIds.append({row.fitId, id});
                ++id;
                if (block.rows.rows == blockRows) {
                    if (!queue.put(std::move(block)))
                        return Kept::Stop;
                    block = PreparedBlock();
                    batch->reserve(&block.rows, blockRows);
                }
                return Kept::Stored;
            });
            if (block.rows.rows > 0)
                queue.put(std::move(block));
            queue.close();
        });
        PreparedBlock block;
        while (failure.isEmpty() && queue.take(&block)) {
            if (!batch->write(block.rows)) {
                failure = batch->error().isEmpty() ? tr("the book could not be written") : batch->error();
                break;
            }
            for (const auto &fitId : std::as_const(block.fitIds)) {
                if (!keepBankId(fitId.first, fitId.second, &failure))
                    break;
            }
        }
        if (!failure.isEmpty())
            queue.stop();
        reader.join();
    }
    if (!failure.isEmpty())
        return giveUp(failure);
    if (stoppedByCancel) {
        giveUp(tr("The import was cancelled."));
        outcome.cancelled = true;
        return outcome;
    }
    if (!source.problem().isEmpty())
        return giveUp(source.problem());
    if (progress)
        progress(index);
    // The table gets its indexes back (a full disk may stop that too).
    if (!batch->finish())
        return giveUp(batch->error());
    // The account's stored balance follows its rows, in the same step.
    batch.reset();
    step.setLabel(tr("Import of %1 records").arg(QLocale().toString(outcome.imported)));
    outcome.saved = step.commit();
    if (!outcome.saved) {
        outcome.reason = step.error();
        outcome.imported = 0;
    }
    return outcome;
}
