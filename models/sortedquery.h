#ifndef SORTEDQUERY_H
#define SORTEDQUERY_H

#include <QSqlQueryModel>
#include <QStringList>

// The list models of the structure page share one behaviour: a base query,
// and a sort that runs it again ordered by a named column.
namespace SortedQuery {

// Runs base ordered by columns[column]; a column without a name leaves the
// model as it is and answers false.
inline bool sort(QSqlQueryModel &model, const QString &base, const QStringList &columns, int column,
                 Qt::SortOrder order)
{
    if (column < 0 || column >= columns.size() || columns.at(column).isEmpty())
        return false;
    QString sql = base + QStringLiteral(" ORDER BY ") + columns.at(column);
    if (order == Qt::DescendingOrder)
        sql += QStringLiteral(" DESC");
    model.setQuery(sql);
    return true;
}

} // namespace SortedQuery

#endif
