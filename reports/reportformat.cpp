/*
 * Supplies the shared look of the report documents: character formats for headings and body text,
 * cell backgrounds chosen by a Cell value, the base table format, and the text of numbers and
 * money amounts. cellText reads a cell's text back out of a built table.
 */
#include "reports/reportformat.h"

#include <QTextCursor>
#include <QTextTable>
#include <QTextTableCellFormat>

#include "support/moneyformat.h"

namespace ReportFormat {

QTextCharFormat heading(int pointSize)
{
    QTextCharFormat format;
    format.setForeground(QColor(125, 0, 0));
    format.setFontPointSize(pointSize);
    format.setFontWeight(QFont::Bold);
    return format;
}

QTextCharFormat body()
{
    QTextCharFormat format;
    format.setForeground(QColor(0, 0, 0));
    format.setFontPointSize(9);
    format.setFontWeight(QFont::Normal);
    return format;
}

QTextCharFormat cell(Cell which)
{
    // The position in this list is the Cell value, so reordering it recolours every cell using
    // that value.
    static const QColor colours[] = {
        QColor(255, 242, 222), QColor(222, 255, 222), QColor(166, 215, 255), QColor(255, 230, 191),
        QColor(191, 255, 191), QColor(251, 166, 255), QColor(255, 206, 166),
    };
    QTextTableCellFormat format;
    format.setBackground(colours[which]);
    return format;
}

QTextTableFormat table()
{
    QTextTableFormat format;
    format.setAlignment(Qt::AlignHCenter);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    return format;
}

QString number(double value)
{
    // Six significant digits: 1234567.0 becomes "1.23457e+06".
    return QString::number(value, 'g', 6);
}

QString amount(qint64 cents, const QString &currency)
{
    return MoneyFormat::withCurrency(cents, currency);
}

QString cellText(const QTextTableCell &cell)
{
    QTextCursor cursor = cell.firstCursorPosition();
    cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    QString text = cursor.selectedText();
    // Qt's selectedText separates paragraphs with U+2029; replacing it gives plain newlines.
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return text;
}

}
