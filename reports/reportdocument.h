#ifndef REPORTDOCUMENT_H
#define REPORTDOCUMENT_H

#include <QCoreApplication>

#include "reports/reportdata.h"

class QObject;
class QTextDocument;

// The document view of the reports: a report value written as the rich-text
// table that the report pages show.
class ReportDocument
{
    // The texts keep the translation context they have always had.
    Q_DECLARE_TR_FUNCTIONS(MainWindow)

public:
    // The periodic statistics: one column per period between the category
    // names and the year total, income and expense sections with their
    // stacked labels, coloured cells.
    static QTextDocument *statistics(const ReportTable &table, QObject *parent);
    // The balance sheet: three columns, framed.
    static QTextDocument *balanceSheet(const ReportTable &table, QObject *parent);
};

#endif
