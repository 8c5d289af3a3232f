/*
 * Checks the shipped translations. The compiled German file is installed for the whole run, and
 * EnglishTexts installs the English one on top for a single test; Qt searches the most recently
 * installed translator first. Some tests translate single messages through
 * QCoreApplication::translate or check texts in a built MainWindow. Others parse the .ts source
 * files with QXmlStreamReader to check that every message is finished and keeps its placeholders
 * and line breaks. The rest check how Translation::load picks a file by locale, which words a new
 * book's categories get in English, and that the product name matches the README.
 */
#include <QCoreApplication>
#include <QFile>
#include <QMenu>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

#include "app/uimainwindow.h"
#include "support/translation.h"
#include "testsupport.h"

// The translations: the compiled files the build puts beside the program, and
// their sources kept in the repository. The German one is installed for the
// whole test; the English tests put the English one in front of it.
class TestTranslation : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void mainWindowInGerman();
    void textsKeptAsTheyAre_data();
    void textsKeptAsTheyAre();
    void everyMessageTranslatedWithItsPlaceholders_data();
    void everyMessageTranslatedWithItsPlaceholders();
    void languageChosenByLocale_data();
    void languageChosenByLocale();
    void englishMendsTheSourceTexts_data();
    void englishMendsTheSourceTexts();
    void mainWindowInEnglish();
    void newBookTakesEnglishCategories();
    void productNamedOneWay();

private:
    // The compiled .qm files are expected in a language folder beside the program's own folder.
    static QString languageFolder();
    // Installed in initTestCase and kept for the whole run; an installed translator must outlive
    // its installation.
    QTranslator translator;
};

QString TestTranslation::languageFolder()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../language");
}

// Puts the English translation in front of the German one while it lives.
class EnglishTexts
{
public:
    // Loads through Translation::load for en_US, the same way the program picks a file, and
    // installs it only if loading worked. Each test checks loaded before relying on it.
    EnglishTexts()
    {
        // The folder path is spelled out here because languageFolder is private to
        // TestTranslation.
        loaded = Translation::load(translator, QLocale(QLocale::English, QLocale::UnitedStates),
                                   QCoreApplication::applicationDirPath() + QStringLiteral("/../language"));
        if (loaded)
            QCoreApplication::installTranslator(&translator);
    }
    // Removing the translator at scope end puts the German texts back in front for the next test.
    ~EnglishTexts() { QCoreApplication::removeTranslator(&translator); }
    bool loaded = false;

private:
    QTranslator translator;
};

void TestTranslation::initTestCase()
{
    const QString qm = languageFolder() + QStringLiteral("/Vek_Zuvudiz_de.qm");
    // Without the German file every later test would run on source texts, so the whole case stops
    // here, naming the path.
    QVERIFY2(translator.load(qm), qPrintable(QStringLiteral("cannot load ") + qm));
    QVERIFY(QCoreApplication::installTranslator(&translator));
}

void TestTranslation::init()
{
    QTest::failOnWarning(QRegularExpression(QStringLiteral("No matching signal")));
}

void TestTranslation::mainWindowInGerman()
{
    // The book and its config are written before the window is built.
    TestBook book;
    book.writeConfig();
    MainWindow w;
    QCOMPARE(w.menuFile->title(), QStringLiteral("Datei"));
    QCOMPARE(w.menuAccount->title(), QStringLiteral("Konto"));
    QCOMPARE(w.actionAdd_Transaction->text(), QStringLiteral("Buchung hinzufügen"));
    // The German text keeps its accelerator in the "(&B)" form.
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
    // German moves the placeholder after the word, and arg still fills it.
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
    // translate takes C strings, so context and source go in as UTF-8.
    QString text = QCoreApplication::translate(context.toUtf8().constData(), source.toUtf8().constData());
    // arg is applied only when a row gives one; QString::arg on a text without a placeholder would
    // only warn.
    if (!arg.isEmpty())
        text = text.arg(arg);
    QCOMPARE(text, expected);
}

void TestTranslation::everyMessageTranslatedWithItsPlaceholders_data()
{
    QTest::addColumn<QString>("tsPath");
    // QFINDTESTDATA resolves the path relative to the test's source folder, so the .ts sources are
    // read from the repository rather than the build.
    QTest::newRow("German") << QFINDTESTDATA("../resources/translations/Vek_Zuvudiz_de.ts");
    QTest::newRow("English") << QFINDTESTDATA("../resources/translations/Vek_Zuvudiz_en.ts");
}

