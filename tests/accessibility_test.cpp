// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessibility_recorder.h"
#include "accessible_tree.h"
#include "game_fixture.h"
#include "vantorix_narration.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QTest>
#include <QTimer>
#include <QtPlugin>

#include <algorithm>
#include <array>

Q_IMPORT_PLUGIN(AccessibilityRecorderPlugin)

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

// The game with its narration, played as the window plays it: clicks on the
// buttons and ticks of the real timers, each through the dispatcher; and
// every report the window makes, recorded.
struct HeardGame : GameFixture {
    // Once the window is active, the narration has begun: the new game has been
    // said, and the reports start afresh.
    explicit HeardGame(int galaxyX, int galaxyY, bool activate = true)
    {
        load(galaxyX, galaxyY);
        if (activate) {
            form.window().activateWindow();
            if (!QTest::qWaitForWindowActive(&form.window())
                || !QTest::qWaitFor([this] { return !sentences().isEmpty(); }))
                qFatal("the window did not become active");
            heard().clear();
        }
    }
    void guess(int column, int row) { guess(QString::number(column), QString::number(row)); }
    void guess(const QString& column, const QString& row)
    {
        form.textBox("xx").setText(column);
        form.textBox("yy").setText(row);
        static_cast<QAbstractButton&>(form.widget("Gogo")).click();
    }
    void tick() { QMetaObject::invokeMethod(form.window().findChild<QTimer*>("MoveIt"), "timeout"); }
    void travel()
    {
        for (int i = 0; i < 10; ++i)
            tick();
    }
    void playAgain() { static_cast<QAbstractButton&>(form.widget("Again")).click(); }

    // Not controls of the window: objects of the tree only.
    QWidget& standIn(const char* name) const { return *form.window().findChild<QWidget*>(name); }
    QWidget& compass() const { return standIn("Compass"); }
    QString status() const { return said(standIn("Status"), QAccessible::Name); }
    QString announcement() const { return said(standIn("Announcement"), QAccessible::Name); }

    // The reports of one kind about one object since the list was last cleared.
    int count(const QObject& object, QAccessible::Event type)
    {
        return static_cast<int>(std::count_if(heard().begin(), heard().end(), [&](const AccessibilityReport& r) {
            return r.object == &object && r.type == type;
        }));
    }
    // The sentences said, in order.
    QStringList sentences()
    {
        QStringList list;
        for (const AccessibilityReport& r : heard())
            if (r.object == &standIn("Announcement") && r.type == QAccessible::ObjectShow)
                list << announcement();
        return list;
    }
    bool inTree(QWidget& widget) const
    {
        QAccessibleInterface* window = accessibleOf(form.window());
        for (int i = 0; i < window->childCount(); ++i)
            if (window->child(i)->object() == &widget)
                return true;
        return false;
    }

    std::vector<AccessibilityReport>& heard() { return recorder.reports; }

    AccessibilityRecorder recorder;
    VantorixNarrator narrator{form, dispatcher};
};

} // namespace

