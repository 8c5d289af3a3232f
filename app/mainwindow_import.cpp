// File > Import: the import wizard, and the rows it stored shown in the window.
#include <QFileInfo>
#include <QStatusBar>
#include <initializer_list>
#include <memory>

#include "app/uimainwindow.h"
#include "import/importrun.h"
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
            while (model->canFetchMore())
                model->fetchMore();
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
    wizard.run();
}

bool MainWindow::process_line(const QString &line)
{
    // A line on its own (outside doImport) gets a run of its own.
    std::unique_ptr<ImportRun> own;
    if (!importRun)
        own = std::make_unique<ImportRun>(currentAccount, currentAccountType, log);
    return (importRun ? importRun : own.get())->line(line);
}
