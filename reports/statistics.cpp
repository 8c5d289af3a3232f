// Income and expense per top-level category and per month, quarter or year,
// built as a rich-text table in the statistics page's browser.
#include "app/uimainwindow.h"

#include <QCoreApplication>
#include <QHash>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QVector>

#include "reports/reportformat.h"

namespace {

// What tells the monthly, quarterly and annual tables apart.
struct PeriodKind {
    // 12, 4 or 1, as passed by the three MainWindow callers.
    int periods;                // columns between the name and the year total
    QString title;              // the header entry stacked over "Category"
    QStringList headers;        // one per period
    // One percentage per table column (periods + 3), each list summing to 100.
    QVector<int> widths;        // column widths in percent
    // The progress bar's maximum, given the table's column count and the number of category
    // entries. For example, a monthly table with 15 columns and 20 entries gives 45 + 50 + 120 =
    // 215.
    int progressMax(int headerCount, int categoryCount) const
    {
        switch (periods) {
        case 12:
            return 3 * headerCount + 50 + 6 * categoryCount;
        case 4:
            return 3 * headerCount + 20 + 4 * categoryCount;
        default:
            return 3 * (headerCount + categoryCount) + 8;
        }
    }
};

PeriodKind periodKind(int periods, const QString &year)
{
    PeriodKind kind;
    kind.periods = periods;
    if (periods == 12) {
        kind.title = MainWindow::tr("                     Month");
        kind.headers << MainWindow::tr("Jan") << MainWindow::tr("Feb") << MainWindow::tr("Mar")
                     << MainWindow::tr("Apr") << MainWindow::tr("May") << MainWindow::tr("Jun")
                     << MainWindow::tr("Jul") << MainWindow::tr("Aug") << MainWindow::tr("Sep")
                     << MainWindow::tr("Oct") << MainWindow::tr("Nov") << MainWindow::tr("Dec");
        kind.widths = {5, 15, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 8};
    } else if (periods == 4) {
        kind.title = MainWindow::tr("                  Quarterly");
        kind.headers << MainWindow::tr("First Quarter") << MainWindow::tr("Second Quarter")
                     << MainWindow::tr("Third Quater") << MainWindow::tr("Fourth Quater");
        kind.widths = {5, 15, 18, 18, 18, 18, 8};
    } else {
        kind.title = MainWindow::tr("                  Annual");
        kind.headers << MainWindow::tr("%1 Year").arg(year);
        kind.widths = {5, 15, 72, 8};
    }
    return kind;
}

// Sums of one kind (income or expense) per category group and period.
using GroupSums = QHash<int, QVector<double>>;

// The figures of the whole report: one grouped statement per account, folded
// into the report's periods. A record belongs to the period of its month, so
// every record of the year is counted exactly once.
void collectSums(MainWindow &w, const QStringList &accounts, const QString &year, int periods,
                 GroupSums &income, GroupSums &expense)
{
    // Months per period: 1, 3 or 12. Month 5 in a quarterly table gives (5 − 1) / 3 = 1, the
    // second quarter.
    const int monthsPerPeriod = 12 / periods;
    // "24:00:00" sorts after every stamp of the last day and before the next
    // year, so the last period ends with the year.
    const QString from = year + QStringLiteral("-01-01 00:00:00");
    const QString to = year + QStringLiteral("-12-31 24:00:00");
    QList<Database::GroupMonthSum> sums;
    for (const QString &account : accounts) {
        if (account.isEmpty()) {
            w.log.debug(MainWindow::tr("accname is empty"));
            continue;
        }
        // An account whose query fails adds nothing and is skipped without a log entry.
        if (!w.dataBase.groupmonthsums(account, from, to, sums))
            continue;
        for (const Database::GroupMonthSum &s : sums) {
            const int period = (s.month - 1) / monthsPerPeriod;
            QVector<double> &in = income[s.hierarchy];
            QVector<double> &out = expense[s.hierarchy];
            // A group gets one zero per period the first time it is seen, in both hashes, so the
            // period indexing below stays in range.
            if (in.isEmpty())
                in.fill(0.0, periods);
            if (out.isEmpty())
                out.fill(0.0, periods);
            in[period] += s.income;
            out[period] += s.expense;
        }
    }
}

// Writes the header, sections and difference rows into a table of periods + 3 columns: the section
// label, the category name, one column per period, then the year total. It keeps references to the
// window and the kind, which must outlive it.
class PeriodTable
{
public:
    PeriodTable(MainWindow &window, const PeriodKind &kind, QTextTable *table)
        : w(window), k(kind), t(table), yearColumn(kind.periods + 2)
    {
    }

