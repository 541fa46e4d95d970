// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "form.h"
#include "game_state.h"

#include <QString>
#include <QStringList>

#include <array>
#include <string_view>

namespace vx::test {

// What must hold between any two events of a game, whatever the player did:
// one compass face shown; the scope and any view it revealed inside the sky;
// the banner and the new-game button shown exactly when the search is over;
// each comet flying or gone while the shower lasts, and home and hidden once
// it is over. Returns what is wrong, or nothing.
inline QString brokenInvariant(const Form& form, const GameState& state)
{
    QStringList broken;

    static constexpr std::array<std::string_view, 9> faces{"UP",       "UPLEFT",    "UPRIGHT", "LEFTY", "RIGHT",
                                                           "DOWNLEFT", "DOWNRIGHT", "DOWN",    "GOOD"};
    QStringList shown;
    for (const auto face : faces)
        if (form.image(face).Visible())
            shown << QString::fromLatin1(face.data(), static_cast<qsizetype>(face.size()));
    if (shown.size() != 1)
        broken << QStringLiteral("compass faces shown: [%1]").arg(shown.join(u','));

    const Image& sky = form.image("Back");
    const auto inSky = [&](const Image& image) {
        return image.Left() >= sky.Left() && image.Left() + image.Width() <= sky.Left() + sky.Width()
            && image.Top() >= sky.Top() && image.Top() + image.Height() <= sky.Top() + sky.Height();
    };
    const Image& scope = form.image("Mag000");
    if (!inSky(scope))
        broken << QStringLiteral("scope outside the sky at (%1, %2)").arg(scope.Left()).arg(scope.Top());
    for (Int16 i = 0; i <= 19; ++i) {
        const Image& view = form.images("Mag")(i);
        if (view.Visible() && !inSky(view))
            broken << QStringLiteral("view %1 outside the sky at (%2, %3)")
                          .arg(i.value())
                          .arg(view.Left())
                          .arg(view.Top());
    }

    const bool banner = form.image("DONEONE").Visible();
    const bool again = form.button("Again").Visible();
    if (state.Searching != u"yes" && state.Searching != u"no")
        broken << QStringLiteral("Searching is \"%1\"").arg(state.Searching);
    if ((state.Searching == u"no") != banner || banner != again)
        broken << QStringLiteral("Searching \"%1\" with the banner %2 and the new-game button %3")
                      .arg(state.Searching, banner ? "shown" : "hidden", again ? "shown" : "hidden");

    const bool shower = form.timer("TimerComet").Enabled();
    for (Int16 i = 0; i <= 4; ++i) {
        const Image& comet = form.images("Comet")(i);
        const QString& live = state.CometLive[i];
        if (shower) {
            if (!comet.Visible() || (live != u"yes" && live != u"no"))
                broken << QStringLiteral("comet %1 in a shower: %2, CometLive \"%3\"")
                              .arg(i.value())
                              .arg(comet.Visible() ? "shown" : "hidden", live);
        } else if (comet.Visible() || comet.Left() != static_cast<float>(state.CometHomeLeft[i].value())
                   || comet.Top() != static_cast<float>(state.CometHomeTop[i].value())) {
            broken << QStringLiteral("comet %1 after the shower: %2 at (%3, %4)")
                          .arg(i.value())
                          .arg(comet.Visible() ? "shown" : "hidden")
                          .arg(comet.Left())
                          .arg(comet.Top());
        }
    }
    return broken.join(QStringLiteral("; "));
}

// The face the compass must show for a guess of column and row against the
// galaxy's cell; rows grow downwards, so a row below the galaxy's points UP.
inline QString compassFaceFor(double column, double row, int galaxyColumn, int galaxyRow)
{
    const QString vertical = row > galaxyRow ? QStringLiteral("UP")
        : row < galaxyRow                    ? QStringLiteral("DOWN")
                                             : QString();
    const QString horizontal = column > galaxyColumn ? QStringLiteral("LEFT")
        : column < galaxyColumn                      ? QStringLiteral("RIGHT")
                                                     : QString();
    if (vertical.isEmpty() && horizontal.isEmpty())
        return QStringLiteral("GOOD");
    if (vertical.isEmpty())
        return horizontal == u"LEFT" ? QStringLiteral("LEFTY") : horizontal;
    return vertical + horizontal;
}

} // namespace vx::test
