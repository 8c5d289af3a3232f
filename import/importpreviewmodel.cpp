/*
 * Holds the rows of an import for a table view and keeps counts of them. append() adds a batch,
 * ticks each row that has no problem and is no duplicate, and updates tally, announcing it through
 * countsChanged. data() derives text, ticks, red text, italics and tooltips from each row's
 * problem and duplicate flag. After that a tick changes only through setData or setChosen, which
 * never tick a refused row; choices() reports the ticks that differ from the starting ones, and
 * saveRefused writes the refused rows out as CSV.
 */
#include "import/importpreviewmodel.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QSaveFile>
#include <QTextStream>

#include "store/money.h"

ImportPreviewModel::ImportPreviewModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

void ImportPreviewModel::setCategoryNames(const QHash<int, QString> &names)
{
    // The whole category column is announced so views repaint the new names; an empty model needs
    // no signal.
    categoryNames = names;
    if (!rows.isEmpty())
        emit dataChanged(index(0, Category), index(rows.size() - 1, Category));
}

void ImportPreviewModel::clear()
{
    // A reset rather than removals, so views drop every row at once before the counts go to zero.
    beginResetModel();
    rows.clear();
    tally = Counts();
    endResetModel();
    emit countsChanged();
}

void ImportPreviewModel::append(const QList<ImportRow> &more)
{
    if (more.isEmpty())
        return;
    // One notification for the batch: 10 rows plus 3 more inserts rows 10 to 12.
    beginInsertRows(QModelIndex(), rows.size(), rows.size() + more.size() - 1);
    for (const ImportRow &row : more) {
        rows.append(row);
        ImportRow &kept = rows.last();
        // The incoming tick is replaced by the starting rule, so choices() can compare against it
        // later.
        kept.chosen = chosenAtFirst(kept);
        ++tally.rows;
        if (kept.chosen)
            ++tally.chosen;
        // A refused duplicate counts as refused only, so refused plus duplicates never counts a
        // row twice.
        if (!kept.problem.isEmpty())
            ++tally.refused;
        else if (kept.duplicate)
            ++tally.duplicates;
    }
    endInsertRows();
    emit countsChanged();
}

int ImportPreviewModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : rows.size();
}

int ImportPreviewModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QString ImportPreviewModel::categoryText(const ImportRow &row) const
{
    // A matched category shows the book's name, falling back to the file's text when the ID is not
    // in categoryNames.
    if (row.categoryId > 0)
        return categoryNames.value(row.categoryId, row.category);
    return row.category;
}

QVariant ImportPreviewModel::data(const QModelIndex &index, int role) const
{
    // Guards against indexes left over from before a reset.
    if (!index.isValid() || index.row() >= rows.size())
        return {};
    const ImportRow &row = rows.at(index.row());
    const bool refused = !row.problem.isEmpty();
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case Line:
            return row.line;
        case Date:
            // Invalid dates show as empty rather than as a placeholder.
            return row.date.isValid() ? QLocale().toString(row.date, QLocale::ShortFormat) : QString();
        case Amount:
            // An amount that could not be read is no amount of 0.
            if (refused && row.cents == 0)
                return QString();
            // The money delegate shows it as every amount is shown.
            return Money::fromCents(row.cents);
        case Category:
            return categoryText(row);
        case Payee:
            return row.payee;
        case Memo:
            return row.memo;
        case Status:
            if (refused)
                return row.problem;
            // Status holds the refusal reason first; a duplicate note appears only on rows without
            // one.
            return row.duplicate ? tr("Already in the account") : QString();
        default:
            return {};
        }
    case Qt::CheckStateRole:
        if (index.column() == Import)
            return row.chosen ? Qt::Checked : Qt::Unchecked;
        return {};
    case Qt::ForegroundRole:
        // The money delegate colours negative amounts itself.
        if (refused && index.column() != Amount)
            return QBrush(QColor(0xc0, 0x10, 0x10));
        return {};
    case Qt::FontRole:
        // Duplicates that could still be imported are set apart in italics.
        if (row.duplicate && !refused) {
            QFont font;
            font.setItalic(true);
            return font;
        }
        return {};
    case Qt::ToolTipRole:
        if (refused)
            return tr("Refused: %1").arg(row.problem);
        if (row.duplicate)
            return tr("This transaction is already in the account; tick it to import it again.");
        return {};
    case Qt::AccessibleDescriptionRole:
        // Screen readers get the status text for the Status column only.
        return index.column() == Status ? data(index, Qt::DisplayRole) : QVariant();
    default:
        return {};
    }
}

