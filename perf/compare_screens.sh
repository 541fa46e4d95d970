#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantorix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Shows that a change left what the player sees as it was: plays the same
# game states (perf/screens/game_screens.cpp) with the game of this tree and
# with that of another commit, each on a private X server at device pixel
# ratio 1 and 2, and compares the windows pixel for pixel.
#   perf/compare_screens.sh [COMMIT]      (main unless given)
# Prints the states that differ, and how many pixels; exits 1 if any do.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
old=${1:-main}

work=$(mktemp -d)
xvfb_pid=""
trap 'if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi; rm -rf "$work"' EXIT

mkdir "$work/old-source"
git -C "$root" archive "$old" | tar -x -C "$work/old-source"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
for side in old new; do
    source=$root
    [ "$side" = old ] && source=$work/old-source
    cmake -S "$here/screens" -B "$work/$side" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTORIX_SOURCE="$source" \
        "${launcher[@]}" >/dev/null
    cmake --build "$work/$side" -j "$(nproc)" >/dev/null
done

# A screen large enough for the window at twice the pixels; Xvfb names its
# display once it is ready.
fifo=$work/display
mkfifo "$fifo"
Xvfb -displayfd 3 -noreset -screen 0 2048x1536x24 -dpi 96 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
xvfb_pid=$!
read -r -t 60 display <"$fifo" || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$display"
# The desktop's own display settings must not reach either side.
unset QT_QPA_PLATFORM QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR QT_ENABLE_HIGHDPI_SCALING \
    QT_SCALE_FACTOR_ROUNDING_POLICY QT_FONT_DPI QT_USE_PHYSICAL_DPI QT_STYLE_OVERRIDE QT_QPA_PLATFORMTHEME \
    QT_DEVICE_PIXEL_RATIO

status=0
for scale in 1 2; do
    for side in old new; do
        QT_SCALE_FACTOR=$scale "$work/$side/game_screens" "$work/shots/$side/x$scale" 2>/dev/null
    done
    echo "At device pixel ratio $scale, $old against this tree:"
    "$work/new/game_screens" --compare "$work/shots/old/x$scale" "$work/shots/new/x$scale" 2>/dev/null || status=1
done
exit $status
