// Recognising a bank file by its content, opening it for reading, and the
// CSV mappings kept in the program's configuration.
#include <QCryptographicHash>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>

#include "import/bankreading.h"
#include "support/apppaths.h"

namespace {

// A source with no rows that only carries a reason. It ends at once and reports zero position and
// size, and problem() gives the reason.
class RefusedSource : public ImportSource
{
public:
    explicit RefusedSource(const QString &reason)
        : reason(reason)
    {
    }
    bool next(ImportRow &) override { return false; }
    qint64 position() const override { return 0; }
    qint64 size() const override { return 0; }
    QString problem() const override { return reason; }

private:
    QString reason;
};

// Day, month and year positions of a date format and its separator.
struct DateOrder {
    // Index of the day among the three digit groups, counted from the left.
    int day;
    int month;
    int year;
    QChar separator;
};

// Knows only the four formats listed by dateFormats; any other format gives false and readDate
// returns an invalid date. For "MM/dd/yyyy" the month is group 0, the day group 1 and the year
// group 2.
bool dateOrder(const QString &format, DateOrder *order)
{
    if (format == QLatin1String("yyyy-MM-dd"))
        *order = {2, 1, 0, QLatin1Char('-')};
    else if (format == QLatin1String("d.M.yyyy"))
        *order = {0, 1, 2, QLatin1Char('.')};
    else if (format == QLatin1String("dd/MM/yyyy"))
        *order = {0, 1, 2, QLatin1Char('/')};
    else if (format == QLatin1String("MM/dd/yyyy"))
        *order = {1, 0, 2, QLatin1Char('/')};
    else
        return false;
    return true;
}

bool isBlank(QChar c)
{
    // Besides ordinary white space, the no-break and narrow no-break spaces count as blanks, since
    // amounts may use them to group digits.
    return c.isSpace() || c == QChar(0xa0) || c == QChar(0x202f);
}

} // namespace

const QStringList &BankReading::dateFormats()
{
    // Built once and handed out by reference; each entry needs a case in dateOrder.
    static const QStringList formats{QStringLiteral("yyyy-MM-dd"), QStringLiteral("d.M.yyyy"),
                                     QStringLiteral("dd/MM/yyyy"), QStringLiteral("MM/dd/yyyy")};
    return formats;
}

QDate BankReading::readDate(const QString &input, const QString &format)
{
    DateOrder order;
    if (!dateOrder(format, &order))
        return {};
    const QString text = input.trimmed();
    // Values and digit counts of up to three groups.
    int parts[3] = {0, 0, 0};
    int lengths[3] = {0, 0, 0};
    int part = 0;
    qsizetype i = 0;
    for (; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            // A fifth digit in any group fails at once, which also keeps the value far from int
            // overflow.
            if (++lengths[part] > 4)
                return {};
            parts[part] = parts[part] * 10 + (c.unicode() - '0');
        } else if (c == order.separator && part < 2 && lengths[part] > 0) {
            ++part;
        } else {
            break;
        }
    }
    // A time may follow the date after a blank (or a "T" in the ISO form).
    if (i < text.size() && !(text.at(i) == QLatin1Char(' ') || text.at(i) == QLatin1Char('T')))
        return {};
    // Exactly three groups: a four-digit year and a day and month of one or two digits each.
    if (part != 2 || lengths[order.year] != 4 || lengths[order.day] > 2 || lengths[order.month] > 2
        || lengths[order.day] == 0 || lengths[order.month] == 0)
        return {};
    // QDate rejects an impossible day or month, such as month 13, by being invalid.
    return QDate(parts[order.year], parts[order.month], parts[order.day]);
}

