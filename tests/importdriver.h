#ifndef IMPORTDRIVER_H
#define IMPORTDRIVER_H

#include <QAbstractButton>
#include <QComboBox>
#include <QTest>
#include <functional>

#include "import/importpreviewmodel.h"
#include "import/importrun.h"
#include "import/importwizard.h"

// Drives the import wizard from a test: File > Import shows it without
// exec(), the test steps through its pages, and the worker's results are
// waited for with the event loop running.
namespace ImportDriver {

// Waits until the wizard's worker has ended its job and the page took its
// results.
inline bool settle(ImportWizard &wizard, int timeoutMs = 120000)
{
    return QTest::qWaitFor([&wizard] { return !wizard.busy(); }, timeoutMs);
}

// Next (or Import on the preview page) after the page's worker is done;
// false when the button stays disabled.
inline bool next(ImportWizard &wizard)
{
    if (!settle(wizard))
        return false;
    const int before = wizard.currentId();
    QAbstractButton *button = wizard.button(before == ImportWizard::PreviewPage ? QWizard::CommitButton
                                                                                 : QWizard::NextButton);
    if (!button->isEnabled() || !button->isVisible())
        return false;
    button->click();
    return wizard.currentId() != before;
}

// Selects the entry of a combo box on the wizard whose data is value.
inline bool choose(ImportWizard &wizard, const char *name, const QVariant &value)
{
    auto *box = wizard.findChild<QComboBox *>(QLatin1String(name));
    if (!box || box->findData(value) < 0)
        return false;
    box->setCurrentIndex(box->findData(value));
    emit box->activated(box->currentIndex());
    return true;
}

// While it lives, File > Import runs the wizard through step: given the
// wizard shown on its first page, the test drives it and closes it.
class Runner
{
public:
    explicit Runner(const QString &path, std::function<void(ImportWizard &)> step)
    {
        ImportFile::setChooser([path](QWidget *) { return path; });
        ImportWizard::setRunner([this, step](ImportWizard &wizard) {
            wizard.show();
            ran = true;
            step(wizard);
            if (wizard.isVisible())
                wizard.accept();
        });
    }
    ~Runner()
    {
        ImportFile::setChooser({});
        ImportWizard::setRunner({});
        ImportWizard::setRefusedFileChooser({});
    }
    Runner(const Runner &) = delete;
    Runner &operator=(const Runner &) = delete;
    bool ran = false;
};

// Every page with its defaults up to the result, then Finish: the import
// of a file that needs no choices (the book text file, OFX, a CSV whose
// columns are named plainly). The outcome is left in *outcome.
inline std::function<void(ImportWizard &)> throughDefaults(BankImport::Outcome *outcome = nullptr,
                                                           QStringList *refusals = nullptr)
{
    return [outcome, refusals](ImportWizard &wizard) {
        while (wizard.currentId() != ImportWizard::ResultPage) {
            if (!next(wizard))
                break;
        }
        settle(wizard);
        if (refusals) {
            const ImportPreviewModel &model = *wizard.previewModel();
            for (int i = 0; i < model.rowCount(); ++i) {
                if (!model.row(i).problem.isEmpty())
                    *refusals << QStringLiteral("Line %1: %2").arg(QString::number(model.row(i).line), model.row(i).problem);
            }
        }
        if (outcome)
            *outcome = wizard.outcome();
    };
}

} // namespace ImportDriver

#endif
