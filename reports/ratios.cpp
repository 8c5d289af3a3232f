// The financial ratios: current ratio, asset-liability ratio and
// debt-to-income ratio, from the book or from typed amounts.
#include "app/uimainwindow.h"

#include <QCoreApplication>

#include "app/clock.h"
#include "app/msgbox.h"
#include "reports/reportformat.h"
#include "reports/uiselectaccount.h"

namespace {

// "-1" (blanks around it allowed) asks for the amount to be computed.
bool asksComputed(const QLineEdit *edit)
{
    // Only the text "-1" after trimming matches; "-1.0" or "- 1" count as typed amounts.
    return edit->text().trimmed() == QLatin1String("-1");
}

double typedAmount(const QLineEdit *edit)
{
    // Text that does not parse as a number gives 0, which the callers then treat as a zero
    // divisor.
    return edit->text().trimmed().toDouble();
}

// The ratios are shown and compared in single precision.
float ratioOf(double numerator, double denominator)
{
    // No guard against a zero denominator here: every caller checks its divisor first.
    return static_cast<float>(numerator / denominator);
}

QString ratioText(float ratio)
{
    return ReportFormat::number(static_cast<double>(ratio));
}

// Balances summed over the accounts of the book: the assets (every type but
// credit cards and debit-and-credit accounts) or the debts (credit cards and
// the payable side of debit-and-credit accounts).
double bookTotal(MainWindow &w, bool debts)
{
    // Unlike RatioReport, these totals are doubles in the book's own units, not cents.
    const QStringList names = w.dataBase.accnamelist();
    const QStringList types = w.dataBase.accnametypeidlist();
    double total = 0.0;
    for (int i = 0; i < qMin(names.size(), types.size()); ++i) {
        const QString &type = types.at(i);
        // Type 99 accounts are skipped before processEvents, so they never yield to the event
        // loop.
        if (type == QLatin1String("99"))
            continue;
        if (debts) {
            if (type == QLatin1String("3") || type == QLatin1String("4"))
                total += w.dataBase.accountdebt(names.at(i), type.toInt());
        } else if (type != QLatin1String("3") && type != QLatin1String("4")) {
            total += w.dataBase.readbalance(names.at(i), 0);
        }
        // Letting the event loop run after each account repaints the status label set just before
        // the call.
        QCoreApplication::processEvents();
    }
    return total;
}

// Last year's income (kind 1) or expenditure (kind 0) over the accounts the
// user chooses: the year total of the statistics' "Total income" or "Total
// expense" row. False when the chooser is cancelled.
bool lastYearTotal(MainWindow &w, int kind, double &total)
{
    Selectaccount chooser(&w);
    chooser.setWindowTitle(MainWindow::tr("Last year's cash flow accounts"));
    // A cancelled chooser shows a message and returns false; the caller then stops, leaving the
    // figures already written on the page.
    if (chooser.exec() != QDialog::Accepted) {
        MsgBox::critical(&w, MainWindow::tr("Select Account"),
                         MainWindow::tr("\nDid not select any account will not be of statistical ..."));
        return false;
    }
    const QStringList accounts = chooser.strSqlExec();
    // The previous calendar year as text; from and to span its first to its last second, matching
    // the string form staticstotal takes.
    const QString year = QString::number(Clock::today().toString(QStringLiteral("yyyy")).toInt() - 1);
    const QString from = year + QStringLiteral("-01-01 00:00:00");
    const QString to = year + QStringLiteral("-12-31 23:59:59");
    // Income categories carry a leading '+' and expense categories a '-'; entries after the marker
    // indented by four spaces are skipped.
    const QChar marker = kind == 1 ? QLatin1Char('+') : QLatin1Char('-');

    total = 0.0;
    bool sharedCounted = false;
    const QStringList categories = w.dataBase.itemofinexplist(0);
    for (const QString &entry : categories) {
        if (!entry.startsWith(marker) || entry.mid(1).startsWith(QLatin1String("    ")))
            continue;
        const QStringList action = w.dataBase.itemidaction(entry.mid(1));
        // The action list must have at least three fields, the third being the category's
        // hierarchy; shorter ones are logged and skipped.
        if (action.size() < 3) {
            w.log.debug(MainWindow::tr("category id action heriar get error"));
            continue;
        }
        const int hierarchy = Database::intOf(action.at(2));
        // The reserved categories of hierarchy 0 are one group, counted once.
        if (hierarchy == 0) {
            if (sharedCounted)
                continue;
            sharedCounted = true;
        }
        // The category's total is summed over every chosen account.
        double sum = 0.0;
        for (const QString &account : accounts)
            sum += w.dataBase.staticstotal(account, from, to, hierarchy, kind);
        // Exactly -1.0 or -2.0 is logged with its message; either way the sum is added to total.
        if (sum == -1.0)
            w.log.debug(MainWindow::tr("category id list error"));
        else if (sum == -2.0)
            w.log.debug(MainWindow::tr("accname is empty"));
        total += sum;
        QCoreApplication::processEvents();
    }
    return true;
}

} // namespace

