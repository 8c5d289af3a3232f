#ifndef UIADDACCOUNT_H
#define UIADDACCOUNT_H

#include <QDialog>
#include <QStringList>

#include "store/database.h"
#include "ui_uiaddaccount.h"

// The new-account dialog: adapts its fields to the account type, validates
// them and hands over the account property list (18 entries) through
// strSqlExec(); the owner's name travels separately through ownerName().
class addaccount : public QDialog
{
    Q_OBJECT
public:
    explicit addaccount(QWidget *parent = nullptr);

    void initInface();
    QStringList strSqlExec() const { return list; }
    // Name of the chosen owner (empty for the empty entry), for the opening
    // record and the funding transfer.
    QString ownerName() const { return owner; }

    // Connected to currentTextChanged: the combo box has no text-carrying
    // currentIndexChanged signal any more.
    void on_cBox_Bank_currentIndexChanged(const QString &bankname);

private slots:
    void on_cBox_AccType_currentIndexChanged(int index);
    void on_pBtn_OK_clicked();
    void on_pBtn_Cancel_clicked();

protected:
    void changeEvent(QEvent *event) override;

private:
    // Shows message in lab_common and puts the focus on field.
    void refuse(const QString &message, QWidget *field);
    void showTypeHeader(int type);

    Ui::addaccount ui;
    QStringList list;
    QString owner;
    Database dataBase;
};

#endif
