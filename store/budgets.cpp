// Budgets per year and category, kept in the book's own table Vek_Budget.
#include "store/budgets.h"

#include <QLocale>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include "log/logfile.h"
#include "store/database.h"
#include "store/undohistory.h"

namespace {

// budgetTable compares the sql that sqlite_master keeps for the table with this exact text, so any
// change to it would make tables created from the old text count as not ours and block every
// budget of those books.
const char *const createBudgetSql = "CREATE TABLE Vek_Budget(Year int,Month int,Category int,Cents int,"
                                    "PRIMARY KEY(Year,Month,Category))";

// The reason of the last budget failure. It is one static shared by all threads, not one per
// thread. inStep clears it at the start of each change and lastError returns it.
QString &problem()
{
    static QString text;
    return text;
}

void logLine(const QString &text)
{
    Logfile log;
    log.debug(text);
}

// Runs one statement with bound values; false (logged, reason kept) when it fails.
bool run(const QString &sql, const QVariantList &values = {}, QSqlQuery *result = nullptr)
{
    // A caller that passes its own query gets that one prepared and executed, so it can step
    // through the rows afterwards. Otherwise a local query is used and dropped on return.
    QSqlQuery local;
    QSqlQuery &query = result ? *result : local;
    query.setForwardOnly(true);
    bool ok = query.prepare(sql);
    if (ok) {
        for (const QVariant &value : values)
            query.addBindValue(value);
        ok = query.exec();
    }
    // The driver's text becomes both the budget reason and the per-thread failure note of
    // Database, and is logged together with the statement.
    if (!ok) {
        problem() = query.lastError().text();
        Database::noteFailure(problem());
        logLine(QStringLiteral("Budget statement failed: %1 (%2)").arg(sql, problem()));
    }
    return ok;
}

// Whether the table is there; *ours false when a table of that name is no
// budget table.
bool budgetTable(bool *present, bool *ours)
{
    *present = false;
    *ours = true;
    // The name is matched case-insensitively, so a table spelled "vek_budget" counts as present
    // too. False only when the lookup itself fails; without a row, *present stays false and *ours
    // stays true.
    QSqlQuery query;
    if (!query.exec(QStringLiteral("SELECT sql FROM sqlite_master WHERE lower(name) = lower('Vek_Budget')")))
        return false;
    if (query.next()) {
        *present = true;
        *ours = query.value(0).toString() == QLatin1String(createBudgetSql);
    }
    return true;
}

QString monthName(int month)
{
    return QLocale().standaloneMonthName(month, QLocale::LongFormat);
}

// Falls back to the ID as text when the category has no row or the lookup fails, so a label can
// always be built.
QString categoryName(int category)
{
    QSqlQuery query;
    if (run(QStringLiteral("SELECT ItemName FROM Vek_ItemOfInExp WHERE ID = ?"), {category}, &query) && query.next())
        return query.value(0).toString();
    return QString::number(category);
}

// Runs body inside one undo step labelled label; the step is committed only
// when body succeeded.
template <typename Body>
bool inStep(const QString &label, Body body)
{
    // A reason left over from an earlier call must not be reported for this one.
    problem().clear();
    UndoStep step(label);
    if (!step.isActive()) {
        problem() = step.error().isEmpty() ? BudgetStore::tr("the book could not be written") : step.error();
        return false;
    }
    // The step is checked even after body succeeded, because its transaction can be gone. When
    // body gave no reason of its own, the step's error is taken.
    if (!body() || step.lost()) {
        if (problem().isEmpty())
            problem() = step.error();
        step.rollback();
        return false;
    }
    if (!step.commit()) {
        problem() = step.error();
        return false;
    }
    return true;
}

bool deleteRows(int year, int category)
{
    return run(QStringLiteral("DELETE FROM Vek_Budget WHERE Year = ? AND Category = ?"), {year, category});
}

bool writeRow(int year, int month, int category, qint64 cents)
{
    // A plain delete and insert, so that the undo step records both.
    return run(QStringLiteral("DELETE FROM Vek_Budget WHERE Year = ? AND Month = ? AND Category = ?"),
               {year, month, category})
        && run(QStringLiteral("INSERT INTO Vek_Budget(Year,Month,Category,Cents) VALUES(?,?,?,?)"),
               {year, month, category, cents});
}

// Deleting first also removes a whole-year row (month 0). months.value(m) gives 0 past the
// vector's end, so a short vector still writes twelve rows, the missing months as zero.
bool writeMonths(int year, int category, const QVector<qint64> &months)
{
    if (!deleteRows(year, category))
        return false;
    for (int m = 0; m < 12; ++m)
        if (!writeRow(year, m + 1, category, months.value(m)))
            return false;
    return true;
}

} // namespace

