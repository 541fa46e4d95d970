// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game_fixture.h"

#include <QTest>

using namespace vx;
using namespace vx::test;

namespace {

// Types a guess and presses Go.
void guess(GameFixture& f, const QString& column, const QString& row)
{
    // The boxes take strings, so a test can type fractions or out-of-range text; Gogo_Click is
    // called directly instead of clicking the button widget.
    f.form.textBox("xx").setText(column);
    f.form.textBox("yy").setText(row);
    f.game.Gogo_Click();
}

// MoveIt_Timer is called whether or not the MoveIt timer is enabled, so a tick after the arrival
// still runs.
void ticks(GameFixture& f, int count)
{
    for (int i = 0; i < count; ++i)
        f.game.MoveIt_Timer();
}

// Gathers the indices 0..19 of the visible Mag images; in these tests index 0 is shown on a find
// and 1..19 on a miss.
QList<int> visibleViews(GameFixture& f)
{
    QList<int> shown;
    for (Int16 i = 0; i <= 19; ++i)
        if (f.form.images("Mag")(i).Visible())
            shown << i.value();
    return shown;
}

} // namespace

class TravelTest : public QObject {
    Q_OBJECT

private slots:
    // The compass shows where the galaxy at (25, 25) lies from the typed guess.
    void theCompassPointsToTheGalaxy_data()
    {
        // Column and row are strings because guess() types them into the boxes.
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("face");
        // clang-format off
        QTest::newRow("found") << "25" << "25" << "GOOD";
        QTest::newRow("below it") << "25" << "40" << "UP";
        QTest::newRow("below right of it") << "40" << "40" << "UPLEFT";
        QTest::newRow("below left of it") << "10" << "40" << "UPRIGHT";
        QTest::newRow("right of it") << "40" << "25" << "LEFTY";
        QTest::newRow("left of it") << "10" << "25" << "RIGHT";
        QTest::newRow("above right of it") << "40" << "10" << "DOWNLEFT";
        QTest::newRow("above left of it") << "10" << "10" << "DOWNRIGHT";
        QTest::newRow("above it") << "25" << "10" << "DOWN";
        // clang-format on
    }
    void theCompassPointsToTheGalaxy()
    {
        QFETCH(QString, column);
        QFETCH(QString, row);
        QFETCH(QString, face);
        GameFixture f;
        f.load(25, 25);
        guess(f, column, row);
        // The face is set by the first tick, not by the click.
        ticks(f, 1);
        QCOMPARE(f.visibleFaces(), QStringList{face});
    }

    // A fraction typed during a travel is compared as it is: 0.5 lies left of column 1.
    void aFractionInABoxIsComparedAsItIs()
    {
        GameFixture f;
        f.load(1, 1);
        guess(f, "1", "1");
        // Edited after the click: the tick reads the box again and compares 0.5 with the galaxy's
        // column 1.
        f.form.textBox("xx").setText(".5");
        ticks(f, 1);
        QCOMPARE(f.visibleFaces(), QStringList{"RIGHT"});
    }

    // Ten ticks carry the scope a tenth further each, the bands following it.
    void theScopeGlidesInTenSteps()
    {
        GameFixture f;
        f.load(40, 40);
        guess(f, "2", "1");
        // One draw, used for the sky view revealed at the arrival.
        f.random.script({0.5});
        // Column c lies at Left 4200 + 104.08 × (c − 1), rounded: column 2 gives 4304, so each of
        // the ten ticks adds (4304 − 4200) / 10 = 10.4.
        const QList<float> lefts{4210.4f, 4220.8f, 4231.2f, 4241.6f, 4252.0f,
                                 4262.4f, 4272.8f, 4283.2f, 4293.6f, 4304.0f};
        for (const float left : lefts) {
            QVERIFY(f.form.image("Mag000").Visible());
            f.game.MoveIt_Timer();
            QCOMPARE(f.form.image("Mag000").Left(), left);
            QCOMPARE(f.form.image("Mag000").Top(), 2520.0f);
            QCOMPARE(f.form.image("VBar").Left(), left);
            QCOMPARE(f.form.image("HBar").Top(), 2520.0f);
        }
        QCOMPARE(f.form.widget("Mag000").x(), 287); // 4304 twips at the nearest pixel
        QVERIFY(!f.form.timer("MoveIt").Enabled());
        // A guess sets TravelStep to 1 and every tick adds one, so ten ticks leave 11.
        QCOMPARE(f.state().TravelStep.value(), 11);
    }

