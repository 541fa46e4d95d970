#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Vantorix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test program under a locale, e.g. de_DE.UTF-8 with its decimal comma.
# The locale must exist: a missing one would fall back to "C" without a word
# and the run would prove nothing, so the test is skipped instead (skip.sh).
#   in_locale.sh <locale> <program> [arguments...]
set -eu
. "$(dirname "$0")/skip.sh"
locale=$1
shift
if [ "$locale" != C ]; then
    wanted=$(printf '%s' "$locale" | tr 'A-Z' 'a-z' | sed 's/utf-8$/utf8/')
    locale -a | tr 'A-Z' 'a-z' | grep -qxF "$wanted" ||
        skip "the locale $locale is not generated here (Debian package locales; add it to /etc/locale.gen, run locale-gen)"
fi
LANG=$locale LC_ALL=$locale LANGUAGE='' exec "$@"
