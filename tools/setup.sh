#!/usr/bin/env bash
# Installs what this project needs from Debian's packages, builds it, and then either starts a
# program or runs every test headless.
#
#   tools/setup.sh run [veltrane|glfaces]   build and start a viewer (veltrane by default)
#   tools/setup.sh test                     build and run every test (offscreen and Xvfb), then
#                                           again in the sanitizer build (build-asan)
#   tools/setup.sh bench                    build in Release and run the benchmarks
#   tools/setup.sh deps                     only install the packages
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
packages=(
    # build
    cmake g++ make pkg-config qt6-base-dev qt6-base-dev-tools libqt6opengl6-dev libgl-dev
    libbenchmark-dev clang-format
    # run: the platform plugins, fonts with Cyrillic letters (and a condensed face for labels
    # laid out for a narrow font), Mesa's software OpenGL
    qt6-qpa-plugins fonts-dejavu-core fonts-dejavu-extra libgl1-mesa-dri
    # headless tests
    xvfb xauth
    # the closing test drives a second program's window through X: core protocol and XTEST; the
    # start-up benchmark watches windows being drawn from outside (DAMAGE), beside glxgears
    libxcb1-dev libxcb-xtest0-dev libxcb-damage0-dev mesa-utils
    # the desktop: Wayland platform plugin and a headless compositor, the menu-entry and
    # metainfo validators, dpkg-shlibdeps for the .deb
    qt6-wayland weston desktop-file-utils appstream dpkg-dev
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
    [ -f "$dir/CMakeCache.txt" ] || cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE="$type" "$@"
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
    build "$root/build" RelWithDebInfo
    runtime_dir
    ctest --test-dir "$root/build" --output-on-failure --parallel "$(nproc)"
    # The same suite again with AddressSanitizer and UndefinedBehaviorSanitizer: any report
    # fails its test. Leaks in the system's libraries are listed in tools/lsan.supp.
    build "$root/build-asan" RelWithDebInfo -DSANITIZE=ON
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
    ;;
bench)
    install_missing
    build "$root/build-release" Release
    runtime_dir
    "$root/bench/run.sh" "$root/build-release"
    ;;
*)
    echo "usage: tools/setup.sh run [veltrane|glfaces] | test | bench | deps" >&2
    exit 2
    ;;
esac
