// Searching the records of an account.
#include "app/uimainwindow.h"
#include "dialogs/uifindaccount.h"

void MainWindow::on_pBtn_find_clicked()
{
    findaccount dialog(this);
    dialog.setWindowTitle(tr("Find"));
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString clause = dialog.strSqlExec();
    log.debug(dialog.describe());
    if (!clause.contains(QLatin1String("WHERE")))
        return;
    const QString name = dialog.accountName();
    const int type = dataBase.acctypeId(name);
    modelBill.find(type, clause, dialog.sqlValues());
    currentAccount = name;
    currentAccountType = type;
    showaccrec(1);
}
