/*
 * Builds a search over one account's records as condition text plus bound values. The constructor
 * loads the people, account names and account types, and the radio buttons then set the search
 * mode, the captions for the account's layout and either a single day with Before or After, any
 * date, or a period stored in periodStart and periodEnd. Pressing Find checks the account and any
 * interest rate in billing mode, runs bill(), which rebuilds condition, values and account
 * together with one value per "?" in the same order, and accepts; the other modes accept without
 * building a condition. describe() writes the values into the text only for the log.
 */
#include "dialogs/uifindaccount.h"

#include "support/clock.h"
#include "support/msgbox.h"

namespace {
const QString stampFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

// LIKE pattern that finds text anywhere, with the pattern characters of the
// text itself matched literally (escape character backslash).
QString containsPattern(const QString &text)
{
    // Example: 50%_off becomes %50\%\_off%, and a\b becomes %a\\b%, so typed wildcards match only
    // themselves.
    QString escaped;
    escaped.reserve(text.size() + 2);
    for (const QChar c : text) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_'))
            escaped += QLatin1Char('\\');
        escaped += c;
    }
    return QLatin1Char('%') + escaped + QLatin1Char('%');
}

// A number that parses but is not finite counts as a failure; value may already have been written
// then, so callers use it only on true.
bool rateValue(const QString &text, double *value)
{
    bool ok = false;
    const double rate = text.trimmed().toDouble(&ok);
    if (ok && value)
        *value = rate;
    return ok && qIsFinite(rate);
}
}

findaccount::findaccount(QWidget *parent)
    : QDialog(parent)
{
    setupUi(this);
    log.set(Logfile::File);
    personList = dataBase.accpersonlist();
    accountNames = dataBase.accnamelist();
    accountTypes = dataBase.accnametypeidlist();
    initerface();
}

void findaccount::initerface()
{
    dateTimeEdit->setDateTime(Clock::now());
    rbt_anydate->setChecked(true);
    rbt_0->setChecked(true);
    rbt_bill->setChecked(true);
    cbx_account->addItems(accountNames);
    cbx_contributive->addItems(personList);
}

void findaccount::setAccount(const QString &name)
{
    // The default flags match exactly and case-sensitively; a name that is not found leaves the
    // current selection.
    const int index = cbx_account->findText(name);
    if (index >= 0)
        cbx_account->setCurrentIndex(index);
}

void findaccount::setMode(int mode, const QString &name)
{
    lab_currentselect->setText(QStringLiteral("<b><font color =red >%1</b></font>").arg(name));
    // The page index of sWid_context is the mode itself, 0 to 3.
    sWid_context->setCurrentIndex(mode);
    findMode = mode;
}

void findaccount::on_rbt_bill_toggled(bool checked)
{
    if (checked)
        setMode(0, tr("Billing"));
}

void findaccount::on_rbt_person_toggled(bool checked)
{
    if (checked)
        setMode(1, tr("Personnel"));
}

void findaccount::on_rbt_itemofinexp_toggled(bool checked)
{
    if (checked)
        setMode(2, tr("Category"));
}

void findaccount::on_rbt_bank_toggled(bool checked)
{
    if (checked)
        setMode(3, tr("Bank"));
}

void findaccount::on_cbx_account_currentIndexChanged(int index)
{
    bool ok = false;
    // accountTypes runs parallel to the account names; an unknown index or a type that is not a
    // number returns and keeps the previous captions and labels.
    const int type = accountTypes.value(index).toInt(&ok);
    if (!ok)
        return;
    switch (Database::layoutOf(type)) {
    case 0:
        captions = QStringList{tr("Items"), tr("Description")};
        lab_contributive->setText(tr("Funder"));
        // Only the funder layout offers the fixed list of people; the others empty the combo box
        // and make it editable for free typing.
        cbx_contributive->clear();
        cbx_contributive->setEditable(false);
        cbx_contributive->addItems(personList);
        lab_sharein->setText(tr("Share of people"));
        break;
    case 1:
        captions = QStringList{tr("Trade Code"), tr("Description")};
        lab_contributive->setText(tr("Operator"));
        cbx_contributive->clear();
        cbx_contributive->setEditable(true);
        lab_sharein->setText(tr("Auditor"));
        break;
    case 2:
        captions = QStringList{tr(" Receiving Bank No."), tr("Memo")};
        lab_contributive->setText(tr("Operator"));
        cbx_contributive->clear();
        cbx_contributive->setEditable(true);
        lab_sharein->setText(tr("Transaction No."));
        break;
    case 4:
        captions = QStringList{tr("Account"), tr(" Description")};
        lab_contributive->setText(tr("Personnel"));
        cbx_contributive->clear();
        cbx_contributive->setEditable(true);
        lab_sharein->setText(tr("Interest Rate"));
        break;
    default:
        // A layout not handled here returns without refreshing the classify list.
        return;
    }
    cbx_classify->clear();
    cbx_classify->addItems(captions);
}

