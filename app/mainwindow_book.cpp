// Book wizard, the yearly cash account, about and translation.
#include "app/uimainwindow.h"
#include "app/filterbar.h"

#include <QFile>
#include <QSettings>
#include <QSqlQuery>
#include <QUrl>

#include "support/clock.h"
#include "support/msgbox.h"
#include "store/bookcurrencies.h"
#include "app/uiabountdialog.h"
#include "app/uifinancewizard.h"

namespace {

// The property row of a yearly cash account (the same for the wizard and
// for the account added at start-up).
QStringList cashAccountProps(const QString &name, const QString &year)
{
    const QString now = Clock::now().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    const QString zero = QStringLiteral("0");
    // The cash is kept in the currency of the user's locale.
    const QString currency = QString::number(BookCurrencies::defaultId());
    return {name, year + MainWindow::tr("Year Cash Flow Account"), QString(), zero, currency, QString(), zero, zero,
            zero, zero, zero, now, QString(), zero, zero, now, QString(), QString()};
}

// createSysTable answers only for its last statement: check the whole system
// part, reference rows included.
bool systemTablesComplete()
{
    QSqlQuery query;
    for (const QString &table : Database::systemTableNames()) {
        if (!query.exec(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = '%1'")
                            .arg(table))
            || !query.next() || query.value(0).toInt() != 1)
            return false;
    }
    for (const char *seeded : {"Vek_AccType", "Vek_ItemOfInExp", "Vek_WorldCurrency"}) {
        if (!query.exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(seeded))) || !query.next()
            || query.value(0).toInt() == 0)
            return false;
    }
    return true;
}

// The first content of a new book, all of it or nothing: system tables,
// persons, the bank, the cash account and its property row.
bool writeNewBook(Database &store, const QStringList &answers)
{
    SqlTransaction transaction;
    if (!transaction.isActive())
        return false;
    store.createSysTable();
    if (!systemTablesComplete())
        return false;
    if (!store.personnew(answers.at(2), MainWindow::tr("Myself")))
        return false;
    if (!answers.at(3).isEmpty() && !store.personnew(answers.at(3), MainWindow::tr("Wife")))
        return false;
    if (!answers.at(4).isEmpty() && !store.personnew(answers.at(4), MainWindow::tr("Colleague")))
        return false;
    // The bank is optional: a book without one gets its banks later.
    if (!answers.at(5).isEmpty() && !store.banknew(answers.at(5), answers.at(6), answers.at(7), answers.at(8), -1))
        return false;
    const QString name = MainWindow::tr("CashFlows_") + answers.at(9);
    if (!store.createAccTable(0, name))
        return false;
    if (!store.insert(cashAccountProps(name, answers.at(9))))
        return false;
    return transaction.commit();
}

} // namespace

void MainWindow::configwizard(const QString &configPath, int mode, int occasion)
{
    QSettings settings(configPath, QSettings::IniFormat);
    zuvudizWizard wizard(this, mode, zuvudizWizard::Occasion(occasion));
    if (wizard.exec() != QDialog::Accepted)
        return;
    const QStringList answers = wizard.strSqlExec();
    const QString path = answers.value(1);
    if (path.isEmpty())
        return;

    // A book that cannot be set up or opened leaves the one open before in place.
    const QString previous = db.databaseName();
    const bool previousOpen = db.isOpen();
    auto backToPrevious = [&] {
        db.close();
        db.setDatabaseName(previous);
        if (previousOpen)
            db.open();
    };

    if (answers.value(0) == QLatin1String("createdb")) {
        if (answers.size() < 10)
            return;
        const Database::BookFile state = Database::inspectBookFile(path);
        if (state == Database::BookFile::Book || state == Database::BookFile::OtherTables) {
            MsgBox::critical(nullptr, tr("New book"),
                             tr("\nThe file already holds a book, please choose another name for the new book!"));
            return;
        }
        const QString problem = tr("\nNew book documents problems, please submit your question to the author!");
        if (state == Database::BookFile::Unreadable) {
            MsgBox::critical(nullptr, tr("New book"), problem);
            return;
        }
        if (!openBook(path)) {
            MsgBox::critical(nullptr, tr("New book"), problem);
            backToPrevious();
            if (state == Database::BookFile::Missing)
                QFile::remove(path);
            forgetRecentBook(path);
            return;
        }
        Database::forgetFailure();
        if (!writeNewBook(dataBase, answers)) {
            log.debug(tr("The new book could not be set up, nothing was written: %1").arg(path));
            MsgBox::critical(nullptr, tr("New book"), problem + Database::failureNote());
            backToPrevious();
            if (state == Database::BookFile::Missing)
                QFile::remove(path);
            forgetRecentBook(path);
            return;
        }
        settings.setValue(QStringLiteral("Path/Vek_DB"), path);
        settings.setValue(QStringLiteral("Interface/Style"), QStringLiteral("4"));
        bookPath = path;
        return;
    }

    const QString problem = tr("\nOpen the book file problems, please submit your question to the author!");
    // The same check as at start-up, before the connection touches the file.
    const Database::BookFile state = Database::inspectBookFile(path);
    if (state != Database::BookFile::Book) {
        log.debug(tr("The file %1 holds no book, it was not opened").arg(path));
        MsgBox::critical(nullptr, tr("Open book"), notABookText(path, state));
        return;
    }
    if (!openBook(path)) {
        MsgBox::critical(nullptr, tr("Open book"), problem);
        backToPrevious();
        return;
    }
    settings.setValue(QStringLiteral("Path/Vek_DB"), path);
    bookPath = path;
}

