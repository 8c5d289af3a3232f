#ifndef UIAUDIT_H
#define UIAUDIT_H

#include <QDialog>
#include <QStringList>

#include "log/logfile.h"
#include "store/database.h"
#include "ui_uiaudit.h"

// Account verification: shows an account's computed balance, takes the
// balance really available and hands back one adjustment record (long-form
// field list) that books the difference.
class Audit : public QDialog, private Ui::Audit
{
    Q_OBJECT
public:
    Audit(QWidget *parent, const QString &account);
    ~Audit() override;

    void initface();
    QStringList strSqlExec() const { return adjustList; }

    // Connected to currentTextChanged: the toolkit has no text-carrying
    // currentIndexChanged signal any more.
    void on_cBox_acc_currentIndexChanged(const QString &name);

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void on_pBtn_saveAndClose_clicked();
    void on_pBtn_cancel_clicked();

private:
    QStringList adjustList;
    QString auditAccount;
    int auditAccountType = 99;
    QStringList accNames;
    QStringList accTypeIds;
    QStringList persons;
    double bookBalance = 0;
    double countedBalance = 0;

    Database dataBase;
    Logfile log;
};

#endif
