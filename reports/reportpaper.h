#ifndef REPORTPAPER_H
#define REPORTPAPER_H

#include <QRectF>
#include <QString>
#include <functional>

#include "reports/reportdata.h"

class QPagedPaintDevice;
class QPainter;
class QPdfWriter;

// A report on paper (a PDF file or a printer): every page headed by the
// book, the report and its period and numbered at its foot; the chart, where
// the report has one, on the first page above the table. Wide tables go on
// landscape pages.
class ReportPaper
{
public:
    struct Heading {
        QString book;
        QString report;
        QString period;
    };
    // Draws the report's chart into a rectangle of the page.
    using ChartPainter = std::function<void(QPainter *painter, const QRectF &rect)>;

    ReportPaper(const ReportTable &table, const Heading &heading, ChartPainter chart = {});

    // Prints onto device (which must not have begun painting); false when it
    // cannot be painted on. The page orientation is set first.
    bool print(QPagedPaintDevice &device) const;
    // Writes a PDF file; false when it cannot be written.
    bool writePdf(const QString &path) const;
    // The pages print() fills on device, its orientation set as print does.
    int pageCount(QPagedPaintDevice &device) const;
    // The pages writePdf() writes.
    int pdfPageCount() const;

private:
    // A PDF writer on the pages writePdf() uses.
    void setUpPdf(QPdfWriter &writer) const;
    // The rows that go on each page.
    QList<QList<int>> paginate(QPagedPaintDevice &device) const;
    bool landscape() const;

    ReportTable table;
    Heading heading;
    ChartPainter chart;
};

#endif
