/*
 * Builds the account tree and a flat icon menu on QStandardItemModel. set() fills the tree from
 * the store's menu entries, with group rows holding their accounts as children and a read-only
 * balance cell beside each one, then calls refreshBalances() to write balances and per-currency
 * group totals. For accounts with a wide span of record IDs that the store agrees to show
 * unchecked, checkInBackground() reads their kept balances on a worker thread over its own
 * read-only SQLite connection. When that thread finishes, the results are passed back to the store
 * on the model's thread, and the balances are refreshed if any of them changed. checkRound ties
 * each result to the latest fill, and the checking pointer makes sure only one worker runs at a
 * time.
 */
#include "models/custommodelmenu.h"

#include <QIcon>
#include <QMap>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <memory>

#include "store/bookcurrencies.h"
#include "store/money.h"
#include "support/moneyformat.h"
#include "support/vectorstate.h"

namespace {

// ico() returns an invalid QVariant for a type or kind it has no icon for, and such items are left
// without decoration.
void setIcon(QStandardItem *item, const QVariant &icon)
{
    if (icon.isValid())
        item->setData(icon, Qt::DecorationRole);
}

// The balance column's cell is created empty; refreshBalances() sets its text and tool tip later.
QStandardItem *balanceItem()
{
    auto *item = new QStandardItem;
    item->setEditable(false);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

// Each account's currency code, by account name.
QMap<QString, QString> currencyCodes()
{
    // Currency ids are mapped to codes first, so each account needs one lookup. An account whose
    // currency id has no entry gets an empty code, and a failed query gives an empty map.
    QMap<int, QString> codes;
    for (const BookCurrencies::Entry &entry : BookCurrencies::all())
        codes.insert(entry.id, entry.code);
    QMap<QString, QString> out;
    QSqlQuery query;
    if (query.exec(QStringLiteral("SELECT AccName, AccCurrencyID FROM Vek_AccProp"))) {
        while (query.next())
            out.insert(query.value(0).toString(), codes.value(query.value(1).toInt()));
    }
    return out;
}

// Sums by currency, shown as one amount, or one per currency when the
// accounts differ in currency.
QString totalText(const QMap<QString, qint64> &sums)
{
    // With one currency, for example sums {"EUR": 1250}, the plain amount is shown. With {"EUR":
    // 1250, "USD": -300}, each amount is shown with its code, in QMap key order, joined by ", ".
    if (sums.size() == 1)
        return MoneyFormat::text(sums.first());
    QStringList parts;
    for (auto it = sums.cbegin(); it != sums.cend(); ++it)
        parts << MoneyFormat::withCurrency(it.value(), it.key());
    return parts.join(QStringLiteral(", "));
}

} // namespace

custommodelmenu::custommodelmenu(QObject *parent)
    : QStandardItemModel(parent)
    , dataBase(new Database(this))
    , log(new Logfile)
{
    log->setParent(this);
}

custommodelmenu::~custommodelmenu()
{
    // A running check is waited for, so its thread and connection finish before the model is gone.
    if (checking)
        checking->wait();
}

namespace {
// The record count (ID span plus one) from which accounts are checked in the background. It is
// shared by every tree.
int checkedInBackgroundFrom = 50000;
} // namespace

void custommodelmenu::setCheckedInBackgroundFrom(int records)
{
    checkedInBackgroundFrom = records;
}

void custommodelmenu::checkInBackground(const QStringList &names)
{
    const QString path = QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false).databaseName();
    // The number lets the finished handler drop results that belong to an earlier fill.
    const int round = ++checkRound;
    // The worker fills this hash and the handler reads it only after the thread has finished. It
    // holds only names whose state the store reported as known.
    auto results = std::make_shared<QHash<QString, bool>>();
    QThread *thread = QThread::create([path, names, results] {
        VectorState::clearUpper();
        // The thread id gives a connection name that no other running worker uses.
        const QString connection =
            QStringLiteral("vek_kept_check_%1").arg(quintptr(QThread::currentThreadId()), 0, 16);
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
            // The connection is read-only, and it waits up to 5000 ms on a locked book instead of
            // failing at once.
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=5000"));
            db.setDatabaseName(path);
            if (db.open()) {
                Database store;
                store.useConnection(connection);
                for (const QString &name : names) {
                    bool known = false;
                    const bool holds = store.keptHolds(name, &known);
                    if (known)
                        results->insert(name, holds);
                }
            }
            db.close();
        }
        // The database handle has gone out of scope before the connection is removed, as
        // QSqlDatabase::removeDatabase requires.
        QSqlDatabase::removeDatabase(connection);
    });
    // With this model as the context object, the handler runs on the model's thread, where
    // dataBase lives.
    connect(thread, &QThread::finished, this, [this, round, results] {
        // A tree filled again since asked again.
        if (round != checkRound)
            return;
        bool differs = false;
        for (auto it = results->cbegin(); it != results->cend(); ++it)
            differs = dataBase->confirmKept(it.key(), it.value()) || differs;
        if (differs)
            refreshBalances();
        emit balancesChecked();
    });
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    // Only one worker runs at a time. An earlier one is waited for, and its results are then
    // ignored because its round is stale.
    if (checking)
        checking->wait();
    checking = thread;
    thread->start(QThread::LowPriority);
}

