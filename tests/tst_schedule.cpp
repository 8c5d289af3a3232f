/*
 * Tests the scheduled-record feature end to end: the date rules, the store that saves, books,
 * skips and projects occurrences, the chart's projected line, and the dialogs and main window that
 * use them. Most booking tests open a fresh TestBook, seed owners and five accounts with seedBook,
 * and save a Schedule built by schedule(). They then ask the store for the occurrences due by some
 * day, book or skip them, and compare account tables row by row through rows() and allRecords().
 * init and cleanup keep state from leaking between tests: the locale, remembered dialog questions,
 * queued message-box answers, the ScheduleDue queue and the test clock.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlRecord>
#include <QTableView>
#include <QtTest>

#include "app/chartseries.h"
#include "app/uimainwindow.h"
#include "charts/chartpanel.h"
#include "dialogs/scheduledue.h"
#include "dialogs/scheduleedit.h"
#include "dialogs/uinewinexp.h"
#include "store/database.h"
#include "store/schedulerule.h"
#include "store/schedulestore.h"
#include "store/undohistory.h"
#include "support/clock.h"
#include "support/msgbox.h"
#include "storetest.h"
#include "testsupport.h"

// Registers ScheduleRule with Qt's meta-type system so dueDates_data can use it as a QTest column
// and dueDates can read it back with QFETCH.
Q_DECLARE_METATYPE(ScheduleRule)

namespace {

QDate day(const char *text)
{
    // Only the exact yyyy-MM-dd form parses; any other text gives an invalid QDate rather than a
    // guess.
    return QDate::fromString(QLatin1String(text), QStringLiteral("yyyy-MM-dd"));
}

// Defaults give a rule that repeats every 1 unit, with day -1, no end date and count 0; the
// dueDates rows show that such a rule keeps producing dates up to today.
ScheduleRule rule(ScheduleRule::Kind kind, const char *start, int every = 1, int dayOfMonth = -1,
                  const char *end = nullptr, int count = 0)
{
    ScheduleRule r;
    r.kind = kind;
    r.start = day(start);
    r.every = every;
    r.day = dayOfMonth;
    // A null end pointer leaves an invalid QDate, which is what the rows without an end date pass.
    r.end = end ? day(end) : QDate();
    r.count = count;
    return r;
}

// The accounts the booking tests use; every account belongs to Ann.
void seedBook()
{
    QSqlQuery query;
    query.exec(QStringLiteral("INSERT INTO Vek_AccOwners VALUES(0,'Ann','self','0')"));
    query.exec(QStringLiteral("INSERT INTO Vek_AccOwners VALUES(1,'Bob','spouse','1')"));
    // The second numbers match the Vek_AccType IDs seeded for a new book (0 cash, 1 passbook, 2
    // bank card, 4 debit and credit, 5 other). The booking rows rely on this, treating Book as a
    // passbook, Card as a card, Loans as debit-credit and Purse as other.
    QVERIFY(addAccount(QStringLiteral("Cash"), 0));
    QVERIFY(addAccount(QStringLiteral("Book"), 1));
    QVERIFY(addAccount(QStringLiteral("Card"), 2));
    QVERIFY(addAccount(QStringLiteral("Loans"), 4));
    QVERIFY(addAccount(QStringLiteral("Purse"), 5));
}

// Every row of every account table, for "nothing was written".
QStringList allRecords()
{
    // Each row is prefixed with its table name, so equal rows in two accounts stay distinct and
    // the list's size is the row count over all five accounts.
    QStringList out;
    for (const char *table : {"Cash", "Book", "Card", "Loans", "Purse"})
        for (const QString &r : rows(QStringLiteral("SELECT * FROM \"%1\" ORDER BY ID").arg(QLatin1String(table))))
            out << QLatin1String(table) + QLatin1Char(':') + r;
    return out;
}

// A row without its ID (the first column).
QString withoutId(const QString &row)
{
    // Drops everything up to the first '|': "3|2026-03-31 00:00:00|..." becomes "2026-03-31
    // 00:00:00|...". Rows written with different IDs can then be compared.
    return row.section(QLatin1Char('|'), 1);
}

// Amounts are in cents, so 81234 stands for the 812.34 typed in the record dialog. A category of
// -1 together with a partner account makes the schedule a transfer, as in
// transferWritesBothHalves.
Schedule schedule(const QString &account, int category, qint64 cents, const QString &remark = QString(),
                  const QString &partner = QString())
{
    Schedule s;
    s.name = QStringLiteral("Rent");
    s.account = account;
    s.category = category;
    s.cents = cents;
    s.remark = remark;
    s.partner = partner;
    // Starting on the 31st makes month-end clamping visible: due(2026-03-31) yields 31 January, 28
    // February and 31 March.
    s.rule = rule(ScheduleRule::Monthly, "2026-01-31");
    return s;
}

} // namespace

// QtTest runs the private slots in declaration order, feeding each row of an _data slot to the
// slot of the same name.
class TestSchedule : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void dueDates_data();
    void dueDates();
    void bookingWritesHandEntryRows_data();
    void bookingWritesHandEntryRows();
    void transferWritesBothHalves();
    void skipWritesNoRecord();
    void undoTakesOneBookingBack();
    void bookingKeepsOrder();
    void renamedAccountKeepsItsSchedules();
    void refusedSchedules_data();
    void refusedSchedules();
    void projectionCountsPendingOccurrences();
    void projectedNetWorthContinuesTheLine();
    void editKeepsTheDayOfMonth();
    void newScheduleFollowsMonthEnds();
    void dueDialogSkipsAndChangesBeforeBooking();
    void openingBookBooksAutomaticAndListsDue();
    void dueCommandWithNothingDue();
};

void TestSchedule::init()
{
    // The C locale keeps the typed "812.34", the listed "2500.00" and the dates independent of the
    // machine's locale; the dialog's remembered questions are cleared so each test meets them
    // afresh.
    QLocale::setDefault(QLocale::c());
    NewInExp::forgetAskedQuestions();
}

void TestSchedule::cleanup()
{
    // Fails the test when a queued MsgBox answer was never used, that is, when a question a test
    // expected was not asked.
    QCOMPARE(MsgBox::pendingAnswers(), 0);
    ScheduleDue::reset();
    // Undoes the time fixed with Clock::setNow in openingBookBooksAutomaticAndListsDue so later
    // tests do not start on that date.
    Clock::setNow(QDateTime());
}

void TestSchedule::dueDates_data()
{
    // from is the index of the first occurrence not yet done; expected holds the dates that
    // dueUntil returns up to today, inclusive.
    QTest::addColumn<ScheduleRule>("rule");
    QTest::addColumn<int>("from");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QStringList>("expected");

    using R = ScheduleRule;
    // The day comes from the start date, not from the previous occurrence: after 28 February and
    // 30 April the 31st comes back in March, May and July.
    QTest::newRow("31st keeps its day through short months")
        << rule(R::Monthly, "2026-01-31") << 0 << day("2026-07-31")
        << QStringList{"2026-01-31", "2026-02-28", "2026-03-31", "2026-04-30",
                       "2026-05-31", "2026-06-30", "2026-07-31"};
    // A start on 30 April keeps the 30th even in 31-day months, so May gives 30 May, not 31 May.
    QTest::newRow("30th made on a month end stays on the 30th")
        << rule(R::Monthly, "2026-04-30") << 0 << day("2026-07-31")
        << QStringList{"2026-04-30", "2026-05-30", "2026-06-30", "2026-07-30"};
    // 31 July is past today, 15 July, so the list stops at 30 June.
    QTest::newRow("last day follows month ends")
        << rule(R::MonthlyLastDay, "2026-04-30") << 0 << day("2026-07-15")
        << QStringList{"2026-04-30", "2026-05-31", "2026-06-30"};
    // A mid-month start moves the first occurrence to that month's end (31 December), and 2028's
    // leap February gives the 29th.
    QTest::newRow("last day from mid-month, into a leap February")
        << rule(R::MonthlyLastDay, "2027-12-15") << 0 << day("2028-03-01")
        << QStringList{"2027-12-31", "2028-01-31", "2028-02-29"};
    // 28 February stands in for the 29th in common years. 2029's occurrence would fall on the
    // 28th, one day after today, so it is left out.
    QTest::newRow("29 February yearly on the 28th in other years")
        << rule(R::Yearly, "2024-02-29") << 0 << day("2029-02-27")
        << QStringList{"2024-02-29", "2025-02-28", "2026-02-28", "2027-02-28", "2028-02-29"};
    // Day 0 on a yearly rule makes 28 February 2027 follow the month end into 29 February 2028.
    QTest::newRow("yearly month end from 28 February")
        << rule(R::Yearly, "2027-02-28", 1, 0) << 0 << day("2029-01-01") << QStringList{"2027-02-28", "2028-02-29"};
    // Quarterly steps three months and clamps each step: 31 August, then 30 November, 28 February
    // and 31 May.
    QTest::newRow("quarterly from 31 August")
        << rule(R::Quarterly, "2026-08-31") << 0 << day("2027-06-01")
        << QStringList{"2026-08-31", "2026-11-30", "2027-02-28", "2027-05-31"};
    // Fourteen-day steps carry across the year end: 31 December is followed by 14 January.
    QTest::newRow("every 2 weeks across the year end")
        << rule(R::EveryNWeeks, "2026-12-17", 2) << 0 << day("2027-01-31")
        << QStringList{"2026-12-17", "2026-12-31", "2027-01-14", "2027-01-28"};
    // Count 3 stops after three dates although today is months later.
    QTest::newRow("weekly ended by count")
        << rule(R::Weekly, "2026-03-02", 1, -1, nullptr, 3) << 0 << day("2026-12-31")
        << QStringList{"2026-03-02", "2026-03-09", "2026-03-16"};
    // The count covers the occurrences already done: with 2 of 3 done, only index 2 (16 March)
    // remains.
    QTest::newRow("count counts the occurrences done")
        << rule(R::Weekly, "2026-03-02", 1, -1, nullptr, 3) << 2 << day("2026-12-31") << QStringList{"2026-03-16"};
    // The end date is inclusive, and daily steps pass 28 February straight into 1 March.
    QTest::newRow("daily ended by date over a month end")
        << rule(R::Daily, "2026-02-26", 1, -1, "2026-03-02") << 0 << day("2026-12-31")
        << QStringList{"2026-02-26", "2026-02-27", "2026-02-28", "2026-03-01", "2026-03-02"};
    // An end date that lands exactly on an occurrence still includes that occurrence.
    QTest::newRow("monthly end date on an occurrence")
        << rule(R::Monthly, "2026-01-15", 1, -1, "2026-03-15") << 0 << day("2026-12-31")
        << QStringList{"2026-01-15", "2026-02-15", "2026-03-15"};
    // from 3 skips January to March; index 3 is 30 April, clamped from the 31st.
    QTest::newRow("from the occurrences not done")
        << rule(R::Monthly, "2026-01-31") << 3 << day("2026-06-01") << QStringList{"2026-04-30", "2026-05-31"};
    // Day 31 falls after the start's 15th, so the first date is in the start month itself: 31
    // January, then 28 February.
    QTest::newRow("day after the first date starts in its month")
        << rule(R::Monthly, "2026-01-15", 1, 31) << 0 << day("2026-03-01") << QStringList{"2026-01-31", "2026-02-28"};
    // Day 10 falls before the start's 15th, so the first date is 10 February; today, 10 March, is
    // included.
    QTest::newRow("day before the first date starts a month later")
        << rule(R::Monthly, "2026-01-15", 1, 10) << 0 << day("2026-03-10") << QStringList{"2026-02-10", "2026-03-10"};
    // A Once rule has a single occurrence on its start date; it is listed only once today reaches
    // that date and while from is still 0.
    QTest::newRow("once, not yet") << rule(R::Once, "2026-05-05") << 0 << day("2026-05-04") << QStringList{};
    QTest::newRow("once, due") << rule(R::Once, "2026-05-05") << 0 << day("2026-09-01") << QStringList{"2026-05-05"};
    QTest::newRow("once, done") << rule(R::Once, "2026-05-05") << 1 << day("2026-09-01") << QStringList{};
    QTest::newRow("today before the start") << rule(R::Daily, "2026-05-05") << 0 << day("2026-05-01") << QStringList{};
}

void TestSchedule::dueDates()
{
    QFETCH(ScheduleRule, rule);
    QFETCH(int, from);
    QFETCH(QDate, today);
    QFETCH(QStringList, expected);
    QStringList dates;
    int index = from;
    // The indexes must run on from `from` without gaps, and occurrence(index) must agree with the
    // date dueUntil gave, so both ways of finding a date stay consistent.
    for (const ScheduleRule::Due &due : rule.dueUntil(from, today)) {
        QCOMPARE(due.index, index++);
        QCOMPARE(rule.occurrence(due.index), due.date);
        dates << due.date.toString(QStringLiteral("yyyy-MM-dd"));
    }
    QCOMPARE(dates, expected);
}

void TestSchedule::bookingWritesHandEntryRows_data()
{
    QTest::addColumn<QString>("account");
    // entry is the category text picked in the record dialog and category is the ID the schedule
    // uses for the same choice, for example 18 for "full meal" and 94 for wages.
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("category");
    // Rows marked standalone queue a Yes for the question the record dialog asks when saving to
    // those accounts; cleanup fails if it is never asked.
    QTest::addColumn<bool>("standalone");

    QTest::newRow("cash expense") << "Cash" << "-    full meal" << 18 << false;
    QTest::newRow("other as cash, income") << "Purse" << "+wages" << 94 << false;
    QTest::newRow("passbook deposit") << "Book" << "+Deposit" << 0 << true;
    QTest::newRow("card withdrawal") << "Card" << "-Withdrawal" << 1 << true;
    QTest::newRow("debit-credit loan") << "Loans" << "-Loan" << 5 << true;
}

// A booked occurrence writes the row that the record dialog writes for the
// same account, category, amount, date and remark.
void TestSchedule::bookingWritesHandEntryRows()
{
    QFETCH(QString, account);
    QFETCH(QString, entry);
    QFETCH(int, category);
    QFETCH(bool, standalone);
    TestBook book;
    seedBook();

    {
        NewInExp dialog(nullptr, account);
        // The hand entry is dated 31 March so that it matches the schedule's third occurrence.
        dialog.findChild<QDateTimeEdit *>(QStringLiteral("dEdit_exchangeDate"))
            ->setDateTime(QDateTime(day("2026-03-31"), QTime(0, 0)));
        fillDialog(&dialog, {"cBox_itemOfInExp=" + entry, "lEdit_money=812.34", "lEdit_description=March rent"});
        if (standalone)
            MsgBox::queueAnswer(QMessageBox::Yes);
        dialog.findChild<QPushButton *>(QStringLiteral("pBtn_saveAndClose"))->click();
        QVERIFY(dialog.strSqlExec());
    }
    const QStringList byHand = rows(QStringLiteral("SELECT * FROM \"%1\"").arg(account));
    // Exactly one hand-entered row exists before any booking, so byHand.first() is that row.
    QCOMPARE(byHand.size(), 1);

    ScheduleStore store;
    Schedule s = schedule(account, category, 81234, QStringLiteral("March rent"));
    QString problem;
    QVERIFY2(store.save(s, &problem), qPrintable(problem));
    // Up to 31 March the Rent schedule is due on 31 January, 28 February and 31 March. The three
    // are booked in index order because the store refuses to book out of order (see
    // bookingKeepsOrder).
    const QList<ScheduleOccurrence> due = store.due(day("2026-03-31"));
    QCOMPARE(due.size(), 3);
    QVERIFY(store.book(due.at(0), &problem));
    QVERIFY(store.book(due.at(1), &problem));
    QVERIFY2(store.book(due.at(2), &problem), qPrintable(problem));

    const QStringList after = rows(QStringLiteral("SELECT * FROM \"%1\" ORDER BY ID").arg(account));
    QCOMPARE(after.size(), 4);
    // The 31 March booking must equal the hand-entered row in every column except the ID.
    QCOMPARE(withoutId(after.last()), withoutId(byHand.first()));
    // The other accounts got nothing.
    QCOMPARE(allRecords().size(), 4);
    // done counts the booked occurrences and last is the latest booked date. NextDate is stored as
    // 2026-04-30, the fourth occurrence clamped from the 31st.
    QCOMPARE(store.find(s.id).done, 3);
    QCOMPARE(store.find(s.id).last, day("2026-03-31"));
    QCOMPARE(TestBook::value(QStringLiteral("SELECT NextDate FROM Vek_Schedules")).toString(),
             QStringLiteral("2026-04-30"));
}

void TestSchedule::transferWritesBothHalves()
{
    TestBook book;
    seedBook();
    Database db;
    // A hand transfer of 250 from Book to Cash on 31 January, matching the schedule's first
    // occurrence, gives the reference rows in both tables.
    QCOMPARE(db.transfer({"2026-01-31 00:00:00", "250", "Book", "Cash", "Ann", "to the purse"}), 1);
    const QStringList outByHand = rows(QStringLiteral("SELECT * FROM \"Book\""));
    const QStringList inByHand = rows(QStringLiteral("SELECT * FROM \"Cash\""));

    ScheduleStore store;
    Schedule s = schedule(QStringLiteral("Book"), -1, 25000, QStringLiteral("to the purse"), QStringLiteral("Cash"));
    QString problem;
    QVERIFY2(store.save(s, &problem), qPrintable(problem));
    // Up to 1 February only the 31 January occurrence is due.
    const QList<ScheduleOccurrence> due = store.due(day("2026-02-01"));
    QCOMPARE(due.size(), 1);
    QVERIFY2(store.book(due.first(), &problem), qPrintable(problem));

    const QStringList out = rows(QStringLiteral("SELECT * FROM \"Book\" ORDER BY ID"));
    const QStringList in = rows(QStringLiteral("SELECT * FROM \"Cash\" ORDER BY ID"));
    QCOMPARE(out.size(), 2);
    QCOMPARE(in.size(), 2);
    // The same rows but for their IDs and the partner IDs linking them.
    auto unlinked = [](const QString &row) { return withoutId(row).section(QLatin1Char('|'), 0, -2); };
    QCOMPARE(unlinked(out.last()), unlinked(outByHand.first()));
    QCOMPARE(unlinked(in.last()), unlinked(inByHand.first()));
    // Both booked halves carry 1 in their last column, the column that unlinked leaves out of the
    // comparison with the hand-made pair.
    QCOMPARE(out.last().section(QLatin1Char('|'), -1), QStringLiteral("1"));
    QCOMPARE(in.last().section(QLatin1Char('|'), -1), QStringLiteral("1"));
}

void TestSchedule::skipWritesNoRecord()
{
    TestBook book;
    seedBook();
    ScheduleStore store;
    Schedule s = schedule(QStringLiteral("Cash"), 18, 1000);
    QVERIFY(store.save(s));
    const QStringList before = allRecords();
    // Up to 28 February two occurrences are due: 31 January and 28 February.
    const QList<ScheduleOccurrence> due = store.due(day("2026-02-28"));
    QCOMPARE(due.size(), 2);
    QString problem;
    QVERIFY2(store.skip(due.first(), &problem), qPrintable(problem));
    // A skip writes no account rows, yet the next due() starts at 28 February because the skipped
    // occurrence counts as done.
    QCOMPARE(allRecords(), before);
    const QList<ScheduleOccurrence> left = store.due(day("2026-02-28"));
    QCOMPARE(left.size(), 1);
    QCOMPARE(left.first().date, day("2026-02-28"));
    // The undo label names the schedule, so the skip itself is an undoable step.
    QCOMPARE(UndoHistory::undoLabel(), QStringLiteral("Skip schedule Rent"));
}

void TestSchedule::undoTakesOneBookingBack()
{
    TestBook book;
    seedBook();
    ScheduleStore store;
    Schedule s = schedule(QStringLiteral("Cash"), 18, 1000);
    QVERIFY(store.save(s));
    const QList<ScheduleOccurrence> due = store.due(day("2026-02-28"));
    QVERIFY(store.book(due.at(0)));
    QVERIFY(store.book(due.at(1)));
    QCOMPARE(allRecords().size(), 2);

    // Each booking is its own undo step, labelled with the account. Undo takes back only the
    // second booking and returns done to 1; redo books it again and restores done to 2.
    QCOMPARE(UndoHistory::undoLabel(), QStringLiteral("Scheduled record in Cash"));
    QCOMPARE(UndoHistory::undo(), UndoHistory::Result::Done);
    QCOMPARE(allRecords().size(), 1);
    QCOMPARE(store.find(s.id).done, 1);
    const QList<ScheduleOccurrence> again = store.due(day("2026-02-28"));
    QCOMPARE(again.size(), 1);
    QCOMPARE(again.first().date, day("2026-02-28"));
    QCOMPARE(UndoHistory::redo(), UndoHistory::Result::Done);
    QCOMPARE(store.find(s.id).done, 2);
}

void TestSchedule::bookingKeepsOrder()
{
    TestBook book;
    seedBook();
    ScheduleStore store;
    Schedule s = schedule(QStringLiteral("Cash"), 18, 1000);
    QVERIFY(store.save(s));
    const QList<ScheduleOccurrence> due = store.due(day("2026-03-31"));
    QString problem;
    // Booking index 1 before index 0 fails and fills in problem with the reason.
    QVERIFY(!store.book(due.at(1), &problem));
    QVERIFY(!problem.isEmpty());
    QVERIFY(store.book(due.at(0)));
    // The same occurrence cannot be booked twice.
    QVERIFY(!store.book(due.at(0)));
    QCOMPARE(allRecords().size(), 1);
}

void TestSchedule::renamedAccountKeepsItsSchedules()
{
    TestBook book;
    seedBook();
    ScheduleStore store;
    Schedule own = schedule(QStringLiteral("Cash"), 18, 1000);
    QVERIFY(store.save(own));
    Schedule into = schedule(QStringLiteral("Book"), -1, 2000, QString(), QStringLiteral("Cash"));
    into.name = QStringLiteral("To cash");
    QVERIFY(store.save(into));
    // Renaming Cash to Wallet updates both the schedule that books into Cash and the transfer that
    // names Cash as its partner.
    QVERIFY(Database().updateaccname(QStringLiteral("Cash"), QStringLiteral("Wallet")));
    QCOMPARE(store.find(own.id).account, QStringLiteral("Wallet"));
    QCOMPARE(store.find(into.id).partner, QStringLiteral("Wallet"));
    QString problem;
    // Booking the first occurrence due after the rename succeeds, so the renamed account is still
    // found.
    QVERIFY2(store.book(store.due(day("2026-01-31")).first(), &problem), qPrintable(problem));
}

void TestSchedule::refusedSchedules_data()
{
    QTest::addColumn<QString>("account");
    QTest::addColumn<int>("category");
    QTest::addColumn<qint64>("cents");
    QTest::addColumn<QString>("partner");

    // Each row breaks one rule: an unknown account, a zero amount, category 5 in the passbook
    // account, a transfer into its own account, and a transfer involving the debit-credit account
    // Loans.
    QTest::newRow("no such account") << "Nowhere" << 18 << qint64(100) << "";
    QTest::newRow("zero amount") << "Cash" << 18 << qint64(0) << "";
    QTest::newRow("category the layout lacks") << "Book" << 5 << qint64(100) << "";
    QTest::newRow("transfer to itself") << "Cash" << -1 << qint64(100) << "Cash";
    QTest::newRow("transfer with debit-credit") << "Cash" << -1 << qint64(100) << "Loans";
}

void TestSchedule::refusedSchedules()
{
    QFETCH(QString, account);
    QFETCH(int, category);
    QFETCH(qint64, cents);
    QFETCH(QString, partner);
    TestBook book;
    seedBook();
    ScheduleStore store;
    Schedule s = schedule(account, category, cents, QString(), partner);
    QString problem;
    QVERIFY(!store.save(s, &problem));
    QVERIFY(!problem.isEmpty());
    // A refused save leaves the schedule without an ID and stores nothing.
    QCOMPARE(s.id, -1);
    QVERIFY(store.all().isEmpty());
}

void TestSchedule::projectionCountsPendingOccurrences()
{
    TestBook book;
    seedBook();
    ScheduleStore store;
    Schedule rent = schedule(QStringLiteral("Cash"), 18, 10000);
    QVERIFY(store.save(rent));
    Schedule wages = schedule(QStringLiteral("Purse"), 94, 250000);
    wages.name = QStringLiteral("Wages");
    wages.rule = rule(ScheduleRule::Monthly, "2026-03-15");
    QVERIFY(store.save(wages));
    // Saving moves 500.00 from Purse to Book on 20 March and 20 April only, because its count is
    // 2.
    Schedule saving = schedule(QStringLiteral("Purse"), -1, 50000, QString(), QStringLiteral("Book"));
    saving.name = QStringLiteral("Saving");
    saving.rule = rule(ScheduleRule::Monthly, "2026-03-20", 1, -1, nullptr, 2);
    QVERIFY(store.save(saving));
    // January's rent was booked; February's is still due.
    QVERIFY(store.book(store.due(day("2026-01-31")).first()));

    // The projection starts from 10 February and covers three month ends, beginning with the end
    // of that month.
    const QList<ScheduleStore::Projection> projection = store.projection(day("2026-02-10"), 3);
    QStringList shown;
    for (const ScheduleStore::Projection &p : projection) {
        QStringList cells{QString::number(p.now)};
        for (qint64 c : p.balances)
            cells << QString::number(c);
        shown << p.account + QLatin1Char('=') + cells.join(QLatin1Char(','));
    }
    QCOMPARE(projection.first().monthEnds,
             (QList<QDate>{day("2026-02-28"), day("2026-03-31"), day("2026-04-30")}));
    // Cash starts at -100.00 from the booked January rent, and February's unbooked rent is counted
    // by the end of February, so each month end takes another 10000 off: -20000, -30000, -40000.
    // Purse gains 250000 in wages and loses 50000 in saving in March and April: 200000, then
    // 400000. Book receives 50000 twice. Accounts follow seedBook's order.
    QCOMPARE(shown, (QStringList{"Cash=-10000,-20000,-30000,-40000", "Book=0,0,50000,100000", "Card=0,0,0,0",
                                 "Loans=0,0,0,0", "Purse=0,0,200000,400000"}));
}

// The net worth goes on from its last month end with the change the
// schedules bring to the accounts of the chart's currency, drawn as a
// second line.
void TestSchedule::projectedNetWorthContinuesTheLine()
{
    const QList<NetWorthPoint> actual{{day("2026-01-31"), 100000}, {day("2026-02-28"), 120000}};
    const QList<QDate> ends{day("2026-02-28"), day("2026-03-31"), day("2026-04-30")};
    const QList<ScheduleStore::Projection> projection{
        {QStringLiteral("Cash"), QStringLiteral("EUR"), 5000, ends, {4000, 3000, 2000}},
        {QStringLiteral("Bank"), QStringLiteral("EUR"), 90000, ends, {90000, 140000, 190000}},
        {QStringLiteral("Dollars"), QStringLiteral("USD"), 7000, ends, {7000, 1000000, 2000000}}};
    // The change is measured from each account's current value: in March Cash is 3000 - 5000 =
    // -2000 and Bank is 140000 - 90000 = +50000, so 120000 + 48000 = 168000. April adds -3000 +
    // 100000 to reach 217000. The USD account is ignored and February keeps the actual 120000.
    const QList<NetWorthPoint> points = ChartSeries::projectedNetWorth(actual, projection, QStringLiteral("EUR"));
    QStringList shown;
    for (const NetWorthPoint &p : points)
        shown << p.date.toString(Qt::ISODate) + QLatin1Char('=') + QString::number(p.cents);
    QCOMPARE(shown, (QStringList{"2026-02-28=120000", "2026-03-31=168000", "2026-04-30=217000"}));

    const QList<ScheduleStore::Projection> still{
        {QStringLiteral("Cash"), QStringLiteral("EUR"), 5000, ends, {5000, 5000, 5000}}};
    // When no euro account's balance ever differs from its current value, nothing is projected.
    QVERIFY(ChartSeries::projectedNetWorth(actual, still, QStringLiteral("EUR")).isEmpty());

    ChartData data;
    data.year = 2026;
    data.netWorth = actual;
    data.projected = points;
    ChartPanel panel;
    panel.setData(data);
    panel.showKind(ChartPanel::NetWorth);
    // The projected line begins at the last actual point, 120000, so the dashed line joins the
    // solid one.
    QCOMPARE(panel.drawnValues(),
             (QStringList{"Net worth=100000,120000", "Projected (dashed)=120000,168000,217000"}));
}

// A rent on the 31st that is next due on 30 April keeps the 31st when the
// schedule is changed, and what was done before starts afresh from there.
void TestSchedule::editKeepsTheDayOfMonth()
{
    TestBook book;
    seedBook();
    ScheduleStore store;
    Schedule s = schedule(QStringLiteral("Cash"), 18, 1000);
    // Count 5 with three occurrences skipped (31 January, 28 February, 31 March) leaves two to
    // come.
    s.rule.count = 5;
    QVERIFY(store.save(s));
    for (const ScheduleOccurrence &o : store.due(day("2026-03-31")))
        QVERIFY(store.skip(o));

    ScheduleEdit dialog(nullptr, s.id);
    // The dialog opens on the next due date, 30 April, clamped from the 31st.
    QCOMPARE(dialog.findChild<QDateEdit *>(QStringLiteral("dEdit_start"))->date(), day("2026-04-30"));
    dialog.findChild<QLineEdit *>(QStringLiteral("lEdit_amount"))->setText(QStringLiteral("12.50"));
    dialog.accept();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(MsgBox::shown().size(), 0);

    const Schedule changed = store.find(s.id);
    QCOMPARE(changed.cents, qint64(1250));
    QCOMPARE(changed.done, 0);
    // Saving restarts the schedule: done goes back to 0 and count drops from 5 to 2. The rule
    // still gives 31 May, not the 30 May that a plain start on 30 April would give.
    QCOMPARE(changed.rule.count, 2);
    QStringList dates;
    for (const ScheduleRule::Due &d : changed.rule.dueUntil(0, day("2027-01-01")))
        dates << d.date.toString(Qt::ISODate);
    QCOMPARE(dates, (QStringList{"2026-04-30", "2026-05-31"}));
    QCOMPARE(UndoHistory::undoLabel(), QStringLiteral("Change schedule Rent"));
}

void TestSchedule::newScheduleFollowsMonthEnds()
{
    TestBook book;
    seedBook();
    Schedule draft;
    draft.account = QStringLiteral("Cash");
    // The draft has only an account and a start date on 30 April; everything else comes from the
    // filled widgets.
    draft.rule.start = day("2026-04-30");
    ScheduleEdit dialog(nullptr, draft);
    fillDialog(&dialog, {"lEdit_name=Rent", "cBox_category=-    full meal", "lEdit_amount=950",
                         "cBox_recurrence=Monthly",
                         "cBox_mode=Book automatically"});
    // Ticking month end makes a 30 April start run to 31 May and 30 June rather than staying on
    // the 30th.
    dialog.findChild<QCheckBox *>(QStringLiteral("chk_monthEnd"))->setChecked(true);
    dialog.accept();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    const Schedule saved = ScheduleStore().find(dialog.schedule().id);
    QCOMPARE(saved.mode, Schedule::Automatic);
    // The category text "-    full meal" is saved as ID 18, the same ID the cash-expense booking
    // row uses.
    QCOMPARE(saved.category, 18);
    QCOMPARE(saved.rule.occurrence(1), day("2026-05-31"));
    QCOMPARE(saved.rule.occurrence(2), day("2026-06-30"));
}

// The dialog's own buttons: Skip moves past an occurrence, Change and Book
// books it with the date, amount and remark typed for this time.
void TestSchedule::dueDialogSkipsAndChangesBeforeBooking()
{
    TestBook book;
    seedBook();
    ScheduleStore store;
    Schedule rent = schedule(QStringLiteral("Cash"), 18, 95000, QStringLiteral("rent"));
    QVERIFY(store.save(rent));
    // Listing up to 28 February gives 31 January and 28 February; skipSelected acts on the first,
    // leaving 28 February.
    ScheduleDue dialog(nullptr, day("2026-02-28"), {});
    QCOMPARE(dialog.listed().size(), 2);
    dialog.skipSelected();
    QCOMPARE(dialog.listed().size(), 1);
    QCOMPARE(dialog.listed().first().date, day("2026-02-28"));

    // The zero-delay timer fires inside the modal loop that editSelected opens, so it finds the
    // occurrence editor as the active modal widget, fills it in and confirms it.
    QTimer::singleShot(0, []() {
        QWidget *edit = QApplication::activeModalWidget();
        QVERIFY(edit);
        QCOMPARE(edit->objectName(), QStringLiteral("ScheduleOccurrenceEdit"));
        edit->findChild<QDateEdit *>(QStringLiteral("dEdit_date"))->setDate(day("2026-03-02"));
        edit->findChild<QLineEdit *>(QStringLiteral("lEdit_amount"))->setText(QStringLiteral("980.10"));
        edit->findChild<QLineEdit *>(QStringLiteral("lEdit_remark"))->setText(QStringLiteral("rent, late"));
        edit->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    });
    dialog.editSelected();
    QVERIFY(dialog.listed().isEmpty());
    // handled counts both the skip and the booking.
    QCOMPARE(dialog.handled(), 2);
    // The row carries the typed 2 March date, 980.10 and remark instead of the schedule's 28
    // February, 950.00 and "rent".
    QCOMPARE(rows(QStringLiteral("SELECT ExchangeDate, Expense, Description FROM \"Cash\"")),
             QStringList{"2026-03-02 00:00:00|980.1|rent, late"});
    QCOMPARE(MsgBox::shown().size(), 0);
}

// Opening a book books the automatic occurrences due and lists them with
// the ones to confirm; the user's choice is one undo step.
void TestSchedule::openingBookBooksAutomaticAndListsDue()
{
    TestBook book;
    seedBook();
    ScheduleStore store;
    Schedule rent = schedule(QStringLiteral("Cash"), 18, 95000, QStringLiteral("rent"));
    // Rent is booked without asking, while Wages keeps its default mode and needs confirming.
    rent.mode = Schedule::Automatic;
    QVERIFY(store.save(rent));
    Schedule wages = schedule(QStringLiteral("Purse"), 94, 250000, QStringLiteral("pay"));
    wages.name = QStringLiteral("Wages");
    wages.rule = rule(ScheduleRule::Monthly, "2026-02-15");
    QVERIFY(store.save(wages));
    // With the clock at 20 February, rent is due on 31 January and wages on 15 February;
    // writeConfig lets MainWindow open this book.
    Clock::setNow(QDateTime(day("2026-02-20"), QTime(10, 0)));
    book.writeConfig();

    // Answers the due dialog in advance with Book, so the wages occurrence is booked without user
    // interaction.
    ScheduleDue::queueAction(ScheduleDue::Book);
    MainWindow w;
    // The due list appears only after the window has started, so the test polls for it.
    QTRY_COMPARE(ScheduleDue::shown().size(), 1);
    QCOMPARE(ScheduleDue::shown().first(),
             (QStringList{"2026-02-15  Wages  Purse  2500.00", "auto: 2026-01-31  Rent  Cash  -950.00"}));
    QCOMPARE(rows(QStringLiteral("SELECT ExchangeDate, Expense FROM \"Cash\"")),
             QStringList{"2026-01-31 00:00:00|950"});
    QCOMPARE(rows(QStringLiteral("SELECT ExchangeDate, Income FROM \"Purse\"")),
             QStringList{"2026-02-15 00:00:00|2500"});
    // The last undo step is the confirmed wages booking in Purse.
    QCOMPARE(UndoHistory::undoLabel(), QStringLiteral("Scheduled record in Purse"));

    // Coming next: the rent at the end of February, the wages in March.
    auto *upcoming = w.findChild<QTableView *>(QStringLiteral("tView_upcoming"));
    QVERIFY(upcoming);
    QTRY_VERIFY(!w.findChild<QGroupBox *>(QStringLiteral("gBox_upcoming"))->isHidden());
    QCOMPARE(upcoming->model()->rowCount(), 2);
    // After 31 January and 15 February are booked, the next rent is on 28 February and the next
    // wages on 15 March.
    QCOMPARE(upcoming->model()->index(0, 0).data().toString(), QStringLiteral("2026-02-28"));
    QCOMPARE(upcoming->model()->index(1, 0).data().toString(), QStringLiteral("2026-03-15"));
}

void TestSchedule::dueCommandWithNothingDue()
{
    TestBook book;
    book.writeConfig();
    MainWindow w;
    // Lets startup work finish, and the clear that follows drops any messages it showed, so only
    // the command's message is counted.
    QCoreApplication::processEvents();
    MsgBox::shown().clear();
    w.actionDueSchedules->trigger();
    QCOMPARE(MsgBox::shown().size(), 1);
    // With no schedules, the command shows a single message and opens no due list.
    QCOMPARE(MsgBox::shown().first().text, QStringLiteral("\nNo scheduled records are due."));
    QVERIFY(ScheduleDue::shown().isEmpty());
    QVERIFY(w.findChild<QGroupBox *>(QStringLiteral("gBox_upcoming"))->isHidden());
    // Looking made no table.
    QCOMPARE(TestBook::value(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name = 'Vek_Schedules'")).toInt(),
             0);
}

// A full QApplication is needed because the tests create widgets and dialogs.
QTEST_MAIN(TestSchedule)
#include "tst_schedule.moc"
