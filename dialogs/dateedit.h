#ifndef DATEEDIT_H
#define DATEEDIT_H

#include <QDate>
#include <QDateTimeEdit>
#include <QLocale>

// A date field that takes a date typed the way people write it: ISO
// ("2026-10-01") or the locale's short form ("10/1/26", "01.10.26"), with
// any of "-", ".", "/" or a blank between the parts. Up and Down change the
// part under the cursor, Tab leaves the field, and the calendar pops up from
// its button. It shows the date as ISO; the time of day it was given is kept.
class DateEdit : public QDateTimeEdit
{
    Q_OBJECT
public:
    explicit DateEdit(QWidget *parent = nullptr);

    // The date in text, or an invalid date. Two-digit years fall within
    // eighty years before and twenty after today; a day and a month alone take
    // the year of fallbackYear.
    static QDate parseDate(const QString &text, const QLocale &locale = QLocale(), int fallbackYear = 0);
    // True when the text shown is a date: false once the user cleared the
    // field or typed something that is no date.
    bool hasDate() const;

protected:
    QValidator::State validate(QString &input, int &pos) const override;
    void fixup(QString &input) const override;
    QDateTime dateTimeFromText(const QString &text) const override;
    void stepBy(int steps) override;
    StepEnabled stepEnabled() const override;
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
};

#endif
