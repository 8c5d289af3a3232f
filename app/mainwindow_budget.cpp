// The Budget menu: editing a year's budget, and the budget report on a page
// of its own beside the statistics, with its chart on the Chart tab.
#include "app/uimainwindow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "charts/chartpanel.h"
#include "dialogs/budgetdialog.h"
#include "reports/budgetreport.h"
#include "reports/statisticsreport.h"
#include "reports/uiselectaccount.h"
#include "support/clock.h"
#include "support/msgbox.h"

namespace {

// The budgeted and actual expenses of each month, as the chart draws them.
BudgetBars budgetBars(const BudgetReportData &data)
{
    // The last line that is a total and not income is taken as the expense total. Without one, all
    // twelve months get 0 for both budget and actual. With one, its budget and actual lists must
    // hold at least twelve values, since months 0 to 11 are read.
    BudgetBars bars;
    bars.year = data.year;
    const BudgetLine *total = nullptr;
    for (const BudgetLine &line : data.lines)
        if (line.total && !line.income)
            total = &line;
    const QStringList months = StatisticsReport::columnLabels(ReportTable::Monthly, data.year);
    for (int m = 0; m < 12; ++m) {
        bars.periods << months.at(m);
        bars.budget << (total ? total->budget.at(m) : 0);
        bars.actual << (total ? total->actual.at(m) : 0);
    }
    return bars;
}

} // namespace

// Builds the Budget menu, inserted before Help with Ctrl+B for editing. It then builds the report
// page, with a year box, an accounts button, the chosen accounts label, an edit button and a text
// browser. The page is appended to `sWidget_report`, so it sits after the pages already there.
void MainWindow::setupBudget()
{
    menuBudget = new QMenu(tr("&Budget"), this);
    menuBudget->setObjectName(QStringLiteral("menuBudget"));
    actionEdit_Budget = new QAction(tr("Edit Budget..."), this);
    actionEdit_Budget->setObjectName(QStringLiteral("actionEdit_Budget"));
    actionEdit_Budget->setShortcut(QKeySequence(QStringLiteral("Ctrl+B")));
    actionBudget_Report = new QAction(tr("Budget Report..."), this);
    actionBudget_Report->setObjectName(QStringLiteral("actionBudget_Report"));
    menuBudget->addAction(actionEdit_Budget);
    menuBudget->addAction(actionBudget_Report);
    menuBar()->insertMenu(menuHelp->menuAction(), menuBudget);
    connect(actionEdit_Budget, &QAction::triggered, this, &MainWindow::doEditBudget);
    connect(actionBudget_Report, &QAction::triggered, this, &MainWindow::doBudgetReport);

    // The report's page, after the statistics' pages.
    p_budget = new QWidget;
    p_budget->setObjectName(QStringLiteral("p_budget"));
    auto *top = new QHBoxLayout;
    auto *yearLabel = new QLabel(tr("Year:"), p_budget);
    sBox_budgetReportYear = new QSpinBox(p_budget);
    sBox_budgetReportYear->setObjectName(QStringLiteral("sBox_budgetReportYear"));
    // The year box starts at the current year and accepts 1900 to 9999.
    sBox_budgetReportYear->setRange(1900, 9999);
    sBox_budgetReportYear->setValue(Clock::today().year());
    yearLabel->setBuddy(sBox_budgetReportYear);
    auto *accountsButton = new QPushButton(tr("Accounts..."), p_budget);
    accountsButton->setObjectName(QStringLiteral("pBtn_budgetAccounts"));
    auto *editButton = new QPushButton(tr("Edit Budget..."), p_budget);
    editButton->setObjectName(QStringLiteral("pBtn_budgetEdit"));
    lab_budgetAccounts = new QLabel(p_budget);
    lab_budgetAccounts->setObjectName(QStringLiteral("lab_budgetAccounts"));
    top->addWidget(yearLabel);
    top->addWidget(sBox_budgetReportYear);
    top->addWidget(accountsButton);
    top->addWidget(lab_budgetAccounts, 1);
    top->addWidget(editButton);
    tBrowse_budget = new QTextBrowser(p_budget);
    tBrowse_budget->setObjectName(QStringLiteral("tBrowse_budget"));
    auto *layout = new QVBoxLayout(p_budget);
    layout->addLayout(top);
    layout->addWidget(tBrowse_budget, 1);
    sWidget_report->addWidget(p_budget);

    // A new year recomputes the report only once a budget report has been shown. Before that, the
    // box just holds the year for the next report or edit.
    connect(sBox_budgetReportYear, &QSpinBox::valueChanged, this, [this]() {
        if (shownBudget)
            showBudgetReport();
    });
    connect(accountsButton, &QPushButton::clicked, this, &MainWindow::doBudgetReport);
    connect(editButton, &QPushButton::clicked, this, &MainWindow::doEditBudget);
}

