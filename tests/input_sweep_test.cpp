// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game_fixture.h"
#include "game_invariants.h"
#include "typed_number.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

#include <cmath>

using namespace vx;
using namespace vx::test;

// Every text a box can hold of printable ASCII, and a few beyond ASCII, put
// through a guess: whatever the player types, the guess is counted, forced
// into the grid with one warning exactly when it has to be, and sends the
// scope to a cell of the sky under a compass showing one face.

namespace {

// Must match the game's warning text exactly, since whole prompt lists are compared.
const QString warning = QStringLiteral("The numers must be between 1 and 50");

// The galaxy, and the partner each swept text is guessed with.
constexpr int galaxyX = 17, galaxyY = 34;
// Both partners lie inside 1..50, so they are never forced, and they never equal the galaxy's (17,
// 34). A warning therefore comes only from the swept text.
const QString fixedColumn = QStringLiteral("40");
const QString fixedRow = QStringLiteral("12");

enum class Box { Column, Row };

QString shown(const QString& text)
{
    QString out;
    for (const QChar c : text)
        out += c.unicode() >= 0x20 && c.unicode() < 0x7F ? QString(c)
                                                         : QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QChar(u'0'));
    return u'"' + out + u'"';
}

// The text a box holds after a guess: forced to a bound, or left as typed.
QString afterGuess(const QString& typed)
{
    // Forced texts become the bound, "50" or "1". Anything else stays as typed, so "7x" stays
    // "7x".
    const TypedNumber n = typedNumber(typed);
    return n.forcedUp() ? QStringLiteral("50") : n.forcedDown() ? QStringLiteral("1") : typed;
}

// One fixture serves every guess of a sweep. Each guess resets the counter and the prompts first,
// so earlier guesses don't leak into its checks.
class Sweep {
public:
    Sweep() { f.load(galaxyX, galaxyY); }

    // What went wrong with a guess of the two boxes as they now hold their
    // texts, pressing Go with the given press; nothing when all is well.
    template <class Press>
    QString guessProblems(const QString& column, const QString& row, Press press)
    {
        // The counter is reset so that every guess must show "1", whatever guesses came before.
        f.state().GuessCount = 0;
        f.messages.prompts.clear();
        press();
        // After a run-time error the later checks would say nothing useful, so the error alone is
        // reported.
        if (f.fatalError)
            return QStringLiteral("run-time error %1").arg(*f.fatalError);
        // The first tick runs through the dispatcher, so an error in it lands in fatalError just
        // as one from the click does.
        f.dispatcher.tick([this] { f.game.MoveIt_Timer(); });
        if (f.fatalError)
            return QStringLiteral("run-time error %1 on the first tick").arg(*f.fatalError);

        QStringList problems;
        const TypedNumber x = typedNumber(column), y = typedNumber(row);
        // One warning is expected when either box or both had to be forced.
        const bool warned = x.forced() || y.forced();
        if (f.messages.prompts != (warned ? QStringList{warning} : QStringList{}))
            problems << QStringLiteral("%1 warnings, expected %2").arg(f.messages.prompts.size()).arg(warned ? 1 : 0);
        const QString xText = f.form.textBox("xx").Text(), yText = f.form.textBox("yy").Text();
        if (xText != afterGuess(column) || yText != afterGuess(row))
            problems << QStringLiteral("boxes hold %1, %2, expected %3, %4")
                            .arg(shown(xText), shown(yText), shown(afterGuess(column)), shown(afterGuess(row)));
        if (f.form.label("GuessShow").Caption() != u"1")
            problems << QStringLiteral("counter shows %1").arg(f.form.label("GuessShow").Caption());

        // The cells follow the forced texts. For example, "0" becomes "1", giving cell 1, and "7x"
        // gives cell 7.
        const double cellX = typedNumber(afterGuess(column)).value, cellY = typedNumber(afterGuess(row)).value;
        // Exactly one compass face may show: the one compassFaceFor picks for this cell and the
        // galaxy.
        if (f.visibleFaces() != QStringList{compassFaceFor(cellX, cellY, galaxyX, galaxyY)})
            problems << QStringLiteral("compass shows [%1]").arg(f.visibleFaces().join(u','));

        const Image& sky = f.form.image("Back");
        const Image& scope = f.form.image("Mag000");
        const int left = f.state().ToLeft.value(), top = f.state().ToTop.value();
        // The whole scope must fit inside the sky picture at the destination.
        const bool inSky = left >= sky.Left() && left <= sky.Left() + sky.Width() - scope.Width() && top >= sky.Top()
            && top <= sky.Top() + sky.Height() - scope.Height();
        const double wantLeft = sky.Left() + cellOffset(cellX, sky.Width(), scope.Width());
        const double wantTop = sky.Top() + cellOffset(cellY, sky.Height(), scope.Height());
        // ToLeft and ToTop are whole Int16 values, so they may differ from the exact cell offset
        // by up to half a unit.
        if (!inSky || std::abs(left - wantLeft) > 0.5 || std::abs(top - wantTop) > 0.5)
            problems << QStringLiteral("scope bound for (%1, %2), expected (%3, %4)")
                            .arg(left)
                            .arg(top)
                            .arg(wantLeft)
                            .arg(wantTop);
        // An empty result means the guess went right.
        return problems.join(QStringLiteral("; "));
    }

