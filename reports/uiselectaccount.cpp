/*
 * Fills a list view with the book's account names, less the empty entry that accnamelist puts
 * first, and on OK gathers the display texts of the selected rows before accepting.
 */
#include "reports/uiselectaccount.h"

Selectaccount::Selectaccount(QWidget *parent)
    : QDialog(parent)
{
    setupUi(this);
    QStringList names = dataBase.accnamelist();
    if (!names.isEmpty())
        names.removeFirst();
    model.setStringList(names);
    lView_account->setModel(&model);
}

void Selectaccount::on_pBtn_OK_clicked()
{
    selected.clear();
    const QModelIndexList indexes = lView_account->selectionModel()->selectedIndexes();
    for (const QModelIndex &index : indexes)
        selected << index.data(Qt::DisplayRole).toString();
    accept();
}

void Selectaccount::on_pBtn_Cancel_clicked()
{
    reject();
}
