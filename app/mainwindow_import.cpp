// File > Import: records from a text file into the shown account.
#include <QFile>
#include <QStatusBar>
#include <memory>

#include "app/uimainwindow.h"
#include "import/importrun.h"
#include "support/msgbox.h"

void MainWindow::doImport()
{
    if (session.refusesWrites(this))
        return;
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

    ImportRun::Outcome outcome;
    int imported = 0;
    int skipped = 0;
    QStringList refusals;
    {
        ImportRun run(currentAccount, currentAccountType, log);
        importRun = &run;
        outcome = run.file(file);
        importRun = nullptr;
        imported = run.imported;
        skipped = run.skipped;
        refusals = run.firstRefusals;
    }

    if (outcome.notUtf8Line > 0) {
        statusBar()->showMessage(tr("Importing data failed"));
        MsgBox::critical(this, tr("Import Data"),
                         tr("\nLine %1 of the file is not UTF-8 text, nothing was imported!\nSave the file as "
                            "UTF-8 text and import it again.")
                             .arg(outcome.notUtf8Line));
        return;
    }

    modelBill.setQuery(currentAccount, currentAccountType);
    showaccrec(0);
    if (outcome.stoppedAtLine > 0) {
        statusBar()->showMessage(tr("Importing data failed"));
        MsgBox::critical(this, tr("Import Data"),
                         tr("\nThe book could not be written at line %1 (%2), nothing was imported!")
                             .arg(QString::number(outcome.stoppedAtLine), outcome.reason));
        return;
    }
    statusBar()->showMessage(tr("Importing data to complete ..."));
    if (!outcome.saved) {
        MsgBox::critical(this, tr("Import Data"),
                         tr("\nThe imported records could not be saved (%1), nothing was imported!")
                             .arg(outcome.reason));
        return;
    }
    QString report =
        tr("\nImported %1 lines, skipped %2 lines.").arg(QString::number(imported), QString::number(skipped));
    if (skipped > 0) {
        for (const QString &refusal : refusals)
            report += QLatin1Char('\n') + refusal;
        if (skipped > refusals.size())
            report += tr("\n... and %1 more.").arg(skipped - refusals.size());
        report += tr("\nThe file debug.log names each skipped line.");
    }
    MsgBox::information(this, tr("Import Data"), report);
}

bool MainWindow::process_line(const QString &line)
{
    // A line on its own (outside doImport) gets a run of its own.
    std::unique_ptr<ImportRun> own;
    if (!importRun)
        own = std::make_unique<ImportRun>(currentAccount, currentAccountType, log);
    return (importRun ? importRun : own.get())->line(line);
}
