# SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
# SPDX-License-Identifier: MIT

# The hardening Debian gives its own packages (dpkg-buildflags with
# DEB_BUILD_MAINT_OPTIONS=hardening=+all), for every target of every build rather than only the
# package: stack protector, stack-clash probes, control-flow protection, fortified libc calls,
# format-string errors, read-only relocations bound at start, position-independent programs.
# Control-flow protection is the machine's own: x86's CET marks (-fcf-protection) or AArch64's BTI
# and PAC (-mbranch-protection=standard), and each compiler refuses the other machine's switch.
# So those, and the stack-clash probes, are asked of the compiler at configure time and used
# wherever it takes them, on whatever machine it builds for; the rest every GCC and Clang takes.
# Each compilation unit records its switches in its debug info (GCC does so by default, Clang when
# asked), so that a test can read from the programs themselves how they were compiled.
#
# _FORTIFY_SOURCE needs the optimizer, so it comes with the optimized builds only, and not in
# the sanitizer build: the fortified __*_chk wrappers would check the calls themselves, beside
# AddressSanitizer's interceptors, and hide from them the accesses they are there to report.
include(CheckPIESupported)
check_pie_supported(LANGUAGES CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

include(CheckCXXCompilerFlag)
add_library(hardening INTERFACE)
target_compile_options(hardening INTERFACE -fstack-protector-strong -Wformat
    -Werror=format-security -grecord-gcc-switches)
foreach(option -fstack-clash-protection -fcf-protection -mbranch-protection=standard)
    string(MAKE_C_IDENTIFIER "HARDENING${option}" result)
    check_cxx_compiler_flag(${option} ${result})
    if(${result})
        target_compile_options(hardening INTERFACE ${option})
    endif()
endforeach()
if(NOT SANITIZE)
    target_compile_definitions(hardening INTERFACE
        $<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:_FORTIFY_SOURCE=2>)
endif()
# What the linker hardens is its executable format's. ELF: relocations read-only once bound, all
# bound at start. PE (MinGW-w64's linker, for Windows): an image the loader may put anywhere, with
# a 64-bit address space to choose from, and data that cannot be run; each where the linker takes
# it (newer linkers set them by default, older ones know some of them only).
if(WIN32)
    include(CheckLinkerFlag)
    foreach(option --dynamicbase --nxcompat --high-entropy-va)
        string(MAKE_C_IDENTIFIER "HARDENING_LINKER${option}" result)
        check_linker_flag(CXX LINKER:${option} ${result})
        if(${result})
            target_link_options(hardening INTERFACE LINKER:${option})
        endif()
    endforeach()
else()
    target_link_options(hardening INTERFACE LINKER:-z,relro LINKER:-z,now)
endif()
# Every target made from here on links it.
link_libraries(hardening)
