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
    }

    bool next(ImportRow &row) override
    {
        if (!reason.isEmpty() || file.atEnd())
            return false;
        QByteArray bytes = file.readLine();
        if (bytes.endsWith('\n'))
            bytes.chop(1);
        if (bytes.endsWith('\r'))
            bytes.chop(1);
        row = ImportRow();
        row.line = ++lineNumber;
        const QString text = QString::fromUtf8(bytes);
        if (text.isEmpty()) {
            row.problem = tr("the line is empty");
            row.chosen = false;
            return true;
        }
        row.fields = text.split(QLatin1Char('|'));
        if (row.fields.size() != 48) {
            row.problem = tr("%1 fields instead of 48").arg(row.fields.size());
            row.chosen = false;
            return true;
        }
        const QString &stamp = row.fields.at(0);
        row.date = QDate::fromString(stamp.left(10), QStringLiteral("yyyy-MM-dd"));
        row.category = row.fields.at(1);
        row.payee = row.fields.at(20);
        qint64 income = 0;
        qint64 expense = 0;
        if (!row.date.isValid() || stamp.size() != 19)
            row.problem = tr("Date \"%1\" is not a time stamp of the form yyyy-MM-dd HH:mm:ss").arg(stamp);
        else if (!amount(row.fields.at(2), &income))
            row.problem = amountText(tr("Income"), row.fields.at(2));
        else if (!amount(row.fields.at(3), &expense))
            row.problem = amountText(tr("Expense"), row.fields.at(3));
        row.cents = income - expense;
        if (!row.problem.isEmpty())
            row.chosen = false;
        return true;
    }

    qint64 position() const override { return file.isOpen() ? file.pos() : 0; }
    qint64 size() const override { return total; }
    QString problem() const override { return reason; }

private:
    // Read as the store reads the amounts of this format: a number, rounded
    // to the cent.
    static bool amount(const QString &text, qint64 *cents)
    {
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
    qint64 total = 0;
    int lineNumber = 0;
    QString reason;
};

}

std::unique_ptr<ImportSource> BankReading::openText(const QString &path)
{
    return std::make_unique<TextSource>(path);
}
