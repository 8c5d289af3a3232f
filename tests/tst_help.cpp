/*
 * Tests the guide window, the feedback box and the currency converter, alone and as the main
 * window opens them. markdownHeadings reads the guide's headings from the Markdown source, and the
 * window's contents list is checked against it. UrlCatcher stands in for the desktop's URL opener,
 * so a test can see whether any address would have been opened. initTestCase fixes the locale
 * first, because the expected texts use US number formats. The converter tests check parsing,
 * rounding, rates kept in the INI config, and inline error messages.
 */
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDesktopServices>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSettings>
#include <QSqlQuery>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QtTest>

#include "app/feedbackbox.h"
#include "app/helpwindow.h"
#include "app/uimainwindow.h"
#include "log/logfile.h"
#include "dialogs/currencyconverter.h"
#include "store/booklock.h"
#include "store/money.h"
#include "support/apppaths.h"
#include "support/msgbox.h"
#include "testsupport.h"

namespace {

// The headings of a Markdown text, read from its lines ("# Title" to
// "###### Title"), leaving out lines inside code fences.
QStringList markdownHeadings(const QString &text)
{
    // A heading is one to six '#' then whitespace; the lazy capture drops trailing blanks and any
    // closing '#' run, so "## Reports ##" gives "Reports", while "#Reports" with no space is no
    // heading.
    static const QRegularExpression heading(QStringLiteral("^#{1,6}\\s+(.*?)\\s*#*\\s*$"));
    QStringList out;
    bool inFence = false;
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        // A line starting with ``` flips the fence state and is skipped itself, so a "# comment"
        // line inside a shell example is not taken as a heading; only fences at the very start of
        // a line count.
        if (line.startsWith(QLatin1String("```"))) {
            inFence = !inFence;
            continue;
        }
        const QRegularExpressionMatch m = heading.match(line);
        if (!inFence && m.hasMatch())
            out << m.captured(1);
    }
    return out;
}

// QDesktopServices::setUrlHandler sends each URL of a registered scheme to the named slot instead
// of the system opener, so urls lists every address the program tried to open.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    // The slot is found by the name "open" given to setUrlHandler, so renaming it makes the
    // handler calls miss it.
    void open(const QUrl &url) { urls << url; }
};

} // namespace

class TestHelp : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void guideIsShippedWithContents();
    void contentsJumpToHeading();
    void searchFindsAndSaysNotFound_data();
    void searchFindsAndSaysNotFound();
    void helpAndFeedbackOpenNoAddress();
    void feedbackNamesLogAndCopiesIt();
    void rateParsing_data();
    void rateParsing();
    void conversionRoundsToCents_data();
    void conversionRoundsToCents();
    void rateKeptAcrossDialogs();
    void refusedInputShownInline_data();
    void refusedInputShownInline();
    void exchangeOffersBookCurrenciesFirst();
    void exchangeWorksInReadOnlyBook();
};

void TestHelp::initTestCase()
{
    // With the default locale set to US English, group separators and decimal points match texts
    // such as "1,234.56 EUR" whatever machine runs the tests.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void TestHelp::guideIsShippedWithContents()
{
    const QString guide = HelpWindow::guideText();
    const QStringList headings = markdownHeadings(guide);
    // More than five headings, and each listed topic must be one of them, so removing or renaming
    // a guide section fails here.
    QVERIFY(headings.size() > 5);
    for (const char *topic : {"First steps", "Accounts", "Entering records with the keyboard", "Transfers", "Search",
                              "Reports", "Import", "Backups, restore and check", "The command line",
                              "Where files are"})
        QVERIFY2(headings.contains(QString::fromLatin1(topic)), topic);

    HelpWindow help;
    QVERIFY(!help.browser->toPlainText().trimmed().isEmpty());
    // Every heading of the guide, and nothing else, in the guide's order.
    QCOMPARE(help.contents(), headings);
    // Sections hang below the title.
    QCOMPARE(help.toc->topLevelItemCount(), 1);
    // The first heading is the single top-level item and every other heading is its direct child,
    // so the child count is the heading count minus one.
    QCOMPARE(help.toc->topLevelItem(0)->childCount(), headings.size() - 1);
}

void TestHelp::contentsJumpToHeading()
{
    HelpWindow help;
    // The small height keeps the guide taller than the view, so jumping to the last heading must
    // scroll.
    help.resize(700, 400);
    help.show();
    // The window must be exposed before visualItemRect gives real geometry for the click.
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    const QStringList headings = help.contents();
    const int last = headings.size() - 1;
    // Children are one behind the heading list, because heading 0 is the top-level item: with 11
    // headings, last is 10 and the item is child 9.
    QTreeWidgetItem *item = help.toc->topLevelItem(0)->child(last - 1);
    QCOMPARE(item->text(0), headings.at(last));
    const QRect rect = help.toc->visualItemRect(item);
    QTest::mouseClick(help.toc->viewport(), Qt::LeftButton, {}, rect.center());
    // The cursor sits in that heading, and the view has moved down to it.
    QCOMPARE(help.browser->textCursor().block().text(), headings.at(last));
    QVERIFY(help.browser->verticalScrollBar()->value() > 0);
    const QRect cursorRect = help.browser->cursorRect();
    // The cursor's top-left inside the viewport shows the heading is on screen, not just that the
    // view scrolled.
    QVERIFY(help.browser->viewport()->rect().contains(cursorRect.topLeft()));
}

void TestHelp::searchFindsAndSaysNotFound_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("found");
    QTest::newRow("word in the guide") << "backup" << true;
    // Upper case here checks that the search ignores case.
    QTest::newRow("other case") << "IMPORT" << true;
    QTest::newRow("missing word") << "zebrafish" << false;
}

