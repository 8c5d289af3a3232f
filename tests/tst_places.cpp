/*
 * Checks where AppPaths puts the config file, the log, the translations and the backup folders
 * when the program runs from its own folder and when it is installed into standard places;
 * AppPaths::setBaseDir and simulateWritableBaseDir choose which of the two the code sees. It also
 * checks how Logfile rotates the log when a file passes its size limit, including when a second
 * instance is writing. init points the XDG config and data homes into a temporary folder, so files
 * for standard places land there. cleanup undoes the simulation, restores the default rotation and
 * deletes both folders, so each test starts with them empty.
 */
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTranslator>
#include <QtTest>

#include "log/logfile.h"
#include "store/bookbackup.h"
#include "support/apppaths.h"
#include "support/translation.h"
#include "testsupport.h"

// Where the program keeps its files when started from its build folder and
// when installed, and the rotation of its log.
class TestPlaces : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void programFolderLayout();
    void standardPlaces_data();
    void standardPlaces();
    void installedProgramFindsItsTranslations();
    void backupsOfBooksWithTheSameName();
    void logRotatesAtItsLimit();
    void instanceOfARotatedLogWritesToTheFreshOne();

private:
    // One temporary folder for the whole test object; its config and data subfolders are removed
    // after each test.
    QTemporaryDir home;
    QString config() const { return home.filePath(QStringLiteral("config")); }
    QString data() const { return home.filePath(QStringLiteral("data")); }
};

void TestPlaces::init()
{
    QVERIFY(home.isValid());
    // The XDG variables steer the standard locations, so nothing reaches the real home folders.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(data()));
}

void TestPlaces::cleanup()
{
    AppPaths::simulateWritableBaseDir(std::nullopt);
    Logfile::setRotation(Logfile::DefaultRotateAbove, Logfile::DefaultKeepOld);
    QDir(config()).removeRecursively();
    QDir(data()).removeRecursively();
}

void TestPlaces::programFolderLayout()
{
    TestBook book(false);
    // With this book, every path is expected to sit under the book's folder.
    QCOMPARE(AppPaths::layout(), AppPaths::Layout::ProgramFolder);
    QCOMPARE(QDir::cleanPath(AppPaths::configPath()), book.path() + QStringLiteral("/etc/Vek_assistant.conf"));
    QCOMPARE(QDir::cleanPath(AppPaths::translationDir()), book.path() + QStringLiteral("/language"));
    QCOMPARE(AppPaths::logPath(), QDir(book.path()).filePath(QStringLiteral("debug.log")));
    QCOMPARE(BookBackup::defaultFolder(book.bookFile()), book.bookFile() + QStringLiteral("-backups"));
    // Nothing at all is created in the standard places.
    QVERIFY(!QFileInfo::exists(config()));
    QVERIFY(!QFileInfo::exists(data()));
}

void TestPlaces::standardPlaces_data()
{
    QTest::addColumn<bool>("writable");
    QTest::addColumn<bool>("dataFolderBeside");

    QTest::newRow("program folder not writable") << false << false;
    QTest::newRow("installed into a folder the user owns") << true << true;
    QTest::newRow("not writable, with the install's data folder") << false << true;
}

