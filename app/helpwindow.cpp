/*
 * Shows the Markdown guide from the program's resources in a browser. A tree of its headings is
 * built from the document's heading blocks, and each item keeps an index into headingPositions and
 * its own level. A click or activation scrolls to the stored position. Searching uses
 * QTextDocument::find from the current cursor and wraps round once; every match is also marked as
 * an extra selection, and its rank among them is shown.
 */
#include "app/helpwindow.h"

#include <QAbstractTextDocumentLayout>
#include <QColor>
#include <QFile>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QSplitter>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

// The guide lives in a resource file of its own; a static library drops it
// unless something names it.
static void loadGuideResource()
{
    // guideText calls this before each read, so the guide is found even when guideText is used
    // without a window.
    Q_INIT_RESOURCE(help);
}

QString HelpWindow::guideText()
{
    loadGuideResource();
    QFile file(QStringLiteral(":/help/userguide.md"));
    // An unreadable resource gives an empty string, and the constructor then shows a message
    // instead of the guide.
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

HelpWindow::HelpWindow(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(tr("User Guide"));
    resize(900, 640);

    findEdit = new QLineEdit(this);
    findEdit->setObjectName(QStringLiteral("findEdit"));
    findEdit->setPlaceholderText(tr("Search the guide"));
    findEdit->setClearButtonEnabled(true);
    auto *previous = new QPushButton(tr("Previous"), this);
    previous->setObjectName(QStringLiteral("findPrevious"));
    auto *next = new QPushButton(tr("Next"), this);
    next->setObjectName(QStringLiteral("findNext"));
    findStatus = new QLabel(this);
    findStatus->setObjectName(QStringLiteral("findStatus"));

    auto *searchRow = new QHBoxLayout;
    searchRow->addWidget(new QLabel(tr("Find:"), this));
    searchRow->addWidget(findEdit, 1);
    searchRow->addWidget(previous);
    searchRow->addWidget(next);
    searchRow->addWidget(findStatus, 1);

    toc = new QTreeWidget(this);
    toc->setObjectName(QStringLiteral("contents"));
    toc->setHeaderLabel(tr("Contents"));
    browser = new QTextBrowser(this);
    browser->setObjectName(QStringLiteral("guide"));
    // The browser does not follow links itself, so a click on a link keeps the guide shown.
    browser->setOpenLinks(false);

    auto *splitter = new QSplitter(this);
    splitter->addWidget(toc);
    splitter->addWidget(browser);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({240, 660});

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(searchRow);
    layout->addWidget(splitter, 1);

    const QString text = guideText();
    if (text.isEmpty())
        browser->setPlainText(tr("The user guide could not be read."));
    else
        browser->setMarkdown(text);
    // This must come after the text is set, since it reads the document's heading blocks; the
    // error message has none, so the tree stays empty then.
    buildContents();

    connect(toc, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem *item) { showHeading(item->data(0, Qt::UserRole).toInt()); });
    connect(toc, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem *item) { showHeading(item->data(0, Qt::UserRole).toInt()); });
    connect(findEdit, &QLineEdit::returnPressed, this, &HelpWindow::findNext);
    connect(findEdit, &QLineEdit::textChanged, this, [this] {
        // Any edit drops the old status and marks, so they never describe text that is no longer
        // being searched for.
        findStatus->clear();
        markMatches(QString());
    });
    connect(next, &QPushButton::clicked, this, &HelpWindow::findNext);
    connect(previous, &QPushButton::clicked, this, &HelpWindow::findPrevious);
    connect(new QShortcut(QKeySequence::Find, this), &QShortcut::activated, this, [this] {
        findEdit->setFocus();
        findEdit->selectAll();
    });
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);
    connect(new QShortcut(QKeySequence::FindNext, this), &QShortcut::activated, this, &HelpWindow::findNext);
    connect(new QShortcut(QKeySequence::FindPrevious, this), &QShortcut::activated, this,
            &HelpWindow::findPrevious);
}

