// OFX and QFX statements (OFX 1.x SGML and OFX 2 XML) through libofx: the
// transactions of every statement of the file, with the bank's own IDs.
// libofx parses a whole file in one call and hands each transaction to a
// callback; the rows are kept in a compact list until they are read (a
// statement holds far fewer rows than a CSV export can).
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QStringDecoder>
#include <cmath>
#include <libofx/libofx.h>

#include "import/bankreading.h"
#include "log/logfile.h"

namespace {

// libofx keeps its settings in globals: one file at a time.
QMutex &ofxLock()
{
    static QMutex lock;
    return lock;
}

QString ofxText(const char *text)
{
    const QByteArray bytes(text);
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString decoded = decoder(bytes);
    if (!decoder.hasError())
        return decoded.trimmed();
    return BankReading::fromWindows1252(bytes.constData(), bytes.size()).trimmed();
}

class OfxSource : public ImportSource
{
    Q_DECLARE_TR_FUNCTIONS(BankImport)

public:
    explicit OfxSource(const QString &path)
    {
        const QFileInfo info(path);
        total = info.size();
        if (!info.isReadable()) {
            reason = tr("The file cannot be read.");
            return;
        }
        {
            QMutexLocker locker(&ofxLock());
            // libofx talks on the standard error output; the import says
            // what went wrong in its own words.
            ofx_PARSER_msg = ofx_DEBUG_msg = ofx_DEBUG1_msg = ofx_DEBUG2_msg = ofx_DEBUG3_msg = ofx_DEBUG4_msg =
                ofx_DEBUG5_msg = ofx_STATUS_msg = ofx_INFO_msg = ofx_WARNING_msg = ofx_ERROR_msg = 0;
            ofx_show_position = 0;
            LibofxContextPtr context = libofx_get_new_context();
            ofx_set_transaction_cb(context, &OfxSource::transaction, this);
            ofx_set_statement_cb(context, &OfxSource::statement, this);
            const QByteArray name = QFile::encodeName(path);
            const int result = libofx_proc_file(context, name.constData(), AUTODETECT);
            libofx_free_context(context);
            if (result != 0 && rows.isEmpty())
                Logfile().debug(QStringLiteral("OFX file %1 not read, libofx answered %2").arg(path).arg(result));
        }
        if (rows.isEmpty() && statements == 0)
            reason = tr("The file holds no bank statement the import can read.");
    }

    bool next(ImportRow &row) override
    {
        if (!reason.isEmpty() || read >= rows.size())
            return false;
        row = rows.at(read++);
        return true;
    }

    qint64 position() const override { return rows.isEmpty() ? total : total * read / rows.size(); }
    qint64 size() const override { return total; }
    QString problem() const override { return reason; }

private:
    static int statement(const struct OfxStatementData, void *self)
    {
        ++static_cast<OfxSource *>(self)->statements;
        return 0;
    }

    static int transaction(const struct OfxTransactionData data, void *self)
    {
        OfxSource *source = static_cast<OfxSource *>(self);
        ImportRow row;
        row.line = int(source->rows.size()) + 1;
        if (data.date_posted_valid)
            row.date = QDateTime::fromSecsSinceEpoch(qint64(data.date_posted)).date();
        else if (data.date_initiated_valid)
            row.date = QDateTime::fromSecsSinceEpoch(qint64(data.date_initiated)).date();
        if (data.name_valid)
            row.payee = ofxText(data.name);
        if (data.memo_valid)
            row.memo = ofxText(data.memo);
        if (row.payee.isEmpty())
            std::swap(row.payee, row.memo);
        if (row.memo == row.payee)
            row.memo.clear();
        if (data.fi_id_valid)
            row.fitId = ofxText(data.fi_id);
        if (!row.date.isValid())
            row.problem = tr("no date");
        // libofx gives the amount as a double; a bank's amount has two
        // decimals, which rounding to the cent gives back exactly.
        if (!data.amount_valid) {
            if (row.problem.isEmpty())
                row.problem = tr("no amount");
        } else if (!std::isfinite(data.amount) || std::fabs(data.amount) * 100 > double(Money::maxCents)) {
            if (row.problem.isEmpty())
                row.problem = tr("the amount is larger than the book holds exactly");
        } else {
            row.cents = std::llround(data.amount * 100);
        }
        row.chosen = row.problem.isEmpty();
        source->rows.append(row);
        return 0;
    }

    QList<ImportRow> rows;
    qsizetype read = 0;
    int statements = 0;
    qint64 total = 0;
    QString reason;
};

} // namespace

std::unique_ptr<ImportSource> BankReading::openOfx(const QString &path)
{
    return std::make_unique<OfxSource>(path);
}
