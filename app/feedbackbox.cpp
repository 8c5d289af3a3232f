/*
 * Builds the feedback dialog: a selectable message that names the diagnostic log's path, a Close
 * button, and a button that puts details() on the clipboard.
 */
#include "app/feedbackbox.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "support/apppaths.h"

FeedbackBox::FeedbackBox(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FeedbackBox"));
    setWindowTitle(tr("Feedback"));

    message = new QLabel(this);
    message->setObjectName(QStringLiteral("message"));
    message->setWordWrap(true);
    // The text can be selected, so the log path can also be copied by hand.
    message->setTextInteractionFlags(Qt::TextSelectableByMouse);
    message->setText(tr("Problems and suggestions are welcome on the project's issue tracker.\n\n"
                        "Please say what you did, what you expected and what happened instead, "
                        "and attach the diagnostic log, which names each step that failed:\n%1\n\n"
                        "The log may hold account names and amounts: read it before you send it.")
                         .arg(AppPaths::logPath()));

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    copyButton = buttons->addButton(tr("Copy Version and Log Path"), QDialogButtonBox::ActionRole);
    copyButton->setObjectName(QStringLiteral("copyDetails"));
    connect(copyButton, &QPushButton::clicked, this, [this] {
        QApplication::clipboard()->setText(details());
        // The label stays "Copied" for as long as the dialog lives.
        copyButton->setText(tr("Copied"));
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(message);
    layout->addWidget(buttons);
    // The width is fixed at 480, and the height comes from the size hint once the layout is set.
    resize(480, sizeHint().height());
}

QString FeedbackBox::details()
{
    const QString version = QCoreApplication::applicationVersion();
    // An empty application version reads "unknown"; qVersion gives the version of the Qt library
    // the program runs with.
    return tr("Version: %1\nQt: %2\nLog: %3\n")
        .arg(version.isEmpty() ? tr("unknown") : version, QString::fromLatin1(qVersion()), AppPaths::logPath());
}
