/*
 * Checks the text Logfile writes: each test works in its own TestBook, closes the Logfile by
 * leaving a scope and reads the log text back line by line. Expected lines are a time-stamped
 * ':--->' message, a list printed as a block between two rows of 36 '=' with each item after its
 * index and a dashed arrow, and in file mode an exit line when the Logfile goes away. Console mode
 * must also write the file, store failures must reach it, and an unopenable log must not stop the
 * program.
 */
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

#include "log/logfile.h"
#include "store/database.h"
#include "storetest.h"
#include "testsupport.h"

class TestLogfile : public QObject
{
    Q_OBJECT
private slots:
    void fileModeLines();
    void consoleModeAlsoWritesFile();
    void storeFailureReachesFile();
    void emptyListBlock();
    void readOnlyDirectoryStillRuns();
};

void TestLogfile::fileModeLines()
{
    TestBook book(false);
    {
        // Leaving the inner scope destroys the Logfile, which writes the exit line before the text
        // is read.
        Logfile log;
        log.set(Logfile::File);
        log.start(QStringLiteral("MainWindow module"));
        log.debug(QStringLiteral("into main inital moduel"));
        log.debug(QStringLiteral("category"), {QStringLiteral("+Deposit"), QStringLiteral("-food")});
    }
    // SkipEmptyParts drops the empty piece after the final newline.
    const QStringList lines = book.logText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const QString stamp = QStringLiteral("\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d");
    // Each pattern must match a whole line: the start line has two spaces before 'start' and six
    // dots, and a list header ends in a colon.
    const QStringList patterns = {
        stamp + QStringLiteral(" :---> MainWindow module  start\\.\\.\\.\\.\\.\\."),
        stamp + QStringLiteral(" :---> into main inital moduel"),
        QStringLiteral("={36}"),
        stamp + QStringLiteral(" :---> category:"),
        QStringLiteral("0--------------------->\\+Deposit"),
        QStringLiteral("1--------------------->-food"),
        QStringLiteral("={36}"),
        stamp + QStringLiteral(" :------->exit"),
    };
    QCOMPARE(lines.size(), patterns.size());
    for (int i = 0; i < lines.size(); ++i) {
        const QRegularExpression re(QStringLiteral("^") + patterns.at(i) + QStringLiteral("$"));
        QVERIFY2(re.match(lines.at(i)).hasMatch(), qPrintable(lines.at(i)));
    }
}

void TestLogfile::consoleModeAlsoWritesFile()
{
    TestBook book(false);
    {
        LogCapture console;
        Logfile log;
        log.debug(QStringLiteral("to the console"));
        log.debug(QStringLiteral("block"), {QStringLiteral("first")});
        QVERIFY(console.contains(QStringLiteral(":---> to the console")));
        QVERIFY(console.contains(QStringLiteral("0---------------------->first")));
    }
    const QStringList lines = book.logText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Console mode writes no start or exit line, so the file holds the message and the four-line
    // block.
    QCOMPARE(lines.size(), 5);
    QVERIFY(lines.at(0).endsWith(QLatin1String(" :---> to the console")));
    QCOMPARE(lines.at(1), QString(36, QLatin1Char('=')));
    QVERIFY(lines.at(2).endsWith(QLatin1String(" :---> block:")));
    QCOMPARE(lines.at(3), QStringLiteral("0---------------------->first"));
    QCOMPARE(lines.at(4), QString(36, QLatin1Char('=')));
}

// The store logs in console mode; the boxes that report its failures send the
// user to debug.log, so the reason must be there too.
void TestLogfile::storeFailureReachesFile()
{
    TestBook book;
    LogCapture console;
    {
        Database store;
        // clear on a table that does not exist must fail and log the SQLite error text.
        QVERIFY(!store.clear(QStringLiteral("Missing")));
    }
    const QString line = QStringLiteral(":---> clear record failed:no such table: Missing");
    QVERIFY(console.contains(line));
    QVERIFY2(book.logText().contains(line), qPrintable(book.logText()));
}

void TestLogfile::emptyListBlock()
{
    TestBook book(false);
    {
        Logfile log;
        log.set(Logfile::File);
        log.debug(QStringLiteral("x"), {});
    }
    const QStringList lines = book.logText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // An empty list still gets both separator lines with no item lines between; the fourth line is
    // not checked.
    QCOMPARE(lines.size(), 4);
    QCOMPARE(lines.at(0), QString(36, QLatin1Char('=')));
    QVERIFY(lines.at(1).endsWith(QLatin1String(" :---> x:")));
    QCOMPARE(lines.at(2), QString(36, QLatin1Char('=')));
}

void TestLogfile::readOnlyDirectoryStillRuns()
{
    TestBook book(false);
    // A debug.log that is a directory cannot be opened, even as root.
    QVERIFY(QDir(book.path()).mkdir(QStringLiteral("debug.log")));
    // The failed open is expected to be reported through qDebug, and the debug call after it must
    // still return.
    QTest::ignoreMessage(QtDebugMsg, "\"log file can not open------>error\"");
    Logfile log;
    log.set(Logfile::File);
    log.debug(QStringLiteral("lost"));
    // The directory is left in place, so no file replaced it.
    QVERIFY(QFileInfo(book.path() + QStringLiteral("/debug.log")).isDir());
}

QTEST_MAIN(TestLogfile)
#include "tst_logfile.moc"
