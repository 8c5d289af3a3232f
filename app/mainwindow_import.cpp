// File > Import: the import wizard, and the rows it stored shown in the window.
#include <QFileInfo>
#include <QStatusBar>
#include <initializer_list>
#include <memory>

#include "app/uimainwindow.h"
#include "import/importrun.h"
#include "import/importpreviewmodel.h"
#include "import/importwizard.h"
#include "store/undohistory.h"
#include "support/msgbox.h"

void MainWindow::doImport()
{
    if (session.refusesWrites(this))
        return;
    const QString path = ImportFile::choose(this);
    if (path.isEmpty() || !QFileInfo(path).isFile() || !QFileInfo(path).isReadable()) {
        MsgBox::critical(this, tr("Error"), tr("\nOpen the book text file error!"));
        return;
    }

    ImportWizard wizard(this, db.databaseName(), path, currentAccount);
    connect(&wizard, &ImportWizard::storingStarts, this, [this] {
        // A model that has not fetched all its rows holds a read of the book
        // open, and the worker could not commit while it does.
        for (QSqlQueryModel *model : std::initializer_list<QSqlQueryModel *>{&modelBill, &modelItem, &modelPerson,
                                                                             &modelOrgan}) {
            // (A model without a query says it can fetch more and fetches nothing.)
            while (model->canFetchMore()) {
                const int before = model->rowCount();
                model->fetchMore();
                if (model->rowCount() == before)
                    break;
            }
        }
    });
    connect(&wizard, &ImportWizard::imported, this, [this](const QString &account) {
        // The account the rows went to is shown with them; the tree's
        // balances, the header and the reports follow the book.
        if (account != currentAccount) {
            currentAccount = account;
            currentAccountType = dataBase.acctypeId(account);
        }
        showBookAfterUndo();
        UndoHistory::notifyChanged();
        statusBar()->showMessage(tr("Importing data to complete ..."));
    });
    connect(&wizard, &ImportWizard::readFailed, this, [this](int notUtf8Line, const QString &problem) {
        statusBar()->showMessage(tr("Importing data failed"));
        log.debug(notUtf8Line > 0 ? tr("Importing data refused, line %1 is not UTF-8 text").arg(notUtf8Line)
                                  : tr("Importing data refused:%1").arg(problem));
    });
    connect(&wizard, &ImportWizard::storeFailed, this, [this](const QString &reason) {
        statusBar()->showMessage(tr("Importing data failed"));
        log.debug(tr("Importing data could not be committed:%1").arg(reason));
    });
    wizard.run();
    if (!wizard.stored())
        return;
    // debug.log names each refused row with its reason.
    const ImportPreviewModel &rows = *wizard.previewModel();
    for (int i = 0; i < rows.rowCount(); ++i) {
        const ImportRow &row = rows.row(i);
        if (!row.problem.isEmpty())
            log.debug(tr("Importing line %1 skipped:%2").arg(QString::number(row.line), row.problem));
    }
}

bool MainWindow::process_line(const QString &line)
{
    // A line on its own (outside doImport) gets a run of its own.
    std::unique_ptr<ImportRun> own;
    if (!importRun)
        own = std::make_unique<ImportRun>(currentAccount, currentAccountType, log);
    return (importRun ? importRun : own.get())->line(line);
}
