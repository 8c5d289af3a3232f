/*
 * Checks the About box against the version and year that the macros VEK_EXPECTED_VERSION and
 * VEK_EXPECTED_YEAR carry and against BuildInfo. It checks once on a fresh dialog and once after a
 * LanguageChange event. Both tests share checkTexts, so the same rules apply before and after
 * retranslation.
 */
#include <QDate>
#include <QEvent>
#include <QtTest>

#include "app/uiabountdialog.h"
#include "support/buildinfo.h"

// The About box names the program, its version (the project's version in
// CMake) and the year of the build, and keeps doing so after the language
// changes.
class TestAbout : public QObject
{
    Q_OBJECT
private slots:
    // Registers the compiled resources so that checkTexts finds a non-null logo pixmap.
    void initTestCase() { Q_INIT_RESOURCE(main); }
    void namesProgramVersionAndYear();
    void languageChangeKeepsTheTexts();
};

namespace {

void checkTexts(const AbountDialog &about)
{
    const QString version = QStringLiteral(VEK_EXPECTED_VERSION);
    const QString year = QStringLiteral(VEK_EXPECTED_YEAR);
    QCOMPARE(about.label_name->text(),
             QStringLiteral("<b><font color = #aa0000>Vek Personal Radired Plan  %1</b></font>").arg(version));
    const QString desc = about.label_Desc->text();
    // Only the year and the dash after it are compared, because the rest of the build date differs
    // from one build to the next.
    QVERIFY2(desc.startsWith(QStringLiteral("Built on %1-").arg(year)), qPrintable(desc));
    QVERIFY2(desc.contains(QStringLiteral("with Qt " QT_VERSION_STR)), qPrintable(desc));
    QVERIFY2(desc.contains(QStringLiteral("Copyright (C) 2010-%1 the Vek Personal Radired Plan authors.").arg(year)),
             qPrintable(desc));
    QVERIFY(!about.label_Logo->pixmap().isNull());
}

} // namespace

void TestAbout::namesProgramVersionAndYear()
{
    QCOMPARE(BuildInfo::version(), QStringLiteral(VEK_EXPECTED_VERSION));
    QVERIFY(BuildInfo::date().isValid());
    // Allows a build date of at most one day after today's date.
    QVERIFY(BuildInfo::date() <= QDate::currentDate().addDays(1));
    AbountDialog about;
    checkTexts(about);
}

void TestAbout::languageChangeKeepsTheTexts()
{
    AbountDialog about;
    QEvent change(QEvent::LanguageChange);
    // sendEvent delivers the event synchronously, so the dialog has already retranslated when
    // checkTexts reads the labels.
    QCoreApplication::sendEvent(&about, &change);
    checkTexts(about);
    QCOMPARE(about.windowTitle(), QStringLiteral("About"));
}

QTEST_MAIN(TestAbout)
#include "tst_about.moc"
