// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "dispatcher.h"
#include "form.h"
#include "message_box.h"
#include "scripted_random.h"
#include "vantorix.h"
#include "vantorix_accessibility.h"
#include "vantorix_window.h"

#include <QStringList>

#include <array>
#include <optional>
#include <string_view>

namespace vx::test {

// Records the prompts instead of waiting for a player.
class RecordingMessages final : public MessageBoxService {
public:
    void MsgBox(const QString& prompt) override { prompts << prompt; }
    QStringList prompts;
};

inline constexpr auto& compassFaces = vantorixCompassFaces;

// The real window with the game bound to it, a scripted random sequence and
// a message box that only records. A run-time error is recorded, not shown.
// The window shows the pictures of the language given, if any.
struct GameFixture {
    explicit GameFixture(const QString& language = {})
        : dispatcher([this](const RunTimeError& error) { fatalError = error.number(); })
        , form(vantorixWindow(), dispatcher, language)
        , game(form, random, messages)
    {
    }

    // Loads the window with the galaxy drawn at the given cell.
    void load(int galaxyX, int galaxyY)
    {
        random.script({drawOfCell(galaxyX), drawOfCell(galaxyY)});
        form.load([this] { game.Form_Load(); });
    }

    // The compass faces shown, by name.
    QStringList visibleFaces() const
    {
        QStringList shown;
        for (const auto face : compassFaces)
            if (form.image(face).Visible())
                shown << QString::fromLatin1(face.data(), static_cast<qsizetype>(face.size()));
        return shown;
    }

    GameState& state() { return game.state(); }

    std::optional<int> fatalError;
    Dispatcher dispatcher;
    Form form;
    ScriptedRandom random;
    RecordingMessages messages;
    VantorixGame game;
};

} // namespace vx::test
