// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game_fixture.h"
#include "game_invariants.h"
#include "seeded_random.h"
#include "typed_number.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <compare>
#include <cstdint>
#include <random>

#include <unistd.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

using namespace vx;
using namespace vx::test;

// Ten thousand games played by a driver that does what a restless player
// might, in a random but repeatable order: guesses steered by the compass
// and wild ones, clicks on Go during a travel and after a find, edits of the
// boxes while the scope moves, new games while comets still fly, and resizes
// of the window during the showers. The timers' procedures are called
// directly, as their ticks would call them. After every event the game must
// be in a state a player could make sense of.

#if defined(__SANITIZE_ADDRESS__)
#define VANTORIX_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// Clang reports AddressSanitizer through __has_feature, not __SANITIZE_ADDRESS__. Either way
// VANTORIX_ASAN turns off the memory comparison at the end of the test.
#define VANTORIX_ASAN 1
#endif
#endif

namespace {

// The game's randomness is seeded with this value and the driver's dice with this value plus one,
// so the two draw from separate streams and every run replays the same events.
constexpr std::uint32_t seed = 20240611;
constexpr int games = 10000;
// Memory is first measured after this many finds, so that whatever the first games allocate once
// does not count as growth.
constexpr int firstMeasuredGame = 1000;
// Bisecting 1..50 on both axes at once needs only a handful of arrivals, so this limit leaves room
// for wild and forced guesses.
constexpr int guessesPerGameAtMost = 100;
// This counts comet ticks since the last find during which the timer stayed on. Past this many,
// the shower is taken never to end.
constexpr int showerTicksAtMost = 5000;

// The second field of /proc/self/statm is the resident page count, so it is multiplied by the page
// size. The result is -1 when the file cannot be read or has too few fields, and the test then
// fails on before > 0.
long residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLong() * sysconf(_SC_PAGESIZE) : -1;
}

// The cells the compass still allows along one axis.
struct Bounds {
    // Both bounds are inclusive. With no compass reading yet, middle() of 1..50 is 25.
    int low = 1, high = 50;
    int middle() const { return (low + high) / 2; }
    // From the guessed number's place relative to the galaxy, as the compass showed it.
    void narrow(double guessed, std::partial_ordering galaxyFromGuess)
    {
        // "less" means the galaxy lies below the guessed value. A guess of 25 sets high to 24, and
        // a fractional guess of 4.5 sets high to ceil(4.5) - 1 = 4. "equivalent" pins the axis to
        // the truncated guess.
        if (galaxyFromGuess == std::partial_ordering::less)
            high = std::min(high, static_cast<int>(std::ceil(guessed)) - 1);
        else if (galaxyFromGuess == std::partial_ordering::greater)
            low = std::max(low, static_cast<int>(std::floor(guessed)) + 1);
        else
            low = high = static_cast<int>(guessed);
    }
    // This is used to check that the compass never excludes the galaxy's real cell.
    bool holds(int cell) const { return low <= cell && cell <= high; }
};

// One game and its window, driven by dice drawn from dice_. step() chooses each event from the
// state the game is in and then checks the outcome.
class Soak {
public:
    Soak()
        : random_(seed)
        , dice_(seed + 1)
    {
        // The game's Form_Load runs as the form loads. Only after that is the window's size read.
        form_.load([this] { game_.Form_Load(); });
        // This size is restored before each memory reading, so two readings compare the same
        // window.
        firstSize_ = form_.window().size();
    }

    // Plays until the given number of finds, or until something goes wrong.
    QString playUntil(int finds)
    {
        // finds_ is cumulative, so a second call with a larger target carries on the same run.
        while (finds_ < finds) {
            const QString problem = step();
            // The report gives the game in progress (finds + 1), the event count and the name of
            // the last event tried.
            if (!problem.isEmpty())
                return QStringLiteral("game %1, event %2 (%3): %4")
                    .arg(finds_ + 1)
                    .arg(events_)
                    .arg(lastEvent_, problem);
        }
        return {};
    }

    long events() const { return events_; }

