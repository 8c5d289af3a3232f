/*
 * Declares a QSqlQueryModel subclass with its own parameterless setQuery and an overridden column
 * sort.
 */
#ifndef SQLQUERYMODELPERSON_H
#define SQLQUERYMODELPERSON_H

#include <QSqlQueryModel>

class sqlQueryModelPerson : public QSqlQueryModel
{
    Q_OBJECT
public:
    explicit sqlQueryModelPerson(QObject *parent = nullptr);

    void setQuery();
    void sort(int column, Qt::SortOrder order) override;
};

#endif
