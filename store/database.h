#ifndef DATABASE_H
#define DATABASE_H

#include <QHash>
#include <QObject>
#include <QSet>
#include <QSqlQuery>
#include <QStringList>
#include <QVariantList>

#include "log/logfile.h"

class QPixmap;

// The book store: every SQL statement of the program is issued here, on the
// default connection that the main window opens on the book file. Database
// objects hold no connection and no cached data; dialogs make their own.
//
// Values always reach SQLite as bound values and account (table) names as
// quoted identifiers, so text typed by the user is stored exactly and never
// read as SQL.
class Database : public QObject
{
    Q_OBJECT
public:
    explicit Database(QObject *parent = nullptr);
    ~Database() override;

    // --- Schema and seed data of a new book -------------------------------
    bool createSysTable();

    // What a file offered as a book holds. Looked at on a read-only side
    // connection, so the file (bytes and modification time) is never touched
    // and the default connection stays as it is. Book: every system table is
    // there; Empty: a 0-byte file or a database without tables;
    // OtherTables: a database of something else.
    enum class BookFile { Missing, Empty, Book, OtherTables, Unreadable };
    static BookFile inspectBookFile(const QString &path);
    // The names of a book's system tables.
    static const QStringList &systemTableNames();
    // Why the last statement of the store, or the commit of a transaction,
    // failed, as SQLite tells it (a full disk, a lost permission, an I/O
    // error); empty when none failed since forgetFailure().
    static QString lastFailure();
    static void forgetFailure();
    // Keeps the reason of a statement that ran outside exec() (straight on
    // SQLite's handle, or a fixed statement of its own), so that the box of
    // its caller gives it too.
    static void noteFailure(const QString &reason);
    // The line a box adds after its own text to give that reason; empty
    // when there is none.
    static QString failureNote();

    // --- Account tables and account properties ----------------------------
    bool createAccTable(int type, const QString &name);
    // The index of an account table in ledger order, (ExchangeDate, ID) with
    // the category and amounts, so that the ledger, reports and balances
    // read the index alone. Made with the table; a book made before it gets
    // it on open (ensureLedgerIndexes(), no undo step, as older versions of
    // the program still open the book). It moves with a renamed table and
    // goes with a dropped one.
    bool addLedgerIndex(const QString &table, int type);
    bool hasLedgerIndex(const QString &table);
    // Adds the index to every account table without one; false when one
    // could not be added.
    bool ensureLedgerIndexes();
    bool updateaccname(const QString &oldName, const QString &newName);
    bool accpropIsexist(const QString &name);
    int acctypeId(const QString &name);
    int acclastid(const QString &table);
    int accsepcid(const QString &table, const QString &partner, int partnerID);
    QString accperson(const QString &name);
    QString acctypeidtotext(int id);
    QStringList accpropinfo(const QString &name);
    bool updateaccprop(const QStringList &p);
    // Sets the initial amount of an account together with what records it:
    // the opening record ("Open account", standalone) of an account that has
    // one, the credit limit of a credit card. False with the reason in
    // *problem when the account's initial amount is not kept that way (a
    // debit and credit account, an account opened from another account).
    bool updateaccinit(const QString &name, qint64 cents, QString *problem = nullptr);
    QStringList acccurrencylist();
    QStringList acctypelist();
    QStringList accgradelist();
    QStringList accnamelist();
    QStringList accnametypeidlist();
    QStringList accpersonlist();
    // ID of the first person of that name (the one accpersonlist shows); -1
    // when there is none.
    int accpersonid(const QString &name);
    QStringList accrelationlist();
    QStringList accgrouplist();
    QStringList accactionbankcardlist();
    QStringList accactiondebitcreditlist();
    QStringList accactionpassbooklist();
    QStringList accMenuData();

    // --- Transaction records ----------------------------------------------
    bool insert(const QString &table, int type, const QStringList &list);
    bool insertshort(const QString &table, int type, const QStringList &list);
    bool insert(const QStringList &list);
    bool update(const QString &table, int type, int id, const QStringList &list);
    bool updateaction(const QString &table, int type, int id, const QStringList &list);
    bool update(const QStringList &list);
    bool update(int id, const QStringList &list);
    bool del(const QString &table, int id);
    bool delaction(const QString &table, int id);
    bool del(const QString &name, int id, int kind);
    bool delIsps(const QString &name, int type, int id, int kind);
    bool clear(const QString &table);
    QStringList accreadinfoall(const QString &table, int type, int id);
    int transfer(const QStringList &request);
    // The ID the next row of an account table gets (ID rule); -1 when the
    // table cannot be read.
    int accnextid(const QString &table);

