#ifndef IMPORTRUN_H
#define IMPORTRUN_H

#include <QCoreApplication>
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "store/database.h"
#include "store/recordbatch.h"

class QIODevice;
class Logfile;

// One import of text lines (48 fields separated by "|") into an account: the
// writer of the account table, the category IDs already looked up by name,
// and what became of the lines. Lines are numbered in the order they are
// given; each skipped line is logged on the log given with its number and the
// reason, in the main window's words.
class ImportRun
{
    Q_DECLARE_TR_FUNCTIONS(MainWindow)

public:
    ImportRun(const QString &table, int type, Logfile &log);

    // Stores the next line; false (logged) when it is skipped.
    bool line(const QString &text);

    // Reads every line of a UTF-8 file in one transaction and commits it.
    // The outcome says what was kept; on a failure nothing was. A file that
    // is not UTF-8 text throughout is refused before anything is written.
    struct Outcome {
        bool saved = false;      // the lines that were read are in the book
        int stoppedAtLine = 0;   // > 0: SQLite threw the transaction away there
        int notUtf8Line = 0;     // > 0: the first line that is not UTF-8 text
        QString reason;          // SQLite's reason when not saved
    };
    Outcome file(QIODevice &device);

    // The number of the first line of device (from its current position to
    // its end) that holds bytes that are not UTF-8 text; 0 when there is
    // none. Reads a line at a time, so a large file is never held whole.
    static int firstNonUtf8Line(QIODevice &device);

    int imported = 0;
    int skipped = 0;
    // "Line n: reason" for the first few skipped lines.
    QStringList firstRefusals;
    static constexpr int refusalsKept = 5;

private:
    // Counts and logs the current line as skipped for reason.
    void refuse(const QString &reason);

    // The writer is made when first needed, inside the transaction of file():
    // it then notices when SQLite throws that transaction away.
    RecordBatch &writer();

    QString table;
    int type;
    int lineNumber = 0;
    std::unique_ptr<RecordBatch> batch;
    QHash<QString, QString> categories;
    QString lastCategoryName;
    QString lastCategoryId;
    Database store;
    Logfile &log;
};

// The choice of the file to import. A test replaces the file dialog with a
// function answering the path (an empty path is a cancelled dialog).
namespace ImportFile {
using Chooser = std::function<QString(QWidget *parent)>;
// An empty chooser brings the file dialog back.
void setChooser(const Chooser &chooser);
QString choose(QWidget *parent);
}

#endif
