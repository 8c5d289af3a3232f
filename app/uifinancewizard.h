#ifndef UIFINANCEWIZARD_H
#define UIFINANCEWIZARD_H

#include <QStringList>
#include <QWizard>

#include "ui_uifinancewizard.h"

// The book wizard: creates a new book (file, first persons, first bank, the
// year of the first cash book) or names an existing book to open. The main
// window reads the answers from strSqlExec() once the wizard is accepted.
// Every page has Cancel: the program then goes on without a book.
class zuvudizWizard : public QWizard, public Ui::zuvudizWizard
{
    Q_OBJECT
public:
    // Why the wizard runs; it decides the greeting on the first page.
    enum class Occasion { FirstStart, BookUnavailable, NewBook };

    // mode 0 starts with "create a book" chosen, any other value with "open".
    zuvudizWizard(QWidget *parent, int mode, Occasion occasion = Occasion::FirstStart);

    // Page order; a page whose input is missing answers its own ID, so the
    // wizard stays on it.
    int nextId() const override;
    bool validateCurrentPage() override;

    // The answers: "createdb", file, your name, family name, colleague name,
    // bank name, bank address, telephone, contact, year; or "opendb", file.
    // Fields left empty answer empty texts (their examples are only shown).
    QStringList strSqlExec() const;

    // The file name of a new book with the book ending added when the user
    // left it out.
    static QString withBookEnding(const QString &path);
    // The folder the new book's save dialog starts in.
    static QString newBookFolder();

public slots:
    void on_toolButton_opencreatedata_clicked();
    void on_toolButton_openopendata_clicked();
    void final();

protected:
    void changeEvent(QEvent *event) override;

private:
    // The reason a page can not go on yet; empty when it can.
    QString fileProblem() const;
    QString personProblem() const;
    QString bankProblem() const;
    QString yearProblem() const;
    void showChosenAction();
    void setTexts();

    // Set on the first page, which nextId() reads whenever the wizard asks.
    mutable bool createFlag = false;
    Occasion occasion;
    QStringList answers;
};

#endif