    // Resident memory with the window at its first size and its events
    // delivered, and the allocator's free pages handed back: what the game
    // and its window hold, not what the last resize or the heap's layout
    // happen to leave in place.
    long settledResidentBytes()
    {
        form_.window().resize(firstSize_);
        deliverPendingEvents();
#ifdef __GLIBC__
        malloc_trim(0);
#endif
        return residentBytes();
    }

private:
    // This returns 0..sides-1 uniformly from the driver's own generator.
    int roll(int sides) { return std::uniform_int_distribution<int>(0, sides - 1)(dice_); }

    // This plays one weighted random event and returns the first problem it finds, or an empty
    // string.
    QString step()
    {
        ++events_;
        const bool searching = state().Searching == u"yes";
        const bool travelling = form_.timer("MoveIt").Enabled();
        const bool shower = form_.timer("TimerComet").Enabled();
        // Each branch maps r in 0..99 to an event. During a travel: 0-2 edit, 3-4 guess, 5-12
        // comet tick and 13-15 resize (but only in a shower, else these fall through), and the
        // rest MoveIt ticks.
        const int r = roll(100);
        QString problem;
        if (searching && travelling) {
            if (r < 3)
                problem = editDuringTravel();
            else if (r < 5)
                problem = guess(); // a new guess before the scope arrives
            else if (r < 13 && shower)
                problem = tickComet();
            else if (r < 16 && shower)
                problem = resize();
            else
                problem = tickMoveIt();
        } else if (searching) {
            // A shower takes r < 40 first, so the late MoveIt tick at r < 2 can only happen when
            // no comets fly.
            if (shower && r < 40)
                problem = tickComet();
            else if (shower && r < 45)
                problem = resize();
            else if (r < 2)
                problem = tickMoveIt(); // a late tick after the arrival
            else
                problem = guess();
        } else if (shower) {
            // After a find, with comets flying, a new game is started 5 % of the time, so games
            // start while a shower is still on.
            if (r < 85)
                problem = tickComet();
            else if (r < 92)
                problem = resize();
            else if (r < 95)
                problem = guess(); // ignored: the galaxy is found
            else
                problem = playAgain();
        } else {
            // With the galaxy found and the shower over, this mostly starts a new game. A few
            // ignored guesses and stray comet ticks are mixed in.
            if (r < 10)
                problem = guess();
            else if (r < 12)
                problem = tickComet(); // a late tick after the shower
            else
                problem = playAgain();
        }
        // The checks run in order and the first problem found is the one reported.
        if (problem.isEmpty())
            problem = brokenInvariant(form_, state());
        // fatalError_ is set by the dispatcher's handler and never cleared, so one run-time error
        // stops the run.
        if (problem.isEmpty() && fatalError_)
            problem = QStringLiteral("run-time error %1").arg(*fatalError_);
        const QString counter = form_.label("GuessShow").Caption();
        // The counter must equal the guesses accepted this game, capped at 32767, the largest
        // signed 16-bit value.
        if (problem.isEmpty() && counter != QString::number(std::min(guessesCounted_, 32767)))
            problem = QStringLiteral("the counter shows %1 after %2 guesses").arg(counter).arg(guessesCounted_);
        return problem;
    }

    // A number the player might type: mostly a cell, sometimes not.
    QString anyText()
    {
        // These are out-of-range numbers, empty text and partial or malformed numbers.
        static const QStringList odd{"0", "51", "99", "-3", "", "x", "7x", " 5", ".5", "1e", "+9", "--", "4.", "1d"};
        const int r = roll(100);
        // 70 % of the time this is a valid cell from 1 to 50, and 15 % one of the odd texts. The
        // rest is one or two printable ASCII characters from 0x20 to 0x7E.
        if (r < 70)
            return QString::number(1 + roll(50));
        if (r < 85)
            return odd[roll(static_cast<int>(odd.size()))];
        QString text;
        for (int i = 1 + roll(2); i > 0; --i)
            text += QChar(static_cast<char16_t>(0x20 + roll(95)));
        return text;
    }

    void type(const char* box, const QString& text)
    {
        // One time in ten the text is typed key by key into the cleared QLineEdit instead of being
        // set at once, so the box sees each keystroke.
        if (roll(10) == 0) {
            auto& edit = static_cast<QLineEdit&>(form_.widget(box));
            edit.clear();
            QTest::keyClicks(&edit, text);
        } else {
            form_.textBox(box).setText(text);
        }
    }

