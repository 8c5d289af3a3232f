// The ledger read in pages against the whole window query, and the query
// plans of the statements that read account tables.
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableView>
#include <QtTest>
#include <sqlite3.h>

#include "app/uimainwindow.h"
#include "models/sqlquerymodelbill.h"
#include "store/database.h"
#include "store/recordbatch.h"
#include "store/undohistory.h"
#include "testsupport.h"

namespace {

// The single account most tests create; quoted() gives its name ready to place inside SQL text.
const QString account = QStringLiteral("Card");

// Defaults to the shared account, so most statements write quoted() with no argument.
QString quoted(const QString &name = account)
{
    return Database::quoteName(name);
}

// Rows in blocks of equal time stamps (up to five share one), amounts in
// cents, now and then a row without a time stamp, a NULL amount or a
// category of the debit-and-credit figures.
struct Filler {
    // A fixed seed gives the same sequence of draws on every run, so a failing case repeats with
    // the same rows.
    explicit Filler(quint32 seed)
        : random(seed)
    {
    }
    QRandomGenerator random;
    // Minutes after the start stamp; it only grows, so stamps never go back as IDs rise.
    int minute = 0;
    bool insert(qint64 id, bool noStamps = false)
    {
        // A row keeps the current minute unless a one-in-three draw moves it on by 1 to 4 minutes,
        // so neighbouring rows often share a stamp.
        if (random.bounded(3) == 0)
            minute += 1 + int(random.bounded(4));
        // Starts as a null string, which binds as NULL; with noStamps a one-in-fifty draw keeps it
        // null.
        QVariant date(QMetaType(QMetaType::QString));
        if (!noStamps || random.bounded(50) != 0)
            date = QDateTime(QDate(2020, 1, 1), QTime(0, 0))
                       .addSecs(qint64(minute) * 60)
                       .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        QSqlQuery query;
        query.prepare(QStringLiteral("INSERT INTO %1(ID,ExchangeDate,ItemOfInExp,Income,Expense,Fee,AccName,AccNamID) "
                                     "VALUES(?,?,?,?,?,?,?,?)")
                          .arg(quoted()));
        query.addBindValue(id);
        query.addBindValue(date);
        // Category number from 5 to 9.
        query.addBindValue(int(5 + random.bounded(5)));
        // NULL amounts only when noStamps is set, about one row in forty.
        const bool nullAmount = noStamps && random.bounded(40) == 0;
        // Income is the cents value over 100; for example cents 86415 binds as 864.15.
        query.addBindValue(nullAmount ? QVariant(QMetaType(QMetaType::Double)) : QVariant(cents(40000) / 100.0));
        query.addBindValue(cents(50000) / 100.0);
        // One row in four carries a fee of 0.25, the rest 0.
        query.addBindValue(random.bounded(4) == 0 ? 0.25 : 0.0);
        query.addBindValue(account);
        query.addBindValue(-1);
        // A failed insert makes fill stop at that row and return false.
        return query.exec();
    }
    // Draws below range, then multiplies by 7 in two calls out of three; a draw of 3 gives 3 or 21
    // cents.
    qint64 cents(int range) { return random.bounded(range) * (random.bounded(3) == 0 ? 1 : 7); }
};

// Inserts IDs 0 to rows-1 in one transaction; with the default seed the same count always yields
// the same rows.
bool fill(int rows, bool noStamps, quint32 seed = 7)
{
    // The same query object runs both BEGIN and COMMIT, while each insert runs through its own
    // query on the default connection.
    QSqlQuery begin;
    if (!begin.exec(QStringLiteral("BEGIN")))
        return false;
    Filler filler(seed);
    for (int id = 0; id < rows; ++id) {
        if (!filler.insert(id, noStamps))
            return false;
    }
    return begin.exec(QStringLiteral("COMMIT"));
}

// Both must be NULL or both not, and their text must match, so the double 12.5 equals the string
// "12.5" while NULL never equals an empty string.
bool sameValue(const QVariant &a, const QVariant &b)
{
    return a.isNull() == b.isNull() && a.toString() == b.toString();
}

// The model equals the window query, row by row and cell by cell, read in
// an order a scrolling view might ask for: the end, the middle, the start,
// then everything.
QString compareWithWindow(SqlQueryModelBill &model, int type, bool newestFirst = false)
{
    // The reference is ledgerStatement run whole; if it fails, its error text is returned as the
    // difference.
    QSqlQuery query;
    query.setForwardOnly(true);
    if (!query.exec(SqlQueryModelBill::ledgerStatement(type, quoted())))
        return query.lastError().text();
    QList<QVariantList> expected;
    while (query.next()) {
        QVariantList row;
        for (int c = 0; c < query.record().count(); ++c)
            row << query.value(c);
        expected << row;
    }
    // A descending model is expected to show the window rows in reverse.
    if (newestFirst)
        std::reverse(expected.begin(), expected.end());
    // An empty result means a match; any other text names the first mismatch found.
    if (model.rowCount() != expected.size())
        return QStringLiteral("%1 rows instead of %2").arg(model.rowCount()).arg(expected.size());
    if (model.columnCount() != query.record().count())
        return QStringLiteral("%1 columns").arg(model.columnCount());
    const int n = int(expected.size());
    QList<int> order;
    // Candidates are the last row, the middle, the first and the row pageRows+1 from the end; any
    // that fall outside the range are dropped, so with n = 1 the order is 0, 0, 0.
    for (int r : {n - 1, n / 2, 0, n - SqlQueryModelBill::pageRows - 1})
        if (r >= 0 && r < n)
            order << r;
    // After the scattered reads, a full sweep in row order, so pages loaded far apart must also
    // agree with the ones read next.
    for (int r = 0; r < n; ++r)
        order << r;
    for (int r : std::as_const(order)) {
        for (int c = 0; c < model.columnCount(); ++c) {
            // EditRole compares the stored value rather than the text shown in a cell.
            const QVariant shown = model.data(model.index(r, c), Qt::EditRole);
            if (!sameValue(shown, expected.at(r).at(c)))
                return QStringLiteral("row %1 column %2: %3 instead of %4")
                    .arg(r)
                    .arg(c)
                    .arg(shown.toString(), expected.at(r).at(c).toString());
        }
    }
    return QString();
}

// With the SQLite driver the driver's handle variant holds a sqlite3 pointer; this reads that
// pointer out of the variant's storage.
sqlite3 *handle()
{
    const QVariant h = QSqlDatabase::database().driver()->handle();
    return *static_cast<sqlite3 *const *>(h.constData());
}

// Every statement run on the book while it lives, with its values.
struct Trace {
    // Passes this as the callback context, so the object has to stay at its address while the
    // trace is on.
    Trace() { sqlite3_trace_v2(handle(), SQLITE_TRACE_STMT, &Trace::note, this); }
    ~Trace() { stop(); }
    // Turns the callback off, so statements run afterwards, such as the plan queries, are not
    // recorded.
    void stop() { sqlite3_trace_v2(handle(), 0, nullptr, nullptr); }
    static int note(unsigned, void *self, void *statement, void *)
    {
        // The expanded text has the bound values written in, so it can run again on its own; the
        // string must be released with sqlite3_free.
        char *sql = sqlite3_expanded_sql(static_cast<sqlite3_stmt *>(statement));
        if (sql)
            static_cast<Trace *>(self)->statements << QString::fromUtf8(sql);
        sqlite3_free(sql);
        return 0;
    }
    QStringList statements;
};

} // namespace