Money::Problem BankReading::readAmount(const QString &input, QChar decimalSign, qint64 *cents)
{
    QString text = input;
    // A currency name or sign before or after the number.
    qsizetype from = 0;
    qsizetype to = text.size();
    // Any character that cannot belong to a number counts as an edge and is cut from both ends.
    // With a comma as the decimal sign, "1.234,56 EUR" becomes "1.234,56" and later "1234.56".
    auto isEdge = [](QChar c) {
        return !(c.isDigit() || c == QLatin1Char('-') || c == QLatin1Char('+') || c == QLatin1Char('(')
                 || c == QLatin1Char(')') || c == QLatin1Char('.') || c == QLatin1Char(','));
    };
    while (from < to && isEdge(text.at(from)))
        ++from;
    while (to > from && isEdge(text.at(to - 1)))
        --to;
    text = text.mid(from, to - from);
    // Nothing left: a blank input has no amount, while a currency sign alone is not a number.
    if (text.isEmpty())
        return input.trimmed().isEmpty() ? Money::Problem::Empty : Money::Problem::NotNumber;
    bool negative = false;
    // Parentheses and a trailing minus both mean negative, so "(12.50)" becomes "-12.50". A
    // trailing plus is only dropped.
    if (text.startsWith(QLatin1Char('(')) && text.endsWith(QLatin1Char(')'))) {
        negative = true;
        text = text.mid(1, text.size() - 2);
    } else if (text.endsWith(QLatin1Char('-'))) {
        negative = true;
        text.chop(1);
    } else if (text.endsWith(QLatin1Char('+'))) {
        text.chop(1);
    }
    // Whichever of point and comma is not the decimal sign is taken as grouping and dropped. Any
    // decimal sign other than a comma makes the comma the grouping sign.
    const QChar grouping = decimalSign == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(',');
    QString plain;
    plain.reserve(text.size());
    for (const QChar c : std::as_const(text)) {
        if (c == grouping || c == QLatin1Char('\'') || isBlank(c))
            continue;
        // The decimal sign becomes a point, the form parseAmount reads.
        plain += c == decimalSign ? QLatin1Char('.') : c;
    }
    if (negative) {
        // A sign inside as well as a negative marker outside is refused instead of being combined.
        if (plain.startsWith(QLatin1Char('-')) || plain.startsWith(QLatin1Char('+')))
            return Money::Problem::NotNumber;
        plain.prepend(QLatin1Char('-'));
    }
    return Money::parseAmount(plain, cents);
}

QString BankReading::amountProblem(Money::Problem problem, const QString &text, const QString &column)
{
    // Empty names neither column nor text. NotNumber and any other problem fall to the last
    // message.
    switch (problem) {
    case Money::Problem::Empty:
        return BankImport::tr("no amount");
    case Money::Problem::TooManyDecimals:
        return BankImport::tr("%1 \"%2\" has more than two decimals").arg(column, text);
    case Money::Problem::TooLarge:
        return BankImport::tr("%1 \"%2\" is larger than the book holds exactly").arg(column, text);
    default:
        return BankImport::tr("%1 \"%2\" is not an amount").arg(column, text);
    }
}

QString BankReading::fromWindows1252(const char *data, qsizetype size)
{
    // 0x80..0x9f are letters and signs in Windows-1252 (0 where unassigned).
    static const char16_t high[32] = {0x20ac, 0,      0x201a, 0x0192, 0x201e, 0x2026, 0x2020, 0x2021,
                                      0x02c6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017d, 0,
                                      0,      0x2018, 0x2019, 0x201c, 0x201d, 0x2022, 0x2013, 0x2014,
                                      0x02dc, 0x2122, 0x0161, 0x203a, 0x0153, 0,      0x017e, 0x0178};
    // One character per byte, so every uninitialised position is written in the loop.
    QString text(size, Qt::Uninitialized);
    QChar *out = text.data();
    for (qsizetype i = 0; i < size; ++i) {
        const uchar c = uchar(data[i]);
        // Bytes outside the 0x80..0x9f range keep their value as the code point; a zero entry in
        // the table becomes U+FFFD.
        out[i] = c >= 0x80 && c < 0xa0 ? QChar(high[c - 0x80] ? high[c - 0x80] : char16_t(0xfffd)) : QChar(c);
    }
    return text;
}

std::unique_ptr<ImportSource> BankReading::refused(const QString &reason)
{
    return std::make_unique<RefusedSource>(reason);
}

ImportFormat BankFiles::recognise(const QString &path)
{
    // A file that cannot be opened is Unknown, the same as one of no known format.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return ImportFormat::Unknown;
    // Only the first 8192 bytes are looked at; the UTF-8 byte order mark is removed so the markers
    // can match.
    QByteArray head = file.read(8192);
    if (head.startsWith("\xef\xbb\xbf"))
        head.remove(0, 3);
    // Leading blank lines and spaces are skipped, and the markers are compared without regard to
    // case.
    const QByteArray start = head.trimmed();
    const QByteArray upper = start.toUpper();
    if (upper.startsWith("OFXHEADER") || upper.startsWith("<OFX>")
        || (upper.startsWith("<?XML") && upper.contains("<?OFX")) || (upper.startsWith("<?XML") && upper.contains("<OFX>")))
        return ImportFormat::Ofx;
    if (upper.startsWith("!TYPE:") || upper.startsWith("!ACCOUNT") || upper.startsWith("!OPTION:")
        || upper.startsWith("!CLEAR:"))
        return ImportFormat::Qif;
    if (start.isEmpty())
        return ImportFormat::Unknown;
    // The first line tells our own format: 48 fields separated by "|".
    qsizetype end = start.indexOf('\n');
    const QByteArray first = end < 0 ? start : start.left(end);
    // Only "|" characters are counted, so a trailing carriage return does not matter.
    if (first.count('|') == 47)
        return ImportFormat::Text;
    // Anything else with rows of separated cells is taken for CSV.
    if (first.contains(',') || first.contains(';') || first.contains('\t'))
        return ImportFormat::Csv;
    return ImportFormat::Unknown;
}

