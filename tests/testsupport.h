#ifndef TESTSUPPORT_H
#define TESTSUPPORT_H

#include <QAbstractItemModel>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QVariant>
#include <csignal>
#include <sys/resource.h>

// Fails the test with the driver's error when an SQL step does not run.
#define SQL_OK(query, sql) \
    QVERIFY2((query).exec(sql), qPrintable(QStringLiteral("%1: %2").arg(sql, (query).lastError().text())))

// One test's own folder: the working directory (so debug.log lands there),
// the program's base folder (etc/, language/) and the book file.
class MainWindow;

class TestBook
{
public:
    // Creates the folder, changes into it, points the program at it and
    // switches message boxes to scripted mode. With open, a fresh book file
    // is opened on the default connection; with seed, it also gets the
    // system tables and seed rows.
    explicit TestBook(bool open = true, bool seed = true);
    ~TestBook();

    QString path() const { return dir.path(); }
    QString bookFile() const { return dir.filePath(QStringLiteral("book.cpd")); }
    QString logText() const;
    // Writes a file of that name into the test's folder; answers its path
    // (empty when it cannot be written).
    QString writeFile(const QString &name, const QByteArray &content) const;
    // Writes etc/Vek_assistant.conf naming this test's book, so that a
    // MainWindow built afterwards opens it without running the wizard.
    void writeConfig() const;

    // Runs a query and answers the first column of every row as text.
    static QStringList column(const QString &sql);
    // Runs a query and answers the first value (null when no row).
    static QVariant value(const QString &sql);
    // Every row of a table in the order of its first column, its values
    // joined by "|" (a null as "<null>"; with types, each value as
    // "type:value"), to compare a book before and after.
    static QStringList rows(const QString &table, bool withTypes = false);

private:
    QTemporaryDir dir;
    QString previousDir;
};

// Selects the ledger row of the main window that shows record id; false
// when none does.
bool selectRecord(MainWindow &w, int id);

// Rejects whatever modal dialog is open once the event loop runs (for code
// that opens a dialog with exec() that a test does not want to drive).
void rejectNextModal();

// Fills a dialog from "objectName=value" entries: line edits get the text,
// combo boxes select the entry (or take the text when editable and absent),
// radio buttons are clicked. A missing widget or entry fails the test.
void fillDialog(QWidget *dialog, const QStringList &inputs);

// Creates an account: table plus property row, as the new-account dialog does.
bool addAccount(const QString &name, int type, const QString &group = QString(), const QString &initAcc = QStringLiteral("0"));

// A long-form (48 entries) transaction field list with the given leading
// positions filled and the link at 46/47.
QStringList longRecord(const QString &date, int category, const QString &income, const QString &expense,
                       const QString &linkName, int linkId);

// While it lives, every file of this process may grow to no more than the
// given size: a longer write fails with EFBIG, as on a full disk, instead of
// raising a signal.
struct FileSizeLimit {
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &previous);
        signalBefore = signal(SIGXFSZ, SIG_IGN);
        rlimit limit = previous;
        limit.rlim_cur = bytes;
        applied = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &previous);
        signal(SIGXFSZ, signalBefore);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

    rlimit previous{};
    void (*signalBefore)(int) = nullptr;
    bool applied = false;
};

// The first item of a tree or list model whose text is exactly text.
QModelIndex node(QAbstractItemModel &model, const QString &text);

// A bare ledger row (date, category, income, expense) standing alone in an
// account table, written straight into the table.
bool addLedgerRow(const QString &account, int id, const QString &date, int category, double income,
                  double expense);

#endif
