#include "support/apppaths.h"

#include <QCoreApplication>
#include <QDir>

namespace {
QString &overrideDir()
{
    static QString dir;
    return dir;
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

QString AppPaths::configPath()
{
    return QDir::toNativeSeparators(baseDir() + QStringLiteral("//etc//Vek_assistant.conf"));
}

QString AppPaths::translationDir()
{
    return QDir::toNativeSeparators(baseDir() + QStringLiteral("//language"));
}

QString AppPaths::logPath()
{
    return QDir::toNativeSeparators(QDir::current().absoluteFilePath(QStringLiteral("debug.log")));
}
