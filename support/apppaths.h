#ifndef APPPATHS_H
#define APPPATHS_H

#include <QString>

#include <optional>

// Where the program keeps its files. Two layouts:
// - the program's folder: started from its build folder (or any folder it may
//   write to), it keeps etc/ and language/ beside the executable, writes
//   debug.log into the folder it was started from and its backups beside
//   each book;
// - the standard places: installed (the folder beside the program is not
//   writable, or the install's data folder is there), the configuration goes
//   to the desktop's configuration folder, debug.log and the backups to its
//   data folder, and the translations come from the install's data folder.
// Tests point it at a folder of their own.
namespace AppPaths {
enum class Layout { ProgramFolder, StandardPlaces };

QString baseDir();
void setBaseDir(const QString &dir);
// Test hook: whether the folder beside the program counts as writable
// (std::nullopt asks the file system); a test running as root cannot take
// the permission away.
void simulateWritableBaseDir(std::optional<bool> writable);
Layout layout();

QString configPath();
QString translationDir();
// The diagnostic log: debug.log in the folder the program was started from,
// or in the desktop's data folder for the program.
QString logPath();
// The folder that holds the backup folders of all books; empty when each
// book keeps its backups beside itself.
QString backupRoot();
// The install's data folder (translations and the like), found from where
// the program is.
QString installDataDir();
}

#endif
