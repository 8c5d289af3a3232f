#ifndef UIBANK_H
#define UIBANK_H

#include <QDialog>

#include "store/database.h"
#include "ui_uibank.h"

// Adds a bank branch (new mode) or changes one (modify mode), with the
// bank's logo picture.
class Bank : public QDialog
{
    Q_OBJECT
public:
    explicit Bank(QWidget *parent = nullptr);
    Bank(QWidget *parent, int id);

    void interface();
    bool strSqlExec() const { return flag; }

private slots:
    void on_tBtn_browser_clicked();
    void on_pBtn_saveAndClose_clicked();
    void on_pBtn_cancel_clicked();

protected:
    void changeEvent(QEvent *event) override;

private:
    void setup();

    Ui::Bank ui;
    Database dataBase;
    int mode = 0;
    int bankId = 0;
    bool flag = true;
};

#endif
