#ifndef BANKROWS_H
#define BANKROWS_H

#include <QCoreApplication>
#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QByteArrayView>
#include <atomic>
#include <functional>
#include <memory>

// What an import reads from a file, whatever its format: one row per record,
// as it will be stored in the chosen account, with what stands in its way.

// The formats an import recognises by a file's content (never its name).
enum class ImportFormat { Unknown, Text, Csv, Ofx, Qif };

// One record read from a file.
struct ImportRow {
    int line = 0;            // where it starts in the file (1-based line, or the statement entry)
    QDate date;              // the day it was booked
    qint64 cents = 0;        // signed: money in > 0, money out < 0
    QString payee;           // payee or remark: what the ledger shows
    QString memo;            // a second text, kept with the record when there is one
    QString category;        // the category name the file gives ("" when none)
    int categoryId = 0;      // the book's category it goes to (0: not matched yet)
    QString fitId;           // the bank's own ID of the transaction ("" when the file has none)
    bool ownFormat = false;  // a line of our own text format: its fields are the source's lineFields()
    QString problem;         // refused, with the reason in the user's words ("" when fine)
    bool duplicate = false;  // already in the account
    bool chosen = true;      // to be imported (duplicates and refused rows start unticked)
    bool problemChecked = false;  // problem was set by BankImport::check (it is looked at again when checked again)
};

// How a CSV file is laid out, as guessed from its content and corrected by
// the user.
struct CsvLayout {
    QChar separator = QLatin1Char(',');
    QByteArray encoding = "UTF-8";  // "UTF-8" or "Windows-1252"
    bool encodingSure = true;       // false: the file is not UTF-8 throughout; offer both
    bool hasHeader = true;
    QStringList header;             // the header row's cells (or "Column 1" ...)
    QList<QStringList> sample;      // the first rows after the header, for the mapping page
    QString dateFormat;             // e.g. "yyyy-MM-dd", "d.M.yyyy", "dd/MM/yyyy", "MM/dd/yyyy"
    QStringList dateFormats;        // every format that reads all rows' dates (more than one: ambiguous)
    QChar decimalSign = QLatin1Char('.');
};

// Which CSV column holds what (-1: none). Either amount, or debit and credit.
struct CsvMapping {
    int date = -1;
    int amount = -1;
    int debit = -1;   // money out, written as a positive number
    int credit = -1;  // money in
    int payee = -1;
    int category = -1;
    int memo = -1;
    bool complete() const { return date >= 0 && payee >= 0 && (amount >= 0 || (debit >= 0 && credit >= 0)); }
};

// A file opened for import, read one row at a time so that a large file is
// never held whole.
class ImportSource
{
public:
    virtual ~ImportSource() = default;
    // The next row; false at the end of the file.
    virtual bool next(ImportRow &row) = 0;
    // Bytes read so far and in all (for a progress bar).
    virtual qint64 position() const = 0;
    virtual qint64 size() const = 0;
    // Why the file as a whole cannot be read ("" when it can).
    virtual QString problem() const = 0;
    // Our own text format: the 48 fields of the row last given, in UTF-8 as
    // read, valid until the next row is read; null for other formats and
    // for a line without 48 fields.
    virtual const QByteArrayView *lineFields() const { return nullptr; }
    // Whether the rows of our own format need their payee: the preview
    // shows it, the store looks at it only to find rows already in the
    // account (it writes the line's own fields).
    void setPayeesNeeded(bool needed) { payeesNeeded = needed; }

protected:
    bool payeesNeeded = true;
};

namespace BankFiles {
ImportFormat recognise(const QString &path);
// Guesses the layout of a CSV file from all its rows (dates and decimal sign
// are decided from every row, not the first).
CsvLayout sniffCsv(const QString &path);
// The first rows after the header as the layout reads them (its separator
// and encoding): to show a file in both encodings when encodingSure is false.
QList<QStringList> csvSample(const QString &path, const CsvLayout &layout, int rows = 5);
// A mapping from the header's names (English and German: date, amount,
// debit/credit, payee, description, memo ...); incomplete when they are not
// recognisable.
CsvMapping mappingFromHeader(const QStringList &header);
// Mappings saved per bank, found by the header's signature, and by name.
QString headerSignature(const QStringList &header);
bool savedMapping(const QString &signatureOrName, CsvMapping *mapping, QString *name = nullptr);
void saveMapping(const QString &name, const QStringList &header, const CsvMapping &mapping);
// Opens a file of any format for reading (layout and mapping only for CSV).
std::unique_ptr<ImportSource> open(const QString &path, ImportFormat format, const CsvLayout &layout = {},
                                   const CsvMapping &mapping = {});
}

// Compares rows with an account and stores the chosen ones. Used by the
// thread that made the connection it is given (the window's, or a worker's
// own). Category names are matched to the book's categories; those that
// match none are listed so that the user can map or create them.
class BankImport
{
    Q_DECLARE_TR_FUNCTIONS(BankImport)

public:
    BankImport(const QString &connectionName, const QString &account);
    ~BankImport();
    BankImport(const BankImport &) = delete;
    BankImport &operator=(const BankImport &) = delete;

    // Sets categoryId, problem and duplicate (and chosen accordingly).
    void check(ImportRow &row);
    QStringList unmatchedCategories() const;
    // Sends every row with a category name to that category ID from now on.
    void mapCategory(const QString &name, int categoryId);
    // Forgets the rows checked so far (duplicates are counted in the order
    // rows are checked): call before checking a file's rows once more.
    void restart();

    struct Outcome {
        bool saved = false;  // false: nothing was written (cancelled or failed)
        bool cancelled = false;
        int imported = 0;
        int duplicates = 0;  // duplicates left unticked
        int refused = 0;     // refused or unticked for another reason
        QString reason;      // why nothing was written
        QStringList refusals;  // "Line n: reason" of each refused row (the first thousand)
    };
    // Stores the chosen rows of source in one transaction, as one undo
    // step. Each row is checked as check() does; choices (the row's number
    // in the source, counted from 0 → ticked or not) override whether it is
    // chosen, so that a preview need not hold the rows a second time.
    // Stops and writes nothing when cancel becomes true; progress gets the
    // rows done so far.
    Outcome store(ImportSource &source, const QHash<int, bool> &choices, const std::atomic_bool &cancel,
                  const std::function<void(int done)> &progress = {});

private:
    struct Private;
    std::unique_ptr<Private> d;
};

#endif
