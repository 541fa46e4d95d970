# SPDX-FileCopyrightText: 2026 The Vantorix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the test scripts (sh and bash). A test whose tool is missing on
# this machine ends with status 77, which CTest reports as skipped (such tests
# carry SKIP_RETURN_CODE 77); the reason is in the test's output (ctest -V).
# ./dev sets VANTORIX_NO_SKIPPING=1, and there every test must run: a missing
# tool fails its test.

skip() { # reason
    if [ -n "${VANTORIX_NO_SKIPPING:-}" ]; then
        echo "FAIL: $1 (VANTORIX_NO_SKIPPING is set: every test must run)" >&2
        exit 1
    fi
    echo "SKIPPED: $1" >&2
    exit 77
}

# Skips the test unless every program named is on the PATH.
need_programs() { # program package [program package ...]
    missing=""
    while [ $# -ge 2 ]; do
        command -v "$1" >/dev/null 2>&1 || missing="$missing${missing:+, }$1 (Debian package $2)"
        shift 2
    done
    [ -z "$missing" ] || skip "missing here: $missing"
}