void MainWindow::doEditBudget()
{
    if (!db.isOpen())
        return;
    if (session.isReadOnly()) {
        MsgBox::information(this, tr("Budget"), tr("\nThe book is open read-only: its budget cannot be changed."));
        return;
    }
    // The year edited is the one in the report's year box while the budget page is shown, and the
    // current year otherwise.
    const int year = sWidget_report->currentWidget() == p_budget ? sBox_budgetReportYear->value()
                                                                 : Clock::today().year();
    BudgetDialog dialog(year, this);
    // The dialog asks for actual amounts by year and receives the `ownActual` part of a freshly
    // computed report.
    dialog.setActualsSource([this](int y) {
        // Every account of the book counts (those of its first currency).
        return BudgetReport(dataBase).compute(dataBase.accnamelist().mid(1), y).ownActual;
    });
    // A saved change may be undone, so the undo actions are refreshed, and a budget report already
    // shown is recomputed with the new figures.
    connect(&dialog, &BudgetDialog::budgetChanged, this, [this]() {
        updateUndoActions();
        if (shownBudget)
            showBudgetReport();
    });
    dialog.exec();
}

void MainWindow::doBudgetReport()
{
    if (!db.isOpen())
        return;
    Selectaccount chooser(this);
    // Cancelling, or accepting with no account chosen, keeps the accounts of the last report.
    if (chooser.exec() != QDialog::Accepted || chooser.strSqlExec().isEmpty())
        return;
    budgetAccounts = chooser.strSqlExec();
    // Changing the menu tab to 2 runs `on_tBox_menu_currentChanged`, which refills the statistics
    // tree and resets `sWidget_report` to page 0. The condition avoids that when the tab is
    // already open, and the budget page is chosen only after it.
    if (tBox_menu->currentIndex() != 2)
        tBox_menu->setCurrentIndex(2);
    sWgt_main->setCurrentWidget(p_summarizing);
    tab_summarizing->setCurrentWidget(tab_text);
    sWidget_report->setCurrentWidget(p_budget);
    showBudgetReport();
}

void MainWindow::showBudgetReport()
{
    // Accounts gone since (an undo, a rename) are left out.
    QStringList accounts;
    // Each remembered account is checked against the book. The survivors replace `budgetAccounts`,
    // so a vanished account stays out of later reports too.
    for (const QString &account : std::as_const(budgetAccounts))
        if (dataBase.accpropIsexist(account))
            accounts << account;
    budgetAccounts = accounts;
    BudgetReport report(dataBase);
    const BudgetReportData data = report.compute(accounts, sBox_budgetReportYear->value());
    // The data and its table are kept for export and printing, which use `shownBudget` and
    // `shownBudgetTable` to tell whether a budget report is shown.
    shownBudget = std::make_shared<BudgetReportData>(data);
    shownBudgetTable = std::make_shared<ReportTable>(data.table());
    lab_budgetAccounts->setText(accounts.join(QStringLiteral(", ")));
    tBrowse_budget->setDocument(BudgetReport::document(data, tBrowse_budget));

    // Only the budget bars of the chart data are replaced; the statistics charts already there
    // stay.
    makeChartPanel();
    ChartData chart = chartPanel->data();
    chart.budget = budgetBars(data);
    if (chart.year == 0) {
        // No statistics drawn yet: the other charts say so for this year.
        chart.year = data.year;
        chart.currency = data.currency;
    }
    chartPanel->setData(chart);
    chartPanel->showKind(ChartPanel::Budget);
}
