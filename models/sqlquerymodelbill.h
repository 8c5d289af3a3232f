#ifndef SQLQUERYMODELBILL_H
#define SQLQUERYMODELBILL_H

#include <QHash>
#include <QList>
#include <QStringList>
#include <QSqlQueryModel>
#include <QVariantList>

// The ledger of one account table with its running balance, or the rows of
// one account table that match a search. Category ids are shown as names.
//
// A ledger in date order is read in pages: one pass over the account's
// (ExchangeDate, ID) index at open counts the rows and notes, every
// pageRows rows, the key of a page's first row and the running sums before
// it. A page is then read by its key, and its balances follow from those
// sums, so the last row costs as much as the first and only a few pages are
// held. A ledger sorted by another column is queried whole, as search
// results are.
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
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    bool canFetchMore(const QModelIndex &parent = QModelIndex()) const override;
    void fetchMore(const QModelIndex &parent = QModelIndex()) override;
    void clear() override;

    // The rows a ledger reads at a time and the most pages it holds.
    static constexpr int pageRows = 256;
    static constexpr int pagesHeld = 8;
    // True while the ledger is read in pages.
    bool isPaged() const { return paged; }
    // The row showing record id, or -1.
    int rowOfRecord(qint64 id) const;
    // The row of the newest record (the last in date order), or -1.
    int newestRow() const;
    // After records were added to the shown account (IDs above every ID it
    // held): inserts their rows and moves the balances after them.
    void recordsAdded();
    // After record id was changed or deleted: moves or removes its row and
    // the balances after it. A record of no page held reads the ledger again.
    void recordChanged(qint64 id);
    // Reads the shown ledger again from the book.
    void reload();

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
    // A stretch of the ledger in (ExchangeDate, ID) order: from the key of
    // its first row (the first stretch has no lower bound) to the next.
    struct Block {
        QVariant date;
        qint64 id = 0;
        int first = 0;
        int size = 0;
        // The running sums (cents) and the number of amounts in them before
        // the block's first row.
        qint64 sum[2] = {0, 0};
        int count[2] = {0, 0};
    };
    // A row's key and the amounts it adds to the running sums.
    struct KeyAmounts {
        QVariant date;
        qint64 id = 0;
        bool has[2] = {false, false};
        qint64 cents[2] = {0, 0};
    };
    struct Page {
        QList<QVariantList> rows;
        QList<KeyAmounts> keys;
        quint64 used = 0;
    };
    bool openPaged();
    void closePaged();
    int blockOfRow(int row) const;
    int blockOfKey(const QVariant &date, qint64 id) const;
    const Page *page(int block) const;
    // Rows of the book in [block's key, key) in order; -1 on failure.
    int rowsBefore(int block, const QVariant &date, qint64 id) const;
    bool readKey(qint64 id, KeyAmounts *row) const;
    bool cachedKey(qint64 id, KeyAmounts *row) const;
    int keyPosition(const KeyAmounts &row) const;
    void insertAt(const KeyAmounts &row);
    void removeAt(const KeyAmounts &row);
    void balancesChanged();
    int viewRow(int position) const;
    QString amountColumns() const;
    QVariant figure(int which, qint64 cents, int count) const;
    QVariant pagedData(const QModelIndex &index) const;

    QString ledgerTable;
    bool paged = false;
    bool newestFirst = false;
    QString pagedTable;
    QString pageSql;
    QList<int> figureColumns;
    QList<Block> blocks;
    int rows = 0;
    qint64 maxId = -1;
    mutable QHash<int, Page> pages;
    mutable quint64 useCount = 0;

    // Runs sql (a statement without ORDER BY) in the chosen order.
    void run(const QString &sql, const QVariantList &values);
    QString orderClause() const;
    void enterLayout(int type, bool search);
    static QString ledgerBody(int type, const QString &quotedTable, bool withFigures = true);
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
