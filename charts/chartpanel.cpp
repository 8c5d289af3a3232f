/*
 * Shows one of four charts built from a ChartData value and writes it out as an image or onto a
 * painter. setData stores the values and clears any drill-down; the kind box, the back button and
 * clicks on donut slices all lead to rebuild. rebuild either shows a note in the stack or has a
 * build function make a fresh QChart, colours it with applyPalette, swaps it into the view and
 * deletes the previous chart. Amounts arrive as whole cents and are drawn as currency units.
 * Saving and printing go through paintChart, which builds a separate chart and renders it off
 * screen so the one on screen keeps its size.
 */
#include "charts/chartpanel.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QCursor>
#include <QDateTimeAxis>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineSeries>
#include <QPainter>
#include <QPieSeries>
#include <QPieSlice>
#include <QPushButton>
#include <QStackedWidget>
#include <QSvgGenerator>
#include <QToolTip>
#include <QValueAxis>
#include <QVBoxLayout>
#include <memory>

#include "support/moneyformat.h"
#include "support/msgbox.h"

namespace {

// Series hold doubles in currency units, so 12345 cents becomes 123.45; dividing by 100.0 rather
// than 100 keeps the fraction.
double toAmount(qint64 cents)
{
    return double(cents) / 100.0;
}

// An empty list counts as all zero, so a Months chart with no periods gets the note rather than an
// empty plot.
bool allZero(const QList<qint64> &values)
{
    for (qint64 v : values)
        if (v != 0)
            return false;
    return true;
}

// Adds the series to the chart over the periods along the bottom and a value
// axis from low to high (rounded to nice numbers) on the left.
void addPeriodAxes(QChart *chart, const QList<QAbstractSeries *> &series, const QStringList &periods, double low,
                   double high)
{
    // Both axes are children of the chart, so they are freed with it when rebuild deletes the old
    // chart.
    auto *axisX = new QBarCategoryAxis(chart);
    axisX->append(periods);
    auto *axisY = new QValueAxis(chart);
    // A flat range is widened by one unit: all values zero gives low = high = 0, and the axis
    // becomes 0 to 1, since a value axis needs high above low. Callers start low and high at 0, so
    // zero is always inside the range.
    axisY->setRange(low, high > low ? high : low + 1);
    // Nice numbers may widen the range so that ticks fall on round values.
    axisY->applyNiceNumbers();
    // Axis labels show whole units without decimals; the exact amounts are in the tooltips.
    axisY->setLabelFormat(QStringLiteral("%.0f"));
    chart->addAxis(axisX, Qt::AlignBottom);
    chart->addAxis(axisY, Qt::AlignLeft);
    // Each series is added to the chart before attachAxis, because a series can only attach to an
    // axis of the chart it belongs to.
    for (QAbstractSeries *one : series) {
        chart->addSeries(one);
        one->attachAxis(axisX);
        one->attachAxis(axisY);
    }
}

} // namespace

// The order of the items must match the Kind enum, because showKind and kind() convert between the
// combo index and the enum by a plain cast.
ChartPanel::ChartPanel(QWidget *parent)
    : QWidget(parent)
{
    auto *top = new QHBoxLayout;
    kindBox = new QComboBox(this);
    kindBox->setObjectName(QStringLiteral("cBox_chartKind"));
    kindBox->addItem(tr("Expenses by category"));
    kindBox->addItem(tr("Income and expenses per month"));
    kindBox->addItem(tr("Net worth"));
    kindBox->addItem(tr("Budget and actual expenses"));
    backButton = new QPushButton(tr("All categories"), this);
    backButton->setObjectName(QStringLiteral("pBtn_chartBack"));
    // Hidden at first; rebuild shows it only while the donut is drilled into a category.
    backButton->hide();
    saveButton = new QPushButton(tr("Save Chart..."), this);
    saveButton->setObjectName(QStringLiteral("pBtn_chartSave"));
    top->addWidget(kindBox);
    top->addWidget(backButton);
    top->addStretch(1);
    top->addWidget(saveButton);

    stack = new QStackedWidget(this);
    emptyNote = new QLabel(this);
    emptyNote->setObjectName(QStringLiteral("lab_chartEmpty"));
    emptyNote->setAlignment(Qt::AlignCenter);
    emptyNote->setWordWrap(true);
    view = new QChartView(this);
    view->setRenderHint(QPainter::Antialiasing);
    // The note is page 0 and the view page 1; showsEmptyNote tells them apart by comparing the
    // current widget with emptyNote.
    stack->addWidget(emptyNote);
    stack->addWidget(view);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(top);
    layout->addWidget(stack, 1);

    // Changing the kind through showKind also emits this signal and rebuilds; setting the index
    // already shown emits nothing, so no rebuild happens then.
    connect(kindBox, &QComboBox::currentIndexChanged, this, [this]() { rebuild(); });
    connect(backButton, &QPushButton::clicked, this, &ChartPanel::drillOut);
    connect(saveButton, &QPushButton::clicked, this, &ChartPanel::saveChosen);
    // The first rebuild sees an empty ChartData, so the panel starts on the "Nothing to chart yet"
    // note.
    rebuild();
}