    QString guess()
    {
        lastEvent_ = QStringLiteral("Go");
        const int r = roll(100);
        // 8 % of guesses go straight to the galaxy, 80 % to the middle of the cells still allowed,
        // and 12 % are arbitrary text.
        if (r < 8) {
            type("xx", QString::number(state().GalaxyX.value()));
            type("yy", QString::number(state().GalaxyY.value()));
        } else if (r < 88) {
            type("xx", QString::number(columns_.middle()));
            type("yy", QString::number(rows_.middle()));
        } else {
            type("xx", anyText());
            type("yy", anyText());
        }
        // The boxes are read before the click, because the click may rewrite them.
        const QString column = form_.textBox("xx").Text(), row = form_.textBox("yy").Text();
        const bool taken = state().Searching == u"yes";
        button("Gogo").click();
        // After a find, Go must leave both boxes and the prompt list untouched. Such a click does
        // not count as a guess.
        if (!taken)
            return form_.textBox("xx").Text() == column && form_.textBox("yy").Text() == row
                    && messages_.prompts.isEmpty()
                ? QString()
                : QStringLiteral("a click after the find changed the boxes or warned");

        ++guessesCounted_;
        ticksSinceGo_ = 0;
        if (++guessesThisGame_ > guessesPerGameAtMost)
            return QStringLiteral(
                       "the compass has not led to the galaxy at (%1, %2) in %3 guesses; columns %4..%5, rows %6..%7")
                .arg(state().GalaxyX.value())
                .arg(state().GalaxyY.value())
                .arg(guessesPerGameAtMost)
                .arg(columns_.low)
                .arg(columns_.high)
                .arg(rows_.low)
                .arg(rows_.high);
        // Exactly one warning is expected when either box's text is forced, and none otherwise.
        const TypedNumber x = typedNumber(column), y = typedNumber(row);
        const qsizetype warnings = messages_.prompts.size();
        // The prompts are cleared so that the next guess counts only its own warnings.
        messages_.prompts.clear();
        if (warnings != ((x.forced() || y.forced()) ? 1 : 0))
            return QStringLiteral("%1 warnings for \"%2\", \"%3\"").arg(warnings).arg(column, row);
        // An accepted Go must start the MoveIt timer at travel step 1.
        if (!form_.timer("MoveIt").Enabled() || state().TravelStep != Int16(1))
            return QStringLiteral("the scope is not on its way");
        return {};
    }

    // arrival() judges the find by what the boxes hold when the scope stops, so this edit changes
    // the expected outcome.
    QString editDuringTravel()
    {
        lastEvent_ = QStringLiteral("edit");
        type(roll(2) ? "xx" : "yy", anyText());
        return {};
    }

    QString tickMoveIt()
    {
        lastEvent_ = QStringLiteral("MoveIt tick");
        const bool wasTravelling = form_.timer("MoveIt").Enabled();
        dispatcher_.tick([this] { game_.MoveIt_Timer(); });
        // Late ticks, and ticks that raised a run-time error, are not checked here.
        if (!wasTravelling || fatalError_)
            return {};
        ++ticksSinceGo_;
        if (form_.timer("MoveIt").Enabled()) {
            // A travel takes exactly ten ticks, so a timer still on at the tenth is an overrun.
            if (ticksSinceGo_ >= 10)
                return QStringLiteral("still travelling after %1 ticks").arg(ticksSinceGo_);
            if (!form_.image("Mag000").Visible() || !visibleViews().isEmpty())
                return QStringLiteral("during the travel the scope is hidden or a view shown");
            return {};
        }
        // The timer has stopped on this tick, so the scope has arrived.
        return arrival();
    }

