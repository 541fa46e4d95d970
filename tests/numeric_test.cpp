// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "numeric.h"

#include <QTest>

#include <limits>

using namespace vx;

namespace {

// Runs an expression and gives the number of the run-time error it raised, or 0.
template <class F>
int errorOf(F&& expression)
{
    // Only RunTimeError is caught; any other exception passes through the test.
    try {
        expression();
    } catch (const RunTimeError& error) {
        return error.number();
    }
    return 0;
}

} // namespace

class NumericTest : public QObject {
    Q_OBJECT

private slots:
    void valReadsTheNumberATextBeginsWith_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        // clang-format off
        QTest::newRow("empty") << "" << 0.0;
        // Leading blanks and tabs are skipped before the number.
        QTest::newRow("leading blank") << " 7" << 7.0;
        QTest::newRow("leading tab") << "\t7" << 7.0;
        QTest::newRow("blanks only") << "  " << 0.0;
        QTest::newRow("trailing letter") << "7x" << 7.0;
        QTest::newRow("trailing point") << "7." << 7.0;
        QTest::newRow("fraction") << ".5" << 0.5;
        QTest::newRow("negative") << "-7" << -7.0;
        QTest::newRow("plus sign") << "+3" << 3.0;
        QTest::newRow("letters") << "ab" << 0.0;
        // An "e" without digits after it ends the number, so "1e" reads as 1.
        QTest::newRow("exponent without digits") << "1e" << 1.0;
        QTest::newRow("exponent") << "1e2" << 100.0;
        QTest::newRow("decimal") << "3.7" << 3.7;
        QTest::newRow("sign alone") << "-" << 0.0;
        QTest::newRow("point alone") << "." << 0.0;
        QTest::newRow("negative fraction") << "-.5" << -0.5;
        // A digit outside ASCII does not count, so the text reads as 0.
        QTest::newRow("full-width digit") << QString::fromUtf8("\xEF\xBC\x97") << 0.0;
        // Reading stops at the inner blank, so "4 2" reads as 4, not 42.
        QTest::newRow("blank inside") << "4 2" << 4.0;
        // clang-format on
    }
    void valReadsTheNumberATextBeginsWith()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        QCOMPARE(Val(text).value(), value);
    }

    // Real to 16-bit: nearest, halves to even; outside the range an overflow.
    void cintRoundsHalfToEven_data()
    {
        QTest::addColumn<double>("real");
        QTest::addColumn<int>("whole");
        // When error is not 0, whole is never checked.
        QTest::addColumn<int>("error");
        // clang-format off
        QTest::newRow("0.5") << 0.5 << 0 << 0;
        QTest::newRow("-0.5") << -0.5 << 0 << 0;
        QTest::newRow("1.5") << 1.5 << 2 << 0;
        QTest::newRow("2.5") << 2.5 << 2 << 0;
        QTest::newRow("-1.5") << -1.5 << -2 << 0;
        QTest::newRow("2.4999") << 2.4999 << 2 << 0;
        QTest::newRow("32767.4") << 32767.4 << 32767 << 0;
        // 32767.5 rounds to the even 32768, which is out of range. In the other direction,
        // -32768.5 rounds to the even -32768, which still fits.
        QTest::newRow("32767.5 overflows") << 32767.5 << 0 << 6;
        QTest::newRow("-32768.5 rounds to even") << -32768.5 << -32768 << 0;
        QTest::newRow("-32768.6 overflows") << -32768.6 << 0 << 6;
        // The same 6698 that the guess test expects for cell 25.
        QTest::newRow("grid cell 25") << 6698.0816326530612 << 6698 << 0;
        // clang-format on
    }
    void cintRoundsHalfToEven()
    {
        QFETCH(double, real);
        QFETCH(int, whole);
        QFETCH(int, error);
        Int16 result;
        QCOMPARE(errorOf([&] { result = CInt(real); }), error);
        if (error == 0)
            QCOMPARE(result.value(), whole);
    }

    void int16ArithmeticOverflowsAtItsBounds()
    {
        const Int16 top = Int16::max;
        const Int16 bottom = Int16::min;
        // Reaching the bound exactly is allowed; passing it, as in the next lines, raises error 6.
        QCOMPARE((Int16(32766) + 1).value(), 32767);
        QCOMPARE(errorOf([&] { (void)(top + 1); }), 6);
        QCOMPARE(errorOf([&] { (void)(bottom - 1); }), 6);
        // 200 × 200 is 40000, past 32767.
        QCOMPARE(errorOf([&] { (void)(Int16(200) * Int16(200)); }), 6);
        QCOMPARE(errorOf([&] {
                     Int16 i = top;
                     ++i;
                 }),
                 6);
        // A negative result within range is fine: 4200 − 9300 is −5100.
        QCOMPARE((Int16(4200) - Int16(9300)).value(), -5100);
    }

    // Invalid operations, divisions by zero and overflows never carry on as NaN or infinity.
    void realArithmeticRaisesFloatingPointErrors()
    {
        const double huge = std::numeric_limits<double>::max();
        // Dividing a nonzero number by zero raises 11, while 0 / 0 and overflows raise 6.
        QCOMPARE(errorOf([] { (void)(Real(1) / 0); }), 11);
        QCOMPARE(errorOf([] { (void)(Real(0) / 0); }), 6);
        QCOMPARE(errorOf([&] { (void)(Real(huge) * 2); }), 6);
        // 1e39 is larger than any float can hold.
        QCOMPARE(errorOf([] { (void)CSng(1e39); }), 6);
        QCOMPARE(errorOf([] { (void)Val("1e999"); }), 6);
        // Int rounds down, not toward zero: −0.5 gives −1.
        QCOMPARE(Int(-0.5).value(), -1.0);
        QCOMPARE(Int(18.999).value(), 18.0);
    }

    void numbersBecomeText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // clang-format off
        QTest::newRow("zero") << numberText(Int16(0)) << "0";
        QTest::newRow("whole") << numberText(Int16(32767)) << "32767";
        QTest::newRow("negative") << numberText(Int16(-7)) << "-7";
        QTest::newRow("single whole") << numberText(10455.0f) << "10455";
        QTest::newRow("single fraction") << numberText(4210.4f) << "4210.4";
        QTest::newRow("single seven digits") << numberText(1234567.0f) << "1234567";
        // More than seven digits in a single turn into exponent form with seven significant
        // digits.
        QTest::newRow("single past seven digits") << numberText(12345678.0f) << "1.234568E+07";
        QTest::newRow("single third") << numberText(1.0f / 3.0f) << "0.3333333";
        // A double shows fifteen significant digits, where a single shows seven.
        QTest::newRow("double fifteen digits") << numberText(Real(1.0 / 3.0)) << "0.333333333333333";
        QTest::newRow("double whole") << numberText(Real(-375.0)) << "-375";
        // Negative zero is shown without its sign.
        QTest::newRow("negative zero") << numberText(Real(-0.0)) << "0";
        // clang-format on
    }
    void numbersBecomeText()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(text, expected);
    }
};

// The numbers need no window or event loop, so no QApplication is created.
QTEST_APPLESS_MAIN(NumericTest)
#include "numeric_test.moc"
