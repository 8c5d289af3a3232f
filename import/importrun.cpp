/*
 * Turns lines of the text format into rows of an account table and reads the files they come from.
 * ImportRun::line numbers each line, splits it with TextLines::split, swaps the category name in
 * the second field for the ID the store gives, and hands the fields to one RecordBatch made on
 * first use. Every failed line goes through refuse(), which counts and logs it and keeps the first
 * few reasons. ByteLines serves lines of a device out of a growing block buffer, and
 * firstNonUtf8Line runs isUtf8 over them; ImportFile::choose opens a file dialog unless a chooser
 * was set.
 */
#include "import/importrun.h"

#include <QLocale>

#include "store/undohistory.h"

#include <QFileDialog>
#include <QStringDecoder>
#include <QVarLengthArray>
#include <algorithm>
#include <cstring>
#include <memory>
#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "log/logfile.h"

ImportRun::ImportRun(const QString &table, int type, Logfile &log)
    : table(table)
    , type(type)
    , log(log)
{
}

RecordBatch &ImportRun::writer()
{
    if (!batch)
        batch = std::make_unique<RecordBatch>(table, type);
    return *batch;
}

void ImportRun::refuse(const QString &reason)
{
    ++skipped;
    const QString number = QString::number(lineNumber);
    log.debug(tr("Importing line %1 skipped:%2").arg(number, reason));
    // Only the first refusalsKept (5) reasons are kept; the rest are only counted and logged.
    if (firstRefusals.size() < refusalsKept)
        firstRefusals << tr("Line %1: %2").arg(number, reason);
}

bool ImportRun::line(const QString &text)
{
    // Counted before any check, so skipped lines keep their numbers too.
    ++lineNumber;
    if (text.isEmpty()) {
        log.debug(tr("Importing data is empty"));
        refuse(tr("the line is empty"));
        return false;
    }
    // bytes must outlive parts, whose views point into it.
    const QByteArray bytes = text.toUtf8();
    TextLines::ByteFields parts;
    TextLines::split(bytes, &parts);
    // Exactly 48 fields, that is 47 bars.
    if (parts.size() != 48) {
        log.debug(tr("Importing data content problem:%1 size:%2").arg(text, QString::number(parts.size())));
        refuse(tr("%1 fields instead of 48").arg(parts.size()));
        return false;
    }

    // Lines of an import mostly repeat the category of the line before.
    if (lastCategoryName.isNull() || parts[1] != lastCategoryBytes) {
        const QString name = QString::fromUtf8(parts[1]);
        lastCategoryBytes = parts[1].toByteArray();
        auto category = categories.constFind(name);
        if (category == categories.constEnd())
            category = categories.insert(name, store.itemidaction(name).value(0));
        lastCategoryName = name;
        lastCategoryId = category.value().toUtf8();
    }
    // A name the book does not know would be stored as the first category.
    if (lastCategoryId.isEmpty() || lastCategoryId == "-1") {
        log.debug(tr("Inserting data problem:%1").arg(text));
        refuse(lastCategoryId.isEmpty() ? tr("the book has no category \"%1\"").arg(lastCategoryName)
                                        : tr("the category \"%1\" could not be looked up").arg(lastCategoryName));
        return false;
    }
    // The field now points into lastCategoryId, which stays unchanged until the next line needs
    // another category.
    parts[1] = lastCategoryId;

    // The first call creates the writer, so a run whose lines are all refused never makes one.
    if (!writer().insert(parts.constData(), int(parts.size()))) {
        log.debug(tr("Inserting data problem:%1").arg(text));
        refuse(writer().error());
        return false;
    }
    ++imported;
    return true;
}

void TextLines::split(QByteArrayView line, ByteFields *fields)
{
    fields->clear();
    const char *bytes = line.data();
    const qsizetype size = line.size();
    qsizetype from = 0;
    qsizetype i = 0;
#ifdef __SSE2__
    // Sixteen bytes at a time: the fields are short, and a test per byte
    // mispredicts at every bar.
    const __m128i bar = _mm_set1_epi8('|');
    // Whole 16-byte chunks only; the tail is left to the byte loop below, which starts where this
    // one stopped.
    for (; i + 16 <= size; i += 16) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i *>(bytes + i));
        // Bit k of mask is set where byte i + k is a bar.
        unsigned mask = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, bar)));
        while (mask) {
            // The lowest set bit is the next bar; clearing it keeps the fields in order.
            const qsizetype at = i + qCountTrailingZeroBits(mask);
            fields->append(QByteArrayView(bytes + from, at - from));
            from = at + 1;
            mask &= mask - 1;
        }
    }
