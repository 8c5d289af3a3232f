#ifndef SQLQUERYMODELITEM_H
#define SQLQUERYMODELITEM_H

#include <QSqlQueryModel>

class sqlQueryModelItem : public QSqlQueryModel
{
    Q_OBJECT
public:
    explicit sqlQueryModelItem(QObject *parent = nullptr);

    void setQuery();
    void sort(int column, Qt::SortOrder order) override;
};

#endif
