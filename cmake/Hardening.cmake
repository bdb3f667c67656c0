# SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
# SPDX-License-Identifier: MIT

# The hardening Debian gives its own packages (dpkg-buildflags with
# DEB_BUILD_MAINT_OPTIONS=hardening=+all), for every target of every build rather than only the
# package: stack protector, stack-clash probes, control-flow protection, fortified libc calls,
# format-string errors, read-only relocations bound at start, position-independent programs.
# GCC 12 and 14 and Clang 19 take the same spellings. Each compilation unit records its switches in
# its debug info (GCC does so by default, Clang when asked), so that a test can read from the
# programs themselves how they were compiled.
#
# _FORTIFY_SOURCE needs the optimizer, so it comes with the optimized builds only, and not in
# the sanitizer build: the fortified __*_chk wrappers would check the calls themselves, beside
# AddressSanitizer's interceptors, and hide from them the accesses they are there to report.
include(CheckPIESupported)
check_pie_supported(LANGUAGES CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

add_library(hardening INTERFACE)
target_compile_options(hardening INTERFACE -fstack-protector-strong -fstack-clash-protection
    -fcf-protection -Wformat -Werror=format-security -grecord-gcc-switches)
if(NOT SANITIZE)
    target_compile_definitions(hardening INTERFACE
        $<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:_FORTIFY_SOURCE=2>)
endif()
target_link_options(hardening INTERFACE LINKER:-z,relro LINKER:-z,now)
# Every target made from here on links it.
link_libraries(hardening)
