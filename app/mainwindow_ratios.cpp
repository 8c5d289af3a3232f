// The financial ratios: current ratio, asset-liability ratio and
// debt-to-income ratio, from the book or from typed amounts.
#include "app/uimainwindow.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLocale>

#include "models/moneydelegate.h"
#include "reports/ratioreport.h"
#include "reports/reportformat.h"
#include "reports/uiselectaccount.h"
#include "store/money.h"
#include "support/clock.h"
#include "support/msgbox.h"

namespace {

// What a figure shows when it can not be computed; the page says why.
const QString unknown = QStringLiteral("\u2014");

// One amount of the page: known, or the reason why it is not.
struct Figure {
    // When false, cents is not used and reason is the text the page shows instead of a ratio.
    bool known = false;
    qint64 cents = 0;
    QString reason;
    // The currencies of the accounts it was read from; empty when typed.
    QStringList currencies;
};

QString textOf(const Figure &figure)
{
    // An unknown figure shows the dash, never a zero amount.
    return figure.known ? ReportFormat::amount(figure.cents) : unknown;
}

// A typed amount gets no currencies, so whyNoRatio never compares its currency against the other
// figure.
Figure knownFigure(qint64 cents, const QStringList &currencies = {})
{
    Figure figure;
    figure.known = true;
    figure.cents = cents;
    figure.currencies = currencies;
    return figure;
}

Figure unknownFigure(const QString &reason)
{
    // known stays false and cents stays 0; only the reason is set.
    Figure figure;
    figure.reason = reason;
    return figure;
}

// A total over accounts of several currencies is no amount.
Figure fromBook(qint64 cents, const QStringList &currencies)
{
    // For example, assets found in two currencies give an unknown figure naming both; a sum over
    // zero or one currency is kept as a known figure.
    if (currencies.size() > 1)
        return unknownFigure(MainWindow::tr("Your accounts are kept in several currencies (%1); their amounts "
                                            "are not added into one figure.")
                                 .arg(currencies.join(QStringLiteral(", "))));
    return knownFigure(cents, currencies);
}

// An amount box of the page. False when it is empty: the figure is then
// computed from the book. Otherwise figure holds the typed amount (the
// locale's form or the plain one, not negative) or why it is refused.
bool typedFigure(const QLineEdit *edit, const QString &fieldName, Figure &figure)
{
    // A box holding only spaces counts as empty, so the figure comes from the book.
    const QString text = edit->text().trimmed();
    if (text.isEmpty())
        return false;
    qint64 cents = 0;
    if (!MoneyDelegate::parse(text, QLocale(), &cents)) {
        Money::Problem problem = Money::parseAmount(text, &cents);
        if (problem == Money::Problem::None)
            problem = Money::Problem::NotNumber;
        figure = unknownFigure(Money::problemText(problem, fieldName).trimmed());
    } else if (cents < 0) {
        figure = unknownFigure(Money::problemText(Money::Problem::NotPositive, fieldName).trimmed());
    } else {
        figure = knownFigure(cents);
    }
    // True also for a refused text, so the caller shows the reason instead of falling back to the
    // book.
    return true;
}

// Why no ratio can be formed of the two figures; empty when it can.
QString whyNoRatio(const Figure &first, const Figure &second)
{
    // When both figures are unknown, the first one's reason is the one shown.
    if (!first.known)
        return first.reason;
    if (!second.known)
        return second.reason;
    // Currencies are compared only when both figures come from the book. fromBook keeps at most
    // one currency on a known figure, so this compares single codes; a typed amount matches any
    // currency.
    if (!first.currencies.isEmpty() && !second.currencies.isEmpty() && first.currencies != second.currencies)
        return MainWindow::tr("The two amounts are in different currencies (%1 and %2): no ratio can be formed.")
            .arg(first.currencies.join(QStringLiteral(", ")), second.currencies.join(QStringLiteral(", ")));
    return QString();
}

QString ratioText(float ratio)
{
    // The float ratio is widened to double only for formatting.
    return ReportFormat::number(static_cast<double>(ratio));
}

// The sums run in the window's thread: the window keeps answering input.
void keepResponsive(int, int)
{
    // Both progress arguments are ignored; pending events are handled between steps of the sum, so
    // the progress texts set on lab_currentratio are painted.
    QCoreApplication::processEvents();
}

// Last year's income or expenditure over the accounts the user chooses.
// False when the chooser is cancelled.
bool lastYearFigure(MainWindow &w, ReportRow::Section section, Figure &figure)
{
    Selectaccount chooser(&w);
    chooser.setWindowTitle(MainWindow::tr("Last year's cash flow accounts"));
    // Cancelling shows an error and returns false; the calling ratio then stops with its later
    // figures left empty.
    if (chooser.exec() != QDialog::Accepted) {
        MsgBox::critical(&w, MainWindow::tr("Select Account"),
                         MainWindow::tr("\nDid not select any account will not be of statistical ..."));
        return false;
    }
    RatioReport report(w.dataBase, &w.log);
    const QStringList accounts = chooser.strSqlExec();
    // Today's date is the reference from which the report takes last year.
    const qint64 total = report.lastYearTotal(accounts, section, Clock::today(), keepResponsive);
    // Accounts chosen in several currencies give an unknown figure instead of a mixed total.
    figure = fromBook(total, report.currenciesOf(accounts));
    return true;
}

// Every figure of the page is computed for the ratio shown: nothing of an
// earlier calculation or another ratio stays, nor is exported.
void clearFigures(MainWindow &w)
{
    // Only the values are cleared; the captions set for the chosen ratio stay.
    w.lab_totalass_2->clear();
    w.lab_expense_2->clear();
    w.lab_cr_2->clear();
    // With the shared table released, File > Export and File > Print have nothing from the page
    // until keepShownRatio runs again.
    w.shownRatios.reset();
}

// A caption of the page without its colon: "Total assets:" is "Total assets".
QString captionOf(const QLabel *label)
{
    // For example "Current ratio :" loses its colon and then its trailing space, giving "Current
    // ratio".
    QString caption = label->text().trimmed();
    if (caption.endsWith(QLatin1Char(':')))
        caption.chop(1);
    return caption.trimmed();
}

// What the page shows as a report for File > Export and File > Print: the
// two amounts and the ratio under the page's captions. A figure that is not
// known has no value; the ratio is there when it could be formed.
void keepShownRatio(MainWindow &w, RatioValue::Kind kind, const Figure &first, const Figure &second,
                    const RatioValue *value)
{
    // Each call builds a new table; assigning it to shownRatios releases the one shown before.
    auto table = std::make_shared<ReportTable>();
    table->title = captionOf(w.lab_cr);
    table->columnLabels << MainWindow::tr("Value");
    auto amountRow = [&table](const QLabel *caption, const Figure &figure) {
        ReportRow row;
        row.label = captionOf(caption);
        // An unknown figure still gets its row, under its caption, but with no cell.
        if (figure.known) {
            row.cells << figure.cents;
            row.currency = figure.currencies.value(0);
            // The table lists each distinct currency once, in the order the rows bring them.
            if (!row.currency.isEmpty() && !table->currencies.contains(row.currency))
                table->currencies << row.currency;
        }
        table->rows << row;
    };
    amountRow(w.lab_totalass, first);
    amountRow(w.lab_expense, second);
    ReportRow ratio;
    // The ratio row is the table's grand total and is labelled with the page's ratio caption.
    ratio.kind = ReportRow::GrandTotal;
    ratio.label = table->title;
    // Only the current ratio is counted in months, matching the " (Month)" shown next to it on the
    // page.
    if (kind == RatioValue::Current)
        ratio.label += MainWindow::tr(" (Month)");
    // Without a value, or with an undefined one, the ratio row has no text.
    if (value && value->defined)
        ratio.texts << ratioText(value->ratio);
    table->rows << ratio;
    w.shownRatios = table;
}

} // namespace

