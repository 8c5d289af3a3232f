#ifndef SQLQUERYMODELBILL_H
#define SQLQUERYMODELBILL_H

#include <QSqlQueryModel>
#include <QVariantList>

// The ledger of one account table with its running balance, or the rows of
// one account table that match a search.
class SqlQueryModelBill : public QSqlQueryModel
{
    Q_OBJECT
public:
    explicit SqlQueryModelBill(QObject *parent = nullptr);

    void setQuery(const QString &table, int type);
    void find(int type, const QString &clause, const QVariantList &values = {});
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    QString queryText;
    int accountType = -1;
    int searchMode = 0;
};

#endif
