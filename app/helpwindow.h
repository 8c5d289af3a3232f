#ifndef HELPWINDOW_H
#define HELPWINDOW_H

#include <QList>
#include <QString>
#include <QStringList>
#include <QTextEdit>
#include <QWidget>

class QLabel;
class QLineEdit;
class QTextBrowser;
class QTreeWidget;
class QTreeWidgetItem;

// The user guide shipped inside the program, in a window of its own: the
// guide on the right, its table of contents on the left (a click jumps to the
// heading) and a search field above (next, previous, every match marked).
class HelpWindow : public QWidget
{
    Q_OBJECT

public:
    explicit HelpWindow(QWidget *parent = nullptr);

    // The guide's Markdown text as the program carries it.
    static QString guideText();

    // The headings in the table of contents, in the order of the guide.
    QStringList contents() const;
    // Scrolls the guide to the index-th heading of the table of contents.
    void showHeading(int index);
    // Looks for the text after (or before) the current match, wrapping round
    // the guide; answers whether it was found. Every match is marked.
    bool find(const QString &text, bool backward = false);

    QTextBrowser *browser = nullptr;
    QTreeWidget *toc = nullptr;
    QLineEdit *findEdit = nullptr;
    QLabel *findStatus = nullptr;

private:
    void buildContents();
    // Marks every match of the text (none for an empty text); answers them
    // in the order of the guide.
    QList<QTextEdit::ExtraSelection> markMatches(const QString &text);
    void findNext() { find(findEditText(), false); }
    void findPrevious() { find(findEditText(), true); }
    QString findEditText() const;

    QList<int> headingPositions;
};

#endif