void HelpWindow::buildContents()
{
    toc->clear();
    headingPositions.clear();
    // One parent per heading level: a heading hangs below the nearest
    // heading of a smaller level before it.
    QList<QTreeWidgetItem *> parents;
    for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        if (level <= 0)
            continue;
        // Parents of the same or a deeper level are dropped. For levels 1, 2, 3, 2 the second 2
        // drops the 3 and the first 2, and hangs under the 1.
        while (!parents.isEmpty() && parents.last()->data(0, Qt::UserRole + 1).toInt() >= level)
            parents.removeLast();
        auto *item = parents.isEmpty() ? new QTreeWidgetItem(toc) : new QTreeWidgetItem(parents.last());
        item->setText(0, block.text());
        item->setToolTip(0, block.text());
        // The index is taken before the position is appended, so it points at that very position;
        // the level in Qt::UserRole + 1 is what the loop above compares.
        item->setData(0, Qt::UserRole, headingPositions.size());
        item->setData(0, Qt::UserRole + 1, level);
        headingPositions.append(block.position());
        parents.append(item);
    }
    toc->expandAll();
}

QStringList HelpWindow::contents() const
{
    QStringList out;
    // The iterator walks parents before their children, which is the order of the headings in the
    // guide.
    for (QTreeWidgetItemIterator it(toc); *it; ++it)
        out << (*it)->text(0);
    return out;
}

void HelpWindow::showHeading(int index)
{
    // Indexes out of range are ignored.
    if (index < 0 || index >= headingPositions.size())
        return;
    QTextCursor cursor(browser->document());
    cursor.setPosition(headingPositions.at(index));
    browser->setTextCursor(cursor);
    // The heading goes to the top of the view, not just somewhere into it.
    const QRectF rect = browser->document()->documentLayout()->blockBoundingRect(cursor.block());
    // The block's top is in document coordinates and becomes the scroll value; near the end the
    // scroll bar's maximum caps it, so the last headings may not reach the top.
    browser->verticalScrollBar()->setValue(int(rect.top()));
}

QString HelpWindow::findEditText() const
{
    // Spaces before and after the text are not searched for.
    return findEdit->text().trimmed();
}

bool HelpWindow::find(const QString &text, bool backward)
{
    if (text.isEmpty()) {
        findStatus->clear();
        markMatches(QString());
        return false;
    }
    QTextDocument *document = browser->document();
    const QTextDocument::FindFlags flags = backward ? QTextDocument::FindBackward : QTextDocument::FindFlags();
    QTextCursor from = browser->textCursor();
    // The search starts at the browser's cursor. After a match that cursor holds the match
    // selected, so a forward search continues after it and a backward one before it.
    QTextCursor found = document->find(text, from, flags);
    if (found.isNull()) {
        // Round the end (or the start) of the guide once.
        QTextCursor wrap(document);
        if (backward)
            wrap.movePosition(QTextCursor::End);
        found = document->find(text, wrap, flags);
    }
    // The marks are rebuilt on every search, and when nothing is found the empty text clears the
    // old ones.
    const QList<QTextEdit::ExtraSelection> marks = markMatches(found.isNull() ? QString() : text);
    if (found.isNull()) {
        findStatus->setText(tr("\"%1\" was not found.").arg(text));
        findStatus->setStyleSheet(QStringLiteral("color: #b00020;"));
        return false;
    }
    findStatus->setStyleSheet(QString());
    int number = 0;
    // The marks are in document order, so counting those that start before the found match gives
    // its rank: with matches at 10, 40 and 90 and the find at 40, number is 1 and the status reads
    // "Match 2 of 3".
    while (number < marks.size() && marks.at(number).cursor.selectionStart() < found.selectionStart())
        ++number;
    findStatus->setText(tr("Match %1 of %2").arg(number + 1).arg(marks.size()));
    // Selecting the match makes it the starting point of the next search.
    browser->setTextCursor(found);
    browser->ensureCursorVisible();
    return true;
}

QList<QTextEdit::ExtraSelection> HelpWindow::markMatches(const QString &text)
{
    QList<QTextEdit::ExtraSelection> marks;
    if (!text.isEmpty()) {
        QTextCharFormat format;
        format.setBackground(QColor(255, 230, 120));
        format.setForeground(Qt::black);
        QTextCursor at(browser->document());
        while (true) {
            // No case flag is passed, so matching ignores case. Each search starts after the
            // previous match, so matches never overlap: "aa" is found once in "aaa".
            at = browser->document()->find(text, at);
            if (at.isNull())
                break;
            marks.append({at, format});
        }
    }
    // The new list replaces every mark set before.
    browser->setExtraSelections(marks);
    return marks;
}