void ChartPanel::setData(const ChartData &data)
{
    // The drill-down is cleared because its label may not exist among the new slices.
    chartData = data;
    drilled.clear();
    rebuild();
}

void ChartPanel::showKind(Kind kind)
{
    kindBox->setCurrentIndex(int(kind));
}

ChartPanel::Kind ChartPanel::kind() const
{
    // currentIndex is -1 when the box has no current item; qMax maps that to Expenses instead of
    // an invalid Kind.
    return Kind(qMax(0, kindBox->currentIndex()));
}

bool ChartPanel::showsEmptyNote() const
{
    return stack->currentWidget() == emptyNote;
}

bool ChartPanel::drillInto(const QString &label)
{
    // Only top-level slices are searched, so the drill goes one level deep; the first slice with
    // that exact label and some parts is taken.
    for (const ChartSlice &slice : std::as_const(chartData.expenses.slices)) {
        if (slice.label == label && !slice.parts.isEmpty()) {
            drilled = label;
            rebuild();
            return true;
        }
    }
    return false;
}

void ChartPanel::drillOut()
{
    drilled.clear();
    rebuild();
}

QString ChartPanel::amountText(qint64 cents) const
{
    return MoneyFormat::withCurrency(cents, chartData.currency);
}

QString ChartPanel::amountText(double amount) const
{
    // Bar values reach the tooltips as doubles; rounding back to cents, 123.449999 gives 12345
    // instead of truncating to 12344.
    return amountText(qint64(qRound64(amount * 100.0)));
}

void ChartPanel::rebuild()
{
    const Kind shown = kind();
    backButton->setVisible(shown == Expenses && !drilled.isEmpty());
    QString note;
    // The general note is skipped for Budget so it gets its own hint; chartData.isEmpty() already
    // implies no budget periods, so the Budget branch below applies then.
    if (chartData.isEmpty() && shown != Budget)
        note = tr("Nothing to chart yet.\nAdd income and expense records, then choose the year and press "
                  "Statistics on the Report tab.");
    else if (shown == Expenses && chartData.expenses.slices.isEmpty())
        note = tr("No expenses in %1.").arg(chartData.year);
    else if (shown == Months && allZero(chartData.months.income) && allZero(chartData.months.expense))
        note = tr("No income or expenses in %1.").arg(chartData.year);
    else if (shown == NetWorth && chartData.netWorth.isEmpty())
        note = tr("No month of %1 has ended yet.").arg(chartData.year);
    else if (shown == Budget && chartData.budget.periods.isEmpty())
        note = tr("No budget report shown yet.\nChoose Budget > Budget Report.");
    // The old chart is fetched before setChart replaces it and deleted only afterwards, once the
    // view no longer uses it. When a note is shown, the old chart stays in the hidden view.
    QChart *old = view->chart();
    if (!note.isEmpty()) {
        emptyNote->setText(note);
        stack->setCurrentWidget(emptyNote);
        saveButton->setEnabled(false);
        return;
    }
    // Each build function returns a new chart that the caller owns; here the view takes it over.
    QChart *chart = shown == Expenses ? buildExpenses()
        : shown == Months             ? buildMonths()
        : shown == Budget             ? buildBudget()
                                      : buildNetWorth();
    applyPalette(chart);
    view->setChart(chart);
    // Deleting the chart also deletes its series, slices and axes, which are its children, and
    // with them the hover and click connections.
    delete old;
    stack->setCurrentWidget(view);
    saveButton->setEnabled(true);
}

