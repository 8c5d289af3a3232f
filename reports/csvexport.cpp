/*
 * Writes comma-separated values. field quotes a value when needed, and line joins quoted fields
 * into one UTF-8 record ended by CR LF. amount and isoDate format cents and stored dates.
 * writeModel pulls every row from an item model and converts each chosen column by its kind.
 * writeReport writes a ReportTable as a label, its figures and texts, and a currency column. Both
 * stop at the first incomplete write and pass on the device's error text.
 */
#include "reports/csvexport.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QDateTime>
#include <QIODevice>

#include "store/money.h"
#include "support/storeddate.h"

namespace CsvExport {

QString field(const QString &text)
{
    // A value with a leading or trailing space is quoted so the space survives. He said "hi"
    // becomes "He said ""hi""".
    const bool quote = text.contains(QLatin1Char(',')) || text.contains(QLatin1Char('"'))
        || text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'))
        || (!text.isEmpty() && (text.front().isSpace() || text.back().isSpace()));
    if (!quote)
        return text;
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QByteArray line(const QStringList &fields)
{
    QStringList quoted;
    quoted.reserve(fields.size());
    for (const QString &f : fields)
        quoted << field(f);
    return quoted.join(QLatin1Char(',')).toUtf8() + "\r\n";
}

QString amount(qint64 cents)
{
    // Negating cents + 1 avoids overflow at the lowest qint64. -1234 gives 1233 + 1 = 1234,
    // written "-12.34", and -5 gives "-0.05".
    const quint64 magnitude = cents < 0 ? quint64(-(cents + 1)) + 1 : quint64(cents);
    return QStringLiteral("%1%2.%3")
        .arg(cents < 0 ? QStringLiteral("-") : QString())
        .arg(magnitude / 100)
        .arg(int(magnitude % 100), 2, 10, QLatin1Char('0'));
}

QString isoDate(const QString &stored)
{
    // Midnight time stamps shrink to the date alone. Text that parses to no valid date comes back
    // unchanged.
    const StoredDate date = parseStoredDate(stored);
    if (date.hasTime())
        return date.when.time() == QTime(0, 0) ? date.day.toString(Qt::ISODate)
                                               : date.when.toString(QStringLiteral("yyyy-MM-ddThh:mm:ss"));
    return date.day.isValid() ? date.day.toString(Qt::ISODate) : stored;
}

namespace {

bool put(QIODevice &out, const QByteArray &bytes, QString *error)
{
    // A write of fewer bytes than given counts as failure.
    if (out.write(bytes) == bytes.size())
        return true;
    if (error)
        *error = out.errorString();
    return false;
}

} // namespace

bool writeModel(QIODevice &out, QAbstractItemModel &model, const QList<Column> &columns, const Progress &progress,
                QString *error)
{
    if (error)
        error->clear();
    // Fetches everything first so rowCount covers the whole model.
    while (model.canFetchMore(QModelIndex()))
        model.fetchMore(QModelIndex());
    QStringList titles;
    for (const Column &column : columns)
        titles << column.title;
    if (!put(out, line(titles), error))
        return false;
    const int rows = model.rowCount();
    for (int r = 0; r < rows; ++r) {
        // Asked every hundred rows, before row r. A false answer stops the export with the error
        // left empty, as cleared above.
        if (progress && r % 100 == 0 && !progress(r, rows))
            return false;
        QStringList fields;
        for (const Column &column : columns) {
            const QModelIndex index = model.index(r, column.section);
            switch (column.kind) {
            case Column::Amount: {
                // Null or empty amounts stay blank instead of becoming 0.00.
                const QVariant value = model.data(index, Qt::EditRole);
                fields << (value.isNull() || value.toString().isEmpty() ? QString()
                                                                         : amount(Money::toCents(value.toDouble())));
                break;
            }
            case Column::Date:
                fields << isoDate(model.data(index, Qt::EditRole).toString());
                break;
            case Column::Text:
                fields << model.data(index, Qt::DisplayRole).toString();
                break;
            }
        }
        if (!put(out, line(fields), error))
            return false;
    }
    // Final report of (rows, rows); its answer is ignored.
    if (progress)
        progress(rows, rows);
    return true;
}

bool writeReport(QIODevice &out, const ReportTable &table, QString *error)
{
    if (error)
        error->clear();
    // Header: "Item", each column label, then "Currency".
    QStringList titles{QCoreApplication::translate("CsvExport", "Item")};
    titles << table.columnLabels << QCoreApplication::translate("CsvExport", "Currency");
    if (!put(out, line(titles), error))
        return false;
    for (const ReportRow &row : table.rows) {
        QStringList fields{row.label};
        for (qint64 cents : row.cells)
            fields << amount(cents);
        fields << row.texts;
        // Rows with fewer figures (the balance sheet's totals) leave the
        // rest empty so that the currency stays in its column.
        for (int c = int(fields.size()) - 1; c < table.columnLabels.size(); ++c)
            fields << QString();
        fields << row.currency;
        if (!put(out, line(fields), error))
            return false;
    }
    return true;
}

} // namespace CsvExport
