#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Vantorix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Every place a release names its version agrees with the build's version:
# the Debian changelog (whose top entry dpkg and lintian read), the manual
# page, the AppStream metadata's newest release and CHANGELOG.md.
#   tests/release_versions_test.sh SOURCE_DIR VERSION
set -euo pipefail
source_dir=$1 version=$2
failures=0
check() { # where, the version found there
    if [ "$2" = "$version" ]; then
        echo "ok: $1 names $version"
    else
        echo "FAIL: $1 names '$2', the build is $version"
        failures=$((failures + 1))
    fi
}
check "packaging/changelog" "$(sed -n '1s/^vantorix (\([^)]*\)).*/\1/p' "$source_dir/packaging/changelog")"
check "packaging/vantorix.6" "$(sed -n 's/^\.TH .*"Vantorix \([^"]*\)".*/\1/p' "$source_dir/packaging/vantorix.6")"
check "the metainfo" "$(grep -o '<release version="[^"]*"' "$source_dir/packaging/org.vantorix.Vantorix.metainfo.xml" \
    | head -n 1 | cut -d'"' -f2)"
check "CHANGELOG.md" "$(sed -n 's/^## \([^ ]*\).*/\1/p' "$source_dir/CHANGELOG.md" | head -n 1)"
[ "$failures" -eq 0 ]