QChart *ChartPanel::buildExpenses()
{
    auto *chart = new QChart;
    auto *series = new QPieSeries(chart);
    // Leaving 45% of the pie empty makes it a donut.
    series->setHoleSize(0.45);
    // Starts with the top-level slices; when drilled names a slice, its parts are drawn instead.
    // If drilled names no slice, the top level stays.
    QList<ChartSlice> slices = chartData.expenses.slices;
    QString title = tr("Expenses by category, %1").arg(chartData.year);
    for (const ChartSlice &slice : std::as_const(chartData.expenses.slices)) {
        if (slice.label == drilled) {
            slices = slice.parts;
            title = tr("%1: expenses, %2").arg(slice.label).arg(chartData.year);
        }
    }
    qint64 total = 0;
    for (const ChartSlice &slice : std::as_const(slices))
        total += slice.cents;
    for (const ChartSlice &slice : std::as_const(slices)) {
        auto *item = new QPieSlice(slice.label, toAmount(slice.cents), series);
        // Labels show only on slices of at least 1/25 (4%) of the total: of 10000 cents, slices of
        // 400 or more. Multiplying instead of dividing stays in integers, and total > 0 hides
        // every label when all slices are zero.
        item->setLabelVisible(total > 0 && slice.cents * 25 >= total);
        const QString tip = QStringLiteral("%1: %2").arg(slice.label, amountText(slice.cents));
        const bool hasParts = !slice.parts.isEmpty();
        // Capturing the raw slice pointer is bounded by the connection, which ends when the slice
        // is deleted.
        connect(item, &QPieSlice::hovered, this, [item, tip](bool on) {
            item->setExploded(on);
            if (on)
                QToolTip::showText(QCursor::pos(), tip);
            else
                QToolTip::hideText();
        });
        if (hasParts) {
            const QString label = slice.label;
            // The queued call runs drillInto on a later pass of the event loop, after the slice's
            // clicked emission has returned.
            connect(item, &QPieSlice::clicked, this, [this, label]() {
                // Rebuilding deletes the slice that sent the click.
                QMetaObject::invokeMethod(this, [this, label]() { drillInto(label); }, Qt::QueuedConnection);
            });
        }
        series->append(item);
    }
    chart->addSeries(series);
    chart->setTitle(title);
    chart->legend()->setAlignment(Qt::AlignRight);
    return chart;
}

QChart *ChartPanel::buildMonths()
{
    // value(i) returns 0 past the end of a list, so an income, expense or net list shorter than
    // periods draws zeros for the missing months.
    const PeriodBars &bars = chartData.months;
    auto *chart = new QChart;
    auto *series = new QBarSeries(chart);
    auto *income = new QBarSet(tr("Income"), series);
    auto *expense = new QBarSet(tr("Expenses"), series);
    auto *net = new QLineSeries(chart);
    net->setName(tr("Net"));
    net->setPointsVisible(true);
    // Starting both at 0 keeps zero on the axis; a month with income 500 and expenses 800 has net
    // -300, so the axis spans at least -300 to 800.
    double low = 0;
    double high = 0;
    for (int i = 0; i < bars.periods.size(); ++i) {
        income->append(toAmount(bars.income.value(i)));
        expense->append(toAmount(bars.expense.value(i)));
        // The net line uses the period index as x, which puts its points on the category positions
        // 0, 1, 2 and so on of the bar axis.
        net->append(i, toAmount(bars.net.value(i)));
        low = qMin(low, qMin(toAmount(bars.net.value(i)), qMin(toAmount(bars.income.value(i)),
                                                               toAmount(bars.expense.value(i)))));
        high = qMax(high, qMax(toAmount(bars.net.value(i)), qMax(toAmount(bars.income.value(i)),
                                                                 toAmount(bars.expense.value(i)))));
    }
    series->append(income);
    series->append(expense);
    const QStringList periods = bars.periods;
    // One helper wires the same tooltip to both bar sets: the set's label, the period at the
    // hovered index and its amount.
    auto tipFor = [this, periods](QBarSet *set) {
        connect(set, &QBarSet::hovered, this, [this, set, periods](bool on, int index) {
            if (on)
                QToolTip::showText(QCursor::pos(), QStringLiteral("%1 %2: %3")
                                                       .arg(set->label(), periods.value(index),
                                                            amountText(set->at(index))));
            else
                QToolTip::hideText();
        });
    };
    tipFor(income);
    tipFor(expense);
    connect(net, &QLineSeries::hovered, this, [this, periods](const QPointF &point, bool on) {
        // x is a period index as a double; rounding picks the nearest period, and the bounds check
        // hides the tooltip outside the periods.
        const int index = qRound(point.x());
        if (on && index >= 0 && index < periods.size())
            QToolTip::showText(QCursor::pos(), tr("Net %1: %2").arg(periods.at(index),
                                                                  amountText(chartData.months.net.value(index))));
        else
            QToolTip::hideText();
    });
    addPeriodAxes(chart, {series, net}, periods, low, high);
    chart->setTitle(tr("Income and expenses per month, %1").arg(chartData.year));
    chart->legend()->setAlignment(Qt::AlignBottom);
    return chart;
}

