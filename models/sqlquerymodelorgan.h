/*
 * Declares the bank list model, which keeps its statement in queryText so that the argument-less
 * setQuery can run it again; the base class's setQuery overloads stay reachable through the using
 * line.
 */
#ifndef SQLQUERYMODELORGAN_H
#define SQLQUERYMODELORGAN_H

#include <QSqlQueryModel>

// The banks and their branches.
class sqlQueryModelOrgan : public QSqlQueryModel
{
    Q_OBJECT
public:
    explicit sqlQueryModelOrgan(QObject *parent = nullptr);

    using QSqlQueryModel::setQuery;
    void setQuery();
    void sort(int column, Qt::SortOrder order) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // Texts carry themselves as tool tip.
    QVariant data(const QModelIndex &item, int role = Qt::DisplayRole) const override;

    QString queryText;
    int sortColumn = -1;
    Qt::SortOrder sortOrder = Qt::AscendingOrder;
};

#endif
