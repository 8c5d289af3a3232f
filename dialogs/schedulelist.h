#ifndef SCHEDULELIST_H
#define SCHEDULELIST_H

#include <QDialog>

#include "models/schedulemodels.h"

class QPushButton;
class QTableView;

// Schedules > Manage Schedules: every schedule of the book with its
// recurrence and next date; Add, Change and Delete, each one undo step.
class ScheduleList : public QDialog
{
    Q_OBJECT
public:
    // account: the account a new schedule starts with.
    ScheduleList(QWidget *parent, const QString &account);

    // Whether a schedule was added, changed or deleted.
    bool changed() const { return anyChange; }
    void refresh();

public slots:
    void addSchedule();
    void editSchedule();
    void deleteSchedule();

private:
    int selectedId() const;

    QString account;
    bool anyChange = false;
    ScheduleListModel model;
    QTableView *view = nullptr;
    QPushButton *editButton = nullptr;
    QPushButton *deleteButton = nullptr;
};

#endif
