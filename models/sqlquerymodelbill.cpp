#include "models/sqlquerymodelbill.h"

#include <QDateTime>
#include <QDebug>
#include <QLocale>
#include <QSqlQuery>

#include "models/celltext.h"
#include "store/database.h"
#include "support/storeddate.h"

namespace {

// Running figures are window sums in ExchangeDate order. The default RANGE
// frame takes in every row with the same time stamp, so such rows share one
// figure that includes all of them; a sum over no rows stays NULL. Rows
// without a time stamp come first in that order, but no sum counts them and
// their own figure stays NULL, as a comparison with NULL never holds.
const char *const runningWindow = " WINDOW w AS (ORDER BY ExchangeDate)";

QString runningSum(const QString &amount, const QString &condition = QString())
{
    QString filter = QStringLiteral("ExchangeDate IS NOT NULL");
    if (!condition.isEmpty())
        filter = condition + QStringLiteral(" AND ") + filter;
    return QStringLiteral("sum(%1) FILTER (WHERE %2) OVER w").arg(amount, filter);
}

const int dateColumn = 1;
const char *const byDate = " ORDER BY ExchangeDate";

} // namespace

SqlQueryModelBill::SqlQueryModelBill(QObject *parent)
    : QSqlQueryModel(parent)
{
    queryText.clear();
    accountType = -1;
    searchMode = 0;
}

SqlQueryModelBill::~SqlQueryModelBill() = default;

QString SqlQueryModelBill::ledgerStatement(int type, const QString &quotedTable)
{
    const QString body = ledgerBody(type, quotedTable);
    return body.isEmpty() ? body : body + QLatin1String(byDate);
}

QString SqlQueryModelBill::ledgerBody(int type, const QString &quotedTable)
{
    QString head;
    switch (type) {
    case 0:
    case 5:
        head = QStringLiteral("SELECT ID,ExchangeDate,ItemOfInExp,NameOfCommodity,Amount,Income,Expense,"
                              "Contributive,ShareIn,Purpose,ROUND(%1,2),PurchaseType,Description")
                   .arg(runningSum(QStringLiteral("Income-Expense")));
        break;
    case 1:
        head = QStringLiteral("SELECT ID,ExchangeDate,ItemOfInExp,TradeCode,Income,Expense,Operator,Checker,"
                              "ROUND(%1,2),Description")
                   .arg(runningSum(QStringLiteral("Income-Expense")));
        break;
    case 2:
        head = QStringLiteral("SELECT ID,ExchangeDate,ItemOfInExp,Income,Expense,Fee,BankCode,TransactionNo,"
                              "Operator,TransferredTo,ROUND(%1,2),PurchaseType,SwipeTheCard,HostIndex,Description")
                   .arg(runningSum(QStringLiteral("Income-Expense-Fee")));
        break;
    case 3:
        head = QStringLiteral("SELECT ID,ExchangeDate,ItemOfInExp,Income,Expense,Fee,BankCode,TransactionNo,"
                              "Operator,TransferredTo,ROUND(abs(%1),2),PurchaseType,SwipeTheCard,HostIndex,"
                              "Description")
                   .arg(runningSum(QStringLiteral("Income-Expense-Fee")));
        break;
    case 4:
        head = QStringLiteral("SELECT ID,ExchangeDate,ItemOfInExp,Income,Expense,InterestRates,SourseOfFunds,"
                              "Person,ROUND(abs(%1),2),ROUND(%2,2),Description")
                   .arg(runningSum(QStringLiteral("Income-Expense"),
                                   QStringLiteral("ItemOfInExp>=5 AND ItemOfInExp<=6")),
                        runningSum(QStringLiteral("Income-Expense"),
                                   QStringLiteral("ItemOfInExp>=7 AND ItemOfInExp<=8")));
        break;
    default:
        return QString();
    }
    return head + QStringLiteral(" FROM ") + quotedTable + QLatin1String(runningWindow);
}

