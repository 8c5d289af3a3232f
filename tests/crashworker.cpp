// Test helper: works on the book named on the command line the way the
// program does (lock, journal settings, transactions) until it is killed.
// Each round is an import of ImportRows records into "Imported" (all with
// one time stamp of their own), a transfer from "Cash" to "Bank", or a new
// account; the second argument seeds the names and stamps of this run.
// With "undo" as third argument it imports UndoRows records as one undo step
// (when the book has no step yet) and then undoes and redoes it in turn.
#include <QCoreApplication>
#include <QDateTime>
#include <QSqlDatabase>
#include <QTextStream>

#include "store/booklock.h"
#include "store/booksafety.h"
#include "store/database.h"
#include "store/recordbatch.h"
#include "store/undohistory.h"
#include "testsupport.h"

namespace {
constexpr int ImportRows = 200;
constexpr int UndoRows = 5000;

int undoForever(QTextStream &out)
{
    if (UndoHistory::steps().isEmpty()) {
        UndoStep step(QStringLiteral("Import"));
        RecordBatch batch(QStringLiteral("Imported"), 0);
        bool ok = batch.ready();
        for (int row = 0; ok && row < UndoRows; ++row) {
            QStringList fields = longRecord(QStringLiteral("2030-01-01 00:00:00"), 23, QString::number(row % 7 + 1),
                                            QStringLiteral("0"), QStringLiteral("Imported"), -1);
            fields[10] = fields[21] = QStringLiteral("0");
            ok = batch.insert(fields);
        }
        if (!ok || !step.commit()) {
            out << "import refused" << Qt::endl;
            return 1;
        }
    }
    out << "working" << Qt::endl;
    for (;;) {
        const bool undoing = !UndoHistory::undoLabel().isEmpty();
        if ((undoing ? UndoHistory::undo() : UndoHistory::redo()) != UndoHistory::Result::Done) {
            out << "undo refused" << Qt::endl;
            return 1;
        }
    }
}
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QString path = app.arguments().value(1);
    const int seed = app.arguments().value(2).toInt();
    QTextStream out(stdout);

    BookLock lock(path);
    if (lock.acquire() != BookLock::Result::Taken) {
        out << "refused: " << lock.problem() << Qt::endl;
        return 1;
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    db.setDatabaseName(path);
    if (!db.open() || !BookSafety::applyDurability(db)) {
        out << "cannot open" << Qt::endl;
        return 1;
    }
    if (app.arguments().value(3) == QLatin1String("undo"))
        return undoForever(out);
    out << "working" << Qt::endl;

    Database store;
    const QDateTime base(QDate(2030, 1, 1), QTime(0, 0));
    for (int round = 0;; ++round) {
        const QString stamp =
            base.addSecs(qint64(seed) * 100000 + round).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        switch (round % 3) {
        case 0: {
            SqlTransaction transaction;
            RecordBatch batch(QStringLiteral("Imported"), 0);
            bool ok = batch.ready();
            for (int row = 0; ok && row < ImportRows; ++row) {
                QStringList fields = longRecord(stamp, 23, QString::number(row % 7 + 1), QStringLiteral("0"),
                                                QStringLiteral("Imported"), -1);
                fields[10] = fields[21] = QStringLiteral("0");
                ok = batch.insert(fields);
            }
            if (!ok || !transaction.commit())
                out << "import refused: " << (ok ? transaction.error() : batch.error()) << Qt::endl;
            break;
        }
        case 1:
            if (store.transfer({stamp, QString::number(round % 50 + 1), QStringLiteral("Cash"),
                                QStringLiteral("Bank"), QStringLiteral("Ann"), QStringLiteral("move")})
                != 1)
                out << "transfer refused" << Qt::endl;
            break;
        default: {
            SqlTransaction transaction;
            if (!addAccount(QStringLiteral("Acc_%1_%2").arg(seed).arg(round), 0) || !transaction.commit())
                out << "account refused" << Qt::endl;
            break;
        }
        }
    }
}
