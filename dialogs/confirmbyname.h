#ifndef CONFIRMBYNAME_H
#define CONFIRMBYNAME_H

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

// Confirmation of an action that cannot be undone and reaches a whole named
// thing (all records of an account): the user types the name. OK is enabled
// only while the typed text is that name; until then Cancel is the default
// button.
class ConfirmByName : public QDialog
{
    Q_OBJECT
public:
    ConfirmByName(QWidget *parent, const QString &title, const QString &text, const QString &name);

    // Whether typed names the thing: the name exactly, blanks around it
    // aside.
    static bool matches(const QString &typed, const QString &name);
    // Runs the dialog; true when the user typed the name and pressed OK.
    // With message boxes scripted, the next queued typed text stands for
    // what the user typed.
    static bool confirm(QWidget *parent, const QString &title, const QString &text, const QString &name);

    QLabel *textLabel = nullptr;
    QLineEdit *nameEdit = nullptr;
    QPushButton *okButton = nullptr;
    QPushButton *cancelButton = nullptr;

private:
    void nameTyped(const QString &typed);

    QString name;
};

#endif
