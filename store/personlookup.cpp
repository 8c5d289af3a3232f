// Person lookups of the account dialogs.
#include "store/database.h"

int Database::accpersonid(const QString &name)
{
    // Several owners may share a name: the lowest ID answers, and -1 means no match or a failed
    // query.
    QSqlQuery query;
    if (!exec(query, QStringLiteral("SELECT MIN(ID) FROM Vek_AccOwners WHERE aName = ?"), {name})
        || !query.next() || query.value(0).isNull())
        return -1;
    return query.value(0).toInt();
}
