#ifndef CSVEXPORT_H
#define CSVEXPORT_H

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

#include "reports/reportdata.h"

class QAbstractItemModel;
class QIODevice;

// Tables written as comma-separated values: UTF-8, a header row, lines
// ended by CR LF, a field quoted when it holds a comma, a quote, a line
// break or leading or trailing space (quotes doubled inside), dates in ISO
// form and amounts with a dot and two decimals.
namespace CsvExport {

// Told how many rows are written out of how many; answers false to stop.
using Progress = std::function<bool(int done, int total)>;

// How a column's values are written.
struct Column {
    enum Kind { Text, Date, Amount };
    int section = 0; // the model's column
    QString title;
    Kind kind = Text;
};

QString field(const QString &text);
QByteArray line(const QStringList &fields);
// An amount in cents as "-1234.50".
QString amount(qint64 cents);
// A stored date or time stamp in ISO form: "2026-02-01", or
// "2026-02-01T10:30:00" when it has a time of day; other text unchanged.
QString isoDate(const QString &stored);

// Writes every row of model (fetching all of them first), the columns in
// the order given, values read as Qt::EditRole for dates and amounts and
// as the shown text otherwise. False when writing failed or progress
// stopped it; error then says why (empty when stopped).
bool writeModel(QIODevice &out, QAbstractItemModel &model, const QList<Column> &columns,
                const Progress &progress = {}, QString *error = nullptr);

// A report: its label column, its figure columns (amounts, then the row's
// texts) and the currency; heading rows carry their label alone.
bool writeReport(QIODevice &out, const ReportTable &table, QString *error = nullptr);

} // namespace CsvExport

#endif
