/*
 * Runs the built vekplan program as a child process with --import against a book made by TestBook.
 * The tests check its exit code, its stdout count lines, its stderr and the book afterwards. init
 * makes a fresh book with the account "Giro" of type 1, then closes the default connection.
 * records() reopens that connection only long enough to count rows. Runs that must refuse a whole
 * file compare a SHA-1 of the book before and after, so any write to the file fails the test.
 */
#include <QCryptographicHash>
#include <QDir>
#include <QProcess>
#include <QSettings>
#include <QSqlDatabase>
#include <QtTest>

#include "import/bankrows.h"
#include "store/booklock.h"
#include "store/database.h"
#include "support/apppaths.h"
#include "testsupport.h"

namespace {

// exitCode stays -1 when the child timed out or crashed. No real exit code the tests compare
// equals -1.
struct Run {
    int exitCode = -1;
    QStringList out;
    QString err;
};

Run vekplan(const QStringList &arguments, const QString &program = QStringLiteral(VEKPLAN_PATH))
{
    QProcess process;
    process.start(program, arguments);
    Run run;
    // Waits up to 60 seconds. A hang or an abnormal exit returns the empty Run, which then fails
    // the comparisons below.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    // stdout is split into non-empty lines, so a trailing newline adds no empty entry.
    run.out = QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

QString fixture(const QString &name)
{
    // VEK_BANK_FIXTURES names the folder of sample bank files. Each name is appended after a
    // slash.
    return QStringLiteral(VEK_BANK_FIXTURES "/") + name;
}

QByteArray fileHash(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1);
}

} // namespace

class TestBankCommand : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void importsOnceAndCounts();
    void wholeFileRefused_data();
    void wholeFileRefused();
    void savedMappingByName();
    void lockedBook();

private:
    int records(const QString &account);
    TestBook *book = nullptr;
};

void TestBankCommand::init()
{
    book = new TestBook;
    QVERIFY(addAccount(QStringLiteral("Giro"), 1));
    // The test's own connection is closed before any child process runs against the same book
    // file.
    QSqlDatabase::database().close();
}

void TestBankCommand::cleanup()
{
    delete book;
    book = nullptr;
}

int TestBankCommand::records(const QString &account)
{
    QSqlDatabase db = QSqlDatabase::database();
    // Opens only when needed and closes again after counting, so the next child run finds the
    // connection closed as init left it.
    if (!db.isOpen())
        db.open();
    const int count = TestBook::value(QStringLiteral("SELECT COUNT(*) FROM %1").arg(Database::quoteName(account))).toInt();
    db.close();
    return count;
}

void TestBankCommand::importsOnceAndCounts()
{
    const QStringList arguments{"--import", fixture("us_comma.csv"), "--account", "Giro", book->bookFile()};
    const Run first = vekplan(arguments);
    QCOMPARE(first.exitCode, 0);
    // The three lines always come in this order: imported, duplicates skipped, refused.
    QCOMPARE(first.out, (QStringList{"Imported: 4", "Duplicates skipped: 0", "Refused: 0"}));
    QCOMPARE(records("Giro"), 4);

    const Run second = vekplan(arguments);
    QCOMPARE(second.exitCode, 0);
    // A second run of the same file imports nothing and counts all four rows as duplicates. The
    // record count stays at 4.
    QCOMPARE(second.out, (QStringList{"Imported: 0", "Duplicates skipped: 4", "Refused: 0"}));
    QCOMPARE(records("Giro"), 4);

    // Refused rows are listed with their reasons; the others are imported.
    const Run qif = vekplan({"--import", fixture("splits.qif"), "--account", "Giro", "--format", "qif",
                             book->bookFile()});
    QCOMPARE(qif.exitCode, 0);
    // Only the first three lines are counts. Each refused row follows on its own line with its
    // source line number and reason.
    QCOMPARE(qif.out.mid(0, 3), (QStringList{"Imported: 5", "Duplicates skipped: 0", "Refused: 4"}));
    QVERIFY(qif.out.contains("  Line 25: the book has no category \"[Savings]\""));

    const Run ofx = vekplan({"--import", fixture("statement_v1.ofx"), "--account", "Giro", book->bookFile()});
    QCOMPARE(ofx.exitCode, 0);
    QCOMPARE(ofx.out, (QStringList{"Imported: 4", "Duplicates skipped: 0", "Refused: 0"}));
    const Run again = vekplan({"--import", fixture("statement_v1.ofx"), "--account", "Giro", book->bookFile()});
    QCOMPARE(again.out, (QStringList{"Imported: 0", "Duplicates skipped: 4", "Refused: 0"}));
    // The total is 4 from the CSV, 5 from the QIF and 4 from the OFX: 4 + 5 + 4 = 13. The repeated
    // OFX run adds nothing.
    QCOMPARE(records("Giro"), 13);
}

