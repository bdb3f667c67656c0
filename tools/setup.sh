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
#   tools/setup.sh bench                    build in Release, run the benchmarks, print their
#                                           table and redraw docs/performance.svg
#   tools/setup.sh deps                     only install the packages (both sets)
#   tools/setup.sh deps check-run           only what tools/check-run adds for itself
#   tools/setup.sh packages [windows]       list the packages of both sets (or the Windows
#                                           build's), one a line
#   tools/setup.sh build-clang              only the clang build, warnings as errors (test
#                                           runs it in the background)
#   tools/setup.sh windows                  Debian 13 only: build Qt for Windows once
#                                           (tools/windows-qt), both programs for Windows in
#                                           build-windows, run their tests under Wine, make the
#                                           installer and the zip and try the installer under Wine
#
# Where another apt or dpkg holds the locks it needs, it says so and waits, SETUP_APT_WAIT seconds
# at most (600 unless set). SETUP_SKIP_TESTS=REGEX leaves the tests whose names match out of test.
set -euo pipefail

root=$(cd -- "$(dirname -- "${BASH_SOURCE[0]}")/.." && pwd)
# The LLVM version of this release (clang-format, clang, clang-tidy): 19, or 21 on Debian testing.
llvm=$("$root/tools/llvm-version")
# What building and running the programs needs: all that `run` installs, and what a packager's
# build (-DBUILD_TESTING=OFF) asks for.
run_packages=(
    # build: CMake, the compiler, Qt and OpenGL's headers
    cmake g++ ninja-build qt6-base-dev qt6-base-dev-tools libgl-dev
    # translations: Qt6LinguistTools for CMake (its lupdate and lrelease targets)
    qt6-tools-dev qt6-l10n-tools
    # run: the platform plugins, fonts with Cyrillic letters (and a condensed face for labels
    # laid out for a narrow font), Mesa's software OpenGL
    qt6-qpa-plugins fonts-dejavu-core fonts-dejavu-extra libgl1-mesa-dri
    # run: Qt's own texts (the scroll bars' menus) in the user's language
    qt6-translations-l10n
)
# What the tests, the benchmarks and the checks add to that.
test_packages=(
    # the X tests' and benchmarks' libraries are found through pkg-config; Google Benchmark;
    # Qt's private headers, for the platform integration's capabilities that the tests ask
    pkgconf libbenchmark-dev qt6-base-private-dev
    # the format check, the second compiler, and the static analysis of the clang_tidy test
    "clang-format-$llvm" "clang-$llvm" "clang-tidy-$llvm"
    # headless tests; the translation tests make their locales from glibc's sources (locales)
    xvfb xauth locales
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
    # asks git which files it ignores); the reproducible package's second build runs a day
    # later under faketime, and diffoscope shows how two packages differ
    file devscripts lintian groff-base reuse git faketime diffoscope-minimal
    # tools/check-run, which runs `run` as a user would: an X client that reads the window's
    # pixels and asks it to close
    python3-xlib
)
# What tools/check-run installs before it runs `run`, all of it from the set above and none of it
# what building needs, so that `run` still shows it installs everything it needs itself.
check_run_packages=(xvfb python3-xlib)
# What the Windows build adds, on Debian 13 (tools/windows-qt installs its own share too: the cross
# compiler, the host Qt's tools, dpkg-dev for the source).
windows_packages=(
    # the cross build: MinGW-w64 with POSIX threads, CMake, the host Qt's moc, rcc, uic and
    # Linguist tools; the programs' icons are made from their SVGs
    g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 cmake ninja-build dpkg-dev
    qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
    librsvg2-bin icoutils
    # the tests under Wine on a private Xvfb with Mesa's OpenGL; Wine's own fonts (Tahoma,
    # Marlett for the caption buttons); the locales the translation tests make
    wine xvfb xauth libgl1-mesa-dri fonts-wine locales
    # Qt's own texts in Russian (qtbase_ru.qm), which the Qt for Windows lacks, for the tests and
    # the package
    qt6-translations-l10n
    # the installer and the zip, and their check under Wine: screenshots, the shortcuts' targets
    nsis zip unzip xdotool x11-apps imagemagick-7.q16 liblnk-utils mesa-utils python3
    # pev's pesec and readpe, which read the PE files' protections in that check (Debian's pev
    # is only a transitional name for it)
    readpe
)