// Every message of the source file is finished and keeps the source's
// placeholders and its leading and trailing line breaks.
void TestTranslation::everyMessageTranslatedWithItsPlaceholders()
{
    QFETCH(QString, tsPath);
    QFile file(tsPath);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(tsPath));

    // Matches %1, %2 and so on but not %n, so plural counts are not compared.
    static const QRegularExpression placeholder(QStringLiteral("%\\d+"));
    // The list is sorted, so a translation may reorder its placeholders.
    auto placeholders = [](const QString &text) {
        QStringList found;
        for (auto it = placeholder.globalMatch(text); it.hasNext();)
            found << it.next().captured();
        found.sort();
        return found;
    };

    QXmlStreamReader xml(&file);
    // In a .ts message the source element comes before its translation, so this holds the source
    // that the next translation belongs to.
    QString source;
    int messages = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            // A translation still marked unfinished counts as missing even when it has text.
            const bool unfinished = xml.attributes().value(QLatin1String("type")) == QLatin1String("unfinished");
            // A message with plural forms holds one translation per form.
            QStringList forms;
            QString plain;
            // Reads to the end of this translation element, collecting each numerusform text, or
            // else the element's direct text.
            while (!(xml.isEndElement() && xml.name() == QLatin1String("translation")) && !xml.atEnd()) {
                xml.readNext();
                if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
                    forms << xml.readElementText();
                else if (xml.isCharacters())
                    plain += xml.text();
            }
            // A message without plural forms is checked as a single form.
            if (forms.isEmpty())
                forms << plain;
            // The source text labels any failure, so the report names the message at fault.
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
    // A parse error fails the test, and so does a file with no messages at all, which would
    // otherwise pass every check without running it.
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QVERIFY(messages > 0);
}

void TestTranslation::languageChosenByLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("language");

    // language() reports the language of the file Translation::load picked. Every English locale
    // gets "en", and every German one gets "de_DE".
    QTest::newRow("en_US") << "en_US" << "en";
    QTest::newRow("en_GB") << "en_GB" << "en";
    // The C locale gets English as well.
    QTest::newRow("C") << "C" << "en";
    QTest::newRow("de_DE") << "de_DE" << "de_DE";
    QTest::newRow("de_AT") << "de_AT" << "de_DE";
    QTest::newRow("de_CH") << "de_CH" << "de_DE";
    // A language the program does not ship gets plain English rather than
    // the source texts.
    QTest::newRow("fr_FR") << "fr_FR" << "en";
    QTest::newRow("zh_CN") << "zh_CN" << "en";
}

void TestTranslation::languageChosenByLocale()
{
    QFETCH(QString, locale);
    QFETCH(QString, language);
    QTranslator chosen;
    QVERIFY(Translation::load(chosen, QLocale(locale), languageFolder()));
    QCOMPARE(chosen.language(), language);

    // Without any translation the program still starts, on its source texts.
    QTemporaryDir empty;
    QTranslator none;
    QVERIFY(!Translation::load(none, QLocale(locale), empty.path()));
    QVERIFY(none.isEmpty());
}

void TestTranslation::englishMendsTheSourceTexts_data()
{
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("arg");
    QTest::addColumn<QString>("expected");

    // The English file corrects misspelled source texts.
    QTest::newRow("quarter") << "MainWindow" << "Third Quater" << "" << "Third Quarter";
    QTest::newRow("wide letter") << "MainWindow" << "\uFF2Donthly" << "" << "Monthly";
    QTest::newRow("close") << "NewInExp" << "Save and Clolse" << "" << "Save and Close";
    // The English wording may change everything around the placeholder, as long as the placeholder
    // stays.
    QTest::newRow("failed") << "Database" << "New Account command failedd:%1" << "disk full"
                            << "Creating the account failed: disk full";
    QTest::newRow("line break kept") << "zuvudizWizard" << "\nYou must specify an existing books!" << ""
                                     << "\nPlease choose an existing book!";
    // The accelerator moves from the "(&Q)" suffix onto the word itself.
    QTest::newRow("accelerator") << "MainWindow" << "Quit(&Q)" << "" << "&Quit";
    // Key names, table-name prefixes and formats stay as they are.
    QTest::newRow("shortcut") << "MainWindow" << "Ctrl+Shift+N" << "" << "Ctrl+Shift+N";
    QTest::newRow("cash account prefix") << "MainWindow" << "CashFlows_" << "" << "CashFlows_";
    QTest::newRow("date format") << "NewInExp" << "yyyy-MM-dd HH:mm:ss" << "" << "yyyy-MM-dd HH:mm:ss";
    // Log lines keep their arrow form; arg fills in the class name.
    QTest::newRow("log line") << "Logfile" << "%1 :------->exit" << "MainWindow" << "MainWindow :------->exit";
    // Plain English stays itself.
    QTest::newRow("plain") << "BookSession" << "Read-only book" << "" << "Read-only book";
}

