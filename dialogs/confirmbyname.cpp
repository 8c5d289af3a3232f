/*
 * Shows a warning dialog whose OK button enables only once the given account name has been typed.
 * confirm is the way in: when MsgBox is scripted it asks MsgBox::typedText for the text instead of
 * showing the dialog, otherwise it runs the dialog modally. Either way the typed text is checked
 * with matches after closing, so true needs both acceptance and the name. nameTyped runs on every
 * text change and moves the default button between Cancel and OK.
 */
#include "dialogs/confirmbyname.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "support/msgbox.h"

ConfirmByName::ConfirmByName(QWidget *parent, const QString &title, const QString &text, const QString &name)
    : QDialog(parent), name(name)
{
    setWindowTitle(title);
    setObjectName(QStringLiteral("ConfirmByName"));

    auto *icon = new QLabel(this);
    const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, this).pixmap(size, size));
    icon->setAlignment(Qt::AlignTop);

    textLabel = new QLabel(text.trimmed(), this);
    textLabel->setObjectName(QStringLiteral("lab_text"));
    textLabel->setWordWrap(true);
    auto *prompt = new QLabel(tr("Type the name of the account, %1, to confirm:").arg(name), this);
    prompt->setObjectName(QStringLiteral("lab_prompt"));
    prompt->setWordWrap(true);
    // Plain text, so the name is shown just as typed, even if it looks like markup.
    prompt->setTextFormat(Qt::PlainText);
    nameEdit = new QLineEdit(this);
    nameEdit->setObjectName(QStringLiteral("lEdit_typedName"));
    nameEdit->setPlaceholderText(name);
    prompt->setBuddy(nameEdit);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    okButton = buttons->button(QDialogButtonBox::Ok);
    cancelButton = buttons->button(QDialogButtonBox::Cancel);
    // OK starts disabled and Cancel is the default, so an Enter pressed at once cancels.
    okButton->setEnabled(false);
    okButton->setAutoDefault(false);
    cancelButton->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(nameEdit, &QLineEdit::textChanged, this, &ConfirmByName::nameTyped);

    auto *texts = new QVBoxLayout;
    texts->addWidget(textLabel);
    texts->addWidget(prompt);
    texts->addWidget(nameEdit);
    auto *top = new QHBoxLayout;
    top->addWidget(icon);
    top->addLayout(texts, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(buttons);
    setMinimumWidth(380);
    nameEdit->setFocus();
}

bool ConfirmByName::matches(const QString &typed, const QString &name)
{
    // An empty name never matches. Blanks around the typed text are allowed, but case is not: "
    // Savings " matches "Savings", while "savings" does not.
    return !name.isEmpty() && (typed == name || typed.trimmed() == name);
}

void ConfirmByName::nameTyped(const QString &typed)
{
    // Once the name is typed, Enter confirms it; before, Enter cancels.
    const bool ok = matches(typed, name);
    okButton->setEnabled(ok);
    okButton->setDefault(ok);
    cancelButton->setDefault(!ok);
}

bool ConfirmByName::confirm(QWidget *parent, const QString &title, const QString &text, const QString &name)
{
    if (MsgBox::scripted()) {
        QString typed;
        return MsgBox::typedText(QMessageBox::Warning, title, text, &typed) && matches(typed, name);
    }
    ConfirmByName dialog(parent, title, text, name);
    // The typed text is checked again after acceptance, not only through the enabled OK button.
    return dialog.exec() == QDialog::Accepted && matches(dialog.nameEdit->text(), name);
}
