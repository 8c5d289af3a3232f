/*
 * Edits one year's budget in a grid whose rows are the categories and whose columns are the twelve
 * months and then the year. A cell edit goes from BudgetCellDelegate or BudgetGrid to commitText,
 * which checks the text with FieldCheck and writes it through BudgetStore. It then calls reload,
 * which rereads the year and rewrites the text and style of every cell, so the grid always shows
 * what the store holds rather than what was typed. shownMonths decides what a row shows: its own
 * budget, or for a head without one, its members' sum. The two buttons build twelve amounts per
 * category and write them all with one BudgetStore::setMonths call.
 */
#include "dialogs/budgetdialog.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSet>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "dialogs/amountcheck.h"
#include "store/database.h"
#include "store/undohistory.h"
#include "support/moneyformat.h"
#include "support/msgbox.h"

namespace {

// Columns 0..11 are the months, so column + 1 is the month number given to the store; this column
// holds the year.
constexpr int yearColumn = 12;
// Dynamic property on the cell editor holding the cell's text when editing began; commitText
// compares against it so that a cell passed through unchanged writes nothing.
const char *const beforeProperty = "budgetTextBefore";

// Cells are edited in a line edit; what was typed goes to the dialog, which
// writes it to the book and fills the grid again.
class BudgetCellDelegate : public QStyledItemDelegate
{
public:
    explicit BudgetCellDelegate(BudgetDialog *dialog)
        : QStyledItemDelegate(dialog), dialog(dialog)
    {
    }

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        auto *editor = new QLineEdit(parent);
        editor->setObjectName(QStringLiteral("lEdit_budgetCell"));
        editor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return editor;
    }

    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        auto *line = static_cast<QLineEdit *>(editor);
        // A key that started the editing has already put its character in.
        if (!line->property(beforeProperty).isValid()) {
            const QString shown = index.data(Qt::DisplayRole).toString();
            line->setProperty(beforeProperty, shown);
            if (line->text().isEmpty())
                line->setText(shown);
        }
    }

    // The model is not written here: commitText writes the store and reload refills the items, so
    // a refused amount leaves the cell showing its stored value.
    void setModelData(QWidget *editor, QAbstractItemModel *, const QModelIndex &index) const override
    {
        auto *line = static_cast<QLineEdit *>(editor);
        dialog->commitText(index.row(), index.column(), line->text(), line->property(beforeProperty).toString());
    }

private:
    BudgetDialog *dialog;
};

// The grid: Enter writes the cell and moves down, as in a spreadsheet;
// Enter on a cell not being edited starts editing it; Delete empties the
// chosen cells.
class BudgetGrid : public QTableWidget
{
public:
    BudgetGrid(BudgetDialog *dialog, QWidget *parent)
        : QTableWidget(parent), dialog(dialog)
    {
    }

protected:
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override
    {
        const QModelIndex at = currentIndex();
        // Only Enter's submit is handled here; Tab, Escape and the other hints keep the base
        // behaviour.
        if (hint != QAbstractItemDelegate::SubmitModelCache) {
            QTableWidget::closeEditor(editor, hint);
            return;
        }
        // NoHint lets the base class close the editor without moving, and the move goes one row
        // down from the edited cell instead; on the last row the current cell stays.
        QTableWidget::closeEditor(editor, QAbstractItemDelegate::NoHint);
        if (at.isValid() && at.row() + 1 < rowCount())
            setCurrentCell(at.row() + 1, at.column());
    }

    void keyPressEvent(QKeyEvent *event) override
    {
        // While an editor is open, Enter and Delete belong to the line edit.
        if (state() != EditingState) {
            if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentIndex().isValid()) {
                edit(currentIndex());
                return;
            }
            // Delete or Backspace ends here, so neither key starts an edit through AnyKeyPressed.
            if (event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace) {
                // The chosen cells are emptied together: one step to undo.
                const QModelIndexList chosen = selectedIndexes();
                UndoStep step(BudgetDialog::tr("Empty budget cells"));
                bool written = true;
                // The call comes before && written, so a failing cell does not skip the cells
                // after it. Each cell's shown text is its before text, so an already empty cell
                // writes nothing.
                for (const QModelIndex &index : chosen)
                    written = dialog->commitText(index.row(), index.column(), QString(), index.data().toString())
                        && written;
                // The step is committed only when every cell was written; otherwise rollback is
                // called on it.
                if (written)
                    step.commit();
                else
                    step.rollback();
                return;
            }
        }
        QTableWidget::keyPressEvent(event);
    }

private:
    BudgetDialog *dialog;
};

// Short standalone month names in the user's locale, January first, used as the first twelve
// headers; the constructor appends "Year" as the thirteenth.
QStringList monthCaptions()
{
    QStringList captions;
    for (int m = 1; m <= 12; ++m)
        captions << QLocale().standaloneMonthName(m, QLocale::ShortFormat);
    return captions;
}

} // namespace

