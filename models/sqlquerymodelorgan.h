#ifndef SQLQUERYMODELORGAN_H
#define SQLQUERYMODELORGAN_H

#include <QSqlQueryModel>

class sqlQueryModelOrgan : public QSqlQueryModel
{
    Q_OBJECT
public:
    explicit sqlQueryModelOrgan(QObject *parent = nullptr);

    void setQuery();
    void sort(int column, Qt::SortOrder order) override;
};

#endif
