/*
 * Lets a wizard page take its completeness from a function that answers why the page is not
 * complete. The page shows that reason in a red label and asks again on recheck(), so the wizard
 * updates its Next button.
 */
#include "app/checkedwizardpage.h"

#include <QLabel>
#include <QLayout>

CheckedWizardPage::CheckedWizardPage(QWidget *parent)
    : QWizardPage(parent)
{
}

void CheckedWizardPage::setCheck(std::function<QString()> check)
{
    problem = std::move(check);
    if (!reasonLabel) {
        reasonLabel = new QLabel(this);
        reasonLabel->setObjectName(QStringLiteral("lab_reason"));
        reasonLabel->setWordWrap(true);
        reasonLabel->setTextFormat(Qt::PlainText);
        reasonLabel->setStyleSheet(QStringLiteral("color: #b00000;"));
        // The label joins the page's layout only if the page has a layout when the check is set.
        if (layout())
            layout()->addWidget(reasonLabel);
    }
    recheck();
}

bool CheckedWizardPage::isComplete() const
{
    return reason().isEmpty() && QWizardPage::isComplete();
}

QString CheckedWizardPage::reason() const
{
    return problem ? problem() : QString();
}

void CheckedWizardPage::recheck()
{
    if (reasonLabel) {
        const QString text = reason();
        reasonLabel->setText(text);
        reasonLabel->setVisible(!text.isEmpty());
    }
    emit completeChanged();
}