bool ImportPreviewModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || index.column() != Import || role != Qt::CheckStateRole)
        return false;
    // A refused row cannot be toggled at all; it never starts ticked.
    if (!rows.at(index.row()).problem.isEmpty())
        return false;
    // Any value other than Qt::Checked unticks.
    setChosen(index.row(), value.toInt() == Qt::Checked);
    return true;
}

void ImportPreviewModel::setChosen(int at, bool chosen)
{
    if (at < 0 || at >= rows.size())
        return;
    ImportRow &row = rows[at];
    // An unchanged tick emits nothing and leaves tally alone, so chosen is never counted twice.
    if (row.chosen == chosen || (chosen && !row.problem.isEmpty()))
        return;
    row.chosen = chosen;
    tally.chosen += chosen ? 1 : -1;
    // The whole row from the tick column to the last is repainted.
    emit dataChanged(index(at, Import), index(at, ColumnCount - 1));
    emit countsChanged();
}

Qt::ItemFlags ImportPreviewModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Only rows without a problem show a checkbox.
    if (index.column() == Import && rows.at(index.row()).problem.isEmpty())
        flags |= Qt::ItemIsUserCheckable;
    return flags;
}

QVariant ImportPreviewModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers and other roles fall back to the base class.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case Import:
        return tr("Import");
    case Line:
        return tr("Line");
    case Date:
        return tr("Date");
    case Amount:
        return tr("Amount");
    case Category:
        return tr("Category");
    case Payee:
        return tr("Payee / remark");
    case Memo:
        return tr("Memo");
    case Status:
        return tr("Note");
    default:
        return {};
    }
}

QHash<int, bool> ImportPreviewModel::choices() const
{
    QHash<int, bool> changed;
    for (int i = 0; i < rows.size(); ++i) {
        const ImportRow &row = rows.at(i);
        // The starting tick is recomputed from problem and duplicate, which nothing here changes.
        // Keys are positions in rows.
        if (row.chosen != chosenAtFirst(row))
            changed.insert(i, row.chosen);
    }
    return changed;
}

namespace {
// One CSV cell: quoted when it holds a separator, a quote or a line break.
QString csvCell(const QString &text)
{
    // Only the comma is treated as a separator, matching the comma join in saveRefused. Example:
    // say "hi" becomes "say ""hi""".
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n'))
        && !text.contains(QLatin1Char('\r')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}
} // namespace

bool ImportPreviewModel::saveRefused(const QString &path, QString *problem) const
{
    // QSaveFile writes aside and replaces path only on commit, so a failed save leaves any old
    // file as it was.
    QSaveFile file(path);
    // Text mode turns '\n' into the platform's line end; problem must not be null on any failure.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        *problem = file.errorString();
        return false;
    }
    QTextStream out(&file);
    // Always UTF-8, whatever the locale.
    out.setEncoding(QStringConverter::Utf8);
    const QStringList header = {tr("Line"), tr("Date"), tr("Amount"), tr("Payee / remark"), tr("Memo"),
                                tr("Category"), tr("Reason")};
    QStringList cells;
    for (const QString &name : header)
        cells << csvCell(name);
    out << cells.join(QLatin1Char(',')) << '\n';
    for (const ImportRow &row : rows) {
        if (row.problem.isEmpty())
            continue;
        // Dates in ISO form so the file reads the same in any locale.
        cells = QStringList{QString::number(row.line),
                            row.date.isValid() ? row.date.toString(Qt::ISODate) : QString(),
                            Money::centsText(row.cents),
                            row.payee,
                            row.memo,
                            row.category,
                            row.problem};
        for (QString &cell : cells)
            cell = csvCell(cell);
        out << cells.join(QLatin1Char(',')) << '\n';
    }
    out.flush();
    // The stream status is checked before commit, so a write that failed midway is never
    // committed.
    if (out.status() != QTextStream::Ok || !file.commit()) {
        *problem = file.errorString();
        return false;
    }
    return true;
}
