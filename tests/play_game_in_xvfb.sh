#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantorix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays two whole games against the real program on a private X server, as a
# player would: types a column and a row, presses Go, reads the galaxy compass
# off the screen and halves both ranges until the compass shows the find. Then
# checks the banner and the new-game button, starts a new game, and plays it.
#
#   play_game_in_xvfb.sh <vantorix> <pictures folder>
#
# With VANTORIX_SHOTS set to a folder, it keeps screenshots there of the window
# as it starts, the first travel under way, its arrival, and the find with the
# comets in flight; each with the window's frame when a window manager runs
# (see xvfb_session.sh).
#
# Pictures are compared pixel for pixel with the files the program was built
# from, so the program must have been built from the same pictures.
set -euo pipefail
program=$1
pictures=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/xvfb_session.sh"
need_programs convert imagemagick compare imagemagick identify imagemagick import imagemagick

games=2
max_guesses=10
# Within the window (client pixels; no window manager, so window = client).
xx_at=(408 94)       # centre of text box xx (384,72 49x45)
yy_at=(464 94)       # centre of text box yy (440,72 49x45)
gogo_at=(528 96)     # centre of Go (512,80 33x33)
again_at=(120 436)   # centre of Again (32,400 177x73)
# The compass square is 60x60 at (560,56); the caption label above it covers
# its top row, so faces are compared on the 60x59 below that row.
compass_area=60x59+560+57
compass_inner=60x59+0+1
# The banner (200x100 at 16,296) likewise loses its top row to the welcome text.
banner_area=200x99+16+297
banner_inner=200x99+0+1
# The Again picture (170x70) sits centred on the 177x73 button; its first and
# last rows can carry the focus rectangle, so they are left out.
again_area=170x68+35+402
again_inner=170x68+0+1
counter_area=41x33+144+520
# The sky field's left and top edges, in twips; the spacing of the grid
# over it is (6000 - 900) / 49 twips, 15 twips to the pixel.
sky_left=4200
sky_top=2520

faces=(up upright right downright down downleft left upleft good)

for face in "${faces[@]}"; do
    [ -f "$pictures/compass_$face.png" ] || fail "no $pictures/compass_$face.png"
done
[ -f "$pictures/doneone.png" ] || fail "no $pictures/doneone.png"
[ -f "$pictures/again.png" ] || fail "no $pictures/again.png"

start_xvfb
work=$(mktemp -d)
trap 'stop_session; rm -rf "$work"' EXIT

# --- pictures --------------------------------------------------------------

crop() { # picture area out
    convert "$1" -crop "$2" +repage -alpha off "png24:$3"
}

same_picture() { # a b: no pixel differs
    local differing
    differing=$(compare -metric AE "$1" "$2" null: 2>&1) || true
    [ "$differing" = 0 ]
}

for face in "${faces[@]}"; do
    crop "$pictures/compass_$face.png" "$compass_inner" "$work/face_$face.png"
done
crop "$pictures/doneone.png" "$banner_inner" "$work/doneone.png"
crop "$pictures/again.png" "$again_inner" "$work/again.png"

# Each view, by the signature of its pixels, to tell an arrival on screen.
signature() { identify -format '%#' "$1"; }
for view in "$pictures"/view[0-9][0-9].png; do
    crop "$view" 60x60+0+0 "$work/view.png"
    signature "$work/view.png"
    echo
done >"$work/view_signatures"

# Reading the compass needs nine faces that tell apart.
for a in "${faces[@]}"; do
    for b in "${faces[@]}"; do
        [ "$a" \< "$b" ] || continue
        same_picture "$work/face_$a.png" "$work/face_$b.png" &&
            fail "compass_$a.png and compass_$b.png look the same; the compass cannot be read"
    done
done

shot=$work/shot.png
take_shot() {
    import -silent -window "$window" "png24:$shot" 2>/dev/null || return 1
}

# The face the compass shows now, or "none" (hidden, covered, or mid-paint).
compass_now() {
    take_shot || { echo none; return; }
    crop "$shot" "$compass_area" "$work/compass.png"
    local face
    for face in "${faces[@]}"; do
        if same_picture "$work/compass.png" "$work/face_$face.png"; then
            echo "$face"
            return
        fi
    done
    echo none
}