class TestPagedLedger : public QObject
{
    Q_OBJECT

private slots:
    // Restores the C locale after every test, so a test that changes it leaves the next one
    // unaffected.
    void cleanup() { QLocale::setDefault(QLocale::c()); }
    void matchesWindowQuery_data();
    void matchesWindowQuery();
    void editsMoveOnlyWhatChanged_data();
    void editsMoveOnlyWhatChanged();
    void growingBlockSplits();
    void indexComesWithAccountsAndOnOpen();
    void queriesUseTheIndex_data();
    void queriesUseTheIndex();
    void ledgerOpensOnNewestRecord();
    void importBindsNumbersAsTheirText_data();
    void importBindsNumbersAsTheirText();
};

void TestPagedLedger::matchesWindowQuery_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("noStamps");
    // Counts either side of 256, plus empty, single and very large card ledgers.
    for (int rows : {0, 1, 255, 256, 257, 10000})
        QTest::addRow("card, %d rows", rows) << rows << 2 << false;
    // Types 3 and 4 run with noStamps, so NULL stamps and amounts appear in the data.
    QTest::newRow("credit card, 600 rows, some without stamp or amount") << 600 << 3 << true;
    QTest::newRow("debit and credit, 600 rows, some without stamp") << 600 << 4 << true;
    QTest::newRow("cash, 513 rows") << 513 << 0 << false;
}

