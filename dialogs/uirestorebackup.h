#ifndef UIRESTOREBACKUP_H
#define UIRESTOREBACKUP_H

#include <QDialog>
#include <QList>

#include "store/bookbackup.h"

class QTableWidget;

// Lists a book's backups (date, size, records) and lets the user choose the
// one to restore.
class RestoreBackupDialog : public QDialog
{
    Q_OBJECT
public:
    explicit RestoreBackupDialog(const QList<BookBackup::Entry> &entries, QWidget *parent = nullptr);

    // The backup chosen; empty when none is.
    QString chosenPath() const;

private:
    QList<BookBackup::Entry> backups;
    QTableWidget *table = nullptr;
};

#endif