# The face, once two reads in a row agree on one; comets may fly over the
# compass after a find, so this keeps trying for a while.
read_compass() {
    local deadline=$((SECONDS + 30)) last=none now
    while [ $SECONDS -lt $deadline ]; do
        now=$(compass_now)
        if [ "$now" != none ] && [ "$now" = "$last" ]; then
            echo "$now"
            return
        fi
        last=$now
        sleep 0.15
    done
    take_shot && cp "$shot" "${TMPDIR:-/tmp}/vantorix-compass-unread.png" || true
    fail "the compass shows no known face (screen kept in ${TMPDIR:-/tmp}/vantorix-compass-unread.png)"
}

keep_shot() { # name: the window as it is now, when screenshots are kept
    [ -n "${VANTORIX_SHOTS:-}" ] || return 0
    import -silent -frame -window "$window" "png24:$VANTORIX_SHOTS/$1.png" 2>/dev/null
}

area_now() { # area out
    take_shot && crop "$shot" "$1" "$2"
}

# Waits until the area looks like the picture (or, with "not", unlike it).
wait_for_area() { # [not] area picture what
    local want=same
    [ "$1" = not ] && { want=differs; shift; }
    local deadline=$((SECONDS + 30))
    while [ $SECONDS -lt $deadline ]; do
        if area_now "$1" "$work/area.png"; then
            if same_picture "$work/area.png" "$2"; then
                [ $want = same ] && return 0
            else
                [ $want = differs ] && return 0
            fi
        fi
        sleep 0.1
    done
    cp "$shot" "${TMPDIR:-/tmp}/vantorix-last-screen.png" 2>/dev/null || true
    fail "$3 (screen kept in ${TMPDIR:-/tmp}/vantorix-last-screen.png)"
}

# The pixel at which the scope's corner rests over a cell, along one axis.
cell_pixel() { # cell edge_twips
    awk -v cell="$1" -v edge="$2" 'BEGIN { twips = int(5100 / 49 * (cell - 1) + edge + 0.5); print int(twips / 15 + 0.5) }'
}

# Waits until the scope has arrived at a cell: a view stands where it went,
# or, for the find, the banner shows (comets may fly over the view then).
# A loaded machine may deliver the ticks late; this waits for what they do.
wait_for_arrival() { # x y what
    local area deadline=$((SECONDS + 30))
    area=60x60+$(cell_pixel "$1" $sky_left)+$(cell_pixel "$2" $sky_top)
    while [ $SECONDS -lt $deadline ]; do
        if take_shot; then
            crop "$shot" "$area" "$work/area.png"
            grep -qxF "$(signature "$work/area.png")" "$work/view_signatures" && return 0
            crop "$shot" "$banner_area" "$work/area.png"
            same_picture "$work/area.png" "$work/doneone.png" && return 0
        fi
        sleep 0.05
    done
    cp "$shot" "${TMPDIR:-/tmp}/vantorix-last-screen.png" 2>/dev/null || true
    fail "$3 (screen kept in ${TMPDIR:-/tmp}/vantorix-last-screen.png)"
}

# --- the player's hands ----------------------------------------------------

click_at() { # x y
    xdotool mousemove --window "$window" "$1" "$2" click 1
}

type_number() { # x y number
    click_at "$1" "$2"
    xdotool key ctrl+a type --delay 20 "$3"
}

# --- the search ------------------------------------------------------------

# What a face says of the galaxy's column and row next to the guess: -1 less,
# 0 the same, 1 greater. Rows grow downwards, so "up" is a smaller row.
column_sign() {
    case $1 in
        *left) echo -1 ;; *right) echo 1 ;; *) echo 0 ;;
    esac
}
row_sign() {
    case $1 in
        up*) echo -1 ;; down*) echo 1 ;; *) echo 0 ;;
    esac
}

