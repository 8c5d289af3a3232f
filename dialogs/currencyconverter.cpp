/*
 * Dialog that converts an amount between two currencies with a typed rate held as integer
 * millionths. The constructor builds the widgets and calls pairChanged, which loads the rate kept
 * for the chosen pair from an INI file through QSettings. If there is none, it uses the inverse of
 * the reverse pair. convertNow checks the currencies, the rate (parseRate) and the amount
 * (Money::parseAmount) in that order and stops at the first problem, marking that field through
 * showProblem. When all pass, it keeps the rate with keepRate, rewrites it in the form rateText
 * gives, and computes cents with convert in 128-bit arithmetic.
 */
#include "dialogs/currencyconverter.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>
#include <cmath>

#include "dialogs/amountcheck.h"
#include "store/money.h"
#include "support/moneyformat.h"

namespace {

// Each ordered pair has its own key, so EUR into USD and USD into EUR are kept apart: from "EUR"
// and to "USD" give "ExchangeRates/EUR-USD".
QString rateKey(const QString &from, const QString &to)
{
    return QStringLiteral("ExchangeRates/%1-%2").arg(from, to);
}

const char *const problemStyle = "border: 1px solid #b00020;";

} // namespace

// config holds only the path; each read or write opens its own QSettings on it.
CurrencyConverter::CurrencyConverter(const QStringList &currencies, const QString &configPath, QWidget *parent)
    : QDialog(parent)
    , config(configPath)
{
    setObjectName(QStringLiteral("CurrencyConverter"));
    setWindowTitle(tr("Exchange"));
    setMinimumWidth(480);

    fromBox = new QComboBox(this);
    fromBox->setObjectName(QStringLiteral("fromBox"));
    fromBox->addItems(currencies);
    toBox = new QComboBox(this);
    toBox->setObjectName(QStringLiteral("toBox"));
    toBox->addItems(currencies);
    // With a single currency both boxes show it, and convertNow refuses until the two differ.
    if (currencies.size() > 1)
        toBox->setCurrentIndex(1);
    auto *swap = new QPushButton(tr("Swap"), this);
    swap->setObjectName(QStringLiteral("swap"));
    // Swap must never take Enter, so that Enter in a field always reaches the default Convert
    // button.
    swap->setAutoDefault(false);

    auto *pair = new QHBoxLayout;
    pair->addWidget(fromBox, 1);
    pair->addWidget(new QLabel(tr("into"), this));
    pair->addWidget(toBox, 1);
    pair->addWidget(swap);

    rateEdit = new QLineEdit(this);
    rateEdit->setObjectName(QStringLiteral("rateEdit"));
    rateEdit->setPlaceholderText(QStringLiteral("1.0850"));
    rateLabel = new QLabel(this);
    amountEdit = new QLineEdit(this);
    amountEdit->setObjectName(QStringLiteral("amountEdit"));
    amountEdit->setPlaceholderText(QStringLiteral("100.00"));
    result = new QLabel(this);
    result->setObjectName(QStringLiteral("result"));
    result->setWordWrap(true);
    result->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Room for the longest reason a field is refused, so the box keeps its size.
    result->setMinimumHeight(result->fontMetrics().lineSpacing() * 4);

    auto *rateRow = new QHBoxLayout;
    rateRow->addWidget(rateLabel);
    rateRow->addWidget(rateEdit, 1);

    auto *form = new QFormLayout;
    form->addRow(tr("Currencies:"), pair);
    form->addRow(tr("Exchange Rate:"), rateRow);
    form->addRow(tr("Amount:"), amountEdit);
    form->addRow(result);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // An ApplyRole button emits neither accepted nor rejected, so converting leaves the dialog
    // open for the next amount.
    convertButton = buttons->addButton(tr("Convert"), QDialogButtonBox::ApplyRole);
    convertButton->setObjectName(QStringLiteral("convert"));
    convertButton->setDefault(true);
    connect(convertButton, &QPushButton::clicked, this, &CurrencyConverter::convertNow);
    // Only Close emits rejected here, and it is the only way this code closes the dialog.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);

    connect(fromBox, &QComboBox::currentIndexChanged, this, &CurrencyConverter::pairChanged);
    connect(toBox, &QComboBox::currentIndexChanged, this, &CurrencyConverter::pairChanged);
    connect(swap, &QPushButton::clicked, this, [this] {
        {
            // Both boxes are blocked while they trade indexes, so pairChanged runs once, after the
            // swap, instead of twice with a half-swapped pair in between.
            const QSignalBlocker blockFrom(fromBox);
            const QSignalBlocker blockTo(toBox);
            const int from = fromBox->currentIndex();
            fromBox->setCurrentIndex(toBox->currentIndex());
            toBox->setCurrentIndex(from);
        }
        pairChanged();
    });
    for (QLineEdit *field : {rateEdit, amountEdit})
        connect(field, &QLineEdit::textEdited, this, [field] { field->setStyleSheet(QString()); });
    // This must run before the focus choice below, which depends on whether a kept rate was filled
    // in.
    pairChanged();
    // The first field still to fill takes the cursor.
    if (rateEdit->text().isEmpty())
        rateEdit->setFocus();
    else
        amountEdit->setFocus();
}

