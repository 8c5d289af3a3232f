#include <QDeadlineTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QtTest>

#include "support/clock.h"
#include "support/msgbox.h"
#include "app/uimainwindow.h"
#include "bookfilefixture.h"
#include "store/booklock.h"
#include "store/booksafety.h"
#include "testsupport.h"

#include <csignal>
#include <sys/resource.h>

namespace {

constexpr int Kills = 24;
constexpr int ImportRows = 200;

// Answers the first column of every row, on a connection of its own that
// opens the book read-write as the program does (so that SQLite rolls back
// what a killed writer left in its journal).
QStringList column(const QString &path, const QString &sql, bool *ok)
{
    QStringList out;
    const QString name = QStringLiteral("vek_crash_check");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        QSqlQuery query(db);
        *ok = db.open() && query.exec(sql);
        while (*ok && query.next())
            out << query.value(0).toString();
    }
    QSqlDatabase::removeDatabase(name);
    return out;
}

QStringList column(const QString &path, const QString &sql)
{
    bool ok = false;
    const QStringList out = column(path, sql, &ok);
    if (!ok)
        qWarning() << "statement failed:" << sql;
    return out;
}

// The book passes SQLite's integrity check, and every import, transfer and
// new account the worker wrote is wholly there or wholly absent.
void checkWhole(const QString &path, const QString &when)
{
    QCOMPARE(column(path, "PRAGMA integrity_check"), QStringList{"ok"});

    // Imports: all rows of a stamp or none.
    const QStringList batches =
        column(path, "SELECT COUNT(*) FROM Imported GROUP BY ExchangeDate HAVING COUNT(*) <> 200");
    QVERIFY2(batches.isEmpty(), qPrintable(when + ": a partial import: " + batches.join(',')));

    // Transfers: both halves of every pair, each pointing at the other,
    // with the same amount.
    const QStringList halves = column(
        path,
        "SELECT (SELECT COUNT(*) FROM Cash WHERE AccName = 'Bank') || ' ' || "
        "(SELECT COUNT(*) FROM Bank WHERE AccName = 'Cash') || ' ' || "
        "(SELECT COUNT(*) FROM Cash c JOIN Bank b ON b.ID = c.AccNamID AND c.ID = b.AccNamID "
        " AND c.AccName = 'Bank' AND b.AccName = 'Cash' AND c.Expense = b.Income) || ' ' || "
        "(SELECT TOTAL(Expense) FROM Cash WHERE AccName = 'Bank') || ' ' || "
        "(SELECT TOTAL(Income) FROM Bank WHERE AccName = 'Cash')");
    QCOMPARE(halves.size(), 1);
    const QStringList figures = halves.at(0).split(' ');
    QVERIFY2(figures.at(0) == figures.at(1) && figures.at(1) == figures.at(2) && figures.at(3) == figures.at(4),
             qPrintable(when + ": pairs " + halves.at(0)));

    // New accounts: a table for every property row and the other way round.
    const QStringList props = column(path, "SELECT AccName FROM Vek_AccProp ORDER BY AccName");
    const QStringList tables = column(
        path, "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'Vek\\_%' ESCAPE '\\' "
              "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY name");
    QCOMPARE(props, tables);

}

} // namespace

class TestCrash : public QObject
{
    Q_OBJECT

private slots:
    void killedWriterLosesNothing();
    void fullDiskLeavesBookWhole();
    void killedUndoLeavesStepWhole();
};

// A writer killed at spread moments leaves a sound book in which every
// import, transfer and new account is wholly there or wholly absent, and
// which the program opens (taking over the dead writer's lock).
void TestCrash::killedWriterLosesNothing()
{
    Clock::setNow(QDateTime(QDate(2026, 6, 1), QTime(12, 0)));
    TestBook book;
    QVERIFY(addAccount(QStringLiteral("Cash"), 0));
    QVERIFY(addAccount(QStringLiteral("Bank"), 1));
    QVERIFY(addAccount(QStringLiteral("Imported"), 0));
    QVERIFY(addAccount(QStringLiteral("CashFlows_2026"), 0));
    QSqlDatabase::database().close();
    book.writeConfig();
    const QString path = book.bookFile();

    // Fixed seed: a failure replays with the same kill moments.
    QRandomGenerator random(20261213);
    int staleLocks = 0;
    // Kills that left a hot journal behind: a change was under way.
    int interrupted = 0;
    for (int kill = 0; kill < Kills; ++kill) {
        QProcess worker;
        worker.start(QStringLiteral(CRASHWORKER_PATH), {path, QString::number(kill)});
        QVERIFY(worker.waitForStarted());
        QVERIFY(worker.waitForReadyRead(10000));
        QCOMPARE(worker.readLine().trimmed(), QByteArray("working"));
        // From just after the start to well into the work, spread evenly
        // over the kills and shuffled a little.
        QTest::qSleep(5 + kill * 400 / Kills + int(random.bounded(20)));
        worker.kill();
        QVERIFY(worker.waitForFinished());
        QCOMPARE(worker.exitStatus(), QProcess::CrashExit);
        if (QFileInfo::exists(BookLock::lockPath(path)))
            ++staleLocks;
        if (QFileInfo::exists(path + QStringLiteral("-journal"))) {
            // The read-only check names an interrupted change (or finds the
            // book sound when the journal never became valid), never damage,
            // and leaves the recovery to the next read-write open.
            const QByteArray bytes = fileBytes(path);
            const QByteArray journal = fileBytes(path + QStringLiteral("-journal"));
            const BookSafety::State state = BookSafety::check(path).state;
            QVERIFY2(state == BookSafety::State::Sound || state == BookSafety::State::Interrupted,
                     qPrintable(QString::number(int(state))));
            if (state == BookSafety::State::Interrupted)
                ++interrupted;
            QCOMPARE(fileBytes(path), bytes);
            QCOMPARE(fileBytes(path + QStringLiteral("-journal")), journal);
        }

        const QString when = QStringLiteral("after kill %1").arg(kill);
        checkWhole(path, when);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(BookSafety::check(path).ok());
        // The program's own open path accepts the book and takes the lock
        // over without asking.
        MsgBox::reset();
        {
            MainWindow w;
            QVERIFY2(w.db.isOpen(), qPrintable(when));
            QVERIFY2(!w.session.isReadOnly(), qPrintable(when));
            QVERIFY2(MsgBox::shown().isEmpty(), qPrintable(when + ": " + MsgBox::shown().value(0).text));
            QCOMPARE(BookLock::holderOf(path).pid, QCoreApplication::applicationPid());
        }
    }
    // The kills met the writer at work: it left work behind and its lock.
    QVERIFY(column(path, "SELECT COUNT(*) FROM Imported").value(0).toInt() >= ImportRows);
    QVERIFY(column(path, "SELECT COUNT(*) FROM Bank").value(0).toInt() > 0);
    QVERIFY(column(path, "SELECT COUNT(*) FROM Vek_AccProp").value(0).toInt() > 4);
    QVERIFY(staleLocks > 0);
    qInfo("%d of %d kills met a transaction under way", interrupted, Kills);
    Clock::setNow(QDateTime());
}