BudgetDialog::BudgetDialog(int year, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("BudgetDialog"));
    setWindowTitle(tr("Budget"));

    auto *top = new QHBoxLayout;
    auto *yearLabel = new QLabel(tr("&Year:"), this);
    yearBox = new QSpinBox(this);
    yearBox->setObjectName(QStringLiteral("sBox_budgetYear"));
    yearBox->setRange(1900, 9999);
    yearBox->setValue(year);
    yearLabel->setBuddy(yearBox);
    sameButton = new QPushButton(tr("&Same every month"), this);
    sameButton->setObjectName(QStringLiteral("pBtn_sameEveryMonth"));
    copyButton = new QPushButton(tr("&Copy last year's actuals"), this);
    copyButton->setObjectName(QStringLiteral("pBtn_copyActuals"));
    top->addWidget(yearLabel);
    top->addWidget(yearBox);
    top->addStretch(1);
    top->addWidget(sameButton);
    top->addWidget(copyButton);

    // The BudgetGrid subclass gives the table its spreadsheet keys, and is given the dialog so
    // that it can call commitText.
    auto *grid = new BudgetGrid(this, this);
    table = grid;
    table->setObjectName(QStringLiteral("tView_budget"));
    table->setColumnCount(13);
    table->setHorizontalHeaderLabels(monthCaptions() << tr("Year"));
    table->setItemDelegate(new BudgetCellDelegate(this));
    // AnyKeyPressed lets a typed digit open the editor already holding that digit, which is why
    // setEditorData fills only an empty editor.
    table->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked
                           | QAbstractItemView::EditKeyPressed);
    table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table->setTabKeyNavigation(true);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->horizontalHeader()->setMinimumSectionSize(66);
    // The year's sums are the widest figures.
    table->horizontalHeader()->setSectionResizeMode(yearColumn, QHeaderView::ResizeToContents);
    // Long category names are cut short rather than squeeze the months.
    table->verticalHeader()->setMaximumWidth(230);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Every row has the same fixed height, taken from the dialog's font.
    table->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);

    hint = new QLabel(tr("Type an amount into a cell; Tab moves right, Enter down, Delete empties a cell. Grey "
                         "figures follow from others: a group's sum of its members, or a year's amount "
                         "spread over its months. Every change is saved at once and can be undone."),
                      this);
    hint->setWordWrap(true);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setObjectName(QStringLiteral("pBtn_close"));
    // Enter belongs to the grid: no button takes it as the default.
    buttons->button(QDialogButtonBox::Close)->setAutoDefault(false);
    // These buttons lose auto-default too, so Enter in the grid never presses them.
    sameButton->setAutoDefault(false);
    copyButton->setAutoDefault(false);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(table, 1);
    layout->addWidget(hint);
    layout->addWidget(buttons);
    resize(1180, 600);

    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(sameButton, &QPushButton::clicked, this, &BudgetDialog::sameEveryMonth);
    connect(copyButton, &QPushButton::clicked, this, &BudgetDialog::copyLastYearsActuals);
    // The rows stay as they are; only the figures of the new year are read.
    connect(yearBox, &QSpinBox::valueChanged, this, [this]() { reload(); });

    // Categories are read once, when the dialog opens; their order is the row order, and rowOf
    // finds a row by its id.
    categories = BudgetStore::categories();
    table->setRowCount(int(categories.size()));
    for (int r = 0; r < categories.size(); ++r) {
        const BudgetCategory &c = categories.at(r);
        // The category lists' own form: "-food", "-    meat", "+wages".
        auto *header = new QTableWidgetItem((c.income ? QStringLiteral("+") : QStringLiteral("-"))
                                            + (c.isHead() ? QString() : QStringLiteral("    ")) + c.name);
        // The category id is kept on the row header item.
        header->setData(Qt::UserRole, c.id);
        header->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        if (c.isHead()) {
            QFont bold = header->font();
            bold.setBold(true);
            header->setFont(bold);
        }
        table->setVerticalHeaderItem(r, header);
    }
    // The first reload creates the thirteen items of every row; later calls reuse them.
    reload();
    if (table->rowCount() > 0)
        table->setCurrentCell(0, 0);
    table->setFocus();
}

int BudgetDialog::year() const
{
    return yearBox->value();
}

void BudgetDialog::setYear(int year)
{
    yearBox->setValue(year);
}

int BudgetDialog::rowOf(int category) const
{
    // Linear search over the rows; -1 when the id is not among the categories.
    for (int r = 0; r < categories.size(); ++r)
        if (categories.at(r).id == category)
            return r;
    return -1;
}

