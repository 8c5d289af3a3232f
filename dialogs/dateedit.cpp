#include "dialogs/dateedit.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>

#include "support/clock.h"

namespace {

enum Part { Day, Month, Year };

// The order of day, month and year in the locale's short date form.
QList<Part> localeOrder(const QLocale &locale)
{
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    QList<std::pair<qsizetype, Part>> found;
    for (const auto &[letter, part] : {std::pair{QLatin1Char('d'), Day}, std::pair{QLatin1Char('M'), Month},
                                       std::pair{QLatin1Char('y'), Year}}) {
        const qsizetype at = format.indexOf(letter);
        if (at >= 0)
            found.append({at, part});
    }
    std::sort(found.begin(), found.end());
    QList<Part> order;
    for (const auto &entry : found)
        order.append(entry.second);
    return order.size() == 3 ? order : QList<Part>{Day, Month, Year};
}

struct Parts {
    QStringList digits;      // the runs of digits as typed
    QList<qsizetype> starts; // where each run starts in the text
};

Parts partsOf(const QString &text)
{
    static const QRegularExpression run(QStringLiteral("\\d+"));
    Parts parts;
    for (auto it = run.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        parts.digits << m.captured();
        parts.starts << m.capturedStart();
    }
    return parts;
}

// Which part each run of digits is: ISO when the first run is a four-digit
// year, else the locale's order.
QList<Part> orderOf(const Parts &parts, const QLocale &locale)
{
    if (parts.digits.size() == 3 && parts.digits.first().size() == 4)
        return {Year, Month, Day};
    QList<Part> order = localeOrder(locale);
    if (parts.digits.size() == 2)
        order.removeAll(Year);
    return order;
}

bool onlyDateSigns(const QString &text)
{
    static const QRegularExpression form(QStringLiteral("^\\s*[0-9]*([-./ ][0-9]*){0,2}[-./ ]?\\s*$"));
    return form.match(text).hasMatch();
}

const QString isoFormat = QStringLiteral("yyyy-MM-dd");

} // namespace

DateEdit::DateEdit(QWidget *parent)
    : QDateTimeEdit(parent)
{
    setDisplayFormat(isoFormat);
    setCalendarPopup(true);
    // The date edit's own cursor handling snaps the cursor to its parts and
    // puts the old date back over a half-typed one; this field is typed as
    // free text instead.
    disconnect(lineEdit(), SIGNAL(cursorPositionChanged(int,int)), this,
               SLOT(_q_editorCursorPositionChanged(int,int)));
}

QDate DateEdit::parseDate(const QString &text, const QLocale &locale, int fallbackYear)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || !onlyDateSigns(trimmed))
        return QDate();
    const Parts parts = partsOf(trimmed);
    if (parts.digits.size() < 2 || parts.digits.size() > 3)
        return QDate();
    const QList<Part> order = orderOf(parts, locale);
    int day = 0;
    int month = 0;
    int year = fallbackYear > 0 ? fallbackYear : Clock::today().year();
    for (int i = 0; i < parts.digits.size(); ++i) {
        const QString &digits = parts.digits.at(i);
        const int value = digits.toInt();
        switch (order.at(i)) {
        case Day:
            if (digits.size() > 2)
                return QDate();
            day = value;
            break;
        case Month:
            if (digits.size() > 2)
                return QDate();
            month = value;
            break;
        case Year:
            if (digits.size() == 2) {
                const int now = Clock::today().year();
                year = now - now % 100 + value;
                if (year > now + 20)
                    year -= 100;
                else if (year <= now - 80)
                    year += 100;
            } else if (digits.size() == 4) {
                year = value;
            } else {
                return QDate();
            }
            break;
        }
    }
    return QDate(year, month, day);
}

bool DateEdit::hasDate() const
{
    return parseDate(lineEdit()->text(), locale(), date().year()).isValid();
}

QValidator::State DateEdit::validate(QString &input, int &) const
{
    if (parseDate(input, locale(), date().year()).isValid())
        return QValidator::Acceptable;
    return input.size() <= 12 && onlyDateSigns(input) ? QValidator::Intermediate : QValidator::Invalid;
}

void DateEdit::fixup(QString &) const
{
    // What was typed stays as typed: a text that is no date is the user's to
    // mend, not the field's to replace.
}

QDateTime DateEdit::dateTimeFromText(const QString &text) const
{
    const QDate typed = parseDate(text, locale(), date().year());
    if (!typed.isValid())
        return dateTime();
    QDateTime out = dateTime();
    out.setDate(typed);
    return out;
}

QAbstractSpinBox::StepEnabled DateEdit::stepEnabled() const
{
    return hasDate() ? (StepUpEnabled | StepDownEnabled) : StepNone;
}

void DateEdit::stepBy(int steps)
{
    const QString text = lineEdit()->text();
    const QDate shown = parseDate(text, locale(), date().year());
    if (!shown.isValid())
        return;
    // The part the cursor is in (or just after), in the form it was typed.
    const Parts parts = partsOf(text);
    const QList<Part> order = orderOf(parts, locale());
    const int cursor = lineEdit()->cursorPosition();
    int index = 0;
    for (int i = 0; i < parts.starts.size(); ++i) {
        if (cursor >= parts.starts.at(i))
            index = i;
    }
    const Part part = order.value(index, Day);
    const QDate stepped = part == Day ? shown.addDays(steps) : part == Month ? shown.addMonths(steps)
                                                                            : shown.addYears(steps);
    setDate(stepped);
    // The same part stays selected in the ISO form now shown.
    const int start = part == Year ? 0 : part == Month ? 5 : 8;
    lineEdit()->setSelection(start, part == Year ? 4 : 2);
}

bool DateEdit::focusNextPrevChild(bool next)
{
    // Tab moves on to the next field, not through the date's parts.
    return QAbstractSpinBox::focusNextPrevChild(next);
}

void DateEdit::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Enter:
    case Qt::Key_Return:
        // A text that is no date stays, so that the form can say so.
        if (!hasDate()) {
            event->ignore();
            return;
        }
        QDateTimeEdit::keyPressEvent(event);
        return;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        QAbstractSpinBox::keyPressEvent(event);
        return;
    default:
        break;
    }
    // The text is edited freely, as in a line edit (select all, copy and
    // paste included); the validator keeps it to digits and the signs
    // between date parts.
    QAbstractSpinBox::keyPressEvent(event);
}

void DateEdit::focusInEvent(QFocusEvent *event)
{
    QDateTimeEdit::focusInEvent(event);
    // Typing replaces the date; Up and Down then change its day.
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason
        || event->reason() == Qt::ShortcutFocusReason || event->reason() == Qt::OtherFocusReason)
        lineEdit()->selectAll();
}

void DateEdit::focusOutEvent(QFocusEvent *event)
{
    // Leaving the field must not put back the old date over a text that is
    // no date: the form marks it instead.
    const QString typed = lineEdit()->text();
    const bool keep = !hasDate();
    QDateTimeEdit::focusOutEvent(event);
    if (keep)
        lineEdit()->setText(typed);
}
