#ifndef MSGBOX_H
#define MSGBOX_H

#include <QList>
#include <QMessageBox>
#include <QString>

// Every message box of the program goes through here. In normal runs it shows
// a modal box; a test can switch on scripted mode, in which no box is shown:
// each request is recorded and answered with the next queued answer (or the
// box's default button when none is queued). A box that asks for a typed
// confirmation takes the next queued text as what the user typed.
class MsgBox
{
public:
    struct Shown {
        QMessageBox::Icon icon;
        QString title;
        QString text;
        // The button that Enter would press: the one given, or the first.
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    };

    static QMessageBox::StandardButton critical(QWidget *parent, const QString &title, const QString &text,
                                                QMessageBox::StandardButtons buttons = QMessageBox::Ok);
    static QMessageBox::StandardButton warning(QWidget *parent, const QString &title, const QString &text,
                                               QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                               QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    static QMessageBox::StandardButton information(QWidget *parent, const QString &title, const QString &text,
                                                   QMessageBox::StandardButtons buttons = QMessageBox::Ok);
    static QMessageBox::StandardButton question(QWidget *parent, const QString &title, const QString &text,
                                                QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No,
                                                QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

    // A warning with a check box under its text ("Don't ask again");
    // *checked tells whether the user ticked it.
    static QMessageBox::StandardButton warningWithCheckBox(QWidget *parent, const QString &title,
                                                           const QString &text, const QString &checkText,
                                                           bool *checked, QMessageBox::StandardButtons buttons);

    // Scripted mode for tests.
    static void setScripted(bool on);
    static bool scripted();
    static void queueAnswer(QMessageBox::StandardButton answer);
    // What the user types into the next box that asks for a typed text.
    static void queueTypedText(const QString &text);
    // Records a box that asks for a typed text (its default the harmless
    // button) and answers the next queued text; false when none is queued,
    // which stands for the user cancelling.
    static bool typedText(QMessageBox::Icon icon, const QString &title, const QString &text, QString *typed);
    // Queued answers and typed texts that no box has taken yet.
    static int pendingAnswers();
    // The next box with a check box reads it as ticked.
    static void tickNextCheckBox();
    static QList<Shown> &shown();
    static void reset();

private:
    static QMessageBox::StandardButton ask(QMessageBox::Icon icon, QWidget *parent, const QString &title,
                                           const QString &text, QMessageBox::StandardButtons buttons,
                                           QMessageBox::StandardButton defaultButton);
};

#endif
