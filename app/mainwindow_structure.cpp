// New accounts, categories, persons and banks.
#include "app/uimainwindow.h"
#include "store/undohistory.h"

#include <QCoreApplication>
#include <QSignalBlocker>

#include "support/msgbox.h"
#include "app/columnlayout.h"
#include "dialogs/amountcheck.h"
#include "dialogs/uiaddaccount.h"
#include "dialogs/uibank.h"
#include "dialogs/uiitemofinexp.h"
#include "dialogs/uiperson.h"
#include "store/money.h"

namespace {

// The ID in column 0 of the row of index; fallback for no row.
int rowId(const QModelIndex &index, int fallback)
{
    // An invalid index gives the fallback. Otherwise the ID is read from column 0 of the index's
    // row, whichever column was clicked.
    if (!index.isValid())
        return fallback;
    return index.model()->index(index.row(), 0).data().toInt();
}

// Whether a row is chosen; otherwise a box says what to choose.
bool chosen(QWidget *parent, const QModelIndex &index, const QString &what)
{
    if (index.isValid())
        return true;
    // Inside a free function MainWindow::tr is not in scope, so the "MainWindow" context is named
    // explicitly.
    MsgBox::information(parent, QCoreApplication::translate("MainWindow", "Information"), what);
    return false;
}

// The box for a store call that failed for a reason logged in debug.log.
void storeFailed(QWidget *parent, const QString &title)
{
    // Database::failureNote() is appended after the fixed text.
    MsgBox::critical(parent, title,
                     QCoreApplication::translate("MainWindow",
                                                 "\nThe book could not be read or changed! \n Please check program "
                                                 "directory debug.log for error messages")
                         + Database::failureNote());
}

} // namespace

void MainWindow::on_tBtn_AddAcc_clicked()
{
    if (session.refusesWrites(this))
        return;
    addaccount dialog(this);
    dialog.setWindowTitle(tr("Add Account"));
    if (dialog.exec() != QDialog::Accepted)
        return;

    // Fields up to index 17 are read below, so a list with fewer than 18 fields ends the command
    // with nothing written.
    const QStringList r = dialog.strSqlExec();
    if (r.size() < 18)
        return;
    const QString name = r.at(0);
    const QString source = r.at(9);
    const int type = Database::intOf(r.at(3));
    const QString owner = dialog.ownerName();

    // Table, property row and first record belong together: all or nothing.
    QString failure = tr("\nThe account could not be created! \n Please check program directory debug.log for "
                         "error messages");
    bool ok = false;
    {
        UndoStep transaction(tr("New account %1").arg(name));
        ok = transaction.isActive() && dataBase.createAccTable(type, name) && dataBase.insert(r);
        // Types 3 and 4 get only the table and the property row, with no first record.
        if (ok && type != 3 && type != 4) {
            // A transfer moves a positive amount; an opening of 0 is a plain record.
            qint64 opening = 0;
            // opening starts at 0 and holds whatever parseAmount leaves in it; only a value above
            // 0 with a named source takes the transfer branch.
            Money::parseAmount(r.at(10), &opening);
            if (!source.isEmpty() && opening > 0) {
                // The request has the same field order as a Transfer dialog's list: value(2) is
                // the account the money leaves (here the source) and value(3) the account it
                // enters (here the new account).
                const QStringList request = {r.at(11), r.at(10), source, name, owner, tr("Add Open Account Records")};
                // Only 1 is a written pair; every other answer wrote nothing.
                switch (dataBase.transfer(request)) {
                case 1:
                    break;
                case 2:
                    ok = false;
                    failure = tr("\nThe account could not be created: the source of funds %1 does not exist.")
                                  .arg(source);
                    break;
                case 4:
                    ok = false;
                    failure = tr("\nThe account could not be created: a debit and credit account can not be the "
                                 "source of funds.");
                    break;
                // Outcome 0 falls here, as does 3, the account-in-missing answer. ok becomes false
                // and the generic failure text is kept.
                default:
                    ok = false;
                    break;
                }
            } else {
                // The first record is built field by field: 23 values, padded with empty strings
                // to 46, then the account name and "-1", for 48 fields in total. The literal
                // values are passed as they stand.
                QStringList record;
                record << r.at(11) << QStringLiteral("16") << r.at(10) << QStringLiteral("0") << r.at(7)
                       << QStringLiteral("0") << tr("Initial amount") << r.at(17) << QStringLiteral("Unknown")
                       << r.at(9) << QStringLiteral("1") << QStringLiteral("Unknown") << owner << owner
                       << r.at(16) << QString() << r.at(16) << QString() << QString() << QString() << r.at(1)
                       << QStringLiteral("9") << QStringLiteral("9");
                while (record.size() < 46)
                    record << QString();
                record << name << QStringLiteral("-1");
                ok = dataBase.insert(name, type, record);
            }
        }
        // commit runs only when every earlier step succeeded. Otherwise the step goes out of scope
        // at the closing brace without being committed.
        if (ok)
            ok = transaction.commit();
    }

    // failure still holds the generic text unless the transfer answer replaced it, and
    // Database::failureNote() is appended either way.
    if (!ok) {
        log.debug(tr("add account failed"));
        statusBar()->showMessage(tr("add account failed"));
        MsgBox::critical(this, tr("Add Account"), failure + Database::failureNote());
        return;
    }
    // The account menu model is rebuilt and its first entry is shown, so the new account appears.
    // The property lists are refreshed as well.
    modelMenu.clear();
    modelMenu.set();
    showaccmenu(0);
    refreshPropLists();
    log.debug(tr("add account success"));
    statusBar()->showMessage(tr("add account success"));
}

