#ifndef APPPATHS_H
#define APPPATHS_H

#include <QString>

// Where the program keeps its files: etc/ and language/ beside the
// executable. Tests point it at a folder of their own.
namespace AppPaths {
QString baseDir();
void setBaseDir(const QString &dir);
QString configPath();
QString translationDir();
// The diagnostic log: debug.log in the folder the program was started from.
QString logPath();
}

#endif