# Each name is the package's own in Debian 12, 13 and testing (pkgconf, not the transitional
# pkg-config; no name that only some of them provide, such as libqt6opengl6-dev, which is a
# virtual name on 13 that dpkg never shows installed). The setup_packages test checks this on
# the release it runs on, and CI runs it on 12 and 13, so a second run asks apt for nothing.
# Testing's /etc/os-release has a codename (forky) and no VERSION_ID.
release=$(. /etc/os-release 2>/dev/null && echo "${ID:-}-${VERSION_ID:-${VERSION_CODENAME:-}}")
case $release in
debian-12 | debian-13 | debian-forky) ;;
*) echo "setup: made for Debian 12, 13 and testing (forky), not '$release'; a package may be" \
    "named otherwise" >&2 ;;
esac

# The two compilers, each by the path of the program itself: an unversioned clang++ may be another
# LLVM release (Debian 12's default is clang 14, which cannot read libstdc++ 12's ranges), and
# a g++ found on PATH may be a wrapper (/usr/lib/ccache) or the user's own.
gxx=/usr/bin/g++
clang_cxx="/usr/bin/clang++-$llvm"
# Nothing of the user's environment chooses the compiler, its flags, a launcher, the generator or
# where CMake looks for Qt: the build folders are the set-up's own. A folder of one's own, configured
# by hand, takes them.
unset CC CXX CFLAGS CXXFLAGS CPPFLAGS LDFLAGS CMAKE_PREFIX_PATH CMAKE_CXX_COMPILER_LAUNCHER \
    CMAKE_GENERATOR CMAKE_TOOLCHAIN_FILE CMAKE_BUILD_TYPE

install_missing() { # install_missing PACKAGE...
    local missing=()
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' \
            || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    # sudo for apt-get and for nothing else; everything after it runs as the one who started this.
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null || ! sudo -v; then
            echo "setup: missing ${missing[*]}; without sudo, install them as root with" >&2
            echo "  apt-get update && apt-get install --no-install-recommends ${missing[*]}" >&2
            exit 1
        fi
        sudo=(sudo)
    fi
    echo "setup: installing ${missing[*]}"
    # Another apt or dpkg may hold the locks (a desktop's unattended upgrades just after boot):
    # tools/apt-wait waits for it, SETUP_APT_WAIT seconds at most (600 unless set).
    # bash runs apt-wait: env would take a path of the clone that holds a '=' for a variable.
    local apt=(env DEBIAN_FRONTEND=noninteractive SETUP_APT_WAIT="${SETUP_APT_WAIT:-600}"
        bash "$root/tools/apt-wait" apt-get)
    "${sudo[@]}" "${apt[@]}" update -q
    "${sudo[@]}" "${apt[@]}" install -y -q --no-install-recommends "${missing[@]}"
}

cached() { # cached DIR NAME: NAME's value in DIR's cache, empty where it has none
    sed -n "s/^$2:[A-Z]*=//p" "$1/CMakeCache.txt" | head -n 1
}

qt_dir() { echo "/usr/lib/$("$gxx" -print-multiarch)/cmake/Qt6"; }

renew() { # renew DIR COMPILER
    local dir=$1 compiler=$2 reason= qt_dir
    qt_dir=$(qt_dir)
    # A folder made by another compiler (a folder of an older set-up: clang++, which was clang 14),
    # from another clone, by another generator or with another Qt is made anew: CMake keeps
    # those choices for good, and a compiler changed in place would link objects of both.
    if [ -f "$dir/CMakeCache.txt" ]; then
        local was
        was=$(cached "$dir" CMAKE_CXX_COMPILER)
        [ -n "$was" ] && [ "$(realpath -m "$was")" = "$(realpath -m "$compiler")" ] \
            || reason="its compiler is ${was:-none}, not $compiler"
        was=$(cached "$dir" CMAKE_HOME_DIRECTORY)
        [ -n "$reason" ] || [ "$(realpath -m "$was")" = "$(realpath -m "$root")" ] \
            || reason="it was made for the sources in $was"
        was=$(cached "$dir" CMAKE_GENERATOR)
        [ -n "$reason" ] || [ "$was" = Ninja ] || reason="its generator is $was"
        was=$(cached "$dir" Qt6_DIR)
        [ -n "$reason" ] || [ -z "$was" ] || [ "$(realpath -m "$was")" = "$(realpath -m "$qt_dir")" ] \
            || reason="its Qt is $was, not $qt_dir"
    fi
    if [ -n "$reason" ]; then
        echo "setup: making ${dir#"$root"/}/ anew: $reason"
        # All but the clang build's log, which its own run may be writing.
        find "$dir" -mindepth 1 -maxdepth 1 ! -name setup-build.log -exec rm -rf {} +
    fi
}