// ratioMode, set here, is what on_pBtn_calculate_clicked reads later; the labels set here name the
// two inputs of that mode.
void MainWindow::on_tView_analmenu_clicked(const QModelIndex &index)
{
    // The menu lists the ratios in the opposite order of their modes: an
    // item named after a ratio selects that ratio.
    const QString text = index.data().toString();
    // An item whose text names a ratio chooses that mode whatever its row; any other item falls
    // back to its row, and a row beyond 2 returns without changing the page.
    int row = index.row();
    if (text == tr("Current ratio"))
        row = 0;
    else if (text == tr("Asset liability ratio"))
        row = 1;
    else if (text == tr("Debt to Income ratio"))
        row = 2;
    switch (row) {
    case 0:
        ratioMode = 0;
        lab_currentratio->setText(tr("This calculation requires two sources of data: Total assets and last year's "
                                     "cash flow statement"));
        lab_tip->setText(tr("If there is no cash flow last year's accounts,please in the <Annual Expenditure> text "
                            "box enter total amount of  last year. If you have cash flow last year's accounts, "
                            "then confirm that the value is -1."));
        lab_totalass->setText(tr("Total assets:"));
        lab_expense->setText(tr("Annual expenditure:"));
        lab_cr->setText(tr("Current ratio :"));
        break;
    case 1:
        ratioMode = 1;
        lab_currentratio->setText(tr("This calculation requires:Debit and Credit account."));
        lab_tip->setText(tr("If there is no Debit and Credit accounts, please In <Total debit> text box to enter "
                            "your amount of total debit. If you have Debit and Credit accounts, then confirm that "
                            "the value is -1."));
        lab_totalass->setText(tr("Total assets:"));
        lab_expense->setText(tr("Total debit:"));
        lab_cr->setText(tr("Asset liability ratio :"));
        break;
    case 2:
        ratioMode = 2;
        lab_currentratio->setText(tr("This calculation requires:last year's cash flow statement."));
        lab_tip->setText(tr("If there is no cash flow last year's accounts,please in the <Annual income> text box "
                            "enter total amount of  last year. If you have cash flow last year's accounts, then "
                            "confirm that the value is -1."));
        lab_totalass->setText(tr("Total debit:"));
        lab_expense->setText(tr("Annual income:"));
        lab_cr->setText(tr("Debt to Income ratio:"));
        break;
    default:
        return;
    }
    // Page 0 of the analysis stack is the calculator that the labels above describe.
    sWidget_analysis->setCurrentIndex(0);
}

void MainWindow::on_pBtn_calculate_clicked()
{
    // A ratioMode other than 0, 1 or 2 makes the button do nothing.
    switch (ratioMode) {
    case 0:
        currentratio();
        break;
    case 1:
        assetliabilityratio();
        break;
    case 2:
        debttoIncomeratio();
        break;
    default:
        break;
    }
}

