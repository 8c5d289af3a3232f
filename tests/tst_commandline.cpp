/*
 * Runs the built vekplan program as a child process with command-line options and checks its exit
 * code, its output and what it does to book files. vekplan() starts the program, waits for it and
 * packs the result into a Run. check() damages a book in one of several ways, calls --check on it
 * and confirms the file is left untouched. The other tests drive --backup, --help, --version and
 * starting with a named book.
 */
#include <QDir>
#include <QProcess>
#include <QSettings>
#include <QSqlDatabase>
#include <QtTest>

#include "bookfilefixture.h"
#include "store/bookbackup.h"
#include "store/booklock.h"
#include "store/booksafety.h"
#include "testsupport.h"

namespace {

// Result of one run: an exitCode of -1 means the process never ended normally, and out holds the
// non-empty lines of standard output.
struct Run {
    int exitCode = -1;
    QStringList out;
    QString err;
};

Run vekplan(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral(VEKPLAN_PATH), arguments);
    Run run;
    // A run that passes 60 seconds or crashes returns the default Run, so its -1 fails any
    // exit-code comparison.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    // SkipEmptyParts drops the empty piece after the final newline, so "ok\n" becomes exactly
    // {"ok"}.
    run.out = QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

} // namespace

class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void check_data();
    void check();
    void backup();
    void helpAndVersion();
    void namedBookIsTheBookToOpen();
};

void TestCommandLine::check_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<int>("exitCode");

    // Each row names a kind of damage applied in check(); only the undamaged book is expected to
    // exit with 0.
    QTest::newRow("sound book") << "none" << 0;
    QTest::newRow("bytes overwritten in the middle") << "overwrite" << 1;
    QTest::newRow("truncated") << "truncate" << 1;
    QTest::newRow("0-byte file") << "empty" << 1;
    QTest::newRow("missing file") << "missing" << 1;
    QTest::newRow("text file") << "text" << 1;
    QTest::newRow("database that is no book") << "other" << 1;
}

void TestCommandLine::check()
{
    QFETCH(QString, damage);
    QFETCH(int, exitCode);

    TestBook book;
    fillBook(600);
    // The test's own connection is closed before the file is damaged or read by the child process.
    QSqlDatabase::database().close();
    const QString path = book.bookFile();
    if (damage == "overwrite") {
        overwriteMiddle(path);
    } else if (damage == "truncate") {
        truncateHalf(path);
    } else if (damage == "empty" || damage == "text") {
        // The Truncate open leaves a 0-byte file for "empty"; for "text" it is then filled with
        // 500 copies of a 21-byte line, 10500 bytes.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        if (damage == "text")
            file.write(QByteArray("plain words, no book\n").repeated(500));
    } else if (damage == "missing") {
        QVERIFY(QFile::remove(path));
    } else if (damage == "other") {
        // "other" replaces the book with a valid SQLite database that holds only an unrelated
        // table.
        QVERIFY(QFile::remove(path));
        QSqlDatabase db = QSqlDatabase::database();
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QSqlQuery query;
        SQL_OK(query, "CREATE TABLE notes(id int, text text)");
        SQL_OK(query, "INSERT INTO notes VALUES(1, 'x')");
        db.close();
    }
    // The snapshot is taken after the damage, so the comparisons below show that --check changed
    // nothing, not even creating a missing file.
    const bool exists = QFileInfo::exists(path);
    const QByteArray bytes = fileBytes(path);
    const QDateTime modified = QFileInfo(path).lastModified();
    const QStringList filesBefore = QDir(book.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);

    const Run run = vekplan({QStringLiteral("--check"), path});
    QCOMPARE(run.exitCode, exitCode);
    // Every run must print something, but a failing check must never print the line "ok".
    QVERIFY(!run.out.isEmpty());
    if (exitCode == 0)
        QCOMPARE(run.out, QStringList{"ok"});
    else
        QVERIFY2(!run.out.contains("ok"), qPrintable(run.out.join('\n')));

    // The check never writes: same bytes, same time, no journal or lock left.
    QCOMPARE(QFileInfo::exists(path), exists);
    QCOMPARE(fileBytes(path), bytes);
    QCOMPARE(QFileInfo(path).lastModified(), modified);
    QCOMPARE(QDir(book.path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot), filesBefore);
}

