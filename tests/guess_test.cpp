// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

using namespace vx;
using namespace vx::test;

namespace {
// The exact text the game prompts with when a guess is forced into 1..50; each test compares the
// collected prompts against it character for character.
const QString warning = QStringLiteral("The numers must be between 1 and 50");
}

class GuessTest : public QObject {
    Q_OBJECT

private slots:
    // Numbers out of 1..50 are forced to the nearest bound with one warning;
    // a text that begins with a number counts as that number.
    void aGuessIsForcedIntoTheGrid_data()
    {
        // Column and row are the texts typed before Go; shownColumn and shownRow are what the
        // boxes hold afterwards; warned says whether the one warning came; left and top are the
        // scope's destination.
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("shownColumn");
        QTest::addColumn<QString>("shownRow");
        QTest::addColumn<bool>("warned");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        // clang-format off
        QTest::newRow("both at a bound") << "1" << "50" << "1" << "50" << false << 4200 << 7620;
        // The rows trace the grid. Column 1 goes to 4200 and column 50 to 9300. Row 1 goes to 2520
        // and row 50 to 7620. Each cell between is 5100 / 49, about 104.08, further on. For
        // example, cell 25 is 4200 + 24 × 104.08 ≈ 6698, and cell 7 ("7x") is 4200 + 6 × 104.08 ≈
        // 4824.
        QTest::newRow("both out") << "0" << "51" << "1" << "50" << true << 4200 << 7620;
        QTest::newRow("negative") << "-7" << "3" << "1" << "3" << true << 4200 << 2728;
        QTest::newRow("empty") << "" << "3" << "1" << "3" << true << 4200 << 2728;
        QTest::newRow("letter") << "a" << "3" << "1" << "3" << true << 4200 << 2728;
        // ".5" reads as 0.5, below 1, so it is forced up to 1 with the warning, exactly like "0"
        // or a text with no number.
        QTest::newRow("fraction below 1") << ".5" << "3" << "1" << "3" << true << 4200 << 2728;
        // A text that starts with a number counts as that number without a warning, and the box
        // keeps the text exactly as typed.
        QTest::newRow("trailing letter") << "7x" << "3" << "7x" << "3" << false << 4824 << 2728;
        QTest::newRow("trailing point") << "7." << "3" << "7." << "3" << false << 4824 << 2728;
        QTest::newRow("far corner row 1") << "50" << "1" << "50" << "1" << false << 9300 << 2520;
        QTest::newRow("both too large") << "99" << "99" << "50" << "50" << true << 9300 << 7620;
        QTest::newRow("cell 2") << "2" << "2" << "2" << "2" << false << 4304 << 2624;
        QTest::newRow("cell 25") << "25" << "25" << "25" << "25" << false << 6698 << 5018;
        QTest::newRow("cell 49") << "49" << "49" << "49" << "49" << false << 9196 << 7516;
        // clang-format on
    }
    void aGuessIsForcedIntoTheGrid()
    {
        QFETCH(QString, column);
        QFETCH(QString, row);
        QFETCH(QString, shownColumn);
        QFETCH(QString, shownRow);
        QFETCH(bool, warned);
        QFETCH(int, left);
        QFETCH(int, top);

        // Each row gets a fresh fixture with the galaxy at (30, 30), a cell none of these guesses
        // reaches.
        GameFixture f;
        f.load(30, 30);
        f.form.textBox("xx").setText(column);
        f.form.textBox("yy").setText(row);
        f.game.Gogo_Click();

        QCOMPARE(f.form.textBox("xx").Text(), shownColumn);
        QCOMPARE(f.form.textBox("yy").Text(), shownRow);
        // Even when both boxes are out of range, as in "both out", the warning comes once, not
        // once per box.
        QCOMPARE(f.messages.prompts, warned ? QStringList{warning} : QStringList{});
        QCOMPARE(f.form.label("GuessShow").Caption(), "1");
        const GameState& s = f.state();
        QCOMPARE(s.ToLeft.value(), left);
        QCOMPARE(s.ToTop.value(), top);
        // Every travel here starts from cell (1, 1) at 4200, 2520, and the click leaves the first
        // step taken with the MoveIt timer running.
        QCOMPARE(s.FromLeft.value(), 4200);
        QCOMPARE(s.FromTop.value(), 2520);
        QCOMPARE(s.TravelStep.value(), 1);
        QVERIFY(f.form.timer("MoveIt").Enabled());
    }

    void clicksAfterAFindChangeNothing()
    {
        GameFixture f;
        f.load(30, 30);
        // Searching set to "no" is the state a win leaves, as the counter test below checks. From
        // then on Go must ignore the boxes entirely.
        f.state().Searching = "no";
        f.state().GuessCount = 4;
        f.form.label("GuessShow").setCaption("4");
        f.form.textBox("xx").setText("99");
        f.game.Gogo_Click();
        QCOMPARE(f.form.label("GuessShow").Caption(), "4");
        // The out-of-range "99" stays unforced, which shows the click returned before reading the
        // boxes.
        QCOMPARE(f.form.textBox("xx").Text(), "99");
        QVERIFY(f.messages.prompts.isEmpty());
        QVERIFY(!f.form.timer("MoveIt").Enabled());
        QCOMPARE(f.state().TravelStep.value(), 0);
    }

