#ifndef UIABOUNTDIALOG_H
#define UIABOUNTDIALOG_H

#include <QDialog>

#include "ui_uiabountdialog.h"

// The About box: program name, version, build and copyright years.
class AbountDialog : public QDialog, public Ui::AbountDialog
{
    Q_OBJECT
public:
    explicit AbountDialog(QWidget *parent = nullptr);

protected:
    void changeEvent(QEvent *event) override;

private:
    void showTexts();
};

#endif
