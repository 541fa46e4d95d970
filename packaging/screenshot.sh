#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantorix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the screenshots that the README and the AppStream metadata show: the
# game as it starts, a guess on its way with the compass, and the find with
# the comets in flight. It plays a game the way the real-window test does, on
# a private X server under a small window manager (xfwm4, its compositor off),
# so that each shot shows the window in its frame, and checks that the sizes
# the metadata gives are the sizes taken.
#   packaging/screenshot.sh build/app/vantorix docs
# Needs what the real-window tests need, and xfwm4.
set -euo pipefail
program=$1 out=$2
here=$(cd "$(dirname "$0")" && pwd)
metainfo=$here/org.vantorix.Vantorix.metainfo.xml
command -v xfwm4 >/dev/null || { echo "screenshot.sh needs xfwm4 (apt-get install xfwm4)" >&2; exit 1; }

shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT
VANTORIX_SHOTS=$shots VANTORIX_WINDOW_MANAGER="xfwm4 --compositor=off --sm-client-disable" \
    "$here/../tests/play_game_in_xvfb.sh" "$program" "$here/../window/pictures" >"$shots/play.log" ||
    { cat "$shots/play.log" >&2; exit 1; }

# The shot the game keeps, the file in the docs folder, the name it is to be
# published under (see the metadata).
for shot in start:screenshot:start travel:screenshot-guess:guess find:screenshot-find:find; do
    IFS=: read -r kept file published <<<"$shot"
    size=$(identify -format '%w %h' "$shots/$kept.png")
    read -r width height <<<"$size"
    grep -qF "width=\"$width\" height=\"$height\">https://vantorix.org/screenshots/$published.png<" "$metainfo" ||
        { echo "the metadata does not give $published.png as ${width}x$height" >&2; exit 1; }
    cp "$shots/$kept.png" "$out/$file.png"
    echo "$out/$file.png: ${width}x$height"
done
