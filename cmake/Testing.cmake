# SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
# SPDX-License-Identifier: MIT

# add_qt_test(NAME SOURCES file... LIBRARIES lib... [DISPLAY offscreen|xvfb|none]
#             [ENVIRONMENT VAR=value...])
#   offscreen: Qt's offscreen platform, for widgets and rasters
#   xvfb:      a private Xvfb server, for OpenGL and anything that needs a real X window
#   none:      no platform at all (Qt-free or GUI-less tests)
# Every test links the guard that its init() calls (common/tests/testguard.h).
# On Windows each runs under Wine (cmake/windows-toolchain.cmake, tools/wine-exec), xvfb on Qt's
# Windows platform. A test stops after TIMEOUT seconds: under Wine, a dialog (a plugin or DLL
# that is not found) would wait for a click that never comes.
# Qt's offscreen platform for Windows takes its fonts from a folder, Qt's own lib/fonts unless
# QT_QPA_FONTDIR names another, not from Windows; the Qt for Windows ships none, and without a
# font it warns and draws no text. Under Wine its offscreen tests get Wine's own fonts (Tahoma
# among them), those its Windows platform draws with.
if(WIN32)
    set(wine_fonts /usr/share/wine/fonts)
    if(NOT EXISTS ${wine_fonts}/tahoma.ttf)
        message(FATAL_ERROR "the offscreen tests under Wine need Wine's fonts in ${wine_fonts}: "
            "apt-get install fonts-wine")
    endif()
endif()

function(add_qt_test name)
    cmake_parse_arguments(T "" "DISPLAY" "SOURCES;LIBRARIES;ENVIRONMENT" ${ARGN})
    if(NOT T_DISPLAY)
        set(T_DISPLAY offscreen)
    endif()
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE Qt6::Test testguard ${T_LIBRARIES})
    if(WIN32)
        # Under the toolchain file's emulator, tools/wine-exec: Wine on a private Xvfb, where
        # "xvfb" is Qt's Windows platform on Wine's windows (and Wine's OpenGL).
        add_test(NAME ${name} COMMAND ${name})
        # The runs share the build's Wine prefix, which tools/wine-exec gives one at a time.
        set_tests_properties(${name} PROPERTIES RESOURCE_LOCK wineprefix)
        if(T_DISPLAY STREQUAL "offscreen")
            list(APPEND T_ENVIRONMENT QT_QPA_PLATFORM=offscreen QT_QPA_FONTDIR=Z:${wine_fonts})
        elseif(T_DISPLAY STREQUAL "xvfb")
            list(APPEND T_ENVIRONMENT QT_QPA_PLATFORM=windows)
        endif()
    elseif(T_DISPLAY STREQUAL "xvfb")
        add_test(NAME ${name} COMMAND ${PROJECT_SOURCE_DIR}/tools/xvfb-exec $<TARGET_FILE:${name}>)
    else()
        add_test(NAME ${name} COMMAND ${name})
        if(T_DISPLAY STREQUAL "offscreen")
            list(APPEND T_ENVIRONMENT QT_QPA_PLATFORM=offscreen)
        endif()
    endif()
    set_tests_properties(${name} PROPERTIES TIMEOUT 300 ENVIRONMENT "${T_ENVIRONMENT}")
endfunction()

# add_atspi_test(NAME SCRIPT PROGRAM)
#   Runs a python script that reads and works PROGRAM's window over the AT-SPI bus as a screen
#   reader does: on a private Xvfb server (tools/xvfb-exec) with private D-Bus session and
#   accessibility buses (tools/atspi-exec), in the C locale, so the texts are the programs' own.
#   The script gets the program, tools/grab-screen and the table of the windows' accessible parts
#   (common/tests/accessible-names.tsv, which the UI Automation test of the Windows build reads
#   too), and imports common/tests/atspi.py. It runs on Debian's python, where python3-pyatspi is
#   installed, whatever python3 is on PATH.
function(add_atspi_test name script program)
    add_test(NAME ${name} COMMAND ${PROJECT_SOURCE_DIR}/tools/xvfb-exec
        ${PROJECT_SOURCE_DIR}/tools/atspi-exec /usr/bin/python3 ${script}
        $<TARGET_FILE:${program}> $<TARGET_FILE:grab-screen>
        ${PROJECT_SOURCE_DIR}/common/tests/accessible-names.tsv)
    # No compiled copies of the helpers in the source tree, where the licence check would find them.
    set_tests_properties(${name} PROPERTIES TIMEOUT 300 ENVIRONMENT
        "PYTHONDONTWRITEBYTECODE=1;LANG=C.UTF-8;LC_ALL=C.UTF-8;LANGUAGE=")