configure() { # configure DIR TYPE COMPILER [-DNAME=VALUE...]
    local dir=$1 type=$2 compiler=$3
    shift 3
    renew "$dir" "$compiler"
    # Configured once; again only when a setting differs from the folder's cache (say a folder
    # that `run` made without the tests, which `test` then turns on), and the set-up says which.
    local setting key value stale=
    if [ -f "$dir/CMakeCache.txt" ]; then
        for setting in "-DCMAKE_BUILD_TYPE=$type" -DCMAKE_CXX_COMPILER_LAUNCHER= "$@"; do
            setting=${setting#-D}
            key=${setting%%=*} value=${setting#*=}
            key=${key%%:*}
            [ "$(cached "$dir" "$key")" = "$value" ] || stale+=" $key=$value"
        done
        [ -z "$stale" ] || echo "setup: configuring ${dir#"$root"/}/ again for$stale"
    else
        stale=yes
    fi
    if [ -n "$stale" ]; then
        CXX=$compiler cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" \
            -DCMAKE_CXX_COMPILER_LAUNCHER:STRING= -DQt6_DIR:PATH="$(qt_dir)" "$@"
    fi
}

build() { # build DIR TYPE COMPILER [-DNAME=VALUE...]
    configure "$@"
    cmake --build "$1" --parallel "$(nproc)"
}

# runtime_dir: the private runtime directory Qt wants, where the shell has none.
. "$root/tools/runtime-dir.sh"

# The tools beneath the set-up cannot take some characters in the path of the sources and the
# build folders: it stops before anything is built, with one line that says which and why.
# docs/any-folder.md has the table of every character.
refuse_path() { # refuse_path WHAT TOOL WHY
    echo "setup: the folder's path has $1, which $2 cannot take ($3): $root;" \
        "clone the repository into a folder whose path has none" >&2
    exit 2
}
check_path() {
    local newline=$'\n'
    case $root in
    *"#"*) refuse_path "a '#'" CMake "its commands' outputs may hold none" ;;
    *";"*) refuse_path "a ';'" CMake "it separates the items of a list" ;;
    *'"'*) refuse_path "a '\"'" CMake "its compiler checks write the path between double quotes" ;;
    *'\'*) refuse_path "a backslash" CMake "it reads one as a folder separator" ;;
    *'<'* | *'>'*) refuse_path "a '<' or '>'" CMake "its commands' outputs may hold none" ;;
    *'${'*) refuse_path "'\${'" CMake "its compiler checks read it as a variable" ;;
    *'$('*) refuse_path "'\$('" CMake "its build rules read \$(...) as a variable" ;;
    *'|'*) refuse_path "a '|'" Ninja "CMake writes it into Ninja's rules unescaped" ;;
    *"$newline"*) refuse_path "a line break" CMake "its rules end a line there" ;;
    esac
}

cmd=${1:-run}
case "$cmd" in
run | test | bench | build-clang | windows) check_path ;;
esac
# Wine sees the clone at Z:\ and its path; Windows reads a '*' or '?' in a path as a wildcard, and
# Wine cannot start a program from such a folder.
if [ "$cmd" = windows ]; then
    case $root in
    *"*"* | *"?"*) refuse_path "a '*' or '?'" Windows "it reads them as wildcards" ;;
    esac
fi
# The clone is the user's, and so is everything built in it: root (sudo tools/setup.sh ...) would
# leave folders in it that the user can no longer write. Run as its owner, it asks sudo itself for
# the packages, and for nothing else.
case "$cmd" in
run | test | bench | build-clang | windows)
    if [ "$(id -u)" -eq 0 ] && [ "$(stat -c %u "$root")" -ne 0 ]; then
        echo "setup: $root belongs to $(stat -c %U "$root"); run tools/setup.sh as that user," \
            "not as root (it asks sudo for the packages only)" >&2
        exit 2
    fi
    ;;
esac
case "$cmd" in
deps)
    case "${2:-}" in
    "") install_missing "${run_packages[@]}" "${test_packages[@]}" ;;
    check-run) install_missing "${check_run_packages[@]}" ;;
    *) echo "setup: deps takes check-run or nothing, not '$2'" >&2; exit 2 ;;
    esac
    ;;
