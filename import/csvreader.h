#ifndef CSVREADER_H
#define CSVREADER_H

#include <QByteArray>
#include <QString>
#include <QStringList>

class QIODevice;

// Reads the records of a CSV file one at a time (RFC 4180): fields separated
// by one character, a field in double quotes may hold separators, line ends
// and doubled quotes; lines end in CRLF or LF. A UTF-8 byte order mark at the
// start is skipped. The device is read in blocks, so a file is never held
// whole.
class CsvReader
{
public:
    // encoding: "UTF-8" or "Windows-1252".
    CsvReader(QIODevice *device, char separator, const QByteArray &encoding = "UTF-8");

    // The next record; false at the end. Blank lines are skipped.
    bool next(QStringList &fields);
    // The line the record read last starts on (1-based).
    int line() const { return recordLine; }
    // Bytes read so far.
    qint64 position() const { return consumed; }

private:
    bool fill();
    QString decode(const QByteArray &bytes) const;

    QIODevice *device;
    char separator;
    bool utf8;
    QByteArray buffer;
    qsizetype at = 0;
    qint64 consumed = 0;
    int lineNumber = 1;
    int recordLine = 0;
    bool started = false;
};

#endif