void TestBankCommand::wholeFileRefused_data()
{
    // The book path is appended at run time, because TestBook picks a new folder for each test.
    QTest::addColumn<QStringList>("arguments");  // before the book
    QTest::newRow("no such account") << QStringList{"--import", fixture("us_comma.csv"), "--account", "Nowhere"};
    QTest::newRow("no account given") << QStringList{"--import", fixture("us_comma.csv")};
    QTest::newRow("missing file") << QStringList{"--import", fixture("none.csv"), "--account", "Giro"};
    QTest::newRow("ambiguous dates") << QStringList{"--import", fixture("ambiguous.csv"), "--account", "Giro"};
    QTest::newRow("columns not named") << QStringList{"--import", fixture("no_header.csv"), "--account", "Giro"};
    QTest::newRow("unknown mapping")
        << QStringList{"--import", fixture("no_header.csv"), "--account", "Giro", "--mapping", "nothing"};
    QTest::newRow("wrong format") << QStringList{"--import", fixture("us_comma.csv"), "--account", "Giro",
                                                 "--format", "ofx"};
    QTest::newRow("unknown format") << QStringList{"--import", fixture("us_comma.csv"), "--account", "Giro",
                                                   "--format", "xls"};
}

void TestBankCommand::wholeFileRefused()
{
    QFETCH(QStringList, arguments);
    const QByteArray before = fileHash(book->bookFile());
    // operator<< appends to the local copy of the fetched list, so each data row's arguments end
    // with this test's book.
    const Run run = vekplan(arguments << book->bookFile());
    QCOMPARE(run.exitCode, 1);
    QVERIFY(run.out.isEmpty());
    QVERIFY(!run.err.trimmed().isEmpty());
    // An unchanged hash shows that a refused file leaves the book byte for byte as it was.
    QCOMPARE(fileHash(book->bookFile()), before);
}

void TestBankCommand::savedMappingByName()
{
    // A copy of the program keeps its configuration in this test's folder.
    const QString program = QDir(book->path()).filePath(QStringLiteral("bin/vekplan"));
    // etc/ under the copy's folder must exist before the mapping is saved there.
    QVERIFY(QDir(book->path()).mkpath(QStringLiteral("bin/etc")));
    QVERIFY(QFile::copy(QStringLiteral(VEKPLAN_PATH), program));
    // Points saveMapping at the copied program's folder, so the run below finds "Cinema bank" in
    // that configuration.
    AppPaths::setBaseDir(QDir(book->path()).filePath(QStringLiteral("bin")));
    CsvMapping mapping;
    mapping.date = 0;
    mapping.payee = 1;
    mapping.amount = 2;
    BankFiles::saveMapping(QStringLiteral("Cinema bank"), {"Column 1", "Column 2", "Column 3"}, mapping);

    const Run run = vekplan({"--import", fixture("no_header.csv"), "--account", "Giro", "--mapping", "Cinema bank",
                             book->bookFile()},
                            program);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, (QStringList{"Imported: 3", "Duplicates skipped: 0", "Refused: 0"}));
    // Restores the base folder to the test folder, as TestBook had set it, for the code that runs
    // after this test.
    AppPaths::setBaseDir(book->path());
}

void TestBankCommand::lockedBook()
{
    // The lock is held in this process, so the child finds the book in use. It must exit with 1
    // and leave the file unchanged.
    BookLock lock(book->bookFile());
    QCOMPARE(lock.acquire(), BookLock::Result::Taken);
    const QByteArray before = fileHash(book->bookFile());
    const Run run = vekplan({"--import", fixture("us_comma.csv"), "--account", "Giro", book->bookFile()});
    QCOMPARE(run.exitCode, 1);
    QVERIFY(run.err.contains(QLatin1String("in use")));
    QCOMPARE(fileHash(book->bookFile()), before);
}

QTEST_MAIN(TestBankCommand)
#include "tst_bankcommand.moc"
