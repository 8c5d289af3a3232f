/*
 * Computes and renders the yearly budget report. BudgetReport::compute keeps only the chosen
 * accounts in the first one's currency, sums their flow records per category and month, and asks
 * StatisticsReport::movementOf whether each direction counts. It then groups categories under
 * their heads and merges stored budgets into BudgetLine values of thirteen cells each.
 * BudgetReportData::table flattens every line into four ReportRows for export, while
 * BudgetReport::document lays the same lines out as a rich-text table with overspent cells
 * highlighted. Both outputs share BudgetLine's difference, overspent and percentTenths.
 */
#include "reports/budgetreport.h"

#include <QLocale>
#include <QMap>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#include "reports/reportformat.h"
#include "reports/statisticsreport.h"
#include "store/budgets.h"
#include "store/database.h"

namespace {

QString yearText(int year)
{
    // Pads to four digits, so year 987 becomes "0987" and the date bounds built from it keep a
    // fixed form.
    return QStringLiteral("%1").arg(year, 4, 10, QLatin1Char('0'));
}

// Twelve months and the year total after them.
QVector<qint64> withYear(const QVector<qint64> &months)
{
    // resize(12) cuts longer input and zero-pads shorter input. An empty vector becomes twelve
    // zeros with a year of 0, and {100, 200} becomes {100, 200, 0, …, 0, 300}.
    QVector<qint64> cells = months;
    cells.resize(12);
    qint64 sum = 0;
    for (qint64 cents : std::as_const(cells))
        sum += cents;
    cells << sum;
    return cells;
}

void add(QVector<qint64> &to, const QVector<qint64> &cells)
{
    // Stops at the shorter vector, so extra cells on either side are ignored.
    for (int c = 0; c < to.size() && c < cells.size(); ++c)
        to[c] += cells.at(c);
}

// Used to keep lines that had activity even without a budget.
bool anyNonZero(const QVector<qint64> &cells)
{
    for (qint64 cents : cells)
        if (cents != 0)
            return true;
    return false;
}

} // namespace

qint64 BudgetLine::difference(int cell) const
{
    const qint64 planned = budget.value(cell);
    const qint64 done = actual.value(cell);
    // value() gives 0 outside the cells. Expense with budget 5000 and actual 6200 gives -1200;
    // income with the same figures gives +1200.
    return income ? done - planned : planned - done;
}

bool BudgetLine::overspent(int cell) const
{
    // Only budgeted expense lines can be marked; income never is.
    return budgeted && !income && actual.value(cell) > budget.value(cell);
}

bool BudgetLine::percentTenths(int cell, qint64 *tenths) const
{
    const qint64 planned = budget.value(cell);
    if (planned == 0)
        return false;
    // Rounded half away from zero, in integers so that no binary fraction
    // tips a share over.
    qint64 numerator = actual.value(cell) * 1000;
    qint64 denominator = planned;
    // Moves the sign onto the numerator so the rounding below divides by a positive number.
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    // Adding half the denominator rounds halves up in magnitude. 1 of 2000 gives (1000 + 1000) /
    // 2000 = 1, and -1 of 3 gives -(1000 + 1) / 3 = -333.
    const qint64 rounded = (qAbs(numerator) + denominator / 2) / denominator;
    *tenths = numerator < 0 ? -rounded : rounded;
    return true;
}

const BudgetLine *BudgetReportData::line(const QString &name) const
{
    // Linear search; the first line of that name wins.
    for (const BudgetLine &l : lines)
        if (l.name == name)
            return &l;
    return nullptr;
}

QStringList BudgetReport::measureLabels()
{
    // The order is the row index used by table() and document(): 0 budgeted, 1 actual, 2
    // difference, 3 percentage.
    return {tr("Budgeted"), tr("Actual"), tr("Difference"), tr("Percentage")};
}

QString BudgetReport::percentText(qint64 tenths)
{
    // Uses the default locale's decimal separator and one decimal: 875 becomes "87.5 %" in an
    // English locale.
    return tr("%1 %").arg(QLocale().toString(double(tenths) / 10.0, 'f', 1));
}