void custommodelmenu::set()
{
    // The tree is filled when the book was read anew (opened, a step undone,
    // an import on the worker's connection): its store checks the balances
    // against the rows again, those of large accounts on a worker thread
    // while their kept figures are shown.
    dataBase->forgetKeptBalances();
    QStringList large;
    const QSqlDatabase book = QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false);
    // An unnamed or in-memory book cannot be opened by a second connection, so its accounts are
    // always summed in the foreground.
    if (book.isOpen() && !book.databaseName().isEmpty() && book.databaseName() != QLatin1String(":memory:")) {
        QSqlQuery accounts;
        accounts.setForwardOnly(true);
        QStringList names;
        if (accounts.exec(QStringLiteral("SELECT AccName FROM Vek_AccProp"))) {
            while (accounts.next())
                names << accounts.value(0).toString();
        }
        // The result set is released before the per-account queries run.
        accounts.finish();
        for (const QString &name : std::as_const(names)) {
            // The span of IDs tells a large account without counting its rows.
            QSqlQuery span;
            // For example, MIN 1 and MAX 50000 give 49999 + 1 = 50000, which reaches the default
            // and counts as large. An empty table gives NULL, which reads as 0, so the count is 1.
            if (span.exec(QStringLiteral("SELECT (SELECT MAX(ID) FROM %1) - (SELECT MIN(ID) FROM %1)")
                              .arg(Database::quoteName(name)))
                && span.next() && span.value(0).toLongLong() + 1 >= checkedInBackgroundFrom
                && dataBase->trustKeptUnchecked(name))
                large << name;
        }
    }
    // Entries that begin with "_" open a top-level node; the entries after
    // one, up to the next such entry, are the accounts under it.
    const QStringList menu = dataBase->accMenuData();
    int row = 0;
    for (int i = 0; i < menu.size(); ++i) {
        const QString &entry = menu.at(i);
        if (!entry.startsWith(QLatin1Char('_')))
            continue;
        auto *node = new QStandardItem(entry.mid(1));
        setIcon(node, ico(entry));
        setItem(row, 0, node);
        setItem(row, 1, balanceItem());
        // The inner loop moves i over the accounts, so the outer loop goes on at the next group
        // entry.
        while (i + 1 < menu.size() && !menu.at(i + 1).startsWith(QLatin1Char('_'))) {
            const QString &account = menu.at(++i);
            auto *child = new QStandardItem(account);
            setIcon(child, ico(account));
            node->appendRow({child, balanceItem()});
        }
        ++row;
    }
    refreshBalances();
    if (!large.isEmpty())
        checkInBackground(large);
}

void custommodelmenu::refreshBalances()
{
    const QMap<QString, QString> codes = currencyCodes();
    auto show = [&](QStandardItem *name, QStandardItem *balance, const QString &text) {
        balance->setText(text);
        const QString tip = text.isEmpty() ? name->text() : tr("%1: %2").arg(name->text(), text);
        name->setToolTip(tip);
        balance->setToolTip(tip);
    };
    for (int row = 0; row < rowCount(); ++row) {
        QStandardItem *node = item(row, 0);
        QStandardItem *nodeBalance = item(row, 1);
        if (!node || !nodeBalance)
            continue;
        if (node->rowCount() == 0) {
            // An account without a group, or a group that lost its accounts.
            const bool account = codes.contains(node->text());
            show(node, nodeBalance,
                 account ? MoneyFormat::text(Money::toCents(dataBase->accountbalance(node->text()))) : QString());
            continue;
        }
        QMap<QString, qint64> sums;
        for (int i = 0; i < node->rowCount(); ++i) {
            QStandardItem *child = node->child(i, 0);
            QStandardItem *childBalance = node->child(i, 1);
            if (!child || !childBalance)
                continue;
            const qint64 cents = Money::toCents(dataBase->accountbalance(child->text()));
            // Balances are summed per currency code, and accounts with an unknown currency share
            // the empty code.
            sums[codes.value(child->text())] += cents;
            show(child, childBalance, MoneyFormat::text(cents));
        }
        show(node, nodeBalance, totalText(sums));
    }
}

QVariant custommodelmenu::ico(const QString &name)
{
    // Types 0 and 5 share the cash icon. An id not listed here gives no icon.
    switch (dataBase->acctypeId(name)) {
    case -1:
        return QIcon(QStringLiteral(":/ico/accountico.png"));
    case 0:
    case 5:
        return QIcon(QStringLiteral(":/ico/cashico.png"));
    case 1:
        return QIcon(QStringLiteral(":/ico/passbookico.png"));
    case 2:
        return QIcon(QStringLiteral(":/ico/bankcardico.png"));
    case 3:
        return QIcon(QStringLiteral(":/ico/creditcardico.png"));
    case 4:
        return QIcon(QStringLiteral(":/ico/debitcreditico.png"));
    default:
        return QVariant();
    }
}

othermenu::othermenu(QObject *parent)
    : QStandardItemModel(parent)
{
}

void othermenu::set(const QStringList &items, int kind)
{
    // Each item replaces whatever sits at row i, column 0.
    for (int i = 0; i < items.size(); ++i) {
        auto *item = new QStandardItem(items.at(i));
        setIcon(item, ico(kind));
        setItem(i, 0, item);
    }
}

QVariant othermenu::ico(int kind)
{
    switch (kind) {
    case 0:
        return QIcon(QStringLiteral(":/ico/reportico.png"));
    case 1:
        return QIcon(QStringLiteral(":/ico/dot.png"));
    default:
        return QVariant();
    }
}