void MainWindow::currentratio()
{
    // Each status text is set just before a long step, so the user sees which step is running.
    lab_currentratio->setText(
        tr("Start calculating your total assets(Does not include funds of  Debit and Credit accounts)..."));
    const double assets = bookTotal(*this, false);
    lab_totalass_2->setText(ReportFormat::number(assets));

    lab_currentratio->setText(tr("Calculate last year's cash flow statement ..."));
    double expenditure = 0.0;
    // "-1" in the expenditure box reads last year's expenses from the book through the chooser;
    // anything else is taken as the typed amount.
    if (asksComputed(lEdit_annelexp)) {
        if (!lastYearTotal(*this, 0, expenditure))
            return;
    } else {
        expenditure = typedAmount(lEdit_annelexp);
    }
    lab_expense_2->setText(ReportFormat::number(expenditure));

    // A typed 0, an unparsable entry or a book year without expenses all end here before any
    // division.
    if (expenditure == 0.0) {
        lab_cr_2->setText(QStringLiteral("-"));
        lab_currentratio->setText(tr("The annual expenditure is 0, so the current ratio can not be calculated. "
                                     "Enter last year's total expenditure in the <Annual Expenditure> text box, "
                                     "or record last year's expenses in your accounts and leave -1 there."));
        return;
    }
    // Example: assets 6000 and expenditure 12000 give a monthly 1000 and a ratio of 6 months.
    const float ratio = ratioOf(assets, expenditure / 12);
    lab_currentratio->setText(
        tr("Your liquid assets can afford the cost of %1 months,The data is only for reference!")
            .arg(ratioText(ratio)));
    lab_cr_2->setText(ratioText(ratio) + tr(" (Month)"));
}

void MainWindow::assetliabilityratio()
{
    lab_currentratio->setText(
        tr("Start calculating your total assets(Does not include funds of  Debit and Credit accounts)..."));
    const double assets = bookTotal(*this, false);
    lab_totalass_2->setText(ReportFormat::number(assets));

    lab_currentratio->setText(tr("Calculate total debit ..."));
    // The debt box follows the same rule: "-1" sums the book's debts, anything else is the typed
    // amount.
    const double debt = asksComputed(lEdit_totaldebit) ? bookTotal(*this, true) : typedAmount(lEdit_totaldebit);
    lab_expense_2->setText(ReportFormat::number(debt));

    // Assets are the divisor here, so only they need a zero check; a zero debt gives a ratio of 0.
    if (assets == 0.0) {
        lab_cr_2->setText(QStringLiteral("-"));
        lab_currentratio->setText(tr("The total assets are 0, so the asset liability ratio can not be calculated. "
                                     "Record the balances of your cash, passbook, bank card or other accounts "
                                     "first."));
        return;
    }
    // Example: debt 500 against assets 2000 gives 0.25.
    const float ratio = ratioOf(debt, assets);
    lab_currentratio->setText(tr("This value is smaller the better, I hope you at a later date where the value "
                                 "decreased. This also means that every dollar you have %1 debt")
                                  .arg(ratioText(ratio)));
    lab_cr_2->setText(ratioText(ratio));
}

void MainWindow::debttoIncomeratio()
{
    lab_currentratio->setText(tr("Start calculating your total debit..."));
    const double debt = asksComputed(lEdit_totaldebit) ? bookTotal(*this, true) : typedAmount(lEdit_totaldebit);
    lab_totalass_2->setText(ReportFormat::number(debt));

    lab_currentratio->setText(tr("Calculate Annual Income ..."));
    double income = 0.0;
    if (asksComputed(lEdit_annualincome)) {
        if (!lastYearTotal(*this, 1, income))
            return;
    } else {
        income = typedAmount(lEdit_annualincome);
    }
    lab_expense_2->setText(ReportFormat::number(income));

    if (income == 0.0) {
        lab_cr_2->setText(QStringLiteral("-"));
        lab_currentratio->setText(tr("The annual income is 0, so the debt to income ratio can not be calculated. "
                                     "Enter last year's total income in the <Annual income> text box, or record "
                                     "last year's income in your accounts and leave -1 there."));
        return;
    }
    const float ratio = ratioOf(debt, income);
    // The float ratio is compared with the double 0.3, so a ratio computed as 0.3 falls into the
    // second message.
    if (ratio < 0.3)
        lab_currentratio->setText(tr("Ratio is less than 0.3 means that your income enough to repay. When "
                                     "necessary, you can afford more debt!"));
    else
        lab_currentratio->setText(tr("Ratio greater than 0.3 means that your ability to repay debt less!"));
    lab_cr_2->setText(ratioText(ratio));
}