#endif
    for (; i < size; ++i) {
        if (bytes[i] == '|') {
            fields->append(QByteArrayView(bytes + from, i - from));
            from = i + 1;
        }
    }
    // The text after the last bar is the last field, so n bars give n + 1 fields and an empty line
    // gives one empty field.
    fields->append(QByteArrayView(bytes + from, size - from));
}

ByteLines::ByteLines(QIODevice &device)
    : device(device)
    , buffer(blockSize, Qt::Uninitialized)
{
}

bool ByteLines::next(QByteArrayView *line)
{
    for (;;) {
        const char *start = buffer.constData() + from;
        const void *found = std::memchr(start, '\n', size_t(end - from));
        // A last line without a line end is still given once the device has ended.
        if (found || (atEnd && from < end)) {
            const qsizetype stop = found ? static_cast<const char *>(found) - buffer.constData() : end;
            qsizetype length = stop - from;
            if (length > 0 && start[length - 1] == '\r')
                --length;
            *line = QByteArrayView(start, length);
            // The next search starts after the line end, or at the end when the line had none.
            from = found ? stop + 1 : end;
            return true;
        }
        if (atEnd)
            return false;
        // The part of a line left at the end of the block moves to the
        // front; a line longer than the block makes it larger.
        const qsizetype left = end - from;
        std::memmove(buffer.data(), buffer.constData() + from, size_t(left));
        from = 0;
        end = left;
        // Example: a line longer than the free part doubles the buffer, and it keeps doubling
        // until the line fits.
        if (buffer.size() - end < blockSize / 2)
            buffer.resize(buffer.size() * 2);
        const qint64 got = device.read(buffer.data() + end, buffer.size() - end);
        // A read error is treated like the end of the device.
        if (got <= 0) {
            atEnd = true;
            continue;
        }
        read += got;
        end += got;
        // Only the very first block is checked, so the mark is skipped at the start of the device
        // only.
        if (!started) {
            started = true;
            if (end >= 3 && std::memcmp(buffer.constData(), "\xef\xbb\xbf", 3) == 0)
                from = 3;
        }
    }
}

namespace {

bool isAscii(const char *bytes, qint64 size)
{
    quint64 any = 0;
    qint64 i = 0;
    // Eight bytes at a time, copied with memcpy because the data need not be aligned; any high bit
    // set means a byte above 127.
    for (; i + 8 <= size; i += 8) {
        quint64 word;
        std::memcpy(&word, bytes + i, 8);
        any |= word;
    }
    for (; i < size; ++i)
        any |= uchar(bytes[i]);
    return (any & Q_UINT64_C(0x8080808080808080)) == 0;
}
}

bool TextLines::isUtf8(QByteArrayView line)
{
    if (isAscii(line.data(), line.size()))
        return true;
    QStringDecoder decoder(QStringDecoder::Utf8);
    // Space for the line plus the one extra byte fed below.
    QVarLengthArray<QChar, 1024> decoded(decoder.requiredSpace(line.size() + 1));
    QChar *end = decoder.appendToBuffer(decoded.data(), line);
    // A character cut off by the end of the line: the decoder still waits
    // for its last bytes, which a line end cannot be.
    decoder.appendToBuffer(end, QByteArrayView("\n", 1));
    return !decoder.hasError();
}

int ImportRun::firstNonUtf8Line(QIODevice &device)
{
    ByteLines lines(device);
    QByteArrayView line;
    // Lines are numbered from 1, so 0 can mean that every line is UTF-8.
    for (int number = 1; lines.next(&line); ++number) {
        if (!TextLines::isUtf8(line))
            return number;
    }
    return 0;
}

namespace {
ImportFile::Chooser &chooserHook()
{
    // A function-local static, made on first use; it stays empty until setChooser is called.
    static ImportFile::Chooser hook;
    return hook;
}
}

void ImportFile::setChooser(const Chooser &chooser)
{
    chooserHook() = chooser;
}

QString ImportFile::choose(QWidget *parent)
{
    // An empty std::function tests false, so the dialog is used.
    if (chooserHook())
        return chooserHook()(parent);
    return QFileDialog::getOpenFileName(parent, QObject::tr("Import Data"), QString(),
                                        QObject::tr("Bank and book files (*.csv *.txt *.ofx *.qfx *.qif);;All files (*)"));
}
