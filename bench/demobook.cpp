// Writes a demonstration book: a household's year of records in cash, a
// current account, savings, a credit card and a loan, through the program's
// own store. Used for the screenshots of the README:
//     build/bench/demobook /tmp/demo.cpd 2026
#include <QCoreApplication>
#include <QDate>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QTextStream>

#include "benchbook.h"
#include "store/database.h"
#include "store/schedulestore.h"

namespace {

// The answer is the lowest ID whose name matches, or 17 when there is no such row or the query
// fails.
int categoryId(const QString &name)
{
    QSqlQuery query;
    query.prepare(QStringLiteral("SELECT ID FROM Vek_ItemOfInExp WHERE ItemName = ? ORDER BY ID LIMIT 1"));
    query.addBindValue(name);
    return query.exec() && query.next() ? query.value(0).toInt() : 17;
}

// The account table is made first; if that fails, no property row is written. The opening amount
// and the date each fill two places of the row, with the group name between them.
bool account(Database &store, const QString &name, int type, const QString &group, const QString &opening,
             const QString &date)
{
    if (!store.createAccTable(type, name))
        return false;
    QStringList prop;
    prop << name << QString() << QString() << QString::number(type) << QStringLiteral("0") << QString()
         << QStringLiteral("0") << QStringLiteral("0") << QStringLiteral("-1") << QStringLiteral("0") << opening
         << date << group << QStringLiteral("0") << opening << date << QString() << QString();
    return store.insert(prop);
}

// The record is 46 fields with only the first four, the sixth and the remark set; the table name
// and -1 are then appended, 48 fields in all.
bool record(Database &store, const QString &table, int type, const QString &stamp, int category,
            const QString &income, const QString &expense, const QString &remark)
{
    QStringList list;
    list << stamp << QString::number(category) << income << expense;
    while (list.size() < 46)
        list << QString();
    list[5] = QStringLiteral("0");
    list[20] = remark;
    list << table << QStringLiteral("-1");
    return store.insert(table, type, list);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    // The program name plus a book and a year are needed.
    if (args.size() < 3) {
        QTextStream(stderr) << "usage: demobook BOOK YEAR\n";
        return 2;
    }
    // A year that is not a number reads as 0.
    const int year = args.at(2).toInt();
    if (!BenchBook::open(args.at(1)))
        return 1;
    Database store;
    // The system tables are made before any account is added.
    store.createSysTable();
    const QString start = QStringLiteral("%1-01-01 08:00:00").arg(year);
    // The cash account carries the year in its name: 2026 gives CashFlows_2026.
    const QString cash = QStringLiteral("CashFlows_%1").arg(year);
    // The && chain stops at the first account that fails, and ok then stays false through every
    // later step.
    bool ok = account(store, cash, 0, QString(), QStringLiteral("120"), start)
        && account(store, QStringLiteral("Current account"), 2, QStringLiteral("Bank"), QStringLiteral("0"), start)
        && account(store, QStringLiteral("Savings"), 1, QStringLiteral("Bank"), QStringLiteral("0"), start)
        && account(store, QStringLiteral("Credit card"), 3, QStringLiteral("Bank"), QStringLiteral("3000"), start);
    const int salary = categoryId(QStringLiteral("wages"));
    const int food = categoryId(QStringLiteral("foodstuffs"));
    const int rent = categoryId(QStringLiteral("rent"));
    const int phone = categoryId(QStringLiteral("cell-phone fee"));
    const int fuel = categoryId(QStringLiteral("traffic"));
    const int clothes = categoryId(QStringLiteral("suit-dress"));
    QRandomGenerator random(20261213);
    ok = ok && record(store, cash, 0, start, 16, QStringLiteral("120"), QStringLiteral("0"), QStringLiteral("Opening"));
    ok = ok && record(store, QStringLiteral("Current account"), 2, start, 16, QStringLiteral("2450.75"),
                      QStringLiteral("0"), QStringLiteral("Opening balance"));
    // Months are written up to the current one when the year is this year, otherwise all twelve;
    // this reads the real date, not a fixed clock.
    const int lastMonth = QDate::currentDate().year() == year ? QDate::currentDate().month() : 12;
    for (int month = 1; month <= lastMonth && ok; ++month) {
        // The lambda clamps the day to the length of the month, then counts hours from midnight:
        // stamp(5, 12) in March 2026 gives 2026-03-05 12:00:00.
        auto stamp = [&](int day, int hour) {
            return QDate(year, month, qMin(day, QDate(year, month, 1).daysInMonth()))
                .startOfDay()
                .addSecs(hour * 3600)
                .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        };
        // Each month gets a salary on the 1st, rent on the 3rd and the phone bill on the 12th. It
        // also gets two transfers from the current account, 300 to cash on the 5th and 250 to
        // savings on the 28th; each transfer counts as done only when it answers 1.
        ok = record(store, QStringLiteral("Current account"), 2, stamp(1, 9), salary, QStringLiteral("2800"),
                    QStringLiteral("0"), QStringLiteral("Salary"))
            && record(store, QStringLiteral("Current account"), 2, stamp(3, 10), rent, QStringLiteral("0"),
                      QStringLiteral("950"), QStringLiteral("Rent, flat 4B"))
            && record(store, QStringLiteral("Current account"), 2, stamp(12, 11), phone, QStringLiteral("0"),
                      QStringLiteral("39.99"), QStringLiteral("Phone and internet"))
            && store.transfer({stamp(5, 12), QStringLiteral("300"), QStringLiteral("Current account"), cash,
                               QString(), QStringLiteral("Cash machine")})
                == 1
            && store.transfer({stamp(28, 12), QStringLiteral("250"), QStringLiteral("Current account"),
                               QStringLiteral("Savings"), QString(), QStringLiteral("Monthly saving")})
                == 1;
        // Each of four weeks gets groceries in cash on days 2, 9, 16 and 23 at 17:00, and fuel on
        // the card on days 4, 11, 18 and 25 at 18:00.
        for (int week = 0; week < 4 && ok; ++week) {
            // Groceries run from 35.00 to 94.99; fuel below runs from 40.00 to 69.99.
            const QString groceries = QString::number(35 + random.bounded(6000) / 100.0, 'f', 2);
            ok = record(store, cash, 0, stamp(2 + week * 7, 17), food, QStringLiteral("0"), groceries,
                        QStringLiteral("Groceries"))
                && record(store, QStringLiteral("Credit card"), 3, stamp(4 + week * 7, 18), fuel, QStringLiteral("0"),
                          QString::number(40 + random.bounded(3000) / 100.0, 'f', 2), QStringLiteral("Fuel"));
        }
        // March, June, September and December add a coat bought on the card.
        if (month % 3 == 0)
            ok = ok && record(store, QStringLiteral("Credit card"), 3, stamp(15, 15), clothes, QStringLiteral("0"),
                              QStringLiteral("129.90"), QStringLiteral("Winter coat, sale"));
    }
    // The household's schedules: the regular payments from next month on,
    // an insurance due and a subscription booked automatically.
    const QDate base(year, lastMonth, 1);
    // Amounts are in cents: 280000 is the 2800 of the salary records. Each call makes its own
    // store and returns whether the save succeeded.
    auto schedule = [&](const QString &name, const QString &acc, int category, qint64 cents, const QString &partner,
                        ScheduleRule::Kind kind, const QDate &first, Schedule::Mode mode) {
        ScheduleStore schedules;
        Schedule s;
        s.name = name;
        s.account = acc;
        s.category = category;
        s.cents = cents;
        s.remark = name;
        s.partner = partner;
        s.rule.kind = kind;
        s.rule.start = first;
        s.mode = mode;
        return schedules.save(s);
    };
    const QString current = QStringLiteral("Current account");
    // The monthly schedules start in the month after base, on the same days as the records: the
    // 1st, 3rd, 12th and 28th. The insurance starts on the 10th of base's month, and the streaming
    // on the last day of the month before. The saving has category -1 and Savings as its partner.
    ok = ok && schedule(QStringLiteral("Salary"), current, salary, 280000, QString(), ScheduleRule::Monthly,
                        base.addMonths(1), Schedule::Automatic)
        && schedule(QStringLiteral("Rent, flat 4B"), current, rent, 95000, QString(), ScheduleRule::Monthly,
                    base.addMonths(1).addDays(2), Schedule::Remind)
        && schedule(QStringLiteral("Phone and internet"), current, phone, 3999, QString(), ScheduleRule::Monthly,
                    base.addMonths(1).addDays(11), Schedule::Automatic)
        && schedule(QStringLiteral("Monthly saving"), current, -1, 25000, QStringLiteral("Savings"),
                    ScheduleRule::Monthly, base.addMonths(1).addDays(27), Schedule::Automatic)
        && schedule(QStringLiteral("Car insurance"), current, fuel, 18450, QString(), ScheduleRule::Quarterly,
                    base.addDays(9), Schedule::Remind)
        && schedule(QStringLiteral("Streaming"), QStringLiteral("Credit card"), phone, 1299, QString(),
                    ScheduleRule::MonthlyLastDay, base.addDays(-1), Schedule::Automatic);
    // The exit code is 0 only when every step above succeeded, 1 otherwise.
    QTextStream(stdout) << (ok ? "written " : "failed ") << args.at(1) << '\n';
    return ok ? 0 : 1;
}
