// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game_fixture.h"

#include <QTest>

using namespace vx;
using namespace vx::test;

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
        QTest::newRow("(50,50)") << 50 << 50 << "DOWNRIGHT";
        // clang-format on
    }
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
        QCOMPARE(f.random.seedings, 1);
        QCOMPARE(f.random.left(), std::size_t{0});
        QCOMPARE(f.form.label("GuessShow").Caption(), "0");
        QCOMPARE(s.Searching, "yes");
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
        // The window as a find at cell (10, 20) leaves it, with the comets flying.
        f.form.textBox("xx").setText("10");
        f.form.textBox("yy").setText("20");
        for (Int16 i = 0; i <= 19; ++i)
            Mag(i).setVisible(false);
        Mag(0).setVisible(true);
        Mag(0).setLeft(5137);
        Mag(0).setTop(4497);
        f.form.image("Mag000").setLeft(5137);
        f.form.image("Mag000").setTop(4497);
        f.form.image("Mag000").setVisible(false);
        f.form.image("HBar").setTop(4497);
        f.form.image("VBar").setLeft(5137);
        f.form.image("DONEONE").setVisible(true);
        f.form.button("Again").setVisible(true);
        f.form.label("GuessShow").setCaption("9");
        s.GuessCount = 9;
        s.Searching = "no";
        s.ToLeft = s.FromLeft = 5137;
        s.ToTop = s.FromTop = 4497;
        s.TravelStep = 11;
        f.form.timer("TimerComet").setEnabled(true);
        Comet(Int16(2)).setVisible(true);
        Comet(Int16(2)).setLeft(3640);

        f.random.script({drawOfCell(3), drawOfCell(1)});
        f.game.Again_Click();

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
        QCOMPARE(Comet(Int16(2)).Left(), 3640.0f);
    }
};

QTEST_MAIN(GameStartTest)
#include "game_start_test.moc"