    // --- Balances -----------------------------------------------------------
    double readbalance(const QString &name, int kind);
    bool accbalances(const QString &name, double balance);
    // What the book owes on a liability account: the spent balance of a
    // credit card (its balance with the sign turned, so spending raises the
    // debt) or the payable side of a debit-and-credit account; 0 for others.
    double accountdebt(const QString &name, int type);
    // The one balance every display of an account shows and AccBalances
    // holds, summed in cents: income less expense (less fees on a card);
    // for a credit card its limit plus that, the credit still available;
    // for a debit-and-credit account the lent figure less the borrowed one.
    // 0 for a name that is no account (*found false) or a table that cannot
    // be read (*ok false, logged).
    //
    // Once this object has found an account's kept figure (AccBalances)
    // equal to that sum, it answers with the kept figure, which every record
    // write of the store moves with the rows in the same transaction, and no
    // longer sums a large account on each call: until the account's type or
    // limit changes, the kept figure is set by hand (accbalances), or
    // forgetKeptBalances() is called.
    double accountbalance(const QString &name, bool *ok = nullptr, bool *found = nullptr);
    // Sums every account again on its next balance, as after the book was
    // changed outside the store's record writes or opened anew.
    void forgetKeptBalances()
    {
        keptTrusted.clear();
        keptUnchecked.clear();
    }
    // A large account's kept figure answers at once, before it was checked
    // against the rows; confirmKept() settles it with the answer of
    // keptHolds() asked elsewhere (on a worker thread's own connection).
    // False when the account has no usable kept figure.
    bool trustKeptUnchecked(const QString &name);
    bool isKeptUnchecked(const QString &name) const { return keptUnchecked.contains(name); }
    // True when the kept figure turned out not to hold, so the account is
    // summed from now on; nothing happens for an account no longer waiting
    // for its check (forgotten, or its figure set by hand meanwhile).
    bool confirmKept(const QString &name, bool holds);
    // Whether the account's kept figure equals the sum of its rows; false
    // with *known false when the account cannot be read.
    bool keptHolds(const QString &name, bool *known);
    // Stores the balance summed from the rows in the account's property row;
    // true when there is no such row. Every record write of the store calls it.
    bool refreshbalance(const QString &name);
    // The balance refreshbalance() would store, in cents, and the account's
    // type; false when the account cannot be read or there is none.
    bool summedBalance(const QString &name, qint64 *cents, int *type);
    // A write that changes a few rows moves the stored balance by their
    // change instead of summing the account again: balanceShift() takes the
    // rows' share before the write, settlebalance() after it adds the
    // difference in whole cents. Where the share does not add up (a
    // debit-and-credit account) or no balance is stored yet, settlebalance()
    // sums the account again.
    struct BalanceShift {
        QString name;
        QList<int> ids;
        qint64 before = 0;
        bool whole = true;
    };
    BalanceShift balanceShift(const QString &name, const QList<int> &ids);
    bool settlebalance(const BalanceShift &shift);

    // --- Categories ---------------------------------------------------------
    bool iteminc(const QString &name, const QString &description);
    bool itemdec(const QString &name, const QString &description);
    bool itemfrom(const QStringList &list);
    bool itemmove(const QStringList &list);
    QStringList iteminfo(int id);
    // Deletes a user category that nothing refers to; false (logged) for a
    // built-in one or one still in use.
    bool itemdel(int id);
    // How many records of all accounts name the category, plus the other
    // categories of the group it heads; -1 when the book cannot be read.
    int itemuses(int id, int *records = nullptr, int *children = nullptr);
    QStringList itemidlist(int hierarchy);
    QStringList itemidaction(const QString &name);
    QString itemname(int id);
    QStringList itemofinexplist(int mode);
    // The categories a record of an account layout can take, as the record
    // dialog lists them ("+wages", "-    food"), each with its ID.
    struct CategoryChoice { QString entry; int id; };
    QList<CategoryChoice> categorychoices(int layout);
    // A text typed before in the book's records (a remark, a shop or a
    // merchant), with the category and amount of the latest record carrying it.
    struct RecordHint { QString text; int category; qint64 cents; };
    enum class HintText { Description, ShopName, MerchantName };
    // The distinct texts of every account, the most recent first.
    QList<RecordHint> recordhints(HintText which);