void TestHelp::searchFindsAndSaysNotFound()
{
    QFETCH(QString, word);
    QFETCH(bool, found);
    HelpWindow help;
    help.findEdit->setText(word);
    QTest::keyClick(help.findEdit, Qt::Key_Return);
    QCOMPARE(help.browser->textCursor().hasSelection(), found);
    if (!found) {
        // Only the "zebrafish" row reaches this branch, so the word can be written into the
        // expected text.
        QCOMPARE(help.findStatus->text(), QString("\"zebrafish\" was not found."));
        QVERIFY(help.browser->extraSelections().isEmpty());
        return;
    }
    QCOMPARE(help.browser->textCursor().selectedText().toLower(), word.toLower());
    // Every match is marked, and there are several of each word.
    const int matches = help.browser->extraSelections().size();
    QVERIFY(matches > 1);
    // The count in the Markdown source is an upper bound for the marked matches.
    QVERIFY(matches <= help.guideText().count(word, Qt::CaseInsensitive));
    QCOMPARE(help.findStatus->text(), QString("Match 1 of %1").arg(matches));

    // Next moves on; Previous comes back; going back from the first wraps
    // to the last.
    const int first = help.browser->textCursor().position();
    // find with one argument moves to the next match; a true second argument moves back.
    QVERIFY(help.find(word));
    QVERIFY(help.browser->textCursor().position() > first);
    QCOMPARE(help.findStatus->text(), QString("Match 2 of %1").arg(matches));
    QVERIFY(help.find(word, true));
    QCOMPARE(help.browser->textCursor().position(), first);
    // Going back from the first match wraps to the last, so the position lies past the first and
    // the status reads "Match N of N".
    QVERIFY(help.find(word, true));
    QVERIFY(help.browser->textCursor().position() > first);
    QCOMPARE(help.findStatus->text(), QString("Match %1 of %1").arg(matches));
}

void TestHelp::helpAndFeedbackOpenNoAddress()
{
    TestBook book;
    book.writeConfig();
    MainWindow w;
    UrlCatcher catcher;
    // The handlers are set before the actions fire and unset straight after, so no later test sees
    // the catcher.
    QDesktopServices::setUrlHandler("https", &catcher, "open");
    QDesktopServices::setUrlHandler("http", &catcher, "open");
    QDesktopServices::setUrlHandler("mailto", &catcher, "open");
    w.actionHelp->trigger();
    w.actionHelp->trigger();
    w.actionFeedback->trigger();
    QDesktopServices::unsetUrlHandler("https");
    QDesktopServices::unsetUrlHandler("http");
    QDesktopServices::unsetUrlHandler("mailto");
    // An empty list means neither help nor feedback tried to open a web or mail address.
    QVERIFY(catcher.urls.isEmpty());
    // Help twice is one guide window.
    const QList<HelpWindow *> helps = w.findChildren<HelpWindow *>();
    // Triggering help twice still leaves one HelpWindow child of the main window.
    QCOMPARE(helps.size(), 1);
    QVERIFY(helps.first()->isVisible());
    // Although it is a child of the main window, the guide is its own top-level window.
    QVERIFY(helps.first()->isWindow());
    QCOMPARE(helps.first()->contents(), markdownHeadings(HelpWindow::guideText()));
    FeedbackBox *feedback = w.findChild<FeedbackBox *>();
    QVERIFY(feedback);
    QVERIFY(feedback->isVisible());
}