// The checks run in this order: empty, not a plain number, not above zero, above 1,000,000, more
// than six decimals, rounds to zero. For example, "1.085" gives 1085000, and "1.0850001" scales to
// 1085000.1, which is 0.1 from a whole number and so is refused.
bool CurrencyConverter::parseRate(const QString &text, qint64 *micros, QString *problem)
{
    // The reason is written only when the caller asked for it; keptRate passes no pointer.
    auto refuse = [problem](const QString &why) {
        if (problem)
            *problem = why;
        return false;
    };
    if (text.trimmed().isEmpty())
        return refuse(tr("Exchange Rate: nothing was entered."));
    if (!isFiniteNumber(text))
        return refuse(tr("Exchange Rate: enter a plain number such as 1.085 (digits and a point)."));
    const double value = text.toDouble();
    if (value <= 0)
        return refuse(tr("Exchange Rate: the rate must be greater than zero."));
    if (value > 1000000)
        return refuse(tr("Exchange Rate: the rate is at most 1,000,000."));
    const double scaled = value * double(microsPerUnit);
    const qint64 rounded = qint64(std::llround(scaled));
    // Six decimals are kept exactly; a seventh would be lost without a word.
    if (std::fabs(scaled - double(rounded)) > 1e-3)
        return refuse(tr("Exchange Rate: a rate has at most six decimals."));
    // A tiny value such as "0.0000000001" scales to 0.0001, which is within the tolerance, rounds
    // to 0, and is refused here.
    if (rounded <= 0)
        return refuse(tr("Exchange Rate: the rate must be greater than zero."));
    if (micros)
        *micros = rounded;
    return true;
}

