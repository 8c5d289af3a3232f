/*
 * Splits a CSV byte stream into records of decoded fields, reading the device in 64 KiB blocks
 * through fill(), which also skips a UTF-8 byte order mark once, at the start. next() first skips
 * blank lines, then runs a four-state machine over the bytes. Each field is gathered as raw bytes
 * and decoded only when it is complete, so a multi-byte character split across two blocks stays
 * whole.
 */
#include "import/csvreader.h"

#include <QIODevice>

#include "import/bankreading.h"

// Any encoding name other than "Windows-1252" is read as UTF-8.
CsvReader::CsvReader(QIODevice *device, char separator, const QByteArray &encoding)
    : device(device)
    , separator(separator)
    , utf8(encoding != "Windows-1252")
{
}

bool CsvReader::fill()
{
    // A new block is read only when the current one is used up, so at always indexes the current
    // block.
    if (at < buffer.size())
        return true;
    buffer = device->read(64 * 1024);
    at = 0;
    if (!started) {
        started = true;
        if (buffer.startsWith("\xef\xbb\xbf")) {
            at = 3;
            // The skipped mark still counts in consumed, so position() matches the device's bytes.
            consumed += 3;
        }
    }
    return at < buffer.size();
}

QString CsvReader::decode(const QByteArray &bytes) const
{
    return utf8 ? QString::fromUtf8(bytes) : BankReading::fromWindows1252(bytes.constData(), bytes.size());
}

bool CsvReader::next(QStringList &fields)
{
    fields.clear();
    QByteArray field;
    for (;;) {
        if (!fill())
            return false;
        // A blank line is no record.
        const char c = buffer.at(at);
        if (c == '\n' || c == '\r') {
            ++at;
            ++consumed;
            if (c == '\n')
                ++lineNumber;
            continue;
        }
        break;
    }
    // Taken after the blank lines are skipped, so it names the line the record's first field is
    // on.
    recordLine = lineNumber;
    enum { Start, Plain, Quoted, QuoteInQuoted } state = Start;
    for (;;) {
        if (!fill()) {
            // The end of the file ends the record.
            fields << decode(field);
            return true;
        }
        const char c = buffer.at(at++);
        ++consumed;
        switch (state) {
        case Start:
            if (c == '"') {
                state = Quoted;
                break;
            }
            state = Plain;
            // The first character of an unquoted field is handled as part of a plain field.
            Q_FALLTHROUGH();
        case Plain:
            if (c == separator) {
                fields << decode(field);
                field.clear();
                state = Start;
            } else if (c == '\n') {
                ++lineNumber;
                // With CRLF the CR was already added to the field; it is dropped here, while a
                // lone CR elsewhere stays in the field.
                if (field.endsWith('\r'))
                    field.chop(1);
                fields << decode(field);
                return true;
            } else {
                field += c;
            }
            break;
        case Quoted:
            if (c == '"') {
                state = QuoteInQuoted;
            } else {
                if (c == '\n') {
                    ++lineNumber;
                    // A line end inside a field is kept as LF.
                    if (field.endsWith('\r'))
                        field.chop(1);
                }
                field += c;
            }
            break;
        case QuoteInQuoted:
            if (c == '"') {
                field += '"';
                state = Quoted;
            } else if (c == separator) {
                fields << decode(field);
                field.clear();
                state = Start;
            } else if (c == '\n') {
                ++lineNumber;
                fields << decode(field);
                return true;
            } else if (c != '\r') {
                // Text after the closing quote is kept as it stands.
                field += c;
                state = Plain;
            }
            break;
        }
    }
}
