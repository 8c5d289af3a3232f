/*
 * Shows the categories of Vek_ItemOfInExp: setQuery runs whatever queryText holds, sort keeps the
 * chosen column and order and hands the seven column names to SortedQuery, and data replaces the
 * Mark flag with a word.
 */
#include "models/sqlquerymodelitem.h"

#include "models/celltext.h"
#include "models/sortedquery.h"

namespace {
// Index of Mark, the seventh of the sort names.
const int markColumn = 6;
}

sqlQueryModelItem::sqlQueryModelItem(QObject *parent)
    : QSqlQueryModel(parent)
    , queryText(QStringLiteral("SELECT * FROM Vek_ItemOfInExp WHERE ID>=17"))
{
    log.set(Logfile::Console);
}

void sqlQueryModelItem::setQuery()
{
    QSqlQueryModel::setQuery(queryText);
}

void sqlQueryModelItem::sort(int column, Qt::SortOrder order)
{
    sortColumn = column;
    sortOrder = order;
    const QStringList columns = {QStringLiteral("ID"),   QStringLiteral("hierarchy"),   QStringLiteral("ItemName"),
                                 QStringLiteral("Type"), QStringLiteral("Description"), QStringLiteral("Other"),
                                 QStringLiteral("Mark")};
    SortedQuery::sort(*this, queryText, columns, column, order);
}

QVariant sqlQueryModelItem::data(const QModelIndex &item, int role) const
{
    if (!item.isValid())
        return QVariant();
    if (role == Qt::ToolTipRole)
        return CellText::toolTip(item);
    const QVariant value = QSqlQueryModel::data(item, role);
    // Only display text changes: a nonzero mark reads "User", while 0 or a null value (toInt gives
    // 0) reads "System"; other roles keep the raw number.
    if (role == Qt::DisplayRole && item.column() == markColumn)
        return value.toInt() != 0 ? tr("User") : tr("System");
    return value;
}

QVariant sqlQueryModelItem::headerData(int section, Qt::Orientation orientation, int role) const
{
    const QStringList titles = {tr("No."),         tr("Level"), tr("Category"),  tr("Type"),
                                tr("Description"), tr("Other"), tr("Defined by")};
    const QVariant title = CellText::title(titles, columnCount(), section, orientation, role);
    // An invalid title means CellText had none for this section, so the base class answers.
    return title.isValid() ? title : QSqlQueryModel::headerData(section, orientation, role);
}