    // The tenth tick: one view where the scope stopped, the galaxy's when the
    // boxes hold its cell; otherwise the compass narrows the search.
    QString arrival()
    {
        // ticksSinceGo_ is reset by each accepted Go, so a new guess mid-travel restarts the count
        // of ten.
        if (ticksSinceGo_ != 10)
            return QStringLiteral("arrived after %1 ticks").arg(ticksSinceGo_);
        const QList<int> views = visibleViews();
        if (views.size() != 1 || form_.image("Mag000").Visible())
            return QStringLiteral("on arrival %1 views shown, the scope %2")
                .arg(views.size())
                .arg(form_.image("Mag000").Visible() ? "shown" : "hidden");
        // The view must sit where the scope was told to stop.
        const Image& view = form_.images("Mag")(Int16::from(views.first()));
        if (view.Left() != state().ToLeft.value() || view.Top() != state().ToTop.value())
            return QStringLiteral("view shown at (%1, %2), not where the scope stopped")
                .arg(view.Left())
                .arg(view.Top());

        const double x = typedNumber(form_.textBox("xx").Text()).value;
        const double y = typedNumber(form_.textBox("yy").Text()).value;
        // A forced or fractional value never equals the galaxy's whole-numbered cell, so such a
        // guess is never a find.
        const bool atGalaxy = x == state().GalaxyX.value() && y == state().GalaxyY.value();
        // View 0 must be shown exactly when the boxes hold the galaxy's cell, and only then may
        // Searching turn to "no".
        if (atGalaxy != (views.first() == 0) || atGalaxy != (state().Searching == u"no"))
            return QStringLiteral("boxes at (%1, %2), galaxy at (%3, %4), view %5 shown")
                .arg(x)
                .arg(y)
                .arg(state().GalaxyX.value())
                .arg(state().GalaxyY.value())
                .arg(views.first());
        if (atGalaxy) {
            ++finds_;
            // Each find launches a fresh shower, so its tick count starts again.
            showerTicks_ = 0;
            if (!form_.timer("TimerComet").Enabled())
                return QStringLiteral("no comet shower");
            // All five comets, indices 0 to 4, must be live right after the find.
            for (Int16 i = 0; i <= 4; ++i)
                if (state().CometLive[i] != u"yes")
                    return QStringLiteral("comet %1 not launched").arg(i.value());
            deliverPendingEvents();
            return {};
        }

        // value(0) yields an empty name when no face is shown. Both axes then read "equivalent"
        // and collapse to the guessed cell.
        const QString face = visibleFaces().value(0);
        const auto rowWay = face.startsWith(u"UP") ? std::partial_ordering::less
            : face.startsWith(u"DOWN")             ? std::partial_ordering::greater
                                                   : std::partial_ordering::equivalent;
        // "UPLEFT" gives less on both axes. "LEFTY" counts as left although it does not end in
        // LEFT.
        const auto columnWay = face.endsWith(u"LEFT") || face == u"LEFTY" ? std::partial_ordering::less
            : face.endsWith(u"RIGHT")                                     ? std::partial_ordering::greater
                                                                          : std::partial_ordering::equivalent;
        columns_.narrow(x, columnWay);
        rows_.narrow(y, rowWay);
        // Narrowing must never drop the galaxy's real cell. If it does, the compass pointed the
        // wrong way.
        if (!columns_.holds(state().GalaxyX.value()) || !rows_.holds(state().GalaxyY.value()))
            return QStringLiteral("the compass showed %1 from (%2, %3) to the galaxy at (%4, %5)")
                .arg(face)
                .arg(x)
                .arg(y)
                .arg(state().GalaxyX.value())
                .arg(state().GalaxyY.value());
        return {};
    }

    QString tickComet()
    {
        lastEvent_ = QStringLiteral("comet tick");
        const bool wasFlying = form_.timer("TimerComet").Enabled();
        dispatcher_.tick([this] { game_.TimerComet_Timer(); });
        // Only ticks that leave the shower running count toward the limit. A late tick after the
        // shower counts nothing.
        if (wasFlying && form_.timer("TimerComet").Enabled() && ++showerTicks_ > showerTicksAtMost)
            return QStringLiteral("the comets have not left the window in %1 ticks").arg(showerTicksAtMost);
        return {};
    }

    QString resize()
    {
        lastEvent_ = QStringLiteral("resize");
        // Widths range from 200 to 1199 and heights from 150 to 999.
        form_.window().resize(200 + roll(1000), 150 + roll(850));
        return {};
    }

    QString playAgain()
    {
        lastEvent_ = QStringLiteral("Again");
        // finds_ and showerTicks_ are kept, so a shower still flying goes on counting into the new
        // game.
        button("Again").click();
        guessesCounted_ = 0;
        guessesThisGame_ = 0;
        columns_ = {};
        rows_ = {};
        // A new game must be searching, with both boxes reset to "1".
        if (state().Searching != u"yes" || form_.textBox("xx").Text() != u"1" || form_.textBox("yy").Text() != u"1")
            return QStringLiteral("no new game");
        return {};
    }

