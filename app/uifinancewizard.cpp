/*
 * Runs the wizard that creates or opens a book. Page 0 chooses the action and page 1 the file; for
 * a new book, pages 2 to 4 ask for person, bank and year, and page 5 ends. Each checked page gets
 * a problem function, re-run as its fields change. nextId keeps the current page while a problem
 * remains, and validateCurrentPage refuses to leave it. On Finish, final() packs the answers into
 * the list that strSqlExec returns; its first item is "createdb" or "opendb".
 */
#include "app/uifinancewizard.h"

#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QPixmap>
#include <QRegularExpression>
#include <QStandardPaths>

#include "support/clock.h"
#include "support/msgbox.h"

namespace {
// The year names the cash account (CashFlows_2010): four digits, nothing else.
bool isYear(const QString &text)
{
    // Surrounding spaces are trimmed first; three or five digits fail.
    static const QRegularExpression year(QStringLiteral("^[0-9]{4}$"));
    return year.match(text.trimmed()).hasMatch();
}

const QString bookEnding = QStringLiteral("cpd");

QStringList bookFilters()
{
    return {zuvudizWizard::tr("Book files (*.cpd)"), zuvudizWizard::tr("All files (*)")};
}
} // namespace

zuvudizWizard::zuvudizWizard(QWidget *parent, int mode, Occasion occasion)
    : QWizard(parent)
    , occasion(occasion)
{
    setupUi(this);
    setWizardStyle(QWizard::ModernStyle);
    setPixmap(QWizard::LogoPixmap, QPixmap(QStringLiteral(":/ico/main.png")));
    setPixmap(QWizard::WatermarkPixmap, QPixmap(QStringLiteral(":/ico/watermarkside.png")));
    setWindowTitle(tr("Financial Plan Wizard"));
    setWindowIcon(QIcon(QStringLiteral(":/ico/main.png")));
    setOption(QWizard::HelpButtonOnRight);
    setTexts();

    // Mode 0 selects Create; any other value selects Open.
    if (mode == 0)
        rbtn_create->setChecked(true);
    else
        rbtn_open->setChecked(true);
    lineEdit_cashbookyear->setText(Clock::today().toString(QStringLiteral("yyyy")));

    // Each page gets its problem function; typing in its fields calls recheck.
    page_opendatabase->setCheck([this] { return fileProblem(); });
    page_createperson->setCheck([this] { return personProblem(); });
    page_bank->setCheck([this] { return bankProblem(); });
    page_cashbook->setCheck([this] { return yearProblem(); });
    for (QLineEdit *edit : {lineEdit_opencreatedata, lineEdit_openopendata})
        connect(edit, &QLineEdit::textChanged, page_opendatabase, &CheckedWizardPage::recheck);
    connect(lineEdit_personself, &QLineEdit::textChanged, page_createperson, &CheckedWizardPage::recheck);
    for (QLineEdit *edit : {lineEdit_bankname, lineEdit_banktel, lineEdit_bankcontact, lineEdit_bankadd})
        connect(edit, &QLineEdit::textChanged, page_bank, &CheckedWizardPage::recheck);
    connect(lineEdit_cashbookyear, &QLineEdit::textChanged, page_cashbook, &CheckedWizardPage::recheck);
    connect(rbtn_create, &QRadioButton::toggled, this, &zuvudizWizard::showChosenAction);
    showChosenAction();

    // The answers are filled only when the wizard is accepted, so after Cancel the list stays
    // empty.
    connect(this, &QWizard::accepted, this, &zuvudizWizard::final);
}

void zuvudizWizard::setTexts()
{
    setButtonText(QWizard::BackButton, tr("Back"));
    setButtonText(QWizard::NextButton, tr("Next"));
    setButtonText(QWizard::FinishButton, tr("Finish"));
    setButtonText(QWizard::CancelButton, tr("Cancel"));
    switch (occasion) {
    // The first start keeps the readme text from the form.
    case Occasion::FirstStart:
        break;
    case Occasion::BookUnavailable:
        label_readme->setText(tr("<p><b>The book of accounts used last time could not be opened.</b></p>"
                                 "<p>Open another book of accounts, or create a new one. You can also press "
                                 "Cancel and do this later from the File menu.</p>"));
        break;
    case Occasion::NewBook:
        label_readme->setText(tr("<p>Create a new book of accounts, or open one that you already have.</p>"));
        break;
    }
    // Examples, shown in grey and never stored: only what is typed counts.
    lineEdit_opencreatedata->setPlaceholderText(tr("Example: %1")
                                                    .arg(QDir::toNativeSeparators(newBookFolder()
                                                                                  + QStringLiteral("/home.cpd"))));
    lineEdit_personself->setPlaceholderText(tr("Example: Ann Miller"));
    lineEdit_personfamilyname->setPlaceholderText(tr("Example: Ben Miller"));
    lineEdit_personcolleaguename->setPlaceholderText(tr("Example: Chris Baker"));
    lineEdit_bankname->setPlaceholderText(tr("Example: Riverside Savings Bank"));
    lineEdit_banktel->setPlaceholderText(tr("Example: 0123 456789"));
    lineEdit_bankcontact->setPlaceholderText(tr("Example: Customer service"));
    lineEdit_bankadd->setPlaceholderText(tr("Example: Main Street branch"));
}

