#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantorix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the screenshot of the window that the README and the AppStream
# metadata show: the program on a private X server, just after it starts.
#   packaging/screenshot.sh build/app/vantorix docs/screenshot.png
set -euo pipefail
program=$1 out=$2
source "$(dirname "$0")/../tests/xvfb_session.sh"
start_xvfb
start_program "$program"
sleep 1
import -window "$window" "$out"
echo "$out"
