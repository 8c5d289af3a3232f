#ifndef TRANSLATION_H
#define TRANSLATION_H

#include <QLocale>
#include <QString>

class QTranslator;

// The program's texts are English source texts shown through a translation:
// the one for the user's language when the program ships it, else the
// English one (plain, corrected English rather than the raw source texts).
namespace Translation {
bool load(QTranslator &translator, const QLocale &locale, const QString &folder);
}

#endif
