#ifndef BOOKCURRENCIES_H
#define BOOKCURRENCIES_H

#include <QList>
#include <QLocale>
#include <QString>

// The currencies of a book (Vek_WorldCurrency) and which of them a new
// account is offered. Currencies that were replaced (the mark, the franc, the
// lira by the euro; the Soviet ruble) stay in the book for the accounts that
// use them, but a new account can not choose them.
namespace BookCurrencies {

struct Entry {
    int id = -1;
    QString name;
    QString code;
    // "U.S. Dollar(USD)", as the currency lists show it.
    QString text() const;
};

// Every currency of the open book in ID order.
QList<Entry> all();

// Whether the ISO code names a currency that is no longer issued.
bool isRetired(const QString &code);

// The ISO code of the locale's currency as the book spells it (the book
// names the yuan "RMB").
QString localeCode(const QLocale &locale = QLocale());

// The currencies a new account is offered: the locale's currency first, the
// others in book order, retired ones left out.
QList<Entry> forNewAccount(const QLocale &locale = QLocale());

// The ID a new account gets when nobody chose one: the locale's currency,
// else the first one offered, else 0.
int defaultId(const QLocale &locale = QLocale());

} // namespace BookCurrencies

#endif