void MainWindow::on_tView_analmenu_clicked(const QModelIndex &index)
{
    // The menu lists the ratios in the opposite order of their modes: an
    // item named after a ratio selects that ratio.
    const QString text = index.data().toString();
    // An item whose text names none of the three ratios falls back to its row number; a row above
    // 2 reaches default and changes nothing on the page.
    int row = index.row();
    if (text == tr("Current ratio"))
        row = 0;
    else if (text == tr("Asset liability ratio"))
        row = 1;
    else if (text == tr("Debt to Income ratio"))
        row = 2;
    switch (row) {
    case 0:
        // ratioMode tells on_pBtn_calculate_clicked which calculation to run.
        ratioMode = 0;
        lab_currentratio->setText(tr("This calculation requires two sources of data: Total assets and last year's "
                                     "cash flow statement"));
        lab_tip->setText(tr("If there is no cash flow last year's accounts, enter last year's total expenditure in "
                            "the <Annual Expenditure> text box. If you have cash flow last year's accounts, leave "
                            "the box empty: the expenditure is then computed from the accounts you choose."));
        lab_totalass->setText(tr("Total assets:"));
        lab_expense->setText(tr("Annual expenditure:"));
        lab_cr->setText(tr("Current ratio :"));
        break;
    case 1:
        ratioMode = 1;
        lab_currentratio->setText(tr("This calculation requires:Debit and Credit account."));
        lab_tip->setText(tr("If there is no Debit and Credit accounts, enter your total debit in the <Total debit> "
                            "text box. If you have Debit and Credit accounts, leave the box empty: the debit is "
                            "then computed from your accounts."));
        lab_totalass->setText(tr("Total assets:"));
        lab_expense->setText(tr("Total debit:"));
        lab_cr->setText(tr("Asset liability ratio :"));
        break;
    case 2:
        ratioMode = 2;
        lab_currentratio->setText(tr("This calculation requires:last year's cash flow statement."));
        lab_tip->setText(tr("If there is no cash flow last year's accounts, enter last year's total income in the "
                            "<Annual income> text box. If you have cash flow last year's accounts, leave the box "
                            "empty: the income is then computed from the accounts you choose."));
        // In this mode the first amount label holds the debt and the second the income, so the
        // same labels serve all three ratios.
        lab_totalass->setText(tr("Total debit:"));
        lab_expense->setText(tr("Annual income:"));
        lab_cr->setText(tr("Debt to Income ratio:"));
        break;
    default:
        return;
    }
    // Clearing after the captions change keeps another ratio's figures from being shown or
    // exported under the new captions.
    clearFigures(*this);
    sWidget_analysis->setCurrentIndex(0);
}

