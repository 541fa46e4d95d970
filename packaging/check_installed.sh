#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantorix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# After the .deb is installed: the menu entry, the icons and the metadata are
# where desktops look for them, and the game starts from its menu entry.
set -euo pipefail
source "$(dirname "$0")/../tests/xvfb_session.sh"
id=org.vantorix.Vantorix
entry=/usr/share/applications/$id.desktop

[ -f "$entry" ] || fail "no menu entry at $entry"
[ -f "/usr/share/metainfo/$id.metainfo.xml" ] || fail "no AppStream metadata"
for size in 16 32 48 64 128 256; do
    icon=/usr/share/icons/hicolor/${size}x${size}/apps/$id.png
    [ -f "$icon" ] || fail "no $size px icon"
done
[ -f "/usr/share/icons/hicolor/scalable/apps/$id.svg" ] || fail "no scalable icon"
desktop-file-validate "$entry"
appstreamcli validate --no-net "/usr/share/metainfo/$id.metainfo.xml"

command=$(sed -n 's/^Exec=//p' "$entry")
start_xvfb
# shellcheck disable=SC2086 # the Exec line is a command line
start_program $command
name=$(xdotool getwindowname "$window")
[ "$name" = "Vantorix By Quillaby" ] || fail "the installed game's window is '$name'"
echo "installed: $(command -v vantorix); menu entry starts '$name'"
