// File > Export and File > Print: the ledger or search results as CSV, the
// report shown as PDF, CSV or on the printer.
#include "app/uimainwindow.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLocale>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QSaveFile>

#include "charts/chartpanel.h"
#include "models/moneydelegate.h"
#include "reports/budgetreport.h"
#include "reports/csvexport.h"
#include "reports/reportpaper.h"
#include "support/clock.h"
#include "support/msgbox.h"

namespace {

// Exports of more rows than this show their progress and can be stopped.
constexpr int kRowsWithProgress = 2000;

} // namespace

void MainWindow::setupExport()
{
    actionPrint = new QAction(tr("Print..."), this);
    actionPrint->setObjectName(QStringLiteral("actionPrint"));
    actionPrint->setShortcut(QKeySequence::Print);
    // Print is first inserted before Export, then Export is moved in front of Print. This leaves
    // the order Export, Print at Export's former place in the File menu.
    menuFile->insertAction(actionExport, actionPrint);
    // After Export.
    menuFile->removeAction(actionExport);
    menuFile->insertAction(actionPrint, actionExport);
    connect(actionPrint, &QAction::triggered, this, &MainWindow::printReport);
}

MainWindow::ExportSource MainWindow::exportSource() const
{
    // The ledger page counts only when the model has columns, that is, once a query is set. Its
    // `searchMode` tells search results from a whole ledger.
    if (sWgt_main->currentWidget() == p_acc && modelBill.columnCount() > 0)
        return modelBill.searchMode != 0 ? ExportSource::SearchResults : ExportSource::Ledger;
    // Each report page counts only while its computed table is kept, so a report page shown before
    // any computation exports nothing.
    if (sWgt_main->currentWidget() == p_summarizing) {
        if (sWidget_report->currentWidget() == p_balancesheet && shownBalanceSheet)
            return ExportSource::BalanceSheet;
        if (sWidget_report->currentWidget() == p_other && shownStatistics)
            return ExportSource::Statistics;
        if (sWidget_report->currentWidget() == p_budget && shownBudget)
            return ExportSource::Budget;
    }
    if (sWgt_main->currentWidget() == p_analysis && shownRatios)
        return ExportSource::Ratios;
    return ExportSource::Nothing;
}

void MainWindow::doExport()
{
    const ExportSource source = exportSource();
    if (source == ExportSource::Nothing) {
        MsgBox::information(this, tr("Export"),
                            tr("There is nothing to export here. Show an account's records, search results or a "
                               "report (press Statistics) first."));
        return;
    }
    // Reports can be written as PDF or CSV, while ledger records are written as CSV only.
    const bool report = source == ExportSource::Statistics || source == ExportSource::BalanceSheet
        || source == ExportSource::Ratios || source == ExportSource::Budget;
    QString filter;
    QString path = QFileDialog::getSaveFileName(
        this, tr("Export"), QString(),
        report ? tr("PDF document (*.pdf);;CSV file (*.csv)") : tr("CSV file (*.csv)"), &filter);
    if (path.isEmpty())
        return;
    // A path without suffix gets one from the chosen filter: ".pdf" when the filter names pdf,
    // ".csv" otherwise. A report path with any other suffix, such as ".txt", goes to the CSV
    // writer, since only ".pdf" picks PDF.
    if (QFileInfo(path).suffix().isEmpty())
        path += filter.contains(QLatin1String("pdf")) ? QStringLiteral(".pdf") : QStringLiteral(".csv");
    QString problem;
    bool done = false;
    if (!report)
        done = exportRecordsCsv(path, &problem);
    else if (path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        done = exportReportPdf(path, &problem);
    else
        done = exportReportCsv(path, &problem);
    // A failure that leaves `problem` empty, such as a cancelled export, shows no message.
    if (done)
        statusBar()->showMessage(tr("Exported to %1.").arg(QDir::toNativeSeparators(path)));
    else if (!problem.isEmpty())
        MsgBox::warning(this, tr("Export"), tr("Could not export to %1: %2").arg(QDir::toNativeSeparators(path),
                                                                                 problem));
}

bool MainWindow::exportRecordsCsv(const QString &path, QString *problem)
{
    problem->clear();
    // The columns as the view shows them: in their order, hidden ones left out.
    const QList<int> amounts = MoneyDelegate::amountColumns(modelBill.record());
    const QHeaderView *header = tView_dataBase->horizontalHeader();
    QList<CsvExport::Column> columns;
    for (int visual = 0; visual < header->count(); ++visual) {
        const int logical = header->logicalIndex(visual);
        if (header->isSectionHidden(logical))
            continue;
        CsvExport::Column column;
        column.section = logical;
        column.title = modelBill.headerData(logical, Qt::Horizontal).toString();
        // Amount columns and the ExchangeDate field are marked so the CSV writer can format them.
        // Every other column keeps the default kind of `CsvExport::Column`.
        if (amounts.contains(logical))
            column.kind = CsvExport::Column::Amount;
        else if (modelBill.record().fieldName(logical) == QLatin1String("ExchangeDate"))
            column.kind = CsvExport::Column::Date;
        columns << column;
    }
    // The model loads rows in batches. Without fetching them all, `rowCount` and the export would
    // cover only the rows loaded so far.
    while (modelBill.canFetchMore())
        modelBill.fetchMore();

    // `QSaveFile` writes to a temporary file and replaces the target only on `commit`, so a failed
    // or stopped export leaves any earlier file unchanged.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *problem = file.errorString();
        return false;
    }
    std::unique_ptr<QProgressDialog> progress;
    // A progress dialog appears only above 2000 rows. Without it the callback always returns true,
    // so a small export never stops.
    if (modelBill.rowCount() > kRowsWithProgress) {
        progress = std::make_unique<QProgressDialog>(tr("Exporting records..."), tr("Cancel"), 0,
                                                     modelBill.rowCount(), this);
        progress->setObjectName(QStringLiteral("exportProgress"));
        progress->setWindowModality(Qt::WindowModal);
        progress->setMinimumDuration(0);
    }
    const bool written = CsvExport::writeModel(
        file, modelBill, columns,
        [&progress](int done, int total) {
            if (!progress)
                return true;
            progress->setMaximum(total);
            progress->setValue(done);
            // Processing events lets the Cancel button be pressed while rows are written;
            // returning false asks the writer to stop.
            QApplication::processEvents();
            return !progress->wasCanceled();
        },
        problem);
    if (!written) {
        // Stopped or failed: no half file is left behind.
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        *problem = file.errorString();
        return false;
    }
    return true;
}