    // Sets both boxes through the form and clicks Go in code, the quickest way through thousands
    // of texts.
    QString guessProblems(const QString& column, const QString& row)
    {
        f.form.textBox("xx").setText(column);
        f.form.textBox("yy").setText(row);
        return guessProblems(column, row, [this] { gogo().click(); });
    }

    // Finishes the travel under way, so that the next guess starts from a
    // scope at rest with no timer running. The fixed partners never meet the
    // galaxy, so the arrival draws one number, the view's.
    void settle()
    {
        // Only the view's one draw is needed. Ticks run until the MoveIt timer turns itself off.
        f.random.script({0.5});
        while (f.form.timer("MoveIt").Enabled())
            f.dispatcher.tick([this] { f.game.MoveIt_Timer(); });
    }

    QAbstractButton& gogo() { return static_cast<QAbstractButton&>(f.form.widget("Gogo")); }
    // The casts hold only while "Gogo" is a button and "xx" and "yy" are line edits.
    QLineEdit& edit(Box box) { return static_cast<QLineEdit&>(f.form.widget(box == Box::Column ? "xx" : "yy")); }

    GameFixture f;
};

// Collects the texts whose guess went wrong, and reports the first dozen.
class Failures {
public:
    void note(Box box, const QString& text, const QString& problem)
    {
        // A guess without problems is not counted at all.
        if (problem.isEmpty())
            return;
        // Every failure is counted, but only the first 12 are written into the report, to keep it
        // readable.
        if (++count_ <= 12)
            report_ += QStringLiteral("\n  %1 %2: %3").arg(box == Box::Column ? "xx" : "yy", shown(text), problem);
    }
    bool none() const { return count_ == 0; }
    QByteArray report() const { return QStringLiteral("%1 texts went wrong:%2").arg(count_).arg(report_).toUtf8(); }

private:
    int count_ = 0;
    QString report_;
};

QStringList printableAsciiTexts()
{
    // The empty text, then 95 single characters, then 95 × 95 pairs: 9121 texts in all.
    QStringList texts{QString()};
    for (char16_t a = 0x20; a <= 0x7E; ++a)
        texts << QString(QChar(a));
    for (char16_t a = 0x20; a <= 0x7E; ++a)
        for (char16_t b = 0x20; b <= 0x7E; ++b)
            texts << QString(QChar(a)) + QChar(b);
    return texts;
}

} // namespace

class InputSweepTest : public QObject {
    Q_OBJECT

private slots:
    void everyPrintableAsciiTextOfUpToTwoCharacters()
    {
        const QStringList texts = printableAsciiTexts();
        QCOMPARE(texts.size(), 1 + 95 + 95 * 95);
        Sweep sweep;
        Failures failures;
        // Each text is guessed once in the column with row 12 and once in the row with column 40,
        // giving 18242 guesses.
        for (const QString& text : texts) {
            failures.note(Box::Column, text, sweep.guessProblems(text, fixedRow));
            failures.note(Box::Row, text, sweep.guessProblems(fixedColumn, text));
            // After a run-time error the shared fixture can't be trusted, so the sweep stops
            // there.
            if (sweep.f.fatalError)
                break;
        }
        QVERIFY2(failures.none(), failures.report().constData());
    }

