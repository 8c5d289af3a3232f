// Typed amounts and whole numbers as the dialogs read them, and the rounding
// to cents that every stored amount goes through.
#include <QTest>

#include "store/money.h"

using Money::Problem;
// Registers Money::Problem with QMetaType so it can be a QTest data column and be compared by
// QCOMPARE.
Q_DECLARE_METATYPE(Money::Problem)

class TestMoney : public QObject
{
    Q_OBJECT
private slots:
    void parseAmount_data();
    void parseAmount();
    void parseTypedAmount_data();
    void parseTypedAmount();
    void parseInteger_data();
    void parseInteger();
    void toCents_data();
    void toCents();
    void centsText_data();
    void centsText();
    void problemTextNamesTheField();
};

// Plain form only: a point for decimals, no grouping and no exponent; cents holds the expected
// value for rows whose problem is None.
void TestMoney::parseAmount_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Problem>("problem");
    QTest::addColumn<qint64>("cents");
    QTest::newRow("plain") << "12345.67" << Problem::None << Q_INT64_C(1234567);
    QTest::newRow("one decimal") << "2.5" << Problem::None << Q_INT64_C(250);
    QTest::newRow("no whole part") << ".5" << Problem::None << Q_INT64_C(50);
    QTest::newRow("trailing point") << "7." << Problem::None << Q_INT64_C(700);
    QTest::newRow("negative") << "-42.1" << Problem::None << Q_INT64_C(-4210);
    QTest::newRow("plus sign, blanks") << " +3 " << Problem::None << Q_INT64_C(300);
    // One trillion whole units is exactly Money::maxCents, that is 100000000000000 cents, and the
    // bound itself is accepted.
    QTest::newRow("bound") << "1000000000000" << Problem::None << Money::maxCents;
    QTest::newRow("bound, leading zeros") << "0001000000000000.00" << Problem::None << Money::maxCents;
    // One cent past the bound is refused as TooLarge rather than clamped to the bound.
    QTest::newRow("a cent over the bound") << "1000000000000.01" << Problem::TooLarge << Q_INT64_C(0);
    // A number far past the bound is also TooLarge, not NotNumber.
    QTest::newRow("fifteen nines") << "999999999999999.99" << Problem::TooLarge << Q_INT64_C(0);
    // A third decimal is refused, even a 5 that could round, instead of being rounded to a cent.
    QTest::newRow("three decimals") << "0.005" << Problem::TooManyDecimals << Q_INT64_C(0);
    // Blanks alone count as Empty, while blanks around a number are dropped, as the plus-sign row
    // shows.
    QTest::newRow("empty") << "  " << Problem::Empty << Q_INT64_C(0);
    QTest::newRow("letters") << "abc" << Problem::NotNumber << Q_INT64_C(0);
    // Grouping commas are refused by this plain parser; parseTypedAmount is the one that reads a
    // locale's grouping.
    QTest::newRow("grouping") << "2,500.00" << Problem::NotNumber << Q_INT64_C(0);
    // Exponent forms, nan and inf are NotNumber even though a double conversion would accept them.
    QTest::newRow("exponent") << "1e308" << Problem::NotNumber << Q_INT64_C(0);
    QTest::newRow("nan") << "nan" << Problem::NotNumber << Q_INT64_C(0);
    QTest::newRow("inf") << "inf" << Problem::NotNumber << Q_INT64_C(0);
    QTest::newRow("sign alone") << "-" << Problem::NotNumber << Q_INT64_C(0);
    QTest::newRow("point alone") << "." << Problem::NotNumber << Q_INT64_C(0);
}

void TestMoney::parseAmount()
{
    QFETCH(QString, text);
    QFETCH(Problem, problem);
    QFETCH(qint64, cents);
    qint64 value = 0;
    QCOMPARE(Money::parseAmount(text, &value), problem);
    // Only rows expecting None have their cents compared.
    if (problem == Problem::None)
        QCOMPARE(value, cents);
}

void TestMoney::parseTypedAmount_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Problem>("problem");
    QTest::addColumn<qint64>("cents");
    QTest::newRow("English grouping") << "en_US" << "2,500.00" << Problem::None << Q_INT64_C(250000);
    QTest::newRow("English, two groups") << "en_US" << "-1,234,567.8" << Problem::None << Q_INT64_C(-123456780);
    QTest::newRow("English plain") << "en_US" << "2500" << Problem::None << Q_INT64_C(250000);
    // In English a comma followed by a single digit is no valid group, so 12,5 is NotNumber.
    QTest::newRow("English, comma as decimal") << "en_US" << "12,5" << Problem::NotNumber << Q_INT64_C(0);
    QTest::newRow("English, three decimals") << "en_US" << "12.345" << Problem::TooManyDecimals << Q_INT64_C(0);
    QTest::newRow("German grouping") << "de_DE" << "2.500,00" << Problem::None << Q_INT64_C(250000);
    QTest::newRow("German decimal comma") << "de_DE" << "12,5" << Problem::None << Q_INT64_C(1250);
    // The plain form stays good everywhere, unless it reads as a grouping.
    QTest::newRow("German, plain form") << "de_DE" << "1234.56" << Problem::None << Q_INT64_C(123456);
    // Two digits after the point cannot be a German thousands group, so 12.50 reads as a decimal
    // point: 1250 cents.
    QTest::newRow("German, plain cents") << "de_DE" << "12.50" << Problem::None << Q_INT64_C(1250);
    // A point followed by exactly three digits is a German thousands group, so 1.250 is 1250
    // units, 125000 cents, not 1.25.
    QTest::newRow("German, a thousands group") << "de_DE" << "1.250" << Problem::None << Q_INT64_C(125000);
    // Under German rules the comma of 2,500.00 is the decimal sign, and a point after it cannot be
    // read either way.
    QTest::newRow("German, English form") << "de_DE" << "2,500.00" << Problem::NotNumber << Q_INT64_C(0);
    // 1,255 in German is a decimal comma with three decimals, refused rather than read as a
    // grouping.
    QTest::newRow("German, three decimals") << "de_DE" << "1,255" << Problem::TooManyDecimals << Q_INT64_C(0);
    // A blank between digit groups is read as the French grouping: 2500.50 units, 250050 cents.
    QTest::newRow("French, grouped with a blank") << "fr_FR" << "2 500,50" << Problem::None << Q_INT64_C(250050);
    QTest::newRow("beyond the bound") << "en_US" << "1,000,000,000,000.01" << Problem::TooLarge << Q_INT64_C(0);
    // A letter inside the digit groups makes the whole text NotNumber.
    QTest::newRow("letters") << "en_US" << "1,2x0" << Problem::NotNumber << Q_INT64_C(0);
    QTest::newRow("empty") << "de_DE" << " " << Problem::Empty << Q_INT64_C(0);
}