// What a screen reader finds: the window as a frame of what is in view, the
// pictures that carry meaning by what they show, the state on demand in the
// status bar, and one sentence for each arrival and each new game.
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
        QTest::newRow("window") << "" << noIndex << int(QAccessible::Window) << "Vantorix By Quillaby" << "";
        QTest::newRow("column box") << "xx" << noIndex << int(QAccessible::EditableText) << "Column" << "1 to 50";
        QTest::newRow("row box") << "yy" << noIndex << int(QAccessible::EditableText) << "Row" << "1 to 50";
        QTest::newRow("go") << "Gogo" << noIndex << int(QAccessible::Button) << "Go" << "Send the scope to the typed column and row";
        QTest::newRow("again") << "Again" << noIndex << int(QAccessible::Button) << "Play again" << "Hide a new galaxy and start a new game";
        QTest::newRow("counter") << "GuessShow" << noIndex << int(QAccessible::StaticText) << "0" << "Guesses in this game";
        QTest::newRow("compass") << "Compass" << noIndex << int(QAccessible::Graphic) << "Down and to the right" << "Galaxy compass";
        QTest::newRow("galaxy view") << "Mag" << 0 << int(QAccessible::Graphic) << "the galaxy" << "A tilted spiral with pink-violet arms";
        QTest::newRow("empty view") << "Mag" << 1 << int(QAccessible::Graphic) << "empty sky" << "Not a single star";
        QTest::newRow("banner") << "DONEONE" << noIndex << int(QAccessible::Graphic) << "Great Job!" << "You Found It!";
        QTest::newRow("status bar") << "Status" << noIndex << int(QAccessible::StatusBar)
            << "Down and to the right. No guesses yet; the scope is at column 1 row 1." << "";
        QTest::newRow("announcement") << "Announcement" << noIndex << int(QAccessible::Notification)
            << "New game. Guesses: 0. Column holds 1 and Row holds 1: press Control+A, then type a number from 1 to 50." << "";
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
        const bool standIn = control == "Compass" || control == "Status" || control == "Announcement";
        QWidget& widget = control.isEmpty() ? f.form.window()
            : standIn                       ? f.standIn(qPrintable(control))
                                            : f.form.widget(control.toStdString(), index);
        QCOMPARE(int(accessibleOf(widget)->role()), role);
        QCOMPARE(said(widget, QAccessible::Name), name);
        QCOMPARE(said(widget, QAccessible::Description), description);
    }

    // Every view and every compass face has its words; the counter reads its caption.
    void nothingAPlayerReadsIsNameless()
    {
        HeardGame f(10, 10);
        for (int i = 0; i <= 19; ++i)
            QVERIFY(!said(f.form.widget("Mag", i), QAccessible::Name).isEmpty());
        for (const auto face : compassFaces)
            QVERIFY(!said(f.form.widget(face), QAccessible::Name).isEmpty());
        f.form.label("GuessShow").setCaption("7");
        QCOMPARE(said(f.form.widget("GuessShow"), QAccessible::Name), "7");
    }

    // The frame's children are what is in view: one compass and none of its
    // faces; the status bar, which holds the announcement; no view under the
    // scope at the start, the view and no scope once it has arrived.
    void theTreeHoldsWhatIsInView()
    {
        HeardGame f(10, 10);
        QAccessibleInterface* window = accessibleOf(f.form.window());
        for (int i = 0; i < window->childCount(); ++i) {
            QAccessibleInterface* child = window->child(i);
            QVERIFY(child);
            QCOMPARE(window->indexOfChild(child), i);
            for (const auto face : compassFaces)
                QVERIFY2(child->object() != &f.form.widget(face), face.data());
        }
        QVERIFY(f.inTree(f.compass()) && f.inTree(f.standIn("Status")) && f.inTree(f.form.widget("Mag000")));
        QCOMPARE(accessibleOf(f.standIn("Status"))->child(0)->object(), &f.standIn("Announcement"));
        QVERIFY(f.form.image("Mag000").Visible() && f.form.images("Mag")(0).Visible());
        QVERIFY(!f.inTree(f.form.widget("Mag", 0)) && !showing(f.form.widget("Mag", 0)));
        QVERIFY(!f.inTree(f.form.widget("Mag", 1)) && !showing(f.form.widget("Mag", 1)));
        QVERIFY(!f.inTree(f.form.widget("Again")) && !f.inTree(f.form.widget("DONEONE")));

        f.random.script({drawOfView(3)});
        f.guess(1, 1); // the arrival where the scope stood: the view replaces it in place
        f.travel();
        QVERIFY(f.inTree(f.form.widget("Mag", 3)) && showing(f.form.widget("Mag", 3)));
        QVERIFY(!f.inTree(f.form.widget("Mag000")));
        QVERIFY(!f.inTree(f.form.widget("Mag", 0)));
        QCOMPARE(accessibleOf(f.compass())->rect(), accessibleOf(f.form.widget("DOWNRIGHT"))->rect());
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

    // Each picture that comes into view or leaves it is reported once, when
    // it does; the compass faces, hidden and shown again at every tick,
    // report nothing, and the compass reports a new direction once.
    void changesAreReportedOncePerChangeNotPerTick()
    {
        HeardGame f(10, 20);
        f.random.script({drawOfView(3)});
        f.guess(25, 25);
        f.tick();
        QCOMPARE(f.count(f.compass(), QAccessible::NameChanged), 1);
        f.heard().clear();
        for (int i = 2; i <= 9; ++i)
            f.tick();
        QCOMPARE(f.form.timer("MoveIt").Enabled(), true);
        QVERIFY2(f.heard().empty(), "reports on the way");
        f.tick();
        QCOMPARE(f.count(f.form.widget("Mag", 3), QAccessible::ObjectShow), 1);
        QCOMPARE(f.count(f.form.widget("Mag000"), QAccessible::ObjectHide), 1);
        QCOMPARE(f.count(f.standIn("Status"), QAccessible::NameChanged), 1);
        for (const auto face : compassFaces)
            QCOMPARE(f.count(f.form.widget(face), QAccessible::ObjectShow), 0);
        QCOMPARE(f.count(f.compass(), QAccessible::NameChanged), 0);

        // A control that left view comes back as a new object, which a client reads afresh.
        QAccessibleInterface* scope = accessibleOf(f.form.widget("Mag000"));
        QVERIFY(QAccessible::uniqueId(scope) != 0);
        f.guess(30, 30);
        f.tick();
        QVERIFY(f.inTree(f.form.widget("Mag000")));
        QCOMPARE(f.count(f.form.widget("Mag", 3), QAccessible::ObjectHide), 1);
    }

    // One sentence when the view comes into sight, the direction first, none
    // on the way there; the status bar holds the same words, and before that
    // that the scope is on its way.
    void eachArrivalIsSaidOnceDirectionFirst()
    {
        HeardGame f(10, 20);
        f.random.script({drawOfView(8), drawOfView(1)});
        f.guess(25, 25);
        QCOMPARE(f.status(), "Guess 1: the scope is on its way.");
        for (int i = 0; i < 9; ++i)
            f.tick();
        QVERIFY(f.sentences().isEmpty());
        f.tick();
        const QString first = "Up and to the left. Guess 1, column 25 row 25: a glowing star.";
        QCOMPARE(f.sentences(), QStringList{first});
        QCOMPARE(f.status(), first);
        f.tick(); // a tick past the arrival changes nothing
        QCOMPARE(f.sentences().size(), 1);

        // The same cell again: the view goes and comes back, and is said again.
        f.guess(25, 20);
        f.travel();
        QCOMPARE(f.sentences().last(), "To the left. Guess 2, column 25 row 20: empty sky.");
    }

    // The sentence names the cell the scope went to, whatever the boxes hold.
    void theCellIsSaidAsNumbers_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("cell");
        // clang-format off
        QTest::newRow("plus sign") << "+1" << "3" << "column 1 row 3";
        QTest::newRow("leading zero") << "01" << "09" << "column 1 row 9";
        QTest::newRow("NUL byte pasted") << QString("7") + QChar(0) << "5" << "column 7 row 5";
        QTest::newRow("spaces") << " 4" << "5 " << "column 4 row 5";
        // clang-format on
    }
    void theCellIsSaidAsNumbers()
    {
        QFETCH(QString, column);
        QFETCH(QString, row);
        QFETCH(QString, cell);
        HeardGame f(20, 20);
        f.random.script({drawOfView(5)});
        f.guess(column, row);
        f.travel();
        QCOMPARE(f.sentences().size(), 1);
        QVERIFY2(f.sentences().last().contains(", " + cell + ": dust."), qPrintable(f.sentences().last()));
    }

    // The find says first that it was found, then where Play again waits; the
    // status bar holds it; the shower that follows says nothing.
    void theFindSaysFoundFirst()
    {
        HeardGame f(7, 7);
        f.random.script({drawOfView(5)});
        f.guess(40, 40);
        f.travel();
        f.random.script({drawOfView(5)});
        for (int i = 0; i < 10; ++i)
            f.random.script({0.5});
        f.guess(7, 7);
        f.travel();
        const QString found = "Found! Guess 2, column 7 row 7: the galaxy. Play again is next: press Tab.";
        QCOMPARE(f.sentences().last(), found);
        QCOMPARE(f.status(), found);
        QVERIFY(f.inTree(f.form.widget("Again")) && f.inTree(f.form.widget("DONEONE")));
        QVERIFY(f.inTree(f.form.widget("Mag", 0)));

        const int said = static_cast<int>(f.sentences().size());
        QTimer& shower = *f.form.window().findChild<QTimer*>("TimerComet");
        while (shower.isActive())
            QMetaObject::invokeMethod(&shower, "timeout");
        QCOMPARE(f.sentences().size(), said);
    }

    // At the start, once the window is active, and after Play again: a new
    // game, what the boxes hold and how to replace it; the help comes back.
    void aNewGameIsSaid()
    {
        HeardGame f(7, 7, false);
        const QString newGame = "New game. Guesses: 0. Column holds 1 and Row holds 1: press Control+A, then type a "
                                "number from 1 to 50.";
        QVERIFY(f.sentences().isEmpty()); // the window is not active yet
        f.form.window().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f.form.window(), 60000));
        QTRY_COMPARE_WITH_TIMEOUT(f.sentences(), QStringList{newGame}, 60000);

        QWidget& gogo = f.form.widget("Gogo");
        f.heard().clear();
        gogo.setFocus();
        f.form.widget("xx").setFocus(); // Go has been heard
        QCOMPARE(said(gogo, QAccessible::Description), "");
        QCOMPARE(f.count(gogo, QAccessible::DescriptionChanged), 1);

        for (int i = 0; i < 13; ++i) // the view, the comets and the next galaxy
            f.random.script({0.5});
        f.guess(7, 7);
        f.travel();
        f.form.textBox("xx").setText("7");
        f.playAgain();
        QCOMPARE(f.sentences().last(), newGame);
        QCOMPARE(f.status(), "Down and to the right. No guesses yet; the scope is at column 1 row 1.");
        QCOMPARE(said(gogo, QAccessible::Description), "Send the scope to the typed column and row");
    }

    // The warning box also says which box became what.
    void theWarningSaysWhichBoxBecameWhat_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("corrections");
        QTest::newRow("column too large") << "99"
                                          << "5"
                                          << "Column 99 became 50.";
        QTest::newRow("both") << "0"
                              << "-3"
                              << "Column 0 became 1. Row -3 became 1.";
        QTest::newRow("empty row") << "5"
                                   << ""
                                   << "Row was empty and became 1.";
        QTest::newRow("none") << "5"
                              << "5"
                              << "";
    }
    void theWarningSaysWhichBoxBecameWhat()
    {
        QFETCH(QString, column);
        QFETCH(QString, row);
        QFETCH(QString, corrections);
        HeardGame f(20, 20);
        f.random.script({drawOfView(5)});
        f.guess(column, row);
        QCOMPARE(f.messages.prompts.size(), corrections.isEmpty() ? 0 : 1);
        QCOMPARE(f.narrator.corrections(), corrections);
    }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
