#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

#include "support/apppaths.h"
#include "support/clock.h"
#include "support/msgbox.h"
#include "app/uimainwindow.h"
#include "bookfilefixture.h"
#include "dialogs/uirestorebackup.h"
#include "store/bookbackup.h"
#include "store/booklock.h"
#include "store/booksafety.h"
#include "testsupport.h"

namespace {

// A book with records and this year's cash account, so that opening it
// writes nothing by itself; the default connection is closed.
void prepareBook(TestBook &book)
{
    fillBook(300);
    QVERIFY(addAccount(QStringLiteral("CashFlows_2026"), 0));
    QSqlDatabase::database().close();
    book.writeConfig();
}

QStringList boxTexts()
{
    QStringList out;
    for (const MsgBox::Shown &shown : MsgBox::shown())
        out << shown.title + QStringLiteral(": ") + shown.text;
    return out;
}

// Books of any size are checked on the worker thread.
void checkEveryBookInBackground()
{
    QSettings(AppPaths::configPath(), QSettings::IniFormat).setValue("Check/BackgroundAboveMB", 0);
}

QStringList backupsOf(const TestBook &book)
{
    return QDir(BookBackup::defaultFolder(book.bookFile())).entryList(QDir::Files);
}

bool addRecord()
{
    Database store;
    return store.insert("Cash", 0, longRecord("2026-05-05 10:00:00", 23, "7", "0", "Cash", -1));
}

// Shows the Cash ledger with its first record chosen.
void showCashFirstRow(MainWindow &w)
{
    Database store;
    w.currentAccount = QStringLiteral("Cash");
    w.currentAccountType = store.acctypeId(w.currentAccount);
    w.modelBill.setQuery(w.currentAccount, w.currentAccountType);
    w.showaccrec(0);
    QVERIFY(w.modelBill.rowCount() > 0);
    w.tView_dataBase->setCurrentIndex(w.modelBill.index(0, 1));
}

} // namespace

class TestBookSession : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void openTakesLockAndBacksUpBeforeFirstWrite();
    void lockedBookOpensReadOnly();
    void damagedBookOffersRestore();
    void damagedBookOpensReadOnly();
    void checkBookReports();
    void restoreFromBackupDialog();
    void restoreRefusedWhileHeldElsewhere();
    void openBookFileSwitchesBookAndLock();
    void readOnlyBookRefusesWrites_data();
    void readOnlyBookRefusesWrites();
    void readOnlyBookGetsNoCashAccount();
    void unreachableBookIsNamed_data();
    void unreachableBookIsNamed();
    void missingFolderAtStartIsNamedBeforeWizard();
    void failedWriteGivesSqliteReason_data();
    void failedWriteGivesSqliteReason();
    void failedPropertyUpdateGivesSqliteReason();
    void largeBookIsCheckedWhileWritesWait();
    void damagedLargeBookEndsInOffer_data();
    void damagedLargeBookEndsInOffer();
};

void TestBookSession::init()
{
    Clock::setNow(QDateTime(QDate(2026, 6, 1), QTime(12, 0)));
}

void TestBookSession::cleanup()
{
    Clock::setNow(QDateTime());
}

void TestBookSession::openTakesLockAndBacksUpBeforeFirstWrite()
{
    TestBook book;
    prepareBook(book);
    const QString before = bookContent(book.bookFile());
    {
        MainWindow w;
        QVERIFY(QFileInfo::exists(BookLock::lockPath(book.bookFile())));
        QCOMPARE(TestBook::value("PRAGMA journal_mode").toString(), QString("delete"));
        QCOMPARE(TestBook::value("PRAGMA synchronous").toInt(), 2);
        QCOMPARE(TestBook::value("PRAGMA busy_timeout").toInt(), BookSafety::BusyTimeoutMs);
        QVERIFY(!w.session.isReadOnly());
        QCOMPARE(backupsOf(book), QStringList());

        QVERIFY(addRecord());
        QVERIFY(addRecord());
        QCOMPARE(backupsOf(book), QStringList({"book-20260601-120000.cpd"}));
        QCOMPARE(bookContent(BookBackup::defaultFolder(book.bookFile()) + "/book-20260601-120000.cpd"), before);
    }
    // Closing the window gives the book back.
    QVERIFY(!QFileInfo::exists(BookLock::lockPath(book.bookFile())));
}

