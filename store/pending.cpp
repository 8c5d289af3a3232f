// Placeholder definitions of store operations not yet written.
#include "store/database.h"

bool Database::createAccTable(int type, const QString &name)
{
    Q_UNUSED(type)
    Q_UNUSED(name)
    return false;
}

bool Database::updateaccname(const QString &oldName, const QString &newName)
{
    Q_UNUSED(oldName)
    Q_UNUSED(newName)
    return false;
}

bool Database::accpropIsexist(const QString &name)
{
    Q_UNUSED(name)
    return false;
}

int Database::acctypeId(const QString &name)
{
    Q_UNUSED(name)
    return 0;
}

int Database::acclastid(const QString &table)
{
    Q_UNUSED(table)
    return 0;
}

int Database::accsepcid(const QString &table, const QString &partner, int partnerID)
{
    Q_UNUSED(table)
    Q_UNUSED(partner)
    Q_UNUSED(partnerID)
    return 0;
}

QString Database::accperson(const QString &name)
{
    Q_UNUSED(name)
    return QString();
}

QString Database::acctypeidtotext(int id)
{
    Q_UNUSED(id)
    return QString();
}

QStringList Database::accpropinfo(const QString &name)
{
    Q_UNUSED(name)
    return QStringList();
}

bool Database::updateaccprop(const QStringList &p)
{
    Q_UNUSED(p)
    return false;
}

QStringList Database::acccurrencylist()
{
    return QStringList();
}

QStringList Database::acctypelist()
{
    return QStringList();
}

QStringList Database::accgradelist()
{
    return QStringList();
}

QStringList Database::accnamelist()
{
    return QStringList();
}

QStringList Database::accnametypeidlist()
{
    return QStringList();
}

QStringList Database::accpersonlist()
{
    return QStringList();
}

QStringList Database::accrelationlist()
{
    return QStringList();
}

QStringList Database::accgrouplist()
{
    return QStringList();
}

QStringList Database::accactionbankcardlist()
{
    return QStringList();
}

QStringList Database::accactiondebitcreditlist()
{
    return QStringList();
}

QStringList Database::accactionpassbooklist()
{
    return QStringList();
}

QStringList Database::accMenuData()
{
    return QStringList();
}

bool Database::insert(const QString &table, int type, const QStringList &list)
{
    Q_UNUSED(table)
    Q_UNUSED(type)
    Q_UNUSED(list)
    return false;
}

bool Database::insertshort(const QString &table, int type, const QStringList &list)
{
    Q_UNUSED(table)
    Q_UNUSED(type)
    Q_UNUSED(list)
    return false;
}

bool Database::insert(const QStringList &list)
{
    Q_UNUSED(list)
    return false;
}

bool Database::update(const QString &table, int type, int id, const QStringList &list)
{
    Q_UNUSED(table)
    Q_UNUSED(type)
    Q_UNUSED(id)
    Q_UNUSED(list)
    return false;
}

bool Database::updateaction(const QString &table, int type, int id, const QStringList &list)
{
    Q_UNUSED(table)
    Q_UNUSED(type)
    Q_UNUSED(id)
    Q_UNUSED(list)
    return false;
}

bool Database::update(const QStringList &list)
{
    Q_UNUSED(list)
    return false;
}

bool Database::update(int id, const QStringList &list)
{
    Q_UNUSED(id)
    Q_UNUSED(list)
    return false;
}

bool Database::del(const QString &table, int id)
{
    Q_UNUSED(table)
    Q_UNUSED(id)
    return false;
}

bool Database::delaction(const QString &table, int id)
{
    Q_UNUSED(table)
    Q_UNUSED(id)
    return false;
}

bool Database::del(const QString &name, int id, int kind)
{
    Q_UNUSED(name)
    Q_UNUSED(id)
    Q_UNUSED(kind)
    return false;
}

bool Database::delIsps(const QString &name, int type, int id, int kind)
{
    Q_UNUSED(name)
    Q_UNUSED(type)
    Q_UNUSED(id)
    Q_UNUSED(kind)
    return false;
}

bool Database::clear(const QString &table)
{
    Q_UNUSED(table)
    return false;
}

