/*
 * Shows one table row per backup entry, in the list's order, so a row number is also the entry's
 * index in backups. The Restore button follows the selection through chosenPath, which gives a
 * path only for a selected backup whose records could be counted. Accepting or cancelling only
 * closes the dialog; the caller reads chosenPath afterwards.
 */
#include "dialogs/uirestorebackup.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

RestoreBackupDialog::RestoreBackupDialog(const QList<BookBackup::Entry> &entries, QWidget *parent)
    : QDialog(parent)
    , backups(entries)
{
    setWindowTitle(tr("Restore from Backup"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(entries.isEmpty() ? tr("There are no backups of this book yet.")
                                                   : tr("Choose the backup to restore. The book as it is now is "
                                                        "backed up first."),
                                 this));
    // One row per entry and three columns; an empty list gives an empty table.
    table = new QTableWidget(int(entries.size()), 3, this);
    table->setObjectName(QStringLiteral("tWidget_backups"));
    table->setHorizontalHeaderLabels({tr("Date"), tr("Size"), tr("Records")});
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    const QLocale locale;
    for (int row = 0; row < entries.size(); ++row) {
        const BookBackup::Entry &entry = entries.at(row);
        table->setItem(row, 0, new QTableWidgetItem(locale.toString(entry.when, QLocale::ShortFormat)));
        table->setItem(row, 1, new QTableWidgetItem(locale.formattedDataSize(entry.size)));
        // A negative record count marks a backup whose records could not be counted.
        table->setItem(row, 2, new QTableWidgetItem(entry.records < 0 ? tr("unreadable")
                                                                      : locale.toString(entry.records)));
        // Size and record count are numbers, so both right-hand columns are right-aligned.
        for (int column = 1; column < 3; ++column)
            table->item(row, column)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    table->resizeColumnsToContents();
    layout->addWidget(table);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("Restore"));
    // Restore starts disabled and is enabled only by the selection handler below.
    buttons->button(QDialogButtonBox::Ok)->setEnabled(false);
    // This is connected before the first row is selected, so that first selection already enables
    // Restore.
    connect(table, &QTableWidget::itemSelectionChanged, this, [this, buttons] {
        buttons->button(QDialogButtonBox::Ok)->setEnabled(!chosenPath().isEmpty());
    });
    // The newest backup is chosen to begin with; the highlight then shows
    // what Restore would bring back.
    if (!entries.isEmpty())
        table->selectRow(0);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(480, 320);
}

QString RestoreBackupDialog::chosenPath() const
{
    const QList<QTableWidgetItem *> chosen = table->selectedItems();
    if (chosen.isEmpty())
        return QString();
    // Rows are selected whole and one at a time, so the first selected item's row is the chosen
    // entry's index.
    const BookBackup::Entry &entry = backups.at(chosen.first()->row());
    // An unreadable backup gives the same empty path as no selection, so Restore stays disabled
    // for it.
    return entry.records < 0 ? QString() : entry.path;
}
