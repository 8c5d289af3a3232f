/*
 * Reads the open book's currency table through the default connection and orders it for a new
 * account's choice. forNewAccount drops the codes on the retired list and moves the locale's
 * currency to the front. defaultId takes the first currency of that list.
 */
#include "store/bookcurrencies.h"

#include <QSqlQuery>

namespace BookCurrencies {

QString Entry::text() const
{
    return name + QLatin1Char('(') + code + QLatin1Char(')');
}

QList<Entry> all()
{
    QList<Entry> out;
    // Runs on the default connection, so a book must be open on it; a failed query gives an empty
    // list.
    QSqlQuery query;
    if (!query.exec(QStringLiteral("SELECT ID, CurrName, CurrCode FROM Vek_WorldCurrency ORDER BY ID")))
        return out;
    while (query.next())
        out.append({query.value(0).toInt(), query.value(1).toString(), query.value(2).toString()});
    return out;
}

bool isRetired(const QString &code)
{
    // Replaced by the euro, by the ruble of the Russian Federation, or by a
    // redenominated currency of the same country.
    static const QStringList retired = {
        QStringLiteral("DEM"), QStringLiteral("FRF"), QStringLiteral("ITL"), QStringLiteral("SUR"),
        QStringLiteral("ESP"), QStringLiteral("NLG"), QStringLiteral("BEF"), QStringLiteral("ATS"),
        QStringLiteral("PTE"), QStringLiteral("FIM"), QStringLiteral("IEP"), QStringLiteral("GRD"),
        QStringLiteral("LUF"), QStringLiteral("SIT"), QStringLiteral("CYP"), QStringLiteral("MTL"),
        QStringLiteral("SKK"), QStringLiteral("EEK"), QStringLiteral("LVL"), QStringLiteral("LTL"),
        QStringLiteral("HRK"), QStringLiteral("XEU"), QStringLiteral("RUR"), QStringLiteral("TRL"),
        QStringLiteral("ROL"), QStringLiteral("BGL"), QStringLiteral("VEB"), QStringLiteral("ZWD")};
    // Trims and upper-cases before comparing, so " dem" counts as retired.
    return retired.contains(code.trimmed().toUpper());
}

QString localeCode(const QLocale &locale)
{
    const QString code = locale.currencySymbol(QLocale::CurrencyIsoCode).toUpper();
    // Only CNY is respelled; every other code is returned upper-cased as the locale gives it.
    return code == QLatin1String("CNY") ? QStringLiteral("RMB") : code;
}

QList<Entry> forNewAccount(const QLocale &locale)
{
    const QString first = localeCode(locale);
    QList<Entry> out;
    for (const Entry &entry : all()) {
        if (isRetired(entry.code))
            continue;
        // An empty locale code, from a locale without a currency, leaves every currency in book
        // order.
        if (!first.isEmpty() && entry.code.compare(first, Qt::CaseInsensitive) == 0)
            out.prepend(entry);
        else
            out.append(entry);
    }
    return out;
}

int defaultId(const QLocale &locale)
{
    const QList<Entry> offered = forNewAccount(locale);
    // 0 when the book has no currencies or all of them are retired.
    return offered.isEmpty() ? 0 : offered.first().id;
}

} // namespace BookCurrencies
