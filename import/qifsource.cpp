// QIF files of older programs: the transactions of bank, cash and credit-card
// sections. A transaction split over categories (S, E and $ lines) becomes
// one row per split, each with its own category, memo and amount; when the
// splits do not add up to the total, its rows are refused. A transfer to
// another account ("[Savings]" in the L line) keeps that text as its category
// name, which the user maps to a category of the book (or it is refused).
#include <QFile>

#include "import/bankreading.h"

namespace {

// The date forms QIF files carry: 1/5'24, 1/5/24, 01/05/2024 (month first),
// 2024-01-05, 5.1.2024. A year of two digits after an apostrophe is in this
// century; after a slash, before 70 too.
QDate qifDate(const QString &input)
{
    QString text = input;
    text.remove(QLatin1Char(' '));
    if (text.isEmpty())
        return {};
    int numbers[3] = {0, 0, 0};
    int lengths[3] = {0, 0, 0};
    QChar separators[2];
    int part = 0;
    for (const QChar c : std::as_const(text)) {
        if (c.isDigit()) {
            if (++lengths[part] > 4)
                return {};
            numbers[part] = numbers[part] * 10 + c.digitValue();
        } else if (part < 2 && lengths[part] > 0
                   && (c == QLatin1Char('/') || c == QLatin1Char('\'') || c == QLatin1Char('-')
                       || c == QLatin1Char('.'))) {
            separators[part++] = c;
        } else {
            return {};
        }
    }
    if (part != 2 || lengths[2] == 0)
        return {};
    if (lengths[0] == 4 && separators[0] == QLatin1Char('-'))
        return QDate(numbers[0], numbers[1], numbers[2]);
    int year = numbers[2];
    if (lengths[2] <= 2)
        year += separators[1] == QLatin1Char('\'') || year < 70 ? 2000 : 1900;
    else if (lengths[2] != 4)
        return {};
    if (separators[0] == QLatin1Char('.'))
        return QDate(year, numbers[1], numbers[0]);
    return QDate(year, numbers[0], numbers[1]);
}

// The category of an L or S line: a subcategory ("Food:Groceries") by its
// own name, without the class after "/".
QString qifCategory(const QString &text)
{
    QString name = text.trimmed();
    if (name.startsWith(QLatin1Char('[')))
        return name;
    const qsizetype slash = name.indexOf(QLatin1Char('/'));
    if (slash >= 0)
        name.truncate(slash);
    const qsizetype colon = name.lastIndexOf(QLatin1Char(':'));
    if (colon >= 0)
        name = name.mid(colon + 1);
    return name.trimmed();
}

// An amount with its two decimals, as the file writes it.
QString withDecimals(qint64 cents)
{
    const qint64 size = qAbs(cents);
    return QStringLiteral("%1%2.%3")
        .arg(cents < 0 ? QStringLiteral("-") : QString())
        .arg(size / 100)
        .arg(size % 100, 2, 10, QLatin1Char('0'));
}

class QifSource : public ImportSource
{
    Q_DECLARE_TR_FUNCTIONS(BankImport)

public:
    explicit QifSource(const QString &path)
        : file(path)
    {
        if (!file.open(QIODevice::ReadOnly)) {
            reason = tr("The file cannot be read: %1").arg(file.errorString());
            return;
        }
        total = file.size();
    }

    bool next(ImportRow &row) override
    {
        while (pending.isEmpty()) {
            if (!reason.isEmpty() || !readTransaction())
                return false;
        }
        row = pending.takeFirst();
        return true;
    }

    qint64 position() const override { return file.isOpen() ? file.pos() : 0; }
    qint64 size() const override { return total; }
    QString problem() const override
    {
        if (reason.isEmpty() && file.isOpen() && file.atEnd() && pending.isEmpty() && !sawSection)
            return tr("The file holds no bank, cash or credit-card transactions.");
        return reason;
    }

private:
    struct Split {
        QString category;
        QString memo;
        QString amount;
    };