// --- Categories -------------------------------------------------------------

void MainWindow::on_pBtn_inExpNew_clicked()
{
    if (session.refusesWrites(this))
        return;
    itemofinexp dialog(this);
    dialog.setWindowTitle(tr("Add Category"));
    // The step is opened before the dialog, which writes the change itself. The step is committed
    // only when the dialog is accepted and sfflag() is true; in every other case it goes out of
    // scope uncommitted.
    UndoStep step(tr("New category"));
    if (dialog.exec() == QDialog::Accepted && dialog.sfflag() && step.commit())
        ColumnLayout::sortAsShown(tView_itemOfInExp, modelItem);
}

void MainWindow::on_pBtn_inExpModi_clicked()
{
    // The button takes the same path as a double-click on the current row, so both ways refuse
    // writes and ask for a row in the same way.
    on_tView_itemOfInExp_doubleClicked(tView_itemOfInExp->currentIndex());
}

void MainWindow::on_tView_itemOfInExp_doubleClicked(const QModelIndex &index)
{
    if (session.refusesWrites(this))
        return;
    // Without a row the dialog would open the root category.
    if (!chosen(this, index, tr("\nSelect the category to modify in the category list first.")))
        return;
    // chosen has already made sure the index is valid, so the fallback 0 is never used here.
    itemofinexp dialog(this, rowId(index, 0));
    dialog.setWindowTitle(tr("Modify Category"));
    UndoStep step(tr("Modify category"));
    if (dialog.exec() == QDialog::Accepted && dialog.sfflag() && step.commit())
        ColumnLayout::sortAsShown(tView_itemOfInExp, modelItem);
}

