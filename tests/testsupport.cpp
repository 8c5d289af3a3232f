/*
 * Sets up a throwaway book for each test and offers helpers to fill and read it. TestBook moves
 * the working directory and the program's base directory into its own folder and puts message
 * boxes in scripted mode. When asked, it also points the default SQLite connection at a fresh book
 * file. Its destructor closes that connection and restores the directory. The free functions add
 * accounts and rows through the store or plain SQL, fill dialog widgets by object name, and
 * dismiss modal dialogs from a timer.
 */
#include "testsupport.h"

#include "app/uimainwindow.h"

#include <QDir>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QDialog>
#include <QFile>
#include <QSettings>
#include <QSqlRecord>
#include <QTimer>
#include <QSqlDatabase>

#include "support/apppaths.h"
#include "support/msgbox.h"
#include "store/database.h"

TestBook::TestBook(bool open, bool seed)
{
    previousDir = QDir::currentPath();
    QDir::setCurrent(dir.path());
    QDir(dir.path()).mkpath(QStringLiteral("etc"));
    AppPaths::setBaseDir(dir.path());
    MsgBox::setScripted(true);
    // Clears the recordings and queued answers left by any earlier test.
    MsgBox::reset();
    if (!open)
        return;
    // An existing default connection is taken without opening it, so the close below leaves no
    // earlier book open.
    QSqlDatabase db = QSqlDatabase::contains(QLatin1String(QSqlDatabase::defaultConnection))
        ? QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false)
        : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    db.close();
    db.setDatabaseName(bookFile());
    db.open();
    // Test books need no durability; this keeps each test's set-up quick.
    QSqlQuery(db).exec(QStringLiteral("PRAGMA synchronous = OFF"));
    // Seeding creates the store's system table inside one transaction.
    if (seed) {
        db.transaction();
        Database store;
        store.createSysTable();
        db.commit();
    }
}

TestBook::~TestBook()
{
    if (QSqlDatabase::contains(QLatin1String(QSqlDatabase::defaultConnection)))
        QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false).close();
    QDir::setCurrent(previousDir);
    AppPaths::setBaseDir(QString());
}

QString TestBook::writeFile(const QString &name, const QByteArray &content) const
{
    const QString path = dir.filePath(name);
    QFile file(path);
    // An empty path means the file could not be opened or was written short.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size())
        return QString();
    return path;
}

QString TestBook::logText() const
{
    // Reads debug.log from the test folder; the result is an empty string when the file cannot be
    // opened.
    QFile file(dir.filePath(QStringLiteral("debug.log")));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    return QString::fromUtf8(file.readAll());
}

void TestBook::writeConfig() const
{
    QSettings settings(AppPaths::configPath(), QSettings::IniFormat);
    // Records the test book as the book path in the config file, so code that reads the settings
    // finds this book.
    settings.setValue(QStringLiteral("Path/Vek_DB"), bookFile());
    settings.sync();
}

