// Transfers between two accounts: a linked pair of rows written as one.
#include "store/database.h"

#include <QSqlError>

#include "store/money.h"

int Database::accnextid(const QString &table)
{
    QSqlQuery query;
    if (!exec(query, QStringLiteral("SELECT MAX(ID) FROM %1").arg(quoteName(table)))) {
        logError(tr("get account last ID command failed:%1"), query);
        return -1;
    }
    if (!query.next() || query.value(0).isNull())
        return 0;
    return query.value(0).toInt() + 1;
}

int Database::transfer(const QStringList &request)
{
    if (request.size() < 6) {
        log.debug(tr("Transfer function, the parameters of the contents of books is less than zero ... ..."));
        return 0;
    }
    const QString date = request.at(0);
    const QString outName = request.at(2);
    const QString inName = request.at(3);
    const QString person = request.at(4);
    const QString description = request.at(5);

    if (!accpropIsexist(outName))
        return 2;
    if (!accpropIsexist(inName))
        return 3;
    const int outType = acctypeId(outName);
    const int inType = acctypeId(inName);
    if (outType == 4 || inType == 4)
        return 4;
    // A pair inside one table would link each row to the wrong ID.
    if (outName == inName) {
        log.debug(tr("In the account can not transfer..."));
        return 0;
    }
    // The two accounts give the direction: the amount itself is a positive
    // sum of whole cents within what the book holds exactly.
    qint64 cents = 0;
    Money::Problem problem = Money::parseAmount(request.at(1), &cents);
    if (problem == Money::Problem::None && cents <= 0)
        problem = Money::Problem::NotPositive;
    if (problem != Money::Problem::None) {
        log.debug(tr("Transfer amount is refused: %1").arg(Money::problemText(problem, request.at(1)).trimmed()));
        return 0;
    }
    const QString amount = Money::centsText(cents);
    const QString zero = QStringLiteral("0");
    const QString unknown = tr("Unknown");

    // Categories by the layout of the row's own account. Cash coming in from
    // an account that is not cash is "withdraw cash" (96); cash going out to
    // one is "save" (92).
    auto category = [](int ownType, int otherType, bool incoming) {
        switch (layoutOf(ownType)) {
        case 2:
            return QStringLiteral("2");
        case 1:
            return incoming ? QStringLiteral("0") : QStringLiteral("1");
        default:
            if (otherType == 0)
                return QStringLiteral("2");
            return incoming ? QStringLiteral("96") : QStringLiteral("92");
        }
    };
    auto row = [&](const QString &cat, bool incoming, const QString &other) {
        QStringList list;
        list << date << cat << (incoming ? amount : zero) << (incoming ? zero : amount) << zero << zero << other
             << unknown << unknown << other << QStringLiteral("1") << unknown << person << person << unknown
             << QString() << QString() << other << QString() << QString() << description << QStringLiteral("9")
             << QStringLiteral("9");
        while (list.size() < 46)
            list << QString();
        return list;
    };

    SqlTransaction pair;
    if (!pair.isActive())
        return 0;
    const int outId = accnextid(outName);
    const int inId = accnextid(inName);
    if (outId < 0 || inId < 0)
        return 0;

    QStringList inRow = row(category(inType, outType, true), true, outName);
    inRow << outName << QString::number(outId);
    if (!insert(inName, inType, inRow))
        return 0;

    QStringList outRow = row(category(outType, inType, false), false, inName);
    outRow << inName << QString::number(inId);
    if (!insert(outName, outType, outRow))
        return 0;
    return pair.commit() ? 1 : 0;
}
