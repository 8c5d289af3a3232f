#include <QCoreApplication>
#include <QFile>
#include <QMenu>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

#include "app/uimainwindow.h"
#include "testsupport.h"

// The German translation: the compiled file the build puts beside the
// program, and its source kept in the repository.
class TestTranslation : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void mainWindowInGerman();
    void textsKeptAsTheyAre_data();
    void textsKeptAsTheyAre();
    void everyMessageTranslatedWithItsPlaceholders();

private:
    QTranslator translator;
};

void TestTranslation::initTestCase()
{
    const QString qm = QCoreApplication::applicationDirPath() + QStringLiteral("/../language/Vek_Zuvudiz_de.qm");
    QVERIFY2(translator.load(qm), qPrintable(QStringLiteral("cannot load ") + qm));
    QVERIFY(QCoreApplication::installTranslator(&translator));
}

void TestTranslation::init()
{
    QTest::failOnWarning(QRegularExpression(QStringLiteral("No matching signal")));
}

void TestTranslation::mainWindowInGerman()
{
    TestBook book;
    book.writeConfig();
    MainWindow w;
    QCOMPARE(w.menuFile->title(), QStringLiteral("Datei"));
    QCOMPARE(w.menuAccount->title(), QStringLiteral("Konto"));
    QCOMPARE(w.actionAdd_Transaction->text(), QStringLiteral("Buchung hinzufügen"));
    QCOMPARE(w.actionQuit->text(), QStringLiteral("Beenden(&B)"));
    // Shortcuts are key names, not words: they must stay parseable.
    QCOMPARE(w.actionNew->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
    QCOMPARE(w.actionDelete_Transaction->shortcut(), QKeySequence(Qt::Key_Delete));
}

void TestTranslation::textsKeptAsTheyAre_data()
{
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("arg");
    QTest::addColumn<QString>("expected");

    QTest::newRow("placeholder kept") << "MainWindow" << "The cash account %1 could not be created"
                                      << "CashFlows_2026" << "Das Bargeldkonto CashFlows_2026 konnte nicht angelegt werden";
    QTest::newRow("placeholder moved") << "MainWindow" << "%1 Year" << "2025" << "Jahr 2025";
    QTest::newRow("leading line break") << "zuvudizWizard" << "\nYou must specify an existing books!" << ""
                                        << "\nSie müssen ein vorhandenes Haushaltsbuch angeben!";
    // The yearly cash account's table name must not change with the language,
    // or every language would get a cash account of its own for the year.
    QTest::newRow("cash account prefix") << "MainWindow" << "CashFlows_" << "" << "CashFlows_";
    QTest::newRow("program name") << "MainWindow" << "Vek Personal Radired Plan" << ""
                                   << "Vek Personal Radired Plan";
}

void TestTranslation::textsKeptAsTheyAre()
{
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(QString, arg);
    QFETCH(QString, expected);
    QString text = QCoreApplication::translate(context.toUtf8().constData(), source.toUtf8().constData());
    if (!arg.isEmpty())
        text = text.arg(arg);
    QCOMPARE(text, expected);
}

// Every message of the source file is finished and keeps the source's
// placeholders and its leading and trailing line breaks.
void TestTranslation::everyMessageTranslatedWithItsPlaceholders()
{
    const QString tsPath = QFINDTESTDATA("../resources/translations/Vek_Zuvudiz_de.ts");
    QFile file(tsPath);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(tsPath));

    static const QRegularExpression placeholder(QStringLiteral("%\\d+"));
    auto placeholders = [](const QString &text) {
        QStringList found;
        for (auto it = placeholder.globalMatch(text); it.hasNext();)
            found << it.next().captured();
        found.sort();
        return found;
    };

    QXmlStreamReader xml(&file);
    QString source;
    int messages = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const bool unfinished = xml.attributes().value(QLatin1String("type")) == QLatin1String("unfinished");
            // A message with plural forms holds one translation per form.
            QStringList forms;
            QString plain;
            while (!(xml.isEndElement() && xml.name() == QLatin1String("translation")) && !xml.atEnd()) {
                xml.readNext();
                if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
                    forms << xml.readElementText();
                else if (xml.isCharacters())
                    plain += xml.text();
            }
            if (forms.isEmpty())
                forms << plain;
            const QByteArray where = source.toUtf8();
            ++messages;
            for (const QString &translation : std::as_const(forms)) {
                QVERIFY2(!unfinished && !translation.isEmpty(), where.constData());
                QVERIFY2(placeholders(translation) == placeholders(source), where.constData());
                QVERIFY2(translation.startsWith(QLatin1Char('\n')) == source.startsWith(QLatin1Char('\n')),
                         where.constData());
                QVERIFY2(translation.endsWith(QLatin1Char('\n')) == source.endsWith(QLatin1Char('\n')),
                         where.constData());
            }
        }
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QVERIFY(messages > 0);
}

QTEST_MAIN(TestTranslation)
#include "tst_translation.moc"