QVector<qint64> BudgetDialog::shownMonths(int row, bool *budgeted, bool *derived) const
{
    const BudgetCategory &c = categories.at(row);
    *derived = false;
    *budgeted = budget.has(c.id);
    // A row with its own budget shows budget.perMonth; it is derived when the budget is only
    // yearly, so its months are a spread.
    if (*budgeted) {
        *derived = !budget.months.contains(c.id);
        return budget.perMonth(c.id);
    }
    QVector<qint64> sum(12, 0);
    // A member without a budget shows twelve zeros, and budgeted stays false, so reload leaves its
    // cells empty.
    if (!c.isHead())
        return sum;
    // A head without its own budget sums its budgeted members; members of 100.00 and 50.00 in
    // March give the head 150.00 in March, derived. With no budgeted member, both flags stay
    // false.
    for (const BudgetCategory &member : categories) {
        if (member.head != c.id || member.isHead() || !budget.has(member.id))
            continue;
        *budgeted = true;
        const QVector<qint64> months = budget.perMonth(member.id);
        for (int m = 0; m < 12; ++m)
            sum[m] += months.at(m);
    }
    *derived = *budgeted;
    return sum;
}

void BudgetDialog::reload()
{
    // The whole year is reread on every call, so a change from any cell or button is shown in
    // every row it affects, such as a head's sum.
    budget = BudgetStore::read(year());
    // Derived figures are drawn in the palette's disabled text colour.
    const QColor grey = palette().color(QPalette::Disabled, QPalette::Text);
    const QColor normal = palette().color(QPalette::Text);
    for (int r = 0; r < categories.size(); ++r) {
        const BudgetCategory &c = categories.at(r);
        bool budgeted = false;
        bool derived = false;
        const QVector<qint64> months = shownMonths(r, &budgeted, &derived);
        qint64 sum = 0;
        // The months come before the year column, so sum holds all twelve months once col reaches
        // 12; twelve months of 100.00 give 1200.00.
        for (int col = 0; col < 13; ++col) {
            QTableWidgetItem *item = table->item(r, col);
            if (!item) {
                item = new QTableWidgetItem;
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                table->setItem(r, col, item);
            }
            const qint64 cents = col < 12 ? months.at(col) : sum;
            if (col < 12)
                sum += cents;
            item->setText(budgeted ? MoneyFormat::text(cents) : QString());
            // The year of a yearly budget is its own; its months are not.
            const bool own = budget.has(c.id) && (col == yearColumn || budget.months.contains(c.id));
            QFont font = item->font();
            font.setItalic(budgeted && !own);
            font.setBold(col == yearColumn);
            item->setFont(font);
            item->setForeground(budgeted && !own ? grey : normal);
        }
    }
}

void BudgetDialog::showProblem(const QString &text)
{
    // Shown once the editor has closed: a box while it closes would take
    // its focus and commit it a second time.
    QTimer::singleShot(0, this, [this, text]() { MsgBox::information(this, tr("Information"), text); });
}

bool BudgetDialog::commitText(int row, int column, const QString &text, const QString &before)
{
    // A row or column outside the grid is refused with false and no box.
    if (row < 0 || row >= categories.size() || column < 0 || column > yearColumn)
        return false;
    const QString typed = text.trimmed();
    // Compared trimmed, so a cell left as it was, or emptied when it already was empty, returns
    // true without writing.
    if (typed == before.trimmed())
        return true;
    const BudgetCategory &c = categories.at(row);
    const int y = year();
    bool written = true;
    if (typed.isEmpty()) {
        // A row without its own budget has nothing to empty; this includes a head that shows its
        // members' sum.
        if (!budget.has(c.id))
            return true;
        // Emptying the year cell clears the row's own budget, so a head shows its members' sum
        // again; emptying a month writes 0 for that month only.
        written = column == yearColumn ? BudgetStore::clear(y, c.id) : BudgetStore::setMonth(y, c.id, column + 1, 0);
    } else {
        // The field is named for the problem box, as "food, March" or "food, year".
        const QString field = column == yearColumn
            ? tr("%1, year").arg(c.name)
            : tr("%1, %2").arg(c.name, QLocale().standaloneMonthName(column + 1, QLocale::LongFormat));
        qint64 cents = 0;
        // Localized accepts the user's decimal and grouping signs; cents receives the amount that
        // is written.
        const QString problem = FieldCheck::amountProblem(typed, field, FieldCheck::Localized, &cents);
        if (!problem.isEmpty()) {
            showProblem(problem);
            // A refused amount writes nothing and skips reload, so the cell keeps its stored text.
            return false;
        }
        written = column == yearColumn ? BudgetStore::setYear(y, c.id, cents)
                                       : BudgetStore::setMonth(y, c.id, column + 1, cents);
    }
    if (!written) {
        // The error is read now, since the box only appears after the event loop turns, once
        // reload has run.
        const QString reason = BudgetStore::lastError();
        QTimer::singleShot(0, this, [this, reason]() {
            MsgBox::critical(this, tr("Budget"), tr("\nThe budget could not be saved: %1").arg(reason));
        });
    }
    // The grid is refilled even when the write failed, so it shows what the store holds.
    reload();
    if (written)
        emit budgetChanged();
    return written;
}

