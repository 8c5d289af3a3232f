/*
 * Checks the program as a desktop program. External validators check the desktop entry and
 * metainfo, and a cmake install into a temporary DESTDIR is compared file by file with an expected
 * list. The installed binary is then run against a private home. initTestCase points the XDG data
 * folders at the install before any MIME lookup. installPutsEveryFileInPlace sets `installed`, and
 * each test after it skips when the flag is false, so these tests rely on Qt Test running private
 * slots in their declared order. run() is the shared helper that starts a process, merges its
 * output and reports whether it ended normally.
 */
#include <QDir>
#include <QDirIterator>
#include <QMimeDatabase>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QtTest>

#include "testsupport.h"

// The program as a desktop program: its menu entry and metadata pass the
// desktop's validators, an install puts every file in its place, and the
// installed program runs and keeps its files in the standard places.
namespace {

// The expected install paths are all built from this id: desktop entry, metainfo, MIME package and
// icons.
const QString AppId = QStringLiteral("io.github.vekplan.Vekplan");

// finished stays false on a timeout, a failed start or a crash, and exitCode is only worth reading
// when finished is true.
struct Run {
    bool finished = false;
    int exitCode = -1;
    QString output;
};

// Waits up to 120000 ms (two minutes). stderr is merged into stdout, so the single readAll after
// the wait returns both, which is what failure messages print.
Run run(const QString &program, const QStringList &arguments,
        const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    Run result;
    // Both conditions are needed: a crashed process can still report exit code 0, and it must not
    // count as a success.
    result.finished = process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit;
    result.exitCode = process.exitCode();
    result.output = QString::fromUtf8(process.readAll());
    return result;
}

QString packaging(const QString &name)
{
    // VEK_SOURCE_DIR is a string macro joined at compile time, so packaging("x.desktop") yields
    // VEK_SOURCE_DIR "/packaging/x.desktop".
    return QStringLiteral(VEK_SOURCE_DIR "/packaging/") + name;
}

} // namespace

class TestDesktop : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void desktopEntryValidates();
    void metainfoValidates();
    void installPutsEveryFileInPlace();
    void installedProgramRuns();
    void installedProgramUsesTheStandardPlaces();
    void installedProgramOpensTheNamedBook_data();
    void installedProgramOpensTheNamedBook();
    void bookFilesAreKnownByNameAndContent_data();
    void bookFilesAreKnownByNameAndContent();

private:
    // One DESTDIR serves the whole test object and disappears with it. The prefix /usr is
    // installed under its "usr" folder.
    QTemporaryDir destDir;
    QString prefix() const { return destDir.filePath(QStringLiteral("usr")); }
    // Set only once cmake --install has exited with 0.
    bool installed = false;
};

void TestDesktop::initTestCase()
{
    QVERIFY(destDir.isValid());
    // The book type is looked up in the installed definition alone.
    qputenv("XDG_DATA_DIRS", QFile::encodeName(prefix() + QStringLiteral("/share:/usr/share")));
    // Points the user's data folder into the temporary dir, so the real home's MIME definitions
    // are not searched.
    qputenv("XDG_DATA_HOME", QFile::encodeName(destDir.filePath(QStringLiteral("home-data"))));
}

void TestDesktop::desktopEntryValidates()
{
    const QString validator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    if (validator.isEmpty())
        QSKIP("desktop-file-validate is not installed (Debian package desktop-file-utils)");
    const Run result = run(validator, {packaging(AppId + QStringLiteral(".desktop"))});
    QVERIFY(result.finished);
    // Both conditions must hold: a warning printed with exit code 0 still fails the test.
    QVERIFY2(result.exitCode == 0 && result.output.trimmed().isEmpty(), qPrintable(result.output));
}

void TestDesktop::metainfoValidates()
{
    const QString validator = QStandardPaths::findExecutable(QStringLiteral("appstreamcli"));
    if (validator.isEmpty())
        QSKIP("appstreamcli is not installed (Debian package appstream)");
    // --no-net keeps validation offline. Only the exit code is checked here, so printed notes that
    // leave it at 0 pass.
    const Run result = run(validator, {QStringLiteral("validate"), QStringLiteral("--no-net"),
                                       packaging(AppId + QStringLiteral(".metainfo.xml"))});
    QVERIFY(result.finished);
    QVERIFY2(result.exitCode == 0, qPrintable(result.output));
}

