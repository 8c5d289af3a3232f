#ifndef UIITEMOFINEXP_H
#define UIITEMOFINEXP_H

#include <QDialog>
#include <QStringList>

#include "log/logfile.h"
#include "store/database.h"
#include "ui_uiitemofinexp.h"

// Adds an expense group, an income group or a subcategory (new mode), or
// renames a category and moves it into another group (modify mode). The
// result of the store call is answered by sfflag().
class itemofinexp : public QDialog
{
    Q_OBJECT
public:
    explicit itemofinexp(QWidget *parent = nullptr);
    itemofinexp(QWidget *parent, int id);

    void interface();
    bool sfflag() const { return flag; }

private slots:
    void on_rBtn_exp_toggled(bool checked);
    void on_rBtn_in_toggled(bool checked);
    void on_rBtn_beSub_toggled(bool checked);
    void on_pBtn_saveAndClose_clicked();
    void on_pBtn_cancel_clicked();

protected:
    void changeEvent(QEvent *event) override;

private:
    void setup();

    Ui::itemofinexp ui;
    Database dataBase;
    Logfile log;
    QStringList items;
    int mode = 0;
    int itemId = 0;
    int kind = 1; // 0 expense group, 1 income group, 2 subcategory
    bool flag = true;
};

#endif
