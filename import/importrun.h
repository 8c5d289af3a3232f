#ifndef IMPORTRUN_H
#define IMPORTRUN_H

#include <QCoreApplication>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QByteArrayView>
#include <QVarLengthArray>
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

    // The number of the first line of device (from its current position to
    // its end) that holds bytes that are not UTF-8 text; 0 when there is
    // none. Reads a block at a time, so a large file is never held whole.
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
    QByteArray lastCategoryBytes;
    QByteArray lastCategoryId;
    Database store;
    Logfile &log;
};

// The text format's lines: 48 fields separated by "|".
namespace TextLines {
constexpr int fieldCount = 48;
using ByteFields = QVarLengthArray<QByteArrayView, fieldCount>;
// The fields of a line in UTF-8, pointing into it: no string is made for any
// of them.
void split(QByteArrayView line, ByteFields *fields);
// True when line is UTF-8 text throughout.
bool isUtf8(QByteArrayView line);
}

// Reads the lines of a device as bytes, a large block at a time: nothing is
// decoded or copied per line. A line given stays valid until the next is
// read. Line ends ("\n" or "\r\n") are dropped, and a UTF-8 byte-order mark
// at the start of the device is skipped.
class ByteLines
{
public:
    explicit ByteLines(QIODevice &device);
    ByteLines(const ByteLines &) = delete;
    ByteLines &operator=(const ByteLines &) = delete;

    // The next line; false once every line was given.
    bool next(QByteArrayView *line);
    // Bytes of the device read so far.
    qint64 position() const { return read; }

    static constexpr qsizetype blockSize = 256 * 1024;

private:
    QIODevice &device;
    QByteArray buffer;
    qsizetype from = 0;
    qsizetype end = 0;
    qint64 read = 0;
    bool atEnd = false;
    bool started = false;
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