std::unique_ptr<ImportSource> BankFiles::open(const QString &path, ImportFormat format, const CsvLayout &layout,
                                              const CsvMapping &mapping)
{
    // Unknown, and any value not listed here, falls through to a source that only reports why it
    // was refused.
    switch (format) {
    case ImportFormat::Text:
        return BankReading::openText(path);
    case ImportFormat::Csv:
        return BankReading::openCsv(path, layout, mapping);
    case ImportFormat::Ofx:
        return BankReading::openOfx(path);
    case ImportFormat::Qif:
        return BankReading::openQif(path);
    case ImportFormat::Unknown:
        break;
    }
    return BankReading::refused(BankImport::tr("The file is neither a bank statement (CSV, OFX, QIF) nor the "
                                               "program's own text format."));
}

// --- Mappings ----------------------------------------------------------------

namespace {

// A header cell as the names are compared: lower case, letters and digits only.
QString key(const QString &cell)
{
    // Example: "Buchungs-Tag" gives "buchungstag".
    QString out;
    for (const QChar c : cell.toLower()) {
        if (c.isLetterOrNumber())
            out += c;
    }
    return out;
}

// Exact comparison. The names are UTF-8, so entries with umlauts match cells that have them.
bool among(const QString &cell, std::initializer_list<const char *> names)
{
    for (const char *name : names) {
        if (cell == QString::fromUtf8(name))
            return true;
    }
    return false;
}

bool startsWithAny(const QString &cell, std::initializer_list<const char *> names)
{
    for (const char *name : names) {
        if (cell.startsWith(QString::fromUtf8(name)))
            return true;
    }
    return false;
}

// The first 16 hex digits of the signature's SHA-1. Equal headers always land in the same settings
// group.
QString groupOf(const QString &signature)
{
    return QStringLiteral("ImportMapping_")
        + QString::fromLatin1(QCryptographicHash::hash(signature.toUtf8(), QCryptographicHash::Sha1).toHex().left(16));
}

// Same order and count as mappingField; savedMapping and saveMapping walk both by index 0 to 6.
const char *const mappingKeys[] = {"Date", "Amount", "Debit", "Credit", "Payee", "Category", "Memo"};

// The index must lie from 0 to 6.
int *mappingField(CsvMapping &mapping, int index)
{
    int *fields[] = {&mapping.date, &mapping.amount, &mapping.debit, &mapping.credit,
                     &mapping.payee, &mapping.category, &mapping.memo};
    return fields[index];
}

} // namespace

