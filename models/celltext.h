#ifndef CELLTEXT_H
#define CELLTEXT_H

#include <QModelIndex>
#include <QStringList>
#include <QVariant>

// Shared by the table models: text cells carry their whole text as tool tip
// (a narrow column elides it), and columns carry titles in the reader's words.
namespace CellText {

// The shown text of a text cell, for Qt::ToolTipRole; nothing for numbers
// and empty cells.
inline QVariant toolTip(const QModelIndex &index)
{
    const QVariant shown = index.data(Qt::DisplayRole);
    if (shown.typeId() == QMetaType::QString && !shown.toString().isEmpty())
        return shown;
    return QVariant();
}

// The title of a horizontal section from titles, when the model shows as
// many columns as there are titles.
inline QVariant title(const QStringList &titles, int columns, int section, Qt::Orientation orientation, int role)
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || titles.size() != columns || section < 0
        || section >= titles.size())
        return QVariant();
    return titles.at(section);
}

} // namespace CellText

#endif
