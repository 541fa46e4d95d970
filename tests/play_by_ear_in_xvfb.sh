#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantorix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays a whole game by ear: the real program and the Orca screen reader on a
# private X server, D-Bus session and accessibility bus (see play_by_ear.py).
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/xvfb_session.sh"

for tool in orca dbus-run-session dbus-send xdotool espeak-ng /usr/libexec/at-spi-bus-launcher; do
    command -v "$tool" >/dev/null || fail "$tool is missing (./dev test installs it)"
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || fail "python3-pyatspi is missing (./dev test installs it)"

start_xvfb
dbus-run-session -- /usr/bin/python3 -u "$here/play_by_ear.py" "$program"