    // The counter stops at its largest value instead of ending the program;
    // every guess past it is still taken, travelled to, and can win.
    void theCounterStopsAt32767AndTheGameGoesOn()
    {
        GameFixture f;
        f.load(3, 4);
        // One below the largest Int16, so the first click reaches 32767 and the next two would
        // overflow if the counter kept adding.
        f.state().GuessCount = 32766;
        f.form.textBox("xx").setText("3");
        f.form.textBox("yy").setText("4");
        // All three clicks show 32767. The counter stops instead of raising the overflow that
        // Int16 arithmetic raises past its bound.
        for (const char* shown : {"32767", "32767", "32767"}) {
            f.game.Gogo_Click();
            QCOMPARE(f.form.label("GuessShow").Caption(), shown);
        }
        QVERIFY(!f.fatalError);
        // These values feed the random draws that the ten ticks and the arrival at the galaxy's
        // cell make.
        f.random.script({0.5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
        for (int tick = 0; tick < 10; ++tick)
            f.game.MoveIt_Timer();
        // Guessing (3, 4), the galaxy's cell given to load, still wins after the counter has
        // stopped.
        QVERIFY(f.form.image("DONEONE").Visible());
        QCOMPARE(f.state().Searching, "no");
    }

    // While the warning is open no tick moves the scope; afterwards the new
    // travel starts from the last destination.
    void noTickArrivesWhileTheWarningIsOpen()
    {
        std::optional<int> fatal;
        // Run-time errors reach this handler instead of ending the test, and only the error number
        // is kept.
        Dispatcher dispatcher([&](const RunTimeError& e) { fatal = e.number(); });
        Form form(vantorixWindow(), dispatcher);
        ScriptedRandom random;
        ModalMessageBox messages(dispatcher, "Vantorix");
        VantorixGame game(form, random, messages);
        random.script({drawOfCell(40), drawOfCell(40)});
        form.load([&] { game.Form_Load(); });
        // A real, exposed window is needed because the clicks go through the event loop and the
        // warning is a modal box.
        QVERIFY(QTest::qWaitForWindowExposed(&form.window()));

        auto& gogo = static_cast<QAbstractButton&>(form.widget("Gogo"));
        form.textBox("xx").setText("10");
        form.textBox("yy").setText("10");
        QTest::mouseClick(&gogo, Qt::LeftButton);
        // Waiting for three ticks makes sure a travel is under way when the second guess opens the
        // warning.
        QTRY_VERIFY_WITH_TIMEOUT(game.state().TravelStep.value() >= 3, 60000); // ticks come late under load

        float leftAtOpen = 0, leftLater = 0;
        int stepAtOpen = 0, stepLater = 0;
        QString prompt;
        QTimer::singleShot(0, [&] {
            leftAtOpen = form.image("Mag000").Left();
            stepAtOpen = game.state().TravelStep.value();
        });
        QTimer::singleShot(400, [&] {
            leftLater = form.image("Mag000").Left();
            stepLater = game.state().TravelStep.value();
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box) {
                prompt = box->text();
                box->accept();
            }
        });
        // The destination of the travel that the warning interrupts; the next travel must start
        // from here.
        const Int16 lastDestination = game.state().ToLeft;
        // "0" forces the column to 1, which brings up the warning; the row stays "10".
        form.textBox("xx").setText("0");
        QTest::mouseClick(&gogo, Qt::LeftButton); // returns once the box is closed

        QCOMPARE(prompt, warning);
        QVERIFY(stepAtOpen > 0);
        // Neither the step count nor the scope's position changed during the 400 ms the box was
        // open.
        QCOMPARE(stepLater, stepAtOpen);
        QCOMPARE(leftLater, leftAtOpen);
        // The new travel starts from the last destination, not from wherever the scope stood when
        // interrupted.
        QCOMPARE(game.state().FromLeft, lastDestination);
        QCOMPARE(game.state().ToLeft.value(), 4200);
        // Cell (1, 10) is not the galaxy, so the arrival makes a single draw.
        random.script({0.5});
        QTRY_VERIFY_WITH_TIMEOUT(!form.timer("MoveIt").Enabled(), 60000);
        // When the timer stops, Mag element 10 stands at column 1's left, 4200.
        QCOMPARE(form.images("Mag")(Int16(10)).Left(), 4200.0f);
        QVERIFY(!fatal);
    }
};

QTEST_MAIN(GuessTest)
#include "guess_test.moc"