void TestDesktop::installPutsEveryFileInPlace()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // cmake --install puts the files under DESTDIR, so /usr/bin/vekplan lands at
    // destDir/usr/bin/vekplan.
    environment.insert(QStringLiteral("DESTDIR"), destDir.path());
    const Run result = run(QStringLiteral(CMAKE_COMMAND),
                           {QStringLiteral("--install"), QStringLiteral(VEK_BINARY_DIR), QStringLiteral("--prefix"),
                            QStringLiteral("/usr")},
                           environment);
    QVERIFY(result.finished);
    QVERIFY2(result.exitCode == 0, qPrintable(result.output));
    // Set before the file list is checked, so a wrong list does not also skip the tests that run
    // the program.
    installed = true;

    QStringList expected = {
        QStringLiteral("usr/bin/vekplan"),
        QStringLiteral("usr/share/applications/%1.desktop").arg(AppId),
        QStringLiteral("usr/share/metainfo/%1.metainfo.xml").arg(AppId),
        QStringLiteral("usr/share/mime/packages/%1.xml").arg(AppId),
        QStringLiteral("usr/share/icons/hicolor/scalable/apps/%1.svg").arg(AppId),
        QStringLiteral("usr/share/man/man1/vekplan.1"),
        QStringLiteral("usr/share/doc/vekplan/LICENSE"),
        QStringLiteral("usr/share/doc/vekplan/README.md"),
    };
    // Each size gives one PNG path; for example, 48 gives
    // usr/share/icons/hicolor/48x48/apps/<AppId>.png.
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        expected << QStringLiteral("usr/share/icons/hicolor/%1x%1/apps/%2.png").arg(QString::number(size), AppId);
    // Every language the program ships.
    const QStringList sources =
        QDir(QStringLiteral(VEK_SOURCE_DIR "/resources/translations")).entryList({QStringLiteral("*.ts")});
    // Without at least one .ts source, the translation part of the list would check nothing.
    QVERIFY(!sources.isEmpty());
    // completeBaseName drops only the last suffix, so x.ts is expected as
    // usr/share/vekplan/translations/x.qm.
    for (const QString &ts : sources)
        expected << QStringLiteral("usr/share/vekplan/translations/") + QFileInfo(ts).completeBaseName()
                        + QStringLiteral(".qm");
    // Both lists are sorted so QCOMPARE ignores directory order: any missing or extra file fails,
    // not just a missing one.
    expected.sort();

    QStringList found;
    // Hidden files are included, so a stray dotfile also counts as an unexpected install.
    QDirIterator files(destDir.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext())
        found << QDir(destDir.path()).relativeFilePath(files.next());
    found.sort();
    QCOMPARE(found, expected);
    QVERIFY(QFileInfo(prefix() + QStringLiteral("/bin/vekplan")).isExecutable());

    // The menu entry names the installed program, icon and book type.
    QFile desktop(prefix() + QStringLiteral("/share/applications/%1.desktop").arg(AppId));
    QVERIFY(desktop.open(QIODevice::ReadOnly | QIODevice::Text));
    QMap<QString, QString> entry;
    // This is a plain key=value parse that ignores group headers. Each line splits at its first
    // '=', lines without one or starting with one are dropped, and a repeated key keeps its last
    // value.
    for (const QString &line : QString::fromUtf8(desktop.readAll()).split(QLatin1Char('\n'))) {
        const int equals = line.indexOf(QLatin1Char('='));
        if (equals > 0)
            entry.insert(line.left(equals), line.mid(equals + 1));
    }
    QCOMPARE(entry.value(QStringLiteral("Exec")), QStringLiteral("vekplan %f"));
    QCOMPARE(entry.value(QStringLiteral("Icon")), AppId);
    QCOMPARE(entry.value(QStringLiteral("MimeType")), QStringLiteral("application/x-vek-book;"));
    QCOMPARE(entry.value(QStringLiteral("Categories")), QStringLiteral("Office;Finance;"));
    QFile mime(prefix() + QStringLiteral("/share/mime/packages/%1.xml").arg(AppId));
    QVERIFY(mime.open(QIODevice::ReadOnly));
    // Only the type's declaration is looked for in the raw bytes. Its globs and magic are tested
    // through the MIME database below.
    QVERIFY(mime.readAll().contains("<mime-type type=\"application/x-vek-book\">"));
}

void TestDesktop::installedProgramRuns()
{
    if (!installed)
        QSKIP("the install failed");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the program start without a display.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const Run result = run(prefix() + QStringLiteral("/bin/vekplan"), {QStringLiteral("--version")}, environment);
    QVERIFY(result.finished);
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.output.trimmed(), QStringLiteral("vekplan " VEK_EXPECTED_VERSION));
}