void TestPagedLedger::matchesWindowQuery()
{
    QFETCH(int, rows);
    QFETCH(int, type);
    QFETCH(bool, noStamps);
    TestBook book;
    QVERIFY(addAccount(account, type));
    if (type == 0 || type == 4) {
        // Those layouts have no fee: the filler writes one column fewer.
        QSqlQuery query;
        QVERIFY(query.exec(QStringLiteral("ALTER TABLE %1 ADD COLUMN Fee decimal").arg(quoted())));
    }
    QVERIFY(fill(rows, noStamps));
    SqlQueryModelBill model;
    model.setQuery(account, type);
    // canFetchMore being false means rowCount reports every row from the start, with no fetching
    // in steps.
    QVERIFY(model.isPaged());
    QCOMPARE(model.canFetchMore(), false);
    const QString difference = compareWithWindow(model, type);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    // Newest first: the same rows in reverse.
    model.sort(1, Qt::DescendingOrder);
    QVERIFY(model.isPaged());
    const QString reversed = compareWithWindow(model, type, true);
    QVERIFY2(reversed.isEmpty(), qPrintable(reversed));
    // Only a few pages are held, wherever the rows were read.
    model.sort(1, Qt::AscendingOrder);
    // Reads column 10 of every seventh row, loading pages across the whole ledger before the
    // newest row is checked.
    for (int r = 0; r < model.rowCount(); r += 7)
        model.data(model.index(r, 10));
    // In ascending order the newest record is the last row, and -1 for an empty ledger.
    QCOMPARE(model.newestRow(), rows - 1);
}

void TestPagedLedger::editsMoveOnlyWhatChanged_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<int>("where");
    const QStringList edits{"add", "modify amount", "modify date", "delete"};
    // Every count, edit and place combination, except that an empty ledger only gets an add, since
    // it has no record to change or delete.
    for (int rows : {0, 1, 257, 700}) {
        for (const QString &edit : edits) {
            for (int where : {0, 1, 2}) {
                if (rows == 0 && edit != QLatin1String("add"))
                    continue;
                QTest::addRow("%d rows, %s at %s", rows, qPrintable(edit),
                              where == 0 ? "start" : where == 1 ? "middle" : "end")
                    << rows << edit << where;
            }
        }
    }
}