ReportTable BudgetReportData::table() const
{
    ReportTable table;
    table.title = BudgetReport::tr("Budget %1").arg(yearText(year));
    table.period = ReportTable::Monthly;
    table.columnLabels = StatisticsReport::columnLabels(ReportTable::Monthly, year);
    table.currencies << currency;
    const QStringList measures = BudgetReport::measureLabels();
    for (const BudgetLine &l : lines) {
        const ReportRow::Section section = l.income ? ReportRow::Income : ReportRow::Expense;
        const ReportRow::Kind kind = l.total ? ReportRow::Total : ReportRow::Item;
        // Builds one of the line's four rows, labelled "name: measure", with the line's kind and
        // section.
        auto row = [&](int measure) {
            ReportRow r;
            r.kind = kind;
            r.section = section;
            r.label = BudgetReport::tr("%1: %2").arg(l.name, measures.at(measure));
            r.currency = currency;
            return r;
        };
        ReportRow planned = row(0);
        ReportRow done = row(1);
        ReportRow difference = row(2);
        ReportRow share = row(3);
        // Reads thirteen cells with at(). Every line's budget and actual hold thirteen, from their
        // defaults or from withYear.
        for (int c = 0; c < 13; ++c) {
            planned.cells << l.budget.at(c);
            done.cells << l.actual.at(c);
            difference.cells << l.difference(c);
            qint64 tenths = 0;
            // Where the budget cell is zero no share exists, and a dash is written instead.
            share.texts << (l.percentTenths(c, &tenths) ? BudgetReport::percentText(tenths) : QStringLiteral("—"));
        }
        table.rows << planned << done << difference << share;
    }
    return table;
}

// Keeps a reference, so the store must outlive this report.
BudgetReport::BudgetReport(Database &store)
    : store(store)
{
}

