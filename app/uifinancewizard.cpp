#include "app/uifinancewizard.h"

#include <QDebug>
#include <QEvent>
#include <QFileDialog>
#include <QPixmap>
#include <QRegularExpression>

#include "support/clock.h"
#include "support/msgbox.h"

namespace {
// The year names the cash account (CashFlows_2010): four digits, nothing else.
bool isYear(const QString &text)
{
    static const QRegularExpression year(QStringLiteral("^[0-9]{4}$"));
    return year.match(text.trimmed()).hasMatch();
}
}

zuvudizWizard::zuvudizWizard(QWidget *parent, int mode)
    : QWizard(parent)
{
    setupUi(this);
    setWizardStyle(QWizard::ModernStyle);
    setPixmap(QWizard::LogoPixmap, QPixmap(QStringLiteral(":/ico/main.png")));
    setPixmap(QWizard::WatermarkPixmap, QPixmap(QStringLiteral(":/ico/watermarkside.png")));
    setWindowTitle(tr("Financial Plan Wizard"));
    setWindowIcon(QIcon(QStringLiteral(":/ico/main.png")));
    setButtonText(QWizard::BackButton, tr("Back"));
    setButtonText(QWizard::NextButton, tr("Next"));
    setButtonText(QWizard::FinishButton, tr("Finish"));
    setButtonText(QWizard::CancelButton, tr("Cancel"));
    // Left only through Finish or by closing the window.
    setOptions(QWizard::NoCancelButton | QWizard::HelpButtonOnRight);

    if (mode == 0)
        rbtn_create->setChecked(true);
    else
        rbtn_open->setChecked(true);
    lineEdit_cashbookyear->setText(Clock::today().toString(QStringLiteral("yyyy")));

    connect(this, &QWizard::accepted, this, &zuvudizWizard::final);
}

int zuvudizWizard::nextId() const
{
    const int page = currentId();
    qDebug() << "zuvudizWizard page" << page;
    switch (page) {
    case 0: {
        const bool create = rbtn_create->isChecked();
        lineEdit_opencreatedata->setEnabled(create);
        toolButton_opencreatedata->setEnabled(create);
        lineEdit_openopendata->setEnabled(!create);
        toolButton_openopendata->setEnabled(!create);
        createFlag = create;
        return 1;
    }
    case 1: {
        QLineEdit *file = createFlag ? lineEdit_opencreatedata : lineEdit_openopendata;
        if (file->text().isEmpty()) {
            file->setFocus();
            return 1;
        }
        return createFlag ? 2 : 5;
    }
    case 2:
        if (lineEdit_personself->text().isEmpty()) {
            lineEdit_personself->setFocus();
            return 2;
        }
        return 3;
    case 3:
        for (QLineEdit *field : {lineEdit_bankname, lineEdit_banktel, lineEdit_bankcontact, lineEdit_bankadd}) {
            if (field->text().isEmpty()) {
                field->setFocus();
                return 3;
            }
        }
        return 4;
    case 4:
        if (!isYear(lineEdit_cashbookyear->text())) {
            lineEdit_cashbookyear->setFocus();
            return 4;
        }
        return 5;
    default:
        return -1;
    }
}

bool zuvudizWizard::validateCurrentPage()
{
    // A page that names itself as the next one has input missing: stay.
    return currentId() < 0 || nextId() != currentId();
}

void zuvudizWizard::on_toolButton_opencreatedata_clicked()
{
    lineEdit_opencreatedata->setText(
        QFileDialog::getSaveFileName(this, tr("New Books"), QStringLiteral("."), tr("Book files (*.cpd)")));
}

void zuvudizWizard::on_toolButton_openopendata_clicked()
{
    lineEdit_openopendata->setText(
        QFileDialog::getOpenFileName(this, tr("Open Books"), QString(), tr("Book files (*.cpd)")));
}

void zuvudizWizard::final()
{
    answers.clear();
    if (createFlag) {
        answers << QStringLiteral("createdb") << lineEdit_opencreatedata->text() << lineEdit_personself->text()
               << lineEdit_personfamilyname->text() << lineEdit_personcolleaguename->text()
               << lineEdit_bankname->text() << lineEdit_bankadd->text() << lineEdit_banktel->text()
               << lineEdit_bankcontact->text() << lineEdit_cashbookyear->text().trimmed();
        return;
    }
    if (lineEdit_openopendata->text().isEmpty())
        MsgBox::critical(nullptr, tr("Error"), tr("\nYou must specify an existing books!"));
    answers << QStringLiteral("opendb") << lineEdit_openopendata->text();
}

QStringList zuvudizWizard::strSqlExec() const
{
    return answers;
}

void zuvudizWizard::changeEvent(QEvent *event)
{
    QWizard::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi(this);
}