    // Lets the window take the events that piled up since it last did -
    // its paints, and the window system's answers to the resizes - as its
    // event loop would have. The game's timers are held meanwhile: their
    // ticks come from the driver alone.
    void deliverPendingEvents()
    {
        Timer& moveIt = form_.timer("MoveIt");
        Timer& comets = form_.timer("TimerComet");
        // The timers' states are read before disabling, so each is restored as it was.
        const bool moving = moveIt.Enabled(), flying = comets.Enabled();
        moveIt.setEnabled(false);
        comets.setEnabled(false);
        // With both timers off, no real tick can fire inside processEvents. Only the driver moves
        // the game.
        QCoreApplication::processEvents();
        moveIt.setEnabled(moving);
        comets.setEnabled(flying);
    }

    QList<int> visibleViews() const
    {
        QList<int> shown;
        // This checks the twenty views, 0 to 19. View 0 is the galaxy's, as arrival() expects.
        for (Int16 i = 0; i <= 19; ++i)
            if (form_.images("Mag")(i).Visible())
                shown << i.value();
        return shown;
    }

    QStringList visibleFaces() const
    {
        QStringList shown;
        // The names are returned in the order of compassFaces, and arrival() reads only the first.
        for (const auto face : compassFaces)
            if (form_.image(face).Visible())
                shown << QString::fromLatin1(face.data(), static_cast<qsizetype>(face.size()));
        return shown;
    }

    // This assumes the named widget is a button.
    QAbstractButton& button(const char* name) { return static_cast<QAbstractButton&>(form_.widget(name)); }
    GameState& state() { return game_.state(); }

    // Members are built in declaration order. fatalError_ must exist before the dispatcher's
    // handler can write it, form_ needs dispatcher_, and game_ needs form_, random_ and messages_.
    std::optional<int> fatalError_;
    Dispatcher dispatcher_{[this](const RunTimeError& error) { fatalError_ = error.number(); }};
    Form form_{vantorixWindow(), dispatcher_};
    SeededRandom random_;
    RecordingMessages messages_;
    VantorixGame game_{form_, random_, messages_};

    QSize firstSize_;
    std::mt19937 dice_;
    Bounds columns_, rows_;
    int finds_ = 0;
    long events_ = 0;
    QString lastEvent_ = QStringLiteral("load");
    // This is checked against the on-screen counter, and guessesThisGame_ against the per-game
    // limit. Both are reset by Again.
    int guessesCounted_ = 0;
    int guessesThisGame_ = 0;
    // This counts MoveIt ticks since the last accepted Go.
    int ticksSinceGo_ = 0;
    int showerTicks_ = 0;
};

} // namespace

class SoakTest : public QObject {
    Q_OBJECT

private slots:
    void tenThousandGames()
    {
        QElapsedTimer clock;
        clock.start();
        // One Soak plays the whole run, so the second playUntil continues from the first thousand
        // finds.
        Soak soak;

        QString problem = soak.playUntil(firstMeasuredGame);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        // This takes the baseline after the warm-up games, with the window at its first size.
        const long before = soak.settledResidentBytes();

        problem = soak.playUntil(games);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        const long after = soak.settledResidentBytes();

        qInfo("%d games, %ld events in %.1f s; resident memory %.2f MB after game %d, %.2f MB after game %d", games,
              soak.events(), static_cast<double>(clock.elapsed()) / 1000, static_cast<double>(before) / 1e6,
              firstMeasuredGame, static_cast<double>(after) / 1e6, games);
        // -1 means /proc/self/statm could not be read.
        QVERIFY(before > 0 && after > 0);
#ifdef VANTORIX_ASAN
        // The sanitizer's own bookkeeping fills resident memory; LeakSanitizer watches for leaks instead.
        qInfo("resident memory not compared under AddressSanitizer");
#else
        // Over the 9000 measured games, resident memory may grow by less than 1 MiB.
        QVERIFY2(after - before < 1024 * 1024,
                 qPrintable(QStringLiteral("resident memory grew by %1 bytes").arg(after - before)));
#endif
    }
};

// QTEST_MAIN supplies main() and the application object the window needs. The moc include is
// required because Q_OBJECT sits in this .cpp.
QTEST_MAIN(SoakTest)
#include "soak_test.moc"
