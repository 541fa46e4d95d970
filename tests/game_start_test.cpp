// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game_fixture.h"

#include <QTest>

using namespace vx;
using namespace vx::test;

namespace {

// Replaces what a box holds with typed text, as a player does.
void type(QWidget& box, const QString& text)
{
    // Ctrl+A selects what the box already holds, so the typed keys replace it instead of being
    // added to it.
    box.setFocus();
    QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(&box, text);
}

} // namespace

class GameStartTest : public QObject {
    Q_OBJECT

private slots:
    // From cell (1, 1) the galaxy lies there, right, down, or down and right.
    void theStartCompassPointsFromTheFirstCell_data()
    {
        QTest::addColumn<int>("galaxyX");
        QTest::addColumn<int>("galaxyY");
        QTest::addColumn<QString>("face");
        // clang-format off
        QTest::newRow("(1,1)") << 1 << 1 << "GOOD";
        QTest::newRow("(7,1)") << 7 << 1 << "RIGHT";
        QTest::newRow("(1,7)") << 1 << 7 << "DOWN";
        QTest::newRow("(7,7)") << 7 << 7 << "DOWNRIGHT";
        // The far corner still points down and right, as no cell lies beyond it.
        QTest::newRow("(50,50)") << 50 << 50 << "DOWNRIGHT";
        // clang-format on
    }
    // Both paths to a new galaxy are checked: loading with the galaxy given, and a new game from a
    // fixture loaded at (1, 1) whose two scripted draws drawOfCell turns into the same cell.
    void theStartCompassPointsFromTheFirstCell()
    {
        QFETCH(int, galaxyX);
        QFETCH(int, galaxyY);
        QFETCH(QString, face);

        GameFixture loaded;
        loaded.load(galaxyX, galaxyY);
        QCOMPARE(loaded.visibleFaces(), QStringList{face});
        QCOMPARE(loaded.state().GalaxyX.value(), galaxyX);
        QCOMPARE(loaded.state().GalaxyY.value(), galaxyY);

        GameFixture restarted;
        restarted.load(1, 1);
        restarted.random.script({drawOfCell(galaxyX), drawOfCell(galaxyY)});
        restarted.game.Again_Click();
        QCOMPARE(restarted.visibleFaces(), QStringList{face});
    }

    void loadingStartsAGameAtTheSkyCorner()
    {
        GameFixture f;
        f.load(30, 40);
        const GameState& s = f.state();
        QVERIFY(f.form.window().isVisible());
        // Loading seeds the generator once and takes every scripted draw it was given.
        QCOMPARE(f.random.seedings, 1);
        QCOMPARE(f.random.left(), std::size_t{0});
        QCOMPARE(f.form.label("GuessShow").Caption(), "0");
        QCOMPARE(s.Searching, "yes");
        // From and To are the same corner, so no travel is pending at the start.
        for (const Int16 corner : {s.FromLeft, s.ToLeft})
            QCOMPARE(corner.value(), 4200);
        for (const Int16 corner : {s.FromTop, s.ToTop})
            QCOMPARE(corner.value(), 2520);
        // The comets' homes are where the window puts them.
        for (Int16 i = 0; i <= 4; ++i) {
            QCOMPARE(s.CometHomeLeft[i].value(), static_cast<int>(f.form.images("Comet")(i).Left()));
            QCOMPARE(s.CometHomeTop[i].value(), static_cast<int>(f.form.images("Comet")(i).Top()));
        }
        QCOMPARE(s.TravelStep.value(), 0);
        // No comet is marked live or gone until a shower is launched.
        QCOMPARE(s.CometLive[Int16(0)], QString());
    }

    // A new game after a find brings back the starting picture, but leaves
    // a comet shower still in flight alone.
    void aNewGameRestoresTheStartingPicture()
    {
        GameFixture f;
        f.load(10, 20);
        GameState& s = f.state();
        auto& Mag = f.form.images("Mag");
        auto& Comet = f.form.images("Comet");
        // Played to the find at cell (10, 20): typed, Go clicked, the travel's
        // ten ticks, then two ticks of the shower.
        type(f.form.widget("xx"), "10");
        type(f.form.widget("yy"), "20");
        // Draws are taken in script order: first the arrival's view, then one for each of the
        // shower's steps.
        f.random.script({0.5}); // the view at the arrival, which a find replaces
        for (int i = 0; i < 10; ++i)
            f.random.script({0.5}); // the comets' steps
        // Clicking the widgets, as a player does, goes through the buttons and boxes rather than
        // calling Gogo_Click directly.
        QTest::mouseClick(&f.form.widget("Gogo"), Qt::LeftButton);
        for (int tick = 0; tick < 10; ++tick)
            f.game.MoveIt_Timer();
        QVERIFY(!f.form.timer("MoveIt").Enabled());
        QCOMPARE(s.Searching, "no");
        QVERIFY(f.form.image("DONEONE").Visible());
        QVERIFY(Mag(Int16(0)).Visible());
        // Two shower ticks move comet 2 away from its home, so the new game can be shown to leave
        // it where it stands.
        f.game.TimerComet_Timer();
        f.game.TimerComet_Timer();
        const float cometLeft = Comet(Int16(2)).Left();
        QCOMPARE_NE(cometLeft, static_cast<float>(s.CometHomeLeft[Int16(2)].value()));

        // The new galaxy is drawn at (3, 1), which from cell (1, 1) lies to the right.
        f.random.script({drawOfCell(3), drawOfCell(1)});
        QTest::mouseClick(&f.form.widget("Again"), Qt::LeftButton);

        // A new game seeds the generator a second time.
        QCOMPARE(f.random.seedings, 2);
        QVERIFY(!f.form.button("Again").Visible());
        QVERIFY(!f.form.image("DONEONE").Visible());
        for (Int16 i = 0; i <= 19; ++i)
            QVERIFY(!Mag(i).Visible());
        QVERIFY(f.form.image("Mag000").Visible());
        QCOMPARE(f.form.image("Mag000").Left(), 4200.0f);
        QCOMPARE(f.form.image("Mag000").Top(), 2520.0f);
        QCOMPARE(f.form.image("HBar").Top(), 2520.0f);
        QCOMPARE(f.form.image("VBar").Left(), 4200.0f);
        QCOMPARE(f.form.textBox("xx").Text(), "1");
        QCOMPARE(f.form.textBox("yy").Text(), "1");
        QCOMPARE(f.form.label("GuessShow").Caption(), "0");
        QCOMPARE(s.GuessCount.value(), 0);
        QCOMPARE(s.Searching, "yes");
        QCOMPARE(s.GalaxyX.value(), 3);
        QCOMPARE(s.GalaxyY.value(), 1);
        QCOMPARE(s.FromLeft.value(), 4200);
        QCOMPARE(s.ToTop.value(), 2520);
        QCOMPARE(f.visibleFaces(), QStringList{"RIGHT"});
        QCOMPARE(s.TravelStep.value(), 11);
        QVERIFY(f.form.timer("TimerComet").Enabled());
        QVERIFY(Comet(Int16(2)).Visible());
        // Unchanged, so the new game neither resets the shower nor moves it.
        QCOMPARE(Comet(Int16(2)).Left(), cometLeft);
        QVERIFY(!f.fatalError);
    }
};

// A full QApplication is needed for the widgets and the simulated clicks and keys.
QTEST_MAIN(GameStartTest)
#include "game_start_test.moc"
