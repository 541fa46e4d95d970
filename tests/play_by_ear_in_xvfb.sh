#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantorix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays a whole game by ear: the real program and the Orca screen reader on a
# private X server, D-Bus session and accessibility bus (see play_by_ear.py).
#   play_by_ear_in_xvfb.sh <program> [language]
# The language is one of the game's catalogues (de, ru, pt_BR...): the game
# and Orca both speak it, on a desktop under its locale (de_DE.UTF-8 for de,
# pt_BR.UTF-8 for pt_BR); English, under C.UTF-8, unless one is named.
set -euo pipefail
program=$1
language=${2:-en}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/xvfb_session.sh"

need_programs orca orca dbus-run-session dbus-daemon dbus-send dbus-bin \
    /usr/libexec/at-spi-bus-launcher at-spi2-core /usr/bin/python3 python3 espeak-ng espeak-ng
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || skip "missing here: pyatspi (Debian package python3-pyatspi)"

case $language in
    en) locale=C.UTF-8 ;;
    *_*) locale=$language.UTF-8 ;;
    *) locale=${language}_${language^^}.UTF-8 ;;
esac
[ "$language" = en ] || [ -f "$here/../window/translations/vantorix_$language.ts" ] ||
    fail "the game has no catalogue for the language $language"
# Where the machine lacks the locale, the test builds one for its own use
# from the C library's locale sources.
if ! locale -a | grep -qixF "${locale/%.UTF-8/.utf8}"; then
    need_programs localedef libc-bin
    [ -f "/usr/share/i18n/locales/${locale%.UTF-8}" ] ||
        skip "the locale $locale is not generated here, nor are its sources (Debian package locales) at hand to build it"
fi

start_xvfb
dbus-run-session -- /usr/bin/python3 -u "$here/play_by_ear.py" "$program" "$language" "$locale"