QChart *ChartPanel::buildNetWorth()
{
    auto *chart = new QChart;
    auto *line = new QLineSeries(chart);
    line->setName(tr("Net worth"));
    line->setPointsVisible(true);
    double low = 0;
    double high = 0;
    // The points are copied so the hover lambda holds its own list.
    const QList<NetWorthPoint> points = chartData.netWorth;
    for (const NetWorthPoint &p : points) {
        // The date axis works in milliseconds since the epoch; each month end is placed at noon,
        // the same time the hover search and the axis range use, so they line up.
        line->append(double(QDateTime(p.date, QTime(12, 0)).toMSecsSinceEpoch()), toAmount(p.cents));
        low = qMin(low, toAmount(p.cents));
        high = qMax(high, toAmount(p.cents));
    }
    connect(line, &QLineSeries::hovered, this, [this, points](const QPointF &point, bool on) {
        if (!on) {
            QToolTip::hideText();
            return;
        }
        // The month end nearest to the pointer.
        int best = -1;
        double distance = 0;
        for (int i = 0; i < points.size(); ++i) {
            const double d = qAbs(double(QDateTime(points.at(i).date, QTime(12, 0)).toMSecsSinceEpoch()) - point.x());
            if (best < 0 || d < distance) {
                best = i;
                distance = d;
            }
        }
        if (best >= 0)
            QToolTip::showText(QCursor::pos(), QStringLiteral("%1: %2").arg(
                                                   QLocale().toString(points.at(best).date, QLocale::ShortFormat),
                                                   amountText(points.at(best).cents)));
    });
    chart->addSeries(line);
    // The schedules' projection goes on from the last month end, dashed.
    QLineSeries *projected = nullptr;
    // The projection is a second series with its own points; its values also widen low and high so
    // the value axis covers them.
    if (!chartData.projected.isEmpty()) {
        projected = new QLineSeries(chart);
        projected->setName(tr("Projected"));
        for (const NetWorthPoint &p : chartData.projected) {
            projected->append(double(QDateTime(p.date, QTime(12, 0)).toMSecsSinceEpoch()), toAmount(p.cents));
            low = qMin(low, toAmount(p.cents));
            high = qMax(high, toAmount(p.cents));
        }
        // The dynamic property marks this series so that applyPalette draws it dashed and
        // drawnValues labels it.
        projected->setProperty("projection", true);
        chart->addSeries(projected);
    }
    // The projection's first point repeats the last net-worth point, so it adds one point fewer:
    // 12 month ends and 4 projected points give 15 shown points.
    const int shownPoints = int(points.size() + qMax(0, int(chartData.projected.size()) - 1));
    auto *axisX = new QDateTimeAxis(chart);
    axisX->setFormat(QStringLiteral("MMM yyyy"));
    // The tick count stays between 2 and 7: 15 shown points give 7 ticks, a single point gives 2.
    axisX->setTickCount(qBound(2, shownPoints, 7));
    // One point has no span of its own, so the axis reaches 15 days to each side and the point
    // sits in the middle.
    if (shownPoints == 1) {
        const QDateTime at(points.first().date, QTime(12, 0));
        axisX->setRange(at.addDays(-15), at.addDays(15));
    } else if (projected && !points.isEmpty()) {
        // The axis spans both lines, the months to come included.
        axisX->setRange(QDateTime(points.first().date, QTime(12, 0)),
                        QDateTime(chartData.projected.last().date, QTime(12, 0)));
    }
    auto *axisY = new QValueAxis(chart);
    // As in addPeriodAxes, a flat range such as all zeros is widened to one unit.
    axisY->setRange(low, high > low ? high : low + 1);
    axisY->applyNiceNumbers();
    axisY->setLabelFormat(QStringLiteral("%.0f"));
    chart->addAxis(axisX, Qt::AlignBottom);
    chart->addAxis(axisY, Qt::AlignLeft);
    line->attachAxis(axisX);
    line->attachAxis(axisY);
    if (projected) {
        projected->attachAxis(axisX);
        projected->attachAxis(axisY);
    }
    chart->setTitle(tr("Net worth at each month end, %1").arg(chartData.year));
    // A legend is shown only when there are two lines to tell apart.
    if (projected)
        chart->legend()->setAlignment(Qt::AlignBottom);
    else
        chart->legend()->hide();
    return chart;
}

