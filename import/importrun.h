#ifndef IMPORTRUN_H
#define IMPORTRUN_H

#include <QHash>
#include <QString>
#include <functional>

#include "store/recordbatch.h"

class QWidget;

// State of one import: the writer of the target account table, the category
// IDs already looked up by name, and what became of the lines.
struct ImportRun {
    ImportRun(const QString &table, int type)
        : writer(table, type)
    {
    }

    RecordBatch writer;
    QHash<QString, QString> categories;
    int imported = 0;
    int skipped = 0;
};

// The choice of the file to import. A test replaces the file dialog with a
// function answering the path (an empty path is a cancelled dialog).
namespace ImportFile {
using Chooser = std::function<QString(QWidget *parent)>;
// An empty chooser brings the file dialog back.
void setChooser(const Chooser &chooser);
QString choose(QWidget *parent);
}

#endif