packages)
    case "${2:-}" in
    "") printf '%s\n' "${run_packages[@]}" "${test_packages[@]}" ;;
    windows) printf '%s\n' "${windows_packages[@]}" ;;
    *) echo "setup: packages takes windows or nothing, not '$2'" >&2; exit 2 ;;
    esac
    ;;
run)
    program=${2:-veltrane}
    case "$program" in
    veltrane | glfaces) ;;
    *) echo "setup: no program named '$program' (veltrane or glfaces)" >&2; exit 2 ;;
    esac
    install_missing "${run_packages[@]}"
    # A folder made here leaves the tests (and so the benchmarks) out, which need the second set
    # of packages; `test` turns them on in the same folder later, and the programs' objects stay
    # as they are. A folder that has them keeps them.
    renew "$root/build" "$gxx"
    if [ -f "$root/build/CMakeCache.txt" ]; then
        configure "$root/build" RelWithDebInfo "$gxx"
    else
        configure "$root/build" RelWithDebInfo "$gxx" -DBUILD_TESTING:STRING=OFF
    fi
    cmake --build "$root/build" --parallel "$(nproc)" --target "$program"
    runtime_dir
    exec "$root/build/bin/$program"
    ;;
test)
    quick=
    case "${2:-}" in
    "") ;;
    --quick) quick=yes ;;
    *) echo "setup: test takes --quick or nothing, not '$2'" >&2; exit 2 ;;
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
    # SETUP_SKIP_TESTS=REGEX leaves the tests whose names match out of every suite.
    skip=()
    if [ -n "${SETUP_SKIP_TESTS:-}" ]; then
        skip=(--exclude-regex "$SETUP_SKIP_TESTS")
        echo "setup: the tests that match '$SETUP_SKIP_TESTS' are left out (SETUP_SKIP_TESTS)"
    fi
    # Every test, and the benchmarks' smoke runs, in the g++ build that the others repeat. The
    # parts are asked for by name, with the type of their cache entries (AUTO, ON or OFF), which
    # an older folder's option() of ON or OFF takes from them.
    gcc_suite=(-DBUILD_TESTING:STRING=ON -DBUILD_BENCHMARKS:STRING=ON -DONE_BUILD_TESTS:STRING=ON
        -DCLANG_TIDY_TEST:STRING=ON)
    if [ -n "$quick" ]; then
        build "$root/build" RelWithDebInfo "$gxx" "${gcc_suite[@]}"
        ctest --test-dir "$root/build" --output-on-failure --parallel "$(nproc)" \
            "${select_tests[@]}" "${skip[@]}"
        exit 0
    fi
    # The clang build goes on beside the others, at a lower priority, with every warning an
    # error; its output goes to its own log, shown if it fails. Its own process group lets an
    # early failure of the rest stop it.
    mkdir -p "$root/build-clang"
    clang_log=$root/build-clang/setup-build.log
    set -m
    nice -n 10 "${BASH_SOURCE[0]}" build-clang >"$clang_log" 2>&1 &
    clang_job=$!
    set +m
    trap 'kill -- -"$clang_job" 2>/dev/null || true' EXIT

    build "$root/build" RelWithDebInfo "$gxx" "${gcc_suite[@]}"
    ctest --test-dir "$root/build" --output-on-failure --parallel "$(nproc)" \
        "${select_tests[@]}" "${skip[@]}"
    # The same suite again with AddressSanitizer and UndefinedBehaviorSanitizer: any report
    # fails its test. Leaks in the system's libraries are listed in tools/lsan.supp.
    # The tests whose outcome no build flavour changes ran in build/ already.
    build "$root/build-asan" RelWithDebInfo "$gxx" -DSANITIZE=ON -DBUILD_TESTING:STRING=ON \
        -DBUILD_BENCHMARKS:STRING=ON -DCLANG_TIDY_TEST:STRING=OFF -DONE_BUILD_TESTS:STRING=OFF
    # Mesa unloads its driver when the last GL context goes, before LeakSanitizer looks at the
    # heap at exit, so the driver's blocks would show from an unknown module that no suppression
    # can name. Preloaded, the driver stays mapped to the end and what it still holds stays
    # reachable, so no suppression for it is needed. The sanitizer runtime asks to come first
    # so that no library ahead of it can take over malloc and its kin; the driver defines none
    # of them. (The uninstrumented shell and Xvfb of tools/xvfb-exec get the preload too.)
    driver=/usr/lib/$("$gxx" -print-multiarch)/dri/swrast_dri.so
    # The suppressions' path is quoted for the sanitizers' option parser, which ends a value at a
    # space or a colon: in double quotes, which the checked path never holds (an apostrophe, as in
    # "Bob's work", would end a single-quoted one).
    LD_PRELOAD="$driver" \
        ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:check_initialization_order=1:verify_asan_link_order=0 \
        UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
        LSAN_OPTIONS="suppressions=\"$root/tools/lsan.supp\":print_suppressions=0" \
        ctest --test-dir "$root/build-asan" --output-on-failure --parallel "$(nproc)" "${skip[@]}"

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
    ctest --test-dir "$root/build-clang" --output-on-failure --parallel "$(nproc)" "${skip[@]}"
    ;;