void TestHelp::feedbackNamesLogAndCopiesIt()
{
    TestBook book(false);
    // A fixed version makes the copied text below predictable.
    QCoreApplication::setApplicationVersion(QStringLiteral("7.8.9"));
    Logfile writer;
    // A line is written before the check that the log file exists.
    writer.debug(QStringLiteral("a line"));
    FeedbackBox box;
    const QString log = AppPaths::logPath();
    // The path named is the file the program writes its log to.
    QCOMPARE(log, QDir::toNativeSeparators(QDir(book.path()).absoluteFilePath("debug.log")));
    QVERIFY(QFile::exists(log));
    QVERIFY(box.message->text().contains(log));
    QVERIFY(box.message->text().contains("the project's issue tracker"));
    // The message names where to report, but carries no link or mail address.
    QVERIFY(!box.message->text().contains("http"));
    QVERIFY(!box.message->text().contains("mailto"));

    // Clearing first ensures the clipboard text can only come from the copy button.
    QApplication::clipboard()->clear();
    QTest::mouseClick(box.copyButton, Qt::LeftButton);
    const QString copied = QApplication::clipboard()->text();
    QCOMPARE(copied, QStringLiteral("Version: 7.8.9\nQt: %1\nLog: %2\n").arg(qVersion(), log));
}

void TestHelp::rateParsing_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("micros");
    QTest::addColumn<QString>("shown");
    // Rates are held as millionths: "1.0850" is 1,085,000, and is shown back without trailing
    // zeros as "1.085".
    QTest::newRow("plain") << "1.0850" << qint64(1085000) << "1.085";
    QTest::newRow("six decimals") << "0.000001" << qint64(1) << "0.000001";
    QTest::newRow("whole") << "150" << qint64(150000000) << "150";
    QTest::newRow("blanks") << " 7.5 " << qint64(7500000) << "7.5";
    // One million is the largest rate accepted; "1000000.5" above it is refused.
    QTest::newRow("largest") << "1000000" << qint64(1000000000000) << "1000000";
    QTest::newRow("empty") << "" << qint64(-1) << QString();
    QTest::newRow("zero") << "0" << qint64(-1) << QString();
    QTest::newRow("negative") << "-1.2" << qint64(-1) << QString();
    QTest::newRow("seven decimals") << "1.0000001" << qint64(-1) << QString();
    QTest::newRow("comma") << "1,085" << qint64(-1) << QString();
    QTest::newRow("letters") << "abc" << qint64(-1) << QString();
    QTest::newRow("not finite") << "inf" << qint64(-1) << QString();
    QTest::newRow("too large") << "1000000.5" << qint64(-1) << QString();
}

void TestHelp::rateParsing()
{
    QFETCH(QString, text);
    QFETCH(qint64, micros);
    QFETCH(QString, shown);
    // On refusal, parsed must still be -1, so a refused rate leaves the output unchanged or sets
    // it to -1.
    qint64 parsed = -1;
    QString problem;
    QCOMPARE(CurrencyConverter::parseRate(text, &parsed, &problem), micros >= 0);
    QCOMPARE(parsed, micros);
    // A problem text is given exactly when the rate is refused.
    QCOMPARE(problem.isEmpty(), micros >= 0);
    if (micros >= 0)
        QCOMPARE(CurrencyConverter::rateText(micros), shown);
    else
        QVERIFY(problem.startsWith("Exchange Rate: "));
}

void TestHelp::conversionRoundsToCents_data()
{
    QTest::addColumn<qint64>("cents");
    QTest::addColumn<QString>("rate");
    QTest::addColumn<qint64>("expected"); // -1: beyond what the program holds
    QTest::newRow("100.00 at 1.085") << qint64(10000) << "1.085" << qint64(10850);
    // Halves round away from zero: 105 × 0.5 = 52.5 gives 53, and -105 gives -53.
    QTest::newRow("half cent up") << qint64(105) << "0.5" << qint64(53);
    QTest::newRow("half cent of a debt") << qint64(-105) << "0.5" << qint64(-53);
    QTest::newRow("just under half") << qint64(1) << "0.499999" << qint64(0);
    // 333 × 0.333333 = 110.999889, rounded to 111.
    QTest::newRow("repeating") << qint64(333) << "0.333333" << qint64(111);
    QTest::newRow("1.15 at 0.5") << qint64(115) << "0.5" << qint64(58);
    // 2500 × 161.234567 = 403086.4175, rounded down to 403086 cents.
    QTest::newRow("yen") << qint64(2500) << "161.234567" << qint64(403086);
    QTest::newRow("largest amount") << Money::maxCents << "1" << Money::maxCents;
    // Money::maxCents at any rate above 1 exceeds the largest amount, so convert returns false.
    QTest::newRow("beyond the largest") << Money::maxCents << "1.000001" << qint64(-1);
    QTest::newRow("large amount, large rate") << Money::maxCents << "1000000" << qint64(-1);
}

