/*
 * Runs a bank-file import from the command line, without a window. run checks the book, the
 * account, the file and the format in turn, and stops at the first refusal with one message on err
 * and exit code 1. For a CSV file it also settles the column mapping: a saved mapping named with
 * --mapping, else one read from the header, else one saved under the header's signature. It then
 * holds the book's lock while importInto opens a connection of its own, reads the file through
 * BankFiles, stores it through BankImport and prints the counts.
 */
#include "app/commandimport.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QTextStream>
#include <atomic>

#include "import/bankrows.h"
#include "store/booklock.h"
#include "store/booksafety.h"
#include "store/database.h"

namespace {

QString text(const char *source)
{
    return QCoreApplication::translate("main", source);
}

// The connection is added and removed under this name, and BankImport is handed the same name to
// reach the open book.
const char *const connectionName = "vekplan_command_import";

// The import on the book's own connection, opened and closed here.
int importInto(const QString &book, const QString &file, ImportFormat format, const CsvLayout &layout,
               const CsvMapping &mapping, const QString &account, QTextStream &out, QTextStream &err)
{
    QString problem;
    BankImport::Outcome outcome;
    {
        // The handle lives only inside this block, so no QSqlDatabase object still refers to the
        // connection when removeDatabase runs below; Qt warns of a connection still in use
        // otherwise.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QLatin1String(connectionName));
        db.setDatabaseName(book);
        if (!db.open() || !BookSafety::applyDurability(db, &problem)) {
            // applyDurability may already have named the problem; otherwise, as after a failed
            // open, the driver's last error text is used.
            if (problem.isEmpty())
                problem = db.lastError().text();
        } else {
            auto source = BankFiles::open(file, format, layout, mapping);
            if (!source->problem().isEmpty()) {
                problem = source->problem();
            } else {
                BankImport import(QLatin1String(connectionName), account);
                // Nothing ever sets this flag, so the store always runs to its end.
                const std::atomic_bool cancel{false};
                outcome = import.store(*source, {}, cancel);
                // A store that did not save turns its reason into the problem, and then no counts
                // are printed.
                if (!outcome.saved)
                    problem = outcome.reason;
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QLatin1String(connectionName));
    // Any problem, from opening, reading or storing, gives exit code 1 and a single line on err.
    if (!problem.isEmpty()) {
        err << text("Nothing was imported: %1").arg(problem) << '\n';
        return 1;
    }
    out << text("Imported: %1").arg(outcome.imported) << '\n'
        << text("Duplicates skipped: %1").arg(outcome.duplicates) << '\n'
        << text("Refused: %1").arg(outcome.refused) << '\n';
    // Each refused record gets a line of its own, indented by two spaces under the counts.
    for (const QString &line : std::as_const(outcome.refusals))
        out << "  " << line << '\n';
    // Refused records do not change the exit code: the file was read, so the answer is 0.
    return 0;
}

} // namespace

void CommandImport::describe(QCommandLineParser &parser)
{
    parser.addOption({QStringLiteral("import"),
                      text("Import a bank file (CSV, OFX, QIF or the program's text format) into the account "
                           "given with --account; prints how many records were imported, skipped as duplicates "
                           "and refused."),
                      QStringLiteral("FILE")});
    parser.addOption({QStringLiteral("account"), text("With --import: the account to import into."),
                      QStringLiteral("NAME")});
    parser.addOption({QStringLiteral("format"),
                      text("With --import: the file's format (text, csv, ofx or qif) instead of the one its "
                           "content shows."),
                      QStringLiteral("FORMAT")});
    parser.addOption({QStringLiteral("mapping"),
                      text("With --import: the columns of a CSV file as saved under NAME in the import window."),
                      QStringLiteral("NAME")});
}

bool CommandImport::wanted(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        // This scans the raw arguments before any parser exists, so main can choose a windowless
        // application; both "--import FILE" and "--import=FILE" are caught.
        const QByteArray arg(argv[i]);
        if (arg == "--import" || arg.startsWith("--import="))
            return true;
    }
    return false;
}

int CommandImport::run(const QCommandLineParser &parser, QTextStream &out, QTextStream &err)
{
    const QString file = parser.value(QStringLiteral("import"));
    const QString account = parser.value(QStringLiteral("account"));
    // value(0) gives an empty string when no positional argument was given, which the next check
    // refuses.
    const QString book = parser.positionalArguments().value(0);
    if (book.isEmpty()) {
        err << text("No book given.") << '\n';
        return 1;
    }
    if (account.isEmpty()) {
        err << text("No account given: name it with --account.") << '\n';
        return 1;
    }
    if (!QFileInfo(file).isFile() || !QFileInfo(file).isReadable()) {
        err << text("The file %1 cannot be read.").arg(file) << '\n';
        return 1;
    }
    if (Database::inspectBookFile(book) != Database::BookFile::Book) {
        err << text("%1 is not a book.").arg(book) << '\n';
        return 1;
    }

    ImportFormat format = ImportFormat::Unknown;
    // The name is lowercased first, so "CSV" and "csv" both work; "qfx" is also read as OFX.
    const QString named = parser.value(QStringLiteral("format")).toLower();
    if (named.isEmpty())
        format = BankFiles::recognise(file);
    else if (named == QLatin1String("text"))
        format = ImportFormat::Text;
    else if (named == QLatin1String("csv"))
        format = ImportFormat::Csv;
    else if (named == QLatin1String("ofx") || named == QLatin1String("qfx"))
        format = ImportFormat::Ofx;
    else if (named == QLatin1String("qif"))
        format = ImportFormat::Qif;
    else {
        err << text("Unknown format \"%1\": give text, csv, ofx or qif.").arg(named) << '\n';
        return 1;
    }
    // Only recognition can leave the format Unknown, because a named format either sets one or is
    // refused above.
    if (format == ImportFormat::Unknown) {
        err << text("The file is neither a bank statement (CSV, OFX, QIF) nor the program's own text format.")
            << '\n';
        return 1;
    }

    CsvLayout layout;
    CsvMapping mapping;
    if (format == ImportFormat::Csv) {
        layout = BankFiles::sniffCsv(file);
        const QString mappingName = parser.value(QStringLiteral("mapping"));
        if (!mappingName.isEmpty()) {
            if (!BankFiles::savedMapping(mappingName, &mapping)) {
                err << text("No saved mapping is named \"%1\".").arg(mappingName) << '\n';
                return 1;
            }
        } else {
            // When the header alone does not yield a complete mapping, one saved under the
            // header's signature is tried. Its result is not checked here, because completeness is
            // tested once below for every path.
            mapping = BankFiles::mappingFromHeader(layout.header);
            if (!mapping.complete())
                BankFiles::savedMapping(BankFiles::headerSignature(layout.header), &mapping);
        }
        if (!mapping.complete()) {
            err << text("The columns of date, amount and payee cannot be told from the file's header; give the "
                        "name of a mapping saved in the import window with --mapping.")
                << '\n';
            return 1;
        }
        // When more than one date format fits the file's dates, the dates are ambiguous and the
        // file is refused rather than guessed.
        if (layout.dateFormats.size() > 1) {
            err << text("The dates of the file read as %1 alike; import it in the window to choose.")
                       .arg(layout.dateFormats.join(QLatin1String(", ")))
                << '\n';
            return 1;
        }
    }

    // One writer per book.
    BookLock lock(book);
    // The lock lives until run returns, so it covers the whole of importInto.
    if (lock.acquire() != BookLock::Result::Taken) {
        err << text("The book is in use: %1").arg(lock.problem()) << '\n';
        return 1;
    }
    return importInto(book, file, format, layout, mapping, account, out, err);
}
