/*
 * Lays a ReportTable out on paged devices, a printer or a PDF writer. paginate sets the device's
 * orientation, measures line heights with fonts scaled to that device, and splits the row indices
 * into pages. print runs the same pagination and then paints each page: heading, page-number foot,
 * the chart on the first page only, a caption row, then that page's rows. pageCount and
 * pdfPageCount reuse paginate, so their counts match what print and writePdf produce. setUpPdf
 * gives writePdf and pdfPageCount the same page setup.
 */
#include "reports/reportpaper.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include "support/moneyformat.h"

namespace {

// Sizes in points of the device's resolution.
constexpr qreal kBodyPoints = 7.5;
constexpr qreal kHeadPoints = 9.0;
// The chart's share of the first page's height.
constexpr qreal kChartShare = 0.45;

// Sizes are in device pixels; body() is the page minus the heading band at the top and the foot
// band at the bottom.
struct Geometry {
    QRectF page;  // the paintable area
    qreal line = 0;
    qreal headHeight = 0;
    qreal footHeight = 0;
    QRectF body() const
    {
        return QRectF(page.left(), page.top() + headHeight, page.width(), page.height() - headHeight - footHeight);
    }
};

// Building the font for the device makes its metrics use the device's resolution, so heights come
// out in that device's pixels.
QFont fontOf(qreal points, QPaintDevice *device, bool bold = false)
{
    QFont font;
    font.setPointSizeF(points);
    font.setBold(bold);
    return QFont(font, device);
}

// Call only after the orientation is set, since the page rectangle is taken from the device's
// current width and height.
Geometry geometryOf(QPagedPaintDevice &device)
{
    Geometry g;
    g.page = QRectF(0, 0, device.width(), device.height());
    const QFontMetricsF body(fontOf(kBodyPoints, &device));
    const QFontMetricsF head(fontOf(kHeadPoints, &device, true));
    // Every table row, including the caption row, takes one line of 1.35 body heights. The heading
    // band is two heading heights plus one line, and the foot holds two body heights.
    g.line = body.height() * 1.35;
    g.headHeight = head.height() * 2.0 + g.line;
    g.footHeight = body.height() * 2.0;
    return g;
}

} // namespace

ReportPaper::ReportPaper(const ReportTable &table, const Heading &heading, ChartPainter chart)
    : table(table)
    , heading(heading)
    , chart(std::move(chart))
{
}

bool ReportPaper::landscape() const
{
    // Column labels include the year total, so a monthly table (13 labels) goes landscape, while
    // quarterly (5) and annual (2) stay portrait.
    return table.columnLabels.size() > 5;
}

QList<QList<int>> ReportPaper::paginate(QPagedPaintDevice &device) const
{
    // The orientation must be set before geometryOf measures the page; print relies on paginate
    // doing this before the painter begins.
    device.setPageOrientation(landscape() ? QPageLayout::Landscape : QPageLayout::Portrait);
    const Geometry g = geometryOf(device);
    const qreal body = g.body().height();
    // Starting with one empty page keeps pages.last() valid, and an empty table still yields one
    // page.
    QList<QList<int>> pages{{}};
    // Room left on the page, under the column captions.
    qreal room = body - g.line - (chart ? body * kChartShare : 0);
    for (int r = 0; r < table.rows.size(); ++r) {
        // A heading row never ends a page.
        const bool heading = table.rows.at(r).kind == ReportRow::Heading;
        // A heading row asks for room for itself and one following row, so it is not left alone at
        // a page's foot. The isEmpty test puts a row on a fresh page even without room, so no page
        // is ever left empty. For example, with a body of 100 and a line of 10 and no chart, room
        // starts at 90: nine rows fit and the tenth opens page two.
        const qreal needed = heading ? 2 * g.line : g.line;
        if (room < needed && !pages.last().isEmpty()) {
            pages << QList<int>();
            // Only the first page gives up space to the chart.
            room = body - g.line;
        }
        pages.last() << r;
        room -= g.line;
    }
    return pages;
}

int ReportPaper::pageCount(QPagedPaintDevice &device) const
{
    return int(paginate(device).size());
}

