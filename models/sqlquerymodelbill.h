#ifndef SQLQUERYMODELBILL_H
#define SQLQUERYMODELBILL_H

#include <QHash>
#include <QStringList>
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
    // Dates show in the locale's short format; texts carry themselves as
    // tool tip, for cells too narrow to show them whole.
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    // Column titles of the shown layout, in words a reader uses.
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // Queries again ordered by the stored values of column (dates by their
    // time stamp); equal values keep their date order.
    void sort(int column, Qt::SortOrder order) override;

    // A stored time stamp ("2026-02-01 10:00:00" or a date alone) in the
    // locale's short format; text of another form stays as it is.
    static QString dateText(const QString &stored);
    // The titles of the columns of an account type's ledger or search
    // results; empty for a type outside 0..5.
    static QStringList columnTitles(int type, bool search);
    // The name of the set of columns an account type shows ("ledger-card",
    // "search-cash"); empty for a type outside 0..5.
    static QString layoutName(int type, bool search);
    // The set of columns shown now.
    QString layout;

    // The ledger statement of an account type for an already quoted table
    // name; empty for a type outside 0..5.
    static QString ledgerStatement(int type, const QString &quotedTable);
    // The search head of an account type, ending in "FROM "; empty outside 0..5.
    static QString searchPrefix(int type);

    QString queryText;
    int accountType = -1;
    int searchMode = 0;
    int sortColumn = -1;
    Qt::SortOrder sortOrder = Qt::AscendingOrder;

private:
    // Runs sql (a statement without ORDER BY) in the chosen order.
    void run(const QString &sql, const QVariantList &values);
    QString orderClause() const;
    void enterLayout(int type, bool search);
    static QString ledgerBody(int type, const QString &quotedTable);
    QString ledgerSql;
    // Account type and mode whose titles the columns carry.
    int titleType = -1;
    bool titleSearch = false;
    QString shownSql;
    QVariantList shownValues;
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
