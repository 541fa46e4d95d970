// SPDX-FileCopyrightText: 2026 The Vantorix developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The desktop icon at 16 and 32 pixels, placed pixel by pixel: smoothing the
// large drawing down to these sizes blurs the scope's frame into the sky and
// the galaxy into a smudge. The same parts, kept sharp: the grey rim lit from
// above, the navy sky, the black scope with its crosshair lines, the galaxy's
// two arms about a white core, and a few stars.
#include "desktop_icon_pixels.h"

#include <QColor>

#include <array>
#include <span>
#include <string_view>

namespace {

struct Ink {
    char key;
    QRgb colour;
};

// Upper-case rim letters run from light (top) to dark (bottom); their
// lower-case forms are the same grey, half covering, for the round corners.
// clang-format off
constexpr std::array<Ink, 24> inks{{
    {'.', 0x00000000},
    {'A', 0xffececf0}, {'a', 0x8cececf0}, {'B', 0xffc8c8ce}, {'b', 0x8cc8c8ce}, {'C', 0xffa0a0a4},
    {'c', 0x8ca0a0a4}, {'D', 0xff7a7a80}, {'d', 0x8c7a7a80}, {'E', 0xff55555c}, {'e', 0x8c55555c},
    {'N', 0xff000066}, {'O', 0xff00004a}, {'P', 0xff000034}, // sky: navy, dim, shaded
    {'K', 0xff000000}, {'G', 0xff3c3c58}, // the scope's frame and its edge line
    {'h', 0xff2c1c8c}, {'v', 0xff7a38b8}, {'p', 0xffc05ae6}, {'q', 0xfff0b0ff}, {'u', 0xffc8d2ff}, // galaxy
    {'w', 0xffffffff}, {'t', 0xffb8c4ff}, {'s', 0xff8a90d8}, // stars: white, pale blue, dim
}};
// clang-format on

QRgb inkOf(char key)
{
    for (const Ink& ink : inks) {
        if (ink.key == key) {
            return ink.colour;
        }
    }
    qFatal("no ink for '%c' in the desktop icon", key);
}

// clang-format off
constexpr std::array<std::string_view, 32> icon32{
    "................................",
    "................................",
    "................................",
    "......aAAAAAAAAAAAAAAAAAAa......",
    "....aAPKPPPPPPPPPPPPPPPPKPAa....",
    "....AwOKOONNNsNNNNNNNNOOKOsA....",
    "...aAOOKNNNNNNNNNNNNNNNNKOOAa...",
    "...BKKKKKKKKKKKKKKKKKKKKKKKKB...",
    "...BONNKKKKKKKKKKKKKKKKKKNNOB...",
    "...BONNKKGGGGGGGGGGGGGGKKNNOB...",
    "...BNNNKKGPPPPPPPPPPPPGKKNNNB...",
    "...BNNNKKGNNNNNNNNvppvGKKNNNB...",
    "...BNNNKKGNsNNNNvpqNNNGKKNNNB...",
    "...CNNNKKGNNNNvpphNNNNGKKNtNC...",
    "...CNNNKKGNNNvphuqhNNNGKKNNNC...",
    "...CsNNKKGNNvphuwwuvNNGKKNNNC...",
    "...CNNNKKGNNvuwwuhpvNNGKKNNNC...",
    "...CNNNKKGNNNhquhpvNNNGKKNNNC...",
    "...CNNNKKGNNNNhppvNNsNGKKNNNC...",
    "...DNNNKKGNNNqpvNNNNNNGKKNNND...",
    "...DONNKKGvppvNNNNNNNNGKKNNOD...",
    "...DONNKKGNNNNNNNNNNNNGKKNNOD...",
    "...DONNKKGGGGGGGGGGGGGGKKNNOD...",
    "...DONNKKKKKKKKKKKKKKKKKKNNOD...",
    "...DKKKKKKKKKKKKKKKKKKKKKKKKD...",
    "...eEOOKPPPPPPPPPPPPPPPPKOtEe...",
    "....EtOKOONNNNNNNNsNNNOOKtwE....",
    "....eEOKOOOONNNNNNNNOOOOKOEe....",
    "......eEEEEEEEEEEEEEEEEEEe......",
    "................................",
    "................................",
    "................................"
};
// clang-format on

// clang-format off
constexpr std::array<std::string_view, 16> icon16{
    "................",
    "..aAAAAAAAAAa...",
    ".aAKPPPsPPPKAa..",
    ".AKKKKKKKKKKKA..",
    ".BNKNNNNNNNKNB..",
    ".BNKNNNvpvNKNB..",
    ".BNKNvppuNNKNB..",
    ".CtKNpuwupNKNC..",
    ".CNKNNuppvNKNC..",
    ".CNKNvpvNNNKsC..",
    ".DNKNNNNNNNKND..",
    ".DKKKKKKKKKKKD..",
    ".eEKNNNsNNNKEe..",
    "..eEEEEEEEEEe...",
    "................",
    "................"
};
// clang-format on

QImage fromRows(std::span<const std::string_view> rows)
{
    const int size = static_cast<int>(rows.size());
    QImage image(size, size, QImage::Format_ARGB32);
    for (int y = 0; y < size; ++y) {
        Q_ASSERT(static_cast<int>(rows[y].size()) == size);
        for (int x = 0; x < size; ++x) {
            image.setPixel(x, y, inkOf(rows[y][x]));
        }
    }
    return image;
}

} // namespace

QImage desktopIconPixels(int size)
{
    Q_ASSERT(size == 16 || size == 32);
    return size == 16 ? fromRows(icon16) : fromRows(icon32);
}