build-clang)
    build "$root/build-clang" RelWithDebInfo "$clang_cxx" -DWARNINGS_AS_ERRORS=ON \
        -DBUILD_TESTING:STRING=ON -DBUILD_BENCHMARKS:STRING=ON -DCLANG_TIDY_TEST:STRING=OFF \
        -DONE_BUILD_TESTS:STRING=OFF
    ;;
bench)
    install_missing "${run_packages[@]}" "${test_packages[@]}"
    build "$root/build-release" Release "$gxx" -DBUILD_TESTING:STRING=OFF -DBUILD_BENCHMARKS:STRING=ON
    runtime_dir
    # The table goes to the terminal (and build-release/bench-results/table.md); the plot of
    # each ratio against its floor to docs/performance.svg, the one docs/performance.md shows.
    "$root/bench/run.sh" "$root/build-release" "$root/docs/performance.svg"
    ;;
windows)
    # Qt for Windows is built from Debian 13's qt6-base source (Qt 6.8), and Debian 13's Wine 10
    # is the one that shows glfaces's OpenGL child window (docs/windows.md).
    if [ "$release" != debian-13 ]; then
        echo "setup: the Windows build is made on Debian 13 (trixie), not '$release';" \
            "elsewhere, in a Debian 13 root of one's own (docs/windows.md)" >&2
        exit 2
    fi
    install_missing "${windows_packages[@]}"
    # Each name a package of its own, so that a second run asks apt for nothing.
    "$root/tools/check-packages" windows
    qt=$("$root/tools/windows-qt" | tail -n 1)
    dir=$root/build-windows
    # A folder made against another Qt for Windows, from another clone or by another generator
    # is made anew, as for the Linux builds.
    if [ -f "$dir/CMakeCache.txt" ]; then
        reason=
        [ "$(cached "$dir" WINDOWS_QT_PREFIX)" = "$qt" ] \
            || reason="its Qt is $(cached "$dir" WINDOWS_QT_PREFIX), not $qt"
        was=$(cached "$dir" CMAKE_HOME_DIRECTORY)
        [ -n "$reason" ] || [ "$(realpath -m "$was")" = "$(realpath -m "$root")" ] \
            || reason="it was made for the sources in $was"
        [ -n "$reason" ] || [ "$(cached "$dir" CMAKE_GENERATOR)" = Ninja ] \
            || reason="its generator is $(cached "$dir" CMAKE_GENERATOR)"
        if [ -n "$reason" ]; then
            echo "setup: making build-windows/ anew: $reason"
            find "$dir" -mindepth 1 -maxdepth 1 -exec rm -rf {} +
        fi
    fi
    [ -f "$dir/CMakeCache.txt" ] \
        || cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
            -DCMAKE_TOOLCHAIN_FILE="$root/cmake/windows-toolchain.cmake" \
            -DWINDOWS_QT_PREFIX:PATH="$qt" -DBUILD_TESTING:STRING=ON
    # rcc records the time of each file it builds into a program, and the translations' .qm
    # files are made anew by every build: with a fixed time in their place (or the one
    # SOURCE_DATE_EPOCH gives, which rcc prefers), two builds give the same programs, and
    # tools/windows-package the same installer and zip.
    QT_RCC_SOURCE_DATE_OVERRIDE=1 cmake --build "$dir" --parallel "$(nproc)"
    # Each test under Wine on an Xvfb of its own; the runs of the build's one Wine prefix take
    # turns (CTest's resource lock), so more jobs give the build's other tests no more room.
    ctest --test-dir "$dir" --output-on-failure --parallel "$(nproc)"
    "$root/tools/windows-package" "$dir" "$dir/package" --check
    ;;
*)
    echo "usage: tools/setup.sh run [veltrane|glfaces] | test [--quick] | bench | deps | packages" \
        "| build-clang | windows" >&2
    exit 2
    ;;
esac