// Writes that fail because the file may not grow (a full disk) report
// SQLite's reason and leave the book sound and whole.
void TestCrash::fullDiskLeavesBookWhole()
{
    TestBook book;
    QVERIFY(addAccount(QStringLiteral("Cash"), 0));
    QVERIFY(addAccount(QStringLiteral("Bank"), 1));
    QVERIFY(addAccount(QStringLiteral("Imported"), 0));
    QSqlDatabase::database().close();
    const QString path = book.bookFile();
    const qint64 limit = QFileInfo(path).size() + 96 * 1024;

    QProcess worker;
    worker.setChildProcessModifier([limit] {
        // Past the limit a write fails with EFBIG instead of ending the process.
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit size{rlim_t(limit), rlim_t(limit)};
        ::setrlimit(RLIMIT_FSIZE, &size);
    });
    worker.start(QStringLiteral(CRASHWORKER_PATH), {path, QStringLiteral("1")});
    QVERIFY(worker.waitForStarted());
    QByteArray said;
    QDeadlineTimer deadline(30000);
    while (!said.contains("import refused: ") && !deadline.hasExpired() && worker.state() == QProcess::Running) {
        worker.waitForReadyRead(200);
        said += worker.readAllStandardOutput();
    }
    worker.kill();
    worker.waitForFinished();
    said += worker.readAllStandardOutput();
    QVERIFY2(said.contains("import refused: "), said.constData());
    QVERIFY2(said.contains("disk is full") || said.contains("disk I/O error"), said.constData());
    QVERIFY(QFileInfo(path).size() <= limit);

    checkWhole(path, QStringLiteral("after the disk filled"));
    QVERIFY(BookSafety::check(path).ok());
    // Work was done before the limit was met.
    QVERIFY(column(path, "SELECT COUNT(*) FROM Imported").value(0).toInt() >= ImportRows);
}

// An undo or redo of a large import killed at spread moments leaves the book
// before or after it, never between: all records or none, and the history
// saying which.
void TestCrash::killedUndoLeavesStepWhole()
{
    TestBook book;
    QVERIFY(addAccount(QStringLiteral("Imported"), 0));
    QSqlDatabase::database().close();
    const QString path = book.bookFile();
    QRandomGenerator random(20261214);
    constexpr int UndoRows = 5000;
    constexpr int UndoKills = 12;
    int undoneAtKill = 0;
    for (int kill = 0; kill < UndoKills; ++kill) {
        QProcess worker;
        worker.start(QStringLiteral(CRASHWORKER_PATH), {path, QString::number(kill), QStringLiteral("undo")});
        QVERIFY(worker.waitForStarted());
        QVERIFY(worker.waitForReadyRead(60000));
        QCOMPARE(worker.readLine().trimmed(), QByteArray("working"));
        QTest::qSleep(5 + kill * 300 / UndoKills + int(random.bounded(20)));
        worker.kill();
        QVERIFY(worker.waitForFinished());
        const QString when = QStringLiteral("after kill %1").arg(kill);
        QCOMPARE(column(path, "PRAGMA integrity_check"), QStringList{"ok"});
        const int rows = column(path, "SELECT COUNT(*) FROM Imported").value(0).toInt();
        const QStringList undone = column(path, "SELECT Undone FROM Vek_UndoHistory");
        QCOMPARE(undone.size(), 1);
        QVERIFY2(rows == (undone.at(0) == QLatin1String("0") ? UndoRows : 0),
                 qPrintable(when + QStringLiteral(": %1 rows, undone %2").arg(rows).arg(undone.at(0))));
        if (rows == 0)
            ++undoneAtKill;
        QFile::remove(BookLock::lockPath(path));
    }
    qInfo("%d of %d kills found the import undone", undoneAtKill, UndoKills);
}

QTEST_MAIN(TestCrash)
#include "tst_crash.moc"