void TestBookSession::lockedBookOpensReadOnly()
{
    TestBook book;
    prepareBook(book);
    const QByteArray before = fileBytes(book.bookFile());
    BookLock other(book.bookFile());
    QCOMPARE(other.acquire(), BookLock::Result::Taken);

    MsgBox::queueAnswer(QMessageBox::Yes);
    MainWindow w;
    QCOMPARE(MsgBox::pendingAnswers(), 0);
    QVERIFY2(boxTexts().value(0).contains(QString::number(QCoreApplication::applicationPid())),
             qPrintable(boxTexts().join('\n')));
    QVERIFY(w.session.isReadOnly());
    w.setWindowTitle("Books");
    w.session.showState(&w);
    QCOMPARE(w.windowTitle(), QString("Books [read-only]"));
    QVERIFY(w.statusBar()->currentMessage().contains("read-only"));
    QVERIFY(!w.actionImport->isEnabled());
    QVERIFY(!w.actionAdd_Transaction->isEnabled());
    QVERIFY(w.actionOpen->isEnabled());

    QVERIFY(!addRecord());
    QCOMPARE(fileBytes(book.bookFile()), before);
    QCOMPARE(backupsOf(book), QStringList());
}

void TestBookSession::damagedBookOffersRestore()
{
    TestBook book;
    prepareBook(book);
    const QString good = bookContent(book.bookFile());
    const QString folder = BookBackup::defaultFolder(book.bookFile());
    QVERIFY(BookBackup::backupFile(book.bookFile(), folder, QDateTime(QDate(2026, 5, 1), QTime(9, 0))).ok);
    overwriteMiddle(book.bookFile());
    QVERIFY(!BookSafety::check(book.bookFile()).ok());

    MsgBox::queueAnswer(QMessageBox::Yes);
    MainWindow w;
    QCOMPARE(MsgBox::pendingAnswers(), 0);
    QVERIFY2(boxTexts().join('\n').contains("did not pass the integrity check"), qPrintable(boxTexts().join('\n')));
    QVERIFY(BookSafety::check(book.bookFile()).ok());
    QCOMPARE(bookContent(book.bookFile()), good);
    QVERIFY(!w.session.isReadOnly());
    QVERIFY(QFileInfo::exists(BookLock::lockPath(book.bookFile())));
}

void TestBookSession::damagedBookOpensReadOnly()
{
    TestBook book;
    prepareBook(book);
    overwriteMiddle(book.bookFile());
    const QByteArray damaged = fileBytes(book.bookFile());

    MsgBox::queueAnswer(QMessageBox::No);
    MainWindow w;
    QCOMPARE(MsgBox::pendingAnswers(), 0);
    QVERIFY(w.session.isReadOnly());
    QVERIFY(!addRecord());
    QCOMPARE(fileBytes(book.bookFile()), damaged);
}

void TestBookSession::checkBookReports()
{
    TestBook book;
    prepareBook(book);
    MainWindow w;
    MsgBox::reset();
    w.findChild<QAction *>("actionCheck_Book")->trigger();
    QCOMPARE(MsgBox::shown().size(), 1);
    QCOMPARE(MsgBox::shown().at(0).icon, QMessageBox::Information);
    QVERIFY(MsgBox::shown().at(0).text.contains("passed the integrity check"));
    QVERIFY2(MsgBox::shown().at(0).text.contains("holds 300 records"), qPrintable(MsgBox::shown().at(0).text));
}

void TestBookSession::restoreFromBackupDialog()
{
    TestBook book;
    prepareBook(book);
    const QString good = bookContent(book.bookFile());
    MainWindow w;
    QVERIFY(addRecord()); // the backup before this write holds `good`
    QVERIFY(addRecord());
    QVERIFY(bookContent(book.bookFile()) != good);

    bool driven = false;
    QTimer::singleShot(0, [&driven] {
        auto *dialog = qobject_cast<RestoreBackupDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        auto *table = dialog->findChild<QTableWidget *>("tWidget_backups");
        if (!table || table->rowCount() != 1)
            return dialog->reject();
        table->selectRow(0);
        driven = true;
        dialog->accept();
    });
    Clock::setNow(QDateTime(QDate(2026, 6, 2), QTime(12, 0)));
    w.findChild<QAction *>("actionRestore_Backup")->trigger();
    QVERIFY(driven);
    QCOMPARE(bookContent(book.bookFile()), good);
    QVERIFY(!w.session.isReadOnly());
    // The state before the restore was kept as a backup of its own.
    QCOMPARE(backupsOf(book), QStringList({"book-20260601-120000.cpd", "book-20260602-120000.cpd"}));
    QVERIFY(QFileInfo::exists(BookLock::lockPath(book.bookFile())));
    // The reopened book is guarded again: its next write is backed up first.
    QVERIFY(addRecord());
    QCOMPARE(backupsOf(book).size(), 3);
}

