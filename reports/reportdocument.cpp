#include "reports/reportdocument.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QVector>

#include "reports/reportformat.h"

namespace {

// A word written down a narrow cell, one letter a line.
QString downward(const QString &word)
{
    QString text;
    for (const QChar letter : word)
        text += QLatin1Char(' ') + letter + QStringLiteral(" \n");
    return text;
}

int appendRow(QTextTable *table)
{
    table->appendRows(1);
    return table->rows() - 1;
}

void write(QTextTable *table, int row, int column, const QString &text, const QTextCharFormat &cellFormat,
           const QTextCharFormat &textFormat = ReportFormat::body())
{
    QTextTableCell cell = table->cellAt(row, column);
    cell.setFormat(cellFormat);
    cell.firstCursorPosition().insertText(text, textFormat);
}

// Amounts stand right-aligned, so that their decimal signs line up.
void writeAmount(QTextTable *table, int row, int column, const QString &text, const QTextCharFormat &cellFormat,
                 const QTextCharFormat &textFormat = ReportFormat::body())
{
    QTextTableCell cell = table->cellAt(row, column);
    cell.setFormat(cellFormat);
    QTextCursor cursor = cell.firstCursorPosition();
    QTextBlockFormat block = cursor.blockFormat();
    block.setAlignment(Qt::AlignRight);
    cursor.setBlockFormat(block);
    cursor.insertText(text, textFormat);
}

void writeTexts(QTextTable *table, int row, const QStringList &texts, const QTextCharFormat &format,
                int firstAmount = -1)
{
    for (int column = 0; column < texts.size(); ++column) {
        QTextCursor cursor = table->cellAt(row, column).firstCursorPosition();
        if (firstAmount >= 0 && column >= firstAmount) {
            QTextBlockFormat block = cursor.blockFormat();
            block.setAlignment(Qt::AlignRight);
            cursor.setBlockFormat(block);
        }
        cursor.insertText(texts.at(column), format);
    }
}

QVector<int> columnWidths(ReportTable::Period period)
{
    switch (period) {
    case ReportTable::Monthly:
        return {5, 15, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 8};
    case ReportTable::Quarterly:
        return {5, 15, 18, 18, 18, 18, 8};
    default:
        return {5, 15, 72, 8};
    }
}

} // namespace