    // --- Reports ------------------------------------------------------------
    double staticstotal(const QString &accountTable, const QString &from, const QString &to, int hierarchy,
                        int kind);
    // Income and expense of one account table summed per category group
    // (hierarchy) and month (1..12), over the stamps from `from` up to but not
    // including `to`, in one statement. False when it fails (logged).
    struct GroupMonthSum {
        int hierarchy;
        int month;
        double income;
        double expense;
    };
    bool groupmonthsums(const QString &accountTable, const QString &from, const QString &to,
                        QList<GroupMonthSum> &sums);

    // Cents of one account table summed per category, month (1..12) and
    // partner, over the stamps from `from` up to but not including `to`, in
    // one statement. The partner is the other account of a linked row when
    // that account is in the book, empty for a row that stands alone. The fee
    // is the card layout's Fee column, 0 elsewhere. False when it fails
    // (logged).
    struct FlowSum {
        int category;
        int hierarchy;
        int month;
        QString partner;
        qint64 income = 0;
        qint64 expense = 0;
        qint64 fee = 0;
    };
    bool flowsums(const QString &accountTable, const QString &from, const QString &to, QList<FlowSum> &sums);
    // How many records a search finds and their income and expense in
    // cents. clause is the text after FROM of the find dialog (quoted table,
    // WHERE and conditions), values its bound values. False when it fails
    // (logged).
    struct SearchSums {
        qint64 count = 0;
        qint64 income = 0;
        qint64 expense = 0;
    };
    bool searchsums(const QString &clause, const QVariantList &values, SearchSums &sums);
    // The currency code of every account, aligned with accnamelist(): an
    // empty entry, then one code per account in Vek_AccProp.ID order (empty
    // when the currency is unknown).
    QStringList acccurrencycodelist();

    // --- Persons, banks and logos -------------------------------------------
    bool personnew(const QString &name, const QString &relation);
    bool personmodify(const QString &name, const QString &relation, int id);
    // Deletes a person who owns no account; false (logged) otherwise.
    bool persondel(int id);
    // How many accounts the person owns; -1 when the book cannot be read.
    int personuses(int id);
    QStringList person(int id);
    bool banknew(const QString &name, const QString &address, const QString &telephone, const QString &contact,
                 int logoId);
    bool bankmodify(const QString &name, const QString &address, const QString &telephone,
                    const QString &contact, int logoId, int id);
    // Deletes a bank branch that no account names; false (logged) otherwise.
    bool bankdel(int id);
    // How many accounts name the branch; -1 when the book cannot be read.
    int bankuses(int id);
    QStringList bankinfo(int id);
    QStringList banklist();
    QStringList bankaddlist(const QString &bankName);
    // ID of the branch of that bank at that address; 0 when there is none.
    int bankaddidinfo(const QString &bankName, const QString &address);
    QString bankaddtxtinfo(int id);
    // The logo picture of that ID (a null picture when the row has none).
    bool banklogo(QPixmap *picture, int id);

    // --- Helpers shared by the store and its callers -------------------------
    // Account layout of an account type: 0 cash, 1 passbook, 2 card,
    // 4 debit-credit; -1 for a type outside 0..5.
    static int layoutOf(int type);
    // An account name as an SQL identifier: double-quoted, inner quotes doubled.
    static QString quoteName(const QString &name);
    // SQLite's own handle of an open connection, or null.
    static struct sqlite3 *handleOf(const QSqlDatabase &db);
    // The shortest plain decimal text that keeps the value ("12.5", "0.1",
    // "100"); text that is not a number gives "0".
    static QString numberText(const QString &text);
    static QString numberText(double value);
    // Money as the store binds it: the amount rounded to cents in the form of
    // numberText; text that is not a number gives "0". False for an amount
    // that is not finite or beyond Money::maxCents, which is never stored.
    static bool moneyText(const QString &text, QString *stored);
    // Integer reading of a list entry: text that is not an integer gives 0.
    static int intOf(const QString &text);
    // Why an account name cannot be an account table; empty when it can.
    QString accountNameProblem(const QString &name);

    // The SQL text of the statement built last, with its bound values.
    QString lastStatement() const { return lastSql; }

