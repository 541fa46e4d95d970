#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantorix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A fault at start-up ends the program with status 1, not an abort, and says
# which fault it was, in the desktop's language. Without a display: exactly
# one line, with none named, with X11 or Wayland displays that nobody
# serves, and with XDG_RUNTIME_DIR unset (where libwayland writes a line of
# its own). With a platform plugin that does not exist, display or not: Qt's
# own account, naming the plugin and listing those there are, once, and one
# line of ours.
# The cases that need an X server or Qt's Wayland plugin are left out where
# those are missing, and the test then reports itself skipped.
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/xvfb_session.sh"
runtime_dir=$(mktemp -d)
trap 'stop_session; rm -rf "$runtime_dir"' EXIT
chmod 700 "$runtime_dir"

# An X display number with no server behind it.
unserved=99
while [ -e "/tmp/.X11-unix/X$unserved" ] || [ -e "/tmp/.X$unserved-lock" ]; do
    unserved=$((unserved + 1))
done

failures=0
left_out=()
out=""
status=0
run() { # env arguments: the program's output and status with only these named
    status=0
    out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE XDG_RUNTIME_DIR="$runtime_dir" \
        env "$@" "$program" 2>&1 </dev/null) || status=$?
}
verdict() { # description, then what is wrong (nothing when all is well)
    if [ -n "$2" ]; then
        echo "FAIL: $1: $2; status $status, output:"
        printf '%s\n' "$out"
        failures=$((failures + 1))
    else
        echo "ok: $1"
    fi
}
times() { # text: how many lines of the output hold it
    printf '%s\n' "$out" | grep -cF -- "$1" || true
}

no_display() { # description, then env arguments
    local description=$1 wrong=""
    shift
    run "$@"
    if [ "$status" -ne 1 ] || [ "$(printf '%s\n' "$out" | wc -l)" -ne 1 ] \
        || [[ "$out" != "vantorix: no display could be opened "* ]]; then
        wrong="not the one line saying there is no display"
    fi
    verdict "$description" "$wrong"
}

bad_plugin() { # description, then env arguments with QT_QPA_PLATFORM=xcbb
    local description=$1 wrong=""
    shift
    run "$@"
    if [ "$status" -ne 1 ]; then
        wrong="status is not 1"
    elif [ "$(times 'Could not find the Qt platform plugin "xcbb"')" -ne 1 ]; then
        wrong="Qt's account does not name the plugin xcbb once"
    elif [ "$(times 'Available platform plugins are: ')" -ne 1 ] || ! [[ "$out" =~ plugins\ are:\ .*xcb ]]; then
        wrong="Qt's list of the plugins there are is not there once"
    elif [ "$(times 'vantorix: Qt could not start its platform plugin (QT_QPA_PLATFORM=xcbb); ')" -ne 1 ]; then
        wrong="our line on what to check is not there once"
    elif [ "$(times 'no display')" -ne 0 ]; then
        wrong="it speaks of no display"
    fi
    verdict "$description" "$wrong"
}

no_display "nothing named"
no_display "X11 display :$unserved unserved" DISPLAY=":$unserved"

# The line is in the desktop's language; Qt reads that even where the C
# library has no such locale.
run LANGUAGE=de DISPLAY=":$unserved"
german="vantorix: Es konnte keine Anzeige geöffnet werden (DISPLAY=:$unserved, WAYLAND_DISPLAY nicht gesetzt); "
if [ "$status" -ne 1 ] || [ "$(printf '%s\n' "$out" | wc -l)" -ne 1 ] || [[ "$out" != "$german"* ]]; then
    verdict "in German, X11 display :$unserved unserved" "not the one line in German saying there is no display"
else
    verdict "in German, X11 display :$unserved unserved" ""
fi
no_display "both unserved" DISPLAY=":$unserved" WAYLAND_DISPLAY=vantorix-nowhere
bad_plugin "plugin xcbb, no display" QT_QPA_PLATFORM=xcbb

# Qt tries Wayland only with its Wayland plugin installed.
wayland_plugin=no
[[ "$out" =~ plugins\ are:\ .*wayland ]] && wayland_plugin=yes
if [ $wayland_plugin = yes ]; then
    no_display "Wayland display unserved" WAYLAND_DISPLAY=vantorix-nowhere
    no_display "Wayland asked for, unserved" QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=vantorix-nowhere
    # libwayland says itself that XDG_RUNTIME_DIR is unset, on the standard
    # error stream: the program holds that back and still says one line.
    no_display "Wayland display unserved, XDG_RUNTIME_DIR unset" -u XDG_RUNTIME_DIR WAYLAND_DISPLAY=vantorix-nowhere
    no_display "Wayland asked for, XDG_RUNTIME_DIR unset" -u XDG_RUNTIME_DIR QT_QPA_PLATFORM=wayland
else
    left_out+=("the Wayland cases: Qt's Wayland plugin is missing (Debian package qt6-wayland)")
fi

if command -v Xvfb >/dev/null; then
    start_xvfb
    served=$DISPLAY
    bad_plugin "plugin xcbb, X11 display $served served" DISPLAY="$served" QT_QPA_PLATFORM=xcbb
    if [ $wayland_plugin = yes ]; then
        no_display "Wayland asked for, unserved, X11 display $served served" \
            DISPLAY="$served" QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=vantorix-nowhere
    fi
else
    left_out+=("the cases with an X display served: Xvfb is missing (Debian package xvfb)")
fi

[ "$failures" -eq 0 ] || exit 1
[ ${#left_out[@]} -eq 0 ] || skip "left out $(IFS=';'; echo "${left_out[*]}")"
