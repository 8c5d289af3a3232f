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
        lines = std::make_unique<ByteLines>(file);
    }

    bool next(ImportRow &row) override
    {
        if (!reason.isEmpty() || !lines)
            return false;
        QByteArrayView line;
        fields.clear();
        if (!lines->next(&line)) {
            lines.reset();
            return false;
        }
        row = ImportRow();
        row.line = ++lineNumber;
        // A file that is not UTF-8 throughout is refused as a whole (its
        // other bytes would be stored as replacement characters): reading
        // ends at the line, and an import stopped there keeps nothing.
        if (!TextLines::isUtf8(line)) {
            reason = tr("Line %1 is not UTF-8 text; the file is not imported").arg(lineNumber);
            lines.reset();
            return false;
        }
        if (line.isEmpty()) {
            row.problem = tr("the line is empty");
            row.chosen = false;
            return true;
        }
        row.ownFormat = true;
        TextLines::split(line, &fields);
        if (fields.size() != TextLines::fieldCount) {
            row.problem = tr("%1 fields instead of 48").arg(fields.size());
            row.chosen = false;
            return true;
        }
        const QByteArrayView stamp = fields.at(0);
        row.date = dayOf(stamp);
        row.category = categoryName(fields.at(1));
        if (payeesNeeded)
            row.payee = QString::fromUtf8(fields.at(20));
        qint64 income = 0;
        qint64 expense = 0;
        if (!row.date.isValid() || stamp.size() != 19)
            row.problem = tr("Date \"%1\" is not a time stamp of the form yyyy-MM-dd HH:mm:ss")
                              .arg(QString::fromUtf8(stamp));
        else if (!amount(fields.at(2), &income))
            row.problem = amountText(tr("Income"), QString::fromUtf8(fields.at(2)));
        else if (!amount(fields.at(3), &expense))
            row.problem = amountText(tr("Expense"), QString::fromUtf8(fields.at(3)));
        row.cents = income - expense;
        if (!row.problem.isEmpty())
            row.chosen = false;
        return true;
    }

    const QByteArrayView *lineFields() const override
    {
        return fields.size() == TextLines::fieldCount ? fields.constData() : nullptr;
    }
    qint64 position() const override { return lines ? lines->position() : total; }
    qint64 size() const override { return total; }
    QString problem() const override { return reason; }

private:
    // Rows mostly repeat a few category names: the string of a name met
    // lately is shared, not made again.
    QString categoryName(QByteArrayView bytes)
    {
        for (const auto &known : std::as_const(categories)) {
            if (known.first == bytes)
                return known.second;
        }
        const QString name = QString::fromUtf8(bytes);
        if (categories.size() < categoriesKept)
            categories.append({bytes.toByteArray(), name});
        else
            categories[nextCategory++ % categoriesKept] = {bytes.toByteArray(), name};
        return name;
    }

    // The day of a time stamp's "yyyy-MM-dd"; invalid when it is not one.
    static QDate dayOf(QByteArrayView stamp)
    {
        if (stamp.size() < 10 || stamp.at(4) != '-' || stamp.at(7) != '-')
            return QDate();
        int parts[3] = {0, 0, 0};
        const int from[3] = {0, 5, 8};
        const int length[3] = {4, 2, 2};
        for (int k = 0; k < 3; ++k) {
            for (int i = from[k]; i < from[k] + length[k]; ++i) {
                const char c = stamp.at(i);
                if (c < '0' || c > '9')
                    return QDate();
                parts[k] = parts[k] * 10 + (c - '0');
            }
        }
        return QDate(parts[0], parts[1], parts[2]);
    }
    // Read as the store reads the amounts of this format: a number, rounded
    // to the cent.
    static bool amount(QByteArrayView bytes, qint64 *cents)
    {
        if (Money::plainCents(bytes, cents) && *cents <= Money::maxCents && *cents >= -Money::maxCents)
            return true;
        const QString text = QString::fromUtf8(bytes);
        bool ok = false;
        const double value = text.trimmed().toDouble(&ok);
        QString stored;
        if (!ok || qIsNaN(value) || !Database::moneyText(text, &stored))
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
    std::unique_ptr<ByteLines> lines;
    TextLines::ByteFields fields;
    static constexpr int categoriesKept = 16;
    QList<QPair<QByteArray, QString>> categories;
    int nextCategory = 0;
    qint64 total = 0;
    int lineNumber = 0;
    QString reason;
};

}

std::unique_ptr<ImportSource> BankReading::openText(const QString &path)
{
    return std::make_unique<TextSource>(path);
}
