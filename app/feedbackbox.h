#ifndef FEEDBACKBOX_H
#define FEEDBACKBOX_H

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;

// Where to report a problem, and what to attach: the program's version and
// its diagnostic log, which one button copies for the report.
class FeedbackBox : public QDialog
{
    Q_OBJECT

public:
    explicit FeedbackBox(QWidget *parent = nullptr);

    // The lines the copy button puts on the clipboard.
    static QString details();

    QLabel *message = nullptr;
    QPushButton *copyButton = nullptr;
};

#endif
