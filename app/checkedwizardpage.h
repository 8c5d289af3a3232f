#ifndef CHECKEDWIZARDPAGE_H
#define CHECKEDWIZARDPAGE_H

#include <QWizardPage>
#include <functional>

class QLabel;

// A wizard page whose Next button stays disabled while its input is not
// complete, with the reason shown on the page. The check answers the reason,
// or an empty text when the page is complete.
class CheckedWizardPage : public QWizardPage
{
    Q_OBJECT
public:
    explicit CheckedWizardPage(QWidget *parent = nullptr);

    void setCheck(std::function<QString()> check);
    bool isComplete() const override;
    // The reason shown now (empty when the page is complete).
    QString reason() const;

public slots:
    // Runs the check again after input changed.
    void recheck();

private:
    std::function<QString()> problem;
    QLabel *reasonLabel = nullptr;
};

#endif
