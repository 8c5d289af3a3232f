#ifndef RECORDBATCH_H
#define RECORDBATCH_H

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
// line with its rows.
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
    // The same for fields that point into a line read once: nothing is
    // copied but the values bound, numbers bound as numbers.
    bool insert(const QStringView *fields, int count);
    // True once SQLite has rolled back the transaction the batch was made
    // in (a full disk, a write error): every row written since is gone, and
    // insert() refuses further rows.
    bool rolledBack() const;
    // Why the last insert (or the preparation) failed, in words for the user.
    QString error() const { return problem; }
    // The INSERT statement text with its placeholders.
    QString statement() const { return sql; }

    // Amount: income and expense, refused when not a number; Charge: a fee,
    // 0 when not a number. PartnerName and PartnerId are the link columns.
    enum Kind { Text, Integer, Decimal, Amount, Charge, Stamp, Category, PartnerName, PartnerId };
    struct Column {
        int position;
        Kind kind;
    };

private:
    QString handleError() const;
    // Why an amount column refuses text.
    static QString amountProblem(int position, QStringView text, bool isNumber);

    sqlite3 *db = nullptr;
    sqlite3_stmt *statementHandle = nullptr;
    QList<Column> columns;
    QString sql;
    QString problem;
    qint64 nextId = 0;
    qint64 written = 0;
    QString account;
    QString connection;
    bool inTransaction = false;
    Logfile log;
};

#endif
