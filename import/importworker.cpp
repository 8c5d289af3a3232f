/*
 * Runs each read or store job on a new QThread. Before starting, the worker waits for and deletes
 * the previous thread and clears the cancel flag that the job loops poll. Each job opens its own
 * book connection through WorkerConnection, scoped so that it is closed and removed before the
 * final signal goes out. runRead checks every row against the account and sends rows in batches,
 * with throttled progress. runStore hands the source to BankImport::store, which polls the same
 * cancel flag.
 */
#include "import/importworker.h"

#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QThread>

#include "store/booksafety.h"
#include "support/vectorstate.h"

namespace {

// A connection of the worker thread's own to the book: made on that thread,
// closed and removed when the job ends.
class WorkerConnection
{
public:
    explicit WorkerConnection(const QString &bookPath)
        : name(QStringLiteral("import-%1").arg(quintptr(QThread::currentThread()), 0, 16))
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(bookPath);
        if (!db.open())
            failure = db.lastError().text();
        else if (!BookSafety::applyDurability(db, &failure) && failure.isEmpty())
            failure = QCoreApplication::translate("ImportWorker", "the book could not be prepared for writing");
    }
    ~WorkerConnection()
    {
        // The handle from database(name, false) is a temporary that is gone before removeDatabase
        // runs, so no copy of the connection is left in use.
        QSqlDatabase::database(name, false).close();
        QSqlDatabase::removeDatabase(name);
    }
    WorkerConnection(const WorkerConnection &) = delete;
    WorkerConnection &operator=(const WorkerConnection &) = delete;

    const QString name;
    QString failure;
};

// Progress at most every few milliseconds: a signal per row would flood the
// window's event queue.
class Throttle
{
public:
    Throttle() { clock.start(); }
    bool due()
    {
        // At most one progress signal per 50 ms, so about 20 a second however fast rows come.
        if (clock.elapsed() < 50)
            return false;
        clock.restart();
        return true;
    }

private:
    QElapsedTimer clock;
};

} // namespace

ImportWorker::ImportWorker(QObject *parent)
    : QObject(parent)
{
    // Registering these types lets them travel in queued signals from the worker thread to the
    // window's thread.
    qRegisterMetaType<ImportRow>();
    qRegisterMetaType<QList<ImportRow>>();
    qRegisterMetaType<BankImport::Outcome>();
}

ImportWorker::~ImportWorker()
{
    // Cancel first so the job's loop ends and wait returns; the thread must not be deleted while
    // it still runs.
    cancel();
    if (thread)
        thread->wait();
    delete thread;
}

bool ImportWorker::isRunning() const
{
    return thread && thread->isRunning();
}

void ImportWorker::cancel()
{
    cancelled = true;
}

void ImportWorker::wait()
{
    if (thread)
        thread->wait();
    // The signals queued by the job reach their receivers.
    QCoreApplication::sendPostedEvents();
}

void ImportWorker::start(std::function<void()> job)
{
    // Only one job runs at a time: the previous thread must end before it is deleted.
    if (thread) {
        thread->wait();
        delete thread;
    }
    // Cleared before the new thread starts, so a cancel of the previous job does not stop this
    // one.
    cancelled = false;
    thread = QThread::create([job = std::move(job)] {
        VectorState::clearUpper();
        job();
    });
    thread->setObjectName(QStringLiteral("import"));
    thread->start();
}

void ImportWorker::read(const ImportRequest &request)
{
    start([this, request] { runRead(request); });
}

void ImportWorker::store(const ImportRequest &request, const QHash<int, bool> &choices)
{
    start([this, request, choices] { runStore(request, choices); });
}

void ImportWorker::runRead(const ImportRequest &request)
{
    QString problem;
    QStringList unmatched;
    {
        WorkerConnection connection(request.bookPath);
        problem = connection.failure;
        if (problem.isEmpty()) {
            BankImport checker(connection.name, request.account);
            for (auto it = request.categories.cbegin(); it != request.categories.cend(); ++it)
                checker.mapCategory(it.key(), it.value());
            std::unique_ptr<ImportSource> source =
                BankFiles::open(request.path, request.format, request.layout, request.mapping);
            problem = source ? source->problem() : tr("the file could not be opened");
            if (problem.isEmpty()) {
                QList<ImportRow> batch;
                batch.reserve(batchSize);
                Throttle throttle;
                ImportRow row;
                while (!cancelled && source->next(row)) {
                    checker.check(row);
                    batch.append(row);
                    // A fresh row keeps fields set by the previous row from carrying into the
                    // next.
                    row = ImportRow();
                    // With 4500 rows, two batches of 2000 go out here and the last 500 after the
                    // loop.
                    if (batch.size() == batchSize) {
                        emit rowsRead(batch);
                        batch.clear();
                    }
                    if (throttle.due())
                        emit progress(source->position(), source->size());
                }
                if (!batch.isEmpty())
                    emit rowsRead(batch);
                // A source may find the file unreadable only on its way.
                problem = source->problem();
                // Sent unthrottled so that the bar reaches its end.
                emit progress(source->size(), source->size());
                unmatched = checker.unmatchedCategories();
            }
        }
    }
    // The flag tells the receiver whether the rows it got stopped early or are the whole file.
    emit readDone(problem, unmatched, cancelled);
}

void ImportWorker::runStore(const ImportRequest &request, const QHash<int, bool> &choices)
{
    BankImport::Outcome outcome;
    {
        WorkerConnection connection(request.bookPath);
        outcome.reason = connection.failure;
        if (outcome.reason.isEmpty()) {
            BankImport writer(connection.name, request.account);
            for (auto it = request.categories.cbegin(); it != request.categories.cend(); ++it)
                writer.mapCategory(it.key(), it.value());
            std::unique_ptr<ImportSource> source =
                BankFiles::open(request.path, request.format, request.layout, request.mapping);
            outcome.reason = source ? source->problem() : tr("the file could not be opened");
            if (outcome.reason.isEmpty()) {
                Throttle throttle;
                // Storing counts rows, not bytes, so total is 0; the cancel flag lets the store
                // stop partway.
                outcome = writer.store(*source, choices, cancelled, [this, &throttle](int done) {
                    if (throttle.due())
                        emit progress(done, 0);
                });
            }
        }
    }
    emit stored(outcome);
}
