// The financial ratios: current ratio, asset-liability ratio and
// debt-to-income ratio, from the book or from typed amounts.
#include "app/uimainwindow.h"

#include <QCoreApplication>

#include "support/clock.h"
#include "support/msgbox.h"
#include "reports/ratioreport.h"
#include "reports/reportformat.h"
#include "reports/uiselectaccount.h"
#include "store/money.h"

namespace {

// "-1" (blanks around it allowed) asks for the amount to be computed.
bool asksComputed(const QLineEdit *edit)
{
    return edit->text().trimmed() == QLatin1String("-1");
}

// A typed amount in cents; text that is not a number is 0, amounts beyond
// the largest the program holds are held at it.
qint64 typedAmount(const QLineEdit *edit)
{
    const double largest = Money::fromCents(Money::maxCents);
    return Money::toCents(qBound(-largest, edit->text().trimmed().toDouble(), largest));
}

QString ratioText(float ratio)
{
    return ReportFormat::number(static_cast<double>(ratio));
}

// The sums run in the window's thread: the window keeps answering input.
void keepResponsive(int, int)
{
    QCoreApplication::processEvents();
}

// Last year's income or expenditure over the accounts the user chooses.
// False when the chooser is cancelled.
bool lastYearTotal(MainWindow &w, ReportRow::Section section, qint64 &total)
{
    Selectaccount chooser(&w);
    chooser.setWindowTitle(MainWindow::tr("Last year's cash flow accounts"));
    if (chooser.exec() != QDialog::Accepted) {
        MsgBox::critical(&w, MainWindow::tr("Select Account"),
                         MainWindow::tr("\nDid not select any account will not be of statistical ..."));
        return false;
    }
    RatioReport report(w.dataBase, &w.log);
    total = report.lastYearTotal(chooser.strSqlExec(), section, Clock::today(), keepResponsive);
    return true;
}

} // namespace

void MainWindow::on_tView_analmenu_clicked(const QModelIndex &index)
{
    // The menu lists the ratios in the opposite order of their modes: an
    // item named after a ratio selects that ratio.
    const QString text = index.data().toString();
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
    sWidget_analysis->setCurrentIndex(0);
}

void MainWindow::on_pBtn_calculate_clicked()
{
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
    RatioReport report(dataBase, &log);
    lab_currentratio->setText(
        tr("Start calculating your total assets(Does not include funds of  Debit and Credit accounts)..."));
    const qint64 assets = report.totalAssets(keepResponsive);
    lab_totalass_2->setText(ReportFormat::amount(assets));

    lab_currentratio->setText(tr("Calculate last year's cash flow statement ..."));
    qint64 expenditure = 0;
    if (asksComputed(lEdit_annelexp)) {
        if (!lastYearTotal(*this, ReportRow::Expense, expenditure))
            return;
    } else {
        expenditure = typedAmount(lEdit_annelexp);
    }
    lab_expense_2->setText(ReportFormat::amount(expenditure));

    const RatioValue value = RatioReport::currentRatio(assets, expenditure);
    if (!value.defined) {
        lab_cr_2->setText(QStringLiteral("-"));
        lab_currentratio->setText(tr("The annual expenditure is 0, so the current ratio can not be calculated. "
                                     "Enter last year's total expenditure in the <Annual Expenditure> text box, "
                                     "or record last year's expenses in your accounts and leave -1 there."));
        return;
    }
    lab_currentratio->setText(
        tr("Your liquid assets can afford the cost of %1 months,The data is only for reference!")
            .arg(ratioText(value.ratio)));
    lab_cr_2->setText(ratioText(value.ratio) + tr(" (Month)"));
}

void MainWindow::assetliabilityratio()
{
    RatioReport report(dataBase, &log);
    lab_currentratio->setText(
        tr("Start calculating your total assets(Does not include funds of  Debit and Credit accounts)..."));
    const qint64 assets = report.totalAssets(keepResponsive);
    lab_totalass_2->setText(ReportFormat::amount(assets));

    lab_currentratio->setText(tr("Calculate total debit ..."));
    const qint64 debt = asksComputed(lEdit_totaldebit) ? report.totalDebt(keepResponsive)
                                                        : typedAmount(lEdit_totaldebit);
    lab_expense_2->setText(ReportFormat::amount(debt));

    const RatioValue value = RatioReport::assetLiabilityRatio(assets, debt);
    if (!value.defined) {
        lab_cr_2->setText(QStringLiteral("-"));
        lab_currentratio->setText(tr("The total assets are 0, so the asset liability ratio can not be calculated. "
                                     "Record the balances of your cash, passbook, bank card or other accounts "
                                     "first."));
        return;
    }
    lab_currentratio->setText(tr("This value is smaller the better, I hope you at a later date where the value "
                                 "decreased. This also means that every dollar you have %1 debt")
                                  .arg(ratioText(value.ratio)));
    lab_cr_2->setText(ratioText(value.ratio));
}

void MainWindow::debttoIncomeratio()
{
    RatioReport report(dataBase, &log);
    lab_currentratio->setText(tr("Start calculating your total debit..."));
    const qint64 debt = asksComputed(lEdit_totaldebit) ? report.totalDebt(keepResponsive)
                                                        : typedAmount(lEdit_totaldebit);
    lab_totalass_2->setText(ReportFormat::amount(debt));

    lab_currentratio->setText(tr("Calculate Annual Income ..."));
    qint64 income = 0;
    if (asksComputed(lEdit_annualincome)) {
        if (!lastYearTotal(*this, ReportRow::Income, income))
            return;
    } else {
        income = typedAmount(lEdit_annualincome);
    }
    lab_expense_2->setText(ReportFormat::amount(income));

    const RatioValue value = RatioReport::debtToIncomeRatio(debt, income);
    if (!value.defined) {
        lab_cr_2->setText(QStringLiteral("-"));
        lab_currentratio->setText(tr("The annual income is 0, so the debt to income ratio can not be calculated. "
                                     "Enter last year's total income in the <Annual income> text box, or record "
                                     "last year's income in your accounts and leave -1 there."));
        return;
    }
    if (value.ratio < 0.3)
        lab_currentratio->setText(tr("Ratio is less than 0.3 means that your income enough to repay. When "
                                     "necessary, you can afford more debt!"));
    else
        lab_currentratio->setText(tr("Ratio greater than 0.3 means that your ability to repay debt less!"));
    lab_cr_2->setText(ratioText(value.ratio));
}
