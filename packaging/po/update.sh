#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantorix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# After a change to the English of the menu entry or the store listing:
# writes the template listing.pot again from the two sources and merges it
# into every language's catalogue, where a changed text shows up fuzzy or
# untranslated for its translator.
#   packaging/po/update.sh            template and catalogues
#   packaging/po/update.sh TEMPLATE   only the template, written to TEMPLATE
# Needs gettext and appstream (the store listing's rules for xgettext).
set -euo pipefail
po_dir=$(cd "$(dirname "$0")" && pwd)
packaging=$(dirname "$po_dir")
template=$(realpath -m "${1:-$po_dir/listing.pot}")

# AppStream's rules for metainfo files: they know release notes, which the
# older copy that comes with gettext does not.
rules=/usr/share/gettext
[ -f "$rules/its/metainfo.its" ] || { echo "no $rules/its/metainfo.its: install appstream" >&2; exit 1; }

# The locations are written relative to packaging/, the same on every machine.
# The desktop entry's Name is the game's name in every language: only the
# keys below are offered (-k drops xgettext's own list, Name among them).
cd "$packaging"
GETTEXTDATADIRS=$rules xgettext --from-code=UTF-8 --add-comments=TRANSLATORS: \
    --package-name=Vantorix --msgid-bugs-address=developers@vantorix.org \
    --copyright-holder="The Vantorix developers" \
    -k --keyword=GenericName --keyword=Comment --keyword=Keywords \
    -o "$template" org.vantorix.Vantorix.desktop.in org.vantorix.Vantorix.metainfo.xml
# The header says what the template is instead of xgettext's placeholder, and
# carries no date, so that it changes only when a text does. The catalogues
# are CC0, as the store listing they become part of is.
# REUSE-IgnoreStart (the header below is the template's, not this script's)
sed -i -e '1,4c\
# The menu entry and the store listing of Vantorix: template for translators.\
# SPDX-FileCopyrightText: 2026 The Vantorix developers\
# SPDX-License-Identifier: CC0-1.0' -e '/^"POT-Creation-Date:/d' "$template"
# REUSE-IgnoreEnd
[ $# -eq 0 ] || exit 0

while read -r language; do
    case $language in '' | '#'*) continue ;; esac
    msgmerge --quiet --update --backup=none --previous "$po_dir/$language.po" "$template"
done <"$po_dir/LINGUAS"
