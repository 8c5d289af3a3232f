#include "import/importrun.h"

#include <QFileDialog>
#include <QTextStream>

#include "log/logfile.h"

ImportRun::ImportRun(const QString &table, int type, Logfile &log)
    : table(table)
    , type(type)
    , log(log)
{
}

RecordBatch &ImportRun::writer()
{
    if (!batch)
        batch = std::make_unique<RecordBatch>(table, type);
    return *batch;
}

bool ImportRun::line(const QString &text)
{
    if (text.isEmpty()) {
        log.debug(tr("Importing data is empty"));
        return false;
    }
    QStringList parts = text.split(QLatin1Char('|'));
    if (parts.size() != 48) {
        log.debug(tr("Importing data content problem:%1 size:%2").arg(text, QString::number(parts.size())));
        return false;
    }

    auto category = categories.constFind(parts.at(1));
    if (category == categories.constEnd())
        category = categories.insert(parts.at(1), store.itemidaction(parts.at(1)).value(0));
    parts[1] = category.value();

    if (!writer().insert(parts)) {
        log.debug(tr("Inserting data problem:%1").arg(text));
        return false;
    }
    return true;
}

ImportRun::Outcome ImportRun::file(QIODevice &device)
{
    Outcome outcome;
    // All lines go in one transaction: one commit instead of one per row.
    SqlTransaction transaction;
    const bool inTransaction = transaction.isActive();
    batch.reset();
    writer();
    QTextStream in(&device);
    in.setEncoding(QStringConverter::Utf8);
    int lineNumber = 0;
    while (!in.atEnd()) {
        ++lineNumber;
        if (line(in.readLine()))
            ++imported;
        else
            ++skipped;
        // SQLite has thrown the whole transaction away (a full disk, a write
        // error): every further line would be committed on its own.
        if (inTransaction && transaction.lost()) {
            transaction.rollback();
            outcome.stoppedAtLine = lineNumber;
            outcome.reason = batch->error().isEmpty() ? tr("the book could not be written") : batch->error();
            log.debug(tr("Importing data stopped at line %1, the book kept none of it:%2")
                          .arg(QString::number(lineNumber), outcome.reason));
            return outcome;
        }
    }
    outcome.saved = !inTransaction || transaction.commit();
    // The account's stored balance follows the rows as they now stand.
    batch.reset();
    if (!outcome.saved) {
        outcome.reason = transaction.error();
        log.debug(tr("Importing data could not be committed:%1").arg(outcome.reason));
    }
    return outcome;
}

namespace {
ImportFile::Chooser &chooserHook()
{
    static ImportFile::Chooser hook;
    return hook;
}
}

void ImportFile::setChooser(const Chooser &chooser)
{
    chooserHook() = chooser;
}

QString ImportFile::choose(QWidget *parent)
{
    if (chooserHook())
        return chooserHook()(parent);
    return QFileDialog::getOpenFileName(parent, QObject::tr("Import Data"), QString(),
                                        QObject::tr("Book text file (*.txt)"));
}
