#ifndef SQLQUERYMODELBILL_H
#define SQLQUERYMODELBILL_H

#include <QHash>
#include <QSqlQueryModel>
#include <QVariantList>

// The ledger of one account table with its running balance, or the rows of
// one account table that match a search. Category ids are shown as names.
class SqlQueryModelBill : public QSqlQueryModel
{
    Q_OBJECT
public:
    explicit SqlQueryModelBill(QObject *parent = nullptr);
    ~SqlQueryModelBill() override;

    // The ledger of account table `table` of account type `type`.
    void setQuery(const QString &table, int type);
    // Search results: `clause` follows FROM (the quoted account table and its
    // WHERE part, with ? placeholders filled from `values` in order).
    void find(int type, const QString &clause, const QVariantList &values = {});
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    // The ledger statement of an account type for an already quoted table
    // name; empty for a type outside 0..5.
    static QString ledgerStatement(int type, const QString &quotedTable);
    // The search head of an account type, ending in "FROM "; empty outside 0..5.
    static QString searchPrefix(int type);

    QString queryText;
    int accountType = -1;
    int searchMode = 0;

private:
    void run(const QString &sql, const QVariantList &values);
    bool isCategoryColumn(int column) const;
    void loadNames() const;
    void forgetNames() const;

    // Category names for the cells shown now: read once per result and paint
    // pass, so that painting a cell runs no statement.
    mutable QHash<int, QString> names;
    mutable bool namesLoaded = false;
    mutable bool namesOk = false;
};

#endif