// In a book that another instance holds, Restore is refused before the
// window lets go of the book: it stays open read-only, asked about nothing
// more.
void TestBookSession::restoreRefusedWhileHeldElsewhere()
{
    TestBook book;
    prepareBook(book);
    QVERIFY(BookBackup::backupFile(book.bookFile(), BookBackup::defaultFolder(book.bookFile()),
                                   QDateTime(QDate(2026, 5, 1), QTime(9, 0)))
                .ok);
    const QByteArray before = fileBytes(book.bookFile());
    BookLock other(book.bookFile());
    QCOMPARE(other.acquire(), BookLock::Result::Taken);
    MsgBox::queueAnswer(QMessageBox::Yes);
    MainWindow w;
    QVERIFY(w.session.isReadOnly());
    MsgBox::reset();

    bool chosen = false;
    QTimer::singleShot(0, [&chosen] {
        auto *dialog = qobject_cast<RestoreBackupDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // The newest backup is chosen to begin with.
        chosen = !dialog->chosenPath().isEmpty();
        dialog->accept();
    });
    w.findChild<QAction *>("actionRestore_Backup")->trigger();
    QVERIFY(chosen);
    QCOMPARE(MsgBox::shown().size(), 1);
    QVERIFY2(boxTexts().at(0).contains("Nothing was restored"), qPrintable(boxTexts().join('\n')));
    QCOMPARE(fileBytes(book.bookFile()), before);
    QVERIFY(w.db.isOpen());
    QVERIFY(w.session.isReadOnly());
    QCOMPARE(TestBook::value("SELECT COUNT(*) FROM Cash").toInt(), 150);
}

// The book named on the command line: opened like File > Open, its lock
// taken and the lock of the book before given back; a file that is no book
// leaves the book before open and locked.
void TestBookSession::openBookFileSwitchesBookAndLock()
{
    TestBook book;
    prepareBook(book);
    const QString other = book.path() + QStringLiteral("/other.cpd");
    QVERIFY(QFile::copy(book.bookFile(), other));
    QFile text(book.path() + QStringLiteral("/notes.cpd"));
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write(QByteArray("no book here\n").repeated(400));
    text.close();

    MainWindow w;
    QVERIFY(w.openBookFile(other));
    QCOMPARE(w.db.databaseName(), other);
    QCOMPARE(w.bookPath, other);
    QVERIFY(QFileInfo::exists(BookLock::lockPath(other)));
    QVERIFY(!QFileInfo::exists(BookLock::lockPath(book.bookFile())));
    QCOMPARE(QSettings(AppPaths::configPath(), QSettings::IniFormat).value("Path/Vek_DB").toString(), other);

    MsgBox::reset();
    QVERIFY(!w.openBookFile(text.fileName()));
    QCOMPARE(MsgBox::shown().size(), 1);
    QVERIFY(w.db.isOpen());
    QCOMPARE(w.db.databaseName(), other);
    QVERIFY(QFileInfo::exists(BookLock::lockPath(other)));
    QVERIFY(!QFileInfo::exists(BookLock::lockPath(text.fileName())));
}

// Every command that would write, reached in a read-only book by a menu
// entry, a button or a double-click, says that the book is read-only and
// opens no dialog.
void TestBookSession::readOnlyBookRefusesWrites_data()
{
    QTest::addColumn<QByteArray>("slot");
    QTest::addColumn<bool>("takesIndex");
    for (const char *slot :
         {"on_tBtn_AddAcc_clicked", "on_pBtn_incAexp_clicked", "on_pBtn_transfer_clicked", "on_pBtn_delete_clicked",
          "on_pBtn_splitIaE_clicked", "on_pBtn_audit_clicked", "doImport", "on_pBtn_updateAccPorp_clicked",
          "on_pBtn_inExpNew_clicked", "on_pBtn_inExpDel_clicked", "on_pBtn_personNew_clicked",
          "on_pBtn_personDel_clicked", "on_pBtn_organnew_clicked", "on_pBtn_organdel_clicked", "doModifTran"})
        QTest::newRow(slot) << QByteArray(slot) << false;
    for (const char *slot : {"on_tView_itemOfInExp_doubleClicked", "on_tView_accoweners_doubleClicked",
                             "on_tView_organ_doubleClicked", "on_tView_dataBase_doubleClicked"})
        QTest::newRow(slot) << QByteArray(slot) << true;
}