QChart *ChartPanel::buildBudget()
{
    const BudgetBars &bars = chartData.budget;
    auto *chart = new QChart;
    auto *series = new QBarSeries(chart);
    auto *budget = new QBarSet(tr("Budget"), series);
    auto *actual = new QBarSet(tr("Actual"), series);
    // Both start at 0 so the axis always includes zero, as in the Months chart.
    double high = 0;
    double low = 0;
    for (int i = 0; i < bars.periods.size(); ++i) {
        budget->append(toAmount(bars.budget.value(i)));
        actual->append(toAmount(bars.actual.value(i)));
        high = qMax(high, qMax(toAmount(bars.budget.value(i)), toAmount(bars.actual.value(i))));
        low = qMin(low, qMin(toAmount(bars.budget.value(i)), toAmount(bars.actual.value(i))));
    }
    series->append(budget);
    series->append(actual);
    const QStringList periods = bars.periods;
    // The same tooltip as in the Months chart, wired to both the budget and the actual set.
    for (QBarSet *set : {budget, actual}) {
        connect(set, &QBarSet::hovered, this, [this, set, periods](bool on, int index) {
            if (on)
                QToolTip::showText(QCursor::pos(), QStringLiteral("%1 %2: %3")
                                                       .arg(set->label(), periods.value(index),
                                                            amountText(set->at(index))));
            else
                QToolTip::hideText();
        });
    }
    addPeriodAxes(chart, {series}, periods, low, high);
    // The title takes the budget report's own year, which may differ from the statistics year.
    chart->setTitle(tr("Budget and actual expenses per month, %1").arg(bars.year));
    chart->legend()->setAlignment(Qt::AlignBottom);
    return chart;
}

void ChartPanel::applyPalette(QChart *chart) const
{
    applyPalette(chart, palette());
}