BudgetReportData BudgetReport::compute(const QStringList &accounts, int year)
{
    BudgetReportData data;
    data.year = year;

    const AccountKinds kinds = AccountKinds::read(store);
    const QHash<QString, int> &types = kinds.types;
    const QHash<QString, QString> &currencies = kinds.currencies;
    // Amounts of different currencies are never added: the first account's
    // currency is the report's.
    for (const QString &account : accounts) {
        // Accounts missing from the kinds table are dropped without trace; they appear in neither
        // accounts nor leftOut.
        if (!types.contains(account))
            continue;
        // accounts is empty only until the first accepted account, which fixes the currency.
        // Chosen EUR, USD, EUR accounts A, B, C give accounts {A, C} and leftOut {B}.
        if (data.accounts.isEmpty())
            data.currency = currencies.value(account);
        if (currencies.value(account) == data.currency)
            data.accounts << account;
        else
            data.leftOut << account;
    }

    // Income and expense of each category and month, by the statistics'
    // rules for what counts.
    QHash<int, QVector<qint64>> incomeOf;
    QHash<int, QVector<qint64>> expenseOf;
    // Gives a category twelve zero cells on first use. The returned reference is indexed at once,
    // since a later insertion may rehash the hash.
    auto cellsOf = [](QHash<int, QVector<qint64>> &sums, int category) -> QVector<qint64> & {
        QVector<qint64> &cells = sums[category];
        if (cells.isEmpty())
            cells.fill(0, 12);
        return cells;
    };
    const QString from = yearText(year) + QStringLiteral("-01-01 00:00:00");
    // Text bounds covering the whole year, passed to flowsums for each account.
    const QString to = yearText(year) + QStringLiteral("-12-31 24:00:00");
    QList<Database::FlowSum> sums;
    for (const QString &account : std::as_const(data.accounts)) {
        // An account whose flowsums call fails adds nothing.
        if (!store.flowsums(account, from, to, sums))
            continue;
        const int type = types.value(account, -1);
        for (const Database::FlowSum &s : std::as_const(sums)) {
            // Partner type is -1 when the record has no partner or the partner is not in the kinds
            // table.
            const int partnerType = s.partner.isEmpty() ? -1 : types.value(s.partner, -1);
            // Income and expense are judged separately. Months run 1 to 12, so the cell index is
            // month - 1.
            if (StatisticsReport::movementOf(type, s.category, true, partnerType) == StatisticsReport::Counted)
                cellsOf(incomeOf, s.category)[s.month - 1] += s.income;
            if (StatisticsReport::movementOf(type, s.category, false, partnerType) == StatisticsReport::Counted)
                cellsOf(expenseOf, s.category)[s.month - 1] += s.expense;
            // Fees are always spent, whatever the record moved.
            if (s.fee != 0)
                cellsOf(expenseOf, s.category)[s.month - 1] += s.fee;
        }
    }

    // The category list's order sets the order of the groups and of their members.
    const QList<BudgetCategory> categories = BudgetStore::categories();
    const BudgetYear budget = BudgetStore::read(year);
    // The groups in the order of the category lists, each head first.
    QList<int> heads;
    QHash<int, QList<BudgetCategory>> groups;
    // group.first() is taken as the head below, so a head must come before its members in this
    // list.
    for (const BudgetCategory &c : categories) {
        if (c.isHead())
            heads << c.id;
        groups[c.head] << c;
        const QVector<qint64> own = c.income ? incomeOf.value(c.id) : expenseOf.value(c.id);
        // Every category gets twelve cells of its own records, zeros when unused.
        data.ownActual.insert(c.id, own.isEmpty() ? QVector<qint64>(12, 0) : own);
    }

    BudgetLine expenseTotal;
    expenseTotal.name = tr("Total expense");
    expenseTotal.total = true;
    BudgetLine incomeTotal;
    incomeTotal.name = tr("Total income");
    incomeTotal.income = true;
    incomeTotal.total = true;
    QList<BudgetLine> expenseLines;
    QList<BudgetLine> incomeLines;

    for (int headId : std::as_const(heads)) {
        const QList<BudgetCategory> group = groups.value(headId);
        const BudgetCategory &head = group.first();
        BudgetLine headLine;
        headLine.category = head.id;
        headLine.name = head.name;
        headLine.income = head.income;
        // Marked as a head only when it has members. A lone category is shown bold like a head but
        // without that flag.
        headLine.head = group.size() > 1;
        // Starts from the head's own records; each member's actual is added below, so the head
        // shows the whole group.
        headLine.actual = withYear(data.ownActual.value(head.id));
        QList<BudgetLine> members;
        QVector<qint64> membersBudget(13, 0);
        bool membersBudgeted = false;
        // Index 0 is the head itself.
        for (int i = 1; i < group.size(); ++i) {
            const BudgetCategory &c = group.at(i);
            BudgetLine line;
            line.category = c.id;
            line.name = c.name;
            // A member takes its head's income flag.
            line.income = head.income;
            line.member = true;
            line.budgeted = budget.has(c.id);
            line.budget = withYear(budget.perMonth(c.id));
            line.actual = withYear(data.ownActual.value(c.id));
            add(headLine.actual, line.actual);
            add(membersBudget, line.budget);
            membersBudgeted = membersBudgeted || line.budgeted;
            // Hidden members still feed the head's actual and the members' budget sum.
            if (line.budgeted || anyNonZero(line.actual))
                members << line;
        }
        // The head's own budget wins over its members' sum. A head budget of 1000 with members of
        // 400 and 300 shows 1000, and fromMembers stays false.
        if (budget.has(head.id)) {
            headLine.budgeted = true;
            headLine.budget = withYear(budget.perMonth(head.id));
        } else if (membersBudgeted) {
            headLine.budgeted = true;
            headLine.fromMembers = true;
            headLine.budget = membersBudget;
        }
        // Totals collect every head before the visibility check. A head skipped there has no
        // budget and zero actuals, so it adds only zeros.
        BudgetLine &total = head.income ? incomeTotal : expenseTotal;
        add(total.actual, headLine.actual);
        add(total.budget, headLine.budget);
        total.budgeted = total.budgeted || headLine.budgeted;
        if (!headLine.budgeted && !anyNonZero(headLine.actual))
            continue;
        QList<BudgetLine> &lines = head.income ? incomeLines : expenseLines;
        // Each head is followed by its shown members.
        lines << headLine << members;
    }
    // Both totals are always present, even when no category line is.
    data.lines << expenseLines << expenseTotal << incomeLines << incomeTotal;
    return data;
}