void TestBookSession::readOnlyBookRefusesWrites()
{
    QFETCH(QByteArray, slot);
    QFETCH(bool, takesIndex);
    TestBook book;
    prepareBook(book);
    const QByteArray before = fileBytes(book.bookFile());
    BookLock other(book.bookFile());
    QCOMPARE(other.acquire(), BookLock::Result::Taken);
    MsgBox::queueAnswer(QMessageBox::Yes);
    MainWindow w;
    QVERIFY(w.session.isReadOnly());
    showCashFirstRow(w);
    MsgBox::reset();

    // A dialog that opens anyway is closed again, so that the test ends.
    bool dialogOpened = false;
    QTimer watch;
    connect(&watch, &QTimer::timeout, [&dialogOpened] {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            dialogOpened = true;
            dialog->reject();
        }
    });
    watch.start(20);
    const bool invoked = takesIndex
        ? QMetaObject::invokeMethod(&w, slot.constData(), Q_ARG(QModelIndex, w.modelBill.index(0, 1)))
        : QMetaObject::invokeMethod(&w, slot.constData());
    watch.stop();
    QVERIFY(invoked);
    QVERIFY(!dialogOpened);
    QCOMPARE(MsgBox::shown().size(), 1);
    QCOMPARE(MsgBox::shown().constFirst().title, QString("Read-only book"));
    QVERIFY(MsgBox::shown().constFirst().text.contains("read-only"));
    QCOMPARE(fileBytes(book.bookFile()), before);
}

// The yearly cash account is not offered in a book that cannot be changed.
void TestBookSession::readOnlyBookGetsNoCashAccount()
{
    TestBook book;
    prepareBook(book);
    Clock::setNow(QDateTime(QDate(2027, 1, 2), QTime(9, 0)));
    const QByteArray before = fileBytes(book.bookFile());
    BookLock other(book.bookFile());
    QCOMPARE(other.acquire(), BookLock::Result::Taken);
    MsgBox::queueAnswer(QMessageBox::Yes);
    MainWindow w;
    QVERIFY(w.session.isReadOnly());
    QCOMPARE(MsgBox::shown().size(), 1);
    QCOMPARE(MsgBox::shown().constFirst().title, QString("Book in use"));
    QCOMPARE(fileBytes(book.bookFile()), before);
}

void TestBookSession::unreachableBookIsNamed_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing folder") << "missing folder" << "does not exist (a drive or folder that is missing)";
    QTest::newRow("folder") << "folder" << "it is a folder, not a book file";
    QTest::newRow("unreadable file") << "unreadable file" << "can not be read (no permission)";
}

// A book named on the command line that cannot be reached gets a box that
// names the path and why; the book open before stays.
void TestBookSession::unreachableBookIsNamed()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    TestBook book;
    prepareBook(book);
    QString path;
    if (kind == "missing folder") {
        path = book.path() + "/gone/away/book.cpd";
    } else if (kind == "folder") {
        path = book.path() + "/folder.cpd";
        QVERIFY(QDir().mkpath(path));
    } else {
        path = book.path() + "/locked.cpd";
        QVERIFY(QFile::copy(book.bookFile(), path));
        QVERIFY(QFile::setPermissions(path, QFileDevice::Permissions()));
        if (QFileInfo(path).isReadable())
            QSKIP("Running with rights that read every file");
    }
    MainWindow w;
    MsgBox::reset();
    QVERIFY(!w.openBookFile(path));
    QCOMPARE(MsgBox::shown().size(), 1);
    const QString text = MsgBox::shown().constFirst().text;
    QVERIFY2(text.contains(QDir::toNativeSeparators(path)), qPrintable(text));
    QVERIFY2(text.contains(reason), qPrintable(text));
    QCOMPARE(w.db.databaseName(), book.bookFile());
    QVERIFY(w.db.isOpen());
}

