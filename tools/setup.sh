#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
# SPDX-License-Identifier: MIT

# Installs what this project needs from Debian's packages, builds it, and then either starts a
# program or runs every test headless.
#
#   tools/setup.sh run [veltrane|glfaces]   build and start a viewer (veltrane by default)
#   tools/setup.sh test                     build and run every test (offscreen and Xvfb), then
#                                           again in the sanitizer build (build-asan) and in
#                                           a clang build (build-clang)
#   tools/setup.sh bench                    build in Release and run the benchmarks
#   tools/setup.sh deps                     only install the packages
#   tools/setup.sh build-clang              only the clang build, warnings as errors (test
#                                           runs it in the background)
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
packages=(
    # build
    cmake g++ make pkg-config qt6-base-dev qt6-base-dev-tools libqt6opengl6-dev libgl-dev
    libbenchmark-dev clang-format
    # translations: Qt6LinguistTools for CMake (qt_add_translations), lupdate and lrelease
    qt6-tools-dev qt6-l10n-tools
    # the second compiler, and the static analysis of the clang_tidy test
    clang clang-tidy
    # run: the platform plugins, fonts with Cyrillic letters (and a condensed face for labels
    # laid out for a narrow font), Mesa's software OpenGL
    qt6-qpa-plugins fonts-dejavu-core fonts-dejavu-extra libgl1-mesa-dri
    # run: Qt's own texts (the scroll bars' menus) in the user's language
    qt6-translations-l10n
    # headless tests
    xvfb xauth
    # the closing test drives a second program's window through X: core protocol and XTEST; the
    # start-up benchmark watches windows being drawn from outside (DAMAGE), beside glxgears
    libxcb1-dev libxcb-xtest0-dev libxcb-damage0-dev mesa-utils
    # the desktop: Wayland platform plugin and a headless compositor, the menu-entry and
    # metainfo validators, dpkg-shlibdeps for the .deb
    qt6-wayland weston wayland-utils desktop-file-utils appstream dpkg-dev
    # the AT-SPI tests: a private D-Bus session bus (daemon, its configuration, dbus-send), the
    # accessibility bus launcher and registry, the screen reader's side in python (pyatspi on
    # the Atspi typelib), and xdotool to play the window manager's focus and the user's click
    dbus-daemon dbus-session-bus-common dbus-bin at-spi2-core python3-pyatspi gir1.2-atspi-2.0
    xdotool
    # the release checks: CPack's DEB generator runs file, hardening-check comes with
    # devscripts, lintian reads the .deb, groff lints the manual pages, reuse the licences (and
    # asks git which files it ignores)
    file devscripts lintian groff-base reuse git
)

install_missing() {
    local missing=()
    for p in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' \
            || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    echo "setup: installing ${missing[*]}"
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -q --no-install-recommends "${missing[@]}"
}

build() { # build DIR TYPE [extra cmake args]
    local dir=$1 type=$2
    shift 2
    # Configured once; again only to apply the extra arguments to a folder made before them.
    if [ ! -f "$dir/CMakeCache.txt" ] || [ $# -gt 0 ]; then
        cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE="$type" "$@"
    fi
    cmake --build "$dir" --parallel "$(nproc)"
}

runtime_dir() {
    # Qt wants a private runtime directory; a root shell in CI has none.
    if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
        export XDG_RUNTIME_DIR="/tmp/runtime-$(id -u)"
        mkdir -p "$XDG_RUNTIME_DIR"
        chmod 0700 "$XDG_RUNTIME_DIR"
    fi
}

cmd=${1:-run}
case "$cmd" in
deps)
    install_missing
    ;;
run)
    program=${2:-veltrane}
    case "$program" in
    veltrane | glfaces) ;;
    *) echo "setup: no program named '$program' (veltrane or glfaces)" >&2; exit 2 ;;
    esac
    install_missing
    build "$root/build" RelWithDebInfo
    runtime_dir
    exec "$root/build/bin/$program"
    ;;
test)
    install_missing
    runtime_dir
    # The clang build goes on beside the others, at a lower priority, with every warning an
    # error; its output goes to its own log, shown if it fails. Its own process group lets an
    # early failure of the rest stop it.
    mkdir -p "$root/build-clang"
    clang_log=$root/build-clang/setup-build.log
    set -m
    CC=clang CXX=clang++ nice -n 10 "${BASH_SOURCE[0]}" build-clang >"$clang_log" 2>&1 &
    clang_job=$!
    set +m
    trap 'kill -- -"$clang_job" 2>/dev/null || true' EXIT

    build "$root/build" RelWithDebInfo
    ctest --test-dir "$root/build" --output-on-failure --parallel "$(nproc)"
    # The same suite again with AddressSanitizer and UndefinedBehaviorSanitizer: any report
    # fails its test. Leaks in the system's libraries are listed in tools/lsan.supp.
    build "$root/build-asan" RelWithDebInfo -DSANITIZE=ON -DCLANG_TIDY_TEST=OFF
    # Mesa unloads its driver when the last GL context goes, before LeakSanitizer looks at the
    # heap at exit, so the driver's blocks would show from an unknown module that no suppression
    # can name. Preloaded, the driver stays mapped to the end and what it still holds stays
    # reachable, so no suppression for it is needed. The sanitizer runtime asks to come first
    # so that no library ahead of it can take over malloc and its kin; the driver defines none
    # of them. (The uninstrumented shell and Xvfb of tools/xvfb-exec get the preload too.)
    driver=/usr/lib/$(gcc -print-multiarch)/dri/swrast_dri.so
    LD_PRELOAD="$driver" \
        ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:check_initialization_order=1:verify_asan_link_order=0 \
        UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
        LSAN_OPTIONS=suppressions="$root/tools/lsan.supp":print_suppressions=0 \
        ctest --test-dir "$root/build-asan" --output-on-failure --parallel "$(nproc)"

    # The same suite again as clang builds it. Its tests run after the others rather than beside
    # the sanitizer suite: together they took 8 to 11 s less, but the timed waits of the motion
    # and storm tests then share the cores with two suites (the storms took half as long again).
    if ! wait "$clang_job"; then
        trap - EXIT
        cat "$clang_log"
        echo "setup: the clang build failed (log above, in $clang_log)" >&2
        exit 1
    fi
    trap - EXIT
    ctest --test-dir "$root/build-clang" --output-on-failure --parallel "$(nproc)"
    ;;
build-clang)
    build "$root/build-clang" RelWithDebInfo -DWARNINGS_AS_ERRORS=ON -DCLANG_TIDY_TEST=OFF
    ;;
bench)
    install_missing
    build "$root/build-release" Release
    runtime_dir
    "$root/bench/run.sh" "$root/build-release"
    ;;
*)
    echo "usage: tools/setup.sh run [veltrane|glfaces] | test | bench | deps | build-clang" >&2
    exit 2
    ;;
esac
