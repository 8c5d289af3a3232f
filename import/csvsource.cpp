// CSV files from banks: guessing their layout from their content, and
// reading their rows through a mapping of columns.
#include <QBuffer>
#include <QFile>
#include <QStringDecoder>

#include "import/bankreading.h"
#include "import/csvreader.h"

namespace {

// The cell without a currency name or sign around it holds only what an
// amount is written with, and at least one digit.
bool looksLikeAmount(const QString &cell)
{
    // Scans left to right; digit records that a digit was seen, and inner records that the number
    // itself has begun, so letters before it (a currency name in front) are passed over.
    bool digit = false;
    bool inner = false;
    for (const QChar c : cell) {
        if (c.isDigit()) {
            digit = true;
            inner = true;
        } else if (c == QLatin1Char('.') || c == QLatin1Char(',') || c == QLatin1Char('-') || c == QLatin1Char('+')
                   || c == QLatin1Char('(') || c == QLatin1Char(')') || c == QLatin1Char('\'')) {
            inner = true;
        } else if (c.isSpace() || c == QChar(0xa0)) {
            // Spaces and no-break spaces are skipped anywhere, so "1 234,50" and "- 12" still
            // pass.
            continue;
        } else if (inner && digit) {
            // A currency behind the number: nothing but it may follow.
            for (qsizetype i = cell.indexOf(c); i < cell.size(); ++i) {
                if (cell.at(i).isDigit())
                    return false;
            }
            // Example: "12,50 EUR" reaches 'E' after digits, finds no digit from there on, and is
            // an amount; "12 EUR 5" is not.
            return true;
        } else if (inner) {
            // Signs or points but no digit yet before a letter, as in "-X1", rule the cell out.
            return false;
        }
    }
    // Every character was a number sign, a space or a leading letter, so the cell counts only if a
    // digit came.
    return digit;
}

// What a cell tells of the decimal sign: 1 a point, -1 a comma, 0 nothing.
int decimalVote(const QString &cell)
{
    // Both signs present: the later one is the decimal sign, e.g. "1.234,56" gives -1 and
    // "1,234.56" gives 1.
    const qsizetype point = cell.lastIndexOf(QLatin1Char('.'));
    const qsizetype comma = cell.lastIndexOf(QLatin1Char(','));
    if (point >= 0 && comma >= 0)
        return point > comma ? 1 : -1;
    const qsizetype sign = qMax(point, comma);
    if (sign < 0)
        return 0;
    const QChar c = cell.at(sign);
    // Example: "1,234,567" has two commas, so they group thousands and the vote goes to the point.
    if (cell.count(c) > 1)
        return c == QLatin1Char('.') ? -1 : 1;  // several: grouping signs
    int digits = 0;
    // Counts only the digits directly after the sign, so "12.50 EUR" counts 2 and votes for the
    // point.
    for (qsizetype i = sign + 1; i < cell.size() && cell.at(i).isDigit(); ++i)
        ++digits;
    if (digits == 1 || digits == 2)
        return c == QLatin1Char('.') ? 1 : -1;
    return 0;  // "1,234" or "1.234": either
}

// Tallies for one column, built by look() over every data row; empty cells leave it untouched.
struct Column {
    bool filled = false;
    // Bit f stays set while every filled cell reads as BankReading::dateFormats().at(f); the start
    // value sets bits 0 to 3 only.
    uint dates = 0xf;       // the date formats every cell so far is read by
    bool amounts = true;    // every cell so far looks like an amount
    // points and commas count decimalVote results for as long as the column still looks like
    // amounts.
    int points = 0;
    int commas = 0;
};

// Narrows the column's tallies by one cell; a bit or the amounts flag, once cleared, never comes
// back.
void look(Column &column, const QString &cell)
{
    const QString text = cell.trimmed();
    if (text.isEmpty())
        return;
    column.filled = true;
    const QStringList &formats = BankReading::dateFormats();
    for (int f = 0; f < formats.size(); ++f) {
        // Each format still set is retried on this cell and dropped when the date it gives is
        // invalid.
        if ((column.dates & (1u << f)) && !BankReading::readDate(text, formats.at(f)).isValid())
            column.dates &= ~(1u << f);
    }
    // The cell that first fails the amount test still casts its decimal vote; later cells cast
    // none.
    if (column.amounts) {
        column.amounts = looksLikeAmount(text);
        const int vote = decimalVote(text);
        if (vote > 0)
            ++column.points;
        else if (vote < 0)
            ++column.commas;
    }
}

// The separator that gives the head of the file the most rows of one width.
char guessSeparator(const QByteArray &head)
{
    // Stays ',' when no candidate yields a common width of two or more.
    char best = ',';
    int bestRows = -1;
    int bestWidth = 0;
    for (const char candidate : {',', ';', '\t'}) {
        // QBuffer needs a non-const byte array, and each candidate reads the head again from its
        // start.
        QByteArray copy = head;
        QBuffer buffer(&copy);
        buffer.open(QIODevice::ReadOnly);
        CsvReader reader(&buffer, candidate);
        QStringList fields;
        QHash<int, int> widths;
        int rows = 0;
        // At most 40 rows per candidate; a row cut off at the end of the head is outvoted by the
        // full ones.
        while (rows < 40 && reader.next(fields)) {
            ++widths[int(fields.size())];
            ++rows;
        }
        int width = 0;
        int count = 0;
        for (auto it = widths.cbegin(); it != widths.cend(); ++it) {
            // The most frequent width wins, and the wider one on a tie.
            if (it.value() > count || (it.value() == count && it.key() > width)) {
                width = it.key();
                count = it.value();
            }
        }
        // A width under 2 means the candidate split nothing, so it cannot be the separator.
        if (width < 2)
            continue;
        // Ties in row count go to the wider rows; full ties keep the earlier candidate in the
        // order ',', ';', tab. Example: ten rows of five fields with ';' beat rows of varying
        // width with ','.
        if (count > bestRows || (count == bestRows && width > bestWidth)) {
            best = candidate;
            bestRows = count;
            bestWidth = width;
        }
    }
    return best;
}

// Reads the rows of one CSV file through a fixed layout and mapping. The constructor either leaves
// reason empty or stops at the first problem; next() then gives no row and problem() tells why.
class CsvSource : public ImportSource
{
    Q_DECLARE_TR_FUNCTIONS(BankImport)

public:
    CsvSource(const QString &path, const CsvLayout &layout, const CsvMapping &mapping)
        : file(path)
        , layout(layout)
        , mapping(mapping)
        , reader(&file, char(layout.separator.toLatin1()), layout.encoding)
    {
        // Each check that fails sets reason and returns early, so later checks run only on an open
        // file with a usable mapping.
        if (!file.open(QIODevice::ReadOnly)) {
            reason = tr("The file cannot be read: %1").arg(file.errorString());
            return;
        }
        // Taken once here so size() and position() can show progress without touching the file.
        total = file.size();
        if (!mapping.complete()) {
            reason = tr("Choose the columns of the date, the amount (or debit and credit) and the payee.");
            return;
        }
        if (layout.dateFormat.isEmpty() || !BankReading::dateFormats().contains(layout.dateFormat)) {
            reason = tr("The dates of the file are in none of the forms the import knows.");
            return;
        }
        QStringList header;
        // The header row is consumed so the first next() returns the first row of data.
        if (layout.hasHeader)
            reader.next(header);
    }

