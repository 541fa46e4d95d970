#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantorix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays a whole game by ear: the real program and the Orca screen reader on a
# private X server, D-Bus session and accessibility bus (see play_by_ear.py).
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/xvfb_session.sh"

need_programs orca orca dbus-run-session dbus-daemon dbus-send dbus-bin \
    /usr/libexec/at-spi-bus-launcher at-spi2-core /usr/bin/python3 python3 espeak-ng espeak-ng
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || skip "missing here: pyatspi (Debian package python3-pyatspi)"

start_xvfb
dbus-run-session -- /usr/bin/python3 -u "$here/play_by_ear.py" "$program"