void MainWindow::on_pBtn_calculate_clicked()
{
    // A mode outside 0 to 2 does nothing.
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
    // Cleared first, so a cancelled chooser or a refused figure leaves nothing from an earlier
    // calculation on the page.
    clearFigures(*this);
    RatioReport report(dataBase, &log);
    lab_currentratio->setText(
        tr("Start calculating your total assets(Does not include funds of  Debit and Credit accounts)..."));
    QStringList currencies;
    // totalAssets fills currencies with the currencies of the accounts it summed; fromBook uses
    // them to refuse a mixed total.
    const qint64 assetCents = report.totalAssets(keepResponsive, &currencies);
    const Figure assets = fromBook(assetCents, currencies);
    lab_totalass_2->setText(textOf(assets));

    lab_currentratio->setText(tr("Calculate last year's cash flow statement ..."));
    Figure expenditure;
    // A typed expenditure wins; only an empty box opens the account chooser. If the chooser is
    // cancelled, the assets stay shown, and the expenditure, the ratio and the export table stay
    // empty.
    if (!typedFigure(lEdit_annelexp, tr("Annual expenditure"), expenditure)
        && !lastYearFigure(*this, ReportRow::Expense, expenditure))
        return;
    lab_expense_2->setText(textOf(expenditure));

    const QString why = whyNoRatio(assets, expenditure);
    // The reason replaces the ratio, and the known amounts are still kept for export.
    if (!why.isEmpty()) {
        lab_cr_2->setText(unknown);
        lab_currentratio->setText(why);
        keepShownRatio(*this, RatioValue::Current, assets, expenditure, nullptr);
        return;
    }
    const RatioValue value = RatioReport::currentRatio(assets.cents, expenditure.cents);
    // The report is kept before the defined check, so an undefined ratio still exports both
    // amounts with an empty ratio row.
    keepShownRatio(*this, RatioValue::Current, assets, expenditure, &value);
    // The page reports an undefined value as an expenditure of 0.
    if (!value.defined) {
        lab_cr_2->setText(unknown);
        lab_currentratio->setText(tr("The annual expenditure is 0, so the current ratio can not be calculated. "
                                     "Enter last year's total expenditure in the <Annual Expenditure> text box, "
                                     "or record last year's expenses in your accounts and leave the box empty."));
        return;
    }
    lab_currentratio->setText(
        tr("Your liquid assets can afford the cost of %1 months,The data is only for reference!")
            .arg(ratioText(value.ratio)));
    // The ratio is followed by " (Month)", the same suffix as the exported row label.
    lab_cr_2->setText(ratioText(value.ratio) + tr(" (Month)"));
}

