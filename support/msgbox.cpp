/*
 * Shows message boxes, or, while scripting is on, answers them without a window. Each scripted
 * call records what would have been shown and returns the next queued answer, or else the default
 * button or the lowest button given. Tests turn scripting on, queue answers, typed texts and a
 * ticked check box, and then read shown() and pendingAnswers(). reset() empties all of these but
 * leaves scripting on or off as it was. All state lives in one function-local static.
 */
#include "support/msgbox.h"

#include <QCheckBox>
#include <QQueue>

namespace {
struct Script {
    bool on = false;
    QQueue<QMessageBox::StandardButton> answers;
    QQueue<QString> typedTexts;
    QList<MsgBox::Shown> shown;
    bool tickCheckBox = false;
};

Script &script()
{
    static Script s;
    return s;
}

QMessageBox::StandardButton firstButton(QMessageBox::StandardButtons buttons)
{
    // Walks the standard button bits from lowest to highest, so the lowest flag in the set wins;
    // an empty set gives NoButton.
    for (int bit = QMessageBox::FirstButton; bit <= QMessageBox::LastButton; bit <<= 1) {
        if (buttons & bit)
            return QMessageBox::StandardButton(bit);
    }
    return QMessageBox::NoButton;
}
}

QMessageBox::StandardButton MsgBox::ask(QMessageBox::Icon icon, QWidget *parent, const QString &title,
                                        const QString &text, QMessageBox::StandardButtons buttons,
                                        QMessageBox::StandardButton defaultButton)
{
    Script &s = script();
    if (s.on) {
        // The recorded button is the default, or the lowest button given, whatever answer is
        // queued.
        s.shown.append({icon, title, text,
                        defaultButton != QMessageBox::NoButton ? defaultButton : firstButton(buttons)});
        if (!s.answers.isEmpty())
            return s.answers.dequeue();
        // With no answer queued, the same fallback button is returned.
        return defaultButton != QMessageBox::NoButton ? defaultButton : firstButton(buttons);
    }
    QMessageBox box(icon, title, text, buttons, parent);
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    return QMessageBox::StandardButton(box.exec());
}

QMessageBox::StandardButton MsgBox::critical(QWidget *parent, const QString &title, const QString &text,
                                             QMessageBox::StandardButtons buttons)
{
    return ask(QMessageBox::Critical, parent, title, text, buttons, QMessageBox::NoButton);
}

QMessageBox::StandardButton MsgBox::warning(QWidget *parent, const QString &title, const QString &text,
                                            QMessageBox::StandardButtons buttons,
                                            QMessageBox::StandardButton defaultButton)
{
    return ask(QMessageBox::Warning, parent, title, text, buttons, defaultButton);
}

QMessageBox::StandardButton MsgBox::information(QWidget *parent, const QString &title, const QString &text,
                                                QMessageBox::StandardButtons buttons)
{
    return ask(QMessageBox::Information, parent, title, text, buttons, QMessageBox::NoButton);
}

QMessageBox::StandardButton MsgBox::question(QWidget *parent, const QString &title, const QString &text,
                                             QMessageBox::StandardButtons buttons,
                                             QMessageBox::StandardButton defaultButton)
{
    return ask(QMessageBox::Question, parent, title, text, buttons, defaultButton);
}

QMessageBox::StandardButton MsgBox::warningWithCheckBox(QWidget *parent, const QString &title,
                                                        const QString &text, const QString &checkText,
                                                        bool *checked, QMessageBox::StandardButtons buttons)
{
    Script &s = script();
    if (s.on) {
        // The tick applies to one box only and is cleared whether or not a pointer was given; the
        // box is then recorded as a warning with no default button.
        if (checked)
            *checked = s.tickCheckBox;
        s.tickCheckBox = false;
        return ask(QMessageBox::Warning, parent, title, text, buttons, QMessageBox::NoButton);
    }
    QMessageBox box(QMessageBox::Warning, title, text, buttons, parent);
    // The box owns the check box, so the check box is read before the box goes out of scope.
    auto *check = new QCheckBox(checkText, &box);
    box.setCheckBox(check);
    const auto answer = QMessageBox::StandardButton(box.exec());
    if (checked)
        *checked = check->isChecked();
    return answer;
}

void MsgBox::tickNextCheckBox()
{
    script().tickCheckBox = true;
}

void MsgBox::setScripted(bool on)
{
    script().on = on;
}

bool MsgBox::scripted()
{
    return script().on;
}

void MsgBox::queueAnswer(QMessageBox::StandardButton answer)
{
    script().answers.enqueue(answer);
}

void MsgBox::queueTypedText(const QString &text)
{
    script().typedTexts.enqueue(text);
}

bool MsgBox::typedText(QMessageBox::Icon icon, const QString &title, const QString &text, QString *typed)
{
    Script &s = script();
    // The box is recorded with Cancel as its button. With no text queued, this answers false and
    // leaves typed untouched.
    s.shown.append({icon, title, text, QMessageBox::Cancel});
    if (s.typedTexts.isEmpty())
        return false;
    *typed = s.typedTexts.dequeue();
    return true;
}

int MsgBox::pendingAnswers()
{
    // Counts both queues, so a test can check that every scripted answer and text was used.
    return int(script().answers.size() + script().typedTexts.size());
}

QList<MsgBox::Shown> &MsgBox::shown()
{
    return script().shown;
}

void MsgBox::reset()
{
    script().answers.clear();
    script().typedTexts.clear();
    script().shown.clear();
    script().tickCheckBox = false;
}