    void header()
    {
        QStringList entries;
        // The entries (periods + 3) match the column count, with one progress step per entry.
        entries << MainWindow::tr("\n            Category") << k.title << k.headers << MainWindow::tr("All Year");
        for (int i = 0; i < entries.size(); ++i) {
            // Cells 0 and 1 are one merged cell: the title lands before
            // "Category" and reads above it.
            t->cellAt(0, i).firstCursorPosition().insertText(entries.at(i), ReportFormat::heading(11));
            step();
        }
    }

    // marker selects the section's category entries. totals and grandTotal are reset and filled by
    // section() and later read by difference().
    struct Section {
        QChar marker;
        const GroupSums *sums;
        QTextCharFormat nameCell;
        QTextCharFormat periodCell;
        QString label;
        QString totalText;
        QVector<double> totals;
        double grandTotal = 0.0;
    };

    void section(const QStringList &categories, Section &s)
    {
        s.totals.fill(0.0, k.periods);
        s.grandTotal = 0.0;
        QStringList entries;
        for (const QString &entry : categories) {
            // Only top-level categories of this kind are kept; names indented by four spaces are
            // subcategories. Every entry counts one progress step, whether kept or not.
            if (entry.startsWith(s.marker) && !entry.mid(1).startsWith(QLatin1String("    ")))
                entries << entry;
            step();
        }

        // The section's first row is remembered so its label column can be merged over all its
        // rows afterwards.
        const int firstRow = t->rows();
        bool sharedRowWritten = false;
        for (const QString &entry : entries) {
            const QString name = entry.mid(1);
            // The third element of the category's action list is its group; entries with fewer
            // elements are logged and skipped.
            const QStringList action = w.dataBase.itemidaction(name);
            if (action.size() < 3) {
                w.log.debug(MainWindow::tr("category id action heriar get error"));
                continue;
            }
            const int hierarchy = Database::intOf(action.at(2));
            // Every reserved category of hierarchy 0 shares one row.
            if (hierarchy == 0) {
                if (sharedRowWritten)
                    continue;
                sharedRowWritten = true;
            }
            const int r = appendRow();
            t->cellAt(r, 0).setFormat(ReportFormat::cell(ReportFormat::C));
            write(r, 1, name, s.nameCell);

            // A group with no records shows zeros in every period.
            const QVector<double> amounts = s.sums->value(hierarchy, QVector<double>(k.periods, 0.0));
            double rowTotal = 0.0;
            for (int p = 0; p < k.periods; ++p) {
                rowTotal += amounts.at(p);
                s.totals[p] += amounts.at(p);
                write(r, p + 2, ReportFormat::number(amounts.at(p)), s.periodCell);
                step();
            }
            s.grandTotal += rowTotal;
            write(r, yearColumn, ReportFormat::number(rowTotal), ReportFormat::cell(ReportFormat::F));
            step();
            // Lets the window repaint the progress bar and handle events while rows are built.
            QCoreApplication::processEvents();
        }

        const int lastRow = t->rows() - 1;
        // The label cell is merged and written only when the section added at least one row.
        if (lastRow >= firstRow) {
            t->mergeCells(firstRow, 0, lastRow - firstRow + 1, 1);
            t->cellAt(firstRow, 0).firstCursorPosition().insertText(s.label, ReportFormat::heading(11));
        }
        const int r = appendRow();
        // The total row's first two columns are merged into one caption cell.
        t->mergeCells(r, 0, 1, 2);
        write(r, 0, s.totalText, ReportFormat::cell(ReportFormat::F), ReportFormat::heading(11));
        for (int p = 0; p < k.periods; ++p) {
            write(r, p + 2, ReportFormat::number(s.totals.at(p)), ReportFormat::cell(ReportFormat::F));
            step();
        }
        write(r, yearColumn, ReportFormat::number(s.grandTotal), ReportFormat::cell(ReportFormat::G));
    }