QStringList Database::accreadinfoall(const QString &table, int type, int id)
{
    Q_UNUSED(table)
    Q_UNUSED(type)
    Q_UNUSED(id)
    return QStringList();
}

int Database::transfer(const QStringList &request)
{
    Q_UNUSED(request)
    return 0;
}

double Database::readbalance(const QString &name, int kind)
{
    Q_UNUSED(name)
    Q_UNUSED(kind)
    return 0;
}

bool Database::accbalances(const QString &name, double balance)
{
    Q_UNUSED(name)
    Q_UNUSED(balance)
    return false;
}

bool Database::iteminc(const QString &name, const QString &description)
{
    Q_UNUSED(name)
    Q_UNUSED(description)
    return false;
}

bool Database::itemdec(const QString &name, const QString &description)
{
    Q_UNUSED(name)
    Q_UNUSED(description)
    return false;
}

bool Database::itemfrom(const QStringList &list)
{
    Q_UNUSED(list)
    return false;
}

bool Database::itemmove(const QStringList &list)
{
    Q_UNUSED(list)
    return false;
}

QStringList Database::iteminfo(int id)
{
    Q_UNUSED(id)
    return QStringList();
}

bool Database::itemdel(int id)
{
    Q_UNUSED(id)
    return false;
}

QStringList Database::itemidlist(int hierarchy)
{
    Q_UNUSED(hierarchy)
    return QStringList();
}

QStringList Database::itemidaction(const QString &name)
{
    Q_UNUSED(name)
    return QStringList();
}

QString Database::itemname(int id)
{
    Q_UNUSED(id)
    return QString();
}

QStringList Database::itemofinexplist(int mode)
{
    Q_UNUSED(mode)
    return QStringList();
}

double Database::staticstotal(const QString &accountTable, const QString &from, const QString &to, int hierarchy, int kind)
{
    Q_UNUSED(accountTable)
    Q_UNUSED(from)
    Q_UNUSED(to)
    Q_UNUSED(hierarchy)
    Q_UNUSED(kind)
    return 0;
}

bool Database::personnew(const QString &name, const QString &relation)
{
    Q_UNUSED(name)
    Q_UNUSED(relation)
    return false;
}

bool Database::personmodify(const QString &name, const QString &relation, int id)
{
    Q_UNUSED(name)
    Q_UNUSED(relation)
    Q_UNUSED(id)
    return false;
}

bool Database::persondel(int id)
{
    Q_UNUSED(id)
    return false;
}

QStringList Database::person(int id)
{
    Q_UNUSED(id)
    return QStringList();
}

bool Database::banknew(const QString &name, const QString &address, const QString &telephone, const QString &contact, int logoId)
{
    Q_UNUSED(name)
    Q_UNUSED(address)
    Q_UNUSED(telephone)
    Q_UNUSED(contact)
    Q_UNUSED(logoId)
    return false;
}

bool Database::bankmodify(const QString &name, const QString &address, const QString &telephone, const QString &contact, int logoId, int id)
{
    Q_UNUSED(name)
    Q_UNUSED(address)
    Q_UNUSED(telephone)
    Q_UNUSED(contact)
    Q_UNUSED(logoId)
    Q_UNUSED(id)
    return false;
}

bool Database::bankdel(int id)
{
    Q_UNUSED(id)
    return false;
}

QStringList Database::bankinfo(int id)
{
    Q_UNUSED(id)
    return QStringList();
}

QStringList Database::banklist()
{
    return QStringList();
}

QStringList Database::bankaddlist(const QString &bankName)
{
    Q_UNUSED(bankName)
    return QStringList();
}

int Database::bankaddidinfo(const QString &address)
{
    Q_UNUSED(address)
    return 0;
}

QString Database::bankaddtxtinfo(int id)
{
    Q_UNUSED(id)
    return QString();
}

bool Database::banklogo(QLabel *label, int id)
{
    Q_UNUSED(label)
    Q_UNUSED(id)
    return false;
}

int Database::logoadd(QLabel *label, const QString &desc)
{
    Q_UNUSED(label)
    Q_UNUSED(desc)
    return -1;
}

bool Database::logomodify(QLabel *label, const QString &desc, int id)
{
    Q_UNUSED(label)
    Q_UNUSED(desc)
    Q_UNUSED(id)
    return false;
}
