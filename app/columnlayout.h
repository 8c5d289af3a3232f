#ifndef COLUMNLAYOUT_H
#define COLUMNLAYOUT_H

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

class QAbstractItemModel;
class QTableView;

// Column widths, order and sort of one table view, kept per layout of its
// model (a ledger per account type, search results, a structure list) under
// "Columns/<key>" in the configuration file. A layout the user never changed
// is fitted to its contents whenever it is filled; once the user resizes,
// moves or sorts, that state is restored, also after the model was queried
// again (a query resets the header).
class ColumnLayout : public QObject
{
    Q_OBJECT
public:
    // sortColumn/sortOrder: the order the model is in before the user sorts.
    ColumnLayout(QTableView *view, int sortColumn, Qt::SortOrder sortOrder, QObject *parent = nullptr);

    // Shows the view's columns as the user last left them under key, or
    // fitted to the contents when they never changed them.
    void show(const QString &key);
    // Writes the layouts the user changed to the configuration file.
    void save() const;

    QString key() const { return current; }

    // Queries model again in the order view's header shows.
    static void sortAsShown(const QTableView *view, QAbstractItemModel &model);

    // Widest a column gets when fitted to long texts; longer texts elide.
    static constexpr int widestFitted = 320;

private:
    void follow(QAbstractItemModel *model);
    void beforeReset();
    void afterReset();
    void fitToContents();
    void restore(const QByteArray &state);
    void userChanged();
    void finishApplying();
    void sortChanged(int section, Qt::SortOrder order);

    QTableView *view;
    QPointer<QAbstractItemModel> model;
    QString current;
    QHash<QString, QByteArray> states;
    QSet<QString> changed;
    QByteArray beforeResetState;
    int beforeResetColumns = -1;
    bool applying = false;
    // The header no longer shows the state of the current layout.
    bool stale = false;
    bool sortPending = false;
    const int defaultColumn;
    const Qt::SortOrder defaultOrder;
    int sortedColumn;
    Qt::SortOrder sortedOrder;
};

#endif
