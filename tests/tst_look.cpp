#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDirIterator>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSqlQuery>
#include <QStyle>
#include <QStyleFactory>
#include <QTableView>
#include <QTextBrowser>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include "app/uimainwindow.h"
#include "dialogs/uiaddaccount.h"
#include "dialogs/uiaudit.h"
#include "dialogs/uifindaccount.h"
#include "dialogs/uinewinexp.h"
#include "dialogs/uitransfer.h"
#include "store/database.h"
#include "support/apppaths.h"
#include "support/clock.h"
#include "support/msgbox.h"
#include "testsupport.h"

namespace {

// Relative luminance and contrast ratio as the accessibility guidelines
// define them: 1 for equal colours, 21 for black on white.
double luminance(const QColor &c)
{
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

// Normal text needs 4.5:1 to be read comfortably.
constexpr double readable = 4.5;

QPalette darkPalette()
{
    QPalette p;
    const QColor window(53, 53, 53);
    const QColor base(35, 35, 35);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, Qt::white);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::ToolTipBase, base);
    p.setColor(QPalette::ToolTipText, Qt::white);
    p.setColor(QPalette::Text, Qt::white);
    p.setColor(QPalette::PlaceholderText, QColor(160, 160, 160));
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::ButtonText, Qt::white);
    p.setColor(QPalette::BrightText, Qt::red);
    p.setColor(QPalette::Link, QColor(42, 130, 218));
    p.setColor(QPalette::Highlight, QColor(42, 130, 218));
    p.setColor(QPalette::HighlightedText, Qt::black);
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(127, 127, 127));
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(127, 127, 127));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(127, 127, 127));
    return p;
}

// The best contrast any pixel of the area has against the area's most
// common colour (its background): the core of the glyphs drawn there.
double inkContrast(const QImage &image, const QRect &area, QColor *background = nullptr)
{
    QHash<QRgb, int> counts;
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            ++counts[image.pixel(x, y) | 0xff000000u];
    QRgb common = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            common = it.key();
        }
    double best = 1.0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        best = qMax(best, contrast(QColor(it.key()), QColor(common)));
    if (background)
        *background = QColor(common);
    return best;
}

} // namespace

class TestLook : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void fusionUnlessStoredOtherwise_data();
    void fusionUnlessStoredOtherwise();
    void iconsAtEveryScale();
    void toolBarShowsTexts();
    void everyDateFieldHasCalendar();
    void recordFromKeyboardAlone();
    void balanceHeader();
    void darkPaletteReads();
};

void TestLook::init()
{
    Clock::setNow(QDateTime(QDate(2026, 3, 4), QTime(10, 20, 30)));
}

void TestLook::cleanup()
{
    QCOMPARE(MsgBox::pendingAnswers(), 0);
    Clock::setNow(QDateTime());
    QApplication::setPalette(QPalette());
}

void TestLook::fusionUnlessStoredOtherwise_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("style");
    const QStringList keys = QStyleFactory::keys();
    QTest::newRow("nothing stored") << QString() << "fusion";
    // A new book stores an index that this build's short style list lacks.
    QTest::newRow("outside the list") << QString::number(keys.size() + 2) << "fusion";
    QTest::newRow("negative") << "-1" << "fusion";
    for (int i = 0; i < keys.size(); ++i)
        QTest::addRow("stored %s", qPrintable(keys.at(i))) << QString::number(i) << keys.at(i).toLower();
}

void TestLook::fusionUnlessStoredOtherwise()
{
    QFETCH(QString, stored);
    QFETCH(QString, style);
    TestBook book;
    book.writeConfig();
    // Start from another style, as a desktop's own would be.
    for (const QString &key : QStyleFactory::keys())
        if (key.compare(style, Qt::CaseInsensitive) != 0) {
            QApplication::setStyle(key);
            break;
        }
    {
        QSettings settings(AppPaths::configPath(), QSettings::IniFormat);
        if (stored.isNull())
            settings.remove("Interface/Style");
        else
            settings.setValue("Interface/Style", stored);
    }
    MainWindow w;
    QCOMPARE(QApplication::style()->name().toLower(), style);
    QCOMPARE(w.cbox_style->currentText().toLower(), style);
    // The stored value is not overwritten by the default.
    QSettings settings(AppPaths::configPath(), QSettings::IniFormat);
    QCOMPARE(settings.value("Interface/Style").toString(), stored);
}

