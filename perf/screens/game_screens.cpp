// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Plays the game through a fixed list of states, the random draws scripted,
// and saves the window as the display shows it after each: the start, typing
// and focus, every tick of travels, an arrival at every view, a guess forced
// into range, the find with the comets in flight until they are gone, and
// Play again. Run on a display of its own; QT_SCALE_FACTOR=2 gives the same
// states at twice the pixels. Compared with the states saved by another
// build, it shows whether anything the player sees has changed.
//
//   game_screens <folder>                 saves NNN-<state>.png there
//   game_screens --compare <old> <new>    counts the pixels that differ

#include "game_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QScreen>
#include <QTest>

#include <cstdio>

using namespace vx;
using namespace vx::test;

namespace {

// The view an arrival shows for a draw: Int(Rnd * 19) + 1.
constexpr double drawOfView(int view) { return (view - 1 + 0.5) / 19.0; }

class Screens {
public:
    explicit Screens(QString folder)
        : folder_(std::move(folder))
    {
    }

    // The window as the display holds it, once every change has been painted.
    void save(const char* state)
    {
        for (int i = 0; i < 3; ++i) {
            QApplication::processEvents();
            QGuiApplication::sync();
        }
        QWidget& window = f.form.window();
        const QImage shot = window.screen()->grabWindow(window.winId()).toImage();
        const QString name = QString("%1-%2.png").arg(++count_, 3, 10, QChar('0')).arg(state);
        if (!shot.save(QDir(folder_).filePath(name)))
            std::fprintf(stderr, "game_screens: cannot write %s\n", qPrintable(name));
    }

    void type(const char* box, const QString& text)
    {
        auto& edit = static_cast<QLineEdit&>(f.form.widget(box));
        edit.setFocus();
        QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(&edit, text);
    }

    // A guess from the boxes as they stand, ticked through by hand (the real
    // timer is stopped at once, so that no tick depends on the clock), each
    // tick saved when `everyTick`, else the middle one and the arrival.
    void travel(const char* name, bool everyTick)
    {
        f.game.Gogo_Click();
        f.form.timer("MoveIt").setEnabled(false);
        for (int tick = 1; tick <= 10; ++tick) {
            f.game.MoveIt_Timer();
            f.form.timer("TimerComet").setEnabled(false);
            if (everyTick || tick == 5 || tick == 10)
                save(qPrintable(QString("%1-tick%2").arg(name).arg(tick, 2, 10, QChar('0'))));
        }
    }

    void guess(int column, int row, const char* name, bool everyTick = false)
    {
        type("xx", QString::number(column));
        type("yy", QString::number(row));
        travel(name, everyTick);
    }

    GameFixture f;

private:
    QString folder_;
    int count_ = 0;
};

void play(Screens& s)
{
    GameFixture& f = s.f;
    f.load(37, 12);
    f.form.window().show();
    if (!QTest::qWaitForWindowExposed(&f.form.window()))
        std::fprintf(stderr, "game_screens: the window was never exposed\n");
    s.save("start");

    s.type("xx", "25");
    s.save("typed-column");
    s.type("yy", "40");
    s.save("typed-row");
    auto& gogo = static_cast<QAbstractButton&>(f.form.widget("Gogo"));
    gogo.setFocus();
    s.save("go-focused");
    gogo.setDown(true);
    s.save("go-pressed");
    gogo.setDown(false);

    // The first travel tick by tick, then an arrival at each view in turn,
    // from corner to corner and across the middle, the compass pointing
    // every way.
    f.random.script({drawOfView(1)});
    s.travel("first-travel", true);
    const int cells[][2] = {{1, 1},   {50, 1},  {50, 50}, {1, 50},  {25, 25}, {37, 1},  {37, 50},
                            {1, 12},  {50, 12}, {10, 30}, {44, 5},  {20, 45}, {36, 11}, {38, 13},
                            {36, 13}, {38, 11}, {37, 20}, {30, 12}, {45, 12}};
    for (int view = 2; view <= 19; ++view) {
        f.random.script({drawOfView(view)});
        const auto [column, row] = cells[view - 2];
        s.guess(column, row, qPrintable(QString("view%1").arg(view, 2, 10, QChar('0'))));
    }

    // Out of range: the boxes are put back within 1..50 before the travel.
    f.random.script({drawOfView(7)});
    s.guess(77, 0, "forced-into-range");

    // The find: the banner, Play again and the comets, each tick until the
    // last has left the window.
    f.random.script({drawOfView(3)});
    for (int comet = 0; comet < 5; ++comet)
        f.random.script({0.1 + 0.2 * comet, 0.9 - 0.15 * comet});
    s.guess(37, 12, "find", true);
    const auto flying = [&f] {
        for (int comet = 0; comet < 5; ++comet)
            if (f.state().CometLive[Int16::from(comet)] == "yes")
                return true;
        return false;
    };
    for (int tick = 1; tick <= 60 && flying(); ++tick) {
        f.game.TimerComet_Timer();
        s.save(qPrintable(QString("comets-tick%1").arg(tick, 2, 10, QChar('0'))));
    }
    auto& again = static_cast<QAbstractButton&>(f.form.widget("Again"));
    again.setFocus();
    s.save("again-focused");
    again.setDown(true);
    s.save("again-pressed");
    again.setDown(false);

    // Play again: a new galaxy, and a game found at the first guess.
    f.random.script({drawOfCell(1), drawOfCell(50)});
    f.game.Again_Click();
    s.save("play-again");
    f.random.script({drawOfView(1)});
    for (int comet = 0; comet < 10; ++comet)
        f.random.script({0.5});
    s.guess(1, 50, "found-at-once");
}

// Pixels that differ between the same states saved by two builds.
int compare(const QString& oldFolder, const QString& newFolder)
{
    const QStringList names = QDir(oldFolder).entryList({"*.png"}, QDir::Files, QDir::Name);
    if (names.isEmpty() || names != QDir(newFolder).entryList({"*.png"}, QDir::Files, QDir::Name)) {
        std::printf("the two folders do not hold the same states\n");
        return 1;
    }
    long long pixels = 0, differing = 0;
    for (const QString& name : names) {
        const QImage a = QImage(QDir(oldFolder).filePath(name)).convertToFormat(QImage::Format_RGB32);
        const QImage b = QImage(QDir(newFolder).filePath(name)).convertToFormat(QImage::Format_RGB32);
        long long here = 0;
        if (a.size() != b.size()) {
            here = static_cast<long long>(a.width()) * a.height();
        } else {
            for (int y = 0; y < a.height(); ++y)
                for (int x = 0; x < a.width(); ++x)
                    here += a.pixel(x, y) != b.pixel(x, y);
        }
        if (here)
            std::printf("%s: %lld pixels differ\n", qPrintable(name), here);
        pixels += static_cast<long long>(a.width()) * a.height();
        differing += here;
    }
    std::printf("%lld states, %lld pixels compared, %lld differ\n", static_cast<long long>(names.size()), pixels,
                differing);
    return differing == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() == 4 && arguments.at(1) == "--compare")
        return compare(arguments.at(2), arguments.at(3));
    if (arguments.size() != 2) {
        std::fprintf(stderr, "usage: game_screens <folder> | game_screens --compare <old> <new>\n");
        return 2;
    }
    QDir().mkpath(arguments.at(1));
    Screens screens(arguments.at(1));
    play(screens);
    return 0;
}
