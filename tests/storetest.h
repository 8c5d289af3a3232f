/*
 * Test helpers for the store. LogCapture collects every message sent through Qt's message handler
 * while it lives, and rows() turns a query's result into lines of text that can be compared.
 */
#ifndef STORETEST_H
#define STORETEST_H

#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QtGlobal>

// Collects the book store's log lines (its log writes to the debug output)
// while it lives.
class LogCapture
{
public:
    LogCapture()
    {
        // The static pointer lets the plain-function handler reach this object; only one capture
        // is current at a time.
        current() = this;
        previous = qInstallMessageHandler(&LogCapture::handle);
    }
    ~LogCapture()
    {
        // Puts back the handler that was installed before, then stops collecting.
        qInstallMessageHandler(previous);
        current() = nullptr;
    }
    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;

    bool contains(const QString &text) const
    {
        for (const QString &line : lines) {
            if (line.contains(text))
                return true;
        }
        return false;
    }

    QStringList lines;

private:
    static LogCapture *&current()
    {
        static LogCapture *instance = nullptr;
        return instance;
    }
    static void handle(QtMsgType, const QMessageLogContext &, const QString &message)
    {
        // Messages are only stored, not passed to the previous handler, so they stay off the
        // normal output during the capture.
        if (current())
            current()->lines << message;
    }

    QtMessageHandler previous = nullptr;
};

// Every row a query selects, its columns as text joined by "|".
inline QStringList rows(const QString &sql)
{
    QStringList out;
    QSqlQuery query;
    // A failing query yields the single line "SQL error" instead of rows.
    if (!query.exec(sql))
        return {QStringLiteral("SQL error")};
    while (query.next()) {
        QStringList row;
        for (int i = 0; i < query.record().count(); ++i)
            row << query.value(i).toString();
        out << row.join(QLatin1Char('|'));
    }
    return out;
}

#endif