void TestMoney::parseTypedAmount()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(Problem, problem);
    QFETCH(qint64, cents);
    qint64 value = 0;
    QCOMPARE(Money::parseTypedAmount(text, &value, QLocale(locale)), problem);
    if (problem == Problem::None)
        QCOMPARE(value, cents);
}

// parseInteger reports through the same Problem values and adds NotInteger for text that is a
// number but has decimals.
void TestMoney::parseInteger_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Problem>("problem");
    QTest::newRow("whole") << "12" << Problem::None;
    QTest::newRow("negative") << "-3" << Problem::None;
    QTest::newRow("decimal") << "2.5" << Problem::NotInteger;
    QTest::newRow("letters") << "two" << Problem::NotNumber;
    QTest::newRow("empty") << "" << Problem::Empty;
}

void TestMoney::parseInteger()
{
    QFETCH(QString, text);
    QFETCH(Problem, problem);
    // nullptr is passed as the output, so only the returned Problem is checked.
    QCOMPARE(Money::parseInteger(text, nullptr), problem);
}

// Rounds a double to whole cents, half away from zero, on the decimal value that was meant rather
// than on its exact binary value.
void TestMoney::toCents_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<qint64>("cents");
    QTest::newRow("float residue") << 299.90000000000003 << Q_INT64_C(29990);
    QTest::newRow("0.1 + 0.2") << (0.1 + 0.2) << Q_INT64_C(30);
    // 0.285 is stored in binary as slightly less than 0.285, yet it gives 29 cents, so the
    // rounding does not follow the raw binary value.
    QTest::newRow("half up, binary below") << 0.285 << Q_INT64_C(29);
    // -0.125 rounds to -13, away from zero, not toward positive infinity.
    QTest::newRow("half away from zero") << -0.125 << Q_INT64_C(-13);
    QTest::newRow("below half") << 1.004 << Q_INT64_C(100);
    // Negative zero gives plain 0 cents.
    QTest::newRow("negative zero") << -0.0 << Q_INT64_C(0);
    QTest::newRow("bound") << 1e12 << Money::maxCents;
    // The last cent under the bound still converts exactly, to 99999999999999.
    QTest::newRow("last cent below the bound") << 999999999999.99 << Q_INT64_C(99999999999999);
}

void TestMoney::toCents()
{
    QFETCH(double, value);
    QFETCH(qint64, cents);
    QCOMPARE(Money::toCents(value), cents);
}

// The shortest text: trailing zero decimals are dropped and no grouping is used, so 1250 cents
// give 12.5 and 10000 give 100.
void TestMoney::centsText_data()
{
    QTest::addColumn<qint64>("cents");
    QTest::addColumn<QString>("text");
    QTest::newRow("whole") << Q_INT64_C(10000) << "100";
    QTest::newRow("tenths") << Q_INT64_C(1250) << "12.5";
    QTest::newRow("cents") << Q_INT64_C(1234567) << "12345.67";
    QTest::newRow("one cent") << Q_INT64_C(1) << "0.01";
    // -10 cents give -0.1, keeping the sign ahead of a zero whole part.
    QTest::newRow("negative") << Q_INT64_C(-10) << "-0.1";
    QTest::newRow("zero") << Q_INT64_C(0) << "0";
    QTest::newRow("bound") << Money::maxCents << "1000000000000";
}

void TestMoney::centsText()
{
    QFETCH(qint64, cents);
    QFETCH(QString, text);
    QCOMPARE(Money::centsText(cents), text);
}

void TestMoney::problemTextNamesTheField()
{
    // problemText builds its message around the field name it is given.
    const QString text = Money::problemText(Problem::TooManyDecimals, QStringLiteral("Opening balance"));
    QVERIFY(text.contains(QLatin1String("Opening balance")));
    QVERIFY(text.contains(QLatin1String("two decimals")));
    // None gives an empty message.
    QVERIFY(Money::problemText(Problem::None, QStringLiteral("x")).isEmpty());
}

QTEST_GUILESS_MAIN(TestMoney)
#include "tst_money.moc"