// After a change the model moves its rows and running figures without
// reading the ledger again, and equals the window query.
void TestPagedLedger::editsMoveOnlyWhatChanged()
{
    QFETCH(int, rows);
    QFETCH(QString, edit);
    QFETCH(int, where);
    TestBook book;
    QVERIFY(addAccount(account, 2));
    QVERIFY(fill(rows, false));
    SqlQueryModelBill model;
    model.setQuery(account, 2);
    // Any reset would mean the model read everything again, so the test expects none.
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    const QString first = TestBook::value(QStringLiteral("SELECT min(ExchangeDate) FROM %1").arg(quoted())).toString();
    const QString last = TestBook::value(QStringLiteral("SELECT max(ExchangeDate) FROM %1").arg(quoted())).toString();
    // Start, middle or end; with 700 rows the middle is row 350.
    const int row = where == 0 ? 0 : where == 1 ? rows / 2 : rows - 1;
    // ID from column 0 and stamp from column 1 of the chosen row, or -1 and an empty string when
    // there are no rows.
    const qint64 id = rows > 0 ? model.data(model.index(row, 0)).toLongLong() : -1;
    const QString date = rows > 0 ? model.data(model.index(row, 1), Qt::EditRole).toString() : QString();
    // Before every filled stamp, after all of them, or equal to the middle row's stamp so the new
    // rows join an existing block.
    const QString at = where == 0 ? QStringLiteral("2019-12-31 23:59:59")
        : where == 2             ? QStringLiteral("2099-01-01 00:00:00")
                                 : date;
    QSqlQuery query;
    if (edit == QLatin1String("add")) {
        // Two rows at the place, one of them sharing its time stamp.
        for (int n = 0; n < 2; ++n) {
            // The ID is the current maximum plus one, or 0 in an empty table.
            query.prepare(QStringLiteral("INSERT INTO %1(ID,ExchangeDate,ItemOfInExp,Income,Expense,Fee) "
                                         "VALUES((SELECT coalesce(max(ID),-1)+1 FROM %1),?,7,12.34,0,0.5)")
                              .arg(quoted()));
            // Only an empty ledger at the middle leaves at empty; then a fixed stamp is used.
            query.addBindValue(at.isEmpty() ? QStringLiteral("2026-01-01 00:00:00") : at);
            QVERIFY2(query.exec(), qPrintable(query.lastError().text()));
        }
        // The model is told rows were added; it has to place them without a reset.
        model.recordsAdded();
    } else if (edit == QLatin1String("modify amount")) {
        QVERIFY(query.exec(QStringLiteral("UPDATE %1 SET Income = Income + 99.99 WHERE ID = %2").arg(quoted()).arg(id)));
        model.recordChanged(id);
    } else if (edit == QLatin1String("modify date")) {
        // Moves to the other end (the middle moves to the start).
        const QString moved = where == 2 ? QStringLiteral("2019-01-01 00:00:00") : QStringLiteral("2099-06-01 00:00:00");
        Q_UNUSED(first)
        Q_UNUSED(last)
        QVERIFY(query.exec(QStringLiteral("UPDATE %1 SET ExchangeDate = '%2', Expense = 3 WHERE ID = %3")
                               .arg(quoted(), moved)
                               .arg(id)));
        model.recordChanged(id);
    } else {
        QVERIFY(query.exec(QStringLiteral("DELETE FROM %1 WHERE ID = %2").arg(quoted()).arg(id)));
        // A delete is reported through recordChanged as well, for an ID that no longer exists in
        // the table.
        model.recordChanged(id);
    }
    QCOMPARE(resets.size(), 0);
    const QString difference = compareWithWindow(model, 2);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    // A later add after a delete of the newest record finds the new row.
    QVERIFY(query.exec(QStringLiteral("INSERT INTO %1(ID,ExchangeDate,Income,Expense,Fee) "
                                      "VALUES((SELECT coalesce(max(ID),-1)+1 FROM %1),'2030-01-01 00:00:00',1,0,0)")
                           .arg(quoted())));
    model.recordsAdded();
    const QString afterAdd = compareWithWindow(model, 2);
    QVERIFY2(afterAdd.isEmpty(), qPrintable(afterAdd));
    QCOMPARE(resets.size(), 0);
}

// Many records added at one place split the page they fall in.
void TestPagedLedger::growingBlockSplits()
{
    TestBook book;
    QVERIFY(addAccount(account, 2));
    QVERIFY(fill(300, false));
    SqlQueryModelBill model;
    model.setQuery(account, 2);
    // The stamp of row 100, shared by every record inserted below.
    const QString date = model.data(model.index(100, 1), Qt::EditRole).toString();
    QSqlQuery query;
    QVERIFY(query.exec(QStringLiteral("BEGIN")));
    // Three pages' worth of rows at that single stamp, with IDs from 1000 above the filled 0 to
    // 299 and amounts cycling through n % 13.
    for (int n = 0; n < 3 * SqlQueryModelBill::pageRows; ++n)
        QVERIFY(query.exec(QStringLiteral("INSERT INTO %1(ID,ExchangeDate,Income,Expense,Fee) VALUES(%2,'%3',%4,0,0)")
                               .arg(quoted())
                               .arg(1000 + n)
                               .arg(date)
                               .arg(n % 13)));
    QVERIFY(query.exec(QStringLiteral("COMMIT")));
    model.recordsAdded();
    const QString difference = compareWithWindow(model, 2);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    // Record 1005 lands exactly five rows after record 1000 inside the block of equal stamps.
    QCOMPARE(model.rowOfRecord(1000 + 5), model.rowOfRecord(1000) + 5);
}

