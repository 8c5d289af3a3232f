// Our own text format as a bank-import source: one record per line, 48 fields
// separated by "|", the first the time stamp, the second the category name,
// then income and expense; the remark is field 21.
#include <QFile>

#include "import/bankreading.h"
#include "import/importrun.h"
#include "store/database.h"

namespace {

class TextSource : public ImportSource
{
    Q_DECLARE_TR_FUNCTIONS(BankImport)

public:
    explicit TextSource(const QString &path)
        : file(path)
    {
        if (!file.open(QIODevice::ReadOnly)) {
            reason = tr("The file cannot be read: %1").arg(file.errorString());
            return;
        }
        total = file.size();
        // A file that is not UTF-8 throughout is refused as a whole: its other
        // bytes would be stored as replacement characters.
        const int bad = ImportRun::firstNonUtf8Line(file);
        if (bad > 0) {
            reason = tr("Line %1 is not UTF-8 text; the file is not imported").arg(bad);
            return;
        }
        file.seek(0);
        lines = std::make_unique<LineReader>(file);
    }

    bool next(ImportRow &row) override
    {
        if (!reason.isEmpty() || !lines)
            return false;
        if (at == block.size()) {
            at = 0;
            block.clear();
            if (!lines->next(&block, &read)) {
                lines.reset();
                return false;
            }
        }
        fields.clear();
        row = ImportRow();
        row.line = ++lineNumber;
        row.text = block.at(at++);
        if (row.text.isEmpty()) {
            row.problem = tr("the line is empty");
            row.chosen = false;
            return true;
        }
        TextLines::split(row.text, &fields);
        if (fields.size() != TextLines::fieldCount) {
            row.problem = tr("%1 fields instead of 48").arg(fields.size());
            row.chosen = false;
            return true;
        }
        const QStringView stamp = fields.at(0);
        row.date = dayOf(stamp);
        // Rows mostly repeat the category of the row before: its name is
        // then shared, not copied.
        if (fields.at(1) != category)
            category = fields.at(1).toString();
        row.category = category;
        row.payee = fields.at(20).toString();
        qint64 income = 0;
        qint64 expense = 0;
        if (!row.date.isValid() || stamp.size() != 19)
            row.problem = tr("Date \"%1\" is not a time stamp of the form yyyy-MM-dd HH:mm:ss").arg(stamp);
        else if (!amount(fields.at(2), &income))
            row.problem = amountText(tr("Income"), fields.at(2).toString());
        else if (!amount(fields.at(3), &expense))
            row.problem = amountText(tr("Expense"), fields.at(3).toString());
        row.cents = income - expense;
        if (!row.problem.isEmpty())
            row.chosen = false;
        return true;
    }

    const QStringView *lineFields() const override
    {
        return fields.size() == TextLines::fieldCount ? fields.constData() : nullptr;
    }
    qint64 position() const override { return read; }
    qint64 size() const override { return total; }
    QString problem() const override { return reason; }

private:
    // The day of a time stamp's "yyyy-MM-dd"; invalid when it is not one.
    static QDate dayOf(QStringView stamp)
    {
        if (stamp.size() < 10 || stamp.at(4) != QLatin1Char('-') || stamp.at(7) != QLatin1Char('-'))
            return QDate();
        int parts[3] = {0, 0, 0};
        const int from[3] = {0, 5, 8};
        const int length[3] = {4, 2, 2};
        for (int k = 0; k < 3; ++k) {
            for (int i = from[k]; i < from[k] + length[k]; ++i) {
                const char16_t c = stamp.at(i).unicode();
                if (c < u'0' || c > u'9')
                    return QDate();
                parts[k] = parts[k] * 10 + (c - u'0');
            }
        }
        return QDate(parts[0], parts[1], parts[2]);
    }
    // Read as the store reads the amounts of this format: a number, rounded
    // to the cent.
    static bool amount(QStringView text, qint64 *cents)
    {
        if (Money::plainCents(text, cents) && *cents <= Money::maxCents && *cents >= -Money::maxCents)
            return true;
        bool ok = false;
        const double value = text.trimmed().toDouble(&ok);
        QString stored;
        if (!ok || qIsNaN(value) || !Database::moneyText(text.toString(), &stored))
            return false;
        return Money::parseAmount(stored, cents) == Money::Problem::None;
    }
    static QString amountText(const QString &field, const QString &text)
    {
        if (text.trimmed().isEmpty())
            return tr("%1 is empty").arg(field);
        bool ok = false;
        text.trimmed().toDouble(&ok);
        if (!ok)
            return tr("%1 \"%2\" is not a number").arg(field, text);
        return tr("%1 \"%2\" is larger than the book holds exactly").arg(field, text);
    }

    QFile file;
    std::unique_ptr<LineReader> lines;
    QStringList block;
    qsizetype at = 0;
    qint64 read = 0;
    TextLines::Fields fields;
    QString category;
    qint64 total = 0;
    int lineNumber = 0;
    QString reason;
};

}

std::unique_ptr<ImportSource> BankReading::openText(const QString &path)
{
    return std::make_unique<TextSource>(path);
}
