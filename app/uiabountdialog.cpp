#include "app/uiabountdialog.h"

#include <QEvent>

AbountDialog::AbountDialog(QWidget *parent)
    : QDialog(parent)
{
    setupUi(this);
    label_name->setText(tr("<b><font color = #aa0000>Vek Personal Radired Plan  %1</b></font>")
                            .arg(QStringLiteral("2010.01")));
    // %3 is the toolkit version this build was compiled against.
    label_Desc->setText(tr("Base on  Qt %3  \n\n"
                           "Built on    %1\n\n"
                           "Built Version   %2 \n\n"
                           "Copyright (C) 2010 the Vek Personal Radired Plan authors. All rights reserved.\n\n"
                           "Vek Personal Radired Plan is a cross-platform internationalization of the personal "
                           "Radired management software.\n")
                            .arg(QStringLiteral("2010-01-20  15:58:11"), QStringLiteral("0.0.7.4"),
                                 QStringLiteral(QT_VERSION_STR)));
}

void AbountDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi(this);
        label_Logo->clear();
        label_Desc->clear();
    }
}
