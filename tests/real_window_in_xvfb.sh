#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantorix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real program on a private X server and checks its window: its
# caption and its 689 x 585 client area.
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/xvfb_session.sh"

start_xvfb
start_program "$program"

name=$(xdotool getwindowname "$window")
[ "$name" = "Vantorix By Quillaby" ] || fail "caption is '$name'"
size=$(xdotool getwindowgeometry "$window" | awk '/Geometry/{print $2}')
[ "$size" = "689x585" ] || fail "client area is $size"
echo "window '$name', $size"
