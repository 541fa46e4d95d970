// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessible_tree.h"
#include "game_fixture.h"
#include "vantorix_announcements.h"

#include <QAccessible>
#include <QTest>

#include <array>

using namespace vx;
using namespace vx::test;

namespace {

QAccessibleInterface* accessibleOf(QWidget& widget) { return QAccessible::queryAccessibleInterface(&widget); }

QString said(QWidget& widget, QAccessible::Text text)
{
    QAccessibleInterface* accessible = accessibleOf(widget);
    return accessible ? accessible->text(text) : QStringLiteral("<none>");
}

bool showing(QWidget& widget) { return !accessibleOf(widget)->state().invisible; }

// The draw that reveals the given sky view on arrival.
constexpr double drawOfView(int view) { return (view - 1 + 0.5) / 19.0; }

// The game with its announcements, each procedure run as the window runs it.
struct HeardGame : GameFixture {
    explicit HeardGame(int galaxyX, int galaxyY)
    {
        form.announceWhenShown([this](std::string_view control, int index) {
            const QString sentence = vantorixAnnouncement(form, control, index);
            if (!sentence.isEmpty())
                heard << sentence;
            return sentence;
        });
        load(galaxyX, galaxyY);
    }

    void guess(int column, int row) { guess(QString::number(column), QString::number(row)); }
    void guess(const QString& column, const QString& row)
    {
        form.textBox("xx").setText(column);
        form.textBox("yy").setText(row);
        dispatcher.run([this] { game.Gogo_Click(); });
    }
    void tick()
    {
        dispatcher.run([this] { game.MoveIt_Timer(); });
    }
    void travel()
    {
        for (int i = 0; i < 10; ++i)
            tick();
    }

    // Not a control of the window: it stands in the tree for the nine faces.
    QWidget& compass() const { return *form.window().findChild<QWidget*>("Compass"); }

    QStringList heard;
};

} // namespace

