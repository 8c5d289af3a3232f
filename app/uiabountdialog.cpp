#include "app/uiabountdialog.h"

#include <QEvent>

#include "support/buildinfo.h"

AbountDialog::AbountDialog(QWidget *parent)
    : QDialog(parent)
{
    setupUi(this);
    showTexts();
}

// The program's name and version, the build and the years of its copyright.
void AbountDialog::showTexts()
{
    const QDate built = BuildInfo::date();
    label_name->setText(tr("<b><font color = #aa0000>Vek Personal Radired Plan  %1</b></font>")
                            .arg(BuildInfo::version()));
    label_Desc->setText(tr("Built on %1 with Qt %2.\n\n"
                           "Copyright (C) 2010-%3 the Vek Personal Radired Plan authors.\n\n"
                           "Vek Personal Radired Plan keeps the books of a person or a household: "
                           "cash, bank and card accounts, income and expenses, loans and reports.\n")
                            .arg(built.toString(Qt::ISODate), QStringLiteral(QT_VERSION_STR),
                                 QString::number(built.year())));
}

void AbountDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi(this);
        showTexts();
    }
}
