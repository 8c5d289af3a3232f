// Account balances: computed from the account table in whole cents, and kept
// in the account's property row by every record write of the store.
#include "store/database.h"

#include <QSqlError>
#include <cmath>

#include "support/clock.h"
#include "store/money.h"

QSqlDatabase Database::book() const
{
    // Uses the named connection when one is set, otherwise the default one; every query below runs
    // on it.
    return connection.isEmpty() ? QSqlDatabase::database() : QSqlDatabase::database(connection);
}

// Sums the dated rows of one account in cents. present is false when no row counts (the SQL sum is
// NULL), and cents is then 0. error must be non-null, because a failure writes to it. Types 2 and
// 3 also take off the fee: Income 12.34 with a Fee of 0.50 counts as 1234 - 50 = 1184 cents.
bool Database::balanceCents(const QString &name, int type, int kind, qint64 *cents, bool *present, QString *error)
{
    // Each amount is rounded to its cent before it is added, so the sum is a
    // sum of whole numbers and comes out exact.
    const QString plain = QStringLiteral("ROUND(Income*100)-ROUND(Expense*100)");
    QString sql;
    switch (type) {
    case 0:
    case 1:
    case 5:
        sql = QStringLiteral("SELECT sum(%1) FROM %2 WHERE ExchangeDate IS NOT NULL").arg(plain, quoteName(name));
        break;
    case 2:
    case 3:
        sql = QStringLiteral("SELECT sum(%1-ROUND(Fee*100)) FROM %2 WHERE ExchangeDate IS NOT NULL")
                  .arg(plain, quoteName(name));
        break;
    case 4:
        // Lent: the size of the Loan and Receivables total; borrowed: the
        // Borrow and Payment total.
        sql = kind == 0 ? QStringLiteral("SELECT abs(sum(%1)) FROM %2 WHERE ItemOfInExp>=5 AND ItemOfInExp<=6 AND "
                                         "ExchangeDate IS NOT NULL")
                        : QStringLiteral("SELECT sum(%1) FROM %2 WHERE ItemOfInExp>=7 AND ItemOfInExp<=8 AND "
                                         "ExchangeDate IS NOT NULL");
        sql = sql.arg(plain, quoteName(name));
        break;
    default:
        *error = tr("no such account");
        return false;
    }
    QSqlQuery query(book());
    if (!exec(query, sql)) {
        *error = query.lastError().text();
        return false;
    }
    *present = query.next() && !query.value(0).isNull();
    *cents = *present ? qint64(std::llround(query.value(0).toDouble())) : 0;
    return true;
}

// Gives the account's rows' sum, or for type 4 its lent total (kind 0) or borrowed total (kind 1).
// Failures and an empty name give 0. For types other than 4, a trusted kept figure spares the sum.
double Database::readbalance(const QString &name, int kind)
{
    if (name.isEmpty())
        return 0;
    qint64 cents = 0;
    bool present = false;
    QString error;
    const int type = acctypeId(name);
    // Outside a debit-and-credit account both kinds are the rows' sum, which
    // the account's balance is (less the limit on a credit card).
    qint64 limit = 0;
    bool found = false;
    if (type != 4 && keptTrusted.contains(name) && balanceOf(name, true, &cents, &found, nullptr, &limit) && found) {
        // The kept figure of a credit card includes its limit, so a limit of 5000.00 and a kept
        // figure of 4200.00 give -800.00, the rows' sum.
        cents -= type == 3 ? limit : 0;
        log.debug(tr("account :%1 bal:%2").arg(name, Money::centsText(cents)));
        return Money::fromCents(cents);
    }
    if (!balanceCents(name, type, kind, &cents, &present, &error)) {
        log.debug(tr("account:%1 error:%2").arg(name, error));
        return 0;
    }
    log.debug(tr("account :%1 bal:%2").arg(name, present ? Money::centsText(cents) : QString()));
    return Money::fromCents(cents);
}

// Accepts only a finite number below 9e13 in size, that is below 9e15 cents, a range where a
// double still holds every cent exactly. Anything else leaves cents untouched and returns false.
bool Database::keptFigure(const QVariant &kept, qint64 *cents)
{
    bool number = false;
    const double value = kept.toDouble(&number);
    if (kept.isNull() || !number || !std::isfinite(value) || std::fabs(value) >= 9.0e13)
        return false;
    *cents = Money::toCents(value);
    return true;
}