static void rejectModalWithin(int tries)
{
    // Looks for a modal dialog every 10 ms and rejects the first one found. Starting with 500
    // tries, it gives up after 501 looks, about 5 seconds.
    QTimer::singleShot(10, [tries] {
        if (QDialog *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            dialog->reject();
        else if (tries > 0)
            rejectModalWithin(tries - 1);
    });
}

void rejectNextModal()
{
    rejectModalWithin(500);
}

QStringList TestBook::column(const QString &sql)
{
    QStringList out;
    QSqlQuery query;
    // On failure the list holds one entry with the SQL error text instead of values.
    if (!query.exec(sql))
        return {QStringLiteral("SQL error: ") + query.lastError().text()};
    while (query.next())
        out << query.value(0).toString();
    return out;
}

QStringList TestBook::rows(const QString &table, bool withTypes)
{
    QSqlQuery query;
    // Rows are sorted by the first column so the lines compare in a fixed order. On error the list
    // holds only the error text.
    if (!query.exec(QStringLiteral("SELECT * FROM %1 ORDER BY 1").arg(Database::quoteName(table))))
        return {query.lastError().text()};
    QStringList out;
    while (query.next()) {
        QStringList row;
        for (int i = 0; i < query.record().count(); ++i) {
            // Nulls get a marker so they differ from empty text. With types, each value reads as
            // its type name, a colon, and the value.
            if (query.isNull(i))
                row << QStringLiteral("<null>");
            else if (withTypes)
                row << QStringLiteral("%1:%2").arg(QString::fromLatin1(query.value(i).typeName()),
                                                   query.value(i).toString());
            else
                row << query.value(i).toString();
        }
        out << row.join(QLatin1Char('|'));
    }
    return out;
}

QVariant TestBook::value(const QString &sql)
{
    QSqlQuery query;
    if (query.exec(sql) && query.next())
        return query.value(0);
    // An invalid QVariant means the query failed or found no row.
    return QVariant();
}

bool addAccount(const QString &name, int type, const QString &group, const QString &initAcc)
{
    Database store;
    // The table is created first; if that fails, no property row is added.
    if (!store.createAccTable(type, name))
        return false;
    const QString now = QStringLiteral("2026-01-01 00:00:00");
    QStringList prop;
    // initAcc fills two of the 18 property fields, and the fixed time stamp fills two others.
    prop << name << QString() << QString() << QString::number(type) << QStringLiteral("0") << QString()
         << QStringLiteral("0") << QStringLiteral("0") << QStringLiteral("0") << QStringLiteral("0") << initAcc
         << now << group << QStringLiteral("0") << initAcc << now << QString() << QString();
    return store.insert(prop);
}

QStringList longRecord(const QString &date, int category, const QString &income, const QString &expense,
                       const QString &linkName, int linkId)
{
    QStringList list;
    list << date << QString::number(category) << income << expense;
    // Pads the list to 46 fields so the link name and ID land at indices 46 and 47, 48 fields in
    // all. For example, longRecord(d, 23, "5", "0", "Cash", -1) ends with "Cash" and "-1".
    while (list.size() < 46)
        list << QString();
    list << linkName << QString::number(linkId);
    return list;
}

void fillDialog(QWidget *dialog, const QStringList &inputs)
{
    for (const QString &input : inputs) {
        // Each input is "objectName=value". Without "=", indexOf gives -1, so the whole input
        // serves as both the name and the value.
        const int eq = input.indexOf(QLatin1Char('='));
        const QString name = input.left(eq);
        const QString value = input.mid(eq + 1);
        QWidget *target = dialog->findChild<QWidget *>(name);
        // A missing widget fails the test and returns at once, leaving the later inputs unset.
        QVERIFY2(target, qPrintable(name));
        if (auto *edit = qobject_cast<QLineEdit *>(target)) {
            edit->setText(value);
        } else if (auto *box = qobject_cast<QComboBox *>(target)) {
            // An exact, case-sensitive text match selects an entry. Otherwise the box must be
            // editable, and it takes the value as typed text.
            const int index = box->findText(value, Qt::MatchExactly | Qt::MatchCaseSensitive);
            if (index >= 0) {
                box->setCurrentIndex(index);
            } else {
                QVERIFY2(box->isEditable(), qPrintable(input));
                box->setEditText(value);
            }
        } else if (auto *radio = qobject_cast<QRadioButton *>(target)) {
            // Radio buttons ignore the value; a click selects them.
            radio->click();
        } else {
            QFAIL(qPrintable(QStringLiteral("cannot fill ") + name));
        }
    }
}

QModelIndex node(QAbstractItemModel &model, const QString &text)
{
    // Searches column 0 from the first row onward, children included, by display text. It returns
    // the first match, or an invalid index when nothing matches.
    const QModelIndexList found =
        model.match(model.index(0, 0), Qt::DisplayRole, text, 1, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? QModelIndex() : found.first();
}

bool addLedgerRow(const QString &account, int id, const QString &date, int category, double income,
                  double expense)
{
    QSqlQuery query;
    // The row stands alone: AccName is the account itself and AccNamID is -1.
    query.prepare(QStringLiteral("INSERT INTO %1(ID,ExchangeDate,ItemOfInExp,Income,Expense,AccName,AccNamID) "
                                 "VALUES(?,?,?,?,?,?,-1)")
                      .arg(Database::quoteName(account)));
    for (const QVariant &v : QVariantList{id, date, category, income, expense, account})
        query.addBindValue(v);
    return query.exec();
}

bool selectRecord(MainWindow &w, int id)
{
    // A record the bill model does not show gives -1, and nothing is selected.
    const int row = w.modelBill.rowOfRecord(id);
    if (row < 0)
        return false;
    w.tView_dataBase->setCurrentIndex(w.modelBill.index(row, 1));
    return true;
}
