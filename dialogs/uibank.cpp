/*
 * Adds a bank branch or, when built with an id, loads that branch and changes it. Both
 * constructors run setup(), which builds the widgets and lets interface() fill them in modify
 * mode. Saving trims and checks the name and address, writes or updates the logo row and then the
 * bank row, and records the store result in flag, which the caller reads through strSqlExec(). The
 * dialog is accepted whatever that result is.
 */
#include "dialogs/uibank.h"

#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QIcon>

#include "support/msgbox.h"

Bank::Bank(QWidget *parent)
    : QDialog(parent)
{
    setup();
}

Bank::Bank(QWidget *parent, int id)
    : QDialog(parent)
    , mode(1)
    , bankId(id)
{
    setup();
}

void Bank::setup()
{
    ui.setupUi(this);
    interface();
}

void Bank::interface()
{
    if (mode != 1)
        return;
    const QStringList record = dataBase.bankinfo(bankId);
    // Positions used: 1 name, 2 logo id, 3 address, 4 telephone, 5 contact; a shorter record
    // leaves every field empty.
    if (record.size() < 6)
        return;
    ui.ledit_bankname->setText(record.at(1));
    ui.ledit_add->setText(record.at(3));
    ui.ledit_tel->setText(record.at(4));
    ui.ledit_contact->setText(record.at(5));
    QPixmap logo;
    // The logo is shown only when the store delivers a picture for the stored logo id.
    if (dataBase.banklogo(&logo, Database::intOf(record.at(2))))
        ui.lab_logopic->setPixmap(logo);
}

void Bank::on_tBtn_browser_clicked()
{
    const QString file = QFileDialog::getOpenFileName(this, tr("Organization Logo"), QDir::currentPath(),
                                                      tr("Logo file(*.png)"));
    if (file.isEmpty())
        return;
    // The picture is scaled to 32x32 and stays only on the label until saving reads it back from
    // there.
    ui.lab_logopic->setPixmap(QIcon(file).pixmap(32, 32, QIcon::Normal, QIcon::Off));
}

void Bank::on_pBtn_saveAndClose_clicked()
{
    const QString name = ui.ledit_bankname->text().trimmed();
    const QString address = ui.ledit_add->text().trimmed();
    const QString telephone = ui.ledit_tel->text().trimmed();
    const QString contact = ui.ledit_contact->text().trimmed();

    // The trimmed text is written back, so the user sees exactly what gets saved.
    ui.ledit_bankname->setText(name);
    if (name.isEmpty()) {
        MsgBox::information(this, tr("Information"), tr("\nBank Name input field is empty!"));
        ui.ledit_bankname->setFocus();
        return;
    }
    ui.ledit_add->setText(address);
    if (address.isEmpty()) {
        MsgBox::information(this, tr("Information"), tr("\nBank address input field is empty!"));
        ui.ledit_add->setFocus();
        return;
    }

    // In modify mode this also counts the logo loaded from the store, so an unchanged logo is
    // written again.
    const bool hasPicture = !ui.lab_logopic->pixmap().isNull();
    if (mode == 1) {
        // A branch removed meanwhile has nothing left to change.
        const QStringList record = dataBase.bankinfo(bankId);
        flag = record.size() >= 6;
        if (flag) {
            int logoId = Database::intOf(record.at(2));
            // A bank that had no logo row gets one for the newly chosen picture.
            if (logoId < 0) {
                if (hasPicture)
                    logoId = dataBase.logoadd(ui.lab_logopic->pixmap(), name);
            } else {
                dataBase.logomodify(ui.lab_logopic->pixmap(), name, logoId);
            }
            flag = dataBase.bankmodify(name, address, telephone, contact, logoId, bankId);
        }
    } else {
        const int logoId = hasPicture ? dataBase.logoadd(ui.lab_logopic->pixmap(), name) : -1;
        flag = dataBase.banknew(name, address, telephone, contact, logoId);
    }
    // Accepted even when flag is false; the caller has to check strSqlExec().
    accept();
}

void Bank::on_pBtn_cancel_clicked()
{
    close();
}

void Bank::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ui.retranslateUi(this);
}
