#ifndef UIPERSON_H
#define UIPERSON_H

#include <QDialog>
#include <QStringList>

#include "store/database.h"
#include "ui_uiperson.h"

// Adds a person (new mode) or changes a person's name and relationship
// (modify mode). strSqlExec() answers the result of the store call.
class person : public QDialog
{
    Q_OBJECT
public:
    explicit person(QWidget *parent = nullptr);
    person(QWidget *parent, int id);

    void initerface();
    bool strSqlExec() const { return outcome; }

private slots:
    void on_pBtn_saveAndClose_clicked();
    void on_pBtn_cancel_clicked();

protected:
    void changeEvent(QEvent *event) override;

private:
    void setup();

    Ui::person ui;
    Database dataBase;
    QStringList names;
    QStringList relations;
    int mode = 0;
    int personId = 0;
    bool outcome = false;
};

#endif