QString SqlQueryModelBill::searchPrefix(int type)
{
    switch (type) {
    case 0:
    case 5:
        return QStringLiteral("SELECT ID,ExchangeDate,ItemOfInExp,NameOfCommodity,Amount,Income,Expense,"
                              "Contributive,ShareIn,Purpose,PurchaseType,Description  FROM ");
    case 1:
        return QStringLiteral("SELECT ID,ExchangeDate,ItemOfInExp,TradeCode,Income,Expense,Operator,Checker,"
                              "Description  FROM ");
    case 2:
    case 3:
        return QStringLiteral("SELECT ID,ExchangeDate,ItemOfInExp,Income,Expense,Fee,BankCode,TransactionNo,"
                              "Operator,TransferredTo,PurchaseType,SwipeTheCard,HostIndex,Description  FROM ");
    case 4:
        return QStringLiteral("SELECT ID,ExchangeDate,ItemOfInExp,Income,Expense,InterestRates,SourseOfFunds,"
                              "Person,Description FROM ");
    default:
        return QString();
    }
}

void SqlQueryModelBill::setQuery(const QString &table, int type)
{
    accountType = type;
    const QString body = ledgerBody(type, Database::quoteName(table));
    if (!body.isEmpty()) {
        ledgerSql = body;
        queryText = body + QLatin1String(byDate);
    }
    searchMode = 0;
    enterLayout(type, false);
    run(ledgerSql, {});
}

void SqlQueryModelBill::find(int type, const QString &clause, const QVariantList &values)
{
    accountType = type;
    const QString prefix = searchPrefix(type);
    if (!prefix.isEmpty())
        queryText = prefix;
    qDebug() << "set Query.....";
    searchMode = 1;
    enterLayout(type, true);
    run(queryText + clause, values);
}

void SqlQueryModelBill::forgetNames() const
{
    names.clear();
    namesLoaded = false;
    namesOk = false;
}

QString SqlQueryModelBill::layoutName(int type, bool search)
{
    // Cash and other accounts share their columns, and so do both kinds of
    // card in search results.
    static const char *const names[6] = {"cash", "passbook", "card", "credit", "loan", "cash"};
    if (type < 0 || type > 5)
        return QString();
    const char *name = search && type == 3 ? names[2] : names[type];
    return QLatin1String(search ? "search-" : "ledger-") + QLatin1String(name);
}

void SqlQueryModelBill::enterLayout(int type, bool search)
{
    const QString name = layoutName(type, search);
    if (name.isEmpty())
        return;
    titleType = type;
    titleSearch = search;
    // Another set of columns starts in date order.
    if (name == layout)
        return;
    layout = name;
    sortColumn = -1;
    sortOrder = Qt::AscendingOrder;
}

QString SqlQueryModelBill::orderClause() const
{
    const QString descending = sortOrder == Qt::DescendingOrder ? QStringLiteral(" DESC") : QString();
    if (sortColumn < 0 || sortColumn == dateColumn)
        return QLatin1String(byDate) + descending;
    // Result columns by position: the running figures have no name.
    return QStringLiteral(" ORDER BY %1%2,ExchangeDate").arg(sortColumn + 1).arg(descending);
}

void SqlQueryModelBill::sort(int column, Qt::SortOrder order)
{
    if (column < 0 || column >= columnCount())
        return;
    sortColumn = column;
    sortOrder = order;
    run(shownSql, shownValues);
}

void SqlQueryModelBill::run(const QString &sql, const QVariantList &values)
{
    forgetNames();
    shownSql = sql;
    shownValues = values;
    QSqlQuery query;
    if (query.prepare(sql + orderClause())) {
        for (const QVariant &value : values)
            query.addBindValue(value);
        query.exec();
    }
    QSqlQueryModel::setQuery(std::move(query));
}

bool SqlQueryModelBill::isCategoryColumn(int column) const
{
    switch (column) {
    case 2:
        return true;
    case 11:
        return searchMode == 0 && (accountType == 0 || accountType == 2 || accountType == 3 || accountType == 5);
    case 12:
        return searchMode == 0 && (accountType == 2 || accountType == 3);
    default:
        return false;
    }
}

