// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <span>
#include <string_view>

class QString;

namespace vx {

// A window and its controls as plain data: what the forms runtime builds a
// window from. Positions and sizes are whole twips (15 per pixel); colours
// are 0xBBGGRR, blue in the high byte. Texts are the English source texts;
// the window shows them in the player's language, as the installed
// catalogues translate them (see FormDescription).

using Twips = int;
using BgrColour = std::uint32_t;

// A colour of the desktop's own scheme rather than a fixed one.
inline constexpr BgrColour systemButtonFace = 0x8000000F;

enum class ControlKind { Image, Label, TextBox, CommandButton, Line, Timer };

enum class MousePointer { Default, NoDrop, Crosshair };

// A face asked for by name and a size in points. An empty face means the
// window's own font.
struct FontDescription {
    std::string_view face{};
    double points = 0;
};

// A font file built into the program that stands in for a face the window
// asks for by name, wherever the system lacks that face: the file as a
// resource path, e.g. ":/fonts/LiberationSans-Regular.ttf".
struct StandInFace {
    std::string_view face{};
    std::string_view file{};
};

// The font a control takes in one language instead of its own, where that
// language's words do not fit the control at the window's size.
struct FontInLanguage {
    std::string_view control{};
    std::string_view language{}; // as the catalogue names it, e.g. "de", "pt_BR"
    FontDescription font{};
};

inline constexpr int noIndex = -1;

struct ControlDescription {
    ControlKind kind{};
    std::string_view name{};
    int index = noIndex;         // member of a control array when not noIndex
    Twips left = 0, top = 0;     // a line: its start (X1, Y1)
    Twips width = 0, height = 0; // a line: its end (X2, Y2)
    bool visible = true;         // a timer: enabled
    std::string_view text{};     // caption of a label, text of a text box
    FontDescription font{};
    BgrColour foreColour = 0;
    BgrColour backColour = 0;
    int tabIndex = -1;
    std::string_view picture{}; // an image's or a button's picture, by file name
    int lineWidthPixels = 1;
    int intervalMs = 0;
    int maxLength = 0; // a text box: 0 means no limit
    MousePointer pointer = MousePointer::Default;
};

// What assistive technology says of a control: its name and, for a picture
// that carries meaning, what it shows.
struct AccessibleText {
    std::string_view control{};
    int index = noIndex;
    std::string_view name{};
    std::string_view description{};
};

// Pictures that take turns in one place, one at a time, and so read as one
// object: its name is the name of the member that shows.
struct AccessibleGroup {
    std::string_view name{};
    std::string_view description{};
    std::span<const std::string_view> members{};
};

// The caption and the labels' captions are translated in the context named as
// the window (its name); the accessible names and descriptions in a context
// of their own.
struct FormDescription {
    std::string_view name{};
    std::string_view caption{};
    Twips clientWidth = 0, clientHeight = 0;
    BgrColour backColour = 0;
    FontDescription font{};
    std::string_view pictureFolder{}; // resource folder of the pictures, e.g. ":/pictures/"
    // Makes a language's pictures readable in the picture folder's
    // subfolder of that name, where they lie apart until asked for; none
    // where every picture is always there.
    bool (*picturesInLanguage)(const QString& language) = nullptr;
    std::span<const ControlDescription> controls{}; // front to back
    std::span<const StandInFace> standInFaces{};
    std::span<const AccessibleText> accessibleTexts{};
    std::span<const AccessibleGroup> accessibleGroups{};
    std::string_view accessibleContext{};
    std::span<const FontInLanguage> fontsInLanguages{};
};

} // namespace vx