    // The balances (accountbalance, refreshbalance) read and write on the
    // named connection instead of the default one: a worker thread's own.
    void useConnection(const QString &connectionName) { connection = connectionName; }

public slots:
    void show();
    int logoadd(const QPixmap &picture, const QString &desc);
    bool logomodify(const QPixmap &picture, const QString &desc, int id);

protected:
    // Prepares sql, binds values in order, executes; remembers the statement.
    bool exec(QSqlQuery &query, const QString &sql, const QVariantList &values = {});
    // Logs a failure line: text with %1 filled by the query's error text.
    void logError(const QString &text, const QSqlQuery &query);
    // Next ID by the ID rule: MAX(ID) + 1, 0 for an empty table; -1 on
    // failure, with the driver's error text in *error.
    int nextId(const QString &table, QString *error = nullptr);
    // First column of every row as text; empty when the statement fails.
    QStringList columnOf(const QString &sql, const QVariantList &values = {});
    // Names of the accounts whose table exists in the book, in ID order.
    QStringList accountTables();
    // Whether row id of table is one half of a linked pair whose partner row
    // links back to it; partner and partnerId are its link. A link that does
    // not point back is logged. False with ok unset when the row is unreadable.
    bool pairedPartner(const QString &table, int id, QString *partner, int *partnerId, bool *ok);
    // Deletes the shop and card-slip records of row id of an account, or of
    // all its rows when id is negative; the driver's error text in *error.
    bool dropSideRecords(const QString &name, int id, QString *error = nullptr);
    // Changes a shop (11 entries) or card-slip (12 entries) record with the
    // statement for its kind; tail values are bound after the list's.
    bool updateSideRecord(const QStringList &list, const char *shopSql, const char *slipSql,
                          const QVariantList &tail);
    // Sums of an account table in cents for balance kind 0 or 1 (see
    // readbalance); false when the table cannot be read. *present is false
    // when no row counts.
    bool balanceCents(const QString &name, int type, int kind, qint64 *cents, bool *present, QString *error);
    // The named rows' share of the balance of an account of the given type,
    // in cents; false for a debit-and-credit account or a table that cannot
    // be read.
    bool rowsCents(const QString &name, int type, const QList<int> &ids, qint64 *cents);
    // AccBalances of the account in cents; false when there is no such
    // account (*found false) or no balance kept.
    bool keptCents(const QString &name, qint64 *cents, bool *found, int *type = nullptr);
    // AccBalances as whole cents; false when it holds no usable figure.
    static bool keptFigure(const QVariant &kept, qint64 *cents);
    // accountbalance in cents: from the kept figure when it can be trusted
    // (and `trusted` allows it), else summed from the rows.
    bool balanceOf(const QString &name, bool trusted, qint64 *cents, bool *found, int *type = nullptr,
                   qint64 *limit = nullptr);
    // Accounts whose kept figure was found equal to their rows' sum, with
    // the type and limit it was found under.
    struct KeptTrust {
        int type;
        qint64 limit;
    };
    QHash<QString, KeptTrust> keptTrusted;
    // Trusted before their check came back.
    QSet<QString> keptUnchecked;

    // The connection the balances use (empty: the default one).
    QSqlDatabase book() const;

    Logfile log;
    QString lastSql;
    QStringList list;
    QString connection;
};

struct sqlite3;

// Nesting transaction on the default connection (or the named one of the
// thread that runs it): a SAVEPOINT that is released
// by commit() and rolled back when the guard goes out of scope uncommitted.
// Guards nest inside each other and inside a caller's transaction.
//
// SQLite rolls a whole transaction back on its own after some failures (a
// full disk, a write error, an interrupt); every later statement would then
// be committed on its own. While a guard lives, such stray commits are
// refused, a guard opened inside a rolled-back one does not start, and lost()
// tells the operation to stop.
class SqlTransaction
{
public:
    explicit SqlTransaction(const QString &connectionName = QString());
    ~SqlTransaction();
    SqlTransaction(const SqlTransaction &) = delete;
    SqlTransaction &operator=(const SqlTransaction &) = delete;

    bool isActive() const { return active; }
    // True once SQLite has rolled the transaction back by itself: nothing
    // written inside the guard is kept, and nothing more may be written.
    bool lost() const;
    // False when the transaction was lost or could not be released.
    bool commit();
    void rollback();
    // Why commit() failed, as SQLite tells it.
    QString error() const { return problem; }

private:
    // Stops counting this guard among the open ones; the last one to go
    // removes the commit hook.
    void leave();

    QString name;
    QString connection;
    QString problem;
    sqlite3 *handle = nullptr;
    bool active = false;
    bool counted = false;
};

#endif
