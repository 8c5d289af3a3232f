#include "import/importrun.h"

#include <QFileDialog>

namespace {
ImportFile::Chooser &chooserHook()
{
    static ImportFile::Chooser hook;
    return hook;
}
}

void ImportFile::setChooser(const Chooser &chooser)
{
    chooserHook() = chooser;
}

QString ImportFile::choose(QWidget *parent)
{
    if (chooserHook())
        return chooserHook()(parent);
    return QFileDialog::getOpenFileName(parent, QObject::tr("Import Data"), QString(),
                                        QObject::tr("Book text file (*.txt)"));
}
