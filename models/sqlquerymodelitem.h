#ifndef SQLQUERYMODELITEM_H
#define SQLQUERYMODELITEM_H

#include <QSqlQueryModel>

#include "log/logfile.h"

// The user categories of the structure page; the Mark column reads
// "User" or "System".
class sqlQueryModelItem : public QSqlQueryModel
{
    Q_OBJECT
public:
    explicit sqlQueryModelItem(QObject *parent = nullptr);

    using QSqlQueryModel::setQuery;
    void setQuery();
    void sort(int column, Qt::SortOrder order) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    QVariant data(const QModelIndex &item, int role = Qt::DisplayRole) const override;

    QString queryText;
    int sortColumn = -1;
    Qt::SortOrder sortOrder = Qt::AscendingOrder;

private:
    Logfile log;
};

#endif
