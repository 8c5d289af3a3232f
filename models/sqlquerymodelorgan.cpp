/*
 * Lists the rows of Vek_BankName: setQuery runs the stored queryText, sort records the chosen
 * column and order before handing the six column names to SortedQuery, and header and tool tip
 * texts come from CellText.
 */
#include "models/sqlquerymodelorgan.h"

#include "models/celltext.h"
#include "models/sortedquery.h"

sqlQueryModelOrgan::sqlQueryModelOrgan(QObject *parent)
    : QSqlQueryModel(parent)
    , queryText(QStringLiteral("SELECT * FROM Vek_BankName "))
{
}

void sqlQueryModelOrgan::setQuery()
{
    QSqlQueryModel::setQuery(queryText);
}

void sqlQueryModelOrgan::sort(int column, Qt::SortOrder order)
{
    sortColumn = column;
    sortOrder = order;
    const QStringList columns = {QStringLiteral("ID"),   QStringLiteral("tName"), QStringLiteral("tLogo"),
                                 QStringLiteral("tAdd"), QStringLiteral("tTel"),  QStringLiteral("tContact")};
    SortedQuery::sort(*this, queryText, columns, column, order);
}

QVariant sqlQueryModelOrgan::headerData(int section, Qt::Orientation orientation, int role) const
{
    const QStringList titles = {tr("No."), tr("Bank"), tr("Logo"), tr("Address"), tr("Telephone"), tr("Contact")};
    const QVariant title = CellText::title(titles, columnCount(), section, orientation, role);
    // CellText gives an invalid value where its titles don't apply, and the base class then
    // answers.
    return title.isValid() ? title : QSqlQueryModel::headerData(section, orientation, role);
}

QVariant sqlQueryModelOrgan::data(const QModelIndex &item, int role) const
{
    // Tool tips come from CellText for every index; all other roles pass through unchanged.
    if (role == Qt::ToolTipRole)
        return CellText::toolTip(item);
    return QSqlQueryModel::data(item, role);
}
