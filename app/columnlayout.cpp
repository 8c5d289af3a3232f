/*
 * Keeps one header layout of a table view per key: widths, order and sort. show() switches keys,
 * keeps the state of the key it leaves in states and reads a stored state from the configuration.
 * save() writes back only the keys in changed, which only the user's resizes, moves and sorts add.
 * follow() watches model resets so a layout survives a requery. applying keeps the program's own
 * header changes from counting as the user's, and sortPending delays a sort until a state is in
 * place.
 */
#include "app/columnlayout.h"

#include <QHeaderView>
#include <QSettings>
#include <QTableView>

#include "support/apppaths.h"

namespace {

QString settingsKey(const QString &key)
{
    return QStringLiteral("Columns/") + key;
}

} // namespace

ColumnLayout::ColumnLayout(QTableView *view, int sortColumn, Qt::SortOrder sortOrder, QObject *parent)
    : QObject(parent)
    , view(view)
    , defaultColumn(sortColumn)
    , defaultOrder(sortOrder)
    , sortedColumn(sortColumn)
    , sortedOrder(sortOrder)
{
    QHeaderView *header = view->horizontalHeader();
    header->setSectionsClickable(true);
    header->setSectionsMovable(true);
    header->setSortIndicatorShown(true);
    header->setSortIndicator(sortColumn, sortOrder);
    connect(header, &QHeaderView::sectionResized, this, [this](int, int oldSize, int newSize) {
        // Hiding or showing a column is the program's doing, not the user's.
        if (oldSize > 0 && newSize > 0)
            userChanged();
    });
    connect(header, &QHeaderView::sectionMoved, this, [this] { userChanged(); });
    connect(header, &QHeaderView::sortIndicatorChanged, this, &ColumnLayout::sortChanged);
}

void ColumnLayout::follow(QAbstractItemModel *shown)
{
    // The model is already followed, so nothing is connected twice.
    if (shown == model)
        return;
    if (model)
        disconnect(model, nullptr, this, nullptr);
    model = shown;
    if (!model)
        return;
    connect(model, &QAbstractItemModel::modelAboutToBeReset, this, &ColumnLayout::beforeReset);
    connect(model, &QAbstractItemModel::modelReset, this, &ColumnLayout::afterReset);
}

void ColumnLayout::show(const QString &key)
{
    follow(view->model());
    // The same key with its state still in place has nothing to restore.
    if (key == current && !stale)
        return;
    if (key != current) {
        // The state of the key left is kept in memory only if the user changed it and the header
        // still shows that layout's columns.
        if (changed.contains(current) && !stale && view->horizontalHeader()->count() > 0)
            states.insert(current, view->horizontalHeader()->saveState());
        current = key;
        // A model showing another set of columns starts in its first order.
        sortedColumn = defaultColumn;
        sortedOrder = defaultOrder;
        if (!states.contains(key)) {
            const QSettings settings(AppPaths::configPath(), QSettings::IniFormat);
            const QByteArray stored = settings.value(settingsKey(key)).toByteArray();
            // A stored state counts as changed, so save() writes it back and it stays in the
            // configuration.
            if (!stored.isEmpty()) {
                states.insert(key, stored);
                changed.insert(key);
            }
        }
    }
    stale = false;
    if (states.contains(key))
        restore(states.value(key));
    else
        fitToContents();
}

void ColumnLayout::sortAsShown(const QTableView *view, QAbstractItemModel &model)
{
    const QHeaderView *header = view->horizontalHeader();
    // Sorts the model by the column and order the header shows.
    model.sort(header->sortIndicatorSection(), header->sortIndicatorOrder());
}

void ColumnLayout::save() const
{
    // The in-memory states are copied so the current header can be added in a const method.
    QHash<QString, QByteArray> out = states;
    if (changed.contains(current) && view->horizontalHeader()->count() > 0)
        out.insert(current, view->horizontalHeader()->saveState());
    QSettings settings(AppPaths::configPath(), QSettings::IniFormat);
    for (const QString &key : changed)
        settings.setValue(settingsKey(key), out.value(key));
}

void ColumnLayout::beforeReset()
{
    // The column count is kept so afterReset() can tell a requery of the same columns from another
    // set.
    beforeResetColumns = view->horizontalHeader()->count();
    if (!applying && !stale && changed.contains(current) && beforeResetColumns > 0)
        states.insert(current, view->horizontalHeader()->saveState());
}

void ColumnLayout::afterReset()
{
    if (current.isEmpty() || applying || !model)
        return;
    // Other columns (another layout, or none after a failed query) lose the
    // state; show() brings it back.
    if (model->columnCount() != beforeResetColumns) {
        stale = true;
        return;
    }
    if (changed.contains(current))
        restore(states.value(current));
    else
        fitToContents();
}

void ColumnLayout::fitToContents()
{
    applying = true;
    sortPending = false;
    QHeaderView *header = view->horizontalHeader();
    // Each logical column goes back to its own visual place, undoing the user's moves.
    for (int visual = 0; visual < header->count(); ++visual)
        header->moveSection(header->visualIndex(visual), visual);
    view->resizeColumnsToContents();
    for (int column = 0; column < header->count(); ++column) {
        // Columns that content made wider than widestFitted are capped at it.
        if (header->sectionSize(column) > widestFitted)
            header->resizeSection(column, widestFitted);
    }
    header->setSortIndicator(defaultColumn, defaultOrder);
    finishApplying();
}

void ColumnLayout::restore(const QByteArray &state)
{
    applying = true;
    sortPending = false;
    // When the header cannot take the state, the key forgets its state and falls back to fitted
    // columns.
    if (view->horizontalHeader()->restoreState(state)) {
        finishApplying();
        return;
    }
    applying = false;
    changed.remove(current);
    states.remove(current);
    fitToContents();
}

// A sort asked for while a state was applied runs once the state is in place:
// the query it starts resets the model, which the state then survives.
void ColumnLayout::finishApplying()
{
    applying = false;
    if (sortPending && model) {
        sortPending = false;
        model->sort(sortedColumn, sortedOrder);
    }
}

void ColumnLayout::userChanged()
{
    if (!applying && !current.isEmpty())
        changed.insert(current);
}

void ColumnLayout::sortChanged(int section, Qt::SortOrder order)
{
    if (section == sortedColumn && order == sortedOrder)
        return;
    sortedColumn = section;
    sortedOrder = order;
    // A sort while a state is applied waits: finishApplying() runs it once the state is in place.
    if (applying) {
        sortPending = true;
        return;
    }
    userChanged();
    // The user's sort marks the layout as changed, so it is saved with the key.
    if (model)
        model->sort(section, order);
}