void MainWindow::on_pBtn_inExpDel_clicked()
{
    if (session.refusesWrites(this))
        return;
    const QModelIndex index = tView_itemOfInExp->currentIndex();
    if (!chosen(this, index, tr("\nSelect the category to delete in the category list first.")))
        return;
    const int id = rowId(index, 0);
    // Only a category whose field 6 is "1" can be deleted. A short list yields an empty value()
    // and is refused the same way.
    if (dataBase.iteminfo(id).value(6) != QLatin1String("1")) {
        MsgBox::critical(this, tr("Warning"), tr("\nCan not delete the system built-in categories"));
        return;
    }
    int records = 0;
    int children = 0;
    // A negative result means the count failed. A positive result means the category is in use,
    // and records and children say how.
    const int uses = dataBase.itemuses(id, &records, &children);
    if (uses < 0) {
        storeFailed(this, tr("Delete Records Tips"));
        return;
    }
    if (uses > 0) {
        QString text;
        // Only the reasons that apply are added. For example, 3 records and 0 children give just
        // the records line.
        if (records > 0)
            text += tr("\n%1 records use this category. Give them another category first (Modify Transaction).")
                        .arg(records);
        if (children > 0)
            text += tr("\n%1 subcategories belong to this category. Move them to another category first "
                       "(Modify Category).")
                        .arg(children);
        MsgBox::information(this, tr("Information"), tr("\nThe category is in use and cannot be deleted.") + text);
        return;
    }
    // No is the default button, so pressing Enter keeps the category.
    if (MsgBox::question(this, tr("Delete Records Tips"), tr("\nTo confirm the deletion of the Category records?"),
                         QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        != QMessageBox::Yes)
        return;
    UndoStep step(tr("Delete category"));
    // commit is tried only after itemdel succeeded; a failure in either one shows the same box.
    if (!dataBase.itemdel(id) || !step.commit()) {
        storeFailed(this, tr("Delete Records Tips"));
        return;
    }
    ColumnLayout::sortAsShown(tView_itemOfInExp, modelItem);
}

// --- Persons ----------------------------------------------------------------

void MainWindow::on_pBtn_personNew_clicked()
{
    if (session.refusesWrites(this))
        return;
    person dialog(this);
    dialog.setWindowTitle(tr("Add Personnel"));
    UndoStep step(tr("New person"));
    // For persons, strSqlExec() is a success flag. The list is sorted as shown and
    // refreshPropLists follows, as after a new account.
    if (dialog.exec() == QDialog::Accepted && dialog.strSqlExec() && step.commit()) {
        ColumnLayout::sortAsShown(tView_accoweners, modelPerson);
        refreshPropLists();
    }
}

void MainWindow::on_pBtn_personModify_clicked()
{
    on_tView_accoweners_doubleClicked(tView_accoweners->currentIndex());
}

void MainWindow::on_tView_accoweners_doubleClicked(const QModelIndex &index)
{
    if (session.refusesWrites(this))
        return;
    if (!chosen(this, index, tr("\nSelect the person to modify in the person list first.")))
        return;
    person dialog(this, rowId(index, 0));
    dialog.setWindowTitle(tr("Modify Personnel"));
    UndoStep step(tr("Modify person"));
    if (dialog.exec() == QDialog::Accepted && dialog.strSqlExec() && step.commit()) {
        ColumnLayout::sortAsShown(tView_accoweners, modelPerson);
        refreshPropLists();
    }
}

void MainWindow::on_pBtn_personDel_clicked()
{
    if (session.refusesWrites(this))
        return;
    const QModelIndex index = tView_accoweners->currentIndex();
    if (!chosen(this, index, tr("\nSelect the person to delete in the person list first.")))
        return;
    const int id = rowId(index, 0);
    // personuses counts the accounts owned by the person; a negative count is a failed read.
    const int uses = dataBase.personuses(id);
    if (uses < 0) {
        storeFailed(this, tr("Delete Records Tips"));
        return;
    }
    if (uses > 0) {
        MsgBox::information(this, tr("Information"),
                            tr("\n%1 accounts belong to this person, so the person cannot be deleted.\nChoose "
                               "another owner in their Account Properties first.")
                                .arg(uses));
        return;
    }
    // The question comes only after the use check has passed, and No is the default.
    if (MsgBox::question(this, tr("Delete Records Tips"), tr("\nTo confirm the deletion of the personnel records?"),
                         QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        != QMessageBox::Yes)
        return;
    UndoStep step(tr("Delete person"));
    if (!dataBase.persondel(id) || !step.commit()) {
        storeFailed(this, tr("Delete Records Tips"));
        return;
    }
    ColumnLayout::sortAsShown(tView_accoweners, modelPerson);
    refreshPropLists();
}

// --- Banks ------------------------------------------------------------------

void MainWindow::on_pBtn_organnew_clicked()
{
    if (session.refusesWrites(this))
        return;
    Bank dialog(this);
    dialog.setWindowTitle(tr("Add Bank"));
    UndoStep step(tr("New bank"));
    // Banks follow the same order as persons: dialog, strSqlExec() flag, commit, sort, property
    // lists.
    if (dialog.exec() == QDialog::Accepted && dialog.strSqlExec() && step.commit()) {
        ColumnLayout::sortAsShown(tView_organ, modelOrgan);
        refreshPropLists();
    }
}

void MainWindow::on_pBtn_organmodify_clicked()
{
    on_tView_organ_doubleClicked(tView_organ->currentIndex());
}

void MainWindow::on_tView_organ_doubleClicked(const QModelIndex &index)
{
    if (session.refusesWrites(this))
        return;
    if (!chosen(this, index, tr("\nSelect the bank to modify in the bank list first.")))
        return;
    Bank dialog(this, rowId(index, 0));
    dialog.setWindowTitle(tr("Modify Bank"));
    UndoStep step(tr("Modify bank"));
    if (dialog.exec() == QDialog::Accepted && dialog.strSqlExec() && step.commit()) {
        ColumnLayout::sortAsShown(tView_organ, modelOrgan);
        refreshPropLists();
    }
}

void MainWindow::on_pBtn_organdel_clicked()
{
    if (session.refusesWrites(this))
        return;
    const QModelIndex index = tView_organ->currentIndex();
    if (!chosen(this, index, tr("\nSelect the bank to delete in the bank list first.")))
        return;
    const int id = rowId(index, 0);
    // bankuses counts the accounts that use this branch; below zero the read failed.
    const int uses = dataBase.bankuses(id);
    if (uses < 0) {
        storeFailed(this, tr("Delete Records Tips"));
        return;
    }
    if (uses > 0) {
        MsgBox::information(this, tr("Information"),
                            tr("\n%1 accounts use this bank branch, so it cannot be deleted.\nChoose another "
                               "branch in their Account Properties first.")
                                .arg(uses));
        return;
    }
    if (MsgBox::question(this, tr("Delete Records Tips"), tr("\nTo confirm the deletion of the Bank records?"),
                         QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        != QMessageBox::Yes)
        return;
    UndoStep step(tr("Delete bank"));
    // The bank is deleted first, and the step is committed only when that succeeded.
    if (!dataBase.bankdel(id) || !step.commit()) {
        storeFailed(this, tr("Delete Records Tips"));
        return;
    }
    ColumnLayout::sortAsShown(tView_organ, modelOrgan);
    refreshPropLists();
}
