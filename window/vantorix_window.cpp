// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "vantorix_window.h"

#include "language_pictures.h"
#include "vantorix_accessibility.h"

#include <QtGlobal>

#include <array>

namespace vx {

namespace {

constexpr BgrColour darkGrey = 0x2A2A2A;
constexpr BgrColour green = 0x00FF00;
constexpr BgrColour darkGreen = 0x00C000;

// The stand-in for this face runs wider than the original bitmap face, so the
// window's own font is a shade smaller to keep "Galaxy Compass" on one line.
constexpr FontDescription windowFont{"MS Sans Serif", 7.5};
constexpr FontDescription sansSerif24{"MS Sans Serif", 24};
constexpr FontDescription script18{"Matura MT Script Capitals", 18};
constexpr FontDescription inWindowFont{};

// Where the system lacks a face the window asks for, a look-alike built into
// the program stands in (see fonts/README.md). The script face has no
// Cyrillic: its letters come from the second stand-in, character by character.
constexpr std::array standInFaces{
    StandInFace{"MS Sans Serif", ":/fonts/LiberationSans-Regular.ttf"},
    StandInFace{"Matura MT Script Capitals", ":/fonts/KaushanScript-Regular.otf"},
    StandInFace{"Matura MT Script Capitals", ":/fonts/Vollkorn-BoldItalic.ttf"},
};

// Where a language's words do not fit a control at its size.
constexpr std::array<FontInLanguage, 0> fontsInLanguages{};

constexpr bool shown = true;
constexpr bool hidden = false;

// The window's words are translated in its own context, "Vantorix"; the
// labels that hold a number or a sign hold no words.

//: The welcome at the window's left, in the window's small plain font: a
//: box 257 pixels wide and 105 high, about eight lines of 45 letters. The ten
//: spaces at the start indent its first line; keep them. D3-85 Rozar-Azedu is
//: the name of the scope and stays; the English "quadrant" means a cell of
//: the sky's grid. Where a translation cannot fit, the window description
//: can give this label a smaller font in that language only (see
//: TRANSLATING.md).
constexpr std::string_view welcome =
    QT_TRANSLATE_NOOP("Vantorix",
                      "          Welcome, young Astronomy Student. It is predicted that an unknown galaxy lies "
                      "somewhere around this quadrant in the sky. Using our new state of the art galaxy compass "
                      "and the new D3-85 Rozar-Azedu, plug in different quadrants to try and find the Galaxy! "
                      "Use the Compass as your guide; it is very advanced! Happy Hunting!");

// One row per kind of control, so the table below reads like the window.

constexpr ControlDescription image(std::string_view name, int index, Twips left, Twips top, Twips width, Twips height,
                                   bool visible, std::string_view picture, MousePointer pointer = MousePointer::Default)
{
    return {.kind = ControlKind::Image,
            .name = name,
            .index = index,
            .left = left,
            .top = top,
            .width = width,
            .height = height,
            .visible = visible,
            .picture = picture,
            .pointer = pointer};
}

constexpr ControlDescription label(std::string_view name, Twips left, Twips top, Twips width, Twips height,
                                   std::string_view caption, FontDescription font, BgrColour fore, int tabIndex)
{
    return {.kind = ControlKind::Label,
            .name = name,
            .left = left,
            .top = top,
            .width = width,
            .height = height,
            .text = caption,
            .font = font,
            .foreColour = fore,
            .backColour = darkGrey,
            .tabIndex = tabIndex};
}

constexpr ControlDescription textBox(std::string_view name, Twips left, Twips top, Twips width, Twips height,
                                     std::string_view text, int maxLength, int tabIndex)
{
    return {.kind = ControlKind::TextBox,
            .name = name,
            .left = left,
            .top = top,
            .width = width,
            .height = height,
            .text = text,
            .font = sansSerif24,
            .foreColour = green,
            .backColour = darkGrey,
            .tabIndex = tabIndex,
            .maxLength = maxLength};
}

constexpr ControlDescription button(std::string_view name, Twips left, Twips top, Twips width, Twips height,
                                    bool visible, std::string_view picture, BgrColour face, int tabIndex)
{
    return {.kind = ControlKind::CommandButton,
            .name = name,
            .left = left,
            .top = top,
            .width = width,
            .height = height,
            .visible = visible,
            .backColour = face,
            .tabIndex = tabIndex,
            .picture = picture};
}

constexpr ControlDescription line(std::string_view name, Twips x1, Twips y1, Twips x2, Twips y2, int widthPixels)
{
    return {.kind = ControlKind::Line,
            .name = name,
            .left = x1,
            .top = y1,
            .width = x2,
            .height = y2,
            .foreColour = green,
            .lineWidthPixels = widthPixels};
}

constexpr ControlDescription timer(std::string_view name, int intervalMs)
{
    return {.kind = ControlKind::Timer, .name = name, .visible = false, .intervalMs = intervalMs};
}

constexpr auto noDrop = MousePointer::NoDrop;
constexpr auto crosshair = MousePointer::Crosshair;

// Front to back: a control listed earlier is drawn over one listed later.
// clang-format off
constexpr std::array controls{
    //      name         index    Left   Top  Width Height  at start  picture / caption ...
    button ("Again",              480,  6000, 2655, 1095, hidden, "again.png", systemButtonFace, 15),
    timer  ("TimerComet", 50),
    timer  ("MoveIt", 50),
    button ("Gogo",              7680,  1200,  495,  495, shown, "gogo.png", darkGrey, 2),
    textBox("yy",                6600,  1080,  735,  675, "1", 2, 1),
    textBox("xx",                5760,  1080,  735,  675, "1", 2, 0),
    label  ("GuessShow",         2160,  7800,  615,  495, "0", script18, green, 17),
    //: The caption before the guess counter at the bottom left, in a brush script 24 pixels high: at most 97 pixels wide, about nine letters.
    label  ("Label13",            480,  7800, 1455,  495, QT_TRANSLATE_NOOP("Vantorix", "Guesses:"), script18, green, 16),
    image  ("Mag",     19,       4200,  2520,  900,  900, hidden, "view19.png"),
    image  ("Mag",     18,       4200,  2520,  900,  900, hidden, "view18.png"),
    image  ("Mag",     17,       4200,  2520,  900,  900, hidden, "view17.png"),
    image  ("Mag",     16,       4200,  2520,  900,  900, hidden, "view16.png"),
    image  ("Mag",     15,       4200,  2520,  900,  900, hidden, "view15.png"),
    image  ("Mag",     14,       4200,  2520,  900,  900, hidden, "view14.png"),
    image  ("Mag",     13,       4200,  2520,  900,  900, hidden, "view13.png"),
    image  ("Mag",     12,       4200,  2520,  900,  900, hidden, "view12.png"),
    image  ("Comet",    4,          0,  3360,  375,  390, hidden, "comet.png"),
    image  ("Comet",    3,          0,  1680,  375,  390, hidden, "comet.png"),
    image  ("Comet",    2,       2640,     0,  375,  390, hidden, "comet.png"),
    image  ("Comet",    1,          0,     0,  375,  390, hidden, "comet.png"),
    image  ("Comet",    0,       5280,     0,  375,  390, hidden, "comet.png"),
    //: The caption above the compass at the top right, in the window's small plain font: one line of at most 81 pixels, about fifteen letters.
    label  ("Label12",           8280,   600, 1215,  255, QT_TRANSLATE_NOOP("Vantorix", "Galaxy Compass"), inWindowFont, darkGreen, 14),
    line   ("Line7",              360,  1680, 1200, 1680, 1),
    line   ("Line6",             1440,  1440, 4560, 1440, 1),
    line   ("Line5",              600,  1320, 3120, 1320, 1),
    image  ("Mag000",  noIndex,  4200,  2520,  900,  900, shown, "scope.png"),
    label  ("Label2",            4200,  2040,  255,  375, "1", sansSerif24, green, 13),
    image  ("Image1",  noIndex,     0,     0, 4500, 2250, shown, "title.png", crosshair),
    image  ("Mag",     11,       4200,  2520,  900,  900, hidden, "view11.png"),
    image  ("Mag",     10,       4200,  2520,  900,  900, hidden, "view10.png"),
    image  ("Mag",      9,       4200,  2520,  900,  900, hidden, "view09.png"),
    image  ("Mag",      8,       4200,  2520,  900,  900, hidden, "view08.png"),
    image  ("Mag",      7,       4200,  2520,  900,  900, hidden, "view07.png"),
    image  ("Mag",      6,       4200,  2520,  900,  900, hidden, "view06.png"),
    image  ("Mag",      5,       4200,  2520,  900,  900, hidden, "view05.png"),
    image  ("Mag",      4,       4200,  2520,  900,  900, hidden, "view04.png"),
    image  ("Mag",      3,       4200,  2520,  900,  900, hidden, "view03.png"),
    image  ("Mag",      2,       4200,  2520,  900,  900, hidden, "view02.png"),
    image  ("Mag",      1,       4200,  2520,  900,  900, shown, "view01.png"),
    image  ("Mag",      0,       4200,  2520,  900,  900, shown, "view00.png"),
    label  ("Label11",              0,  2880, 3855, 1575, welcome, inWindowFont, green, 12),
    label  ("Label10",           5520,   480, 1935,  495, "(  X  , Y )", sansSerif24, green, 11),
    label  ("Label9",            3720,  5160,  375,  495, "Y", sansSerif24, green, 10),
    label  ("Label8",            7200,  2040,  375,  495, "X", sansSerif24, green, 9),
    line   ("Line4",             6600,  1800, 7320, 1800, 2),
    line   ("Line3",             5760,  1800, 6480, 1800, 2),
    label  ("Label7",            7320,  1080,  255,  615, ")", sansSerif24, green, 8),
    label  ("Label6",            5520,  1080,  255,  615, "(", sansSerif24, green, 7),
    label  ("Label5",            6480,  1200,  135,  495, ",", sansSerif24, green, 6),
    line   ("Line2",             3960,  3000, 3960, 7920, 4),
    line   ("Line1",             4560,  2280, 9600, 2280, 4),
    label  ("Label4",            9720,  2040,  495,  495, "50", sansSerif24, green, 5),
    label  ("Label3",            3600,  8040,  495,  495, "50", sansSerif24, green, 4),
    label  ("Label1",            3840,  2520,  255,  375, "1", sansSerif24, green, 3),
    image  ("DONEONE", noIndex,   240,  4440, 3000, 1500, hidden, "doneone.png"),
    image  ("GOOD",    noIndex,  8400,   840,  900,  900, hidden, "compass_good.png"),
    image  ("UPRIGHT", noIndex,  8400,   840,  900,  900, hidden, "compass_upright.png"),
    image  ("LEFTY",   noIndex,  8400,   840,  900,  900, hidden, "compass_left.png"),
    image  ("UPLEFT",  noIndex,  8400,   840,  900,  900, hidden, "compass_upleft.png"),
    image  ("DOWNLEFT", noIndex, 8400,   840,  900,  900, hidden, "compass_downleft.png"),
    image  ("DOWNRIGHT", noIndex, 8400,  840,  900,  900, hidden, "compass_downright.png"),
    image  ("RIGHT",   noIndex,  8400,   840,  900,  900, hidden, "compass_right.png"),
    image  ("DOWN",    noIndex,  8400,   840,  900,  900, hidden, "compass_down.png"),
    image  ("UP",      noIndex,  8400,   840,  900,  900, shown, "compass_up.png"),
    image  ("VBar",    noIndex,  4200,  2520,  900, 6000, shown, "vbar.png", noDrop),
    image  ("HBar",    noIndex,  4200,  2520, 6000,  900, shown, "hbar.png", noDrop),
    image  ("Back",    noIndex,  4200,  2520, 6000, 6000, shown, "back.png", noDrop),
};
// clang-format on

constexpr FormDescription window{
    .name = "Vantorix",
    //: The window's title. Vantorix and Quillaby are names.
    .caption = QT_TRANSLATE_NOOP("Vantorix", "Vantorix By Quillaby"),
    .clientWidth = 10335,
    .clientHeight = 8775,
    .backColour = darkGrey,
    .font = windowFont,
    .pictureFolder = ":/pictures/",
    .picturesInLanguage = loadLanguagePictures,
    .controls = controls,
    .standInFaces = standInFaces,
    .accessibleTexts = vantorixAccessibleTexts,
    .accessibleGroups = vantorixAccessibleGroups,
    .accessibleContext = vantorixAccessibleContext,
    .fontsInLanguages = fontsInLanguages,
};

} // namespace

const FormDescription& vantorixWindow() { return window; }

} // namespace vx