    void theScopeGlidesBackTowardsTheCorner()
    {
        GameFixture f;
        f.load(40, 40);
        guess(f, "50", "50");
        f.random.script({0.5});
        ticks(f, 10);
        guess(f, "1", "1");
        ticks(f, 1);
        // From column 50 (Left 9300) towards column 1 (Left 4200), one tick moves a tenth of 5100:
        // 9300 − 510 = 8790; rows use the same spacing, so Top goes from 7620 to 7110.
        QCOMPARE(f.form.image("Mag000").Left(), 8790.0f);
        QCOMPARE(f.form.image("Mag000").Top(), 7110.0f);
        QCOMPARE(f.form.image("HBar").Top(), 7110.0f);
    }

    // A miss reveals one of views 1..19 where the scope stopped, and hides the scope.
    void aMissRevealsASkyView_data()
    {
        QTest::addColumn<double>("draw");
        QTest::addColumn<int>("view");
        // clang-format off
        QTest::newRow("lowest draw") << 0.0 << 1;
        // The draws span the range: 0.99999994 is the largest float below 1 and gives the highest
        // view, 19.
        QTest::newRow("middle draw") << 0.5 << 10;
        QTest::newRow("highest draw") << 0.99999994 << 19;
        // clang-format on
    }
    void aMissRevealsASkyView()
    {
        QFETCH(double, draw);
        QFETCH(int, view);
        GameFixture f;
        f.load(40, 40);
        guess(f, "25", "49");
        f.random.script({draw});
        // Nothing is revealed before the tenth tick, the arrival.
        ticks(f, 9);
        QCOMPARE(visibleViews(f), QList<int>{});
        ticks(f, 1);
        QCOMPARE(visibleViews(f), QList<int>{view});
        Image& shown = f.form.images("Mag")(Int16::from(view));
        // Column 25 is 4200 + 24 × 104.08 = 6697.92, rounded to 6698; row 49 likewise gives 7516.
        QCOMPARE(shown.Left(), 6698.0f);
        QCOMPARE(shown.Top(), 7516.0f);
        QVERIFY(!f.form.image("Mag000").Visible());
        QCOMPARE(f.form.image("HBar").Top(), 7516.0f);
        // A miss keeps the search going: no DONEONE and no comets.
        QCOMPARE(f.state().Searching, "yes");
        QVERIFY(!f.form.image("DONEONE").Visible());
        QVERIFY(!f.form.timer("TimerComet").Enabled());

        // The view stays until the next travel's first tick brings the scope back.
        guess(f, "26", "49");
        // The click alone leaves the view in place; only the next tick clears it.
        QCOMPARE(visibleViews(f), QList<int>{view});
        ticks(f, 1);
        QCOMPARE(visibleViews(f), QList<int>{});
        QVERIFY(f.form.image("Mag000").Visible());
    }

    void aFindEndsTheGameAndLaunchesTheComets()
    {
        GameFixture f;
        f.load(2, 1);
        guess(f, "2", "1");
        ticks(f, 1);
        QCOMPARE(f.visibleFaces(), QStringList{"GOOD"});
        // Nine ticks so far; the tenth, after the script, is the arrival.
        ticks(f, 8);
        // The view draw comes first, then DX and DY for each comet in turn.
        f.random.script({0.3, 0.0, 0.99999994, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8});
        ticks(f, 1);

        const GameState& s = f.state();
        QCOMPARE(s.ViewIndex.value(), 0);
        QCOMPARE(visibleViews(f), QList<int>{0});
        QCOMPARE(f.form.images("Mag")(Int16(0)).Left(), 4304.0f);
        QCOMPARE(f.form.images("Mag")(Int16(0)).Top(), 2520.0f);
        QVERIFY(!f.form.image("Mag000").Visible());
        QVERIFY(f.form.image("DONEONE").Visible());
        QVERIFY(f.form.button("Again").Visible());
        QCOMPARE(s.Searching, "no");
        QVERIFY(f.form.timer("TimerComet").Enabled());
        QVERIFY(!f.form.timer("MoveIt").Enabled());
        // Each draw d gives 50 + 450 × d: 0.0 gives 50, 0.1 gives 95, and the draw just below 1
        // comes out as 500.
        const int dx[] = {50, 95, 185, 275, 365};
        const int dy[] = {500, 140, 230, 320, 410};
        for (Int16 i = 0; i <= 4; ++i) {
            QCOMPARE(s.CometDX[i].value(), dx[i.value()]);
            QCOMPARE(s.CometDY[i].value(), dy[i.value()]);
            QCOMPARE(s.CometLive[i], "yes");
            Image& comet = f.form.images("Comet")(i);
            QVERIFY(comet.Visible());
            // Each comet starts at its home position kept in the state.
            QCOMPARE(comet.Left(), static_cast<float>(s.CometHomeLeft[i].value()));
            QCOMPARE(comet.Top(), static_cast<float>(s.CometHomeTop[i].value()));
        }
        // All eleven draws are used: one for the view, two for each of five comets.
        QCOMPARE(f.random.left(), std::size_t{0});
    }

