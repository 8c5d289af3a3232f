#ifndef CATEGORYPICKER_H
#define CATEGORYPICKER_H

#include <QObject>
#include <QString>

class QComboBox;
class QCompleter;

// Makes a category combo choosable by typing a category's name. The entries
// keep their sign and indentation ("-    rent"); the combo becomes editable
// and a completer offers the plain names that contain what was typed, in any
// case. A name two categories share is offered with its group, so that each
// can be picked. Choosing a completion selects that very entry: the category
// is always the entry's item data, never its text.
class CategoryPicker : public QObject
{
    Q_OBJECT
public:
    explicit CategoryPicker(QComboBox *box);

    enum class Typed { Chosen, Unknown, Ambiguous };
    // Settles what was typed: an entry whose text, plain name or label
    // equals the typed text (any case) is selected when it is the only one.
    // Chosen when the combo then shows its current entry.
    Typed settle();
    // What the editor holds, without surrounding blanks.
    QString typedText() const;

    // "-    rent" -> "rent".
    static QString plainName(const QString &entry);
    // What the completer shows for the entry in row: its plain name, with its
    // group (or its side) when another entry has the same name.
    static QString label(const QComboBox *box, int row);

    QCompleter *completer() const { return names; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QComboBox *box;
    QCompleter *names;
};

#endif
