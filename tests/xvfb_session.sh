# SPDX-FileCopyrightText: 2026 The Vantorix developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Shared by the tests that drive the real program on a private X server.
# After start_xvfb and start_program: $DISPLAY, $window (the game's window id), $app (its pid).
# With VANTORIX_WINDOW_MANAGER set to a command, start_xvfb also runs that
# window manager, for screenshots of the window in its frame; the tests run
# without one.
# A test whose tools are missing here is skipped (see skip.sh).

source "$(dirname "${BASH_SOURCE[0]}")/skip.sh"

fail() { echo "FAIL: $*" >&2; exit 1; }

start_xvfb() {
    need_programs Xvfb xvfb
    # Xvfb picks a free display itself and names it once it is ready; it must
    # not reset when its last client leaves, or the next one may find it gone.
    local fifo
    fifo=$(mktemp -u) && mkfifo "$fifo"
    Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 -dpi 96 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
    xvfb_pid=$!
    trap stop_session EXIT
    # Generous waits: they end as soon as the server or window is there, and
    # a loaded machine may need them.
    read -r -t 60 display <"$fifo" || true
    rm -f "$fifo"
    [ -n "${display:-}" ] || fail "Xvfb did not start"
    export DISPLAY=":$display"
    unset QT_QPA_PLATFORM
    [ -z "${VANTORIX_WINDOW_MANAGER:-}" ] || start_window_manager
}

start_window_manager() {
    # shellcheck disable=SC2086 # the variable is a command line
    $VANTORIX_WINDOW_MANAGER >/dev/null 2>&1 &
    window_manager_pid=$!
    # It has taken the screen once it names itself on the root window.
    for _ in $(seq 1200); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        kill -0 "$window_manager_pid" 2>/dev/null || fail "the window manager ($VANTORIX_WINDOW_MANAGER) exited"
        sleep 0.05
    done
    fail "the window manager ($VANTORIX_WINDOW_MANAGER) did not start within 60 s"
}

start_program() {
    need_programs xdotool xdotool
    "$@" >"${TMPDIR:-/tmp}/vantorix-xvfb-$display.log" 2>&1 &
    app=$!
    window=""
    local i
    for i in $(seq 1200); do
        window=$(xdotool search --onlyvisible --pid "$app" 2>/dev/null | head -n 1 || true)
        [ -n "$window" ] && return 0
        kill -0 "$app" 2>/dev/null || fail "the program exited before showing its window"
        sleep 0.05
    done
    fail "no window within 60 s"
}

stop_session() {
    [ -n "${app:-}" ] && kill "$app" 2>/dev/null || true
    [ -n "${window_manager_pid:-}" ] && kill "$window_manager_pid" 2>/dev/null || true
    [ -n "${xvfb_pid:-}" ] && kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
}