// At start-up a configured book on a missing drive is named before the
// wizard asks for another book.
void TestBookSession::missingFolderAtStartIsNamedBeforeWizard()
{
    TestBook book;
    prepareBook(book);
    const QString path = book.path() + "/unplugged/book.cpd";
    QSettings(AppPaths::configPath(), QSettings::IniFormat).setValue("Path/Vek_DB", path);
    int boxesBeforeWizard = -1;
    QTimer watch;
    connect(&watch, &QTimer::timeout, [&boxesBeforeWizard] {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            boxesBeforeWizard = MsgBox::shown().size();
            dialog->reject();
        }
    });
    watch.start(20);
    MainWindow w;
    watch.stop();
    QCOMPARE(boxesBeforeWizard, 1);
    QVERIFY(MsgBox::shown().constFirst().text.contains(QDir::toNativeSeparators(path)));
    QVERIFY(MsgBox::shown().constFirst().text.contains("does not exist"));
}

// A write that the disk refuses shows a box with SQLite's reason, leaves the
// book as it was, and the window goes on working.
void TestBookSession::failedWriteGivesSqliteReason_data()
{
    QTest::addColumn<QByteArray>("slot");
    QTest::newRow("delete record") << QByteArray("on_pBtn_delete_clicked");
    QTest::newRow("clear account") << QByteArray("on_pBtn_splitIaE_clicked");
}

void TestBookSession::failedWriteGivesSqliteReason()
{
    QFETCH(QByteArray, slot);
    TestBook book;
    prepareBook(book);
    MainWindow w;
    QVERIFY(!w.session.isReadOnly());
    // The backup before the first write is taken while the disk has room.
    QVERIFY(addRecord());
    showCashFirstRow(w);
    const int rows = TestBook::value("SELECT COUNT(*) FROM Cash").toInt();
    const QString before = bookContent(book.bookFile());
    MsgBox::reset();
    // Clear asks for the account's name, Delete for a Yes.
    const bool clear = slot == "on_pBtn_splitIaE_clicked";
    auto confirm = [clear] {
        if (clear)
            MsgBox::queueTypedText(QStringLiteral("Cash"));
        else
            MsgBox::queueAnswer(QMessageBox::Yes);
    };
    confirm();
    {
        FileSizeLimit limit(1024);
        QVERIFY(limit.applied);
        QVERIFY(QMetaObject::invokeMethod(&w, slot.constData()));
    }
    QCOMPARE(TestBook::value("SELECT COUNT(*) FROM Cash").toInt(), rows);
    QCOMPARE(bookContent(book.bookFile()), before);
    const MsgBox::Shown failure = MsgBox::shown().constLast();
    QCOMPARE(failure.icon, QMessageBox::Critical);
    QVERIFY2(failure.text.contains("SQLite's reason: "), qPrintable(failure.text));
    QVERIFY2(failure.text.contains("disk I/O error") || failure.text.contains("disk is full"),
             qPrintable(failure.text));
    QCOMPARE(TestBook::value("PRAGMA integrity_check").toString(), QString("ok"));
    // The same write goes through once the disk has room again.
    confirm();
    QVERIFY(QMetaObject::invokeMethod(&w, slot.constData()));
    QVERIFY(TestBook::value("SELECT COUNT(*) FROM Cash").toInt() < rows);
}

// The property page's boxes give SQLite's reason too, among them the
// balance that is written by a statement of its own.
void TestBookSession::failedPropertyUpdateGivesSqliteReason()
{
    TestBook book;
    prepareBook(book);
    MainWindow w;
    QVERIFY(addRecord());
    w.currentAccount = QStringLiteral("Cash");
    w.currentAccountType = 0;
    w.showaccprop();
    w.lEdit_accMemo->setText("kept for the rent");
    const QString before = bookContent(book.bookFile());
    MsgBox::reset();
    {
        FileSizeLimit limit(1024);
        QVERIFY(limit.applied);
        w.on_pBtn_updateAccPorp_clicked();
    }
    QCOMPARE(bookContent(book.bookFile()), before);
    QVERIFY(!MsgBox::shown().isEmpty());
    for (const MsgBox::Shown &failure : MsgBox::shown()) {
        QCOMPARE(failure.icon, QMessageBox::Critical);
        QVERIFY2(failure.text.contains("SQLite's reason: "), qPrintable(failure.text));
        QVERIFY2(failure.text.contains("disk I/O error") || failure.text.contains("disk is full"),
                 qPrintable(failure.text));
    }
    MsgBox::reset();
    w.on_pBtn_updateAccPorp_clicked();
    QCOMPARE(boxTexts(), QStringList());
    QCOMPARE(TestBook::value("SELECT AccMemo FROM Vek_AccProp WHERE AccName = 'Cash'").toString(),
             QString("kept for the rent"));
}