void BudgetDialog::sameEveryMonth()
{
    // The month comes from the current cell only; the rows come from every selected cell and the
    // current row, and the set keeps one copy of each row.
    const int column = table->currentColumn();
    QSet<int> rows;
    const QModelIndexList chosen = table->selectionModel()->selectedIndexes();
    for (const QModelIndex &index : chosen)
        rows.insert(index.row());
    if (table->currentRow() >= 0)
        rows.insert(table->currentRow());
    if (column < 0 || rows.isEmpty()) {
        MsgBox::information(this, tr("Same every month"), tr("\nChoose a category's month first."));
        return;
    }
    QMap<int, QVector<qint64>> amounts;
    for (int row : std::as_const(rows)) {
        bool budgeted = false;
        bool derived = false;
        const QVector<qint64> months = shownMonths(row, &budgeted, &derived);
        // Rows showing no budget, neither their own nor a members' sum, are left out.
        if (!budgeted)
            continue;
        qint64 year = 0;
        for (qint64 cents : months)
            year += cents;
        // On a month column that month is copied, so 30.00 in April gives 30.00 in every month; on
        // the year column the row's total is spread by BudgetYear::spread. A head showing its
        // members' sum gets the sum as its own budget.
        amounts.insert(categories.at(row).id,
                       column == yearColumn ? BudgetYear::spread(year) : QVector<qint64>(12, months.at(column)));
    }
    if (amounts.isEmpty()) {
        MsgBox::information(this, tr("Same every month"), tr("\nThe chosen cells hold no budget yet."));
        return;
    }
    // All rows are written in one call, under one label.
    if (!BudgetStore::setMonths(year(), amounts, tr("Same budget every month")))
        MsgBox::critical(this, tr("Budget"),
                         tr("\nThe budget could not be saved: %1").arg(BudgetStore::lastError()));
    reload();
    emit budgetChanged();
}

void BudgetDialog::copyLastYearsActuals()
{
    // Without an actuals source set, the button does nothing.
    if (!actuals)
        return;
    const int y = year();
    const QHash<int, QVector<qint64>> last = actuals(y - 1);
    QMap<int, QVector<qint64>> amounts;
    for (auto it = last.cbegin(); it != last.cend(); ++it) {
        bool used = false;
        for (qint64 cents : it.value())
            used = used || cents != 0;
        // Categories with only zero months, or with no row in the grid, are left out.
        if (used && rowOf(it.key()) >= 0)
            amounts.insert(it.key(), it.value());
    }
    // A head's own records count within its group: its budget then holds
    // the whole group, its members' records included.
    for (const BudgetCategory &c : std::as_const(categories)) {
        // Only heads with actuals of their own are merged; a head whose records were all in its
        // members gets no entry.
        if (!c.isHead() || !amounts.contains(c.id))
            continue;
        QVector<qint64> group = amounts.value(c.id);
        bool hasMembers = false;
        for (const BudgetCategory &member : std::as_const(categories)) {
            if (member.head != c.id || member.isHead())
                continue;
            hasMembers = true;
            const QVector<qint64> months = amounts.value(member.id);
            // A member without an entry adds nothing; a head's 20.00 and its member's 80.00 in
            // January give the head 100.00 in January, and the member keeps its own 80.00.
            for (int m = 0; m < months.size() && m < 12; ++m)
                group[m] += months.at(m);
        }
        if (hasMembers)
            amounts.insert(c.id, group);
    }
    if (amounts.isEmpty()) {
        MsgBox::information(this, tr("Copy last year's actuals"),
                            tr("\nThere is no income or expense in %1 to copy.").arg(y - 1));
        return;
    }
    // The question comes only when the year already holds any budget, and No is its default.
    if ((!budget.months.isEmpty() || !budget.yearly.isEmpty())
        && MsgBox::question(this, tr("Copy last year's actuals"),
                            tr("\nReplace the budget of each category used in %1 with its actual figures?")
                                .arg(y - 1),
                            QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
            != QMessageBox::Yes)
        return;
    if (!BudgetStore::setMonths(y, amounts, tr("Budget %1 from the actuals of %2").arg(y).arg(y - 1)))
        MsgBox::critical(this, tr("Budget"),
                         tr("\nThe budget could not be saved: %1").arg(BudgetStore::lastError()));
    reload();
    emit budgetChanged();
}
