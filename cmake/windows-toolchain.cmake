# SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
# SPDX-License-Identifier: MIT

# Cross-builds the programs for 64-bit Windows with Debian's MinGW-w64 (POSIX threads), against
# the Qt for Windows that tools/windows-qt builds, with Debian's own Qt tools (moc, rcc, uic,
# lrelease) as the host Qt:
#
#   qt=$(tools/windows-qt | tail -n 1)
#   cmake -B build-windows -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/windows-toolchain.cmake \
#       -DWINDOWS_QT_PREFIX="$qt" -DBUILD_TESTING=OFF
#   cmake --build build-windows
#
# With -DBUILD_TESTING=ON the tests that need no X11, Wayland or AT-SPI are built too, and CTest
# runs each under Wine (tools/wine-exec, on a private Xvfb, in the build's own Wine prefix
# BUILD/wineprefix, made on the first run).
#
# WINDOWS_QT_PREFIX may come from the environment instead. The programs link the MinGW runtime
# dynamically: libstdc++-6.dll, libgcc_s_seh-1.dll and libwinpthread-1.dll go beside them.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)

set(WINDOWS_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER /usr/bin/${WINDOWS_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER /usr/bin/${WINDOWS_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER /usr/bin/${WINDOWS_TRIPLET}-windres)

# No link time in the programs' and DLLs' COFF headers, where the linker would write its clock:
# a build is the same at any hour. (tools/windows-package stamps what it ships with the source's
# date.)
foreach(kind EXE SHARED MODULE)
    string(APPEND CMAKE_${kind}_LINKER_FLAGS_INIT " -Wl,--no-insert-timestamp")
endforeach()

if(NOT WINDOWS_QT_PREFIX AND DEFINED ENV{WINDOWS_QT_PREFIX})
    set(WINDOWS_QT_PREFIX "$ENV{WINDOWS_QT_PREFIX}")
endif()
set(WINDOWS_QT_PREFIX "${WINDOWS_QT_PREFIX}" CACHE PATH
    "Qt for Windows, as tools/windows-qt built it (the folder that holds bin/ and lib/cmake/Qt6)")
# The checks CMake compiles on the way see the same.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES WINDOWS_QT_PREFIX)
if(NOT EXISTS "${WINDOWS_QT_PREFIX}/lib/cmake/Qt6/Qt6Config.cmake")
    message(FATAL_ERROR "WINDOWS_QT_PREFIX (\"${WINDOWS_QT_PREFIX}\") holds no Qt for Windows: "
        "give -DWINDOWS_QT_PREFIX=\"$(tools/windows-qt | tail -n 1)\"")
endif()

# Headers, libraries and CMake packages are the target's: MinGW-w64's and the Windows Qt's.
# Programs are the build machine's.
list(PREPEND CMAKE_FIND_ROOT_PATH "${WINDOWS_QT_PREFIX}" /usr/${WINDOWS_TRIPLET})
list(PREPEND CMAKE_PREFIX_PATH "${WINDOWS_QT_PREFIX}")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The host Qt is Debian's: its tools' CMake packages are in the build machine's multiarch folder.
set(QT_HOST_PATH /usr CACHE PATH "The host Qt, whose tools the cross build runs")
if(NOT QT_HOST_PATH_CMAKE_DIR)
    execute_process(COMMAND dpkg-architecture -qDEB_BUILD_MULTIARCH
        OUTPUT_VARIABLE build_multiarch OUTPUT_STRIP_TRAILING_WHITESPACE
        COMMAND_ERROR_IS_FATAL ANY)
    set(QT_HOST_PATH_CMAKE_DIR /usr/lib/${build_multiarch}/cmake CACHE PATH
        "The host Qt's CMake packages")
endif()

# CTest runs the tests under Wine, each on a private Xvfb, with Qt's and the runtime's DLLs.
cmake_path(SET wine_exec NORMALIZE "${CMAKE_CURRENT_LIST_DIR}/../tools/wine-exec")
set(CMAKE_CROSSCOMPILING_EMULATOR "${wine_exec}" "--qt=${WINDOWS_QT_PREFIX}"
    "--wineprefix=${CMAKE_BINARY_DIR}/wineprefix")