// Returns false only when a read fails; a missing property row gives true with found false. When
// trusted is set, the kept AccBalances figure is used if it parses and the trust entry still
// matches the account's type and limit; otherwise the rows are summed.
bool Database::balanceOf(const QString &name, bool trusted, qint64 *cents, bool *found, int *type, qint64 *limit)
{
    *cents = 0;
    *found = false;
    QSqlQuery query(book());
    if (!exec(query, QStringLiteral("SELECT accTypeID, InitAcc, AccBalances FROM Vek_AccProp WHERE AccName = ?"),
              {name})) {
        log.debug(tr("account:%1 error:%2").arg(name, query.lastError().text()));
        return false;
    }
    if (!query.next())
        return true;
    *found = true;
    const int accountType = query.value(0).toInt();
    const qint64 accountLimit = Money::toCents(query.value(1).toDouble());
    if (type)
        *type = accountType;
    if (limit)
        *limit = accountLimit;
    qint64 kept = 0;
    const bool keptKnown = keptFigure(query.value(2), &kept);
    const auto trust = keptTrusted.constFind(name);
    const bool trustHolds =
        trust != keptTrusted.constEnd() && trust->type == accountType && trust->limit == accountLimit;
    if (trusted && keptKnown && trustHolds) {
        *cents = kept;
        return true;
    }
    // Ends the property query before the sums run on the same connection.
    query.finish();
    qint64 total = 0;
    qint64 borrowed = 0;
    bool present = false;
    QString error;
    if (!balanceCents(name, accountType, 0, &total, &present, &error)
        || (accountType == 4 && !balanceCents(name, accountType, 1, &borrowed, &present, &error))) {
        log.debug(tr("account:%1 error:%2").arg(name, error));
        return false;
    }
    // A credit card adds its limit to the rows, so a limit of 5000.00 with rows at -800.00 gives
    // 4200.00. A debit and credit account gives lent minus borrowed, such as 30000 - 12000 = 18000
    // cents.
    switch (accountType) {
    case 3:
        *cents = accountLimit + total;
        break;
    case 4:
        *cents = total - borrowed;
        break;
    default:
        *cents = total;
        break;
    }
    // The trust entry records the type and limit under which the match was found, so a later
    // change to either forces a new sum.
    if (keptKnown && kept == *cents)
        keptTrusted.insert(name, {accountType, accountLimit});
    else
        keptTrusted.remove(name);
    return true;
}

double Database::accountbalance(const QString &name, bool *ok, bool *found)
{
    if (found)
        *found = false;
    // An empty name counts as read, with balance 0. A failed read gives 0 with ok false.
    if (name.isEmpty()) {
        if (ok)
            *ok = true;
        return 0;
    }
    qint64 cents = 0;
    bool there = false;
    const bool read = balanceOf(name, true, &cents, &there);
    if (ok)
        *ok = read;
    if (found)
        *found = read && there;
    return read ? Money::fromCents(cents) : 0;
}

// A missing property row counts as done. Writing through accbalances drops the trust, so the next
// trusted read sums the rows once more and then trusts the new figure.
bool Database::refreshbalance(const QString &name)
{
    qint64 cents = 0;
    bool found = false;
    // Summed from the rows: the kept figure is what this brings up to date.
    if (!balanceOf(name, false, &cents, &found))
        return false;
    return !found || accbalances(name, Money::fromCents(cents));
}

bool Database::summedBalance(const QString &name, qint64 *cents, int *type)
{
    bool found = false;
    return balanceOf(name, false, cents, &found, type) && found;
}

// Sums the share of the given rows only. An empty list gives 0 at once; type 4 or any unknown type
// gives false.
bool Database::rowsCents(const QString &name, int type, const QList<int> &ids, qint64 *cents)
{
    *cents = 0;
    if (ids.isEmpty())
        return true;
    QString share;
    switch (type) {
    case 0:
    case 1:
    case 5:
        share = QStringLiteral("ROUND(Income*100)-ROUND(Expense*100)");
        break;
    case 2:
    case 3:
        share = QStringLiteral("ROUND(Income*100)-ROUND(Expense*100)-ROUND(Fee*100)");
        break;
    default:
        return false;
    }
    QStringList marks;
    QVariantList values;
    for (int id : ids) {
        marks << QStringLiteral("?");
        values << id;
    }
    QSqlQuery query(book());
    if (!exec(query,
              QStringLiteral("SELECT sum(%1) FROM %2 WHERE ID IN (%3) AND ExchangeDate IS NOT NULL")
                  .arg(share, quoteName(name), marks.join(QLatin1Char(','))),
              values)) {
        log.debug(tr("account:%1 error:%2").arg(name, query.lastError().text()));
        return false;
    }
    *cents = query.next() && !query.value(0).isNull() ? qint64(std::llround(query.value(0).toDouble())) : 0;
    return true;
}

// Returns false both when no row has the name (found false) and when AccBalances does not parse
// (found true).
bool Database::keptCents(const QString &name, qint64 *cents, bool *found, int *type)
{
    *found = false;
    QSqlQuery query(book());
    if (!exec(query, QStringLiteral("SELECT AccBalances, accTypeID FROM Vek_AccProp WHERE AccName = ?"), {name})
        || !query.next())
        return false;
    *found = true;
    if (type)
        *type = query.value(1).toInt();
    return keptFigure(query.value(0), cents);
}

