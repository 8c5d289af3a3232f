/*
 * Resolves the program's folders from one base folder and from whether that folder is writable.
 * The base folder is the executable's unless a test sets another, and a test may also fix the
 * writable answer. Every path function asks layout() afresh on each call, so a change to the base
 * folder or to the simulated permission takes effect at once. The configuration and log folders
 * are created when their paths are handed out; the backup root is not.
 */
#include "support/apppaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#ifndef VEK_DATA_FROM_BIN
// A relative path from the executable's folder to the install's data folder; a build may define
// another.
#define VEK_DATA_FROM_BIN "../share/vekplan"
#endif

namespace {
QString &overrideDir()
{
    static QString dir;
    return dir;
}

std::optional<bool> &simulatedWritable()
{
    static std::optional<bool> writable;
    return writable;
}

QString standardFolder(QStandardPaths::StandardLocation location)
{
    const QString folder = QStandardPaths::writableLocation(location);
    QDir().mkpath(folder);
    return folder;
}
}

QString AppPaths::baseDir()
{
    return overrideDir().isEmpty() ? QCoreApplication::applicationDirPath() : overrideDir();
}

void AppPaths::setBaseDir(const QString &dir)
{
    overrideDir() = dir;
}

void AppPaths::simulateWritableBaseDir(std::optional<bool> writable)
{
    simulatedWritable() = writable;
}

AppPaths::Layout AppPaths::layout()
{
    const bool writable = simulatedWritable().value_or(QFileInfo(baseDir()).isWritable());
    // An install into a folder the user owns (a prefix in the home folder)
    // still has its data folder beside the program's folder.
    if (!writable || QFileInfo(installDataDir()).isDir())
        return Layout::StandardPlaces;
    return Layout::ProgramFolder;
}

QString AppPaths::configPath()
{
    if (layout() == Layout::StandardPlaces)
        return QDir(standardFolder(QStandardPaths::AppConfigLocation)).filePath(QStringLiteral("Vek_assistant.conf"));
    return QDir::toNativeSeparators(baseDir() + QStringLiteral("//etc//Vek_assistant.conf"));
}

QString AppPaths::translationDir()
{
    // A build folder that may not be written to still has its own.
    const QString installed = QDir(installDataDir()).filePath(QStringLiteral("translations"));
    // The install's translations are used only when that folder exists; otherwise language/ beside
    // the executable is used, even in the standard layout.
    if (layout() == Layout::StandardPlaces && QFileInfo(installed).isDir())
        return installed;
    return QDir::toNativeSeparators(baseDir() + QStringLiteral("//language"));
}

QString AppPaths::logPath()
{
    if (layout() == Layout::StandardPlaces)
        return QDir(standardFolder(QStandardPaths::AppLocalDataLocation)).filePath(QStringLiteral("debug.log"));
    // This path is resolved against the working folder at the time of the call, not against the
    // base folder.
    return QDir::toNativeSeparators(QDir::current().absoluteFilePath(QStringLiteral("debug.log")));
}

QString AppPaths::backupRoot()
{
    if (layout() == Layout::StandardPlaces)
        return QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation))
            .filePath(QStringLiteral("backups"));
    return QString();
}

QString AppPaths::installDataDir()
{
    return QDir::cleanPath(QDir(baseDir()).absoluteFilePath(QStringLiteral(VEK_DATA_FROM_BIN)));
}