void zuvudizWizard::showChosenAction()
{
    const bool create = rbtn_create->isChecked();
    lineEdit_opencreatedata->setEnabled(create);
    toolButton_opencreatedata->setEnabled(create);
    lineEdit_openopendata->setEnabled(!create);
    toolButton_openopendata->setEnabled(!create);
    createFlag = create;
    // fileProblem depends on which radio button is checked, so the page is checked again after a
    // switch.
    page_opendatabase->recheck();
}

QString zuvudizWizard::fileProblem() const
{
    if (rbtn_create->isChecked())
        return lineEdit_opencreatedata->text().trimmed().isEmpty()
                   ? tr("Name the file of the new book, or choose it with the button beside the field.")
                   : QString();
    return lineEdit_openopendata->text().trimmed().isEmpty()
               ? tr("Choose the book to open with the button beside the field.")
               : QString();
}

QString zuvudizWizard::personProblem() const
{
    return lineEdit_personself->text().trimmed().isEmpty()
               ? tr("Your name is needed: it becomes the first person of the book.")
               : QString();
}

// The bank is optional: all fields empty passes, but a phone, contact or address without a name
// fails.
QString zuvudizWizard::bankProblem() const
{
    const bool anyTyped = !lineEdit_banktel->text().trimmed().isEmpty()
                          || !lineEdit_bankcontact->text().trimmed().isEmpty()
                          || !lineEdit_bankadd->text().trimmed().isEmpty();
    return anyTyped && lineEdit_bankname->text().trimmed().isEmpty()
               ? tr("Give the bank's name, or leave all bank fields empty.")
               : QString();
}

QString zuvudizWizard::yearProblem() const
{
    return isYear(lineEdit_cashbookyear->text())
               ? QString()
               : tr("The year needs four digits, for example %1.")
                     .arg(Clock::today().toString(QStringLiteral("yyyy")));
}

// Routes Create as 0, 1, 2, 3, 4, 5 and Open as 0, 1, 5; returning the current id means the page
// still has a problem. Any other id ends the wizard with -1.
int zuvudizWizard::nextId() const
{
    switch (currentId()) {
    case 0:
        createFlag = rbtn_create->isChecked();
        return 1;
    case 1:
        if (!fileProblem().isEmpty())
            return 1;
        return createFlag ? 2 : 5;
    case 2:
        return personProblem().isEmpty() ? 3 : 2;
    case 3:
        return bankProblem().isEmpty() ? 4 : 3;
    case 4:
        return yearProblem().isEmpty() ? 5 : 4;
    default:
        return -1;
    }
}

bool zuvudizWizard::validateCurrentPage()
{
    // A page that names itself as the next one has input missing: stay.
    return currentId() < 0 || nextId() != currentId();
}

// Example: "home" becomes "home.cpd", "home.CPD" is kept as it is, and an empty path stays empty.
QString zuvudizWizard::withBookEnding(const QString &path)
{
    const QString trimmed = path.trimmed();
    if (trimmed.isEmpty() || QFileInfo(trimmed).suffix().compare(bookEnding, Qt::CaseInsensitive) == 0)
        return trimmed;
    return trimmed + QLatin1Char('.') + bookEnding;
}

QString zuvudizWizard::newBookFolder()
{
    // Books belong with the user's documents, not beside the program.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // When no documents folder exists, the home folder is used.
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

void zuvudizWizard::on_toolButton_opencreatedata_clicked()
{
    QFileDialog dialog(this, tr("New Books"), newBookFolder());
    dialog.setObjectName(QStringLiteral("newBookDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(bookFilters());
    // The dialog adds the ending itself, and withBookEnding repeats this for what the dialog
    // returns.
    dialog.setDefaultSuffix(bookEnding);
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        lineEdit_opencreatedata->setText(withBookEnding(dialog.selectedFiles().constFirst()));
}

void zuvudizWizard::on_toolButton_openopendata_clicked()
{
    const QString file = QFileDialog::getOpenFileName(this, tr("Open Books"), newBookFolder(),
                                                      bookFilters().join(QStringLiteral(";;")));
    if (!file.isEmpty())
        lineEdit_openopendata->setText(file);
}

void zuvudizWizard::final()
{
    answers.clear();
    if (createFlag) {
        // Create yields ten entries in this order: tag, file, own name, family name, colleague
        // name, bank name, address, phone, contact and year.
        answers << QStringLiteral("createdb") << withBookEnding(lineEdit_opencreatedata->text())
                << lineEdit_personself->text().trimmed() << lineEdit_personfamilyname->text().trimmed()
                << lineEdit_personcolleaguename->text().trimmed() << lineEdit_bankname->text().trimmed()
                << lineEdit_bankadd->text().trimmed() << lineEdit_banktel->text().trimmed()
                << lineEdit_bankcontact->text().trimmed() << lineEdit_cashbookyear->text().trimmed();
        return;
    }
    if (lineEdit_openopendata->text().isEmpty())
        MsgBox::critical(nullptr, tr("Error"), tr("\nYou must specify an existing books!"));
    // Open yields two entries: the tag and the path.
    answers << QStringLiteral("opendb") << lineEdit_openopendata->text();
}

QStringList zuvudizWizard::strSqlExec() const
{
    // Empty until the wizard has been finished.
    return answers;
}

void zuvudizWizard::changeEvent(QEvent *event)
{
    // After a language change, retranslateUi renews the form texts and setTexts renews the
    // buttons, readme and examples.
    QWizard::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi(this);
        setTexts();
    }
}
