// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What one tick of each timer costs with the window shown: the event
// procedure plus the repaint it causes. Each tick is followed by a pass of the
// event loop, which is where Qt paints the regions the tick made dirty.
//
//   tick_benchmark [--benchmark_...]   (QT_QPA_PLATFORM=offscreen unless set)

#include "game_fixture.h"

#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTest>

#include <algorithm>
#include <array>
#include <vector>

using namespace vx;
using namespace vx::test;

namespace {

// Counts the paint events a widget receives, so a run shows that painting
// really is part of what it measured.
class PaintCounter final : public QObject {
public:
    explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }

    long paints = 0;
};

// Made on first use, as the library's own main runs the program; it lives
// until the process ends.
void makeApplication()
{
    static int argc = 1;
    static char name[] = "tick_benchmark";
    static char* argv[] = {name, nullptr};
    [[maybe_unused]] static const QApplication* const application = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
}

void paintPending() { QApplication::processEvents(); }

// The window loaded and on screen, its timers left to the benchmark.
void showWindow(GameFixture& f, benchmark::State& state)
{
    f.load(40, 40);
    if (!QTest::qWaitForWindowExposed(&f.form.window()))
        state.SkipWithError("the window was never exposed");
    paintPending();
}

void reportPaints(benchmark::State& state, const GameFixture& f, const PaintCounter& counter, const char* name)
{
    state.counters[name] = benchmark::Counter(static_cast<double>(counter.paints), benchmark::Counter::kAvgIterations);
    if (state.error_occurred())
        return;
    if (counter.paints == 0)
        state.SkipWithError("no paint reached the moving control; painting was not measured");
    if (f.fatalError)
        state.SkipWithError("a run-time error was raised");
}

// A tick in the middle of a travel from the sky's top-left cell to the
// bottom-right one: the scope and the crosshair move, the compass is redrawn.
// Steps 1 to 9 in turn, so that every tick moves the scope somewhere new; the
// tenth, the arrival, ends the travel and is left out.
void BM_MoveItTick(benchmark::State& state)
{
    makeApplication();
    GameFixture f;
    showWindow(f, state);
    f.form.textBox("xx").setText("50");
    f.form.textBox("yy").setText("50");
    f.game.Gogo_Click();
    f.form.timer("MoveIt").setEnabled(false); // only the loop below ticks
    paintPending();

    PaintCounter scope(f.form.widget("Mag000"));
    int step = 1;
    for (auto _ : state) {
        f.state().TravelStep = Int16::from(step);
        f.game.MoveIt_Timer();
        paintPending();
        step = step % 9 + 1;
    }
    reportPaints(state, f, scope, "scope paints/tick");
}

// A tick of a comet shower with all five comets flying inside the window.
// Every few ticks the shower starts again from the comets' homes (untimed),
// before any comet leaves the window.
void BM_TimerCometTick(benchmark::State& state)
{
    makeApplication();
    GameFixture f;
    showWindow(f, state);

    // Twips per tick, within the 50..500 a find draws. Before the first comet
    // can leave (about 18 ticks, comet 3 at the bottom edge), the shower restarts.
    constexpr std::array<int, 5> dx{120, 275, 430, 200, 350};
    constexpr std::array<int, 5> dy{300, 180, 260, 400, 150};
    constexpr int ticksPerShower = 15;

    const auto launch = [&] {
        for (Int16 i = 0; i <= 4; ++i) {
            const auto n = static_cast<std::size_t>(i.value());
            Image& comet = f.form.images("Comet")(i);
            comet.setLeft(static_cast<float>(f.state().CometHomeLeft[i].value()));
            comet.setTop(static_cast<float>(f.state().CometHomeTop[i].value()));
            comet.setVisible(true);
            f.state().CometDX[i] = Int16::from(dx[n]);
            f.state().CometDY[i] = Int16::from(dy[n]);
            f.state().CometLive[i] = "yes";
        }
        paintPending();
    };
    launch();

    PaintCounter comet(f.form.widget("Comet", 0));
    int ticks = 0;
    for (auto _ : state) {
        f.game.TimerComet_Timer();
        paintPending();
        if (++ticks == ticksPerShower) {
            state.PauseTiming();
            bool allFlying = true;
            for (Int16 i = 0; i <= 4; ++i)
                allFlying = allFlying && f.state().CometLive[i] == "yes";
            if (!allFlying) {
                state.SkipWithError("a comet left the window; the shower restarts too late");
                break;
            }
            launch();
            ticks = 0;
            state.ResumeTiming();
        }
    }
    reportPaints(state, f, comet, "comet paints/tick");
}

// Click to arrival with the real 50 ms timer: a travel should take 500 ms.
// One run times 100 travels and reports their median, fastest and slowest.
void BM_TravelClickToArrival(benchmark::State& state)
{
    makeApplication();
    GameFixture f;
    showWindow(f, state);
    for (int i = 0; i < 200; ++i)
        f.random.script({0.5});
    std::vector<double> milliseconds;
    for (auto _ : state) {
        for (int travel = 0; travel < 100; ++travel) {
            f.form.textBox("xx").setText(QString::number(travel % 2 ? 2 : 30));
            QElapsedTimer clock;
            clock.start();
            f.form.button("Gogo").widget().setFocus();
            static_cast<QAbstractButton&>(f.form.widget("Gogo")).click();
            while (f.form.timer("MoveIt").Enabled())
                QApplication::processEvents(QEventLoop::WaitForMoreEvents);
            milliseconds.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
        }
    }
    std::sort(milliseconds.begin(), milliseconds.end());
    state.counters["median ms"] = milliseconds[milliseconds.size() / 2];
    state.counters["fastest ms"] = milliseconds.front();
    state.counters["slowest ms"] = milliseconds.back();
    if (f.fatalError)
        state.SkipWithError("a run-time error was raised");
}
BENCHMARK(BM_TravelClickToArrival)->Iterations(1)->Unit(benchmark::kMillisecond);

constexpr int repetitions = 15;

BENCHMARK(BM_MoveItTick)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime()
    ->Repetitions(repetitions)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_TimerCometTick)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime()
    ->Repetitions(repetitions)
    ->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
