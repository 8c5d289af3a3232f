// Texts typed before in the book's records, for completing the record form.
#include "store/database.h"

#include <QHash>
#include <QSqlError>

#include "support/cents.h"

// Gathers completion hints of the chosen kind from every account table. Each table's query yields
// one row per distinct text, taken from that text's latest use: its category and its amount in
// cents. Across tables, one hint per text is kept, the one with the greatest key. The result is
// ordered newest use first.
QList<Database::RecordHint> Database::recordhints(HintText which)
{
    // Per account, each distinct text with the row of its latest use: SQLite
    // takes the bare columns of a MAX() group from the row holding the maximum.
    const QString latest = QStringLiteral("MAX(r.ExchangeDate || '#' || substr('0000000000' || r.ID, -10))");
    QString sql;
    switch (which) {
    case HintText::Description:
        sql = QStringLiteral("SELECT r.Description, r.ItemOfInExp, r.Income, r.Expense, %1 FROM %2 r "
                             "WHERE r.Description <> '' GROUP BY r.Description");
        break;
    case HintText::ShopName:
        sql = QStringLiteral("SELECT p.tName, r.ItemOfInExp, r.Income, r.Expense, %1 FROM Vek_PurchaseType p "
                             "JOIN %2 r ON r.ID = p.AccNamID WHERE p.AccName = ? AND p.tName <> '' GROUP BY p.tName");
        break;
    case HintText::MerchantName:
        sql = QStringLiteral("SELECT p.MerchantName, r.ItemOfInExp, r.Income, r.Expense, %1 FROM Vek_SwipeTheCard p "
                             "JOIN %2 r ON r.ID = p.AccNamID WHERE p.AccName = ? AND p.MerchantName <> '' "
                             "GROUP BY p.MerchantName");
        break;
    }
    struct Found {
        RecordHint hint;
        QString key;
    };
    QHash<QString, Found> byText;
    for (const QString &account : accountTables()) {
        QSqlQuery query;
        // Only the shop and merchant queries have a placeholder, for the side table's AccName; the
        // description query binds nothing.
        const QVariantList values =
            which == HintText::Description ? QVariantList() : QVariantList{QVariant(account)};
        // A table whose query fails is logged and skipped, and the hints still come from the other
        // tables.
        if (!exec(query, sql.arg(latest, quoteName(account)), values)) {
            logError(tr("read earlier record texts error: %1"), query);
            continue;
        }
        while (query.next()) {
            const QString text = query.value(0).toString();
            const QString key = query.value(4).toString();
            auto it = byText.find(text);
            // An equal key keeps the entry already found, so on a tie the table listed first wins.
            if (it != byText.end() && it->key >= key)
                continue;
            const double income = query.value(2).toDouble();
            const double expense = query.value(3).toDouble();
            // The amount is the income when it is nonzero, otherwise the expense.
            byText.insert(text, {{text, query.value(1).toInt(), Money::toCents(income != 0.0 ? income : expense)},
                                 key});
        }
    }
    QList<Found> found = byText.values();
    std::sort(found.begin(), found.end(), [](const Found &a, const Found &b) {
        // Equal keys are ordered by text, ascending.
        return a.key != b.key ? a.key > b.key : a.hint.text < b.hint.text;
    });
    QList<RecordHint> out;
    out.reserve(found.size());
    for (const Found &f : found)
        out.append(f.hint);
    return out;
}