QString CurrencyConverter::rateText(qint64 micros)
{
    // The whole part, a point, then the fraction padded to six digits; trailing zeros and a bare
    // point are trimmed. 1085000 gives "1.085000" and then "1.085"; 150000000 gives "150.000000",
    // then "150." and then "150".
    QString text = QString::number(micros / microsPerUnit) + QLatin1Char('.')
                   + QStringLiteral("%1").arg(micros % microsPerUnit, 6, 10, QLatin1Char('0'));
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

bool CurrencyConverter::convert(qint64 cents, qint64 rateMicros, qint64 *result)
{
    // Exact in 128 bits: the largest amount times the largest rate is far
    // beyond 64.
    const __int128 product = __int128(cents) * rateMicros;
    const __int128 magnitude = product < 0 ? -product : product;
    // Rounding is done on the magnitude and the sign is put back, so halves go away from zero: 1
    // cent at rate 500000 gives 1, and -1 gives -1. 10000 cents at 1085000 give (10850000000 +
    // 500000) / 1000000 = 10850.
    __int128 whole = (magnitude + microsPerUnit / 2) / microsPerUnit;
    // The bound is checked before narrowing to qint64; on false, result is left untouched.
    if (whole > Money::maxCents)
        return false;
    if (product < 0)
        whole = -whole;
    if (result)
        *result = qint64(whole);
    return true;
}

qint64 CurrencyConverter::keptRate(const QString &configPath, const QString &from, const QString &to)
{
    const QSettings settings(configPath, QSettings::IniFormat);
    qint64 micros = 0;
    // The stored text passes through parseRate again. A missing key yields empty text, and that,
    // like any hand-edited value parseRate refuses, reads as 0.
    if (!parseRate(settings.value(rateKey(from, to)).toString(), &micros))
        return 0;
    return micros;
}

void CurrencyConverter::keepRate(const QString &configPath, const QString &from, const QString &to, qint64 micros)
{
    QSettings settings(configPath, QSettings::IniFormat);
    // The rate is written in rateText form, which parseRate reads back exactly.
    settings.setValue(rateKey(from, to), rateText(micros));
}

void CurrencyConverter::pairChanged()
{
    const QString from = fromBox->currentText();
    const QString to = toBox->currentText();
    // For example, "1 EUR =".
    rateLabel->setText(tr("1 %1 =").arg(from));
    // A new pair drops the rate field's problem frame and any old result.
    rateEdit->setStyleSheet(QString());
    result->clear();
    qint64 micros = keptRate(config, from, to);
    if (micros == 0) {
        // The pair the other way round gives a first guess.
        const qint64 reverse = keptRate(config, to, from);
        if (reverse > 0)
            micros = qint64(std::llround(double(microsPerUnit) * double(microsPerUnit) / double(reverse)));
    }
    // With no rate the field is emptied, so its placeholder shows.
    rateEdit->setText(micros > 0 ? rateText(micros) : QString());
    rateEdit->setToolTip(tr("Units of %1 for one unit of %2").arg(to, from));
}

void CurrencyConverter::showProblem(QLineEdit *field, const QString &text)
{
    field->setStyleSheet(QLatin1String(problemStyle));
    result->setStyleSheet(QStringLiteral("color: #b00020;"));
    result->setText(text);
    // Focus moves to the refused field so the user can mend it at once.
    field->setFocus();
}

bool CurrencyConverter::convertNow()
{
    const QString from = fromBox->currentText();
    const QString to = toBox->currentText();
    // Both frames are cleared first, so only the problem found by this call is marked.
    rateEdit->setStyleSheet(QString());
    amountEdit->setStyleSheet(QString());
    // An empty box (no currencies) or the same currency on both sides is refused before anything
    // is parsed.
    if (from.isEmpty() || to.isEmpty() || from == to) {
        result->setStyleSheet(QStringLiteral("color: #b00020;"));
        result->setText(tr("Choose two different currencies."));
        return false;
    }
    qint64 micros = 0;
    QString problem;
    if (!parseRate(rateEdit->text(), &micros, &problem)) {
        showProblem(rateEdit, problem);
        return false;
    }
    qint64 cents = 0;
    const Money::Problem amountProblem = Money::parseAmount(amountEdit->text(), &cents);
    if (amountProblem != Money::Problem::None) {
        showProblem(amountEdit, Money::problemText(amountProblem, tr("Amount")));
        return false;
    }
    // The rate is kept and shown in its canonical form before converting, so a sound rate is
    // remembered even when the amount then turns out too large.
    keepRate(config, from, to, micros);
    rateEdit->setText(rateText(micros));
    qint64 converted = 0;
    // An overflow is reported on the amount field, as an amount that is too large.
    if (!convert(cents, micros, &converted)) {
        showProblem(amountEdit, Money::problemText(Money::Problem::TooLarge, tr("Amount")));
        return false;
    }
    result->setStyleSheet(QString());
    // Both sides are formatted by MoneyFormat::withCurrency, each with its own currency code.
    result->setText(tr("%1 = %2")
                        .arg(MoneyFormat::withCurrency(cents, from), MoneyFormat::withCurrency(converted, to)));
    return true;
}
