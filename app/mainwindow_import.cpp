// Importing records from a text file into the shown account.
#include <QFile>
#include <QStatusBar>
#include <QTextStream>
#include <memory>

#include "support/msgbox.h"
#include "app/uimainwindow.h"
#include "import/importrun.h"

void MainWindow::doImport()
{
    if (currentAccount.isEmpty()) {
        MsgBox::critical(this, tr("Error"), tr("\nNeed to select account to import the data!"));
        return;
    }
    const QString path = ImportFile::choose(this);
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        MsgBox::critical(this, tr("Error"), tr("\nOpen the book text file error!"));
        return;
    }

    // All lines go in one transaction: one commit instead of one per row.
    SqlTransaction transaction;
    const bool inTransaction = transaction.isActive();
    ImportRun run(currentAccount, currentAccountType);
    importRun = &run;
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    int lineNumber = 0;
    bool lost = false;
    while (!in.atEnd()) {
        ++lineNumber;
        if (process_line(in.readLine()))
            ++run.imported;
        else
            ++run.skipped;
        // SQLite has thrown the whole transaction away (a full disk, a write
        // error): every further line would be committed on its own.
        if (inTransaction && transaction.lost()) {
            lost = true;
            break;
        }
    }
    importRun = nullptr;

    if (lost) {
        transaction.rollback();
        const QString reason = run.writer.error().isEmpty() ? tr("the book could not be written")
                                                            : run.writer.error();
        log.debug(tr("Importing data stopped at line %1, the book kept none of it:%2")
                      .arg(QString::number(lineNumber), reason));
        modelBill.setQuery(currentAccount, currentAccountType);
        showaccrec(0);
        statusBar()->showMessage(tr("Importing data failed"));
        MsgBox::critical(this, tr("Import Data"),
                         tr("\nThe book could not be written at line %1 (%2), nothing was imported!")
                             .arg(QString::number(lineNumber), reason));
        return;
    }

    statusBar()->showMessage(tr("Importing data to complete ..."));
    const bool saved = !inTransaction || transaction.commit();
    modelBill.setQuery(currentAccount, currentAccountType);
    showaccrec(0);
    if (!saved) {
        log.debug(tr("Importing data could not be committed:%1").arg(transaction.error()));
        MsgBox::critical(this, tr("Import Data"),
                         tr("\nThe imported records could not be saved (%1), nothing was imported!")
                             .arg(transaction.error()));
        return;
    }
    QString report = tr("\nImported %1 lines, skipped %2 lines.")
                         .arg(QString::number(run.imported), QString::number(run.skipped));
    if (run.skipped > 0)
        report += tr("\nThe file debug.log names each skipped line.");
    MsgBox::information(this, tr("Import Data"), report);
}

bool MainWindow::process_line(const QString &line)
{
    if (line.isEmpty()) {
        log.debug(tr("Importing data is empty"));
        return false;
    }
    QStringList parts = line.split(QLatin1Char('|'));
    if (parts.size() != 48) {
        log.debug(tr("Importing data content problem:%1 size:%2").arg(line, QString::number(parts.size())));
        return false;
    }

    // A line on its own (outside doImport) gets a run of its own.
    std::unique_ptr<ImportRun> own;
    if (!importRun)
        own = std::make_unique<ImportRun>(currentAccount, currentAccountType);
    ImportRun &run = importRun ? *importRun : *own;

    auto category = run.categories.constFind(parts.at(1));
    if (category == run.categories.constEnd())
        category = run.categories.insert(parts.at(1), dataBase.itemidaction(parts.at(1)).value(0));
    parts[1] = category.value();

    if (!run.writer.insert(parts)) {
        log.debug(tr("Inserting data problem:%1").arg(line));
        return false;
    }
    return true;
}
