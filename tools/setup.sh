#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
# SPDX-License-Identifier: MIT

# Installs what this project needs from Debian's packages, builds it, and then either starts a
# program or runs every test headless.
#
#   tools/setup.sh run [veltrane|glfaces]   build and start a viewer (veltrane by default): only
#                                           what building and running need, only that program
#   tools/setup.sh test                     build and run every test (offscreen and Xvfb), then
#                                           again in the sanitizer build (build-asan) and in
#                                           a clang build (build-clang)
#   tools/setup.sh test --quick             only the first of those: the g++ build and its suite
#   tools/setup.sh test --part              a part of that suite, and only the programs it runs
#                                           (CI's emulated arm64 leg)
#   tools/setup.sh bench                    build in Release, run the benchmarks, print their
#                                           table and redraw docs/performance.svg
#   tools/setup.sh deps                     only install the packages (both sets)
#   tools/setup.sh packages                 list the packages of both sets, one a line
#   tools/setup.sh build-clang              only the clang build, warnings as errors (test
#                                           runs it in the background)
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# What building and running the programs needs: all that `run` installs, and what a packager's
# build (-DBUILD_TESTING=OFF) asks for.
run_packages=(
    # build: CMake, the compiler, Qt and OpenGL's headers
    cmake g++ make qt6-base-dev qt6-base-dev-tools libgl-dev
    # translations: Qt6LinguistTools for CMake (qt_add_translations), lupdate and lrelease
    qt6-tools-dev qt6-l10n-tools
    # run: the platform plugins, fonts with Cyrillic letters (and a condensed face for labels
    # laid out for a narrow font), Mesa's software OpenGL
    qt6-qpa-plugins fonts-dejavu-core fonts-dejavu-extra libgl1-mesa-dri
    # run: Qt's own texts (the scroll bars' menus) in the user's language
    qt6-translations-l10n
)
# What the tests, the benchmarks and the checks add to that.
test_packages=(
    # the X tests' and benchmarks' libraries are found through pkg-config; Google Benchmark
    pkgconf libbenchmark-dev
    # the format check, the second compiler, and the static analysis of the clang_tidy test
    clang-format-19 clang-19 clang-tidy-19
    # headless tests
    xvfb xauth
    # the closing test drives a second program's window through X: core protocol and XTEST; the
    # start-up benchmark watches windows being drawn from outside (DAMAGE), beside glxgears
    libxcb1-dev libxcb-xtest0-dev libxcb-damage0-dev mesa-utils
    # the desktop: Wayland platform plugin and a headless compositor (wayland-info tells when it
    # is ready), the menu-entry and metainfo validators, dpkg-shlibdeps for the .deb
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

# Each name is the package's own in both Debian 12 and 13 (pkgconf, not the transitional
# pkg-config of both; no name that only one of them provides, such as libqt6opengl6-dev, which is
# a virtual name on 13 that dpkg never shows installed). The setup_packages test checks this on
# the release it runs on, and CI runs it on both, so a second run asks apt for nothing.
release=$(. /etc/os-release 2>/dev/null && echo "${ID:-}-${VERSION_ID:-}")
case $release in
debian-12 | debian-13) ;;
*) echo "setup: made for Debian 12 and 13, not '$release'; a package may be named otherwise" >&2 ;;
esac

install_missing() { # install_missing PACKAGE...
    local missing=()
    for p in "$@"; do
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

configure() { # configure DIR TYPE [-DNAME=VALUE...]
    local dir=$1 type=$2
    shift 2
    # Configured once; again only when a setting differs from the folder's cache (say a folder
    # that `run` made without the tests, which `test` then turns on).
    local setting stale=
    [ -f "$dir/CMakeCache.txt" ] || stale=yes
    for setting in "-DCMAKE_BUILD_TYPE=$type" "$@"; do
        setting=${setting#-D}
        [ -n "$stale" ] || grep -qxE "${setting%%=*}(:[A-Z]+)?=${setting#*=}" "$dir/CMakeCache.txt" \
            || stale=yes
    done
    if [ -n "$stale" ]; then
        cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE="$type" "$@"
    fi
}

build() { # build DIR TYPE [-DNAME=VALUE...]
    configure "$@"
    cmake --build "$1" --parallel "$(nproc)"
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
    install_missing "${run_packages[@]}" "${test_packages[@]}"
    ;;
packages)
    printf '%s\n' "${run_packages[@]}" "${test_packages[@]}"
    ;;
run)
    program=${2:-veltrane}
    case "$program" in
    veltrane | glfaces) ;;
    *) echo "setup: no program named '$program' (veltrane or glfaces)" >&2; exit 2 ;;
    esac
    install_missing "${run_packages[@]}"
    # A folder made here leaves the tests out, which need the second set of packages; `test`
    # turns them on in the same folder later, and the programs' objects stay as they are.
    if [ -f "$root/build/CMakeCache.txt" ]; then
        configure "$root/build" RelWithDebInfo
    else
        configure "$root/build" RelWithDebInfo -DBUILD_TESTING=OFF
    fi
    cmake --build "$root/build" --parallel "$(nproc)" --target "$program"
    runtime_dir
    exec "$root/build/bin/$program"
    ;;
