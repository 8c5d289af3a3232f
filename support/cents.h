#ifndef CENTS_H
#define CENTS_H

#include <QString>
#include <QtGlobal>

// The arithmetic of amounts held as whole cents in a 64-bit integer: rounding
// a double to its cent and the plain text the store binds. Nothing here
// depends on the book or on the user's locale.
namespace Money {

// The largest absolute amount the program accepts: one trillion. Every cent
// up to it is held exactly by a double, so stored REAL values keep the cent.
constexpr qint64 maxCents = Q_INT64_C(100000000000000);

// Nearest cent of a double (half away from zero), and back. Values that are
// not finite give 0; values beyond what 64 bits of cents hold are held at it.
qint64 toCents(double value);
inline double fromCents(qint64 cents) { return double(cents) / 100.0; }
inline double roundToCents(double value) { return fromCents(toCents(value)); }

// Plain C-locale text of an amount as the store binds it: "12.5", "-0.1",
// "100", never "-0" nor an exponent.
QString centsText(qint64 cents);

} // namespace Money

#endif