// Call this before rows change: before then holds the share of the rows in ids as they stand.
// whole marks that no delta is possible, for example when the kept figure is unreadable or the
// type has no row share, and it makes settlebalance do a full sum.
Database::BalanceShift Database::balanceShift(const QString &name, const QList<int> &ids)
{
    BalanceShift shift;
    shift.name = name;
    shift.ids = ids;
    qint64 kept = 0;
    bool found = false;
    int type = -1;
    shift.whole = !keptCents(name, &kept, &found, &type) || !rowsCents(name, type, ids, &shift.before);
    return shift;
}

// Call this after the change, with the shift taken before it. The new kept figure is kept + after
// - before, so kept 100000, before 2500 and after 4000 give 101500 cents. The trust map is left
// unchanged.
bool Database::settlebalance(const BalanceShift &shift)
{
    qint64 kept = 0;
    bool found = false;
    int type = -1;
    const bool known = keptCents(shift.name, &kept, &found, &type);
    if (!found && !known)
        return refreshbalance(shift.name);
    qint64 after = 0;
    if (shift.whole || !known || !rowsCents(shift.name, type, shift.ids, &after))
        return refreshbalance(shift.name);
    const qint64 cents = kept + after - shift.before;
    // Beyond what a double holds to the cent the sum is taken again.
    if (std::llabs(cents) >= Q_INT64_C(9000000000000000))
        return refreshbalance(shift.name);
    QSqlQuery query(book());
    if (!exec(query, QStringLiteral("update Vek_AccProp set AccBalances =?,LastExchangeDate = ?  where AccName = ?"),
              {Money::centsText(cents), Clock::now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")), shift.name})) {
        logError(tr("account properties  update command failedd:%1"), query);
        return false;
    }
    return true;
}

// Trusts the kept figure without summing the rows, and notes the name as unchecked so that
// confirmKept can later withdraw the trust.
bool Database::trustKeptUnchecked(const QString &name)
{
    QSqlQuery query(book());
    if (!exec(query, QStringLiteral("SELECT accTypeID, InitAcc, AccBalances FROM Vek_AccProp WHERE AccName = ?"),
              {name})
        || !query.next())
        return false;
    qint64 kept = 0;
    if (!keptFigure(query.value(2), &kept))
        return false;
    keptTrusted.insert(name, {query.value(0).toInt(), Money::toCents(query.value(1).toDouble())});
    keptUnchecked.insert(name);
    return true;
}

// Returns true only when the name was unchecked and holds is false; the trust is then dropped. In
// every case the name stops being unchecked.
bool Database::confirmKept(const QString &name, bool holds)
{
    if (!keptUnchecked.remove(name) || holds)
        return false;
    log.debug(tr("account:%1 kept balance differs from its records; the records are summed").arg(name));
    keptTrusted.remove(name);
    return true;
}

bool Database::keptHolds(const QString &name, bool *known)
{
    // Dropping the entry first makes balanceOf sum the rows, and it trusts the kept figure again
    // only if the figure equals that sum. The result therefore says whether the kept figure
    // matches the rows.
    keptTrusted.remove(name);
    qint64 cents = 0;
    bool found = false;
    *known = balanceOf(name, true, &cents, &found) && found;
    return *known && keptTrusted.contains(name);
}

bool Database::accbalances(const QString &name, double balance)
{
    // A figure set by hand need not be the rows' sum.
    keptTrusted.remove(name);
    keptUnchecked.remove(name);
    QSqlQuery query(book());
    // The trust was dropped before this check, so even a refused figure leaves the account to be
    // summed on its next read.
    if (!std::isfinite(balance)) {
        log.debug(tr("Account the balance of the property and the last date of update failedd"));
        log.debug(tr("account:%1 balance %2 is not a number").arg(name, QString::number(balance)));
        return false;
    }
    // The figure is stored as text rounded to whole cents, and the current time becomes the last
    // exchange date.
    if (!exec(query, QStringLiteral("update Vek_AccProp set AccBalances =?,LastExchangeDate = ?  where AccName = ?"),
              {Money::centsText(Money::toCents(balance)),
               Clock::now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")), name})) {
        log.debug(tr("Account the balance of the property and the last date of update failedd"));
        logError(tr("account properties  update command failedd:%1"), query);
        return false;
    }
    return true;
}

// A credit card's debt is the negated sum of its rows, with 0 returned as 0 rather than negated. A
// debit and credit account's debt is its borrowed total. Other types return 0.
double Database::accountdebt(const QString &name, int type)
{
    if (type == 3) {
        const double balance = readbalance(name, 0);
        return balance == 0 ? 0 : -balance;
    }
    if (type == 4)
        return readbalance(name, 1);
    return 0;
}