    bool next(ImportRow &row) override
    {
        // Rows are given even with problems; false only ends the file or reports a failed
        // constructor.
        if (!reason.isEmpty() || !reader.next(cells))
            return false;
        // A fresh row, so no field of the row before carries over.
        row = ImportRow();
        row.line = reader.line();
        const QString date = cell(mapping.date);
        if (date.isEmpty())
            row.problem = tr("no date");
        else if (!(row.date = BankReading::readDate(date, layout.dateFormat)).isValid())
            row.problem = tr("the date \"%1\" is not of the form %2").arg(date, layout.dateFormat);
        // A single amount column when mapped; otherwise the debit and credit pair is used.
        if (mapping.amount >= 0) {
            const QString text = cell(mapping.amount);
            const Money::Problem problem = BankReading::readAmount(text, layout.decimalSign, &row.cents);
            // The first problem found is kept, so a date problem outranks an amount problem.
            if (problem != Money::Problem::None && row.problem.isEmpty())
                row.problem = BankReading::amountProblem(problem, text, columnName(mapping.amount));
        } else {
            const QString debit = cell(mapping.debit);
            const QString credit = cell(mapping.credit);
            qint64 out = 0;
            qint64 in = 0;
            Money::Problem problem = Money::Problem::None;
            // Debit is read first; a failed debit stops there, while a good debit still lets a bad
            // credit be reported.
            if (debit.isEmpty() && credit.isEmpty()) {
                problem = Money::Problem::Empty;
            } else if (!debit.isEmpty()
                       && (problem = BankReading::readAmount(debit, layout.decimalSign, &out)) != Money::Problem::None) {
                if (row.problem.isEmpty())
                    row.problem = BankReading::amountProblem(problem, debit, columnName(mapping.debit));
            } else if (!credit.isEmpty()
                       && (problem = BankReading::readAmount(credit, layout.decimalSign, &in)) != Money::Problem::None) {
                if (row.problem.isEmpty())
                    row.problem = BankReading::amountProblem(problem, credit, columnName(mapping.credit));
            }
            // Both cells empty gives "no amount", unless another problem was already recorded.
            if (problem == Money::Problem::Empty && row.problem.isEmpty())
                row.problem = tr("no amount");
            // Debits are written as positive numbers, sometimes with a sign.
            row.cents = qAbs(in) - qAbs(out);
        }
        row.payee = cell(mapping.payee);
        row.memo = cell(mapping.memo);
        row.category = cell(mapping.category);
        // Rows with a problem start unticked.
        row.chosen = row.problem.isEmpty();
        return true;
    }