// Installed, a backup from the command line goes to the user's data folder,
// not beside the book, even where the program's folder is writable (root).
void TestDesktop::installedProgramUsesTheStandardPlaces()
{
    if (!installed)
        QSKIP("the install failed");
    TestBook book;
    // Closes this process's connection to the book, so only the started program holds it.
    QSqlDatabase::database().close();
    const QString home = book.path() + QStringLiteral("/home");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    const Run result =
        run(prefix() + QStringLiteral("/bin/vekplan"), {QStringLiteral("--backup"), book.bookFile()}, environment);
    QVERIFY(result.finished);
    QVERIFY2(result.exitCode == 0, qPrintable(result.output));
    const QString backup = result.output.trimmed();
    // The program prints the backup's path. Only the prefix is fixed; what follows "book.cpd-" is
    // left open.
    QVERIFY2(backup.startsWith(home + QStringLiteral("/.local/share/vekplan/backups/book.cpd-")), qPrintable(backup));
    QVERIFY(QFile::exists(backup));
    // Neither a backup folder beside the book nor an etc folder beside the binary may appear.
    QVERIFY(!QFileInfo::exists(book.bookFile() + QStringLiteral("-backups")));
    QVERIFY(!QFileInfo::exists(prefix() + QStringLiteral("/bin/etc")));
}

void TestDesktop::installedProgramOpensTheNamedBook_data()
{
    QTest::addColumn<QString>("named");
    QTest::addColumn<bool>("opens");

    // The bare name resolves against the working directory set before the start.
    QTest::newRow("book, relative to the current folder") << "book.cpd" << true;
    // The usual box says so over the window, which opens with the book it had.
    QTest::newRow("missing book") << "missing.cpd" << false;
}

// As the file manager starts it: "vekplan BOOK" with the configuration in the
// user's folder.
void TestDesktop::installedProgramOpensTheNamedBook()
{
    QFETCH(QString, named);
    QFETCH(bool, opens);

    if (!installed)
        QSKIP("the install failed");
    TestBook book;
    QSqlDatabase::database().close();
    const QString home = book.path() + QStringLiteral("/home");
    // This is the config file the program reads under XDG_CONFIG_HOME; Path/Vek_DB names the book
    // opened last.
    const QString config = home + QStringLiteral("/.config/vekplan/Vek_assistant.conf");
    // The book opened last, when the named one cannot be opened.
    const QString previous = book.path() + QStringLiteral("/previous.cpd");
    QVERIFY(QFile::copy(book.bookFile(), previous));
    // The temporary QSettings writes the file when it is destroyed, which happens at the end of
    // this statement, before the program starts.
    QSettings(config, QSettings::IniFormat).setValue(QStringLiteral("Path/Vek_DB"), previous);

    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(book.path());
    process.start(prefix() + QStringLiteral("/bin/vekplan"), {named});
    QVERIFY(process.waitForStarted());
    // The window holds the book it opened by a lock file beside it.
    const QString shown = opens ? book.bookFile() : previous;
    // Polls for up to 30 s, since the window opens its book some time after the process starts.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(shown + QStringLiteral(".lock")), 30000);
    QVERIFY(process.state() == QProcess::Running);
    // Killing denies the program a clean exit, so the check below proves the path was saved when
    // the book was opened.
    process.kill();
    process.waitForFinished();
    QCOMPARE(QSettings(config, QSettings::IniFormat).value(QStringLiteral("Path/Vek_DB")).toString(), shown);
}

void TestDesktop::bookFilesAreKnownByNameAndContent_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("type");

    // The SQLite header text and its NUL terminator come first, followed by filler bytes.
    const QByteArray sqlite = QByteArray("SQLite format 3") + QByteArray(1, '\0') + QByteArray(200, '\1');
    QTest::newRow("book by its extension") << "household.cpd" << sqlite << "application/x-vek-book";
    // The SQLite header alone names any SQLite file: the generic type wins.
    QTest::newRow("SQLite file of another name") << "notes.data" << sqlite << "application/vnd.sqlite3";
}

void TestDesktop::bookFilesAreKnownByNameAndContent()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, type);

    if (!installed)
        QSKIP("the install failed");
    const QString updater = QStandardPaths::findExecutable(QStringLiteral("update-mime-database"));
    if (updater.isEmpty())
        QSKIP("update-mime-database is not installed (Debian package shared-mime-info)");
    const QString mime = prefix() + QStringLiteral("/share/mime");
    // The cache is built only on the first data row; the second row reuses it.
    if (!QFile::exists(mime + QStringLiteral("/mime.cache"))) {
        const Run result = run(updater, {mime});
        QVERIFY2(result.finished && result.exitCode == 0, qPrintable(result.output));
    }
    QTemporaryDir dir;
    QFile file(dir.filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    QMimeDatabase db;
    // QMimeDatabase reads the XDG_DATA_DIRS set in initTestCase, so the installed definition
    // decides the type.
    QCOMPARE(db.mimeTypeForFile(file.fileName()).name(), type);
    // The book type must be declared a subtype of the generic SQLite type.
    QVERIFY(db.mimeTypeForName(QStringLiteral("application/x-vek-book")).inherits(QStringLiteral("application/vnd.sqlite3")));
}

QTEST_MAIN(TestDesktop)
#include "tst_desktop.moc"
