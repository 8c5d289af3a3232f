#ifndef UIFINANCEWIZARD_H
#define UIFINANCEWIZARD_H

#include <QStringList>
#include <QWizard>

#include "ui_uifinancewizard.h"

// The book wizard: creates a new book (file, first persons, first bank, the
// year of the first cash book) or names an existing book to open. The main
// window reads the answers from strSqlExec() once the wizard is accepted.
class zuvudizWizard : public QWizard, public Ui::zuvudizWizard
{
    Q_OBJECT
public:
    // mode 0 starts with "create a book" chosen, any other value with "open".
    zuvudizWizard(QWidget *parent, int mode);

    // Page order and the check of each page's input; a page whose input is
    // missing answers its own ID, so the wizard stays on it.
    int nextId() const override;
    bool validateCurrentPage() override;

    // The answers: "createdb", file, your name, family name, colleague name,
    // bank name, bank address, telephone, contact, year; or "opendb", file.
    QStringList strSqlExec() const;

public slots:
    void on_toolButton_opencreatedata_clicked();
    void on_toolButton_openopendata_clicked();
    void final();

protected:
    void changeEvent(QEvent *event) override;

private:
    // Set on the first page, which nextId() reads whenever the wizard asks.
    mutable bool createFlag = false;
    QStringList answers;
};

#endif
