#ifndef RECORDBATCH_H
#define RECORDBATCH_H

#include <QByteArrayView>
#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include "log/logfile.h"

struct sqlite3;
struct sqlite3_stmt;

// Writes many long-form transaction field lists into one account table with
// one prepared statement, on the SQLite handle of the default connection
// (binding through the toolkit's query class costs more than the insert
// itself). The next ID is read once (MAX(ID) + 1) and then counted up, so a
// batch runs inside a transaction that nothing else writes to this table
// during. Each value is checked before it is bound: a time stamp that is not
// "yyyy-MM-dd HH:mm:ss" or an income or expense that is not a number refuses
// the row instead of storing 0 or a broken date, and error() says why. The
// other number columns read an empty or non-numeric text as 0, and a row
// without a partner (no partner account or no partner ID) stands alone.
// Amounts are held to the cent. A batch made inside a transaction writes only
// inside it. When the batch ends, the account's stored balance is brought in
// line with its rows: summed afresh, or, for rows written in groups, as the
// balance summed before the batch and the amounts of the rows written.
//
// A large batch inside a transaction writes without the table's indexes
// (other than its key) and builds them again when it finishes: rows then
// reach each index in its order instead of one by one at random places.
// There, into a table without triggers, rows also go in groups of one
// statement each; the rows of a group not yet full are written by finish(),
// which every commit of the transaction calls first. In an undo step the
// batch's rows are not recorded one by one: the step keeps the range of IDs
// written and a check value over them.
//
// Rows may also be checked and converted on another thread (prepare(), which
// reads only the account's layout) and handed over in blocks (write()): the
// batch's own thread then only binds and writes them.
class RecordBatch
{
    Q_DECLARE_TR_FUNCTIONS(RecordBatch)

public:
    // On the named connection (a worker thread's own) when one is given.
    RecordBatch(const QString &table, int type, const QString &connectionName = QString());
    ~RecordBatch();
    RecordBatch(const RecordBatch &) = delete;
    RecordBatch &operator=(const RecordBatch &) = delete;

    // True when the statement is prepared and the first ID is known.
    bool ready() const { return statementHandle != nullptr; }
    // Inserts one row; position 1 holds the category ID (empty reads as 0).
    bool insert(const QStringList &fields);
    // The same for fields in UTF-8 that point into a line read once:
    // nothing is copied but the values bound, numbers bound as numbers.
    bool insert(const QByteArrayView *fields, int count);
    // True once SQLite has rolled back the transaction the batch was made
    // in (a full disk, a write error): every row written since is gone, and
    // insert() refuses further rows.
    bool rolledBack() const;
    // Why the last insert (or the preparation) failed, in words for the user.
    QString error() const { return problem; }
    // The INSERT statement text with its placeholders.
    QString statement() const { return sql; }
    // Gives the table back its indexes and hands the rows written so far to
    // the running undo step; the batch may go on afterwards. False (error()
    // says why) when an index could not be built again: the transaction
    // must then not be committed.
    bool finish();
    // Finishes every batch of this thread on the connection; called before
    // a transaction commits.
    static bool finishAll(const QString &connectionName);

    // A value kept for its placeholder until its row is written.
    struct Bound {
        enum Kind : char { Integer, Real, Text, Unbound } kind;
        qint64 integer;
        double real;
        qsizetype offset; // of a text in the rows' text buffer
        int size;
    };
    // Rows checked and converted for writing, with IDs that follow on from
    // first: their values, their texts in UTF-8 and their check value.
    struct Prepared {
        QList<Bound> values;
        QByteArray texts;
        qsizetype textsUsed = 0;
        int rows = 0;
        qint64 first = 0;
        quint64 check = 0;
        // Their share of the account's balance, in cents.
        qint64 cents = 0;
    };
    // Checks and converts the fields of one row (in UTF-8, as a line of a
    // file is read) as insert() does, as the row of ID id after those
    // prepared before; false (why says why) when the row is refused. Reads
    // nothing of the batch but the account's layout, so another thread may
    // prepare rows while the batch writes.
    bool prepare(const QByteArrayView *fields, int count, qint64 id, Prepared *into, QString *why) const;
    // Gives into room for rows rows, so that preparing them does not grow it.
    void reserve(Prepared *into, int rows) const;
    // True when rows go in groups of one statement each (inside a
    // transaction, into a table without triggers): a row can then only fail
    // with the whole transaction.
    bool writesInGroups() const { return groupHandle != nullptr; }
    // The ID the next row written gets.
    qint64 nextRowId() const { return nextId; }
    // Writes rows prepared from nextRowId() on; false (error() says why)
    // when they could not be written, as insert() fails.
    bool write(Prepared &rows);

    // True once a group of rows could not be written: the rows given since
    // the last group are lost with it, and insert() refuses further rows.
    bool failed() const { return broken; }

    // Amount: income and expense, refused when not a number; Charge: a fee,
    // 0 when not a number. PartnerName and PartnerId are the link columns.
    enum Kind { Text, Integer, Decimal, Amount, Charge, Stamp, Category, PartnerName, PartnerId };
    struct Column {
        int position;
        Kind kind;
    };

private:
    QString handleError() const;
    // False (error() says why) when the batch can write no more rows; drops
    // the indexes once the batch has grown large enough.
    bool readyToWrite();
    // Writes the row just prepared into the rows held back, or holds it
    // until its group is full.
    bool writePrepared();
    // Writes rows, whole groups in one statement each; false (error() says
    // why) when they could not be written.
    bool writeRows(Prepared &rows);
    void dropIndexes();
    bool restoreIndexes();
    // Hands the rows written while the undo step was paused over to it.
    void reportRows();
    // Why an amount column refuses text.
    static QString amountProblem(int position, QStringView text, bool isNumber);

    sqlite3 *db = nullptr;
    sqlite3_stmt *statementHandle = nullptr;
    // The same statement for a group of rows; null when rows go one by one.
    sqlite3_stmt *groupHandle = nullptr;
    QList<Column> columns;
    QString sql;
    QString problem;
    qint64 nextId = 0;
    qint64 written = 0;
    QString account;
    QByteArray accountText;  // the account's name in UTF-8
    QString connection;
    QString columnList;
    bool inTransaction = false;
    // Indexes are dropped once the batch has written this many rows.
    qint64 dropAfter = 0;
    // Name and CREATE statement of each index dropped for the batch.
    QList<QPair<QString, QString>> droppedIndexes;
    bool keepIndexes = false;
    // Rows written while the undo step was paused, not yet handed over.
    qint64 pausedFirst = 0;
    qint64 pausedRows = 0;
    quint64 pausedCheck = 0;
    // Rows held back until their group is full.
    Prepared held;
    // The values each placeholder of the two statements holds.
    QList<Bound> boundInGroup;
    QList<Bound> boundAlone;
    bool broken = false;
    QString brokenProblem;
    // The account's balance before the batch, in cents, when the batch's
    // rows alone bring it up to date; and their share of it.
    qint64 balanceBefore = 0;
    bool balanceBeforeKnown = false;
    qint64 writtenCents = 0;
    Logfile log;
};

#endif