// What a screen reader finds: the controls a player reads by name, the
// pictures that carry meaning by what they show, nothing the eye cannot see,
// and one sentence for each view the scope reveals.
class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void controlsSayWhatTheyAre_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        // clang-format off
        QTest::newRow("column box") << "xx" << noIndex << int(QAccessible::EditableText) << "Column" << "Column of the guess, 1 to 50";
        QTest::newRow("row box") << "yy" << noIndex << int(QAccessible::EditableText) << "Row" << "Row of the guess, 1 to 50";
        QTest::newRow("go") << "Gogo" << noIndex << int(QAccessible::Button) << "Go" << "Send the scope to the typed column and row";
        QTest::newRow("again") << "Again" << noIndex << int(QAccessible::Button) << "Play again" << "Hide a new galaxy and start a new game";
        QTest::newRow("counter") << "GuessShow" << noIndex << int(QAccessible::StaticText) << "0" << "Guesses in this game";
        QTest::newRow("compass") << "Compass" << noIndex << int(QAccessible::Graphic) << "The galaxy lies down and to the right" << "Galaxy compass";
        QTest::newRow("galaxy view") << "Mag" << 0 << int(QAccessible::Graphic) << "Sky view" << "The galaxy: a tilted spiral with pink-violet arms. Found!";
        QTest::newRow("empty view") << "Mag" << 1 << int(QAccessible::Graphic) << "Sky view" << "Empty sky, not a single star";
        QTest::newRow("banner") << "DONEONE" << noIndex << int(QAccessible::Graphic) << "Great Job!" << "You Found It!";
        QTest::newRow("announcement") << "Announcement" << noIndex << int(QAccessible::Notification) << "" << "";
        // clang-format on
    }
    void controlsSayWhatTheyAre()
    {
        QFETCH(QString, control);
        QFETCH(int, index);
        QFETCH(int, role);
        QFETCH(QString, name);
        QFETCH(QString, description);
        HeardGame f(10, 10);
        // The compass and the announcement are no controls of the window, only objects of the tree.
        QWidget& widget = control == "Compass" || control == "Announcement"
            ? *f.form.window().findChild<QWidget*>(control)
            : f.form.widget(control.toStdString(), index);
        QCOMPARE(int(accessibleOf(widget)->role()), role);
        QCOMPARE(said(widget, QAccessible::Name), name);
        QCOMPARE(said(widget, QAccessible::Description), description);
    }

    // Every view and every compass face has its words; the counter reads its caption.
    void nothingAPlayerReadsIsNameless()
    {
        GameFixture f;
        f.load(10, 10);
        for (int i = 0; i <= 19; ++i)
            QVERIFY(!said(f.form.widget("Mag", i), QAccessible::Description).isEmpty());
        for (const auto face : compassFaces)
            QVERIFY(
                said(f.form.widget(face), QAccessible::Name).startsWith(face == "GOOD" ? "Found" : "The galaxy lies"));
        f.form.label("GuessShow").setCaption("7");
        QCOMPARE(said(f.form.widget("GuessShow"), QAccessible::Name), "7");
    }

    // The window's children hold one compass and none of its nine faces.
    void theCompassIsOneObjectNamedByTheFaceShown()
    {
        HeardGame f(10, 10);
        QAccessibleInterface* window = accessibleOf(f.form.window());
        int compasses = 0;
        for (int i = 0; i < window->childCount(); ++i) {
            QAccessibleInterface* child = window->child(i);
            QVERIFY(child);
            QCOMPARE(window->indexOfChild(child), i);
            for (const auto face : compassFaces)
                QVERIFY2(child->object() != &f.form.widget(face), face.data());
            compasses += child->object() == &f.compass();
        }
        QCOMPARE(compasses, 1);

        f.random.script({drawOfView(4)});
        f.guess(30, 5);
        f.tick();
        QCOMPARE(said(f.compass(), QAccessible::Name), "The galaxy lies down and to the left");
        QVERIFY(showing(f.compass()));
        QCOMPARE(accessibleOf(f.compass())->rect(), accessibleOf(f.form.widget("DOWNLEFT"))->rect());
    }

    // At the start the scope stands over the galaxy view and the empty view;
    // on arrival the view it reveals shows and the scope is gone.
    void coveredPicturesAreNotShowing()
    {
        HeardGame f(10, 10);
        QVERIFY(f.form.image("Mag000").Visible() && f.form.images("Mag")(0).Visible());
        QVERIFY(showing(f.form.widget("Mag000")));
        QVERIFY(!showing(f.form.widget("Mag", 0)));
        QVERIFY(!showing(f.form.widget("Mag", 1)));
        QVERIFY(!showing(f.form.widget("Mag", 12)));

        f.random.script({drawOfView(3)});
        f.guess(1, 1); // the arrival where the scope stood: the view replaces it in place
        f.travel();
        QVERIFY(showing(f.form.widget("Mag", 3)));
        QVERIFY(!showing(f.form.widget("Mag000")));
        QVERIFY(!showing(f.form.widget("Mag", 0)));
    }

    // Only an opaque control in front that hides all of a picture covers it.
    void whatCoversAPicture_data()
    {
        QTest::addColumn<QString>("front");
        QTest::addColumn<int>("left");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<bool>("covered");
        // clang-format off
        QTest::newRow("opaque over all of it") << "view02.png" << 0 << true << true;
        QTest::newRow("opaque, hidden") << "view02.png" << 0 << false << false;
        QTest::newRow("opaque over part of it") << "view02.png" << 150 << true << false;
        QTest::newRow("with transparent pixels") << "hbar.png" << 0 << true << false;
        // clang-format on
    }
    void whatCoversAPicture()
    {
        QFETCH(QString, front);
        QFETCH(int, left);
        QFETCH(bool, visible);
        QFETCH(bool, covered);
        const std::string frontPicture = front.toStdString();
        const std::array controls{
            ControlDescription{.kind = ControlKind::Image,
                               .name = "Front",
                               .left = left,
                               .width = 900,
                               .height = 900,
                               .visible = visible,
                               .picture = frontPicture},
            ControlDescription{
                .kind = ControlKind::Image, .name = "Behind", .width = 900, .height = 900, .picture = "view01.png"},
        };
        const FormDescription description{.name = "Test",
                                          .clientWidth = 9000,
                                          .clientHeight = 9000,
                                          .pictureFolder = ":/pictures/",
                                          .controls = controls};
        Dispatcher dispatcher([](const RunTimeError&) {});
        Form form(description, dispatcher);
        form.load([] {});
        QCOMPARE(AccessibleTree::covered(form.widget("Behind")), covered);
        QCOMPARE(showing(form.widget("Behind")), !covered);
    }

    // One sentence when the view comes into sight, none on the way there.
    void eachArrivalIsAnnouncedOnce()
    {
        HeardGame f(10, 20);
        f.random.script({drawOfView(3), drawOfView(1)});
        f.guess(25, 25);
        for (int i = 0; i < 9; ++i)
            f.tick();
        QVERIFY(f.heard.isEmpty());
        f.tick();
        const QString first =
            "Guess 1, column 25 row 25: meteors streaking down to the right. The galaxy lies up and to the left.";
        QCOMPARE(f.heard, QStringList{first});
        QWidget& announcement = *f.form.window().findChild<QWidget*>("Announcement");
        QCOMPARE(said(announcement, QAccessible::Name), first);
        f.tick(); // a tick past the arrival changes nothing
        QCOMPARE(f.heard.size(), 1);

        // The same cell again: the view goes and comes back, and is announced again.
        f.form.textBox("xx").setText("1");
        f.form.textBox("yy").setText("20");
        f.dispatcher.run([&] { f.game.Gogo_Click(); });
        f.form.textBox("xx").setText("25"); // the box as the player left it decides the words
        f.travel();
        QCOMPARE(f.heard.size(), 2);
        QCOMPARE(f.heard.last(),
                 "Guess 2, column 25 row 20: empty sky, not a single star. The galaxy lies to the left.");
    }

    void theFindSaysHowManyGuessesAndWherePlayAgainIs_data()
    {
        QTest::addColumn<int>("misses");
        QTest::addColumn<QString>("sentence");
        // clang-format off
        QTest::newRow("first guess") << 0
            << "Guess 1, column 7 row 7: the galaxy: a tilted spiral with pink-violet arms. Found! It took 1 guess. Play again is next: press Tab.";
        QTest::newRow("third guess") << 2
            << "Guess 3, column 7 row 7: the galaxy: a tilted spiral with pink-violet arms. Found! It took 3 guesses. Play again is next: press Tab.";
        // clang-format on
    }
    void theFindSaysHowManyGuessesAndWherePlayAgainIs()
    {
        QFETCH(int, misses);
        QFETCH(QString, sentence);
        HeardGame f(7, 7);
        for (int i = 0; i < misses; ++i) {
            f.random.script({drawOfView(5)});
            f.guess(40, 40 - i);
            f.travel();
        }
        f.random.script({drawOfView(5)});
        for (int i = 0; i < 10; ++i)
            f.random.script({0.5});
        f.guess(7, 7);
        f.travel();
        QCOMPARE(f.heard.size(), misses + 1);
        QCOMPARE(f.heard.last(), sentence);

        // The shower that follows says nothing.
        while (f.form.timer("TimerComet").Enabled())
            f.dispatcher.run([&] { f.game.TimerComet_Timer(); });
        QCOMPARE(f.heard.size(), misses + 1);
    }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