bool MainWindow::openBookFile(const QString &path)
{
    const QString previous = db.databaseName();
    const bool previousOpen = db.isOpen();
    const Database::BookFile state = Database::inspectBookFile(path);
    if (state != Database::BookFile::Book) {
        MsgBox::critical(nullptr, tr("Open book"), notABookText(path, state));
        return false;
    }
    if (!openBook(path)) {
        MsgBox::critical(nullptr, tr("Open book"),
                         tr("\nOpen the book file problems, please submit your question to the author!"));
        if (db.databaseName() != previous) {
            db.close();
            db.setDatabaseName(previous);
            if (previousOpen)
                db.open();
        }
        return false;
    }
    QSettings(configPath, QSettings::IniFormat).setValue(QStringLiteral("Path/Vek_DB"), path);
    bookPath = path;
    forgetShownAccount();
    modelMenu.clear();
    modelMenu.set();
    showaccmenu(0);
    return true;
}

void MainWindow::createcashacc()
{
    // Without an open book there is nothing to add the account to, and a
    // read-only book gets none; a book still being checked gets it once the
    // check has passed.
    if (!db.isOpen() || session.isReadOnly() || session.isChecking())
        return;
    dataBase.ensureLedgerIndexes();
    const QString year = Clock::today().toString(QStringLiteral("yyyy"));
    const QString name = tr("CashFlows_") + year;
    if (dataBase.accnamelist().contains(name))
        return;
    MsgBox::warning(this, tr("Information"),
                    tr("\nThis year there is no corresponding cash account, the system will create the year's cash account..."));
    {
        // Table and property row together or not at all.
        SqlTransaction transaction;
        if (!dataBase.createAccTable(0, name) || !dataBase.insert(cashAccountProps(name, year)) || !transaction.commit())
            log.debug(tr("The cash account %1 could not be created").arg(name));
    }
    modelMenu.clear();
    modelMenu.set();
}

void MainWindow::doNew()
{
    const QString before = db.databaseName();
    configwizard(configPath, 0, int(zuvudizWizard::Occasion::NewBook));
    if (db.databaseName() != before)
        forgetShownAccount();
    fillFromBook();
    showBookState();
}

void MainWindow::forgetShownAccount()
{
    // The account shown belonged to the book that was closed: nothing of it
    // may stay on screen, or a later command would act on a name that the
    // new book does not have (or names another account).
    currentAccount.clear();
    currentAccountType = -1;
    modelBill.clear();
    if (filterBar)
        filterBar->dismiss();
    refreshPropLists();
}

void MainWindow::doAbout()
{
    auto *about = new AbountDialog(this);
    about->setWindowTitle(tr("About"));
    about->setModal(false);
    about->show();
}

void MainWindow::doTranslate()
{
    // Said here rather than on a web page: no browser or network is needed.
    MsgBox::information(
        this, tr("Translate it"),
        tr("The program's texts are translated in the folder resources/translations/ of its source code, one "
           "file for each language, such as Vek_Zuvudiz_de.ts for German.\n\n"
           "To improve a translation, open its file in Qt Linguist, correct or complete the texts and save the "
           "file. To add a language, copy Vek_Zuvudiz_en.ts to a file named with the language's code (for "
           "example Vek_Zuvudiz_fr.ts for French) and translate the texts there.\n\n"
           "Then send the file to the project's issue tracker, attached to a new issue that names the "
           "language."));
}
