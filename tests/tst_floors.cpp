// The program's folders stand on floors: support code at the bottom, then the
// log, the store, the models, the windows that use them, and the main window on
// top. An include may only reach down (or sideways within its floor, for the
// dialogs, reports and import, which never include each other).
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QTest>

class TestFloors : public QObject
{
    Q_OBJECT
private slots:
    void includesPointDown();
};

void TestFloors::includesPointDown()
{
    const QHash<QString, int> floor{
        {QStringLiteral("support"), 0}, {QStringLiteral("log"), 1},     {QStringLiteral("store"), 2},
        {QStringLiteral("models"), 3},  {QStringLiteral("dialogs"), 4}, {QStringLiteral("reports"), 4},
        {QStringLiteral("import"), 4},  {QStringLiteral("charts"), 4},  {QStringLiteral("app"), 5},
    };
    const QDir source(QStringLiteral(VEK_SOURCE_DIR));
    static const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s+\"([a-z]+)/[^\"]+\""));
    QStringList upward;
    int files = 0;
    for (auto it = floor.cbegin(); it != floor.cend(); ++it) {
        QDirIterator files_(source.filePath(it.key()), {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files);
        while (files_.hasNext()) {
            const QString path = files_.next();
            ++files;
            QFile file(path);
            QVERIFY2(file.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(path));
            int lineNo = 0;
            while (!file.atEnd()) {
                const QString line = QString::fromUtf8(file.readLine());
                ++lineNo;
                const QRegularExpressionMatch m = include.match(line);
                if (!m.hasMatch() || !floor.contains(m.captured(1)))
                    continue;
                const QString target = m.captured(1);
                const bool down = floor.value(target) < it.value() || target == it.key();
                if (!down)
                    upward << QStringLiteral("%1:%2 includes %3")
                                  .arg(source.relativeFilePath(path), QString::number(lineNo), line.trimmed());
            }
        }
    }
    QVERIFY2(files > 50, "the source folders were not found");
    QVERIFY2(upward.isEmpty(), qPrintable(upward.join(QLatin1Char('\n'))));
}

QTEST_GUILESS_MAIN(TestFloors)
#include "tst_floors.moc"
