#ifndef MSGBOX_H
#define MSGBOX_H

#include <QList>
#include <QMessageBox>
#include <QString>

// Every message box of the program goes through here. In normal runs it shows
// a modal box; a test can switch on scripted mode, in which no box is shown:
// each request is recorded and answered with the next queued answer (or the
// box's default button when none is queued).
class MsgBox
{
public:
    struct Shown {
        QMessageBox::Icon icon;
        QString title;
        QString text;
    };

    static QMessageBox::StandardButton critical(QWidget *parent, const QString &title, const QString &text,
                                                QMessageBox::StandardButtons buttons = QMessageBox::Ok);
    static QMessageBox::StandardButton warning(QWidget *parent, const QString &title, const QString &text,
                                               QMessageBox::StandardButtons buttons = QMessageBox::Ok);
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