void TestHelp::conversionRoundsToCents()
{
    QFETCH(qint64, cents);
    QFETCH(QString, rate);
    QFETCH(qint64, expected);
    qint64 micros = 0;
    QVERIFY(CurrencyConverter::parseRate(rate, &micros));
    // The preset value is only compared when conversion succeeds.
    qint64 result = 12345;
    QCOMPARE(CurrencyConverter::convert(cents, micros, &result), expected != -1);
    if (expected != -1)
        QCOMPARE(result, expected);
}

void TestHelp::rateKeptAcrossDialogs()
{
    TestBook book(false);
    const QString config = AppPaths::configPath();
    const QStringList currencies{"EUR", "USD", "GBP"};
    {
        // The scope destroys the first dialog before the config file is read directly.
        CurrencyConverter first(currencies, config);
        first.show();
        // With no choice made, the first two currencies of the list are from and to.
        QCOMPARE(first.fromBox->currentText(), QString("EUR"));
        QCOMPARE(first.toBox->currentText(), QString("USD"));
        QVERIFY(first.rateEdit->text().isEmpty());
        first.rateEdit->setText("1.0850");
        first.amountEdit->setText("1234.56");
        QTest::keyClick(first.amountEdit, Qt::Key_Return);
        // 1234.56 × 1.085 = 1339.4976, rounded to 1,339.50.
        QCOMPARE(first.result->text(), QString("1,234.56 EUR = 1,339.50 USD"));
        QCOMPARE(first.rateEdit->text(), QString("1.085"));
    }
    // Rates are kept in the INI config under ExchangeRates/FROM-TO, in their shown form.
    QCOMPARE(QSettings(config, QSettings::IniFormat).value("ExchangeRates/EUR-USD").toString(), QString("1.085"));

    CurrencyConverter second(currencies, config);
    QCOMPARE(second.rateEdit->text(), QString("1.085"));
    // Another pair has its own rate (none yet); back to the pair, back to its rate.
    second.toBox->setCurrentText("GBP");
    QVERIFY(second.rateEdit->text().isEmpty());
    second.toBox->setCurrentText("USD");
    QCOMPARE(second.rateEdit->text(), QString("1.085"));
    // The pair the other way round starts from the inverse rate.
    QTest::mouseClick(second.findChild<QPushButton *>("swap"), Qt::LeftButton);
    QCOMPARE(second.fromBox->currentText(), QString("USD"));
    QCOMPARE(second.toBox->currentText(), QString("EUR"));
    // The swapped pair starts from 1 / 1.085 = 0.92165898…, cut to six decimals as 0.921659.
    QCOMPARE(second.rateEdit->text(), QString("0.921659"));
    second.amountEdit->setText("100");
    QVERIFY(second.convertNow());
    // 100 × 0.921659 = 92.1659, rounded to 92.17.
    QCOMPARE(second.result->text(), QString("100.00 USD = 92.17 EUR"));
    // Each direction keeps its own rate, so converting the swapped pair leaves EUR-USD at
    // 1,085,000.
    QCOMPARE(CurrencyConverter::keptRate(config, "USD", "EUR"), qint64(921659));
    QCOMPARE(CurrencyConverter::keptRate(config, "EUR", "USD"), qint64(1085000));
}

void TestHelp::refusedInputShownInline_data()
{
    QTest::addColumn<QString>("rate");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("message");
    QTest::newRow("amount with three decimals")
        << "1.5" << "12.345" << "amountEdit" << Money::problemText(Money::Problem::TooManyDecimals, "Amount");
    QTest::newRow("no amount") << "1.5" << "" << "amountEdit" << Money::problemText(Money::Problem::Empty, "Amount");
    QTest::newRow("rate with a comma")
        << "1,5" << "10" << "rateEdit" << "Exchange Rate: enter a plain number such as 1.085 (digits and a point).";
    // The amount itself parses, but twice it passes the largest amount, so the error is still
    // reported on the amount field.
    QTest::newRow("result too large") << "2" << "1000000000000.00" << "amountEdit"
                                      << Money::problemText(Money::Problem::TooLarge, "Amount");
}