test)
    quick= part=
    case "${2:-}" in
    "") ;;
    --quick) quick=yes ;;
    --part) part=yes ;;
    *) echo "setup: test takes --quick, --part or nothing, not '$2'" >&2; exit 2 ;;
    esac
    install_missing "${run_packages[@]}" "${test_packages[@]}"
    runtime_dir
    # The tests of what the sources say (format, clang-tidy, licences, the desktop files and
    # manual pages: CTest's label arch-independent) come out the same on every machine; they run
    # on amd64, and another architecture (arm64, slow under an emulator) leaves them out.
    arch=$(dpkg --print-architecture)
    select_tests=()
    if [ "$arch" != amd64 ]; then
        select_tests=(--label-exclude arch-independent)
        echo "setup: on $arch, the tests labelled arch-independent are left out (amd64 runs them)"
    fi
    # Every test, and the benchmarks' smoke runs, in the g++ build that the others repeat.
    gcc_suite=(-DBUILD_TESTING=ON -DBUILD_BENCHMARKS=ON -DONE_BUILD_TESTS=ON -DTEST_PART=)
    if [ -n "$part" ]; then
        # What an emulated architecture can run in CI's time on two cores: the model, the raster
        # and the GL pictures, the install, the package and its hardening, the package names.
        # Only the viewers and these tests' programs are built (TEST_PART), no benchmarks.
        part_tests=(tst_veltrane_figure tst_veltrane_random tst_veltrane_renderer tst_veltrane_hidpi
            tst_veltrane_ratios tst_glfaces_scene tst_glfaces_window desktop_install
            desktop_package lintian hardening setup_packages)
        build "$root/build" RelWithDebInfo -DBUILD_TESTING=ON -DBUILD_BENCHMARKS=OFF \
            -DONE_BUILD_TESTS=ON "-DTEST_PART=$(IFS=';' && echo "${part_tests[*]}")"
        ctest --test-dir "$root/build" --output-on-failure --parallel "$(nproc)" \
            --tests-regex "^($(IFS='|' && echo "${part_tests[*]}"))\$" "${select_tests[@]}"
        exit 0
    fi
    if [ -n "$quick" ]; then
        build "$root/build" RelWithDebInfo "${gcc_suite[@]}"
        ctest --test-dir "$root/build" --output-on-failure --parallel "$(nproc)" "${select_tests[@]}"
        exit 0
    fi
    # The clang build goes on beside the others, at a lower priority, with every warning an
    # error; its output goes to its own log, shown if it fails. Its own process group lets an
    # early failure of the rest stop it.
    mkdir -p "$root/build-clang"
    clang_log=$root/build-clang/setup-build.log
    set -m
    CC=clang-19 CXX=clang++-19 nice -n 10 "${BASH_SOURCE[0]}" build-clang >"$clang_log" 2>&1 &
    clang_job=$!
    set +m
    trap 'kill -- -"$clang_job" 2>/dev/null || true' EXIT

    build "$root/build" RelWithDebInfo "${gcc_suite[@]}"
    ctest --test-dir "$root/build" --output-on-failure --parallel "$(nproc)" "${select_tests[@]}"
    # The same suite again with AddressSanitizer and UndefinedBehaviorSanitizer: any report
    # fails its test. Leaks in the system's libraries are listed in tools/lsan.supp.
    # The tests whose outcome no build flavour changes ran in build/ already.
    build "$root/build-asan" RelWithDebInfo -DSANITIZE=ON -DBUILD_TESTING=ON \
        -DBUILD_BENCHMARKS=ON -DCLANG_TIDY_TEST=OFF -DONE_BUILD_TESTS=OFF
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
    build "$root/build-clang" RelWithDebInfo -DWARNINGS_AS_ERRORS=ON -DBUILD_TESTING=ON \
        -DBUILD_BENCHMARKS=ON -DCLANG_TIDY_TEST=OFF -DONE_BUILD_TESTS=OFF
    ;;
bench)
    install_missing "${run_packages[@]}" "${test_packages[@]}"
    build "$root/build-release" Release -DBUILD_TESTING=OFF -DBUILD_BENCHMARKS=ON
    runtime_dir
    # The table goes to the terminal (and build-release/bench-results/table.md); the plot of
    # each ratio against its floor to docs/performance.svg, the one docs/performance.md shows.
    "$root/bench/run.sh" "$root/build-release" "$root/docs/performance.svg"
    ;;
*)
    echo "usage: tools/setup.sh run [veltrane|glfaces] | test [--quick|--part] | bench | deps | packages" \
        "| build-clang" >&2
    exit 2
    ;;
esac
