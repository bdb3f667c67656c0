# SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
# SPDX-License-Identifier: MIT

# Sourced by tools/setup.sh and tools/xvfb-exec: what both give the programs and the tests they
# start.

# Qt wants a private runtime directory, and warns on every start without one: a root shell in CI,
# or a plain ctest as root, has none.
runtime_dir() {
    if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
        export XDG_RUNTIME_DIR="/tmp/runtime-$(id -u)"
        mkdir -p "$XDG_RUNTIME_DIR"
        chmod 0700 "$XDG_RUNTIME_DIR"
    fi
}
