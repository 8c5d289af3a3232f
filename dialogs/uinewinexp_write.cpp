// The transaction dialog's writes: the record with its partner in another
// account (a linked pair) and its shop and card-slip records, all or nothing.
#include "dialogs/uinewinexp.h"
#include "store/undohistory.h"

#include <QLocale>
#include <QSettings>

#include "store/money.h"
#include "support/apppaths.h"
#include "support/msgbox.h"

namespace {

const QString dateFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

// A checked amount in the plain form the store binds ("12.5" for "2,500.00"
// typed in English or "2.500,00" in German); an empty optional one is 0.
QString amountText(const QString &typed)
{
    if (typed.trimmed().isEmpty())
        return QStringLiteral("0");
    qint64 cents = 0;
    return Money::parseTypedAmount(typed, &cents) == Money::Problem::None ? Money::centsText(cents) : typed;
}

// A checked rate in the plain form, the locale's decimal sign turned into a
// point; an empty one is 0.
QString rateText(const QString &typed)
{
    QString text = typed.trimmed();
    if (text.isEmpty())
        return QStringLiteral("0");
    const QString point = QLocale().decimalPoint();
    if (point != QLatin1String(".") && !text.contains(QLatin1Char('.')))
        text.replace(point, QStringLiteral("."));
    return text;
}

} // namespace

bool NewInExp::buildRecordList(bool forUpdate)
{
    recordList.clear();
    shopList.clear();
    cardSlipList.clear();

    const int layout = Database::layoutOf(accType);
    if (accType > 5 || layout < 0)
        return false;

    // The category is the entry's ID; its sign gives the side.
    const QString categoryId = QString::number(cBox_itemOfInExp->currentData().toInt());
    bool income = cBox_itemOfInExp->currentText().startsWith(QLatin1Char('+'));
    // A record opened for a change stays on its side (income or expense)
    // while its category is left as loaded: a transfer's income row keeps
    // its income although "Transfer" is listed as an expense action.
    if (mode == 1 && loadedCategoryIndex >= 0 && cBox_itemOfInExp->currentIndex() == loadedCategoryIndex)
        income = loadedIncome;

    const QString money = amountText(lEdit_money->text());
    const QString zero = QStringLiteral("0");
    const QString one = QStringLiteral("1");
    const QString unknown = tr("Unknown");
    const QString purchase = QString::number(purchaseTypeId);
    const QString swipe = QString::number(swipeTypeId);

    // The capital source counts only while the user can choose it. A change
    // never moves the record's link, so it keeps the stored source columns.
    QString source = cBox_contributive->isEnabled() ? cBox_contributive->currentText().trimmed() : QString();
    QString transferredTo = source;
    if (forUpdate) {
        source = recordInfo.value(9);
        transferredTo = recordInfo.value(17);
    }

    const QString noteIn = tr("save money to") + accName;
    const QString noteOut = accName + tr("withdraw cash");
    const QString note = (layout == 4) != income ? noteIn : noteOut;

    recordList << dEdit_exchangeDate->dateTime().toString(dateFormat) << categoryId << (income ? money : zero)
               << (income ? zero : money);

    switch (layout) {
    case 0:
        recordList << zero << zero << lEdit_nameOfCommodity->text() << QString() << QString() << QString()
                   << lEdit_amount->text() << unknown << cBox_contributive->currentText() << QString()
                   << lEdit_Operator->text() << lEdit_shareIn->text() << lEdit_Operator->text() << QString()
                   << lEdit_purpose->text() << QString();
        break;
    case 1:
        recordList << zero << zero << accName << lEdit_nameOfCommodity->text() << accName << source << one
                   << unknown << dataBase.accperson(accName) << QString() << lEdit_amount->text()
                   << lEdit_shareIn->text() << lEdit_Operator->text() << accName << note << unknown;
        break;
    case 2:
        recordList << amountText(lEdit_amount->text()) << amountText(lEdit_amount->text()) << accName << accName
                   << lEdit_nameOfCommodity->text() << source << one << lEdit_shareIn->text()
                   << dataBase.accperson(accName) << QString() << lEdit_Operator->text() << QString()
                   << lEdit_Operator->text() << transferredTo << note << lEdit_purpose->text();
        break;
    default:
        recordList << rateText(lEdit_amount->text()) << rateText(lEdit_amount->text()) << accName << accName
                   << accName << source
                   << one << unknown << dataBase.accperson(accName) << lEdit_purpose->text() << unknown
                   << QString() << unknown << accName << note << unknown;
        break;
    }
    recordList << lEdit_description->text() << purchase << swipe;
    return true;
}

void NewInExp::buildShopList(int id)
{
    shopList = {lEdit_tName->text(),         lEdit_Owner->text(),    lEdit_Add->text(),
                cBox_Credit->currentText(),  lEdit_Tel->text(),      lEdit_Employee->text(),
                cBox_AttitudeOfService->currentText(), lEdit_Appraise->text(), lEdit_ScopeOfBusiness->text(),
                accName,                     QString::number(id)};
}