void TestPlaces::standardPlaces()
{
    QFETCH(bool, writable);
    QFETCH(bool, dataFolderBeside);

    TestBook book;
    // The program as installed: prefix/bin/vekplan beside prefix/share/vekplan.
    const QString bin = book.path() + QStringLiteral("/prefix/bin");
    QVERIFY(QDir().mkpath(bin));
    if (dataFolderBeside)
        QVERIFY(QDir().mkpath(book.path() + QStringLiteral("/prefix/share/vekplan/translations")));
    // The program looks as if it runs from prefix/bin; writability is simulated rather than taken
    // from the file system.
    AppPaths::setBaseDir(bin);
    AppPaths::simulateWritableBaseDir(writable);

    const QString app = QCoreApplication::applicationName();
    QCOMPARE(AppPaths::layout(), AppPaths::Layout::StandardPlaces);
    // Config and log go under the application name inside the XDG config and data folders.
    QCOMPARE(AppPaths::configPath(), QStringLiteral("%1/%2/Vek_assistant.conf").arg(config(), app));
    QCOMPARE(AppPaths::logPath(), QStringLiteral("%1/%2/debug.log").arg(data(), app));
    // Without an install's translations, those beside the program.
    QCOMPARE(QDir::cleanPath(AppPaths::translationDir()),
             book.path() + (dataFolderBeside ? QStringLiteral("/prefix/share/vekplan/translations")
                                             : QStringLiteral("/prefix/bin/language")));
    // Backups go under data/app/backups, in a folder named after the book file plus a suffix.
    QVERIFY(BookBackup::defaultFolder(book.bookFile())
                .startsWith(QStringLiteral("%1/%2/backups/book.cpd-").arg(data(), app)));

    // What the program writes lands there, and nothing beside the program.
    QSettings(AppPaths::configPath(), QSettings::IniFormat).setValue(QStringLiteral("Path/Vek_DB"), book.bookFile());
    {
        Logfile log;
        log.debug(QStringLiteral("into the data folder"));
    }
    QVERIFY(QFile::exists(AppPaths::configPath()));
    QFile log(AppPaths::logPath());
    QVERIFY(log.open(QIODevice::ReadOnly));
    QVERIFY(log.readAll().contains("into the data folder"));
    // No etc folder appears beside the binary.
    QVERIFY(!QFileInfo::exists(bin + QStringLiteral("/etc")));
    QFile beside(book.path() + QStringLiteral("/debug.log"));
    // A debug.log beside the book either does not exist or lacks the line.
    QVERIFY(!beside.open(QIODevice::ReadOnly) || !beside.readAll().contains("into the data folder"));

    // A real backup goes into the default folder, which has to lie in the data folder, with no
    // -backups folder created beside the book.
    const BookBackup::Outcome backup = BookBackup::backupConnection(
        QSqlDatabase::database(), book.bookFile(), BookBackup::defaultFolder(book.bookFile()), QDateTime::currentDateTime());
    QVERIFY2(backup.ok, qPrintable(backup.problem));
    QVERIFY(backup.path.startsWith(data() + QLatin1Char('/')));
    QVERIFY(!QFileInfo::exists(book.bookFile() + QStringLiteral("-backups")));
}

// The installed program reads its translations from the install's data
// folder, not from a language/ folder beside itself.
void TestPlaces::installedProgramFindsItsTranslations()
{
    TestBook book(false);
    const QString translations = book.path() + QStringLiteral("/usr/share/vekplan/translations");
    QVERIFY(QDir().mkpath(translations));
    QVERIFY(QDir().mkpath(book.path() + QStringLiteral("/usr/bin")));
    // Copies a built translation file from the language folder next to the test binary's parent.
    QVERIFY(QFile::copy(QCoreApplication::applicationDirPath() + QStringLiteral("/../language/Vek_Zuvudiz_de.qm"),
                        translations + QStringLiteral("/Vek_Zuvudiz_de.qm")));
    AppPaths::setBaseDir(book.path() + QStringLiteral("/usr/bin"));
    AppPaths::simulateWritableBaseDir(false);

    QCOMPARE(AppPaths::translationDir(), translations);
    QTranslator translator;
    QVERIFY(Translation::load(translator, QLocale(QLocale::German, QLocale::Germany), AppPaths::translationDir()));
    // The reported language shows that the file was found and loaded.
    QCOMPARE(translator.language(), QStringLiteral("de_DE"));
}

