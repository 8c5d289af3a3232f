#ifndef UISELECTACCOUNT_H
#define UISELECTACCOUNT_H

#include <QDialog>
#include <QStringListModel>

#include "store/database.h"
#include "ui_uiselectaccount.h"

// The account chooser of the reports: every account of the book in a list in
// which each click toggles one row.
class Selectaccount : public QDialog, private Ui::Selectaccount
{
    Q_OBJECT
public:
    explicit Selectaccount(QWidget *parent = nullptr);

    // The names the user selected, in selection order.
    QStringList strSqlExec() const { return selected; }

private slots:
    void on_pBtn_OK_clicked();
    void on_pBtn_Cancel_clicked();

private:
    Database dataBase;
    QStringListModel model;
    QStringList selected;
};

#endif