    // A guess during a travel starts the new one from the last destination,
    // wherever the scope stands.
    void aGuessDuringATravelStartsFromTheLastDestination()
    {
        GameFixture f;
        f.load(40, 40);
        guess(f, "11", "1"); // destination Left 5240.8 -> 5241
        ticks(f, 3);
        // Three tenths of the way from 4200 to 5241: 4200 + 3 × 104.1.
        QCOMPARE(f.form.image("Mag000").Left(), 4512.3f);
        guess(f, "21", "1"); // destination Left 6281.6 -> 6282
        // The new travel starts at the old destination, not at 4512.3 where the scope stands.
        QCOMPARE(f.state().FromLeft.value(), 5241);
        QCOMPARE(f.state().TravelStep.value(), 1);
        QVERIFY(f.form.timer("MoveIt").Enabled());
        ticks(f, 1);
        // 5241 + (6282 − 5241) / 10.
        QCOMPARE(f.form.image("Mag000").Left(), 5345.1f);
        QCOMPARE(f.form.label("GuessShow").Caption(), "2");
    }

    void aGuessOfTheRestingCellKeepsTheScopeStill()
    {
        GameFixture f;
        f.load(40, 40);
        guess(f, "5", "6");
        // The first arrival uses 0.5 (view 10), the second 0.1, which reveals view 2.
        f.random.script({0.5, 0.1});
        ticks(f, 10);
        guess(f, "5", "6");
        QCOMPARE(f.state().FromLeft, f.state().ToLeft);
        QCOMPARE(f.state().FromTop, f.state().ToTop);
        for (int tick = 0; tick < 10; ++tick) {
            f.game.MoveIt_Timer();
            // Column 5 is 4616.32 and row 6 is 3040.4, both rounded; with From equal to To, every
            // tick leaves the scope there.
            QCOMPARE(f.form.image("Mag000").Left(), 4616.0f);
            QCOMPARE(f.form.image("Mag000").Top(), 3040.0f);
        }
        QCOMPARE(visibleViews(f), QList<int>{2});
        // GuessShow counts both clicks, even though the second one did not move the scope.
        QCOMPARE(f.form.label("GuessShow").Caption(), "2");
    }

    // The compass and the find follow the boxes as they are at each tick;
    // the scope still goes where the click sent it.
    void textEditedDuringATravelSteersTheCompassAndTheFind()
    {
        GameFixture f;
        f.load(20, 5);
        guess(f, "10", "10");
        ticks(f, 1);
        // The galaxy at (20, 5) lies up and to the right of (10, 10).
        QCOMPARE(f.visibleFaces(), QStringList{"UPRIGHT"});
        f.form.textBox("yy").setText("5");
        ticks(f, 1);
        QCOMPARE(f.visibleFaces(), QStringList{"RIGHT"});
        f.form.textBox("xx").setText("20");
        // One draw for the view, then ten for the comets the find launches.
        f.random.script({0.5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
        ticks(f, 8);
        QCOMPARE(f.visibleFaces(), QStringList{"GOOD"});
        QCOMPARE(visibleViews(f), QList<int>{0});
        // The shown view sits at column 10's Left (4200 + 9 × 104.08, rounded), although the boxes
        // now hold the galaxy's cell.
        QCOMPARE(f.form.images("Mag")(Int16(0)).Left(), 5137.0f); // column 10, where the click sent it
        QCOMPARE(f.state().Searching, "no");
    }

    void aTickAfterTheArrivalOnlyCounts()
    {
        GameFixture f;
        f.load(40, 40);
        guess(f, "3", "3");
        f.random.script({0.5});
        ticks(f, 10);
        const QStringList faces = f.visibleFaces();
        f.form.textBox("xx").setText("40");
        f.form.textBox("yy").setText("40");
        f.game.MoveIt_Timer();
        // An eleventh tick only raises TravelStep: the boxes now name the galaxy's cell, yet the
        // face stays the same, the scope stays hidden and view 10 is still shown.
        QCOMPARE(f.state().TravelStep.value(), 12);
        QCOMPARE(f.visibleFaces(), faces);
        QVERIFY(!f.form.image("Mag000").Visible());
        QCOMPARE(visibleViews(f), QList<int>{10});
    }
};

// Creates the application and runs every private slot of TravelTest.
QTEST_MAIN(TravelTest)
#include "travel_test.moc"
