#ifndef FILTERBAR_H
#define FILTERBAR_H

#include <QFrame>
#include <QtGlobal>

class QLabel;
class QPushButton;
class QShortcut;

// The bar above the ledger while it shows search results instead of the
// whole account: what was found (how many records, their income and
// expense) and a button that shows the whole account again. Esc anywhere on
// the page does the same.
class FilterBar : public QFrame
{
    Q_OBJECT
public:
    // The bar places itself above ledger, in the layout that holds it.
    explicit FilterBar(QWidget *ledger);

    void showResult(const QString &account, qint64 count, qint64 income, qint64 expense);
    // Hides the bar without asking anyone to clear the filter.
    void dismiss();

    QLabel *summary = nullptr;
    QPushButton *clearButton = nullptr;

signals:
    // The user asked for the whole account again.
    void clearRequested();

private:
    QShortcut *escape = nullptr;
};

#endif
