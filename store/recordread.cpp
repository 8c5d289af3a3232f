// One record of an account table read back with its side records.
#include "store/database.h"

#include <QSqlRecord>

namespace {

// The last row a query yields; an empty record when there is none.
QSqlRecord lastRow(QSqlQuery &query)
{
    QSqlRecord row;
    bool found = false;
    while (query.next()) {
        row = query.record();
        found = true;
    }
    return found ? row : QSqlRecord();
}

void appendEmpty(QStringList &list, int count)
{
    for (int i = 0; i < count; ++i)
        list << QString();
}

} // namespace

// Builds a fixed-position list for the record form. It holds four common fields (0-3), then
// nineteen fields chosen by type (4-22), a shop block (23-32), a card-slip block (33-43), and
// finally the table, the ID and the two link columns. Every block is filled with empty strings
// when it has no data, so positions never shift.
QStringList Database::accreadinfoall(const QString &table, int type, int id)
{
    QStringList info;
    QSqlQuery query;
    // A failed read returns an empty list rather than the full layout.
    if (!exec(query, QStringLiteral("SELECT * FROM %1 WHERE ID = ?").arg(quoteName(table)), {id})) {
        logError(tr("read assiang record all information error:%1"), query);
        return info;
    }
    // When no row has this ID, the record is empty and col() gives empty text, but the list keeps
    // its full length.
    const QSqlRecord row = lastRow(query);
    auto col = [&row](const char *name) { return row.value(QLatin1String(name)).toString(); };
    const QString zero = QStringLiteral("0");
    const QString one = QStringLiteral("1");
    // "9" at positions 21 and 22 stands for no shop record and no card slip. The blocks further
    // down test those two positions.
    const QString none = QStringLiteral("9");
    const QString e;

    info << col("ExchangeDate") << col("ItemOfInExp") << col("Income") << col("Expense");
    switch (type) {
    case 1:
        info << zero << zero << e << col("TradeCode") << e << e << one << e << e << e << col("Operator") << e
             << col("Checker") << e << e << e << col("Description") << none << none;
        break;
    case 2:
    case 3:
        info << e << col("Fee") << e << e << col("BankCode") << e << one << col("TransactionNo") << e << e
             << col("Operator") << e << e << col("TransferredTo") << e << col("HostIndex") << col("Description")
             << col("PurchaseType") << col("SwipeTheCard");
        break;
    case 4:
        info << col("InterestRates") << e << e << e << e << col("SourseOfFunds") << one << e << e << col("Person")
             << e << e << e << e << e << e << col("Description") << none << none;
        break;
    case 0:
    case 5:
        info << zero << zero << col("NameOfCommodity") << e << e << e << col("Amount") << e << col("Contributive")
             << e << e << col("ShareIn") << e << e << col("Purpose") << e << col("Description")
             << col("PurchaseType") << none;
        break;
    default:
        // Keeps the later positions where every reader expects them.
        appendEmpty(info, 19);
        break;
    }

    // Shop block, positions 23-32.
    if (info.at(21) == none) {
        appendEmpty(info, 10);
    } else {
        QSqlQuery shop;
        if (!exec(shop, QStringLiteral("SELECT * FROM Vek_PurchaseType WHERE AccNamID = ? AND AccName = ? "),
                  {id, table})) {
            logError(tr("read buy assiang ID record information error:%1"), shop);
            appendEmpty(info, 10);
        } else {
            const QSqlRecord found = lastRow(shop);
            if (found.isEmpty()) {
                appendEmpty(info, 10);
            } else {
                // The block starts with "0", followed by the side record's columns 1 to 9; its
                // column 0 is not copied.
                info << zero;
                log.debug(tr("is ready?"));
                for (int i = 1; i <= 9; ++i)
                    info << found.value(i).toString();
            }
        }
    }

    // Card-slip block, positions 33-43.
    if (info.at(22) != QLatin1String("3")) {
        appendEmpty(info, 11);
    } else {
        QSqlQuery slip;
        if (!exec(slip, QStringLiteral("SELECT * FROM Vek_SwipeTheCard WHERE AccNamID = ? AND AccName = ? "),
                  {id, table})) {
            logError(tr("read swipe the card ID information error:%1"), slip);
            appendEmpty(info, 11);
        } else {
            const QSqlRecord found = lastRow(slip);
            if (found.isEmpty()) {
                appendEmpty(info, 11);
            } else {
                // As for the shop block, "0" comes first and then columns 1 to 10 of the slip
                // record.
                info << zero;
                log.debug(tr("is ready?"));
                for (int i = 1; i <= 10; ++i)
                    info << found.value(i).toString();
            }
        }
    }

    // The last four fields are at positions 44-47, read from the record's own row.
    info << table << QString::number(id) << col("AccName") << col("AccNamID");
    return info;
}