void NewInExp::buildCardSlipList(int id)
{
    cardSlipList = {lEdit_MerchantName->text(), lEdit_TerminalID->text(), lEdit_Bank->text(),
                    lEdit_MerchantNO->text(),   lEdit_TransType->text(),  lEdit_ValidData->text(),
                    lEdit_ItemNO->text(),       lEdit_SerialNO->text(),   lEdit_BatchNO->text(),
                    lEdit_AuthNO->text(),       accName,                  QString::number(id)};
}

namespace {

// Whether the question about an empty capital source was asked in this run.
bool &standaloneAsked()
{
    static bool asked = false;
    return asked;
}

const QString askStandaloneKey = QStringLiteral("Record/AskEmptyCapitalSource");

} // namespace

void NewInExp::forgetAskedQuestions()
{
    standaloneAsked() = false;
}

int NewInExp::confirmStandalone()
{
    // The question is about a source the user left empty; a source that the
    // chosen action does not offer is not asked about. It comes once per run
    // at most, and never again once the user said so.
    if (Database::layoutOf(accType) == 0 || !cBox_contributive->isEnabled() || standaloneAsked())
        return 0;
    QSettings settings(AppPaths::configPath(), QSettings::IniFormat);
    if (!settings.value(askStandaloneKey, true).toBool())
        return 0;
    standaloneAsked() = true;
    bool dontAsk = false;
    const QMessageBox::StandardButton answer = MsgBox::warningWithCheckBox(
        this, tr("Information"),
        tr("\nCapital Source for the empty is not recommended to continue, whether to continue?"),
        tr("Don't ask again"), &dontAsk, QMessageBox::Yes | QMessageBox::No);
    if (dontAsk)
        settings.setValue(askStandaloneKey, false);
    if (answer == QMessageBox::No) {
        cBox_contributive->setFocus();
        return 6;
    }
    return answer == QMessageBox::Yes ? 0 : 1;
}

bool NewInExp::writeRecord(int ownId, const QString &source)
{
    if (source.isEmpty()) {
        recordList << accName << QStringLiteral("-1");
        return dataBase.insertshort(accName, accType, recordList);
    }
    const int partnerId = dataBase.accnextid(source);
    if (partnerId < 0)
        return false;
    recordList << source << QString::number(partnerId);
    if (!dataBase.insertshort(accName, accType, recordList))
        return false;
    // The partner books the amount on the other side, except between
    // debit-credit records, and links back to the row just written.
    QStringList partner = recordList;
    const int layout = Database::layoutOf(accType);
    if (layout != 4)
        partner.swapItemsAt(2, 3);
    partner[23] = accName;
    partner[24] = QString::number(ownId);
    // The fee is paid once, by the record it was typed on; the interest
    // rate of a debit-credit record is no charge either.
    partner[5] = QStringLiteral("0");
    return dataBase.insertshort(source, dataBase.acctypeId(source), partner);
}

int NewInExp::writeSideRecords(int id)
{
    int code = 0;
    if (purchaseTypeId != 9) {
        buildShopList(id);
        if (!dataBase.insert(shopList))
            return 3;
        code = 2;
    }
    if (swipeTypeId == 3) {
        buildCardSlipList(id);
        if (!dataBase.insert(cardSlipList))
            return 5;
        code = 4;
    }
    return code;
}

int NewInExp::replaceSideRecords(int id)
{
    bool ok = false;
    if (purchaseTypeId != 9) {
        buildShopList(id);
        ok = dataBase.delIsps(accName, accType, id, 0) ? dataBase.update(shopList) : dataBase.insert(shopList);
    } else {
        ok = dataBase.del(accName, id, 0);
    }
    if (!ok)
        return 3;
    if (swipeTypeId == 3) {
        buildCardSlipList(id);
        ok = dataBase.delIsps(accName, accType, id, 1) ? dataBase.update(cardSlipList) : dataBase.insert(cardSlipList);
    } else {
        ok = dataBase.del(accName, id, 1);
    }
    return ok ? 4 : 5;
}

int NewInExp::insert()
{
    Database::forgetFailure();
    if (!buildRecordList(false))
        return 1;
    const QString source = Database::layoutOf(accType) == 0 ? QString() : recordList.at(9);
    // A partner the record cannot link to was marked by the checks already.
    if (!source.isEmpty() && (dataBase.acctypeId(source) == 4 || source == accName))
        return 6;
    const int agreed = source.isEmpty() ? confirmStandalone() : 0;
    if (agreed != 0)
        return agreed;

    // The record, its partner and its side records are one write: whatever
    // fails, the book stays as it was, so saving again cannot write the
    // record a second time.
    UndoStep write(tr("New record in %1").arg(accName));
    if (!write.isActive())
        return 1;
    const int ownId = dataBase.accnextid(accName);
    if (ownId < 0 || !writeRecord(ownId, source))
        return 1;
    const int code = writeSideRecords(ownId);
    if (code == 3 || code == 5)
        return code;
    if (!write.commit())
        return 1;
    ++added;
    return code;
}

int NewInExp::update()
{
    Database::forgetFailure();
    if (!buildRecordList(true))
        return 1;
    // The change and the side records together, as for a new record.
    UndoStep write(tr("Modify record in %1").arg(accName));
    if (!write.isActive() || !dataBase.update(accName, accType, recordId, recordList))
        return 1;
    const int code = replaceSideRecords(recordId);
    if (code == 3 || code == 5)
        return code;
    return write.commit() ? code : 1;
}