// New accounts get the index; a book without it gets it on open, as no
// undo step; a renamed account keeps it and a new account of the old name
// gets its own.
void TestPagedLedger::indexComesWithAccountsAndOnOpen()
{
    TestBook book;
    Database store;
    QVERIFY(addAccount(QStringLiteral("Visa"), 3));
    QVERIFY(store.hasLedgerIndex(QStringLiteral("Visa")));
    // On failure the message is Database::lastFailure.
    QVERIFY2(store.updateaccname(QStringLiteral("Visa"), QStringLiteral("Amex")), qPrintable(Database::lastFailure()));
    QVERIFY(store.hasLedgerIndex(QStringLiteral("Amex")));
    QVERIFY(addAccount(QStringLiteral("Visa"), 3));
    QVERIFY(store.hasLedgerIndex(QStringLiteral("Visa")));
    // Both tables own an index matching the pattern; ordered by index name, the one whose table is
    // now Amex comes first.
    QCOMPARE(TestBook::column(QStringLiteral("SELECT tbl_name FROM sqlite_master WHERE name LIKE 'Vek_Ledger_Visa%' "
                                             "ORDER BY name")),
             QStringList({"Amex", "Visa"}));

    QVERIFY(addAccount(QStringLiteral("Wallet"), 0));
    QSqlQuery query;
    // Dropping the index by hand gives a book that lacks it.
    QVERIFY(query.exec(QStringLiteral("DROP INDEX \"Vek_Ledger_Wallet\"")));
    QVERIFY(!store.hasLedgerIndex(QStringLiteral("Wallet")));
    // The written config makes the main window open this book; constructing the window is what
    // must add the index.
    book.writeConfig();
    MainWindow w;
    QVERIFY(store.hasLedgerIndex(QStringLiteral("Wallet")));
    // An empty undo label shows that adding the index left no undo step.
    QCOMPARE(UndoHistory::undoLabel(), QString());
}

void TestPagedLedger::queriesUseTheIndex_data()
{
    QTest::addColumn<QString>("action");
    // How the account may be read: 0 only by searching an index for a few
    // rows or a period, 1 also by walking an index whole, 2 also by reading
    // the table whole.
    QTest::addColumn<int>("scans");
    QTest::newRow("ledger: open, last page, first page") << "ledger" << 1;
    // The rows just added are found by their IDs, not by walking the ledger.
    QTest::newRow("ledger: a record added") << "add" << 0;
    QTest::newRow("balance") << "balance" << 1;
    QTest::newRow("monthly report") << "report" << 0;
    QTest::newRow("category totals") << "totals" << 0;
    // A search by text reads every row, but never sorts them.
    QTest::newRow("search") << "search" << 2;
}