// Division truncates toward zero, so the remainder keeps the sign of cents. For 1000: twelve parts
// of 83 make 996, left is 4, and months 1 to 4 get 84. For -1000: parts of -83, left is -4, step
// is -1, and the first four months get -84. The sum is exact either way.
QVector<qint64> BudgetYear::spread(qint64 cents)
{
    QVector<qint64> parts(12, cents / 12);
    qint64 left = cents - 12 * (cents / 12);
    const qint64 step = left < 0 ? -1 : 1;
    for (int m = 0; left != 0; ++m, left -= step)
        parts[m] += step;
    return parts;
}

QVector<qint64> BudgetYear::perMonth(int category) const
{
    // Amounts per month win over a yearly amount when a year holds both kinds of row.
    if (months.contains(category))
        return months.value(category);
    if (yearly.contains(category))
        return spread(yearly.value(category));
    return QVector<qint64>(12, 0);
}

qint64 BudgetYear::total(int category) const
{
    // Without amounts per month, months.value gives an empty vector and the sum stays 0.
    if (yearly.contains(category) && !months.contains(category))
        return yearly.value(category);
    qint64 sum = 0;
    for (qint64 cents : months.value(category))
        sum += cents;
    return sum;
}

const QString &BudgetStore::tableName()
{
    static const QString name = QStringLiteral("Vek_Budget");
    return name;
}

QString BudgetStore::lastError()
{
    return problem();
}

bool BudgetStore::isAvailable()
{
    bool present = false;
    bool ours = true;
    // True also when no table exists yet, since ours stays true. False when the lookup fails.
    return budgetTable(&present, &ours) && ours;
}

bool BudgetStore::ensureTable()
{
    bool present = false;
    bool ours = true;
    if (!budgetTable(&present, &ours)) {
        problem() = tr("the book could not be read");
        return false;
    }
    if (!ours) {
        problem() = tr("the book holds an account named %1, so it can keep no budget").arg(tableName());
        logLine(problem());
        return false;
    }
    // The table is created only on the first change that needs it.
    return present || run(QString::fromLatin1(createBudgetSql));
}

QList<BudgetCategory> BudgetStore::categories()
{
    QList<BudgetCategory> found;
    QSqlQuery query;
    // IDs below 17 and hierarchy 0 are left out. Ordering by hierarchy, then ID, puts each group's
    // head, its lowest ID, first.
    if (!run(QStringLiteral("SELECT ID, hierarchy, ItemName, Type FROM Vek_ItemOfInExp "
                            "WHERE ID >= 17 AND hierarchy <> 0 ORDER BY hierarchy, ID"),
             {}, &query))
        return found;
    int hierarchy = -1;
    int head = -1;
    bool income = false;
    while (query.next()) {
        // The first row of a group is its head and gives the group its kind.
        if (query.value(1).toInt() != hierarchy || head < 0) {
            hierarchy = query.value(1).toInt();
            head = query.value(0).toInt();
            // Type 1 is income. Members take the kind of their head, not their own Type.
            income = query.value(3).toInt() == 1;
        }
        found << BudgetCategory{query.value(0).toInt(), query.value(2).toString(), income, head};
    }
    return found;
}

