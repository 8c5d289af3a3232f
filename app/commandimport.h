#ifndef COMMANDIMPORT_H
#define COMMANDIMPORT_H

class QCommandLineParser;
class QTextStream;

// "vekplan --import FILE --account NAME [--format F] [--mapping NAME] BOOK":
// a bank file imported into an account without a window, as the import
// window would with every row it offers ticked.
namespace CommandImport {
// The options of the import.
void describe(QCommandLineParser &parser);
// Whether the arguments ask for an import.
bool wanted(int argc, char *argv[]);
// Imports and prints the counts; 0 when the file was read, 1 when it was
// refused as a whole (nothing is written then).
int run(const QCommandLineParser &parser, QTextStream &out, QTextStream &err);
}

#endif