void MainWindow::assetliabilityratio()
{
    clearFigures(*this);
    RatioReport report(dataBase, &log);
    lab_currentratio->setText(
        tr("Start calculating your total assets(Does not include funds of  Debit and Credit accounts)..."));
    QStringList currencies;
    const qint64 assetCents = report.totalAssets(keepResponsive, &currencies);
    const Figure assets = fromBook(assetCents, currencies);
    lab_totalass_2->setText(textOf(assets));

    lab_currentratio->setText(tr("Calculate total debit ..."));
    Figure debt;
    // Without a typed debit the debt is always summed from the book; no chooser is involved, so
    // this ratio never stops early.
    if (!typedFigure(lEdit_totaldebit, tr("Total debit"), debt)) {
        const qint64 debtCents = report.totalDebt(keepResponsive, &currencies);
        debt = fromBook(debtCents, currencies);
    }
    lab_expense_2->setText(textOf(debt));

    const QString why = whyNoRatio(assets, debt);
    if (!why.isEmpty()) {
        lab_cr_2->setText(unknown);
        lab_currentratio->setText(why);
        keepShownRatio(*this, RatioValue::AssetLiability, assets, debt, nullptr);
        return;
    }
    const RatioValue value = RatioReport::assetLiabilityRatio(assets.cents, debt.cents);
    keepShownRatio(*this, RatioValue::AssetLiability, assets, debt, &value);
    // The page reports an undefined value as total assets of 0.
    if (!value.defined) {
        lab_cr_2->setText(unknown);
        lab_currentratio->setText(tr("The total assets are 0, so the asset liability ratio can not be calculated. "
                                     "Record the balances of your cash, passbook, bank card or other accounts "
                                     "first."));
        return;
    }
    lab_currentratio->setText(tr("This value is smaller the better, I hope you at a later date where the value "
                                 "decreased. This also means that every dollar you have %1 debt")
                                  .arg(ratioText(value.ratio)));
    // Unlike the current ratio, this value is shown without a unit.
    lab_cr_2->setText(ratioText(value.ratio));
}

void MainWindow::debttoIncomeratio()
{
    clearFigures(*this);
    RatioReport report(dataBase, &log);
    lab_currentratio->setText(tr("Start calculating your total debit..."));
    Figure debt;
    // This reads the same Total debit box as the asset liability ratio, so a typed debt serves
    // both ratios.
    if (!typedFigure(lEdit_totaldebit, tr("Total debit"), debt)) {
        QStringList currencies;
        const qint64 debtCents = report.totalDebt(keepResponsive, &currencies);
        debt = fromBook(debtCents, currencies);
    }
    lab_totalass_2->setText(textOf(debt));

    lab_currentratio->setText(tr("Calculate Annual Income ..."));
    Figure income;
    // The income is found the same way as the current ratio's expenditure: the typed amount first,
    // otherwise the chooser, and a cancel stops here with only the debt shown.
    if (!typedFigure(lEdit_annualincome, tr("Annual income"), income)
        && !lastYearFigure(*this, ReportRow::Income, income))
        return;
    lab_expense_2->setText(textOf(income));

    const QString why = whyNoRatio(debt, income);
    if (!why.isEmpty()) {
        lab_cr_2->setText(unknown);
        lab_currentratio->setText(why);
        keepShownRatio(*this, RatioValue::DebtToIncome, debt, income, nullptr);
        return;
    }
    const RatioValue value = RatioReport::debtToIncomeRatio(debt.cents, income.cents);
    keepShownRatio(*this, RatioValue::DebtToIncome, debt, income, &value);
    // The page reports an undefined value as an annual income of 0.
    if (!value.defined) {
        lab_cr_2->setText(unknown);
        lab_currentratio->setText(tr("The annual income is 0, so the debt to income ratio can not be calculated. "
                                     "Enter last year's total income in the <Annual income> text box, or record "
                                     "last year's income in your accounts and leave the box empty."));
        return;
    }
    // The cut is strict: a ratio of exactly 0.3 gets the second message.
    if (value.ratio < 0.3)
        lab_currentratio->setText(tr("Ratio is less than 0.3 means that your income enough to repay. When "
                                     "necessary, you can afford more debt!"));
    else
        lab_currentratio->setText(tr("Ratio greater than 0.3 means that your ability to repay debt less!"));
    lab_cr_2->setText(ratioText(value.ratio));
}
