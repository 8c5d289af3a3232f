// Persons who own accounts, banks with their branches, and bank logos.
#include "store/database.h"

#include <QBuffer>
#include <QPixmap>
#include <QSqlError>

namespace {

// A picture as PNG bytes; empty for no picture.
QByteArray pngOf(const QPixmap &picture)
{
    // Empty bytes stand for no picture, so a null pixmap is stored as an empty value rather than
    // as an encoded image.
    QByteArray bytes;
    if (picture.isNull())
        return bytes;
    // The buffer writes straight into bytes; PNG keeps the picture without loss, whatever form it
    // was loaded from.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

} // namespace

bool Database::personnew(const QString &name, const QString &relation)
{
    QString error;
    // A negative ID means no free ID could be taken; error then holds the reason, and nothing is
    // inserted.
    const int id = nextId(QStringLiteral("Vek_AccOwners"), &error);
    if (id < 0) {
        log.debug(tr("New staff records command failedd:%1").arg(error));
        return false;
    }
    QSqlQuery query;
    // The oTher column gets the same ID as text.
    if (!exec(query, QStringLiteral("INSERT INTO Vek_AccOwners(ID,aName,relation,oTher)VALUES(?,?,?,?)"),
              {id, name, relation, QString::number(id)})) {
        logError(tr("New staff records command failedd:%1"), query);
        return false;
    }
    return true;
}

bool Database::personmodify(const QString &name, const QString &relation, int id)
{
    QSqlQuery query;
    if (!exec(query, QStringLiteral("UPDATE Vek_AccOwners SET aName = ?, relation = ?  WHERE ID = ?"),
              {name, relation, id})) {
        logError(tr("Modify the personnel records of instruction failedd:%1"), query);
        return false;
    }
    return true;
}

int Database::personuses(int id)
{
    QSqlQuery query;
    // Counts the accounts in Vek_AccProp that name this owner; -1 on a failed query lets callers
    // tell a failure from zero accounts.
    if (!exec(query, QStringLiteral("SELECT COUNT(*) FROM Vek_AccProp WHERE AccOwnersID = ?"), {id})
        || !query.next()) {
        logError(tr("Count the accounts of a person failedd:%1"), query);
        return -1;
    }
    return query.value(0).toInt();
}

bool Database::persondel(int id)
{
    // An owner keeps its ID: a new person would take a freed ID over and
    // with it every account that still names it.
    const int uses = personuses(id);
    // A count that failed refuses the deletion as well, since the person may still own accounts.
    if (uses < 0)
        return false;
    if (uses > 0) {
        log.debug(tr("delete personnel record %1 refused: %2 accounts belong to the person")
                      .arg(QString::number(id), QString::number(uses)));
        return false;
    }
    QSqlQuery query;
    if (!exec(query, QStringLiteral("DELETE FROM Vek_AccOwners WHERE ID = ?"), {id})) {
        logError(tr("delete personnel record command failed:%1"), query);
        return false;
    }
    return true;
}

QStringList Database::person(int id)
{
    // list is a member, cleared first so an unknown ID answers an empty list; each call replaces
    // what the previous call returned.
    list.clear();
    QSqlQuery query;
    if (!exec(query, QStringLiteral("SELECT * FROM Vek_AccOwners WHERE ID = ?"), {id})) {
        logError(tr("Back to personnel information failedd:%1"), query);
        return list;
    }
    // Should several rows share the ID, the last one wins; the first four columns are read by
    // position, so the result follows the table's column order.
    while (query.next()) {
        list.clear();
        for (int i = 0; i < 4; ++i)
            list << query.value(i).toString();
    }
    return list;
}

bool Database::banknew(const QString &name, const QString &address, const QString &telephone,
                       const QString &contact, int logoId)
{
    QString error;
    const int id = nextId(QStringLiteral("Vek_BankName"), &error);
    if (id < 0) {
        log.debug(tr("New Banking Directive record instruction failedd:%1").arg(error));
        return false;
    }
    QSqlQuery query;
    if (!exec(query, QStringLiteral("INSERT INTO Vek_BankName(ID,tName,tAdd,tTel,tContact,tLogo)VALUES(?,?,?,?,?,?)"),
              {id, name, address, telephone, contact, logoId})) {
        logError(tr("New Banking Directive record instruction failedd:%1"), query);
        return false;
    }
    return true;
}

bool Database::bankmodify(const QString &name, const QString &address, const QString &telephone,
                          const QString &contact, int logoId, int id)
{
    QSqlQuery query;
    if (!exec(query,
              QStringLiteral("UPDATE Vek_BankName SET tName = ?, tAdd = ?,tTel = ?,tContact =?,tLogo = ?  WHERE ID = ?"),
              {name, address, telephone, contact, logoId, id})) {
        logError(tr("Modify the Banking Directive record instruction failedd:%1"), query);
        return false;
    }
    return true;
}

int Database::bankuses(int id)
{
    // Accounts without a bank store branch 0 and no bank name, so they do
    // not count as accounts at branch 0.
    QSqlQuery query;
    // For a branch other than 0 the condition is true and every account with that BankAddID
    // counts. For ID 0, only accounts whose Bank equals the name of branch 0 count, so bankless
    // accounts with branch 0 are left out.
    if (!exec(query,
              QStringLiteral("SELECT COUNT(*) FROM Vek_AccProp WHERE BankAddID = ? AND (? <> 0 OR "
                             "Bank IN (SELECT tName FROM Vek_BankName WHERE ID = 0))"),
              {id, id})
        || !query.next()) {
        logError(tr("Count the accounts of a bank failedd:%1"), query);
        return -1;
    }
    return query.value(0).toInt();
}

bool Database::bankdel(int id)
{
    // A branch in use keeps its ID: a new branch would take a freed ID over
    // and with it every account that still names it.
    const int uses = bankuses(id);
    if (uses < 0)
        return false;
    if (uses > 0) {
        log.debug(tr("delete bank record %1 refused: %2 accounts use the branch")
                      .arg(QString::number(id), QString::number(uses)));
        return false;
    }
    QSqlQuery query;
    if (!exec(query, QStringLiteral("DELETE FROM Vek_BankName WHERE ID = ?"), {id})) {
        logError(tr("delete bank record command failed:%1"), query);
        return false;
    }
    return true;
}

QStringList Database::bankinfo(int id)
{
    list.clear();
    QSqlQuery query;
    if (!exec(query, QStringLiteral("SELECT * FROM Vek_BankName WHERE ID = ?"), {id})) {
        logError(tr("Back to bank information recording instruction command failedd:%1"), query);
        return list;
    }
    while (query.next()) {
        list.clear();
        // Six columns by position, in the table's own order, as with person().
        for (int i = 0; i < 6; ++i)
            list << query.value(i).toString();
    }
    return list;
}

QStringList Database::banklist()
{
    QSqlQuery query;
    // A failed query answers an empty list, without the leading blank entry.
    if (!exec(query, QStringLiteral("SELECT tName FROM Vek_BankName")))
        return QStringList();
    // A leading empty entry offers "no bank"; removeDuplicates keeps first occurrences, so the
    // blank stays first and a bank with several branches is listed once.
    QStringList names{QString()};
    while (query.next())
        names << query.value(0).toString();
    names.removeDuplicates();
    return names;
}

QStringList Database::bankaddlist(const QString &bankName)
{
    QSqlQuery query;
    if (!exec(query, QStringLiteral("SELECT tAdd FROM Vek_BankName WHERE tName = ?"), {bankName}))
        return QStringList();
    // The same leading blank, and one entry per address even when several branches of the bank
    // share it.
    QStringList addresses{QString()};
    while (query.next())
        addresses << query.value(0).toString();
    addresses.removeDuplicates();
    return addresses;
}

int Database::bankaddidinfo(const QString &bankName, const QString &address)
{
    // Two banks may have branches at the same address: the bank decides.
    QSqlQuery query;
    // 0 when no branch matches or the query fails; with several matching rows the last one read
    // wins.
    int id = 0;
    if (exec(query, QStringLiteral("SELECT ID FROM Vek_BankName WHERE tName = ? AND tAdd = ?"), {bankName, address})) {
        while (query.next())
            id = query.value(0).toInt();
    }
    return id;
}

QString Database::bankaddtxtinfo(int id)
{
    QSqlQuery query;
    // Empty when the ID is unknown or the query fails.
    QString address;
    if (exec(query, QStringLiteral("SELECT tAdd FROM Vek_BankName WHERE ID = ?"), {id})) {
        while (query.next())
            address = query.value(0).toString();
    }
    return address;
}

int Database::logoadd(const QPixmap &picture, const QString &desc)
{
    // The picture is encoded before an ID is taken, so a failed encoding still inserts a row with
    // empty bytes.
    const QByteArray png = pngOf(picture);
    QString error;
    // -1 tells the caller that no logo was stored; otherwise the new ID is returned for use as a
    // bank's logoId.
    const int id = nextId(QStringLiteral("Vek_Logo"), &error);
    if (id < 0) {
        log.debug(tr("get logo ID error: %1 ").arg(error));
        return -1;
    }
    QSqlQuery query;
    // No column list: the values follow the table's column order of ID, picture bytes and
    // description.
    if (!exec(query, QStringLiteral("INSERT INTO Vek_Logo  VALUES (?, ?, ?)"), {id, png, desc})) {
        logError(tr("insert logo error: %1 "), query);
        return -1;
    }
    return id;
}

bool Database::logomodify(const QPixmap &picture, const QString &desc, int id)
{
    QSqlQuery query;
    // A null picture stores empty bytes, which clears the logo.
    if (!exec(query, QStringLiteral("UPDATE Vek_Logo SET  Logo=?,desc=?  WHERE ID = ?"), {pngOf(picture), desc, id})) {
        logError(tr("modify logo error: %1 "), query);
        return false;
    }
    return true;
}

bool Database::banklogo(QPixmap *picture, int id)
{
    QSqlQuery query;
    // Only a failed query answers false; an unknown ID answers true with a null picture.
    if (!exec(query, QStringLiteral("SELECT Logo FROM Vek_Logo WHERE ID = ?"), {id}))
        return false;
    QByteArray bytes;
    // The last row read wins; with no row, bytes stay empty.
    while (query.next())
        bytes = query.value(0).toByteArray();
    if (picture) {
        *picture = QPixmap();
        picture->loadFromData(bytes);
    }
    return true;
}
