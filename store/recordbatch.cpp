#include "store/recordbatch.h"

#include <QDateTime>
#include <QSqlError>

#include "store/database.h"

namespace {
struct Layout {
    const char *columns;
    QList<RecordBatch::Column> positions;
};

// Columns after ID and the field-list position each one is read from.
Layout layoutColumns(int layout)
{
    using C = RecordBatch::Column;
    const QList<C> head{{0, RecordBatch::Stamp}, {1, RecordBatch::Category}, {2, RecordBatch::Decimal},
                        {3, RecordBatch::Decimal}};
    const QList<C> link{{46, RecordBatch::Text}, {47, RecordBatch::Integer}};
    switch (layout) {
    case 0:
        return {"ID,ExchangeDate,ItemOfInExp,Income, Expense, NameOfCommodity,Amount,Contributive,ShareIn,Purpose,"
                "Description,PurchaseType,AccName,AccNamID",
                head
                    + QList<C>{{6, RecordBatch::Text}, {10, RecordBatch::Integer}, {12, RecordBatch::Text},
                               {15, RecordBatch::Text}, {18, RecordBatch::Text}, {20, RecordBatch::Text},
                               {21, RecordBatch::Integer}}
                    + link};
    case 1:
        return {"ID,ExchangeDate,ItemOfInExp,Income, Expense, TradeCode,Operator,Checker,Description,AccName,AccNamID",
                head
                    + QList<C>{{7, RecordBatch::Text}, {14, RecordBatch::Text}, {16, RecordBatch::Text},
                               {20, RecordBatch::Text}}
                    + link};
    case 2:
        return {"ID,ExchangeDate,ItemOfInExp,Income, Expense, Fee,BankCode,TransactionNo,Operator,TransferredTo,"
                "HostIndex,Description,PurchaseType,SwipeTheCard,AccName,AccNamID",
                head
                    + QList<C>{{5, RecordBatch::Decimal}, {8, RecordBatch::Text}, {11, RecordBatch::Text},
                               {14, RecordBatch::Text}, {17, RecordBatch::Text}, {19, RecordBatch::Text},
                               {20, RecordBatch::Text}, {21, RecordBatch::Integer}, {22, RecordBatch::Integer}}
                    + link};
    case 4:
        return {"ID,ExchangeDate,ItemOfInExp,Income, Expense, InterestRates,SourseOfFunds,Person,Description,AccName,"
                "AccNamID",
                head
                    + QList<C>{{4, RecordBatch::Decimal}, {9, RecordBatch::Text}, {13, RecordBatch::Text},
                               {20, RecordBatch::Text}}
                    + link};
    default:
        return {nullptr, {}};
    }
}

bool isStamp(const QString &text)
{
    static const QString format = QStringLiteral("yyyy-MM-dd HH:mm:ss");
    if (text.size() != format.size())
        return false;
    const QDateTime moment = QDateTime::fromString(text, format);
    return moment.isValid() && moment.toString(format) == text;
}
}

RecordBatch::RecordBatch(const QString &table, int type)
{
    log.set(Logfile::Console);
    const Layout layout = layoutColumns(Database::layoutOf(type));
    if (!layout.columns) {
        problem = QStringLiteral("unknown account type %1").arg(type);
        return;
    }
    columns = layout.positions;

    QSqlQuery last;
    if (!last.exec(QStringLiteral("SELECT MAX(ID) FROM %1").arg(Database::quoteName(table)))) {
        problem = last.lastError().text();
        log.debug(QStringLiteral("get account last ID command failed:%1").arg(problem));
        return;
    }
    nextId = last.next() && !last.value(0).isNull() ? last.value(0).toInt() + 1 : 0;

    QStringList marks;
    for (int i = 0; i <= columns.size(); ++i)
        marks << QStringLiteral("?");
    sql = QStringLiteral("INSERT INTO %1(%2)VALUES(%3)")
              .arg(Database::quoteName(table), QLatin1String(layout.columns), marks.join(QLatin1Char(',')));
    if (!query.prepare(sql)) {
        problem = query.lastError().text();
        log.debug(QStringLiteral("Insert record failedd:%1").arg(problem));
        return;
    }
    prepared = true;
}

bool RecordBatch::insert(const QStringList &fields)
{
    if (!prepared)
        return false;
    if (fields.size() < 48) {
        problem = QStringLiteral("%1 fields instead of 48").arg(fields.size());
        return false;
    }
    query.bindValue(0, nextId);
    for (int i = 0; i < columns.size(); ++i) {
        const Column &column = columns.at(i);
        const QString &text = fields.at(column.position);
        QVariant value;
        bool ok = true;
        switch (column.kind) {
        case Text:
            value = text;
            break;
        case Stamp:
            ok = isStamp(text);
            value = text;
            break;
        case Category:
            value = Database::intOf(text);
            break;
        case Integer:
            value = text.trimmed().toInt(&ok, 10);
            break;
        case Decimal: {
            const double number = text.trimmed().toDouble(&ok);
            ok = ok && qIsFinite(number);
            // Bound as the text a literal would carry, so the column affinity
            // stores exactly what the literal would.
            value = Database::numberText(number);
            break;
        }
        }
        if (!ok) {
            problem = QStringLiteral("position %1 holds \"%2\"").arg(QString::number(column.position), text);
            return false;
        }
        query.bindValue(i + 1, value);
    }
    if (!query.exec()) {
        problem = query.lastError().text();
        log.debug(QStringLiteral("Insert record failedd:%1").arg(problem));
        log.debug(sql);
        return false;
    }
    ++nextId;
    return true;
}
