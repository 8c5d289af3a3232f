// The categories the record dialog offers per account layout. Each entry keeps
// the category's ID: a name can hold "+" or "-" and can be given to more than
// one category, so the display text never identifies the category.
#include "store/database.h"

#include <QSqlError>

QList<Database::CategoryChoice> Database::categorychoices(int layout)
{
    // Columns: hierarchy, name, side (1 income), ID. Cash-layout accounts take
    // the user's categories, grouped with each group's head first; the other
    // layouts take their reserved actions.
    QString sql;
    switch (layout) {
    case 0:
        sql = QStringLiteral("SELECT hierarchy,ItemName,Type,ID FROM Vek_ItemOfInExp WHERE ID >= 17 "
                             "ORDER BY hierarchy, ID");
        break;
    case 1:
        sql = QStringLiteral("SELECT hierarchy,ItemName,Other,ID FROM Vek_ItemOfInExp WHERE ID <= 1 ORDER BY ID");
        break;
    case 2:
        sql = QStringLiteral("SELECT hierarchy,ItemName,Type,ID FROM Vek_ItemOfInExp WHERE ID BETWEEN 0 AND 4 "
                             "ORDER BY ID");
        break;
    case 4:
        sql = QStringLiteral("SELECT hierarchy,ItemName,Type,ID FROM Vek_ItemOfInExp WHERE ID BETWEEN 5 AND 8 "
                             "ORDER BY ID");
        break;
    default:
        return {};
    }
    QSqlQuery query;
    if (!exec(query, sql)) {
        logError(tr("get Category error: %1 "), query);
        return {};
    }
    QList<CategoryChoice> choices;
    int previous = -1;
    while (query.next()) {
        const int hierarchy = query.value(0).toInt();
        const QString sign = query.value(2).toInt() == 1 ? QStringLiteral("+") : QStringLiteral("-");
        // A member of a group that is not its head is indented.
        const bool member = layout == 0 && hierarchy != 0 && hierarchy == previous;
        choices.append({sign + (member ? QStringLiteral("    ") : QString()) + query.value(1).toString(),
                        query.value(3).toInt()});
        previous = hierarchy;
    }
    return choices;
}