QTextDocument *ReportDocument::statistics(const ReportTable &report, QObject *parent)
{
    using ReportFormat::cell;
    const int figures = report.columnLabels.size();
    const int yearColumn = figures + 1;
    // With accounts of several currencies every amount names its own.
    const bool severalCurrencies = report.currencies.size() > 1;
    auto amount = [severalCurrencies](const ReportRow &row, int c) {
        return ReportFormat::amount(row.cells.at(c), severalCurrencies ? row.currency : QString());
    };

    // The table is built before a browser shows it: a shown document lays the
    // whole table out again after every change.
    auto *document = new QTextDocument(parent);
    QTextCursor cursor(document);
    QTextTableFormat tableFormat = ReportFormat::table();
    tableFormat.setCellSpacing(-1);
    tableFormat.setPadding(0);
    tableFormat.setBackground(QColor(131, 202, 255));
    QVector<QTextLength> widths;
    for (int width : columnWidths(report.period))
        widths << QTextLength(QTextLength::PercentageLength, width);
    tableFormat.setColumnWidthConstraints(widths);
    QTextTable *table = cursor.insertTable(1, figures + 2, tableFormat);
    table->mergeCells(0, 0, 1, 2);

    // Cells 0 and 1 are one merged cell: the title lands before "Category"
    // and reads above it.
    QString title;
    switch (report.period) {
    case ReportTable::Monthly:
        title = tr("                     Month");
        break;
    case ReportTable::Quarterly:
        title = tr("                  Quarterly");
        break;
    default:
        title = tr("                  Annual");
        break;
    }
    const QStringList header = QStringList{tr("\n            Category"), title} + report.columnLabels;
    for (int i = 0; i < header.size(); ++i)
        table->cellAt(0, i).firstCursorPosition().insertText(header.at(i), ReportFormat::heading(11));

    int sectionStart = table->rows();
    for (const ReportRow &row : report.rows) {
        const bool income = row.section == ReportRow::Income;
        switch (row.kind) {
        case ReportRow::Item: {
            const int r = appendRow(table);
            table->cellAt(r, 0).setFormat(cell(ReportFormat::C));
            write(table, r, 1, row.label, cell(income ? ReportFormat::D : ReportFormat::E));
            for (int c = 0; c < row.cells.size() && c < figures; ++c)
                writeAmount(table, r, c + 2, amount(row, c),
                            cell(c + 2 == yearColumn ? ReportFormat::F : income ? ReportFormat::A : ReportFormat::B));
            break;
        }
        case ReportRow::Total:
        case ReportRow::GrandTotal: {
            const bool grand = row.kind == ReportRow::GrandTotal;
            const bool incomeOrExpense = row.section == ReportRow::Income || row.section == ReportRow::Expense;
            if (!grand && incomeOrExpense) {
                // The section's label runs down one merged cell beside its rows.
                const int lastRow = table->rows() - 1;
                if (lastRow >= sectionStart) {
                    table->mergeCells(sectionStart, 0, lastRow - sectionStart + 1, 1);
                    table->cellAt(sectionStart, 0)
                        .firstCursorPosition()
                        .insertText(downward(income ? tr("Income") : tr("Expense")), ReportFormat::heading(11));
                }
            }
            const int r = appendRow(table);
            table->mergeCells(r, 0, 1, 2);
            const QTextCharFormat labelCell = cell(grand ? ReportFormat::G : ReportFormat::F);
            write(table, r, 0, row.label, labelCell, ReportFormat::heading(11));
            for (int c = 0; c < row.cells.size() && c < figures; ++c)
                writeAmount(table, r, c + 2, amount(row, c),
                            cell(c + 2 == yearColumn || grand ? ReportFormat::G : ReportFormat::F));
            sectionStart = table->rows();
            break;
        }
        case ReportRow::Heading: {
            // A section of its own below the result: its caption across the
            // whole table.
            const int r = appendRow(table);
            table->mergeCells(r, 0, 1, figures + 2);
            write(table, r, 0, row.label, cell(ReportFormat::C), ReportFormat::heading(11));
            sectionStart = table->rows();
            break;
        }
        }
    }
    // No cell breaks its text over lines (an amount at its group separator,
    // a category inside a word): a narrow view scrolls sideways instead.
    QTextCursor whole(document);
    whole.select(QTextCursor::Document);
    QTextBlockFormat oneLine;
    oneLine.setNonBreakableLines(true);
    whole.mergeBlockFormat(oneLine);
    return document;
}

QTextDocument *ReportDocument::balanceSheet(const ReportTable &report, QObject *parent)
{
    auto *document = new QTextDocument(parent);
    QTextCursor cursor(document);
    QTextTableFormat tableFormat = ReportFormat::table();
    tableFormat.setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    // The texts have fixed dark colours: a light table keeps them readable
    // in a dark palette too.
    tableFormat.setBackground(QColor(255, 255, 255));
    QTextTable *table = cursor.insertTable(1, 3, tableFormat);
    QTextTableFormat framed = table->format();
    framed.setBorder(1);
    table->setFormat(framed);

    const QTextCharFormat heading = ReportFormat::heading(12);
    const QTextCharFormat body = ReportFormat::body();
    bool firstRow = true;
    for (const ReportRow &row : report.rows) {
        // The table starts with one row, which the first heading fills.
        const int r = firstRow ? 0 : appendRow(table);
        firstRow = false;
        const QString first = ReportFormat::amount(row.cells.value(0), row.currency);
        switch (row.kind) {
        case ReportRow::Heading:
            writeTexts(table, r, QStringList{row.label} + row.captions, heading);
            break;
        case ReportRow::Item:
            writeTexts(table, r, {row.label, first, ReportFormat::amount(row.cells.value(1), row.currency)}, body,
                       1);
            break;
        case ReportRow::Total:
            // Every amount keeps its own sign: what is owed is positive, a
            // card paid beyond its debt negative.
            writeTexts(table, r, {row.label, first}, body, 1);
            break;
        case ReportRow::GrandTotal:
            writeTexts(table, r, {row.label, QString(), first}, body, 1);
            break;
        }
    }
    return document;
}