// Every icon comes at 1x, 2x and 3x, and a scaled screen gets the sharper
// file rather than the small one blown up.
void TestLook::iconsAtEveryScale()
{
    int icons = 0;
    QDirIterator it(QStringLiteral(":/ico"));
    while (it.hasNext()) {
        const QString path = it.next();
        if (!path.endsWith(QLatin1String(".png")) || path.contains(QLatin1Char('@')))
            continue;
        ++icons;
        const QImage one(path);
        QVERIFY2(!one.isNull(), qPrintable(path));
        for (int scale : {2, 3}) {
            const QString scaled = path.chopped(4) + QStringLiteral("@%1x.png").arg(scale);
            const QImage image(scaled);
            QVERIFY2(!image.isNull(), qPrintable(scaled));
            QCOMPARE(image.size(), one.size() * scale);
        }
    }
    QVERIFY(icons > 30);

    QCOMPARE(qApp->devicePixelRatio(), 2.0);
    const QPixmap shown = QIcon(QStringLiteral(":/ico/newtran.png")).pixmap(QSize(32, 32));
    QCOMPARE(shown.devicePixelRatio(), 2.0);
    QCOMPARE(shown.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
             QImage(QStringLiteral(":/ico/newtran@2x.png")).convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

void TestLook::toolBarShowsTexts()
{
    TestBook book;
    book.writeConfig();
    MainWindow w;
    QCOMPARE(w.mainToolBar->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    const QList<QAction *> actions = w.mainToolBar->actions();
    QVERIFY(!actions.isEmpty());
    for (QAction *action : actions) {
        if (action->isSeparator())
            continue;
        // The short label under the icon carries no menu mnemonic in brackets.
        QVERIFY2(!action->iconText().isEmpty() && !action->iconText().contains(QLatin1Char('(')),
                 qPrintable(action->iconText()));
        QVERIFY(!action->icon().isNull());
    }
}

void TestLook::everyDateFieldHasCalendar()
{
    TestBook book;
    book.writeConfig();
    QVERIFY(addAccount("Cash", 0));
    MainWindow w;
    addaccount add;
    Audit audit(nullptr, QStringLiteral("Cash"));
    findaccount find;
    NewInExp record(nullptr, QStringLiteral("Cash"));
    Transfer transfer;
    int fields = 0;
    for (QWidget *form : std::initializer_list<QWidget *>{&w, &add, &audit, &find, &record, &transfer}) {
        for (QDateTimeEdit *edit : form->findChildren<QDateTimeEdit *>()) {
            ++fields;
            QVERIFY2(edit->calendarPopup(), qPrintable(edit->objectName()));
        }
    }
    QCOMPARE(fields, 6);
}

// Date, category, amount and remark are reached with Tab in that order, and
// Enter in any field saves the record and closes the dialog.
void TestLook::recordFromKeyboardAlone()
{
    TestBook book;
    QVERIFY(addAccount("Cash", 0));
    NewInExp dialog(nullptr, QStringLiteral("Cash"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    auto focused = [] { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); };

    QCOMPARE(focused(), QStringLiteral("dEdit_exchangeDate"));
    // Tab leaves the date at once, not stepping through its parts.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(focused() != QLatin1String("dEdit_exchangeDate"));
    // The cash layout asks for the amount alone; the details stay folded away
    // and Tab passes them by, down to the buttons.
    const QHash<QString, QString> typed{{"lEdit_money", "12.50"}};
    QStringList chain;
    for (int i = 0; i < 60 && focused() != QLatin1String("pBtn_cancel"); ++i) {
        chain << focused();
        if (typed.contains(focused()))
            QTest::keyClicks(QApplication::focusWidget(), typed.value(focused()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    chain.removeAll(QStringLiteral("cBox_accInExp"));
    QCOMPARE(chain, (QStringList{"cBox_itemOfInExp", "lEdit_money", "lEdit_description", "tBtn_details",
                                 "pBtn_saveAndNew", "pBtn_saveAndClose"}));
    // Back in a field of the form, Enter presses the default button.
    dialog.findChild<QLineEdit *>(QStringLiteral("lEdit_description"))->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(MsgBox::shown().size(), 0);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!dialog.isVisible());
    QVERIFY(dialog.strSqlExec());
    const double money = TestBook::value(QStringLiteral("SELECT Income + Expense FROM Cash WHERE ID = 0")).toDouble();
    QCOMPARE(money, 12.5);
}

void TestLook::balanceHeader()
{
    TestBook book;
    QVERIFY(addAccount("Wallet", 0, "Group"));
    QSqlQuery query;
    SQL_OK(query, "UPDATE Vek_AccProp SET AccCurrencyID = 5 WHERE AccName = 'Wallet'");
    QVERIFY(addLedgerRow("Wallet", 0, "2026-02-01 10:00:00", 17, 0, 112.5));
    book.writeConfig();
    MainWindow w;
    QVERIFY(w.frm_accHeader->isHidden());

    w.on_tView_AccMenu_clicked(node(w.modelMenu, "Wallet"));
    QVERIFY(!w.frm_accHeader->isHidden());
    QCOMPARE(w.lab_accTitle->text(), QStringLiteral("Wallet"));
    QVERIFY2(w.lab_accKind->text().contains(w.dataBase.acctypeidtotext(0)), qPrintable(w.lab_accKind->text()));
    QVERIFY2(w.lab_accKind->text().contains(QLatin1String("EUR")), qPrintable(w.lab_accKind->text()));
    QCOMPARE(w.lab_accBalance->text(), QStringLiteral("-112.50"));
    QVERIFY(w.lab_accBalance->font().pointSizeF() > 1.5 * w.lab_accKind->font().pointSizeF());

    // A record written later shows in the header once the ledger is read again.
    QVERIFY(addLedgerRow("Wallet", 1, "2026-02-02 10:00:00", 0, 20, 0));
    w.modelBill.setQuery(w.currentAccount, w.currentAccountType);
    QCOMPARE(w.lab_accBalance->text(), QStringLiteral("-92.50"));
}

// Under a dark palette every text of the main window is light on dark: no
// fixed colour meant for a light window is left, in labels, fields and the
// ledger, negative amounts included.
void TestLook::darkPaletteReads()
{
    TestBook book;
    QVERIFY(addAccount("Wallet", 0, "Group", "10"));
    QVERIFY(addLedgerRow("Wallet", 0, "2026-02-01 10:00:00", 17, 0, 112.5));
    QVERIFY(addLedgerRow("Wallet", 1, "2026-02-02 10:00:00", 17, 0, 3.25));
    book.writeConfig();
    MainWindow w;
    QApplication::setPalette(darkPalette());
    w.resize(1200, 800);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.on_tView_AccMenu_clicked(node(w.modelMenu, "Wallet"));

    // Each label as drawn, on whichever page it sits; an empty one is given
    // a figure, as the pages fill theirs when they are shown.
    for (QLabel *label : w.findChildren<QLabel *>()) {
        if (!label->pixmap().isNull())
            continue;
        if (label->text().isEmpty())
            label->setText(QStringLiteral("-1,234.50"));
        const QImage image = label->grab().toImage();
        const double c = inkContrast(image, image.rect());
        QVERIFY2(c >= readable, qPrintable(QStringLiteral("%1: %2").arg(label->objectName()).arg(c)));
    }
    for (QWidget *field : w.findChildren<QWidget *>()) {
        if (!qobject_cast<QLineEdit *>(field) && !qobject_cast<QAbstractScrollArea *>(field))
            continue;
        field->ensurePolished();
        const QPalette p = field->palette();
        const double c = contrast(p.color(QPalette::Active, QPalette::Text), p.color(QPalette::Active, QPalette::Base));
        QVERIFY2(c >= readable, qPrintable(QStringLiteral("%1: %2").arg(field->objectName()).arg(c)));
    }

    // The ledger as drawn: every filled cell, negative amounts among them.
    QTableView *view = w.tView_dataBase;
    QTest::qWait(50);
    const qreal dpr = view->viewport()->devicePixelRatioF();
    const QImage shot = w.grab().toImage();
    const QPoint origin = view->viewport()->mapTo(&w, QPoint(0, 0));
    QColor background;
    inkContrast(shot, QRect(origin * dpr, view->viewport()->size() * dpr), &background);
    QVERIFY2(luminance(background) < 0.2, qPrintable(background.name()));
    int negative = 0;
    for (int row = 0; row < view->model()->rowCount(); ++row)
        for (int column = 0; column < view->model()->columnCount(); ++column) {
            if (view->isColumnHidden(column))
                continue;
            const QModelIndex index = view->model()->index(row, column);
            const QString text = index.data().toString().trimmed();
            if (text.isEmpty())
                continue;
            if (text.startsWith(QLatin1Char('-')) || text.startsWith(QChar(0x2212)))
                ++negative;
            const QRect cell = view->visualRect(index).adjusted(1, 1, -1, -1);
            if (cell.isEmpty() || !view->viewport()->rect().contains(cell.topLeft()))
                continue;
            const QRect pixels((cell.topLeft() + origin) * dpr, cell.size() * dpr);
            const double c = inkContrast(shot, pixels);
            QVERIFY2(c >= readable, qPrintable(QStringLiteral("row %1 column %2 \"%3\": %4")
                                                   .arg(row).arg(column).arg(text).arg(c)));
        }
    QVERIFY(negative > 0);
}

// The icons are checked on a screen scaled by two.
int main(int argc, char **argv)
{
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    Q_INIT_RESOURCE(main);
    TestLook test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_look.moc"
