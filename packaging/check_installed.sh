#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantorix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# After the .deb is installed: the program is with the other games, the menu
# entry, the icons, the metadata and the manual page are where desktops and
# man look for them, and the game starts from its menu entry.
set -euo pipefail
source "$(dirname "$0")/../tests/xvfb_session.sh"
id=org.vantorix.Vantorix
program=/usr/games/vantorix
entry=/usr/share/applications/$id.desktop

[ -x "$program" ] || fail "no program at $program"
[ -f "$entry" ] || fail "no menu entry at $entry"
[ -f /usr/share/man/man6/vantorix.6.gz ] || fail "no manual page"
[ -f "/usr/share/metainfo/$id.metainfo.xml" ] || fail "no AppStream metadata"
for size in 16 32 48 64 128 256; do
    icon=/usr/share/icons/hicolor/${size}x${size}/apps/$id.png
    [ -f "$icon" ] || fail "no $size px icon"
done
[ -f "/usr/share/icons/hicolor/scalable/apps/$id.svg" ] || fail "no scalable icon"
desktop-file-validate "$entry"
appstreamcli validate --no-net "/usr/share/metainfo/$id.metainfo.xml"

command=$(sed -n 's/^Exec=//p' "$entry")
[ "$command" = "$program" ] || fail "the menu entry starts '$command', not $program"
start_xvfb
# shellcheck disable=SC2086 # the Exec line is a command line
start_program $command
name=$(xdotool getwindowname "$window")
[ "$name" = "Vantorix By Quillaby" ] || fail "the installed game's window is '$name'"
echo "installed: $program; menu entry starts '$name'"
