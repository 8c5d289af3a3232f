// The categories the record dialog offers per account layout. Each entry keeps
// the category's ID: a name can hold "+" or "-" and can be given to more than
// one category, so the display text never identifies the category.
#include "store/database.h"

#include <QSqlError>

QList<Database::CategoryChoice> Database::categorychoices(int layout)
{
    // Columns: hierarchy, name, side (1 income), ID. Every layout takes the
    // user's categories (IDs from 17), grouped with each group's head first.
    // The passbook, card and debit-credit layouts list their reserved actions
    // before them: the moves of money that are no income or expense of their
    // own (deposit, withdrawal, transfer, card payment, fee, loan).
    QString reserved;
    switch (layout) {
    case 0:
        break;
    case 1:
        reserved = QStringLiteral("SELECT hierarchy,ItemName,Other,ID FROM Vek_ItemOfInExp WHERE ID <= 1 ORDER BY ID");
        break;
    case 2:
        reserved = QStringLiteral("SELECT hierarchy,ItemName,Type,ID FROM Vek_ItemOfInExp WHERE ID BETWEEN 0 AND 4 "
                                  "ORDER BY ID");
        break;
    case 4:
        reserved = QStringLiteral("SELECT hierarchy,ItemName,Type,ID FROM Vek_ItemOfInExp WHERE ID BETWEEN 5 AND 8 "
                                  "ORDER BY ID");
        break;
    default:
        return {};
    }
    const QString user = QStringLiteral("SELECT hierarchy,ItemName,Type,ID FROM Vek_ItemOfInExp WHERE ID >= 17 "
                                        "ORDER BY hierarchy, ID");

    QList<CategoryChoice> choices;
    for (const QString &sql : {reserved, user}) {
        if (sql.isEmpty())
            continue;
        QSqlQuery query;
        if (!exec(query, sql)) {
            logError(tr("get Category error: %1 "), query);
            return {};
        }
        int previous = -1;
        while (query.next()) {
            const int hierarchy = query.value(0).toInt();
            const int id = query.value(3).toInt();
            const QString sign = query.value(2).toInt() == 1 ? QStringLiteral("+") : QStringLiteral("-");
            // A member of a user group that is not its head is indented.
            const bool member = id >= 17 && hierarchy != 0 && hierarchy == previous;
            choices.append({sign + (member ? QStringLiteral("    ") : QString()) + query.value(1).toString(), id});
            previous = hierarchy;
        }
    }
    return choices;
}
