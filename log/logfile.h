#ifndef LOGFILE_H
#define LOGFILE_H

#include <QFile>
#include <QObject>
#include <QStringList>

// Time-stamped diagnostic lines, appended either to debug.log in the working
// directory (file mode) or to the toolkit's debug output (console mode).
// Every owner keeps its own instance; all of them append to the same file.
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
