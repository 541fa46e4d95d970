#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantorix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Without a display the program must say so in one line and end with
# status 1, not abort: with none named, and with X11 or Wayland displays
# that nobody serves.
set -euo pipefail
program=$1
runtime_dir=$(mktemp -d)
trap 'rm -rf "$runtime_dir"' EXIT
chmod 700 "$runtime_dir"

# An X display number with no server behind it.
unserved=99
while [ -e "/tmp/.X11-unix/X$unserved" ] || [ -e "/tmp/.X$unserved-lock" ]; do
    unserved=$((unserved + 1))
done

failures=0
check() { # description, then env arguments
    local description=$1 out status=0
    shift
    out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$runtime_dir" \
        "$@" "$program" 2>&1 </dev/null) || status=$?
    if [ "$status" -ne 1 ] || [ "$(printf '%s\n' "$out" | wc -l)" -ne 1 ] \
        || [[ "$out" != "vantorix: no display could be opened "* ]]; then
        echo "FAIL: $description: status $status, output:"
        printf '%s\n' "$out"
        failures=$((failures + 1))
    else
        echo "ok: $description"
    fi
}

check "nothing named"
check "X11 display :$unserved unserved" DISPLAY=":$unserved"
check "Wayland display unserved" WAYLAND_DISPLAY=vantorix-nowhere
check "Wayland asked for, unserved" QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=vantorix-nowhere
check "both unserved" DISPLAY=":$unserved" WAYLAND_DISPLAY=vantorix-nowhere
[ "$failures" -eq 0 ]