void ChartPanel::applyPalette(QChart *chart, const QPalette &pal)
{
    // A window colour with lightness below 128 on the 0 to 255 scale counts as dark. The theme is
    // set first because setting a theme recolours the chart, which would undo the colours set
    // below.
    const bool dark = pal.color(QPalette::Window).lightness() < 128;
    chart->setTheme(dark ? QChart::ChartThemeDark : QChart::ChartThemeLight);
    chart->setBackgroundBrush(pal.color(QPalette::Base));
    chart->setTitleBrush(pal.color(QPalette::Text));
    chart->legend()->setLabelColor(pal.color(QPalette::Text));
    // Axes take their label, line and grid colours from the palette so they read on either ground.
    const QList<QAbstractAxis *> axes = chart->axes();
    for (QAbstractAxis *axis : axes) {
        axis->setLabelsColor(pal.color(QPalette::Text));
        axis->setLinePenColor(pal.color(QPalette::Mid));
        axis->setGridLineColor(pal.color(QPalette::Midlight));
    }
    // Colours that stay apart from each other on light and dark ground: the
    // themes shade one hue, which makes neighbouring slices hard to tell.
    static const QColor light[] = {QColor(0x1f77b4), QColor(0xff7f0e), QColor(0x2ca02c), QColor(0xd62728),
                                   QColor(0x9467bd), QColor(0x8c564b), QColor(0xe377c2), QColor(0x7f7f7f)};
    static const QColor onDark[] = {QColor(0x4e9ee8), QColor(0xffa54f), QColor(0x5cc95c), QColor(0xf06262),
                                    QColor(0xb79ae0), QColor(0xc49a8c), QColor(0xf2a6da), QColor(0xb0b0b0)};
    // Both tables hold eight colours; pie slices cycle through them by i % 8, so the ninth slice
    // reuses the first colour.
    const QColor *colours = dark ? onDark : light;
    const QList<QAbstractSeries *> series = chart->series();
    for (QAbstractSeries *s : series) {
        if (auto *pie = qobject_cast<QPieSeries *>(s)) {
            int i = 0;
            for (QPieSlice *slice : pie->slices()) {
                slice->setLabelColor(pal.color(QPalette::Text));
                slice->setColor(colours[i++ % 8]);
                slice->setBorderColor(pal.color(QPalette::Base));
            }
        } else if (auto *bars = qobject_cast<QBarSeries *>(s)) {
            int i = 0;
            for (QBarSet *set : bars->barSets()) {
                // The first bar set (Income or Budget) takes colour 2 and every later set colour 3
                // of the current table.
                set->setColor(colours[i == 0 ? 2 : 3]);
                set->setBorderColor(colours[i == 0 ? 2 : 3]);
                ++i;
            }
        } else if (auto *line = qobject_cast<QLineSeries *>(s)) {
            // Every line, net, net worth and projection alike, uses colour 0 with a 2.5-pixel pen.
            QPen pen(colours[0]);
            pen.setWidthF(2.5);
            // A projection is drawn dashed in the colour of what it continues.
            if (line->property("projection").toBool())
                pen.setStyle(Qt::DashLine);
            line->setPen(pen);
            line->setColor(colours[0]);
        }
    }
}

void ChartPanel::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Recolours the shown chart in place without rebuilding it; view is null until the constructor
    // creates it.
    if (event->type() == QEvent::PaletteChange && view && view->chart())
        applyPalette(view->chart());
}

QStringList ChartPanel::drawnValues() const
{
    QStringList values;
    // An empty list means the note is showing or there is no chart.
    if (showsEmptyNote() || !view->chart())
        return values;
    // Values are read back from the drawn series rather than from chartData, and the doubles are
    // rounded back to cents, so a slice of 123.45 is reported as 12345.
    const QList<QAbstractSeries *> series = view->chart()->series();
    for (QAbstractSeries *s : series) {
        if (auto *pie = qobject_cast<QPieSeries *>(s)) {
            for (const QPieSlice *slice : pie->slices())
                values << QStringLiteral("%1=%2").arg(slice->label()).arg(qRound64(slice->value() * 100.0));
        } else if (auto *bars = qobject_cast<QBarSeries *>(s)) {
            for (const QBarSet *set : bars->barSets()) {
                QStringList cells;
                for (int i = 0; i < set->count(); ++i)
                    cells << QString::number(qRound64(set->at(i) * 100.0));
                // One entry per bar set, its cents joined by commas, such as
                // "Income=100000,0,25050".
                values << QStringLiteral("%1=%2").arg(set->label(), cells.join(QLatin1Char(',')));
            }
        } else if (auto *line = qobject_cast<QLineSeries *>(s)) {
            QStringList cells;
            for (const QPointF &p : line->points())
                cells << QString::number(qRound64(p.y() * 100.0));
            // A dashed line (a projection) says so.
            const QString name = line->pen().style() == Qt::DashLine ? line->name() + QStringLiteral(" (dashed)")
                                                                     : line->name();
            values << QStringLiteral("%1=%2").arg(name, cells.join(QLatin1Char(',')));
        }
    }
    return values;
}

// Printing always draws the whole year's donut: the drill is cleared only for the build and then
// restored, without a rebuild, so the screen keeps its drilled view.
void ChartPanel::render(QPainter *painter, const QRectF &rect, Kind chosen)
{
    const QString drilledWas = drilled;
    drilled.clear();
    paintChart(painter, rect, chosen, true);
    drilled = drilledWas;
}