    // Reads up to the end of the next transaction of a bank, cash or
    // credit-card section and turns it into rows; false at the end.
    bool readTransaction()
    {
        QString date, amount, payee, memo, category;
        bool hasAmount = false;
        QList<Split> splits;
        int start = 0;
        bool any = false;
        while (!file.atEnd()) {
            QByteArray bytes = file.readLine();
            ++lineNumber;
            while (bytes.endsWith('\n') || bytes.endsWith('\r'))
                bytes.chop(1);
            if (lineNumber == 1 && bytes.startsWith("\xef\xbb\xbf"))
                bytes.remove(0, 3);
            const QString line = QString::fromUtf8(bytes);
            if (line.trimmed().isEmpty())
                continue;
            if (line.startsWith(QLatin1Char('!'))) {
                const QString header = line.mid(1).trimmed().toLower();
                if (header.startsWith(QLatin1String("type:"))) {
                    const QString type = header.mid(5).trimmed();
                    inTransactions = type == QLatin1String("bank") || type == QLatin1String("cash")
                        || type == QLatin1String("ccard");
                    sawSection = sawSection || inTransactions;
                    inAccount = false;
                } else if (header == QLatin1String("account")) {
                    inAccount = true;
                }
                continue;
            }
            if (inAccount) {
                if (line.startsWith(QLatin1Char('^')))
                    inAccount = false;
                continue;
            }
            if (!inTransactions)
                continue;
            const QChar code = line.at(0);
            const QString value = line.mid(1);
            if (code == QLatin1Char('^')) {
                if (!any)
                    continue;
                addRows(start, date, hasAmount ? amount : QString(), payee, memo, category, splits);
                return true;
            }
            if (!any) {
                any = true;
                start = lineNumber;
            }
            switch (code.unicode()) {
            case 'D':
                date = value;
                break;
            case 'T':
                amount = value;
                hasAmount = true;
                break;
            case 'U':
                if (!hasAmount) {
                    amount = value;
                    hasAmount = true;
                }
                break;
            case 'P':
                payee = value.trimmed();
                break;
            case 'M':
                memo = value.trimmed();
                break;
            case 'L':
                category = qifCategory(value);
                break;
            case 'S':
                splits.append({qifCategory(value), QString(), QString()});
                break;
            case 'E':
                if (!splits.isEmpty())
                    splits.last().memo = value.trimmed();
                break;
            case '$':
                if (!splits.isEmpty())
                    splits.last().amount = value;
                break;
            default:
                break;  // number, cleared mark, address ...
            }
        }
        // A last transaction without its "^".
        if (any)
            addRows(start, date, hasAmount ? amount : QString(), payee, memo, category, splits);
        return any;
    }

    void addRows(int start, const QString &date, const QString &amount, const QString &payee, const QString &memo,
              const QString &category, const QList<Split> &splits)
    {
        ImportRow row;
        row.line = start;
        row.date = qifDate(date);
        row.payee = payee;
        row.memo = memo;
        row.category = category;
        if (!row.date.isValid())
            row.problem = date.trimmed().isEmpty() ? tr("no date") : tr("the date \"%1\" cannot be read").arg(date.trimmed());
        const Money::Problem read = BankReading::readAmount(amount, QLatin1Char('.'), &row.cents);
        if (read != Money::Problem::None && row.problem.isEmpty())
            row.problem = BankReading::amountProblem(read, amount.trimmed(), tr("Amount"));
        if (splits.isEmpty()) {
            row.chosen = row.problem.isEmpty();
            pending << row;
            return;
        }
        // One row per split; they must add up to the total.
        qint64 sum = 0;
        QString problem = row.problem;
        QList<ImportRow> parts;
        for (const Split &split : splits) {
            ImportRow part = row;
            part.category = split.category;
            if (!split.memo.isEmpty())
                part.memo = split.memo;
            const Money::Problem partRead = BankReading::readAmount(split.amount, QLatin1Char('.'), &part.cents);
            if (partRead != Money::Problem::None && problem.isEmpty())
                problem = BankReading::amountProblem(partRead, split.amount.trimmed(), tr("Split amount"));
            sum += part.cents;
            parts << part;
        }
        if (problem.isEmpty() && sum != row.cents)
            problem = tr("the splits add up to %1, not to the total %2")
                          .arg(withDecimals(sum), withDecimals(row.cents));
        for (ImportRow &part : parts) {
            part.problem = problem;
            part.chosen = problem.isEmpty();
        }
        pending << parts;
    }

    QFile file;
    qint64 total = 0;
    int lineNumber = 0;
    bool inTransactions = false;
    bool inAccount = false;
    bool sawSection = false;
    QList<ImportRow> pending;
    QString reason;
};

} // namespace

std::unique_ptr<ImportSource> BankReading::openQif(const QString &path)
{
    return std::make_unique<QifSource>(path);
}