void SqlQueryModelBill::loadNames() const
{
    namesLoaded = true;
    // The names hold for the cells painted before control returns to the
    // event loop; a category renamed after that is read afresh.
    QMetaObject::invokeMethod(
        const_cast<SqlQueryModelBill *>(this), [this] { forgetNames(); }, Qt::QueuedConnection);
    QSqlQuery query;
    query.setForwardOnly(true);
    namesOk = query.exec(QStringLiteral("SELECT ID,ItemName FROM Vek_ItemOfInExp"));
    if (!namesOk)
        return;
    // Only integer ids can equal an id looked up as a decimal number.
    while (query.next()) {
        const QVariant id = query.value(0);
        if (id.typeId() == QMetaType::LongLong || id.typeId() == QMetaType::Int)
            names.insert(id.toInt(), query.value(1).toString());
    }
}

QVariant SqlQueryModelBill::data(const QModelIndex &index, int role) const
{
    if (role == Qt::ToolTipRole)
        return CellText::toolTip(index);
    const QVariant value = QSqlQueryModel::data(index, role);
    // A NULL cell names no category and stays empty.
    if (role != Qt::DisplayRole || !value.isValid() || value.isNull())
        return value;
    if (index.column() == dateColumn)
        return dateText(value.toString());
    if (!isCategoryColumn(index.column()))
        return value;
    if (!namesLoaded)
        loadNames();
    const int id = value.toInt();
    if (!namesOk)
        return id;
    return names.value(id);
}

QString SqlQueryModelBill::dateText(const QString &stored)
{
    const StoredDate date = parseStoredDate(stored);
    if (date.hasTime())
        return QLocale().toString(date.when, QLocale::ShortFormat);
    if (date.day.isValid())
        return QLocale().toString(date.day, QLocale::ShortFormat);
    return stored;
}

QStringList SqlQueryModelBill::columnTitles(int type, bool search)
{
    QStringList titles;
    // Positions of the running figures, which search results leave out.
    QList<int> running;
    switch (type) {
    case 0:
    case 5:
        titles = {tr("No."), tr("Date"), tr("Category"), tr("Item"), tr("Quantity"), tr("Income"), tr("Expense"),
                  tr("Funder"), tr("Share"), tr("Purpose"), tr("Balance"), tr("Purchase channel"), tr("Remark")};
        running = {10};
        break;
    case 1:
        titles = {tr("No."), tr("Date"), tr("Category"), tr("Trade code"), tr("Income"), tr("Expense"),
                  tr("Operator"), tr("Checked by"), tr("Balance"), tr("Remark")};
        running = {8};
        break;
    case 2:
    case 3:
        titles = {tr("No."), tr("Date"), tr("Category"), tr("Income"), tr("Expense"), tr("Fee"),
                  tr("Receiving bank"), tr("Transaction no."), tr("Operator / ATM"), tr("Transferred to"),
                  type == 2 ? tr("Balance") : tr("Amount owed"), tr("Purchase channel"), tr("Card payment"),
                  tr("Host reference"), tr("Remark")};
        running = {10};
        break;
    case 4:
        titles = {tr("No."), tr("Date"), tr("Category"), tr("Income"), tr("Expense"), tr("Interest rate"),
                  tr("Source of funds"), tr("Person"), tr("Receivable"), tr("Payable"), tr("Remark")};
        running = {8, 9};
        break;
    default:
        return {};
    }
    if (search) {
        for (int i = running.size() - 1; i >= 0; --i)
            titles.removeAt(running.at(i));
    }
    return titles;
}

QVariant SqlQueryModelBill::headerData(int section, Qt::Orientation orientation, int role) const
{
    const QStringList titles = columnTitles(titleType, titleSearch);
    const QVariant title = CellText::title(titles, columnCount(), section, orientation, role);
    return title.isValid() ? title : QSqlQueryModel::headerData(section, orientation, role);
}
