#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantorix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up time, resident memory and idle CPU of the game, side by side with a
# minimal Qt Widgets window of the same size, measured in one run on a private
# X server, in alternating runs.
#   perf/compare_with_minimal_window.sh [build/app/vantorix] [runs]
# Prints medians and ratios as a Markdown table.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
game=$(realpath "${1:-$here/../build/app/vantorix}")
runs=${2:-7}
source "$here/../tests/xvfb_session.sh"

work=$(mktemp -d)
cat >"$work/main.cpp" <<'CPP'
#include <QApplication>
#include <QWidget>
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("minimal");
    window.resize(689, 585);
    window.show();
    return QApplication::exec();
}
CPP
cat >"$work/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.25)
project(minimal CXX)
find_package(Qt6 REQUIRED COMPONENTS Widgets)
add_executable(minimal main.cpp)
target_link_libraries(minimal PRIVATE Qt6::Widgets)
CMAKE
cmake -S "$work" -B "$work/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$work/build" >/dev/null
minimal=$work/build/minimal

start_xvfb
ticks_per_second=$(getconf CLK_TCK)

# One run: milliseconds to the first mapped window, resident kB 2 s after
# start, CPU milliseconds used over the 5 s after that.
measure() {
    local started ms rss cpu_before cpu_after pid
    started=$(date +%s%N)
    "$1" >/dev/null 2>&1 &
    pid=$!
    until xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; do sleep 0.005; done
    ms=$(( ($(date +%s%N) - started) / 1000000 ))
    sleep "$(awk -v ms="$ms" 'BEGIN { s = 2 - ms / 1000; print (s > 0 ? s : 0) }')"
    rss=$(awk '/VmRSS/ {print $2}' "/proc/$pid/status")
    cpu_before=$(awk '{print $14 + $15}' "/proc/$pid/stat")
    sleep 5
    cpu_after=$(awk '{print $14 + $15}' "/proc/$pid/stat")
    kill "$pid"; wait "$pid" 2>/dev/null || true
    echo "$ms $rss $(( (cpu_after - cpu_before) * 1000 / ticks_per_second ))"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }

: >"$work/game" ; : >"$work/minimal"
for _ in $(seq "$runs"); do
    measure "$minimal" >>"$work/minimal"
    measure "$game" >>"$work/game"
done

column_median() { awk -v c="$2" '{print $c}' "$work/$1" | median; }
printf '| figure | Vantorix | minimal window | ratio |\n|---|---|---|---|\n'
for row in "start to first window (ms):1" "resident memory after 2 s (kB):2" "CPU over 5 s idle (ms):3"; do
    label=${row%:*} c=${row##*:}
    g=$(column_median game "$c") m=$(column_median minimal "$c")
    ratio=$(awk -v g="$g" -v m="$m" 'BEGIN { printf (m > 0 ? "%.2f" : "-"), g / m }')
    printf '| %s | %s | %s | %s |\n' "$label" "$g" "$m" "$ratio"
done
echo "($runs alternating runs each, medians)"
rm -rf "$work"
