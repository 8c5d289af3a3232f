#include "log/logfile.h"

#include <QDateTime>
#include <QDebug>
#include <QFileInfo>
#include <QTextStream>

#include "support/apppaths.h"

namespace {

qint64 rotateAbove = Logfile::DefaultRotateAbove;
int keepOld = Logfile::DefaultKeepOld;

QString oldLog(const QString &path, int number)
{
    return path + QLatin1Char('.') + QString::number(number);
}

// Judged by the file at the path, not by an instance's open handle: an
// instance still writing to a log that another one rotated away moves on to
// the fresh debug.log without rotating it again.
void rotateIfLarge(const QString &path)
{
    if (QFileInfo(path).size() <= rotateAbove)
        return;
    QFile::remove(oldLog(path, keepOld));
    for (int i = keepOld - 1; i >= 1; --i)
        QFile::rename(oldLog(path, i), oldLog(path, i + 1));
    if (keepOld > 0)
        QFile::rename(path, oldLog(path, 1));
    else
        QFile::remove(path);
}

} // namespace

Logfile::Logfile()
    : QObject(nullptr)
{
    file.setFileName(AppPaths::logPath());
    open();
}

void Logfile::setRotation(qint64 bytes, int keep)
{
    rotateAbove = bytes;
    keepOld = qMax(0, keep);
}

void Logfile::open()
{
    rotateIfLarge(file.fileName());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        qDebug() << tr("log file can not open------>error");
}

Logfile::~Logfile()
{
    // The end of a window or dialog is worth a line; the end of a store
    // helper (console mode) says nothing to a reader of debug.log.
    if (m_mode == File)
        write(tr("%1 :------->exit").arg(stamp()));
    else
        qDebug() << tr("%1 :------->exit").arg(stamp());
    file.close();
}

void Logfile::set(int mode)
{
    m_mode = mode;
}

void Logfile::start(const QString &name)
{
    debug(name + tr("  start......"));
}

void Logfile::debug(const QString &text)
{
    write(QStringLiteral("%1 :---> %2").arg(stamp(), text));
}

void Logfile::debug(const QString &text, const QStringList &list)
{
    const QString rule(36, QLatin1Char('='));
    if (m_mode == File) {
        write(rule);
        debug(text + QLatin1Char(':'));
        for (int i = 0; i < list.size(); ++i)
            write(QString::number(i) + QStringLiteral("--------------------->") + list.at(i));
        write(rule);
    } else {
        write(rule);
        write(QStringLiteral("%1 :---> %2").arg(stamp(), text + QLatin1Char(':')));
        for (int i = 0; i < list.size(); ++i)
            write(QString::number(i) + QStringLiteral("---------------------->") + list.at(i));
        write(rule);
    }
}

void Logfile::write(const QString &line)
{
    // Console mode shows the line at once and still keeps it in debug.log,
    // which every failure box names.
    if (m_mode != File)
        qDebug() << line;
    if (!file.isOpen())
        return;
    // Checked before the line: an instance whose log another one has
    // rotated away writes on in the fresh debug.log.
    if (file.size() > rotateAbove) {
        file.close();
        open();
        if (!file.isOpen())
            return;
    }
    // A fresh stream per line: nothing is held back, so the file is complete
    // up to the last call even if the program stops abruptly.
    QTextStream out(&file);
    out << line << Qt::endl;
}

QString Logfile::stamp()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}