    qint64 position() const override { return reader.position(); }
    qint64 size() const override { return total; }
    QString problem() const override { return reason; }

private:
    // An unmapped column (negative) and a row too short for the column both give an empty string.
    QString cell(int column) const { return column >= 0 ? cells.value(column).trimmed() : QString(); }
    QString columnName(int column) const
    {
        const QString name = layout.header.value(column).trimmed();
        // Falls back to a 1-based name, e.g. column 0 becomes "Column 1".
        return name.isEmpty() ? tr("Column %1").arg(column + 1) : name;
    }

    QFile file;
    CsvLayout layout;
    CsvMapping mapping;
    // Built in the initializer list from &file, which works only because file is declared before
    // it.
    CsvReader reader;
    QStringList cells;
    qint64 total = 0;
    QString reason;
};

} // namespace

// Guesses encoding, separator, header, sample rows, date formats and decimal sign from the whole
// file; a file that cannot be opened returns the default layout.
CsvLayout BankFiles::sniffCsv(const QString &path)
{
    CsvLayout layout;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return layout;

    // The encoding: UTF-8 when every byte of the file is UTF-8 text.
    const QByteArray head = file.peek(64 * 1024);
    {
        QStringDecoder decoder(QStringDecoder::Utf8);
        for (;;) {
            // Reads to the end in blocks and stops at the first decoding error, so a file is never
            // held whole.
            const QByteArray block = file.read(256 * 1024);
            if (block.isEmpty())
                break;
            const QString text = decoder(block);
            if (decoder.hasError())
                break;
        }
        // A character cut off by the end of the file shows now.
        const QString rest = decoder(QByteArrayView("\n"));
        // Decoding failed and the file does not begin with a UTF-8 byte-order mark, which
        // ByteLines also treats as one.
        if (decoder.hasError() && !head.startsWith("\xef\xbb\xbf")) {
            layout.encoding = "Windows-1252";
            layout.encodingSure = false;
        }
    }
    // Judged on the first 64 KiB only.
    layout.separator = QLatin1Char(guessSeparator(head));

    // Every row: which columns hold dates (in which forms) and amounts.
    file.seek(0);
    // Read again from the start, now with the guessed separator and encoding.
    CsvReader reader(&file, char(layout.separator.toLatin1()), layout.encoding);
    QStringList first;
    QList<QStringList> rows;
    QList<Column> columns;
    QStringList fields;
    // The first row is kept apart because it may be a header; only the rows after it shape the
    // columns.
    bool any = reader.next(first);
    while (reader.next(fields)) {
        // Six are kept so that, when the first row is data and is put in front, trimming still
        // leaves enough for five.
        if (rows.size() < 6)
            rows << fields;
        // The columns grow to the widest row, so short rows leave later columns untouched.
        if (columns.size() < fields.size())
            columns.resize(fields.size());
        for (int i = 0; i < fields.size(); ++i)
            look(columns[i], fields.at(i));
    }
    // An empty file keeps only the encoding and the separator.
    if (!any)
        return layout;

    // The first row is a header when it does not fit the columns below it.
    bool typed = false;
    bool fits = true;
    for (int i = 0; i < columns.size(); ++i) {
        const Column &column = columns.at(i);
        if (!column.filled)
            continue;
        const QString cell = first.value(i).trimmed();
        // A column with a date format still standing is checked as dates, and only otherwise as
        // amounts.
        if (column.dates) {
            typed = true;
            // A copy is probed so the first row cannot narrow the real tallies. Example: "Date"
            // reads in no format, fits becomes false and the row is a header.
            Column probe = column;
            look(probe, cell);
            fits = fits && probe.dates;
        } else if (column.amounts) {
            typed = true;
            fits = fits && looksLikeAmount(cell);
        }
    }
    if (!typed) {
        // Nothing to compare with: a first row without digits is a header.
        fits = std::any_of(first.cbegin(), first.cend(), [](const QString &cell) {
            return std::any_of(cell.cbegin(), cell.cend(), [](QChar c) { return c.isDigit(); });
        });
    }
    // Any typed column the first row does not fit makes it a header.
    layout.hasHeader = !fits;
    if (layout.hasHeader) {
        layout.header = first;
    } else {
        // The first row is data: it joins the sample and the tallies, and the columns are named by
        // number.
        rows.prepend(first);
        if (rows.size() > 6)
            rows.removeLast();
        if (columns.size() < first.size())
            columns.resize(first.size());
        for (int i = 0; i < first.size(); ++i)
            look(columns[i], first.at(i));
        for (int i = 0; i < columns.size(); ++i)
            layout.header << BankImport::tr("Column %1").arg(i + 1);
    }
    layout.sample = rows.mid(0, 5);
    // Data rows wider than the header row get numbered names for their extra columns.
    while (layout.header.size() < columns.size())
        layout.header << BankImport::tr("Column %1").arg(layout.header.size() + 1);

    // The dates: the column named so, else the first that holds dates.
    int dateColumn = -1;
    const CsvMapping named = mappingFromHeader(layout.header);
    // A column named as the date by the header is taken only if its cells really read as dates.
    if (layout.hasHeader && named.date >= 0 && named.date < columns.size() && columns.at(named.date).filled
        && columns.at(named.date).dates)
        dateColumn = named.date;
    for (int i = 0; dateColumn < 0 && i < columns.size(); ++i) {
        if (columns.at(i).filled && columns.at(i).dates)
            dateColumn = i;
    }
    if (dateColumn >= 0) {
        const QStringList &formats = BankReading::dateFormats();
        for (int f = 0; f < formats.size(); ++f) {
            // Every format the column still allows is offered, in the order of
            // BankReading::dateFormats(); the first is preselected.
            if (columns.at(dateColumn).dates & (1u << f))
                layout.dateFormats << formats.at(f);
        }
        layout.dateFormat = layout.dateFormats.value(0);
    }

    // The decimal sign, from every amount of every column of amounts.
    int points = 0;
    int commas = 0;
    for (int i = 0; i < columns.size(); ++i) {
        // The date column is left out so dates such as "01.02" cannot vote for a decimal sign.
        if (i != dateColumn && columns.at(i).filled && columns.at(i).amounts) {
            points += columns.at(i).points;
            commas += columns.at(i).commas;
        }
    }
    // A tie goes to the comma only with ';' as separator, e.g. no votes at all in a ';' file;
    // otherwise the layout's default sign stays.
    if (commas > points || (commas == points && layout.separator == QLatin1Char(';')))
        layout.decimalSign = QLatin1Char(',');
    return layout;
}

// Up to rows data rows read with a chosen layout, header skipped; an unreadable file or rows of 0
// or less gives an empty list.
QList<QStringList> BankFiles::csvSample(const QString &path, const CsvLayout &layout, int rows)
{
    QList<QStringList> sample;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return sample;
    CsvReader reader(&file, char(layout.separator.toLatin1()), layout.encoding);
    QStringList fields;
    if (layout.hasHeader)
        reader.next(fields);
    while (sample.size() < rows && reader.next(fields))
        sample << fields;
    return sample;
}

std::unique_ptr<ImportSource> BankReading::openCsv(const QString &path, const CsvLayout &layout,
                                                   const CsvMapping &mapping)
{
    // Returned even when opening failed; problem() then holds the reason and next() yields no row.
    return std::make_unique<CsvSource>(path, layout, mapping);
}
