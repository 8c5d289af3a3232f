/*
 * Adds an expense group, an income group or a subcategory, or, when built with an id, loads one
 * category and moves it into another group. Both constructors run setup(), which builds the
 * widgets, loads the group list and lets interface() fill the form. The radio buttons set kind,
 * and saving picks the store call by kind in new mode; in modify mode it only ever calls
 * itemmove(). The store result is kept in flag for sfflag(), and the dialog is accepted whatever
 * the result.
 */
#include "dialogs/uiitemofinexp.h"

#include <QEvent>

#include "support/msgbox.h"

namespace {

// The lowest ID of the categories a user may change (the category list).
const int firstUserCategory = 17;

} // namespace

itemofinexp::itemofinexp(QWidget *parent)
    : QDialog(parent)
{
    setup();
}

itemofinexp::itemofinexp(QWidget *parent, int id)
    : QDialog(parent)
    , mode(1)
    , itemId(id)
{
    setup();
}

void itemofinexp::setup()
{
    log.set(Logfile::Console);
    ui.setupUi(this);
    items = dataBase.itemofinexplist(1);
    interface();
}

void itemofinexp::interface()
{
    ui.cBox_depItem->addItems(items);
    // Disabled in both modes; only save-and-close is offered.
    ui.pBtn_saveAndNew->setEnabled(false);
    if (mode != 1)
        return;
    // IDs below firstUserCategory never load a record, so their fields stay empty and all radio
    // buttons stay enabled.
    const QStringList record = itemId >= firstUserCategory ? dataBase.iteminfo(itemId) : QStringList();
    // Positions used: 2 name, 4 description, 5 income flag ("1" for income), 7 the group the
    // category belongs to.
    if (record.size() < 8)
        return;
    ui.lEdit_itemName->setText(record.at(2));
    ui.lEdit_itemDec->setText(record.at(4));
    if (record.at(5) == QLatin1String("1"))
        ui.rBtn_in->setChecked(true);
    else
        ui.rBtn_exp->setChecked(true);
    const QString head = record.at(7);
    // A substring match: the first entry containing the group name is selected, which may be a
    // longer name that contains it.
    for (int i = 0; i < ui.cBox_depItem->count(); ++i) {
        if (ui.cBox_depItem->itemText(i).contains(head)) {
            ui.cBox_depItem->setCurrentIndex(i);
            break;
        }
    }
    // A name that differs from its group marks a subcategory; checking the button also sets kind
    // to 2 through its toggle handler.
    if (record.at(2) != head)
        ui.rBtn_beSub->setChecked(true);
    // Income and expense are fixed in modify mode; only the subcategory choice leads to a save.
    ui.rBtn_in->setEnabled(false);
    ui.rBtn_exp->setEnabled(false);
}

void itemofinexp::on_rBtn_exp_toggled(bool checked)
{
    if (checked)
        kind = 0;
}

void itemofinexp::on_rBtn_in_toggled(bool checked)
{
    if (checked)
        kind = 1;
}

void itemofinexp::on_rBtn_beSub_toggled(bool checked)
{
    if (checked)
        kind = 2;
}

void itemofinexp::on_pBtn_saveAndClose_clicked()
{
    const QString name = ui.lEdit_itemName->text().trimmed();
    ui.lEdit_itemName->setText(name);
    if (name.isEmpty()) {
        MsgBox::information(this, tr("Information"), tr("\nCategory Name is empty"));
        ui.lEdit_itemName->setFocus();
        return;
    }
    const QString description = ui.lEdit_itemDec->text().trimmed();
    ui.lEdit_itemDec->setText(description);
    if (description.isEmpty()) {
        MsgBox::information(this, tr("Information"), tr("\nCategory Description is empty"));
        ui.lEdit_itemDec->setFocus();
        return;
    }

    if (mode == 0) {
        switch (kind) {
        case 0:
            flag = dataBase.itemdec(name, description);
            if (!flag)
                log.debug(tr("insert exp item failed"));
            break;
        case 1:
            flag = dataBase.iteminc(name, description);
            if (!flag)
                log.debug(tr("insert income item failed"));
            break;
        default: {
            // Seven entries: the chosen group, "0", the name, an empty entry, the description,
            // another empty entry and "true".
            const QStringList entry = {ui.cBox_depItem->currentText(), QStringLiteral("0"), name, QString(),
                                       description, QString(), QStringLiteral("true")};
            flag = dataBase.itemfrom(entry);
            if (!flag)
                log.debug(tr("insert sub item failed"));
            break;
        }
        }
    } else {
        // The rows below the user categories (the root and the system
        // categories) are never renamed or moved.
        QStringList record = itemId >= firstUserCategory ? dataBase.iteminfo(itemId) : QStringList();
        // Without the subcategory choice or a loaded record nothing is written and flag is false.
        if (kind == 2 && record.size() >= 8) {
            // The typed name and description replace the stored ones, so a
            // rename is written together with the move.
            record.removeLast();
            record[2] = name;
            record[4] = description;
            record << ui.cBox_depItem->currentText();
            flag = dataBase.itemmove(record);
            if (!flag)
                log.debug(tr("modify item failed"));
        } else {
            flag = false;
        }
    }
    // Accepted even when flag is false; the caller has to check sfflag().
    accept();
}

void itemofinexp::on_pBtn_cancel_clicked()
{
    close();
}

void itemofinexp::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ui.retranslateUi(this);
}