void ChartPanel::paintChart(QPainter *painter, const QRectF &rect, Kind chosen, bool paper)
{
    // A chart of its own, so that the one on screen keeps its size.
    QChart *chart = chosen == Expenses ? buildExpenses()
        : chosen == Months             ? buildMonths()
        : chosen == Budget             ? buildBudget()
                                       : buildNetWorth();
    // paper selects the fixed white palette; false takes the widget's own palette, as the file
    // exports do.
    if (paper) {
        // Paper is white whatever the screen's colours.
        QPalette white;
        white.setColor(QPalette::Window, Qt::white);
        white.setColor(QPalette::Base, Qt::white);
        white.setColor(QPalette::Text, Qt::black);
        white.setColor(QPalette::Mid, Qt::gray);
        white.setColor(QPalette::Midlight, Qt::lightGray);
        applyPalette(chart, white);
    } else {
        applyPalette(chart);
    }
    // The view takes ownership of the chart, so the chart is deleted when this local view goes out
    // of scope at the end of the function.
    QChartView offscreen;
    // The attribute lets show() lay the view out and give the chart its geometry without a window
    // ever appearing.
    offscreen.setAttribute(Qt::WA_DontShowOnScreen);
    offscreen.setRenderHint(QPainter::Antialiasing);
    offscreen.setFrameShape(QFrame::NoFrame);
    offscreen.setChart(chart);
    // Laid out at a screen's size and scaled into rect, so that texts keep
    // their size relative to the chart on a printer's many dots too.
    QSize size = rect.size().toSize();
    // Wide targets are laid out 1000 wide with the same aspect ratio and then scaled: a 4000 by
    // 3000 rect is laid out at 1000 by 750. Targets up to 1000 wide, such as the default 900 by
    // 600, keep their own size.
    if (size.width() > 1000 && rect.width() > 0)
        size = QSize(1000, qMax(1, int(1000 * rect.height() / rect.width())));
    offscreen.resize(size);
    offscreen.show();
    // The view's whole area is scaled into rect on the given painter.
    offscreen.render(painter, rect, offscreen.rect());
}

bool ChartPanel::savePng(const QString &path, const QSize &size)
{
    if (showsEmptyNote())
        return false;
    // The image is filled with the screen's base colour first, because a new QImage holds
    // undefined pixels.
    QImage image(size, QImage::Format_ARGB32);
    image.fill(palette().color(QPalette::Base));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The file exports draw in the screen's colours, unlike render, which always uses paper
    // colours.
    paintChart(&painter, QRectF(QPointF(0, 0), QSizeF(size)), kind(), false);
    painter.end();
    return image.save(path, "PNG");
}

bool ChartPanel::saveSvg(const QString &path, const QSize &size)
{
    if (showsEmptyNote())
        return false;
    QSvgGenerator generator;
    generator.setFileName(path);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    // The SVG title is the title of the chart on screen, or empty when there is none.
    generator.setTitle(view->chart() ? view->chart()->title() : QString());
    QPainter painter;
    if (!painter.begin(&generator))
        return false;
    paintChart(&painter, QRectF(QPointF(0, 0), QSizeF(size)), kind(), false);
    // The save counts only when the painter ends cleanly and the file on disk holds some bytes.
    return painter.end() && QFileInfo(path).size() > 0;
}

void ChartPanel::saveChosen()
{
    QString filter;
    QString path = QFileDialog::getSaveFileName(this, tr("Save Chart"), QString(),
                                                tr("PNG image (*.png);;SVG drawing (*.svg)"), &filter);
    if (path.isEmpty())
        return;
    // SVG is chosen by the selected filter or by a typed .svg ending: "chart.svg" is saved as SVG
    // even with the PNG filter selected, otherwise the file is a PNG.
    const bool svg = filter.contains(QLatin1String("svg")) || path.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive);
    // A suffix is added only when there is none: "chart" becomes "chart.png", while "chart.v2"
    // keeps "v2" and is written as a PNG.
    if (QFileInfo(path).suffix().isEmpty())
        path += svg ? QStringLiteral(".svg") : QStringLiteral(".png");
    // Both exports use their default size of 900 by 600.
    const bool saved = svg ? saveSvg(path) : savePng(path);
    if (!saved)
        MsgBox::warning(this, tr("Save Chart"), tr("The chart could not be saved to %1.").arg(path));
}
