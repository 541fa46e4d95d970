// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <string_view>

namespace vx {

class Form;

// What a screen reader says when a sky view comes into view where the scope
// stood, read off the window as the player sees it: the guess by the counter
// and the boxes, what the view shows, and where the compass says the galaxy
// lies; on a find, how many guesses it took and where Play again waits.
// Nothing for any other picture.
QString vantorixAnnouncement(const Form& form, std::string_view control, int index);

} // namespace vx
