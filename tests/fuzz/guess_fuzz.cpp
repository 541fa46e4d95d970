// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A whole guess over any two texts: the texts go into the boxes, Go is
// pressed and the scope travels its ten ticks. Whatever the texts, no
// run-time error ends the game, the guess is counted, forced into the grid
// with one warning exactly when it has to be, the scope stays in the sky
// under one compass face, and the arrival finds the galaxy exactly when the
// boxes hold its cell.
//
// Input: the galaxy's column and row, a byte choosing UTF-8 or UTF-16 and
// where the texts part, then the texts.

#include "fuzz_failure.h"
#include "game_fixture.h"
#include "game_invariants.h"
#include "typed_number.h"

#include <QApplication>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

using namespace vx;
using namespace vx::test;
using vx::fuzz::escaped;
using vx::fuzz::fail;

namespace {

// One fixture serves every input: it is made once in LLVMFuzzerInitialize, and each guess resets
// only the galaxy, the guess count and the recorded prompts, so the scope's place and any comet
// shower carry over from one input to the next.
GameFixture* fixture = nullptr;

// Compared word for word, spelling included, with the prompts the game raised.
const QString warning = QStringLiteral("The numers must be between 1 and 50");

// In UTF-16 mode the bytes are taken pairwise, in the machine's byte order, and an odd last byte
// is dropped; copying into a vector avoids reading char16_t from a possibly unaligned pointer.
QString decoded(const std::uint8_t* data, std::size_t size, bool utf16)
{
    if (!utf16)
        return QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    std::vector<char16_t> units(size / 2);
    // The guard keeps memcpy from being handed an empty vector's pointer when fewer than two bytes
    // remain.
    if (!units.empty())
        std::memcpy(units.data(), data, units.size() * sizeof(char16_t));
    return QString::fromUtf16(units.data(), static_cast<qsizetype>(units.size()));
}

// A recorded run-time error is reported before any broken invariant; when names the step so the
// crash report says where it happened.
void expectSound(const QString& when)
{
    GameFixture& f = *fixture;
    if (f.fatalError)
        fail(QStringLiteral("run-time error %1 %2").arg(*f.fatalError).arg(when));
    const QString broken = brokenInvariant(f.form, f.state());
    if (!broken.isEmpty())
        fail(QStringLiteral("%1: %2").arg(when, broken));
}

void guess(const QString& column, const QString& row, int galaxyX, int galaxyY, double viewDraw)
{
    GameFixture& f = *fixture;
    TextBox& xx = f.form.textBox("xx");
    TextBox& yy = f.form.textBox("yy");
    xx.setText(column);
    yy.setText(row);
    // The boxes keep at most two characters, so from here on everything is judged by what they
    // hold rather than by the raw texts.
    const QString heldColumn = xx.Text(), heldRow = yy.Text();
    if (heldColumn != column.left(2) || heldRow != row.left(2))
        fail(QStringLiteral("boxes hold %1, %2 for %3, %4")
                 .arg(escaped(heldColumn), escaped(heldRow), escaped(column), escaped(row)));
    const QString guessed = QStringLiteral("guess %1, %2 with the galaxy at (%3, %4)")
                                .arg(escaped(heldColumn), escaped(heldRow))
                                .arg(galaxyX)
                                .arg(galaxyY);

    f.state().GalaxyX = Int16::from(galaxyX);
    f.state().GalaxyY = Int16::from(galaxyY);
    // Zeroed so that, whatever earlier inputs did, one press of Go must show 1 on the counter.
    f.state().GuessCount = 0;
    f.messages.prompts.clear();
    f.dispatcher.run([&] { f.game.Gogo_Click(); });
    expectSound(QStringLiteral("after Go in a ") + guessed);

    const TypedNumber x = typedNumber(heldColumn), y = typedNumber(heldRow);
    // A box forced up must now read 50 and one forced down must read 1, e.g. "0" becomes "1"; a
    // warning is expected once if either box was forced, and never otherwise.
    const QString wantColumn = x.forcedUp() ? QStringLiteral("50") : x.forcedDown() ? QStringLiteral("1") : heldColumn;
    const QString wantRow = y.forcedUp() ? QStringLiteral("50") : y.forcedDown() ? QStringLiteral("1") : heldRow;
    const QStringList wantPrompts = x.forced() || y.forced() ? QStringList{warning} : QStringList{};
    if (xx.Text() != wantColumn || yy.Text() != wantRow || f.messages.prompts != wantPrompts)
        fail(guessed
             + QStringLiteral(": boxes %1, %2 and %3 warnings; expected %4, %5 and %6")
                   .arg(escaped(xx.Text()), escaped(yy.Text()))
                   .arg(f.messages.prompts.size())
                   .arg(escaped(wantColumn), escaped(wantRow))
                   .arg(wantPrompts.size()));
    if (f.form.label("GuessShow").Caption() != u"1")
        fail(guessed + QStringLiteral(": the counter shows ") + f.form.label("GuessShow").Caption());

    // The cell is read back after forcing, so the scope's target is checked against the cell the
    // game really used.
    const double cellX = typedNumber(xx.Text()).value;
    const double cellY = typedNumber(yy.Text()).value;
    const Image& sky = f.form.image("Back");
    const Image& scope = f.form.image("Mag000");
    const double wantLeft = sky.Left() + cellOffset(cellX, sky.Width(), scope.Width());
    const double wantTop = sky.Top() + cellOffset(cellY, sky.Height(), scope.Height());
    const int left = f.state().ToLeft.value(), top = f.state().ToTop.value();
    // ToLeft and ToTop are whole Int16 values, so up to half a twip from the exact offset is
    // allowed.
    if (std::abs(left - wantLeft) > 0.5 || std::abs(top - wantTop) > 0.5)
        fail(guessed
             + QStringLiteral(": the scope is bound for (%1, %2), expected (%3, %4)")
                   .arg(left)
                   .arg(top)
                   .arg(wantLeft)
                   .arg(wantTop));

    // The first draw, taken from input byte 3, picks the view shown on arrival; the rest feed
    // later draws, and whatever is unused is drained at the end.
    f.random.script({viewDraw, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 0.99});
    // The face depends on the forced cell and the galaxy only, so it must be the one face shown on
    // each of the ten ticks.
    const QString face = compassFaceFor(cellX, cellY, galaxyX, galaxyY);
    for (int tick = 1; tick <= 10; ++tick) {
        f.dispatcher.tick([&] { f.game.MoveIt_Timer(); });
        expectSound(QStringLiteral("after tick %1 of a ").arg(tick) + guessed);
        if (f.visibleFaces() != QStringList{face})
            fail(guessed
                 + QStringLiteral(": the compass shows %1, expected %2").arg(f.visibleFaces().join(u','), face));
    }
    if (f.form.timer("MoveIt").Enabled())
        fail(guessed + QStringLiteral(": the scope has not arrived after ten ticks"));

    const bool atGalaxy = cellX == galaxyX && cellY == galaxyY;
    QList<int> views;
    for (Int16 i = 0; i <= 19; ++i)
        if (f.form.images("Mag")(i).Visible())
            views << i.value();
    // Exactly one of the twenty views must show: view 0 and Searching "no" exactly when the cell
    // is the galaxy's.
    if (views.size() != 1 || (views.first() == 0) != atGalaxy || (f.state().Searching == u"no") != atGalaxy)
        fail(guessed
             + QStringLiteral(": on arrival %1 views shown, Searching \"%2\"")
                   .arg(views.size())
                   .arg(f.state().Searching));
    const Image& view = f.form.images("Mag")(Int16::from(views.first()));
    if (view.Left() != left || view.Top() != top)
        fail(guessed + QStringLiteral(": the view is shown at (%1, %2)").arg(view.Left()).arg(view.Top()));

    // After a find, a new game puts Searching back to "yes" so the next input guesses again; its
    // galaxy draws do not matter, as each input sets the galaxy itself.
    if (atGalaxy) {
        f.random.script({0.5, 0.5});
        f.dispatcher.run([&] { f.game.Again_Click(); });
        expectSound(QStringLiteral("after a new game"));
    }
    // Unused scripted draws are consumed so the next input's script starts from its first value.
    while (f.random.left() > 0)
        f.random.Rnd();
}

} // namespace

// Fontconfig keeps a little memory it never frees once Qt first asks it for
// a font; that is not the game's to answer for.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The offscreen platform lets the fuzzer run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Static, because QApplication keeps referring to argc and argv for its whole life; it and the
    // fixture live until the process ends.
    static int argc = 1;
    static char name[] = "guess_fuzz";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
    fixture = new GameFixture;
    fixture->load(25, 25);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Inputs too short for the four header bytes are skipped.
    if (size < 4)
        return 0;
    // Maps any byte onto 1 to 50, e.g. 200 gives 200 % 50 + 1 = 1.
    const int galaxyX = data[0] % 50 + 1;
    const int galaxyY = data[1] % 50 + 1;
    const bool utf16 = data[2] & 1;
    // Gives a draw in [0, 1), e.g. 128 gives 0.5.
    const double viewDraw = data[3] / 256.0;
    const QString texts = decoded(data + 4, size - 4, utf16);
    // The other seven bits give a split of 0 to 127 characters, held to the text's length, e.g. 7
    // means UTF-16 and a split after 3 characters.
    const qsizetype split = std::min<qsizetype>(data[2] >> 1, texts.size());
    guess(texts.left(split), texts.mid(split), galaxyX, galaxyY, viewDraw);
    return 0;
}
