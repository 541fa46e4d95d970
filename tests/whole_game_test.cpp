// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game_fixture.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>

using namespace vx;
using namespace vx::test;

namespace {

// Halves a range of the grid towards the galaxy, as the compass says.
struct Bounds {
    // Both ranges start as the whole grid, 1 to 50, and middle() rounds down, so the first guess
    // on each axis is (1 + 50) / 2 = 25.
    int low = 1, high = 50;
    int middle() const { return (low + high) / 2; }
    // The range shrinks to the side of the guess the compass points to. For a galaxy in column 37
    // the guesses run 25, 38, 31, 34, 36, 37, which is six, so the loop's limit of 12 leaves room.
    void towards(std::partial_ordering galaxy, int guessed)
    {
        // An equivalent answer pins both bounds to the guess, so middle() repeats it on later
        // passes.
        if (galaxy == std::partial_ordering::less)
            high = guessed - 1;
        else if (galaxy == std::partial_ordering::greater)
            low = guessed + 1;
        else
            low = high = guessed;
    }
};

} // namespace

// A whole game as a player plays it: typing, clicking Go, waiting for the
// real timers, following the compass to the galaxy, then Play Again.
class WholeGameTest : public QObject {
    Q_OBJECT

    static void type(QWidget& box, int number)
    {
        // Ctrl+A selects what the box already holds, so the typed digits replace it instead of
        // being appended.
        box.setFocus();
        QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(&box, QString::number(number));
    }

private slots:
    void bisectWithTheCompassToTheGalaxyThenPlayAgain()
    {
        GameFixture f;
        // The first two draws are scripted to put the galaxy at cell (37, 12). The hundred draws
        // of 0.9 are queued after them.
        f.random.script({drawOfCell(37), drawOfCell(12)});
        for (int i = 0; i < 100; ++i)
            f.random.script({0.9});
        f.form.load([&] { f.game.Form_Load(); });
        // Key and mouse clicks are sent only once the window is active.
        QVERIFY(QTest::qWaitForWindowActive(&f.form.window()));

        auto& gogo = static_cast<QAbstractButton&>(f.form.widget("Gogo"));
        auto& again = static_cast<QAbstractButton&>(f.form.widget("Again"));
        Bounds columns, rows;
        int guesses = 0;
        // Each pass types the middle of both ranges and clicks Go. It then waits for the move to
        // finish and narrows both ranges by the one face the compass shows.
        while (f.state().Searching == "yes") {
            QVERIFY2(guesses < 12, "the compass did not lead to the galaxy");
            const int x = columns.middle(), y = rows.middle();
            type(f.form.widget("xx"), x);
            type(f.form.widget("yy"), y);
            QTest::mouseClick(&gogo, Qt::LeftButton);
            ++guesses;
            QCOMPARE(f.form.label("GuessShow").Caption(), QString::number(guesses));
            // The compass is read only after MoveIt stops, which may take up to 30 seconds of real
            // time.
            QTRY_VERIFY_WITH_TIMEOUT(!f.form.timer("MoveIt").Enabled(), 30000);

            const QStringList faces = f.visibleFaces();
            QCOMPARE(faces.size(), 1);
            const QString& face = faces.first();
            // A face starting with UP means the galaxy's row is lower, and DOWN means higher. The
            // face's ending, or the face LEFTY, gives the column the same way.
            const auto row = face.startsWith("UP") ? std::partial_ordering::less
                : face.startsWith("DOWN")          ? std::partial_ordering::greater
                                                   : std::partial_ordering::equivalent;
            const auto column = face.endsWith("LEFT") || face == "LEFTY" ? std::partial_ordering::less
                : face.endsWith("RIGHT")                                 ? std::partial_ordering::greater
                                                                         : std::partial_ordering::equivalent;
            columns.towards(column, x);
            rows.towards(row, y);
        }
        QCOMPARE(f.visibleFaces(), QStringList{"GOOD"});
        QVERIFY(f.form.widget("DONEONE").isVisible());
        QVERIFY(again.isVisible());
        QVERIFY(f.form.widget("Mag", 0).isVisible());
        // 7947 twips at 15 to the pixel is 529.8, shown at 530.
        QCOMPARE(f.form.widget("Mag", 0).pos(), QPoint(530, 244)); // cell (37, 12): 7947, 3665 twips
        QVERIFY(f.form.widget("Comet", 0).isVisible());

        // Go does nothing now; the shower flies out and goes home by itself.
        QTest::mouseClick(&gogo, Qt::LeftButton);
        // The unchanged count shows the click was ignored.
        QCOMPARE(f.form.label("GuessShow").Caption(), QString::number(guesses));
        QTRY_VERIFY_WITH_TIMEOUT(!f.form.timer("TimerComet").Enabled(), 60000);
        QVERIFY(!f.form.widget("Comet", 0).isVisible());

        // The next game's draws are queued before Play Again takes them.
        f.random.script({drawOfCell(5), drawOfCell(5)});
        QTest::mouseClick(&again, Qt::LeftButton);
        QVERIFY(!again.isVisible());
        QVERIFY(!f.form.widget("DONEONE").isVisible());
        QVERIFY(f.form.widget("Mag000").isVisible());
        QCOMPARE(f.form.widget("Mag000").pos(), QPoint(280, 168));
        QCOMPARE(static_cast<QLineEdit&>(f.form.widget("xx")).text(), "1");
        QCOMPARE(f.form.label("GuessShow").Caption(), "0");
        QCOMPARE(f.visibleFaces(), QStringList{"DOWNRIGHT"});
        QVERIFY(!f.fatalError);
    }
};

QTEST_MAIN(WholeGameTest)
#include "whole_game_test.moc"