BudgetYear BudgetStore::read(int year)
{
    BudgetYear budget;
    budget.year = year;
    bool present = false;
    bool ours = true;
    if (!budgetTable(&present, &ours) || !present || !ours)
        return budget;
    QSqlQuery query;
    if (!run(QStringLiteral("SELECT Month, Category, Cents FROM Vek_Budget WHERE Year = ? ORDER BY Category, Month"),
             {year}, &query))
        return budget;
    while (query.next()) {
        const int month = query.value(0).toInt();
        const int category = query.value(1).toInt();
        const qint64 cents = query.value(2).toLongLong();
        // Month 0 is the whole year's amount. Rows with a month outside 0..12 are skipped.
        if (month == 0) {
            budget.yearly.insert(category, cents);
        } else if (month >= 1 && month <= 12) {
            QVector<qint64> &months = budget.months[category];
            // operator[] inserts an empty vector for a new category. Filling it with twelve zeros
            // makes months without a row read as zero.
            if (months.isEmpty())
                months.fill(0, 12);
            months[month - 1] = cents;
        }
    }
    return budget;
}

bool BudgetStore::anyBudget()
{
    bool present = false;
    bool ours = true;
    if (!budgetTable(&present, &ours) || !present || !ours)
        return false;
    QSqlQuery query;
    return run(QStringLiteral("SELECT 1 FROM Vek_Budget LIMIT 1"), {}, &query) && query.next();
}

bool BudgetStore::setMonth(int year, int category, int month, qint64 cents)
{
    if (month < 1 || month > 12 || !ensureTable())
        return false;
    // The state before the change is read outside the undo step, and it decides which rows the
    // step writes.
    const BudgetYear before = read(year);
    const QString label = tr("Budget %1 of %2, %3").arg(categoryName(category), monthName(month)).arg(year);
    return inStep(label, [&] {
        // Example: a yearly 1200 spreads to 100 a month. Setting month 3 to 250 writes twelve
        // rows, and the year's total becomes 1350.
        if (!before.months.contains(category) && before.yearly.contains(category)) {
            // From now on the year is the sum of its months.
            QVector<qint64> months = before.perMonth(category);
            months[month - 1] = cents;
            return writeMonths(year, category, months);
        }
        // No budget yet: the other eleven months are written as zero rows, so the category counts
        // as budgeted per month.
        if (!before.months.contains(category)) {
            QVector<qint64> months(12, 0);
            months[month - 1] = cents;
            return writeMonths(year, category, months);
        }
        // Already budgeted per month: only that month's row is replaced.
        return writeRow(year, month, category, cents);
    });
}

bool BudgetStore::setYear(int year, int category, qint64 cents)
{
    if (!ensureTable())
        return false;
    const QString label = tr("Budget %1 for %2").arg(categoryName(category)).arg(year);
    // Deleting every row of the category first drops the amounts per month that the yearly row
    // replaces.
    return inStep(label, [&] { return deleteRows(year, category) && writeRow(year, 0, category, cents); });
}

bool BudgetStore::clear(int year, int category)
{
    if (!ensureTable())
        return false;
    const QString label = tr("Remove budget %1 for %2").arg(categoryName(category)).arg(year);
    return inStep(label, [&] { return deleteRows(year, category); });
}

bool BudgetStore::setMonths(int year, const QMap<int, QVector<qint64>> &amounts, const QString &label)
{
    if (!ensureTable())
        return false;
    // Every category is written in the same step, so one failure rolls back all of them. Each
    // entry replaces all rows of its category for the year.
    return inStep(label, [&] {
        for (auto it = amounts.cbegin(); it != amounts.cend(); ++it)
            if (!writeMonths(year, it.key(), it.value()))
                return false;
        return true;
    });
}
