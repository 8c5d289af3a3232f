#ifndef FIELDPROBLEMS_H
#define FIELDPROBLEMS_H

#include <QList>
#include <QPointer>
#include <QString>

class QLabel;
class QWidget;

// The problems of a form, shown where they are: each field with a problem
// gets a red frame and a line of text under it (in the grid row below the
// field), all at once. The field's "problem" property holds the text, so
// that a test or an accessibility tool can read it.
class FieldProblems
{
public:
    void add(QWidget *field, const QString &text);
    // Takes every mark away.
    void clear();
    bool isEmpty() const { return marked.isEmpty(); }
    // The first field marked, in the order they were added.
    QWidget *first() const;
    QList<QWidget *> fields() const;

private:
    struct Mark {
        QPointer<QWidget> field;
        QPointer<QLabel> line;
    };
    QList<Mark> marked;
    QList<QPointer<QLabel>> lines;
};

#endif