bool ReportPaper::print(QPagedPaintDevice &device) const
{
    // Pagination comes first because it sets the orientation that geometryOf measures.
    const QList<QList<int>> pages = paginate(device);
    const Geometry g = geometryOf(device);
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const QFont bodyFont = fontOf(kBodyPoints, &device);
    const QFont boldFont = fontOf(kBodyPoints, &device, true);
    const QFont headFont = fontOf(kHeadPoints, &device, true);
    const QRectF body = g.body();
    // The label column takes a third (a quarter on wide pages); the figures
    // share the rest.
    const int figures = qMax(1, int(table.columnLabels.size()));
    const qreal labelWidth = body.width() * (landscape() ? 0.16 : 0.34);
    const qreal figureWidth = (body.width() - labelWidth) / figures;
    const qreal pad = figureWidth * 0.04;

    // Labels are cut with an ellipsis to fit their column; figures are right-aligned, ending pad
    // short of the column edge.
    auto drawRow = [&](qreal y, const QString &label, const QStringList &cells, bool bold) {
        painter.setFont(bold ? boldFont : bodyFont);
        painter.drawText(QRectF(body.left(), y, labelWidth, g.line), Qt::AlignLeft | Qt::AlignVCenter,
                         painter.fontMetrics().elidedText(label, Qt::ElideRight, int(labelWidth)));
        for (int c = 0; c < cells.size(); ++c)
            painter.drawText(QRectF(body.left() + labelWidth + c * figureWidth, y, figureWidth - pad, g.line),
                             Qt::AlignRight | Qt::AlignVCenter, cells.at(c));
    };

    for (int p = 0; p < pages.size(); ++p) {
        // A new page is started before every page but the first; if that fails, painting ends and
        // print returns false.
        if (p > 0 && !device.newPage()) {
            painter.end();
            return false;
        }
        // Heading: the book and the report on the left, the period on the right.
        painter.setPen(Qt::black);
        painter.setFont(headFont);
        const QRectF headLine(g.page.left(), g.page.top(), g.page.width(), g.headHeight / 2);
        painter.drawText(headLine, Qt::AlignLeft | Qt::AlignVCenter,
                         QStringLiteral("%1 — %2").arg(heading.book, heading.report));
        // The first currency is named in the heading; rows of any other currency carry their code
        // in the label instead.
        const QString currency = table.currencies.value(0);
        painter.drawText(headLine, Qt::AlignRight | Qt::AlignVCenter,
                         currency.isEmpty() ? heading.period : QStringLiteral("%1 — %2").arg(heading.period, currency));
        painter.drawLine(QPointF(g.page.left(), headLine.bottom()), QPointF(g.page.right(), headLine.bottom()));
        // Foot: the page number.
        painter.setFont(bodyFont);
        painter.drawText(QRectF(g.page.left(), g.page.bottom() - g.footHeight, g.page.width(), g.footHeight),
                         Qt::AlignHCenter | Qt::AlignBottom,
                         QCoreApplication::translate("ReportPaper", "Page %1 of %2").arg(p + 1).arg(pages.size()));

        qreal y = body.top();
        // The painter state is saved around the chart so its pen, font or transform changes do not
        // reach the table.
        if (p == 0 && chart) {
            const QRectF area(body.left(), y, body.width(), body.height() * kChartShare);
            painter.save();
            chart(&painter, area);
            painter.restore();
            y = area.bottom();
        }
        // The column captions are repeated in bold at the top of every page.
        drawRow(y, QString(), table.columnLabels, true);
        y += g.line;
        painter.drawLine(QPointF(body.left(), y), QPointF(body.right(), y));
        for (int r : pages.at(p)) {
            const ReportRow &row = table.rows.at(r);
            // The currency is named in the heading; a row of another one
            // names its own.
            QStringList cells;
            for (qint64 c : row.cells)
                cells << MoneyFormat::text(c);
            cells << row.texts;
            // A heading row shows its captions instead of figures.
            if (row.kind == ReportRow::Heading)
                cells = row.captions;
            const QString label = row.currency.isEmpty() || row.currency == table.currencies.value(0)
                ? row.label
                : QStringLiteral("%1 (%2)").arg(row.label, row.currency);
            // Only Item rows are plain; heading, total and grand-total rows are bold.
            drawRow(y, label, cells, row.kind != ReportRow::Item);
            y += g.line;
        }
    }
    return painter.end();
}

bool ReportPaper::writePdf(const QString &path) const
{
    QPdfWriter writer(path);
    setUpPdf(writer);
    return print(writer);
}

int ReportPaper::pdfPageCount() const
{
    // The writer writes into a memory buffer, so pages can be counted without creating a file,
    // using the same setup as writePdf.
    QBuffer nowhere;
    nowhere.open(QIODevice::WriteOnly);
    QPdfWriter writer(&nowhere);
    setUpPdf(writer);
    return pageCount(writer);
}

void ReportPaper::setUpPdf(QPdfWriter &writer) const
{
    writer.setResolution(300);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    writer.setTitle(QStringLiteral("%1 — %2").arg(heading.report, heading.period));
    writer.setCreator(QCoreApplication::applicationName());
}
