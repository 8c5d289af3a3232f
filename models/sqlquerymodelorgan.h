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

    QString queryText;
    int sortColumn = -1;
    Qt::SortOrder sortOrder = Qt::AscendingOrder;
};

#endif
