#ifndef RECORDBATCH_H
#define RECORDBATCH_H

#include <QList>
#include <QString>
#include <QStringList>

#include "log/logfile.h"

struct sqlite3;
struct sqlite3_stmt;

// Writes many long-form transaction field lists into one account table with
// one prepared statement, on the SQLite handle of the default connection
// (binding through the toolkit's query class costs more than the insert
// itself). The next ID is read once (MAX(ID) + 1) and then counted up, so a
// batch runs inside a transaction that nothing else writes to this table
// during. Each value is checked before it is bound: a time stamp that is not
// "yyyy-MM-dd HH:mm:ss" or a number column whose text is not a number refuses
// the row instead of storing 0 or a broken date; amounts are held to the
// cent. A batch made inside a transaction writes only inside it. When the
// batch ends, the account's stored balance is brought in line with its rows.
class RecordBatch
{
public:
    RecordBatch(const QString &table, int type);
    ~RecordBatch();
    RecordBatch(const RecordBatch &) = delete;
    RecordBatch &operator=(const RecordBatch &) = delete;

    // True when the statement is prepared and the first ID is known.
    bool ready() const { return statementHandle != nullptr; }
    // Inserts one row; position 1 holds the category ID (empty reads as 0).
    bool insert(const QStringList &fields);
    // True once SQLite has rolled back the transaction the batch was made
    // in (a full disk, a write error): every row written since is gone, and
    // insert() refuses further rows.
    bool rolledBack() const;
    // Why the last insert (or the preparation) failed.
    QString error() const { return problem; }
    // The INSERT statement text with its placeholders.
    QString statement() const { return sql; }

    enum Kind { Text, Integer, Decimal, Amount, Stamp, Category };
    struct Column {
        int position;
        Kind kind;
    };

private:
    QString handleError() const;

    sqlite3 *db = nullptr;
    sqlite3_stmt *statementHandle = nullptr;
    QList<Column> columns;
    QString sql;
    QString problem;
    qint64 nextId = 0;
    qint64 written = 0;
    QString account;
    bool inTransaction = false;
    Logfile log;
};

#endif
