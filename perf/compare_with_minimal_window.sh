#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantorix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What the game's start costs beside a Qt Widgets window of the same size
# with one label (the least a Qt program that shows some text does), on a
# private X server: CPU time (user and system, every thread) and resident
# memory up to the first map of the window, and again once its first frame is
# drawn. The programs take turns, run after run; the table gives medians and
# each program's ratio to the one-label window.
#   perf/compare_with_minimal_window.sh [--runs N] [--instructions] [GAME...]
# GAME is build/app/vantorix unless given; name more than one (say, a build
# from before a change) to measure them in the same runs.
# --instructions counts instructions under Callgrind instead of timing: the
# same on a busy machine, but blind to the kernel's share. Needs valgrind.
# A benchmark, not a test: it passes no verdict.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
runs="" instructions=false games=()
while [ $# -gt 0 ]; do
    case "$1" in
        --runs) runs=$2; shift 2 ;;
        --instructions) instructions=true; shift ;;
        -*) echo "usage: $0 [--runs N] [--instructions] [GAME...]" >&2; exit 2 ;;
        *) games+=("$(realpath "$1")"); shift ;;
    esac
done
[ ${#games[@]} -gt 0 ] || games=("$(realpath "$here/../build/app/vantorix")")
if $instructions; then runs=${runs:-3}; else runs=${runs:-11}; fi
source "$here/../tests/xvfb_session.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake -S "$here" -B "$work/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$work/build" >/dev/null
programs=("$work/build/one_label_window" "${games[@]}")

start_xvfb
trap 'stop_session; rm -rf "$work"' EXIT

# One run of program number $1: four numbers, to the first map and to the
# first frame: CPU ms, resident kB, CPU ms, resident kB. Under Callgrind,
# millions of instructions instead of CPU ms, and no memory figures.
measure() {
    local program=${programs[$1]} out=$work/callgrind.out
    if ! $instructions; then
        "$work/build/first_map" "$program" | awk '{ printf "%.2f %d %.2f %d\n", $1 / 1e6, $2, $3 / 1e6, $4 }'
        return
    fi
    local counts=()
    for mode in --stop-at-map ""; do
        rm -f "$out"
        # shellcheck disable=SC2086 # $mode is one word or none
        "$work/build/first_map" $mode valgrind --tool=callgrind --callgrind-out-file="$out" "$program" >/dev/null
        counts+=("$(awk '/^totals:/ { printf "%.1f", $2 / 1e6 }' "$out")")
    done
    echo "${counts[0]} - ${counts[1]} -"
}

for _ in $(seq "$runs"); do
    for i in "${!programs[@]}"; do
        measure "$i" >>"$work/runs.$i"
    done
done

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }
column_median() { awk -v c="$2" '{ print $c }' "$work/runs.$1" | median; }

if $instructions; then
    rows=("instructions to the first map (millions):1" "instructions to the first frame (millions):3")
else
    rows=("CPU time to the first map (ms):1" "resident memory at the first map (kB):2"
          "CPU time to the first frame (ms):3" "resident memory after the first frame (kB):4")
fi
header="| figure | one-label window |" rule="|---|---|"
for game in "${games[@]}"; do
    header+=" ${game#"$PWD/"} | ratio |" rule+="---|---|"
done
echo "$header"
echo "$rule"
for row in "${rows[@]}"; do
    label=${row%:*} c=${row##*:}
    base=$(column_median 0 "$c")
    line="| $label | $base |"
    for i in "${!games[@]}"; do
        value=$(column_median $((i + 1)) "$c")
        line+=" $value | $(awk -v g="$value" -v m="$base" 'BEGIN { printf "%.3f", g / m }') |"
    done
    echo "$line"
done
echo
echo "($runs runs of each, taking turns; medians)"