void findaccount::enableDateEdit()
{
    // Example: Before or After checked without any date enables the editor; checking any date
    // disables it again.
    dateTimeEdit->setEnabled(rbt_0->isChecked() && !rbt_anydate->isChecked());
}

void findaccount::on_rbt_0_toggled(bool checked)
{
    if (checked)
        enableDateEdit();
}

void findaccount::on_rbt_anydate_toggled(bool)
{
    // Any date is toggled both ways, so the editor state is refreshed on both, but only while the
    // single-day choice is active.
    if (rbt_0->isChecked())
        enableDateEdit();
}

void findaccount::setPeriod(const QDateTime &start, const QDateTime &end)
{
    periodStart = start.toString(stampFormat);
    // Stored as text in stampFormat, the same form the date clause binds.
    periodEnd = end.toString(stampFormat);
    log.debug(periodStart + QStringLiteral("----") + periodEnd);
    dateTimeEdit->setDateTime(start);
    dateTimeEdit->setEnabled(false);
}

void findaccount::on_rbt_1day_toggled(bool checked)
{
    if (!checked)
        return;
    // Unlike the other periods, this one runs from the start to the end of the current day rather
    // than back from the current moment.
    const QString today = Clock::today().toString(QStringLiteral("yyyy-MM-dd"));
    periodStart = today + QStringLiteral(" 00:00:00");
    periodEnd = today + QStringLiteral(" 23:59:59");
    dateTimeEdit->setDateTime(Clock::now());
    dateTimeEdit->setEnabled(false);
}

void findaccount::on_rbt_1week_toggled(bool checked)
{
    const QDateTime now = Clock::now();
    if (checked)
        setPeriod(now.addDays(-7), now);
}

void findaccount::on_rbt_1month_toggled(bool checked)
{
    const QDateTime now = Clock::now();
    if (checked)
        setPeriod(now.addMonths(-1), now);
}

void findaccount::on_rbt_6month_toggled(bool checked)
{
    const QDateTime now = Clock::now();
    if (checked)
        setPeriod(now.addMonths(-6), now);
}

void findaccount::on_rbt_1year_toggled(bool checked)
{
    const QDateTime now = Clock::now();
    if (checked)
        setPeriod(now.addYears(-1), now);
}

int findaccount::selectedType() const
{
    bool ok = false;
    const int type = accountTypes.value(cbx_account->currentIndex()).toInt(&ok);
    // -1 means no usable account: an empty list, a type that is not a number, or a type with no
    // layout.
    return ok && Database::layoutOf(type) >= 0 ? type : -1;
}

void findaccount::appendLike(const QString &column, const QString &text)
{
    // Every condition ends in " AND ", so the next one can follow; bill() removes or completes the
    // last one. The C++ text '\\' is a single backslash in SQL.
    condition += column + QStringLiteral("  LIKE ? ESCAPE '\\' AND ");
    values << containsPattern(text);
}