// Each cell, reduced by key, is matched against name lists in a fixed order, so it fills at most
// one field. take sets a field only while it is still negative, so the first matching column wins.
// Description and purpose columns are held apart and sorted into payee and memo afterwards.
CsvMapping BankFiles::mappingFromHeader(const QStringList &header)
{
    CsvMapping mapping;
    int description = -1;
    int purpose = -1;
    for (int i = 0; i < header.size(); ++i) {
        const QString cell = key(header.at(i));
        auto take = [i](int &field) {
            if (field < 0)
                field = i;
        };
        if (cell.isEmpty())
            continue;
        if (among(cell, {"date", "datum", "buchungstag", "buchungsdatum", "transactiondate", "bookingdate",
                         "postingdate", "posteddate", "dateposted", "valuedate", "valuta", "wertstellung",
                         "valutadatum"}))
            take(mapping.date);
        else if (startsWithAny(cell, {"amount", "betrag", "umsatz"}) || among(cell, {"value", "wert", "sum"}))
            take(mapping.amount);
        else if (among(cell, {"debit", "debits", "soll", "withdrawal", "withdrawals", "moneyout", "paidout",
                              "ausgang", "ausgaben", "belastung", "lastschrift", "debitamount"}))
            take(mapping.debit);
        else if (among(cell, {"credit", "credits", "haben", "deposit", "deposits", "moneyin", "paidin",
                              "eingang", "einnahmen", "gutschrift", "creditamount"}))
            take(mapping.credit);
        else if (among(cell, {"payee", "name", "payeename", "empfaenger", "empfänger", "zahlungsempfänger",
                              "zahlungsempfaenger", "auftraggeber", "auftraggeberempfänger",
                              "auftraggeberempfaenger", "begünstigter", "beguenstigter", "merchant",
                              "counterparty", "beneficiary", "zahlungspflichtiger"}))
            take(mapping.payee);
        else if (among(cell, {"description", "beschreibung", "buchungstext", "text", "remark", "details",
                              "transactiondescription", "bezeichnung"}))
            take(description);
        else if (among(cell, {"memo", "notes", "note", "reference", "verwendungszweck", "purpose", "referenz",
                              "notiz", "bemerkung"}))
            take(purpose);
        else if (among(cell, {"category", "kategorie"}))
            take(mapping.category);
    }
    // The payee is the name when there is one, else the description; the
    // other text becomes the memo.
    if (mapping.payee < 0) {
        // The swap leaves description holding the payee's old negative value. With description in
        // column 3 and purpose in column 5, payee becomes 3 and memo 5. With only a description,
        // payee becomes 3 and the memo stays unset.
        if (description >= 0)
            std::swap(mapping.payee, description);
        else
            std::swap(mapping.payee, purpose);
    }
    mapping.memo = purpose >= 0 ? purpose : description;
    // One signed amount column is enough; debit and credit then stay unused.
    if (mapping.amount >= 0) {
        mapping.debit = -1;
        mapping.credit = -1;
    }
    return mapping;
}

// Unlike key, this keeps punctuation and spaces inside cells, so headers that differ only in
// punctuation get different signatures.
QString BankFiles::headerSignature(const QStringList &header)
{
    QStringList cells;
    for (const QString &cell : header)
        cells << cell.trimmed().toLower();
    return cells.join(QLatin1Char('|'));
}

// Tries the argument first as a header signature, through its hashed group, and then as a
// mapping's saved Name. Keys missing from the group read as -1. mapping and name may be null.
// Gives false when neither way finds a group.
bool BankFiles::savedMapping(const QString &signatureOrName, CsvMapping *mapping, QString *name)
{
    QSettings settings(AppPaths::configPath(), QSettings::IniFormat);
    QString group = groupOf(signatureOrName);
    if (!settings.childGroups().contains(group)) {
        group.clear();
        const QStringList groups = settings.childGroups();
        for (const QString &candidate : groups) {
            // Only groups with the mapping prefix count, so other settings groups with a Name key
            // are never taken.
            if (candidate.startsWith(QLatin1String("ImportMapping_"))
                && settings.value(candidate + QLatin1String("/Name")).toString() == signatureOrName) {
                group = candidate;
                break;
            }
        }
        if (group.isEmpty())
            return false;
    }
    settings.beginGroup(group);
    CsvMapping found;
    for (int i = 0; i < 7; ++i)
        *mappingField(found, i) = settings.value(QLatin1String(mappingKeys[i]), -1).toInt();
    if (mapping)
        *mapping = found;
    if (name)
        *name = settings.value(QStringLiteral("Name")).toString();
    return true;
}

// The group follows from the header, so saving the same header again replaces its mapping and its
// name. Any other mapping that had this name is removed first.
void BankFiles::saveMapping(const QString &name, const QStringList &header, const CsvMapping &mapping)
{
    QSettings settings(AppPaths::configPath(), QSettings::IniFormat);
    const QString signature = headerSignature(header);
    const QString group = groupOf(signature);
    // A name names one mapping: an older mapping of that name gives it up.
    const QStringList groups = settings.childGroups();
    for (const QString &other : groups) {
        if (other != group && other.startsWith(QLatin1String("ImportMapping_"))
            && settings.value(other + QLatin1String("/Name")).toString() == name)
            settings.remove(other);
    }
    settings.beginGroup(group);
    settings.setValue(QStringLiteral("Name"), name);
    settings.setValue(QStringLiteral("Signature"), signature);
    // mappingField needs a non-const mapping, hence the copy.
    CsvMapping copy = mapping;
    for (int i = 0; i < 7; ++i)
        settings.setValue(QLatin1String(mappingKeys[i]), *mappingField(copy, i));
    settings.endGroup();
    // The file is written before the function returns.
    settings.sync();
}
