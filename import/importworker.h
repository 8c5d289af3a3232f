#ifndef IMPORTWORKER_H
#define IMPORTWORKER_H

#include <QHash>
#include <QList>
#include <QObject>
#include <QStringList>
#include <atomic>

#include "import/bankrows.h"

class QThread;

// What an import reads and where it goes.
struct ImportRequest {
    QString bookPath;  // the book file, opened on a connection of the worker's own
    QString account;   // the account the rows go to
    QString path;      // the file read
    ImportFormat format = ImportFormat::Unknown;
    CsvLayout layout;
    CsvMapping mapping;
    // Category names of the file → the book's category IDs they go to.
    QHash<QString, int> categories;
};

// Reads and checks the rows of a file, or stores them, on a thread of its
// own with a connection of its own to the book (named, closed and removed
// when the job ends), so the window stays responsive. Results come back by
// queued signals; one job runs at a time. Cancel stops a job: a stored
// import is then taken back whole.
class ImportWorker : public QObject
{
    Q_OBJECT
public:
    explicit ImportWorker(QObject *parent = nullptr);
    // Cancels a job still running and waits for its end.
    ~ImportWorker() override;

    // Reads every row of the file and checks it against the account, for
    // the preview: rowsRead in batches (without the text format's fields),
    // then readDone.
    void read(const ImportRequest &request);
    // Stores the rows of the file; choices (row number → ticked) override
    // whether a row is chosen. stored() at the end.
    void store(const ImportRequest &request, const QHash<int, bool> &choices);
    void cancel();
    bool isRunning() const;
    // Waits until the job (if any) has ended and its signals were sent.
    void wait();

    // How many rows each rowsRead batch holds.
    static constexpr int batchSize = 2000;

signals:
    // While reading: bytes of the file read and in all; while storing: rows
    // stored so far and 0.
    void progress(qint64 done, qint64 total);
    void rowsRead(const QList<ImportRow> &rows);
    // problem: why the file as a whole cannot be read ("" when it was read);
    // unmatched: category names that match none of the book's categories.
    void readDone(const QString &problem, const QStringList &unmatched, bool cancelled);
    void stored(const BankImport::Outcome &outcome);

private:
    void start(std::function<void()> job);
    void runRead(const ImportRequest &request);
    void runStore(const ImportRequest &request, const QHash<int, bool> &choices);

    QThread *thread = nullptr;
    std::atomic_bool cancelled{false};
};

Q_DECLARE_METATYPE(ImportRow)
Q_DECLARE_METATYPE(BankImport::Outcome)

#endif
