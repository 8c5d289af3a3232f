#ifndef UITRANSFER_H
#define UITRANSFER_H

#include <QDialog>
#include <QStringList>

#include "log/logfile.h"
#include "store/database.h"
#include "ui_uitransfer.h"

// Asks for a transfer between two accounts of the book. The request it hands
// back is: date, amount, transfer-out account, transfer-in account, person,
// description; Database::transfer writes it.
class Transfer : public QDialog, private Ui::Transfer
{
    Q_OBJECT
public:
    explicit Transfer(QWidget *parent = nullptr);
    ~Transfer() override;

    void initface();
    QStringList strSqlExec() const { return request; }

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void on_pBtn_saveAndClose_clicked();
    void on_pBtn_cancel_clicked();

private:
    QStringList request;
    QStringList accNames;
    QStringList accTypeIds;
    QStringList persons;

    Database dataBase;
    Logfile log;
};

#endif
