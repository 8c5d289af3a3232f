#ifndef CHARTPANEL_H
#define CHARTPANEL_H

#include <QWidget>

#include "charts/chartdata.h"

class QChart;
class QChartView;
class QComboBox;
class QLabel;
class QPainter;
class QPushButton;
class QStackedWidget;

// The Chart tab: one of the charts of the statistics chosen (expenses by
// category, income and expenses per month, net worth) or of the budget report
// (budget and actual expenses per month), a friendly note when
// there is nothing to draw, and Save as PNG or SVG. The only place that knows
// how charts are drawn.
class ChartPanel : public QWidget
{
    Q_OBJECT
public:
    enum Kind { Expenses, Months, NetWorth, Budget };

    explicit ChartPanel(QWidget *parent = nullptr);

    void setData(const ChartData &data);
    const ChartData &data() const { return chartData; }

    void showKind(Kind kind);
    Kind kind() const;
    // True while the note for an empty book shows instead of a chart.
    bool showsEmptyNote() const;
    // The category whose parts the donut shows; empty for the whole year.
    QString drilledInto() const { return drilled; }
    // Shows the parts of the slice of that label, as clicking it does;
    // false when the slice has no parts.
    bool drillInto(const QString &label);
    // Back to every category.
    void drillOut();

    // The slices, bar sets or points the chart now draws, as text "label=cents"
    // (for the checks that the drawing follows the values); a dashed line's
    // label ends in " (dashed)".
    QStringList drawnValues() const;

    // Writes the chart shown to a file; false when it cannot be written.
    bool savePng(const QString &path, const QSize &size = QSize(900, 600));
    bool saveSvg(const QString &path, const QSize &size = QSize(900, 600));
    // Draws the chart of a kind into rect (for printing and PDF).
    void render(QPainter *painter, const QRectF &rect, Kind kind);

protected:
    void changeEvent(QEvent *event) override;

private:
    void rebuild();
    QChart *buildExpenses();
    QChart *buildMonths();
    QChart *buildNetWorth();
    QChart *buildBudget();
    void applyPalette(QChart *chart) const;
    static void applyPalette(QChart *chart, const QPalette &palette);
    // Draws a chart of its own of a kind; on paper always in light colours.
    void paintChart(QPainter *painter, const QRectF &rect, Kind chosen, bool paper);
    void saveChosen();
    QString amountText(qint64 cents) const;
    QString amountText(double amount) const;

    ChartData chartData;
    QString drilled;
    QComboBox *kindBox = nullptr;
    QPushButton *backButton = nullptr;
    QPushButton *saveButton = nullptr;
    QStackedWidget *stack = nullptr;
    QLabel *emptyNote = nullptr;
    QChartView *view = nullptr;
};

#endif
