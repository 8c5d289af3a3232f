#ifndef UNDOHISTORY_H
#define UNDOHISTORY_H

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class SqlTransaction;
struct sqlite3;
struct sqlite3_session;

// A check value over rows of a table: the sum of a hash of each row's values,
// so the order in which the rows are read does not matter and the value of
// several runs of rows is the sum of theirs. The batch writer folds the
// values it binds; undo folds the values as the table holds them.
class RowCheck
{
public:
    void addInteger(qint64 value);
    void addReal(double value);
    void addText(const char *text, qsizetype size);
    void addNull();
    // Adds the row's hash to the total and starts the next row.
    void endRow();
    quint64 total() const { return sum; }

private:
    void mix(quint64 word);

    quint64 row = 0;
    quint64 sum = 0;
};

// The undo history of the open book, kept in the book itself (table
// Vek_UndoHistory, created with the first step). Each step holds what one
// action of the user changed: SQLite's changeset of the rows it wrote and,
// for an account table created or renamed, the statements that make and
// unmake that change. Undo applies the inverted changeset, redo the original,
// each in one transaction; when the rows are no longer as the step left them,
// nothing is applied.
//
// The steps still to undo are those with Undone = 0, the newest last; those
// to redo have Undone = 1, the next one first. A new step discards the ones
// to redo.
class UndoHistory
{
public:
    static const QString &tableName();

    // How many steps are kept and how many bytes their records may take
    // (configuration: Undo/MaxSteps, Undo/MaxMB); the oldest go first.
    static constexpr int DefaultMaxSteps = 200;
    static constexpr qint64 DefaultMaxBytes = 20LL * 1024 * 1024;
    static void setLimits(int maxSteps, qint64 maxBytes);

    // False when the book holds a table of the history's name that is not
    // the history (an account named so before that name was reserved): such
    // a book is used without undo.
    static bool isAvailable();

    struct Step {
        int id = 0;
        QDateTime time;
        QString label;
        bool undone = false;
    };
    // Every kept step, oldest first.
    static QList<Step> steps();
    // Label of the step undo (redo) would take back (do again); empty when none.
    static QString undoLabel();
    static QString redoLabel();

    enum class Result { Done, Nothing, Conflict, Failed };
    // Takes back the newest step. On a conflict the book is left as it was,
    // and that step and all older ones are discarded.
    static Result undo();
    // Does the next undone step again. On a conflict the book is left as it
    // was, and that step and all later ones are discarded.
    static Result redo();

    // Runs after a step was added, undone or redone (the Edit menu follows).
    static void setChangedCallback(std::function<void()> callback);
    static void notifyChanged();

private:
    friend class UndoStep;
    // Stores a finished step inside the running transaction; false when it
    // could not be written.
    static bool record(const QString &label, const QByteArray &changes, const QByteArray &structure,
                       const QString &connection);
    static Result apply(bool undoing);
};

// Rows a batch added to one account table with consecutive IDs, kept with
// the step in place of recording each row: undo deletes exactly these rows
// when they are still as they were written.
struct AddedRows {
    QString table;
    // The columns the check value was taken over, in order.
    QString columns;
    qint64 first = 0;
    qint64 last = -1;
    qint64 rows = 0;
    quint64 check = 0;
};

// One action of the user as one undo step, and its transaction: from
// construction on, the rows the action writes are recorded; commit() stores
// them as a step in the same transaction and commits both. A step that ends
// uncommitted takes back everything written since it began, as a
// SqlTransaction does. Steps made inside a step are transactions nested in
// the outer one and belong to its step. The store tells the running step of
// the account tables it creates or renames.
//
// Without an open book, or in a book without undo, the step is a plain
// transaction and records nothing. A step runs on the default connection or
// on the named one of the thread that makes it (a worker's own).
class UndoStep
{
public:
    explicit UndoStep(const QString &label, const QString &connectionName = QString());
    ~UndoStep();
    UndoStep(const UndoStep &) = delete;
    UndoStep &operator=(const UndoStep &) = delete;

    bool isActive() const;
    // As SqlTransaction::lost() and error().
    bool lost() const;
    QString error() const;
    void setLabel(const QString &text) { label = text; }
    // Stores the step and commits; false (nothing kept) when either failed.
    bool commit();
    // Takes back everything written since the step began.
    void rollback();

    // The step being recorded, or null.
    static UndoStep *running();
    // The store has created (renamed) an account table in this step.
    void tableCreated(const QString &name);
    void tableRenamed(const QString &from, const QString &to);
    // True when the step records the changes made on the named connection
    // (the empty name is the default connection).
    bool recordsConnection(const QString &connectionName) const;
    // Stops (and resumes) recording rows one by one, while a batch writes
    // rows that it then hands over with rowsAdded().
    void pauseRecording(bool paused);
    void rowsAdded(const AddedRows &added);

private:
    void stop();

    QString label;
    QString connection;
    // Why the step's changes could not be read (empty when they could).
    QString problem;
    std::unique_ptr<SqlTransaction> transaction;
    sqlite3_session *session = nullptr;
    bool outermost = false;
    // Account tables created or renamed: the statements that redo and undo
    // the change, and the table the change leaves (a change rolled back
    // with its part of the action is not kept).
    struct Structure {
        QStringList redo;
        QString undo;
        QString leaves;
    };
    QList<Structure> structures;
    QList<AddedRows> added;
};

#endif