    void difference(const Section &income, const Section &expense)
    {
        const int r = appendRow();
        t->mergeCells(r, 0, 1, 2);
        const QTextCharFormat g = ReportFormat::cell(ReportFormat::G);
        write(r, 0, MainWindow::tr("Total"), g, ReportFormat::heading(11));
        for (int p = 0; p < k.periods; ++p)
            write(r, p + 2, ReportFormat::number(income.totals.at(p) - expense.totals.at(p)), g);
        write(r, yearColumn, ReportFormat::number(income.grandTotal - expense.grandTotal), g);
    }

private:
    int appendRow()
    {
        t->appendRows(1);
        // The appended row is the last one, so its index is rows() − 1.
        return t->rows() - 1;
    }

    // The cell's format is set before its text is inserted at the cell's start.
    void write(int row, int column, const QString &text, const QTextCharFormat &cellFormat,
               const QTextCharFormat &textFormat = ReportFormat::body())
    {
        QTextTableCell cell = t->cellAt(row, column);
        cell.setFormat(cellFormat);
        cell.firstCursorPosition().insertText(text, textFormat);
    }

    void step() { w.pBar_Evnt->setValue(w.pBar_Evnt->value() + 1); }

    MainWindow &w;
    const PeriodKind &k;
    QTextTable *t;
    int yearColumn;
};

// Order matters: sums are collected first, then the header, the income section, the expense
// section and the difference, since the difference reads both sections' totals. The browser gets
// the document only at the end. The document is parented to the browser.
void buildPeriodReport(MainWindow &w, const QStringList &accounts, int periods)
{
    w.pBar_Evnt->show();
    const QString year = w.dEdit_year->date().toString(QStringLiteral("yyyy"));
    const PeriodKind kind = periodKind(periods, year);

    // The table is built before the browser shows it: a shown document lays
    // the whole table out again after every change.
    auto *document = new QTextDocument(w.tBrowse_annual);
    QTextCursor cursor(document);

    QTextTableFormat tableFormat = ReportFormat::table();
    tableFormat.setCellSpacing(-1);
    tableFormat.setPadding(0);
    tableFormat.setBackground(QColor(131, 202, 255));
    QVector<QTextLength> widths;
    for (int width : kind.widths)
        widths << QTextLength(QTextLength::PercentageLength, width);
    tableFormat.setColumnWidthConstraints(widths);

    // Starts with only the header row; section rows are appended as they are built.
    QTextTable *table = cursor.insertTable(1, kind.periods + 3, tableFormat);
    // Merges the first two header cells; the merged cell is why header() writes two entries into
    // one cell.
    table->mergeCells(0, 0, 1, 2);

    const QStringList categories = w.dataBase.itemofinexplist(0);
    // The bar's range is set before any step() call.
    w.pBar_Evnt->setRange(0, kind.progressMax(kind.periods + 3, categories.size()));
    w.pBar_Evnt->setValue(0);

    GroupSums incomeSums;
    GroupSums expenseSums;
    collectSums(w, accounts, year, kind.periods, incomeSums, expenseSums);

    PeriodTable report(w, kind, table);
    report.header();

    // The label has one letter per line, so it reads downward in the merged first column.
    PeriodTable::Section income{QLatin1Char('+'), &incomeSums, ReportFormat::cell(ReportFormat::D),
                                ReportFormat::cell(ReportFormat::A), QStringLiteral(" I \n n \n c \n o \n m\n"),
                                MainWindow::tr("Total income"), {}, 0.0};
    report.section(categories, income);
    PeriodTable::Section expense{QLatin1Char('-'), &expenseSums, ReportFormat::cell(ReportFormat::E),
                                 ReportFormat::cell(ReportFormat::B),
                                 QStringLiteral(" E \n x \n p \n e \n n \n s \n e \n"),
                                 MainWindow::tr("Total expense"), {}, 0.0};
    report.section(categories, expense);
    report.difference(income, expense);
    // Showing the document only now means it is laid out once, not after every cell.
    w.tBrowse_annual->setDocument(document);

    w.pBar_Evnt->hide();
}

} // namespace

void MainWindow::bymonthstatics(const QStringList &accounts)
{
    // Twelve monthly columns.
    buildPeriodReport(*this, accounts, 12);
}

void MainWindow::byquarterstatics(const QStringList &accounts)
{
    // Four quarterly columns.
    buildPeriodReport(*this, accounts, 4);
}

void MainWindow::byyearstatics(const QStringList &accounts)
{
    // One column for the whole year.
    buildPeriodReport(*this, accounts, 1);
}