// Installed, all backups share the data folder: two books called book.cpd in
// different folders must not share a backup folder, or the rotation of one
// would delete the backups of the other.
void TestPlaces::backupsOfBooksWithTheSameName()
{
    TestBook book(false);
    AppPaths::simulateWritableBaseDir(false);
    const QString here = BookBackup::defaultFolder(book.path() + QStringLiteral("/a/book.cpd"));
    const QString there = BookBackup::defaultFolder(book.path() + QStringLiteral("/b/book.cpd"));
    QVERIFY(here != there);
    // Same parent folder, different folder names, so rotation in one leaves the other alone.
    QCOMPARE(QFileInfo(here).absolutePath(), QFileInfo(there).absolutePath());
    // A path through .. gives the same folder as its cleaned form.
    QCOMPARE(BookBackup::defaultFolder(book.path() + QStringLiteral("/a/../a/book.cpd")), here);
}

void TestPlaces::logRotatesAtItsLimit()
{
    TestBook book(false);
    // Rotates above 1000 bytes and keeps two old files.
    Logfile::setRotation(1000, 2);
    const QString path = AppPaths::logPath();
    {
        Logfile log;
        log.set(Logfile::File);
        // Two hundred lines of about fifty characters each are far more than three files hold, so
        // the oldest lines are dropped.
        for (int i = 0; i < 200; ++i)
            log.debug(QStringLiteral("line %1 ").arg(i, 4, 10, QLatin1Char('0')) + QString(40, QLatin1Char('x')));
    }
    QVERIFY(QFile::exists(path));
    QVERIFY(QFile::exists(path + QStringLiteral(".1")));
    QVERIFY(QFile::exists(path + QStringLiteral(".2")));
    QVERIFY(!QFile::exists(path + QStringLiteral(".3")));
    for (const QString &name : {path, path + QStringLiteral(".1"), path + QStringLiteral(".2")})
        QVERIFY2(QFileInfo(name).size() <= 1000 + 100, qPrintable(name));

    // The newest lines are in the newest files, in order, none lost between them.
    auto lines = [](const QString &name) {
        QFile file(name);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                                              : QStringList();
    };
    // Joined from oldest to newest file.
    const QStringList all = lines(path + QStringLiteral(".2")) + lines(path + QStringLiteral(".1")) + lines(path);
    QVERIFY(all.last().endsWith(QStringLiteral(":------->exit")));
    QVERIFY(all.at(all.size() - 2).contains(QStringLiteral("line 0199 ")));
    int previous = -1;
    for (const QString &line : all) {
        const int at = line.indexOf(QStringLiteral("line "));
        if (at < 0)
            continue;
        // The four digits after "line "; the first number found can be any value, since older
        // lines were dropped, but each after it must be one more than the one before.
        const int number = line.mid(at + 5, 4).toInt();
        QVERIFY2(previous < 0 || number == previous + 1, qPrintable(line));
        previous = number;
    }
}

// Every window keeps its own log instance: one that was writing while another
// rotated the file goes on in the fresh debug.log rather than in the old one,
// and does not rotate it again.
void TestPlaces::instanceOfARotatedLogWritesToTheFreshOne()
{
    TestBook book(false);
    // A 500-byte limit keeping three old files.
    Logfile::setRotation(500, 3);
    const QString path = AppPaths::logPath();
    Logfile early;
    early.set(Logfile::File);
    // early opens the file and writes before busy rotates it.
    early.debug(QStringLiteral("first words"));
    {
        Logfile busy;
        busy.set(Logfile::File);
        // Twelve lines of 50 characters pass 500 bytes, enough for exactly one rotation, as the
        // checks below require.
        for (int i = 0; i < 12; ++i)
            busy.debug(QString(50, QLatin1Char('b')));
    }
    QVERIFY(QFile::exists(path + QStringLiteral(".1")));
    QVERIFY(!QFile::exists(path + QStringLiteral(".2")));
    // early writes after the rotation; the line must reach the fresh file without a second
    // rotation.
    early.debug(QStringLiteral("after the rotation"));
    QFile current(path);
    QVERIFY(current.open(QIODevice::ReadOnly));
    QVERIFY(current.readAll().contains("after the rotation"));
    QVERIFY(!QFile::exists(path + QStringLiteral(".2")));
}

QTEST_MAIN(TestPlaces)
#include "tst_places.moc"
