#ifndef SCHEDULEDUE_H
#define SCHEDULEDUE_H

#include <QDate>
#include <QDialog>
#include <QStringList>

#include "models/schedulemodels.h"

class QLabel;
class QListWidget;
class QPushButton;
class QTableView;

// The occurrences of schedules due up to today: the user books, skips or
// changes and books each one (each one undo step), or leaves them for
// later. The occurrences booked automatically are listed below them.
//
// A test can switch on scripted mode: the dialog is not shown; what it
// would list is recorded, and the queued actions are applied to the due
// occurrences from the top (those without an action are left for later).
class ScheduleDue : public QDialog
{
    Q_OBJECT
public:
    enum Action { Book, Skip, Later };

    // automatic: one line for each occurrence booked without asking.
    ScheduleDue(QWidget *parent, const QDate &today, const QStringList &automatic);

    // Shows the dialog (or plays the script); answers how many occurrences
    // were booked or skipped.
    int run();
    int handled() const { return done; }
    // The due occurrences still listed.
    QList<ScheduleOccurrence> listed() const;

    // Lines for what was booked automatically: date, name, account, amount.
    static QString describe(const ScheduleOccurrence &occurrence, const Schedule &schedule);

    static void setScripted(bool on);
    // Also on while message boxes are scripted.
    static bool scripted();
    static void queueAction(Action action);
    // What each run listed: the due occurrences' lines, then "auto: " and
    // each automatic line.
    static QList<QStringList> &shown();
    static void reset();

public slots:
    void bookSelected();
    void skipSelected();
    void editSelected();

private:
    void refresh();
    int selectedRow() const;
    bool apply(Action action, const ScheduleOccurrence &occurrence);

    QDate today;
    int done = 0;
    ScheduleOccurrenceModel model;
    QTableView *view = nullptr;
    QLabel *dueLabel = nullptr;
    QPushButton *bookButton = nullptr;
    QPushButton *skipButton = nullptr;
    QPushButton *editButton = nullptr;
    QPushButton *laterButton = nullptr;
    QListWidget *automaticList = nullptr;
};

#endif