void TestHelp::refusedInputShownInline()
{
    QFETCH(QString, rate);
    QFETCH(QString, amount);
    QFETCH(QString, field);
    QFETCH(QString, message);
    TestBook book(false);
    const QString config = AppPaths::configPath();
    CurrencyConverter converter({"EUR", "USD"}, config);
    converter.rateEdit->setText(rate);
    converter.amountEdit->setText(amount);
    // convertNow returns false on refused input and puts the message in the result label, not a
    // box.
    QVERIFY(!converter.convertNow());
    QCOMPARE(converter.result->text(), message);
    // The field is framed, no box comes up, and a refused rate is not kept.
    QVERIFY(!converter.findChild<QLineEdit *>(field)->styleSheet().isEmpty());
    // MsgBox::shown() being empty means no message box was recorded.
    QVERIFY(MsgBox::shown().isEmpty());
    // The rate is only checked as not kept for rows refused before conversion; in the too-large
    // row the rate 2 is valid.
    if (field == "rateEdit" || amount.isEmpty() || amount == "12.345")
        QVERIFY(!QSettings(config, QSettings::IniFormat).contains("ExchangeRates/EUR-USD"));
}

void TestHelp::exchangeOffersBookCurrenciesFirst()
{
    TestBook book;
    QVERIFY(addAccount("Wallet", 0));
    QVERIFY(addAccount("Euro savings", 0));
    QVERIFY(addAccount("Euro card", 0));
    QSqlQuery query;
    SQL_OK(query, "UPDATE Vek_AccProp SET AccCurrencyID = (SELECT ID FROM Vek_WorldCurrency WHERE CurrCode = 'EUR') "
                  "WHERE AccName LIKE 'Euro%'");
    SQL_OK(query, "UPDATE Vek_AccProp SET AccCurrencyID = (SELECT ID FROM Vek_WorldCurrency WHERE CurrCode = 'USD') "
                  "WHERE AccName = 'Wallet'");
    book.writeConfig();
    MainWindow w;
    const QStringList codes = w.exchangeCurrencies();
    // The book's currencies come first, each only once, and other world currencies such as GBP
    // follow.
    QCOMPARE(codes.mid(0, 2), QStringList({"USD", "EUR"}));
    QCOMPARE(codes.count("EUR"), 1);
    QVERIFY(codes.contains("GBP"));

    // The button opens the converter over those currencies.
    QStringList offered;
    // The click blocks while the converter runs modally, so this zero-delay timer runs inside the
    // dialog's loop, reads its list and rejects it so the click returns; with no modal converter,
    // offered stays empty and the comparison fails.
    QTimer::singleShot(0, [&offered] {
        auto *converter = qobject_cast<CurrencyConverter *>(QApplication::activeModalWidget());
        if (!converter)
            return;
        for (int i = 0; i < converter->fromBox->count(); ++i)
            offered << converter->fromBox->itemText(i);
        converter->reject();
    });
    QTest::mouseClick(w.pBtn_exchange, Qt::LeftButton);
    QCOMPARE(offered, codes);
    // The exchange-rate line of the properties panel kept nothing and is gone.
    QVERIFY(w.lEdit_ExchangeRate->isHidden());
}

// Converting writes nothing into the book, so a book open read-only keeps it.
void TestHelp::exchangeWorksInReadOnlyBook()
{
    TestBook book;
    QVERIFY(addAccount(QStringLiteral("CashFlows_2026"), 0));
    // The connection is closed so another lock can take the book file, as if a second program held
    // it.
    QSqlDatabase::database().close();
    book.writeConfig();
    BookLock other(book.bookFile());
    QCOMPARE(other.acquire(), BookLock::Result::Taken);
    // The queued Yes answers the message box the main window shows on finding the book taken, and
    // the next check confirms the session is read-only.
    MsgBox::queueAnswer(QMessageBox::Yes);
    MainWindow w;
    QVERIFY(w.session.isReadOnly());
    QVERIFY(!w.pBtn_audit->isEnabled());
    // Audit is off in a read-only book, while the exchange button stays enabled.
    QVERIFY(w.pBtn_exchange->isEnabled());
}

QTEST_MAIN(TestHelp)
#include "tst_help.moc"
