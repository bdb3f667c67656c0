# SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
# SPDX-License-Identifier: MIT

# The Windows programs' resources and install rules, from the top CMakeLists.txt on Windows only.
#
# Each program gets a resource script (desktop/windows/program.rc.in) that windres compiles into
# it: its icon, made here from desktop/icons/PROGRAM.svg at 16, 32, 48 and 256 pixels with
# rsvg-convert (librsvg2-bin) and icotool (icoutils); its version information, from
# PROJECT_VERSION; and its application manifest (desktop/windows/program.manifest.in).
#
# cmake --install puts the two programs and the licence at the top of the prefix, as a Windows
# program folder has them; tools/windows-package adds the DLLs they load and builds the
# installer.
enable_language(RC)

find_program(RSVG_CONVERT rsvg-convert)
find_program(ICOTOOL icotool)
if(NOT RSVG_CONVERT OR NOT ICOTOOL)
    message(FATAL_ERROR "The Windows programs' icons are made with rsvg-convert and icotool: "
        "apt-get install librsvg2-bin icoutils")
endif()

set(windows_resources ${PROJECT_SOURCE_DIR}/desktop/windows)
set(windows_out ${PROJECT_BINARY_DIR}/windows)

# Version information takes four numbers; the missing ones are 0.
set(RC_VERSION_PARTS ${PROJECT_VERSION_MAJOR})
foreach(part MINOR PATCH TWEAK)
    if("${PROJECT_VERSION_${part}}" STREQUAL "")
        list(APPEND RC_VERSION_PARTS 0)
    else()
        list(APPEND RC_VERSION_PARTS ${PROJECT_VERSION_${part}})
    endif()
endforeach()
list(JOIN RC_VERSION_PARTS "," RC_VERSION_COMMAS)
list(JOIN RC_VERSION_PARTS "." RC_VERSION_DOTS)

set(description_veltrane "Veltrane box-figure viewer")
set(description_glfaces "glfaces lit-faces viewer")

foreach(program veltrane glfaces)
    set(RC_PROGRAM ${program})
    set(RC_DESCRIPTION "${description_${program}}")
    set(svg ${PROJECT_SOURCE_DIR}/desktop/icons/${program}.svg)
    set(ico ${windows_out}/${program}.ico)
    set(pngs)
    set(png_commands)
    foreach(size 16 32 48 256)
        set(png ${windows_out}/icon-${program}-${size}.png)
        list(APPEND png_commands COMMAND ${RSVG_CONVERT} --width ${size} --height ${size}
            --keep-aspect-ratio --output ${png} ${svg})
        list(APPEND pngs ${png})
    endforeach()
    list(POP_BACK pngs png256)
    # The 256-pixel picture stays PNG inside the icon (-r), as Windows Vista and later take it;
    # the smaller ones are bitmaps, as every reader of icons takes them.
    add_custom_command(OUTPUT ${ico}
        ${png_commands}
        COMMAND ${ICOTOOL} --create --output ${ico} ${pngs} --raw=${png256}
        DEPENDS ${svg}
        COMMENT "Windows icon ${program}.ico from ${program}.svg"
        VERBATIM)
    add_custom_target(${program}_windows_icon DEPENDS ${ico})

    set(RC_ICON ${ico})
    set(RC_MANIFEST ${windows_out}/${program}.manifest)
    configure_file(${windows_resources}/program.manifest.in ${RC_MANIFEST} @ONLY)
    set(rc ${windows_out}/${program}.rc)
    configure_file(${windows_resources}/program.rc.in ${rc} @ONLY)
    # The script is compiled in a target of its own, which has none of the program's include
    # folders: windres hands them to its preprocessor through the shell, which cannot take a
    # folder with a ' in its name (the Qt prefix may have one), while the script's own path and
    # the files it names are read by windres itself.
    add_library(${program}_resources OBJECT ${rc})
    # Nor the include folder of Qt's code generators, which have nothing to do here.
    set_target_properties(${program}_resources PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
    target_link_libraries(${program} PRIVATE ${program}_resources)
    add_dependencies(${program}_resources ${program}_windows_icon)
    # windres reads the icon and the manifest, which CMake's dependency scan of the script does
    # not see.
    set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS "${ico};${RC_MANIFEST}")
endforeach()

# What tools/windows-package reads: the version and the Qt the programs were built with.
set(RC_ICON ${windows_out}/veltrane.ico)
file(CONFIGURE OUTPUT ${windows_out}/package.txt
    CONTENT "version=@PROJECT_VERSION@\nqt_prefix=@WINDOWS_QT_PREFIX@\nicon=@RC_ICON@\n" @ONLY)

install(TARGETS veltrane glfaces RUNTIME DESTINATION .)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)
