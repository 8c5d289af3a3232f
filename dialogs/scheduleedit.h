#ifndef SCHEDULEEDIT_H
#define SCHEDULEEDIT_H

#include <QDialog>

#include "store/database.h"
#include "store/schedulestore.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;

// Adds or changes one schedule: what it books (a record of an account with
// a category, or a transfer to another account), its amount and remark,
// when it falls due and whether it is booked automatically. Saving is one
// undo step; a changed schedule starts again from the date shown as next.
class ScheduleEdit : public QDialog
{
    Q_OBJECT
public:
    // A new schedule, filled in from draft (its account, amount, ...).
    ScheduleEdit(QWidget *parent, const Schedule &draft);
    // Changes the schedule of that ID.
    ScheduleEdit(QWidget *parent, int scheduleId);

    // The schedule as saved last.
    const Schedule &schedule() const { return edited; }

public slots:
    void accept() override;

private:
    void build();
    void load(const Schedule &schedule);
    void fillCategories();
    void followKind();
    // The schedule the form describes; false (after a box) when a field
    // is refused.
    bool read(Schedule *schedule);

    Schedule edited;
    Database dataBase;
    QLineEdit *nameEdit = nullptr;
    QComboBox *accountBox = nullptr;
    QRadioButton *recordButton = nullptr;
    QRadioButton *transferButton = nullptr;
    QComboBox *categoryBox = nullptr;
    QComboBox *partnerBox = nullptr;
    QLineEdit *amountEdit = nullptr;
    QLineEdit *remarkEdit = nullptr;
    QComboBox *kindBox = nullptr;
    QSpinBox *everySpin = nullptr;
    QCheckBox *lastDayCheck = nullptr;
    QDateEdit *startEdit = nullptr;
    QLabel *startLabel = nullptr;
    QComboBox *endBox = nullptr;
    QDateEdit *endEdit = nullptr;
    QSpinBox *countSpin = nullptr;
    QComboBox *modeBox = nullptr;
};

#endif
