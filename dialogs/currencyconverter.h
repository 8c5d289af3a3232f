#ifndef CURRENCYCONVERTER_H
#define CURRENCYCONVERTER_H

#include <QDialog>
#include <QString>
#include <QStringList>
#include <QtGlobal>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// Converts an amount from one currency into another with a rate the user
// types. The rate of each pair of currencies is kept in the configuration
// file and offered again the next time that pair is chosen.
class CurrencyConverter : public QDialog
{
    Q_OBJECT

public:
    // A rate is held to a millionth: 1 unit of the first currency is
    // rateMicros / 1,000,000 units of the second.
    static constexpr qint64 microsPerUnit = 1000000;

    // currencies: the codes to offer (the book's own first); configPath: the
    // file that keeps the rates.
    CurrencyConverter(const QStringList &currencies, const QString &configPath, QWidget *parent = nullptr);

    // A typed rate in millionths: a plain positive number with at most six
    // decimals, at most 1,000,000. Answers false (and the reason) otherwise.
    static bool parseRate(const QString &text, qint64 *micros, QString *problem = nullptr);
    // The rate as it is shown and kept: "1.085", "0.0072", "150".
    static QString rateText(qint64 micros);
    // cents of the first currency in cents of the second, rounded to the
    // nearest cent (half away from zero). False when the result is larger
    // than the program holds.
    static bool convert(qint64 cents, qint64 rateMicros, qint64 *result);

    // The rate kept for the pair, or 0 when none is.
    static qint64 keptRate(const QString &configPath, const QString &from, const QString &to);
    static void keepRate(const QString &configPath, const QString &from, const QString &to, qint64 micros);

    // Converts what is typed; keeps the rate when it is sound. Answers
    // whether a result is shown.
    bool convertNow();

    QComboBox *fromBox = nullptr;
    QComboBox *toBox = nullptr;
    QLineEdit *rateEdit = nullptr;
    QLineEdit *amountEdit = nullptr;
    QLabel *rateLabel = nullptr;
    QLabel *result = nullptr;
    QPushButton *convertButton = nullptr;

private:
    void pairChanged();
    void showProblem(QLineEdit *field, const QString &text);

    QString config;
};

#endif
