/*
 * Builds the filter bar as a sibling of the ledger, placed just above it in the parent's box
 * layout and hidden until showResult fills it. The Clear button and Esc both emit clearRequested,
 * and Esc is enabled only while the bar is shown. dismiss hides the bar without emitting anything.
 */
#include "app/filterbar.h"

#include <QBoxLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QShortcut>

#include "support/moneyformat.h"

FilterBar::FilterBar(QWidget *ledger)
    : QFrame(ledger->parentWidget())
{
    setObjectName(QStringLiteral("frm_filterBar"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::ToolTipBase);
    setForegroundRole(QPalette::ToolTipText);

    summary = new QLabel(this);
    summary->setObjectName(QStringLiteral("lab_filterSummary"));
    // Plain text keeps account names from being read as markup.
    summary->setTextFormat(Qt::PlainText);
    clearButton = new QPushButton(tr("Show All Records"), this);
    clearButton->setObjectName(QStringLiteral("pBtn_clearFilter"));
    clearButton->setToolTip(tr("Show the whole account again (Esc)"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 3, 6, 3);
    layout->addWidget(summary, 1);
    layout->addWidget(clearButton);
    connect(clearButton, &QPushButton::clicked, this, &FilterBar::clearRequested);

    // Esc works wherever the focus is on the ledger's page, while the bar
    // is shown.
    escape = new QShortcut(QKeySequence(Qt::Key_Escape), parentWidget(), nullptr, nullptr,
                           Qt::WidgetWithChildrenShortcut);
    escape->setEnabled(false);
    connect(escape, &QShortcut::activated, this, &FilterBar::clearRequested);

    // When the parent's layout is not a box layout, the bar is not placed in any layout; an index
    // below zero means the ledger is not in it, and then the bar goes first.
    if (auto *box = qobject_cast<QBoxLayout *>(parentWidget()->layout())) {
        const int at = box->indexOf(ledger);
        box->insertWidget(at < 0 ? 0 : at, this);
    }
    hide();
}

void FilterBar::showResult(const QString &account, qint64 count, qint64 income, qint64 expense)
{
    // Only a count of exactly 1 takes the singular form; other counts use the locale's digit
    // grouping, so 12345 reads "12,345" in English.
    const QString found = count == 1 ? tr("1 record") : tr("%1 records").arg(QLocale().toString(count));
    summary->setText(tr("Filter on: %1 of %2 found; income %3, expense %4")
                         .arg(found, account, MoneyFormat::text(income), MoneyFormat::text(expense)));
    escape->setEnabled(true);
    show();
}

void FilterBar::dismiss()
{
    escape->setEnabled(false);
    hide();
}
