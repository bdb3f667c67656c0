#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
# SPDX-License-Identifier: MIT

# Pictures a program's window as it shows on a real (virtual) X screen.
#   tools/screenshot.sh BUILD_DIR PROGRAM OUT.png
set -euo pipefail
build=$1 program=$2 out=$3
here=$(cd -- "$(dirname -- "$0")" && pwd)
"$here/xvfb-exec" bash -c '
    "$1" & app=$!
    "$2" "$3"; status=$?
    kill "$app"; wait "$app" 2>/dev/null
    exit $status' _ "$build/bin/$program" "$build/bin/grab-screen" "$out"