void TestTranslation::englishMendsTheSourceTexts()
{
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(QString, arg);
    QFETCH(QString, expected);
    EnglishTexts english;
    QVERIFY(english.loaded);
    QString text = QCoreApplication::translate(context.toUtf8().constData(), source.toUtf8().constData());
    if (!arg.isEmpty())
        text = text.arg(arg);
    QCOMPARE(text, expected);
}

void TestTranslation::mainWindowInEnglish()
{
    EnglishTexts english;
    QVERIFY(english.loaded);
    TestBook book;
    book.writeConfig();
    MainWindow w;
    QCOMPARE(w.actionQuit->text(), QStringLiteral("&Quit"));
    QCOMPARE(w.rBtn_bymoonth->text(), QStringLiteral("Monthly"));
    QCOMPARE(w.actionClear_Transaction->text(), QStringLiteral("Clear All Transactions"));
    // The English file keeps Ctrl+Alt+N as a parseable key sequence.
    QCOMPARE(w.actionAdd_Transaction->shortcut(), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_N));
    // One plural form per count.
    const char *changed = "The record of %1 was not changed; %n new record(s) added";
    QCOMPARE(MainWindow::tr(changed, nullptr, 1).arg(QStringLiteral("Purse")),
             QStringLiteral("The record of Purse was not changed; 1 new record added"));
    QCOMPARE(MainWindow::tr(changed, nullptr, 3).arg(QStringLiteral("Purse")),
             QStringLiteral("The record of Purse was not changed; 3 new records added"));
}

// A new book's seed statements go through the translation: in English the
// categories get mended words and keep everything else.
void TestTranslation::newBookTakesEnglishCategories()
{
    // Category names and descriptions may change with the language. The shape query's columns must
    // come out identical.
    const QString words = QStringLiteral("SELECT ID || '|' || ItemName || '|' || Description FROM Vek_ItemOfInExp "
                                         "ORDER BY ID");
    const QString shape = QStringLiteral("SELECT ID || '|' || hierarchy || '|' || Type || '|' || Other || '|' || Mark "
                                         "FROM Vek_ItemOfInExp ORDER BY ID");
    QStringList sourceWords;
    QStringList sourceShape;
    {
        TestBook book;
        sourceWords = TestBook::column(words);
        sourceShape = TestBook::column(shape);
    }
    // The untranslated seed keeps its misspelling, so the English check below proves the text went
    // through the translation.
    QVERIFY(sourceWords.contains(QStringLiteral("53|phone bil|Family fixed-line telephone charges")));

    EnglishTexts english;
    QVERIFY(english.loaded);
    TestBook book;
    const QStringList englishWords = TestBook::column(words);
    // Same rows, same order and same values in every column except the words.
    QCOMPARE(TestBook::column(shape), sourceShape);
    QCOMPARE(englishWords.size(), sourceWords.size());
    QVERIFY(englishWords.contains(QStringLiteral("53|phone bill|Home landline charges")));
    QVERIFY(englishWords.contains(QStringLiteral("42|men's wear|Men's clothing")));
    QVERIFY(englishWords.contains(QStringLiteral("23|vegetables and fruits|Vegetables, fruits")));
    // The reserved categories are looked up by name: they stay.
    QCOMPARE(englishWords.mid(0, 17), sourceWords.mid(0, 17));
}

// The English texts call the program by the name the README gives it, and
// by no other.
void TestTranslation::productNamedOneWay()
{
    QFile readme(QFINDTESTDATA("../README.md"));
    QVERIFY(readme.open(QIODevice::ReadOnly | QIODevice::Text));
    // The README's first line is a "# " heading; mid(2) drops the marker, and trimmed drops the
    // line end.
    const QString name = QString::fromUtf8(readme.readLine()).mid(2).trimmed();
    QCOMPARE(name, QStringLiteral("Vek Personal Radired Plan"));

    QFile file(QFINDTESTDATA("../resources/translations/Vek_Zuvudiz_en.ts"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Flags "Financial Plan" anywhere, and "Vek " followed by anything other than the full product
    // name.
    static const QRegularExpression variant(QStringLiteral("Financial Plan|Vek (?!Personal Radired Plan)"));
    QXmlStreamReader xml(&file);
    int naming = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement() || xml.name() != QLatin1String("translation"))
            continue;
        // IncludeChildElements takes in the numerusform texts of plural messages, which plain text
        // reading would reject.
        const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        QVERIFY2(!variant.match(text).hasMatch(), qPrintable(text));
        // Counts the translations that use the full name.
        naming += text.contains(name) ? 1 : 0;
    }
    QVERIFY(!xml.hasError());
    // Window title, About, the wizard's welcome.
    QVERIFY(naming >= 3);
}

// The class is declared in this .cpp file, so its moc output is included here.
QTEST_MAIN(TestTranslation)
#include "tst_translation.moc"
