#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantorix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The menu entry and the store listing as installed, in every language of
# packaging/po/LINGUAS: the catalogues complete and made from the English as
# it stands, both files valid (the known notes of Debian 12's appstreamcli
# aside), and every translatable field in every language.
#   packaging/check_listing.sh SHARE_DIR        files installed under SHARE_DIR
#                                               (/usr/share, a staging folder's)
#   packaging/check_listing.sh --build BUILD    the build's two files, installed
#                                               first into a folder of their own
set -euo pipefail
packaging=$(cd "$(dirname "$0")" && pwd)
po_dir=$packaging/po
id=org.vantorix.Vantorix
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

source "$packaging/../tests/skip.sh"
need_programs msgfmt gettext msgcmp gettext xgettext gettext appstreamcli appstream \
    desktop-file-validate desktop-file-utils python3 python3

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
if [ "${1:-}" = --build ]; then
    "${CMAKE:-cmake}" --install "$2" --component listing --prefix "$scratch/prefix" >/dev/null
    share=$scratch/prefix/share
else
    share=$1
fi
entry=$share/applications/$id.desktop
metainfo=$share/metainfo/$id.metainfo.xml
[ -f "$entry" ] || { echo "FAIL: no menu entry at $entry" >&2; exit 1; }
[ -f "$metainfo" ] || { echo "FAIL: no store listing at $metainfo" >&2; exit 1; }

languages=$(sed -e '/^#/d' -e '/^[[:space:]]*$/d' "$po_dir/LINGUAS")
[ -n "$languages" ] || fail "packaging/po/LINGUAS names no language"

# The catalogues: one for each language named, none left out of LINGUAS (msgfmt
# would pass it over without a word), each complete for the English as it
# stands; and the template made from that English too.
for catalogue in "$po_dir"/*.po; do
    language=$(basename "$catalogue" .po)
    grep -qxF "$language" <<<"$languages" || fail "packaging/po/$language.po is not named in packaging/po/LINGUAS"
done
"$po_dir/update.sh" "$scratch/fresh.pot"
without_locations() { grep -v '^#:' "$1"; }
diff -u <(without_locations "$po_dir/listing.pot") <(without_locations "$scratch/fresh.pot") >"$scratch/pot.diff" ||
    fail "packaging/po/listing.pot is not made from the English as it stands: run packaging/po/update.sh" \
        "$(cat "$scratch/pot.diff")"
for language in $languages; do
    catalogue=$po_dir/$language.po
    [ -f "$catalogue" ] || { fail "no catalogue packaging/po/$language.po for $language"; continue; }
    msgfmt --check -o /dev/null "$catalogue" || fail "packaging/po/$language.po does not compile"
    msgcmp "$catalogue" "$scratch/fresh.pot" 2>"$scratch/msgcmp" ||
        fail "packaging/po/$language.po is not complete for the English as it stands" \
            "(fuzzy or untranslated texts; packaging/po/update.sh merges new English in):" "$(cat "$scratch/msgcmp")"
done

# Both files valid. desktop-file-validate says nothing about a clean file;
# Debian 12's appstreamcli (0.16.1) always notes two things it does not know
# yet: the developer tag, and the capitals of the reverse-DNS id.
desktop-file-validate "$entry" >"$scratch/desktop" 2>&1 || true
[ ! -s "$scratch/desktop" ] || fail "desktop-file-validate:" "$(cat "$scratch/desktop")"
appstreamcli validate --pedantic --no-net "$metainfo" >"$scratch/appstream" 2>&1 ||
    fail "appstreamcli validate:" "$(cat "$scratch/appstream")"
if grep -E '^[EWIP]: ' "$scratch/appstream" |
    grep -vE ': (unknown-tag developer|cid-contains-uppercase-letter [^ ]+)$' >"$scratch/issues"; then
    fail "appstreamcli validate --pedantic:" "$(cat "$scratch/issues")"
fi

# Every translatable field in every language.
# shellcheck disable=SC2086 # one argument a language
python3 - "$entry" "$metainfo" $languages <<'PY' || failures=$((failures + 1))
import sys
import xml.etree.ElementTree as ElementTree

entry, metainfo, languages = sys.argv[1], sys.argv[2], sys.argv[3:]
missing = []

keys = {}
for line in open(entry, encoding="utf-8"):
    key, sep, value = line.rstrip("\n").partition("=")
    if sep and not line.startswith("#"):
        keys[key] = value
for key in ("GenericName", "Comment", "Keywords"):
    for language in languages:
        if not keys.get(f"{key}[{language}]"):
            missing.append(f"menu entry: {key} in {language}")
for key, value in keys.items():
    if key.startswith("Keywords") and not value.endswith(";"):
        missing.append(f"menu entry: {key} does not end with a semicolon")

LANG = "{http://www.w3.org/XML/1998/namespace}lang"
component = ElementTree.parse(metainfo).getroot()
SUMMARY_ROOM = 35  # what software centres show without cutting it


def count_languages(parent, tag, where):
    """Each English <tag> under parent has its twin in every language."""
    english = [child for child in parent.findall(tag) if LANG not in child.attrib]
    for language in languages:
        twins = [child for child in parent.findall(tag) if child.get(LANG) == language]
        if len(twins) != len(english):
            missing.append(f"store listing: {where}: {len(english)} <{tag}> in English, {len(twins)} in {language}")


def check_description(description, where):
    if description is None:
        return
    for parent in [description, *description.findall("ul"), *description.findall("ol")]:
        count_languages(parent, "li" if parent is not description else "p", where)


count_languages(component, "summary", "summary")
for summary in component.findall("summary"):
    if len(summary.text or "") > SUMMARY_ROOM:
        language = summary.get(LANG, "English")
        missing.append(f"store listing: the summary in {language} is longer than {SUMMARY_ROOM} characters")
check_description(component.find("description"), "description")
for number, screenshot in enumerate(component.iter("screenshot"), 1):
    count_languages(screenshot, "caption", f"caption of screenshot {number}")
for release in component.iter("release"):
    check_description(release.find("description"), f"release notes of {release.get('version')}")

for line in missing:
    print("FAIL: " + line)
sys.exit(1 if missing else 0)
PY

if [ "$failures" -gt 0 ]; then
    echo "$failures of the checks of the menu entry and the store listing failed"
    exit 1
fi
echo "menu entry and store listing: valid, every field in ${languages//$'\n'/ }"