    // Letters, digits and blanks from beyond ASCII count as no number; a
    // text longer than the box keeps its first two whole characters: never
    // half of a surrogate pair, never a letter without its accent.
    void textsBeyondAscii_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("held");
        // clang-format off
        QTest::newRow("e acute") << QStringLiteral("\u00e9") << QStringLiteral("\u00e9");
        QTest::newRow("digit then e acute") << QStringLiteral("7\u00e9") << QStringLiteral("7\u00e9");
        QTest::newRow("sharp s") << QStringLiteral("\u00df") << QStringLiteral("\u00df");
        QTest::newRow("full-width 7") << QStringLiteral("\uff17") << QStringLiteral("\uff17");
        QTest::newRow("full-width 4 and 2") << QStringLiteral("\uff14\uff12") << QStringLiteral("\uff14\uff12");
        QTest::newRow("Arabic-Indic 7") << QStringLiteral("\u0667") << QStringLiteral("\u0667");
        QTest::newRow("Devanagari 5") << QStringLiteral("\u096b") << QStringLiteral("\u096b");
        QTest::newRow("superscript 2") << QStringLiteral("\u00b2") << QStringLiteral("\u00b2");
        QTest::newRow("no-break space then 7") << QStringLiteral("\u00a07") << QStringLiteral("\u00a07");
        QTest::newRow("figure space then 7") << QStringLiteral("\u20077") << QStringLiteral("\u20077");
        QTest::newRow("byte-order mark then 7") << QStringLiteral("\ufeff7") << QStringLiteral("\ufeff7");
        QTest::newRow("minus sign then 5") << QStringLiteral("\u22125") << QStringLiteral("\u22125");
        QTest::newRow("emoji") << QStringLiteral("\U0001F30C") << QStringLiteral("\U0001F30C");
        QTest::newRow("emoji then 7") << QStringLiteral("\U0001F30C7") << QStringLiteral("\U0001F30C7");
        QTest::newRow("7 then emoji") << QStringLiteral("7\U0001F30C") << QStringLiteral("7\U0001F30C");
        QTest::newRow("7 and a combining acute") << QStringLiteral("7\u0301") << QStringLiteral("7\u0301");
        // Three characters are held as two: the first mark and the 7; the closing mark is dropped.
        QTest::newRow("right-to-left marks around 7, cut") << QStringLiteral("\u200f7\u200f") << QStringLiteral("\u200f7");
        QTest::newRow("left-to-right mark then 7") << QStringLiteral("\u200e7") << QStringLiteral("\u200e7");
        QTest::newRow("NUL then 7") << QString(QChar(0)) + u'7' << QString(QChar(0)) + u'7';
        QTest::newRow("tab then 7") << QStringLiteral("\t7") << QStringLiteral("\t7");
        QTest::newRow("7 then line feed") << QStringLiteral("7\n") << QStringLiteral("7\n");
        QTest::newRow("line feed then 7") << QStringLiteral("\n7") << QStringLiteral("\n7");
        QTest::newRow("carriage return then 7") << QStringLiteral("\r7") << QStringLiteral("\r7");
        QTest::newRow("vertical tab then 7") << QStringLiteral("\v7") << QStringLiteral("\v7");
        QTest::newRow("DEL then 7") << QStringLiteral("\x7f" "7") << QStringLiteral("\x7f" "7");
        QTest::newRow("digit and emoji, whole") << QStringLiteral("1\U0001F600") << QStringLiteral("1\U0001F600");
        // The emoji would be a third character, so it is dropped whole, never split into half a
        // surrogate pair.
        QTest::newRow("digits then emoji, cut") << QStringLiteral("12\U0001F600") << QStringLiteral("12");
        // Two whole emoji are held, which is four UTF-16 units.
        QTest::newRow("three emoji, cut") << QStringLiteral("\U0001F600\U0001F320\U0001F30C") << QStringLiteral("\U0001F600\U0001F320");
        QTest::newRow("flag then 7") << QStringLiteral("\U0001F1E9\U0001F1EA" "7") << QStringLiteral("\U0001F1E9\U0001F1EA" "7");
        // "7" with its combining accent counts as one character, so "9" is the second and "5" is
        // dropped.
        QTest::newRow("accented digit, two digits, cut") << QStringLiteral("7\u030195") << QStringLiteral("7\u03019");
        // clang-format on
    }
    void textsBeyondAscii()
    {
        QFETCH(QString, text);
        QFETCH(QString, held);
        Sweep sweep;
        for (const Box box : {Box::Column, Box::Row}) {
            // Setting the text through the form is cut to two characters as well, not just typing.
            sweep.f.form.textBox(box == Box::Column ? "xx" : "yy").setText(text);
            QCOMPARE(sweep.edit(box).text(), held);
            const QString column = box == Box::Column ? held : fixedColumn;
            const QString row = box == Box::Row ? held : fixedRow;
            // The previous pass left the held text in this other box, so it is given its fixed
            // partner back.
            sweep.f.form.textBox(box == Box::Column ? "yy" : "xx").setText(box == Box::Column ? fixedRow : fixedColumn);
            const QString problem = sweep.guessProblems(column, row, [&] { sweep.gogo().click(); });
            QVERIFY2(problem.isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(shown(held), problem)));
            // Lets the travel finish, so the next box's guess starts from rest.
            sweep.settle();
        }
    }

    // Typed key by key into the real box, which takes two characters and
    // drops the rest; then Go pressed with the mouse.
    void typedIntoTheBoxes()
    {
        const QStringList texts = printableAsciiTexts();
        Sweep sweep;
        QVERIFY(QTest::qWaitForWindowExposed(&sweep.f.form.window()));
        Failures failures;
        // Every 53rd text, indices 0 to 9116, gives 173 texts typed into each box.
        for (qsizetype i = 0; i < texts.size(); i += 53) {
            // A two-character text becomes three, and the box must drop the "9". A one-character
            // text keeps it: "a" is held as "a9", and the empty text as "9".
            const QString typed = texts[i] + QStringLiteral("9"); // one more than the box holds, when it is full
            const QString held = typed.left(2);
            for (const Box box : {Box::Column, Box::Row}) {
                QLineEdit& edit = sweep.edit(box);
                QLineEdit& other = sweep.edit(box == Box::Column ? Box::Row : Box::Column);
                other.setText(box == Box::Column ? fixedRow : fixedColumn);
                edit.clear();
                // The focus sends the simulated keys to this box and not to the one set last.
                edit.setFocus();
                QTest::keyClicks(&edit, typed);
                if (edit.text() != held) {
                    failures.note(box, typed, QStringLiteral("the box holds %1").arg(shown(edit.text())));
                    // If the box holds the wrong text, no guess is made with it.
                    continue;
                }
                const QString column = box == Box::Column ? held : fixedColumn;
                const QString row = box == Box::Row ? held : fixedRow;
                failures.note(box, held, sweep.guessProblems(column, row, [&] {
                    // A real mouse click goes through the event loop, unlike click() in the ASCII
                    // sweep.
                    QTest::mouseClick(&sweep.gogo(), Qt::LeftButton);
                }));
                sweep.settle();
            }
        }
        QVERIFY2(failures.none(), failures.report().constData());
    }

    // Pasted with Ctrl+V over whatever the box held: the box keeps the first
    // two whole characters of the clipboard.
    void pastedIntoTheBoxes_data()
    {
        QTest::addColumn<QString>("clip");
        QTest::addColumn<QString>("held");
        // clang-format off
        QTest::newRow("a cell") << QStringLiteral("23") << QStringLiteral("23");
        QTest::newRow("too large") << QStringLiteral("77") << QStringLiteral("77");
        // Pasting is cut like typing: "123456" becomes "12", and "1e3" becomes "1e".
        QTest::newRow("long number") << QStringLiteral("123456") << QStringLiteral("12");
        QTest::newRow("fraction") << QStringLiteral(".25") << QStringLiteral(".2");
        QTest::newRow("signed") << QStringLiteral("+8") << QStringLiteral("+8");
        QTest::newRow("negative") << QStringLiteral("-8") << QStringLiteral("-8");
        QTest::newRow("exponent") << QStringLiteral("1e3") << QStringLiteral("1e");
        QTest::newRow("blank then digit") << QStringLiteral(" 6") << QStringLiteral(" 6");
        QTest::newRow("tab then digit") << QStringLiteral("\t6") << QStringLiteral("\t6");
        QTest::newRow("word") << QStringLiteral("forty") << QStringLiteral("fo");
        QTest::newRow("full-width") << QStringLiteral("\uff12\uff13") << QStringLiteral("\uff12\uff13");
        QTest::newRow("emoji") << QStringLiteral("\U0001F320") << QStringLiteral("\U0001F320");
        QTest::newRow("digit, combining mark") << QStringLiteral("3\u0308") << QStringLiteral("3\u0308");
        QTest::newRow("digit and emoji") << QStringLiteral("1\U0001F600") << QStringLiteral("1\U0001F600");
        QTest::newRow("digits and emoji") << QStringLiteral("12\U0001F600") << QStringLiteral("12");
        QTest::newRow("three emoji") << QStringLiteral("\U0001F600\U0001F600\U0001F600") << QStringLiteral("\U0001F600\U0001F600");
        // clang-format on
    }
    void pastedIntoTheBoxes()
    {
        QFETCH(QString, clip);
        QFETCH(QString, held);
        Sweep sweep;
        QVERIFY(QTest::qWaitForWindowExposed(&sweep.f.form.window()));
        // The clipboard is set once and pasted into both boxes in turn.
        QApplication::clipboard()->setText(clip);
        for (const Box box : {Box::Column, Box::Row}) {
            QLineEdit& edit = sweep.edit(box);
            sweep.edit(box == Box::Column ? Box::Row : Box::Column)
                .setText(box == Box::Column ? fixedRow : fixedColumn);
            // Ctrl+A selects the preset "33", so the paste must replace it rather than add to it.
            edit.setText(QStringLiteral("33"));
            edit.setFocus();
            QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
            QCOMPARE(edit.text(), held);
            const QString column = box == Box::Column ? held : fixedColumn;
            const QString row = box == Box::Row ? held : fixedRow;
            const QString problem = sweep.guessProblems(column, row, [&] { sweep.gogo().click(); });
            QVERIFY2(problem.isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(shown(held), problem)));
            sweep.settle();
        }
    }
};

QTEST_MAIN(InputSweepTest)
#include "input_sweep_test.moc"