void findaccount::bill()
{
    const int type = selectedType();
    if (type < 0)
        return;
    const int layout = Database::layoutOf(type);
    const QString name = cbx_account->currentText();
    // An empty classify list gives index -1 and also selects the first column.
    const bool firstColumn = cbx_classify->currentIndex() <= 0;
    const QString freeText = lE_findcontext->text();
    const QString person = cbx_contributive->currentText();
    const QString share = lE_sharein->text();

    double rate = 0;
    // Cleared as a whole, so strSqlExec() gives empty text and no half-built query survives; Find
    // refuses such a rate before this point.
    if (layout == 4 && !share.isEmpty() && !rateValue(share, &rate)) {
        condition.clear();
        values.clear();
        account.clear();
        return;
    }

    account = name;
    // Values are cleared here, so a second call does not keep earlier values.
    condition = Database::quoteName(name) + QStringLiteral(" WHERE ");
    values.clear();

    // The interest rate is compared with an equals sign and a bound double, not as text; every
    // other field uses a LIKE condition.
    if (layout == 4) {
        if (!person.isEmpty())
            appendLike(QStringLiteral("Person"), person);
        if (!freeText.isEmpty())
            appendLike(firstColumn ? QStringLiteral("SourseOfFunds") : QStringLiteral("Description"),
                       freeText.trimmed());
        if (!share.isEmpty()) {
            condition += QStringLiteral("InterestRates=? AND ");
            values << rate;
        }
    } else {
        static const char *const firstColumns[] = {" NameOfCommodity", " TradeCode", " BankCode"};
        static const char *const personColumns[] = {" Contributive", " Operator", " Operator"};
        static const char *const shareColumns[] = {" ShareIn", " Checker", " TransactionNo"};
        // Layout 0 uses the first entry of each table, layout 1 the second and every other layout
        // the third.
        const int kind = layout == 0 ? 0 : (layout == 1 ? 1 : 2);
        if (!freeText.isEmpty())
            appendLike(firstColumn ? QLatin1String(firstColumns[kind]) : QStringLiteral(" Description"),
                       freeText.trimmed());
        if (!person.isEmpty())
            appendLike(QLatin1String(personColumns[kind]), person);
        if (!share.isEmpty())
            appendLike(QLatin1String(shareColumns[kind]), share);
    }

    // Example: with only a person given, "... WHERE Person LIKE ? ESCAPE '\' AND " loses its last
    // "AND "; with nothing given, "... WHERE " becomes "... WHERE 1 " and matches every record.
    if (rbt_0->isChecked() && rbt_anydate->isChecked()) {
        // No date condition: the field conditions alone, or every record.
        if (condition.endsWith(QLatin1String("AND ")))
            condition.chop(4);
        else
            condition += QStringLiteral("1 ");
    } else if (rbt_0->isChecked()) {
        // The bound is the chosen day's 23:59:59 for both choices, so Before includes the whole
        // day and After starts at its last second.
        const QString day = dateTimeEdit->date().toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 23:59:59");
        condition += rbt_befor->isChecked() ? QStringLiteral(" ExchangeDate  <= ? ")
                                            : QStringLiteral(" ExchangeDate  >= ? ");
        values << day;
    } else {
        condition += QStringLiteral("  ExchangeDate  BETWEEN ? AND ? ");
        // The bounds come from the last period button toggled.
        values << periodStart << periodEnd;
    }
}

QString findaccount::describe() const
{
    // Without values the text has no "?" to fill and is returned as it is.
    if (values.isEmpty())
        return condition;
    QStringList shown;
    for (const QVariant &v : values)
        shown << v.toString();
    return condition + QStringLiteral("[") + shown.join(QStringLiteral(", ")) + QLatin1Char(']');
}

void findaccount::on_pbt_find_clicked()
{
    // Only billing mode builds a condition; the other modes accept with the condition left as it
    // was.
    if (findMode == 0) {
        // A record search needs an account: say so instead of closing on nothing.
        if (selectedType() < 0) {
            MsgBox::information(this, tr("Find"), tr("\nChoose the account to search in."));
            cbx_account->setFocus();
            return;
        }
        // The rate is checked here so the user is told and kept in the dialog, rather than bill()
        // silently clearing the search.
        if (selectedType() == 4 && !lE_sharein->text().isEmpty() && !rateValue(lE_sharein->text(), nullptr)) {
            MsgBox::warning(this, tr("Find"), tr("\nThe interest rate must be a number!"));
            lE_sharein->setFocus();
            return;
        }
        bill();
    }
    accept();
}

void findaccount::on_pbt_close_clicked()
{
    close();
}
