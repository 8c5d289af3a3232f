#include "support/translation.h"

#include <QTranslator>

bool Translation::load(QTranslator &translator, const QLocale &locale, const QString &folder)
{
    static const QString prefix = QStringLiteral("Vek_Zuvudiz");
    // Tries each of the user's languages in turn, with and without country.
    if (translator.load(locale, prefix, QStringLiteral("_"), folder))
        return true;
    return translator.load(prefix + QStringLiteral("_en"), folder);
}
