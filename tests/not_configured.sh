#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Vantorix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Stands in for a test that could not be built, because something it needs
# was not found when the build was configured: reports it as skipped.
#   not_configured.sh <what is missing>
. "$(dirname "$0")/skip.sh"
skip "$1"
