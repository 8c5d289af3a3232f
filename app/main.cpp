#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QIcon>
#include <QLocale>
#include <QSettings>
#include <QTextStream>
#include <QTranslator>

#include "support/apppaths.h"
#include "support/buildinfo.h"
#include "support/clock.h"
#include "support/translation.h"
#include "support/vectorstate.h"
#include "app/commandimport.h"
#include "app/uimainwindow.h"
#include "store/bookbackup.h"
#include "store/booksafety.h"

namespace {

void describe(QCommandLineParser &parser)
{
    parser.setApplicationDescription(QCoreApplication::translate("main", "Personal finance books."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption({QStringLiteral("check"),
                      QCoreApplication::translate("main", "Check the book's integrity without writing to it; "
                                                          "prints \"ok\" or one line per problem.")});
    parser.addOption({QStringLiteral("backup"),
                      QCoreApplication::translate("main", "Write one backup of the book (into DIR if given) and "
                                                          "print its path.")});
    CommandImport::describe(parser);
    parser.addPositionalArgument(QStringLiteral("BOOK"), QCoreApplication::translate("main", "The book file."));
    parser.addPositionalArgument(QStringLiteral("DIR"),
                                 QCoreApplication::translate("main", "With --backup: the backup folder."),
                                 QStringLiteral("[DIR]"));
}

// The calls for scripts: no window, exit code 0 on success and 1 otherwise.
int runScripted(const QCommandLineParser &parser)
{
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QStringList args = parser.positionalArguments();
    if (args.isEmpty()) {
        err << QCoreApplication::translate("main", "No book given.") << '\n';
        return 1;
    }
    const QString book = args.at(0);
    if (parser.isSet(QStringLiteral("import")))
        return CommandImport::run(parser, out, err);
    if (parser.isSet(QStringLiteral("check"))) {
        const BookSafety::Report report = BookSafety::check(book);
        if (report.ok())
            out << "ok\n";
        for (const QString &problem : report.problems)
            out << problem << '\n';
        return report.ok() ? 0 : 1;
    }
    // A folder given here counts from where the command runs.
    const QString folder =
        args.size() > 1 ? QFileInfo(args.at(1)).absoluteFilePath() : BookBackup::defaultFolder(book);
    const BookBackup::Outcome outcome = BookBackup::backupFile(book, folder, Clock::now());
    if (!outcome.ok) {
        err << outcome.problem << '\n';
        return 1;
    }
    BookBackup::rotate(book, folder, Clock::now());
    out << outcome.path << '\n';
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication::setApplicationVersion(BuildInfo::version());
    // The name of the program's folders in the desktop's standard places.
    QCoreApplication::setApplicationName(QStringLiteral("vekplan"));

    // The calls for scripts (and help and version) run without a window, and
    // without a display.
    bool scripted = false;
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        scripted = scripted || arg == "--check" || arg == "--backup" || arg == "--help" || arg == "-h"
                   || arg == "--help-all" || arg == "--version" || arg == "-v" || arg == "-?";
    }
    scripted = scripted || CommandImport::wanted(argc, argv);
    QCommandLineParser parser;
    if (scripted) {
        QCoreApplication app(argc, argv);
        describe(parser);
        parser.process(app);
        return runScripted(parser);
    }

    QApplication app(argc, argv);
    Q_INIT_RESOURCE(main);
    VectorState::clearOnEveryWake();
    // Ties the windows to the menu entry, its name and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.vekplan.Vekplan"));
    describe(parser);
    parser.process(app);

    QTranslator translator;
    // A missing translation is no error: the source texts are shown.
    (void)Translation::load(translator, QLocale::system(), AppPaths::translationDir());
    app.installTranslator(&translator);

    // A book named on the command line that holds a book becomes the book
    // to open, as File > Open would make it: the window opens it at once,
    // without the first-start wizard or the previous book in between.
    QString named = parser.positionalArguments().value(0);
    if (!named.isEmpty() && Database::inspectBookFile(named) == Database::BookFile::Book) {
        QSettings(AppPaths::configPath(), QSettings::IniFormat)
            .setValue(QStringLiteral("Path/Vek_DB"), QFileInfo(named).absoluteFilePath());
        named.clear();
    }

    MainWindow window;
    window.setWindowTitle(QObject::tr("Vek Personal Radired Plan"));
    window.setWindowIcon(QIcon(QStringLiteral(":/ico/main.png")));
    window.showBookState();
    window.show();
    // A book that cannot be opened is said over the open window.
    if (!named.isEmpty())
        window.openBookFile(QFileInfo(named).absoluteFilePath());
    return app.exec();
}