// The statements behind a ledger, a balance, the reports and a search sort
// nothing in a temporary tree and read the account through its index.
void TestPagedLedger::queriesUseTheIndex()
{
    QFETCH(QString, action);
    QFETCH(int, scans);
    TestBook book;
    QVERIFY(addAccount(account, 2));
    QVERIFY(fill(600, false));
    Database store;
    SqlQueryModelBill model;
    // For add, the ledger is opened before tracing starts, so only the reads caused by the new
    // record are checked.
    if (action == QLatin1String("add"))
        model.setQuery(account, 2);
    Trace trace;
    if (action == QLatin1String("ledger")) {
        model.setQuery(account, 2);
        // Reads the last row and then the first, loading both ends of the ledger.
        model.data(model.index(model.rowCount() - 1, 10));
        model.data(model.index(0, 10));
    } else if (action == QLatin1String("add")) {
        // Loads the page around row 300 first, so the model holds a page that the add has to
        // update.
        model.data(model.index(300, 10));
        // A stamp on the first day of the filled period, so the record lands among the existing
        // rows.
        QVERIFY(store.insert(account, 2, longRecord("2020-01-01 05:00:00", 7, "10", "0", account, -1)));
        model.recordsAdded();
    } else if (action == QLatin1String("balance")) {
        store.accountbalance(account);
    } else if (action == QLatin1String("report")) {
        QList<Database::FlowSum> flows;
        QVERIFY(store.flowsums(account, "2020-01-01", "2021-01-01", flows));
        QList<Database::GroupMonthSum> months;
        QVERIFY(store.groupmonthsums(account, "2020-01-01", "2021-01-01", months));
    } else if (action == QLatin1String("totals")) {
        store.staticstotal(account, "2020-01-01", "2020-12-31 23:59:59", 1, 1);
    } else {
        // The same table-and-condition clause drives both the model's search and the search sums.
        const QString clause = quoted() + QStringLiteral(" WHERE Description LIKE ?");
        model.find(2, clause, {QStringLiteral("%x%")});
        Database::SearchSums sums;
        QVERIFY(store.searchsums(clause, {QStringLiteral("%x%")}, sums));
    }
    // Stopped before the plans are asked for, so the EXPLAIN statements are not added to the list
    // being walked.
    trace.stop();
    int read = 0;
    for (const QString &sql : std::as_const(trace.statements)) {
        // Only SELECT statements that name the account table are checked; writes and reads of
        // other tables are skipped.
        if (!sql.contains(quoted()) || !sql.trimmed().startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive))
            continue;
        ++read;
        QSqlQuery plan;
        // The expanded text has its values written in, so the plan is that of the statement as it
        // ran.
        QVERIFY2(plan.exec(QStringLiteral("EXPLAIN QUERY PLAN ") + sql), qPrintable(sql));
        while (plan.next()) {
            // Column 3 of a plan row is its detail text.
            const QString detail = plan.value(3).toString();
            QVERIFY2(!detail.contains(QLatin1String("TEMP B-TREE FOR ORDER BY")), qPrintable(sql + ": " + detail));
            // A plan row starting with SCAN and the table name walks the table: scans 0 allows
            // none, 1 allows only a walk through an index, and 2 allows a whole-table read as
            // well.
            if (detail.startsWith(QLatin1String("SCAN ") + account)) {
                QVERIFY2(scans > 0, qPrintable(sql + ": " + detail));
                QVERIFY2(scans > 1 || detail.contains(QLatin1String("INDEX")), qPrintable(sql + ": " + detail));
            }
        }
    }
    // At least one statement has to have been checked, or the test would pass without looking at
    // any plan.
    QVERIFY(read > 0);
}

// A ledger opens on its newest record, scrolled into view and selected; a
// record added is selected where it falls.
void TestPagedLedger::ledgerOpensOnNewestRecord()
{
    TestBook book;
    QVERIFY(addAccount(account, 2));
    // IDs 0 to 2999, so the newest record is row 2999.
    QVERIFY(fill(3000, false));
    book.writeConfig();
    MainWindow w;
    w.resize(1000, 700);
    w.show();
    const QList<QStandardItem *> items = w.modelMenu.findItems(account, Qt::MatchRecursive);
    QVERIFY(!items.isEmpty());
    // Clicking the account in the menu opens its ledger in the main view.
    w.on_tView_AccMenu_clicked(items.at(0)->index());
    QTableView *view = w.tView_dataBase;
    QCOMPARE(view->currentIndex().row(), 2999);
    // Lets the view lay itself out and scroll before the visible rectangle is checked.
    QCoreApplication::processEvents();
    const QRect shown = view->visualRect(view->currentIndex());
    QVERIFY(view->viewport()->rect().intersects(shown));

    Database store;
    // An early stamp on the first day, so the record falls near the start rather than at the end;
    // the check below expects it to get ID 3000.
    QVERIFY(store.insert(account, 2, longRecord("2020-01-01 00:00:30", 7, "10", "0", account, -1)));
    w.ledgerRecordsAdded();
    // The selected row is the new record, wherever it fell.
    QCOMPARE(view->currentIndex().siblingAtColumn(0).data().toInt(), 3000);
    QCOMPARE(w.modelBill.rowCount(), 3001);
    QCoreApplication::processEvents();
    QVERIFY(view->viewport()->rect().intersects(view->visualRect(view->currentIndex())));
}

