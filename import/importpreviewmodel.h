#ifndef IMPORTPREVIEWMODEL_H
#define IMPORTPREVIEWMODEL_H

#include <QAbstractTableModel>
#include <QHash>
#include <QList>

#include "import/bankrows.h"

// The rows of an import as they will be stored, one per line of the
// preview: whether it is ticked, where it is in the file, date, amount,
// category, remark and memo, and what stands in its way. Refused rows are
// red with their reason; duplicates are marked and start unticked. Rows are
// held once, without the text format's fields.
class ImportPreviewModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { Import, Line, Date, Amount, Category, Payee, Memo, Status, ColumnCount };

    explicit ImportPreviewModel(QObject *parent = nullptr);

    // The names of the book's categories by ID, for the category column.
    void setCategoryNames(const QHash<int, QString> &names);
    void clear();
    void append(const QList<ImportRow> &rows);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    const ImportRow &row(int index) const { return rows.at(index); }
    // Ticks or unticks a row (a refused row cannot be ticked).
    void setChosen(int index, bool chosen);
    // The rows whose tick differs from what the check gave them: row number
    // → ticked, as the store takes them.
    QHash<int, bool> choices() const;

    struct Counts {
        int rows = 0;
        int chosen = 0;
        int duplicates = 0;
        int refused = 0;
    };
    Counts counts() const { return tally; }

    // Writes the refused rows with their reasons as CSV to path; false with
    // the reason in *problem when the file cannot be written.
    bool saveRefused(const QString &path, QString *problem) const;

signals:
    void countsChanged();

private:
    static bool chosenAtFirst(const ImportRow &row) { return row.problem.isEmpty() && !row.duplicate; }
    QString categoryText(const ImportRow &row) const;

    QList<ImportRow> rows;
    QHash<int, QString> categoryNames;
    Counts tally;
};

#endif