void TestCommandLine::backup()
{
    TestBook book;
    fillBook(200);
    QSqlDatabase::database().close();
    const QString content = bookContent(book.bookFile());

    const QString folder = book.path() + QStringLiteral("/saved");
    const Run into = vekplan({QStringLiteral("--backup"), book.bookFile(), folder});
    QCOMPARE(into.exitCode, 0);
    QCOMPARE(into.out.size(), 1);
    // With a folder given, the single output line is the path of the backup, which lies in that
    // folder.
    QCOMPARE(QFileInfo(into.out.at(0)).absolutePath(), QFileInfo(folder).absoluteFilePath());
    QCOMPARE(bookContent(into.out.at(0)), content);

    const Run beside = vekplan({QStringLiteral("--backup"), book.bookFile()});
    QCOMPARE(beside.exitCode, 0);
    // Without a folder, the backup lands in BookBackup::defaultFolder() for the book and must pass
    // the safety check.
    QCOMPARE(QFileInfo(beside.out.value(0)).absolutePath(), BookBackup::defaultFolder(book.bookFile()));
    QVERIFY(BookSafety::check(beside.out.value(0)).ok());
    QCOMPARE(bookContent(beside.out.value(0)), content);

    // A missing book exits with 1, prints nothing on standard output and gives its reason on
    // standard error.
    const Run missing = vekplan({QStringLiteral("--backup"), book.path() + QStringLiteral("/none.cpd"), folder});
    QCOMPARE(missing.exitCode, 1);
    QVERIFY(missing.out.isEmpty());
    QVERIFY(!missing.err.isEmpty());
}

void TestCommandLine::helpAndVersion()
{
    const Run help = vekplan({QStringLiteral("--help")});
    QCOMPARE(help.exitCode, 0);
    const QString text = help.out.join('\n');
    QVERIFY2(text.contains("--check") && text.contains("--backup"), qPrintable(text));
    const Run version = vekplan({QStringLiteral("--version")});
    QCOMPARE(version.exitCode, 0);
    QVERIFY(version.out.value(0).startsWith(QStringLiteral("vekplan ")));
}

// "vekplan BOOK" with no configuration yet makes BOOK the book the window
// opens, instead of running the first-start wizard.
void TestCommandLine::namedBookIsTheBookToOpen()
{
    TestBook book;
    QSqlDatabase::database().close();
    // A copy of the program keeps its etc/ in this test's folder.
    const QString program = QDir(book.path()).filePath(QStringLiteral("bin/vekplan"));
    QVERIFY(QDir(book.path()).mkpath(QStringLiteral("bin/etc")));
    QVERIFY(QFile::copy(QStringLiteral(VEKPLAN_PATH), program));
    // The program writes its configuration here; the file's appearance shows it has got past
    // choosing the book.
    const QString config = QDir(book.path()).filePath(QStringLiteral("bin/etc/Vek_assistant.conf"));

    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the window start without a display.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(book.path());
    // The book is named relative to the working directory, yet the stored path must be absolute.
    process.start(program, {QStringLiteral("book.cpd")});
    QVERIFY(process.waitForStarted());
    // The program keeps running with its window open, so once the configuration exists it is
    // killed.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(config), 30000);
    process.kill();
    process.waitForFinished();
    QCOMPARE(QSettings(config, QSettings::IniFormat).value(QStringLiteral("Path/Vek_DB")).toString(),
             QFileInfo(book.bookFile()).absoluteFilePath());
}

QTEST_MAIN(TestCommandLine)
#include "tst_commandline.moc"
