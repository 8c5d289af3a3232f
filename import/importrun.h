#ifndef IMPORTRUN_H
#define IMPORTRUN_H

#include <QCoreApplication>
#include <QHash>
#include <QString>
#include <functional>
#include <memory>

#include "store/database.h"
#include "store/recordbatch.h"

class QIODevice;
class Logfile;

// One import of text lines (48 fields separated by "|") into an account: the
// writer of the account table, the category IDs already looked up by name,
// and what became of the lines. Lines are logged on the log given, in the
// main window's words.
class ImportRun
{
    Q_DECLARE_TR_FUNCTIONS(MainWindow)

public:
    ImportRun(const QString &table, int type, Logfile &log);

    // Stores one line; false (logged) when it is skipped.
    bool line(const QString &text);

    // Reads every line of a UTF-8 file in one transaction and commits it.
    // The outcome says what was kept; on a failure nothing was.
    struct Outcome {
        bool saved = false;      // the lines that were read are in the book
        int stoppedAtLine = 0;   // > 0: SQLite threw the transaction away there
        QString reason;          // SQLite's reason when not saved
    };
    Outcome file(QIODevice &device);

    int imported = 0;
    int skipped = 0;

private:
    // The writer is made when first needed, inside the transaction of file():
    // it then notices when SQLite throws that transaction away.
    RecordBatch &writer();

    QString table;
    int type;
    std::unique_ptr<RecordBatch> batch;
    QHash<QString, QString> categories;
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
