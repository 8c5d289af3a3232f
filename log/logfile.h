#ifndef LOGFILE_H
#define LOGFILE_H

#include <QFile>
#include <QObject>
#include <QStringList>

// Time-stamped diagnostic lines, appended to debug.log (in the working
// directory, or in the program's data folder when it is installed); in
// console mode each line also goes to the toolkit's debug output. Every owner
// keeps its own instance; all of them append to the same file, so every line
// a failure box refers to is found there. A log that grows past a size limit
// becomes debug.log.1 (the older ones move up to .2, .3, ...) and a fresh
// debug.log is begun; the oldest beyond the kept number is deleted.
class Logfile : public QObject
{
    Q_OBJECT
public:
    enum Mode { Console = 0, File = 1 };

    Logfile();
    ~Logfile() override;

    void set(int mode);
    int mode() const { return m_mode; }
    void start(const QString &name);
    void debug(const QString &text);
    void debug(const QString &text, const QStringList &list);

    static constexpr qint64 DefaultRotateAbove = 1024 * 1024;
    static constexpr int DefaultKeepOld = 3;
    // The size above which debug.log is rotated and how many old logs stay.
    static void setRotation(qint64 rotateAbove, int keepOld);

private:
    void write(const QString &line);
    void open();
    static QString stamp();

    QFile file;
    int m_mode = Console;
};

#endif
