#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantorix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The game runs natively on Wayland and draws the same window there as on X11.
# Starts the program on a headless weston (no XWayland, so it cannot fall
# back to X11) and on a private X server, takes each window once it has
# settled, and compares the client areas. On Wayland Qt draws its own frame
# around the window and weston places it anywhere, so the X11 client area is
# looked for inside the Wayland frame; outside it the desktop is one colour
# that the game never shows. Nothing moves before the first guess, so the two
# must agree pixel for pixel except a blinking text caret, which one side
# may show and the other not, and the compass, which already points at each
# run's own hidden galaxy (down and to the right in most games, but straight
# right or down in a few).
#   packaging/check_wayland.sh /usr/games/vantorix
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../tests/xvfb_session.sh"
caret_pixels=40
compass_square='560,56 619,115' # where the compass stands in the client area
background='#ff00ff'

work=$(mktemp -d)
weston_pid="" wayland_app=""
stop_wayland() {
    [ -n "$wayland_app" ] && kill "$wayland_app" 2>/dev/null || true
    [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null || true
    wait 2>/dev/null || true
}
trap 'stop_wayland; rm -rf "$work"' EXIT

# Takes screenshots with the given command until two in a row agree but for
# the caret: the window has drawn itself, however long a loaded machine took.
settled() { # out command...
    local out=$1 deadline=$((SECONDS + 60)) differing
    shift
    "$@" "$work/settling.png"
    while [ $SECONDS -lt $deadline ]; do
        sleep 0.3
        "$@" "$out"
        differing=$(compare -metric AE "$work/settling.png" "$out" null: 2>&1 || true)
        [[ "$differing" =~ ^[0-9]+$ ]] && [ "$differing" -le "$caret_pixels" ] && return 0
        mv "$out" "$work/settling.png"
    done
    fail "the window did not settle within 60 s"
}

# The X11 side.
(
    start_xvfb
    start_program "$program"
    x11_shot() { import -window "$window" "$1"; }
    settled "$work/x11.png" x11_shot
)
size=$(identify -format '%wx%h' "$work/x11.png")

# The Wayland side, in its own runtime directory so that nothing else's
# display is reached.
mkdir -m 700 "$work/runtime"
cat >"$work/weston.ini" <<INI
[shell]
background-color=0xff${background#\#}
panel-position=none
animation=none
startup-animation=none
INI
export XDG_RUNTIME_DIR=$work/runtime WAYLAND_DISPLAY=vantorix-check
weston --backend=headless-backend.so --use-pixman --debug --width=1280 --height=1024 \
    --socket="$WAYLAND_DISPLAY" --idle-time=0 --config="$work/weston.ini" >"$work/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 100); do
    [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] && break
    kill -0 "$weston_pid" 2>/dev/null || fail "weston did not start: $(cat "$work/weston.log")"
    sleep 0.1
done

env -u DISPLAY QT_QPA_PLATFORM=wayland "$program" >"$work/wayland-app.log" 2>&1 &
wayland_app=$!

screenshot() { # the newest screenshot of the whole output
    rm -f "$work"/shots/*.png
    mkdir -p "$work/shots"
    (cd "$work/shots" && weston-screenshooter) >/dev/null 2>&1 || fail "weston-screenshooter failed"
    ls "$work"/shots/*.png
}
wayland_shot() { cp "$(screenshot)" "$1"; }
# Where the window stands: all that is not the desktop's colour.
frame_of() { convert "$1" -bordercolor "$background" -border 1 -format '%@' info: 2>/dev/null || true; }
# The window has appeared once something other than the desktop shows.
frame=""
for _ in $(seq 600); do
    kill -0 "$wayland_app" 2>/dev/null || fail "the program exited on Wayland: $(cat "$work/wayland-app.log")"
    frame=$(frame_of "$(screenshot)")
    case "$frame" in 0x0* | 1x1* | "") frame="" ;; *) break ;; esac
    sleep 0.1
done
[ -n "$frame" ] || fail "no window on Wayland within 60 s"
settled "$work/wayland-output.png" wayland_shot
frame=$(frame_of "$work/wayland-output.png")
# The border added for the trim shifted the frame by one pixel.
read -r fw fh fx fy <<<"$(tr 'x+' '  ' <<<"$frame")"
convert "$work/wayland-output.png" -crop "${fw}x${fh}+$((fx - 1))+$((fy - 1))" +repage "$work/wayland-frame.png"

# Where the X11 client area fits best inside the Wayland frame, and how many
# pixels differ there.
match=$(compare -metric AE -dissimilarity-threshold 1e9 -subimage-search "$work/wayland-frame.png" "$work/x11.png" null: 2>&1 || true)
[[ "${match%% @*}" =~ ^[0-9]+$ ]] || fail "the $size X11 client area was not found in the ${fw}x${fh} Wayland window: $match"
offset=${match#*@ }
# The two client areas side by side, the compass covered in both.
without_compass() { convert "$1" -fill "$background" -draw "rectangle $compass_square" "$2"; }
convert "$work/wayland-frame.png" -crop "${size}+${offset/,/+}" +repage "$work/wayland-client.png"
without_compass "$work/wayland-client.png" "$work/wayland-compared.png"
without_compass "$work/x11.png" "$work/x11-compared.png"
differing=$(compare -metric AE "$work/wayland-compared.png" "$work/x11-compared.png" null: 2>&1 || true)
[[ "$differing" =~ ^[0-9]+$ ]] || fail "the client areas could not be compared: $differing"
if [ "$differing" -gt "$caret_pixels" ]; then
    keep=$(mktemp -d)
    cp "$work"/*.png "$keep"/
    fail "the client areas differ in $differing pixels at offset $offset (pictures in $keep)"
fi
echo "Wayland: the $size client area matches X11 ($differing pixels differ), frame ${fw}x${fh}"
