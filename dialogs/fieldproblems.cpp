/*
 * Marks the problems of a form's fields. add gives a field a frame through a style sheet scoped to
 * its class and object name, and stores the text in its "problem" property. When the field sits in
 * a grid layout of its parent, add also shows a label in the grid row under it. Labels are reused
 * by the field's object name across calls and are held in lines. marked records each field and
 * label pair in order, for clear, first and fields. QPointer entries turn null when their widget
 * is deleted, and every loop over them skips those.
 */
#include "dialogs/fieldproblems.h"

#include <QGridLayout>
#include <QLabel>
#include <QWidget>

namespace {

// The grid that holds w, searched from its parent's top layout down.
QGridLayout *gridHolding(QLayout *layout, QWidget *w)
{
    // The search goes depth first; itemAt(i)->layout() is null for widget items, which ends that
    // branch.
    if (!layout)
        return nullptr;
    if (auto *grid = qobject_cast<QGridLayout *>(layout); grid && grid->indexOf(w) >= 0)
        return grid;
    for (int i = 0; i < layout->count(); ++i) {
        if (QGridLayout *found = gridHolding(layout->itemAt(i)->layout(), w))
            return found;
    }
    return nullptr;
}

} // namespace

void FieldProblems::add(QWidget *field, const QString &text)
{
    if (!field)
        return;
    const QString shown = text.trimmed();
    field->setProperty("problem", shown);
    // The selector names the field's class and object name, so the frame does not spread to the
    // field's child widgets.
    field->setStyleSheet(QStringLiteral("%1#%2 { border: 2px solid #c62828; border-radius: 3px; }")
                             .arg(QString::fromLatin1(field->metaObject()->className()), field->objectName()));

    QLabel *line = nullptr;
    QGridLayout *grid = field->parentWidget() ? gridHolding(field->parentWidget()->layout(), field) : nullptr;
    if (grid) {
        // There is one label per object name, so two fields that share a name share one label.
        const QString name = QStringLiteral("lab_problem_") + field->objectName();
        for (const QPointer<QLabel> &existing : lines) {
            if (existing && existing->objectName() == name)
                line = existing;
        }
        if (!line) {
            line = new QLabel(field->parentWidget());
            line->setObjectName(name);
            line->setWordWrap(true);
            line->setStyleSheet(QStringLiteral("color: #c62828;"));
            lines.append(line);
        }
        // Placed anew each time: the field may have moved since.
        if (QLayout *old = line->parentWidget() ? line->parentWidget()->layout() : nullptr) {
            if (QGridLayout *holder = gridHolding(old, line))
                holder->removeWidget(line);
        }
        int row = 0, column = 0, rowSpan = 1, columnSpan = 1;
        grid->getItemPosition(grid->indexOf(field), &row, &column, &rowSpan, &columnSpan);
        if (line->parentWidget() != field->parentWidget())
            line->setParent(field->parentWidget());
        // The label goes in the row just below the field and spans its columns: a field at row 2
        // with span 1 puts its label in row 3.
        grid->addWidget(line, row + rowSpan, column, 1, columnSpan);
        line->setText(shown);
        line->show();
    }
    // A field outside any grid is still recorded, with a null label; adding the same field twice
    // records it twice.
    marked.append({field, line});
}

void FieldProblems::clear()
{
    for (const Mark &mark : marked) {
        if (mark.field) {
            mark.field->setProperty("problem", QVariant());
            mark.field->setStyleSheet(QString());
        }
        if (mark.line)
            mark.line->hide();
    }
    marked.clear();
}

QWidget *FieldProblems::first() const
{
    for (const Mark &mark : marked) {
        if (mark.field)
            return mark.field;
    }
    return nullptr;
}

QList<QWidget *> FieldProblems::fields() const
{
    QList<QWidget *> out;
    for (const Mark &mark : marked) {
        if (mark.field)
            out << mark.field;
    }
    return out;
}
