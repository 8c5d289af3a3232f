#include "log/logfile.h"

#include <QDateTime>
#include <QDebug>
#include <QTextStream>

#include "support/apppaths.h"

Logfile::Logfile()
    : QObject(nullptr)
{
    file.setFileName(AppPaths::logPath());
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
    // A fresh stream per line: nothing is held back, so the file is complete
    // up to the last call even if the program stops abruptly.
    QTextStream out(&file);
    out << line << Qt::endl;
}

QString Logfile::stamp()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}
