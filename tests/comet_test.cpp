// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game_fixture.h"

#include <QTest>

#include <cmath>

using namespace vx;
using namespace vx::test;

namespace {

// A comet (375 x 390 twips) has gone once its Left reaches the window's outer
// width plus its own width, or its Top the outer height plus its own height.
struct GoneAt {
    float left, top;
};
GoneAt goneAt(const GameFixture& f) { return {f.form.Width() + 375, f.form.Height() + 390}; }

struct Flight {
    float left, top;
    int dx, dy;
};

// Puts the comets in flight as a launch leaves them, from the given places.
void launch(GameFixture& f, const std::array<Flight, 5>& flights)
{
    for (Int16 i = 0; i <= 4; ++i) {
        const Flight& flight = flights[static_cast<std::size_t>(i.value())];
        Image& comet = f.form.images("Comet")(i);
        comet.setLeft(flight.left);
        comet.setTop(flight.top);
        comet.setVisible(true);
        f.state().CometDX[i] = Int16::from(flight.dx);
        f.state().CometDY[i] = Int16::from(flight.dy);
        f.state().CometLive[i] = "yes";
    }
    f.form.timer("TimerComet").setEnabled(true);
}

void expectAllHome(GameFixture& f)
{
    QVERIFY(!f.form.timer("TimerComet").Enabled());
    for (Int16 i = 0; i <= 4; ++i) {
        Image& comet = f.form.images("Comet")(i);
        QVERIFY(!comet.Visible());
        QCOMPARE(comet.Left(), static_cast<float>(f.state().CometHomeLeft[i].value()));
        QCOMPARE(comet.Top(), static_cast<float>(f.state().CometHomeTop[i].value()));
    }
}

} // namespace

class CometTest : public QObject {
    Q_OBJECT

private slots:
    void allFiveGoneOnOneTickGoHome()
    {
        GameFixture f;
        f.load(40, 40);
        const GoneAt gone = goneAt(f);
        launch(f,
               {{{gone.left - 500, 0, 500, 50},
                 {gone.left - 500, 500, 500, 50},
                 {0, gone.top - 390, 50, 390},
                 {9000, gone.top - 165, 60, 165},
                 {gone.left - 10, 100, 10, 50}}});
        f.game.TimerComet_Timer();
        expectAllHome(f);
    }

    // A comet that has gone stops where it is, still shown, until the last one goes.
    void goneCometsWaitForTheLast()
    {
        GameFixture f;
        f.load(40, 40);
        const GoneAt gone = goneAt(f);
        launch(f, {{{gone.left - 450, 0, 500, 50}, {0, 0, 50, 50}, {0, 0, 50, 50}, {0, 0, 50, 50}, {0, 0, 50, 50}}});
        f.game.TimerComet_Timer();
        Image& first = f.form.images("Comet")(Int16(0));
        QCOMPARE(f.state().CometLive[Int16(0)], "no");
        QCOMPARE(f.state().CometLive[Int16(1)], "yes");
        QCOMPARE(first.Left(), gone.left + 50);
        QCOMPARE(f.form.images("Comet")(Int16(1)).Left(), 50.0f);
        f.game.TimerComet_Timer();
        QCOMPARE(first.Left(), gone.left + 50);
        QCOMPARE(first.Top(), 50.0f);
        QVERIFY(first.Visible());
        QVERIFY(f.form.timer("TimerComet").Enabled());

        int ticks = 2;
        while (f.form.timer("TimerComet").Enabled() && ticks < 1000) {
            f.game.TimerComet_Timer();
            ++ticks;
        }
        QCOMPARE(ticks, static_cast<int>(std::ceil(gone.top / 50))); // the 50-twip comets leave at the bottom
        expectAllHome(f);
    }

    // A second find relaunches every comet from where it stands; one that had
    // gone moves one more step and is marked gone again on that tick.
    void aSecondFindRelaunchesTheCometsWhereTheyAre()
    {
        GameFixture f;
        f.load(2, 1);
        const GoneAt gone = goneAt(f);
        launch(f, {{{gone.left - 450, 0, 500, 50}, {0, 0, 50, 50}, {0, 0, 50, 50}, {0, 0, 50, 50}, {0, 0, 50, 50}}});
        f.game.TimerComet_Timer();
        QCOMPARE(f.state().CometLive[Int16(0)], "no");

        f.state().Searching = "yes";
        f.form.textBox("xx").setText("2");
        f.form.textBox("yy").setText("1");
        f.game.Gogo_Click();
        f.random.script({0.5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
        for (int tick = 0; tick < 10; ++tick)
            f.game.MoveIt_Timer();
        for (Int16 i = 0; i <= 4; ++i)
            QCOMPARE(f.state().CometLive[i], "yes");
        QCOMPARE(f.form.images("Comet")(Int16(0)).Left(), gone.left + 50);
        QCOMPARE(f.form.images("Comet")(Int16(1)).Left(), 50.0f);

        f.game.TimerComet_Timer();
        QCOMPARE(f.form.images("Comet")(Int16(0)).Left(), gone.left + 100);
        QCOMPARE(f.state().CometLive[Int16(0)], "no");
        QCOMPARE(f.form.images("Comet")(Int16(1)).Left(), 100.0f);
        QCOMPARE(f.state().CometLive[Int16(1)], "yes");
    }

    void aNewGameLeavesTheShowerFlying()
    {
        GameFixture f;
        f.load(40, 40);
        launch(f, {{{0, 0, 100, 100}, {0, 0, 100, 100}, {0, 0, 100, 100}, {0, 0, 100, 100}, {0, 0, 100, 100}}});
        f.game.TimerComet_Timer();
        f.random.script({0.5, 0.5});
        f.game.Again_Click();
        QVERIFY(f.form.timer("TimerComet").Enabled());
        f.game.TimerComet_Timer();
        QCOMPARE(f.form.images("Comet")(Int16(3)).Top(), 200.0f);
        QVERIFY(f.form.images("Comet")(Int16(3)).Visible());
    }

    // The gone test reads the window's outer size as it is at that tick.
    void theWindowsCurrentSizeDecidesWhenACometHasGone()
    {
        GameFixture f;
        f.load(40, 40);
        f.form.window().resize(800, 700); // 12000 x 10500 twips and the frame
        launch(f, {{{10750, 0, 50, 50}, {0, 0, 50, 50}, {0, 0, 50, 50}, {0, 0, 50, 50}, {0, 0, 50, 50}}});
        f.game.TimerComet_Timer();
        QCOMPARE(f.state().CometLive[Int16(0)], "yes");
        f.form.window().resize(689, 585);
        f.game.TimerComet_Timer();
        QCOMPARE(f.state().CometLive[Int16(0)], "no");
        QCOMPARE(f.form.images("Comet")(Int16(0)).Left(), 10850.0f);
    }
};

QTEST_MAIN(CometTest)
#include "comet_test.moc"