// A large book opens at once with its check still running; a write waits
// for the check, then goes on after the backup.
void TestBookSession::largeBookIsCheckedWhileWritesWait()
{
    TestBook book;
    prepareBook(book);
    checkEveryBookInBackground();
    const QString before = bookContent(book.bookFile());
    MainWindow w;
    QVERIFY(w.session.isChecking());
    QVERIFY2(w.statusBar()->currentMessage().contains("Checking the book"), qPrintable(w.statusBar()->currentMessage()));
    QVERIFY(MsgBox::shown().isEmpty());
    // A write that does not wait is held back, and takes no backup.
    QVERIFY(!addRecord());
    QVERIFY(w.session.isChecking());
    QCOMPARE(backupsOf(book), QStringList());

    showCashFirstRow(w);
    const int rows = TestBook::value("SELECT COUNT(*) FROM Cash").toInt();
    MsgBox::queueAnswer(QMessageBox::Yes);
    QVERIFY(QMetaObject::invokeMethod(&w, "on_pBtn_delete_clicked"));
    QCOMPARE(MsgBox::pendingAnswers(), 0);
    QVERIFY(!w.session.isChecking());
    QCOMPARE(TestBook::value("SELECT COUNT(*) FROM Cash").toInt(), rows - 1);
    // The backup before the first write holds the book as it was opened.
    QCOMPARE(backupsOf(book), QStringList({"book-20260601-120000.cpd"}));
    QCOMPARE(bookContent(BookBackup::defaultFolder(book.bookFile()) + "/book-20260601-120000.cpd"), before);
    QVERIFY(addRecord());
}

void TestBookSession::damagedLargeBookEndsInOffer_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("restore") << int(QMessageBox::Yes);
    QTest::newRow("read-only") << int(QMessageBox::No);
}

// A large book that fails its background check is never written to: the
// write that waited is refused and the offer follows.
void TestBookSession::damagedLargeBookEndsInOffer()
{
    QFETCH(int, answer);
    TestBook book;
    prepareBook(book);
    checkEveryBookInBackground();
    const QString good = bookContent(book.bookFile());
    const QString folder = BookBackup::defaultFolder(book.bookFile());
    QVERIFY(BookBackup::backupFile(book.bookFile(), folder, QDateTime(QDate(2026, 5, 1), QTime(9, 0))).ok);
    overwriteMiddle(book.bookFile());
    const QByteArray damaged = fileBytes(book.bookFile());
    const QStringList backups = backupsOf(book);

    MainWindow w;
    QVERIFY(w.session.isChecking());
    QVERIFY(MsgBox::shown().isEmpty());
    MsgBox::queueAnswer(QMessageBox::StandardButton(answer));
    QVERIFY(w.session.refusesWrites(&w));
    QCOMPARE(fileBytes(book.bookFile()), damaged);
    QCOMPARE(backupsOf(book), backups);
    QTRY_COMPARE(MsgBox::pendingAnswers(), 0);
    QVERIFY2(boxTexts().value(0).contains("did not pass the integrity check"), qPrintable(boxTexts().join('\n')));

    if (answer == QMessageBox::No) {
        QVERIFY(w.session.isReadOnly());
        QVERIFY(w.windowTitle().endsWith("[read-only]"));
        QVERIFY(!QFileInfo::exists(BookLock::lockPath(book.bookFile())));
        QVERIFY(!addRecord());
        QCOMPARE(fileBytes(book.bookFile()), damaged);
        QCOMPARE(backupsOf(book), backups);
    } else {
        // The restored book is checked again before it takes writes.
        QTRY_VERIFY(!w.session.isChecking());
        QVERIFY(!w.session.isReadOnly());
        QCOMPARE(bookContent(book.bookFile()), good);
        QVERIFY(addRecord());
        QVERIFY(QFileInfo::exists(BookLock::lockPath(book.bookFile())));
    }
}

QTEST_MAIN(TestBookSession)
#include "tst_booksession.moc"