QTextDocument *BudgetReport::document(const BudgetReportData &data, QObject *parent)
{
    using ReportFormat::cell;
    // The document is owned by parent.
    auto *document = new QTextDocument(parent);
    QTextCursor cursor(document);
    cursor.insertText(tr("Budget %1").arg(yearText(data.year)), ReportFormat::heading(12));
    cursor.insertBlock();
    QString note = tr("Accounts: %1").arg(data.accounts.join(QStringLiteral(", ")));
    if (!data.leftOut.isEmpty())
        note += QLatin1Char('\n')
            + tr("Left out (another currency): %1").arg(data.leftOut.join(QStringLiteral(", ")));
    note += QLatin1Char('\n') + tr("Marked red: spent more than budgeted.");
    cursor.insertText(note, ReportFormat::body());
    cursor.insertBlock();

    QTextTableFormat tableFormat = ReportFormat::table();
    tableFormat.setCellSpacing(-1);
    tableFormat.setCellPadding(2);
    tableFormat.setBackground(QColor(255, 255, 255));
    // A long category name wraps in its cell; figures never do.
    QVector<QTextLength> widths{QTextLength(QTextLength::FixedLength, 124),
                                QTextLength(QTextLength::FixedLength, 66)};
    for (int c = 0; c < 13; ++c)
        widths << QTextLength(QTextLength::VariableLength, 0);
    tableFormat.setColumnWidthConstraints(widths);
    QTextTable *table = cursor.insertTable(1, 15, tableFormat);
    const QStringList header = QStringList{tr("Category"), QString()}
        + StatisticsReport::columnLabels(ReportTable::Monthly, data.year);
    for (int i = 0; i < header.size(); ++i)
        table->cellAt(0, i).firstCursorPosition().insertText(header.at(i), ReportFormat::heading(10));

    QTextTableCellFormat overspentCell;
    overspentCell.setBackground(QColor(255, 190, 190));
    QTextCharFormat overspentText = ReportFormat::body();
    overspentText.setForeground(QColor(160, 0, 0));
    overspentText.setFontWeight(QFont::Bold);
    const QStringList measures = measureLabels();
    // Figure and caption columns never break lines, so only the name column wraps; right marks
    // figures for right alignment.
    auto writeCell = [&](int r, int c, const QString &text, const QTextCharFormat &cellFormat,
                         const QTextCharFormat &textFormat, bool right) {
        QTextTableCell target = table->cellAt(r, c);
        target.setFormat(cellFormat);
        QTextCursor at = target.firstCursorPosition();
        QTextBlockFormat block = at.blockFormat();
        block.setNonBreakableLines(c > 0);
        if (right)
            block.setAlignment(Qt::AlignRight);
        at.setBlockFormat(block);
        at.insertText(text, textFormat);
    };
    // first is the row count before appending, i.e. the first of this line's four rows.
    for (const BudgetLine &l : data.lines) {
        const int first = table->rows();
        table->appendRows(4);
        // The cell format depends on whether the line is a total, income or expense.
        const QTextCharFormat plain = l.total ? cell(ReportFormat::F) : cell(l.income ? ReportFormat::A
                                                                                    : ReportFormat::B);
        // Totals, heads and ungrouped categories use the heading font; group members use the body
        // font.
        QTextCharFormat nameText = l.total || l.head || !l.member ? ReportFormat::heading(10) : ReportFormat::body();
        // The name cell spans all four measure rows.
        table->mergeCells(first, 0, 4, 1);
        writeCell(first, 0, (l.member ? QStringLiteral("    ") : QString()) + l.name, plain, nameText, false);
        for (int m = 0; m < 4; ++m) {
            const int r = first + m;
            writeCell(r, 1, measures.at(m), plain, ReportFormat::body(), false);
            for (int c = 0; c < 13; ++c) {
                QString text;
                // Unbudgeted lines leave budgeted, difference and percentage blank and show only
                // the actual.
                if (m == 0)
                    text = l.budgeted ? ReportFormat::amount(l.budget.at(c)) : QString();
                else if (m == 1)
                    text = ReportFormat::amount(l.actual.at(c));
                else if (m == 2)
                    text = l.budgeted ? ReportFormat::amount(l.difference(c)) : QString();
                else if (qint64 tenths = 0; l.budgeted && l.percentTenths(c, &tenths))
                    text = percentText(tenths);
                // Only the actual and difference rows are marked red. A budget taken from members
                // is set in italics.
                const bool marked = (m == 1 || m == 2) && l.overspent(c);
                QTextCharFormat budgetText = ReportFormat::body();
                if (m == 0 && l.fromMembers)
                    budgetText.setFontItalic(true);
                writeCell(r, c + 2, text, marked ? overspentCell : plain, marked ? overspentText : budgetText, true);
            }
        }
    }
    return document;
}