# Narrows lo..hi around a guess by what the compass said.
narrow() { # name sign guess
    local -n lo=${1}_lo hi=${1}_hi
    case $2 in
        -1) hi=$(($3 - 1)) ;;
        1) lo=$(($3 + 1)) ;;
        0) lo=$3; hi=$3 ;;
    esac
    [ "$lo" -le "$hi" ] || fail "the compass contradicts what it showed before: no $1 left to try ($lo..$hi)"
}

play_one_game() { # game number
    local game=$1 face
    column_lo=1 column_hi=50 row_lo=1 row_hi=50

    # A new game shows the compass as seen from cell (1, 1).
    face=$(read_compass)
    case $face in
        right | down | downright | good) ;;
        *) fail "game $game starts with the compass showing $face, seen from (1, 1)" ;;
    esac
    narrow column "$(column_sign "$face")" 1
    narrow row "$(row_sign "$face")" 1
    echo "game $game: the compass starts at $face; column $column_lo..$column_hi, row $row_lo..$row_hi"

    local guess=0 x y
    while :; do
        guess=$((guess + 1))
        [ $guess -le $max_guesses ] || fail "game $game: no find within $max_guesses guesses"
        x=$(((column_lo + column_hi) / 2))
        y=$(((row_lo + row_hi) / 2))
        area_now "$counter_area" "$work/counter_before.png" || fail "no screenshot"

        type_number "${xx_at[@]}" "$x"
        type_number "${yy_at[@]}" "$y"
        click_at "${gogo_at[@]}"
        [ "$game$guess" = 11 ] && { sleep 0.2; keep_shot travel; }

        # The counter changes as the click is taken; then the scope travels
        # ten ticks of 50 ms. Each guess goes to a cell other than the last,
        # so no view stands there before the scope arrives.
        wait_for_area not "$counter_area" "$work/counter_before.png" "game $game: guess $guess ($x, $y) was not counted"
        wait_for_arrival "$x" "$y" "game $game: guess $guess: the scope did not arrive at ($x, $y)"
        face=$(read_compass)
        [ "$game$guess" = 11 ] && keep_shot arrival

        echo "game $game: guess $guess at ($x, $y): compass $face"
        narrow column "$(column_sign "$face")" "$x"
        narrow row "$(row_sign "$face")" "$y"
        echo "    the galaxy lies in column $column_lo..$column_hi, row $row_lo..$row_hi"
        [ "$face" = good ] && break

        area_now "$banner_area" "$work/area.png" || fail "no screenshot"
        same_picture "$work/area.png" "$work/doneone.png" && fail "game $game: the banner shows before the find"
        area_now "$again_area" "$work/area.png" || fail "no screenshot"
        same_picture "$work/area.png" "$work/again.png" && fail "game $game: Again shows before the find"
    done

    [ "$game" = 1 ] && keep_shot find
    # The find: the banner (comets may fly across it) and the new-game button.
    wait_for_area "$banner_area" "$work/doneone.png" "game $game: no banner after the find at ($x, $y)"
    wait_for_area "$again_area" "$work/again.png" "game $game: no Again button after the find at ($x, $y)"
    echo "game $game: found the galaxy at ($x, $y) in $guess guesses; the banner and Again show"
}

start_program "$program"

# The window as it first shows: the counter at 0 and what lies behind the banner.
read_compass >/dev/null
keep_shot start
area_now "$counter_area" "$work/counter_zero.png" || fail "no screenshot"
area_now "$banner_area" "$work/no_banner.png" || fail "no screenshot"
same_picture "$work/no_banner.png" "$work/doneone.png" &&
    fail "doneone.png looks like the empty window; the banner cannot be seen"

for game in $(seq "$games"); do
    play_one_game "$game"
    [ "$game" -lt "$games" ] || break

    click_at "${again_at[@]}"
    wait_for_area not "$again_area" "$work/again.png" "Again still shows after it was clicked"
    wait_for_area "$banner_area" "$work/no_banner.png" "the banner still shows after Again"
    wait_for_area "$counter_area" "$work/counter_zero.png" "the guess counter is not back at 0 after Again"
    echo "new game: the banner and Again are gone, the counter is back at 0"
done

kill -0 "$app" 2>/dev/null || fail "the program is no longer running"
echo "played $games games"