const ReportTable *MainWindow::shownReport() const
{
    // Maps the export source to its kept table. The two record sources and `Nothing` give null,
    // and the pointer stays valid until that report is computed again.
    switch (exportSource()) {
    case ExportSource::Statistics:
        return shownStatistics.get();
    case ExportSource::BalanceSheet:
        return shownBalanceSheet.get();
    case ExportSource::Ratios:
        return shownRatios.get();
    case ExportSource::Budget:
        return shownBudgetTable.get();
    default:
        return nullptr;
    }
}

bool MainWindow::exportReportCsv(const QString &path, QString *problem)
{
    problem->clear();
    const ReportTable *table = shownReport();
    if (!table) {
        *problem = tr("no report is shown.");
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *problem = file.errorString();
        return false;
    }
    // Same steps as for records: a failed write cancels the save file, and only a successful
    // `commit` replaces the target.
    if (!CsvExport::writeReport(file, *table, problem)) {
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        *problem = file.errorString();
        return false;
    }
    return true;
}

std::unique_ptr<ReportPaper> MainWindow::shownReportPaper()
{
    const ReportTable *table = shownReport();
    if (!table)
        return nullptr;
    ReportPaper::Heading heading;
    // The book's file name without its path and suffixes heads every paper.
    heading.book = QFileInfo(db.databaseName()).completeBaseName();
    ReportPaper::ChartPainter chart;
    if (exportSource() == ExportSource::Statistics) {
        heading.report = tr("Statistics: %1").arg(table->title);
        heading.period = QString::number(shownStatisticsYear);
        // The chart chosen on the Chart tab, drawn from the same figures.
        if (chartPanel && !chartPanel->data().isEmpty()) {
            ChartPanel *panel = chartPanel;
            const ChartPanel::Kind kind = panel->kind();
            // The kind is captured now, so the paper keeps the chart chosen at this moment even if
            // the Chart tab changes later.
            chart = [panel, kind](QPainter *painter, const QRectF &rect) { panel->render(painter, rect, kind); };
        }
    } else if (exportSource() == ExportSource::Budget) {
        heading.report = tr("Budget");
        // `shownBudget` is set here, since `exportSource` returns `Budget` only while it is.
        heading.period = QString::number(shownBudget->year);
        if (chartPanel && !chartPanel->data().budget.periods.isEmpty()) {
            ChartPanel *panel = chartPanel;
            chart = [panel](QPainter *painter, const QRectF &rect) {
                panel->render(painter, rect, ChartPanel::Budget);
            };
        }
    } else if (exportSource() == ExportSource::Ratios) {
        heading.report = tr("Financial Ratio: %1").arg(table->title);
        heading.period = QLocale().toString(Clock::today(), QLocale::ShortFormat);
    } else {
        heading.report = tr("Balance Sheet");
        heading.period = lab_datecontext->text();
        if (chartPanel && !chartPanel->data().netWorth.isEmpty()) {
            ChartPanel *panel = chartPanel;
            chart = [panel](QPainter *painter, const QRectF &rect) {
                panel->render(painter, rect, ChartPanel::NetWorth);
            };
        }
    }
    return std::make_unique<ReportPaper>(*table, heading, chart);
}

bool MainWindow::exportReportPdf(const QString &path, QString *problem)
{
    problem->clear();
    const std::unique_ptr<ReportPaper> paper = shownReportPaper();
    if (!paper) {
        *problem = tr("no report is shown.");
        return false;
    }
    // A failed write gives no detail beyond this text.
    if (!paper->writePdf(path)) {
        *problem = tr("the file could not be written.");
        return false;
    }
    return true;
}

void MainWindow::printReport()
{
    const std::unique_ptr<ReportPaper> paper = shownReportPaper();
    if (!paper) {
        MsgBox::information(this, tr("Print"), tr("There is no report to print here. Show a report (press "
                                                  "Statistics) first."));
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog preview(&printer, this);
    preview.setObjectName(QStringLiteral("printPreview"));
    // The preview emits `paintRequested` each time it needs the pages, including when printing.
    // `paper` is captured by reference and lives until this method returns, which is after `exec`.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [&paper](QPrinter *target) { paper->print(*target); });
    preview.exec();
}
