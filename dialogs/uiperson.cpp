/*
 * Adds a person, or, when built with an ID, changes that person's name and relationship. Setup
 * loads the known names and relationships from the database, fills the relationship list and, when
 * editing, shows the stored record. Saving trims and checks the input and refuses a name already
 * in the list. It then calls personnew or personmodify and keeps that call's result for strSqlExec
 * before accepting. Cancelling closes without a store call.
 */
#include "dialogs/uiperson.h"

#include <QEvent>

#include "support/msgbox.h"

person::person(QWidget *parent)
    : QDialog(parent)
{
    setup();
}

// Mode 1 makes initerface load this ID's record and makes saving call personmodify instead of
// personnew.
person::person(QWidget *parent, int id)
    : QDialog(parent)
    , mode(1)
    , personId(id)
{
    setup();
}

void person::setup()
{
    // The form has to exist before initerface fills its relationship box.
    ui.setupUi(this);
    names = dataBase.accpersonlist();
    relations = dataBase.accrelationlist();
    initerface();
}

void person::initerface()
{
    ui.cbox_relation->addItems(relations);
    if (mode != 1)
        return;
    const QStringList record = dataBase.person(personId);
    // The record's field 1 is the name and field 2 the relationship, so a shorter record leaves
    // the fields blank.
    if (record.size() < 3)
        return;
    ui.ledit_name->setText(record.at(1));
    // findText gives -1 for a relationship not in the list, which leaves no item chosen.
    ui.cbox_relation->setCurrentIndex(ui.cbox_relation->findText(record.at(2), Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void person::on_pBtn_saveAndClose_clicked()
{
    const QString name = ui.ledit_name->text().trimmed();
    const QString relation = ui.cbox_relation->currentText().trimmed();
    // The trimmed name is shown again, so the field matches what gets stored.
    ui.ledit_name->setText(name);
    if (name.isEmpty()) {
        MsgBox::information(this, tr("Information"), tr("\nName input field can not be empty!"));
        ui.ledit_name->setFocus();
        return;
    }
    if (relation.isEmpty()) {
        MsgBox::information(this, tr("Information"),
                            tr("\nYou must specify the relationship between the person and you!"));
        ui.cbox_relation->setFocus();
        return;
    }
    if (names.contains(name)) {
        MsgBox::information(this, tr("Information"), tr(" \nTo have the same full name"));
        return;
    }
    outcome = mode == 0 ? dataBase.personnew(name, relation) : dataBase.personmodify(name, relation, personId);
    accept();
}

void person::on_pBtn_cancel_clicked()
{
    close();
}

void person::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ui.retranslateUi(this);
}