endfunction()

# use_test_locales(TEST)
#   The translation tests start their programs under the locales of a user's machine (en_US,
#   en_GB, ru_RU, de_DE, all UTF-8). A bare machine has none of them installed, and glibc would
#   give such a run the C locale in their place. So the build makes them from glibc's sources
#   (Debian's locales package) with localedef into build/locales, and TEST finds them there
#   through LOCPATH; the C locale, C.UTF-8 and POSIX are glibc's own.
function(use_test_locales name)
    set(dir ${CMAKE_BINARY_DIR}/locales)
    if(NOT TARGET test_locales)
        find_program(LOCALEDEF localedef REQUIRED)
        set(made)
        foreach(locale en_US en_GB ru_RU de_DE)
            if(NOT EXISTS /usr/share/i18n/locales/${locale})
                message(FATAL_ERROR "the translation tests make the locale ${locale} from "
                    "/usr/share/i18n/locales, which Debian's locales package holds "
                    "(tools/setup.sh deps installs it)")
            endif()
            add_custom_command(OUTPUT ${dir}/${locale}.UTF-8/LC_CTYPE
                COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
                COMMAND ${LOCALEDEF} -i ${locale} -f UTF-8 ${dir}/${locale}.UTF-8
                COMMENT "Making the test locale ${locale}.UTF-8" VERBATIM)
            list(APPEND made ${dir}/${locale}.UTF-8/LC_CTYPE)
        endforeach()
        add_custom_target(test_locales ALL DEPENDS ${made})
    endif()
    add_dependencies(${name} test_locales)
    # glibc reads LOCPATH as a list split at colons (2.41 does; 2.36 took it whole), and the build
    # folder's path may hold one. So the folder is named relative to the test's working folder,
    # which its runs and the programs it starts keep: a path of ".." and "locales" only.
    cmake_path(RELATIVE_PATH dir BASE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR} OUTPUT_VARIABLE relative)
    set_property(TEST ${name} PROPERTY WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT LOCPATH=${relative})
endfunction()

# add_scaled_runs(TARGET PERCENT...)
#   Windows only: runs the test program TARGET under Wine on a desktop scaled to each PERCENT (125,
#   150), as test TARGET_PERCENT. Wine takes one DPI for the whole desktop, Windows' LogPixels (96
#   at 100 %), so each scale has a Wine prefix of its own, BUILD/wineprefix-dpiDPI, in which
#   tools/wine-exec sets it before the program starts; the program finds it in LOGPIXELS. The runs
#   are on Qt's Windows platform, and take turns only with the other runs of their prefix.
function(add_scaled_runs target)
    foreach(percent IN LISTS ARGN)
        math(EXPR dpi "96 * ${percent} / 100")
        add_test(NAME ${target}_${percent} COMMAND ${PROJECT_SOURCE_DIR}/tools/wine-exec
            --qt=${WINDOWS_QT_PREFIX} --wineprefix=${CMAKE_BINARY_DIR}/wineprefix-dpi${dpi}
            --logpixels=${dpi} $<TARGET_FILE:${target}>)
        set_tests_properties(${target}_${percent} PROPERTIES TIMEOUT 300
            RESOURCE_LOCK wineprefix-dpi${dpi}
            ENVIRONMENT "QT_QPA_PLATFORM=windows;LOGPIXELS=${dpi}")
    endforeach()
endfunction()
