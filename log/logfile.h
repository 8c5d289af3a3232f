#ifndef LOGFILE_H
#define LOGFILE_H

#include <QFile>
#include <QObject>
#include <QStringList>

// Time-stamped diagnostic lines, appended to debug.log in the working
// directory; in console mode each line also goes to the toolkit's debug
// output. Every owner keeps its own instance; all of them append to the same
// file, so every line a failure box refers to is found there.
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

private:
    void write(const QString &line);
    static QString stamp();

    QFile file;
    int m_mode = Console;
};

#endif