void TestPagedLedger::importBindsNumbersAsTheirText_data()
{
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("fee");
    QTest::addColumn<QString>("rate");
    // Plain whole numbers.
    QTest::newRow("whole") << "12" << "0" << "3";
    QTest::newRow("whole with decimals") << "12.00" << "0.50" << "3.0";
    QTest::newRow("cents") << "0.1" << "0.005" << "3.5";
    // Negative values with more decimals than cents.
    QTest::newRow("rounded, negative") << "-3.456" << "-0.015" << "-0.25";
    QTest::newRow("exponent, blanks") << " 1e3 " << " 2 " << "1e20";
    // Fee and rate are not numbers.
    QTest::newRow("fee and rate no number") << "7" << "abc" << "x";
    // A large amount and an empty fee.
    QTest::newRow("large") << "999999999999.99" << "" << "123456789.125";
}

// Numbers are bound as numbers now; the book holds what binding their text
// stored before: the same value of the same type.
void TestPagedLedger::importBindsNumbersAsTheirText()
{
    QFETCH(QString, amount);
    QFETCH(QString, fee);
    QFETCH(QString, rate);
    TestBook book;
    QVERIFY(addAccount(QStringLiteral("Card"), 2));
    QVERIFY(addAccount(QStringLiteral("Loan"), 4));
    // The amount goes into both amount fields; positions 4 and 5 are then replaced by the rate and
    // the fee.
    QStringList fields = longRecord("2026-01-01 10:00:00", 5, amount, amount, QString(), -1);
    fields[4] = rate;
    fields[5] = fee;
    {
        RecordBatch card(QStringLiteral("Card"), 2);
        QVERIFY2(card.insert(fields), qPrintable(card.error()));
        RecordBatch loan(QStringLiteral("Loan"), 4);
        QVERIFY2(loan.insert(fields), qPrintable(loan.error()));
    }
    QString income;
    QString charge;
    // The text that binding used to store, bound below into a plain table for comparison.
    QVERIFY(Database::moneyText(amount, &income));
    QVERIFY(Database::moneyText(fee, &charge));
    QSqlQuery query;
    // Columns declared decimal get numeric affinity in SQLite, so bound text is converted just as
    // it would be in a column declared that way.
    QVERIFY(query.exec("CREATE TABLE Literal(Income decimal, Fee decimal, InterestRates decimal)"));
    query.prepare("INSERT INTO Literal VALUES(?,?,?)");
    query.addBindValue(income);
    query.addBindValue(charge);
    query.addBindValue(Database::numberText(rate));
    QVERIFY(query.exec());
    // Each read becomes "type value" pairs joined by spaces; split on spaces they give six parts,
    // in column order.
    const QString literal = TestBook::column("SELECT typeof(Income)||' '||Income||' '||typeof(Fee)||' '||Fee||' '||"
                                             "typeof(InterestRates)||' '||InterestRates FROM Literal")
                                .value(0);
    const QString card = TestBook::column("SELECT typeof(Income)||' '||Income||' '||typeof(Expense)||' '||Expense||' '||"
                                          "typeof(Fee)||' '||Fee FROM Card")
                             .value(0);
    const QString loan = TestBook::column("SELECT typeof(InterestRates)||' '||InterestRates FROM Loan").value(0);
    const QStringList parts = literal.split(' ');
    // Income and Expense both came from the amount, so both compare with parts 0 and 1, and Fee
    // with parts 2 and 3.
    QCOMPARE(card, QStringList({parts.at(0), parts.at(1), parts.at(0), parts.at(1), parts.at(2), parts.at(3)}).join(' '));
    // The loan's rate compares with parts 4 and 5.
    QCOMPARE(loan, QStringList({parts.at(4), parts.at(5)}).join(' '));
}

QTEST_MAIN(TestPagedLedger)
#include "tst_pagedledger.moc"
