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

    # The script names its icon and manifest relative to its own folder, where windres runs.
    set(RC_ICON ${program}.ico)
    set(RC_MANIFEST ${program}.manifest)
    configure_file(${windows_resources}/program.manifest.in ${windows_out}/${RC_MANIFEST} @ONLY)
    configure_file(${windows_resources}/program.rc.in ${windows_out}/${program}.rc @ONLY)
    # windres hands the script's path, and any include folder, to its preprocessor through the
    # shell, in double quotes, where a $ or a backquote of the build folder's path would be
    # expanded: so it runs in the script's folder and is given names alone, and no include
    # folders. The result is a COFF object that the program links (by its path: the program is
    # made in another folder, which a custom command's output is not a source of).
    set(res ${windows_out}/${program}.res.obj)
    add_custom_command(OUTPUT ${res}
        COMMAND ${CMAKE_RC_COMPILER} -O coff -i ${program}.rc -o ${program}.res.obj
        WORKING_DIRECTORY ${windows_out}
        DEPENDS ${windows_out}/${program}.rc ${windows_out}/${RC_MANIFEST} ${ico}
        COMMENT "Windows resources of ${program}"
        VERBATIM)
    add_custom_target(${program}_resources DEPENDS ${res})
    add_dependencies(${program} ${program}_resources)
    target_link_libraries(${program} PRIVATE ${res})
    set_property(TARGET ${program} APPEND PROPERTY LINK_DEPENDS ${res})
endforeach()

# What tools/windows-package reads: the version and the Qt the programs were built with.
set(RC_ICON ${windows_out}/veltrane.ico)
file(CONFIGURE OUTPUT ${windows_out}/package.txt
    CONTENT "version=@PROJECT_VERSION@\nqt_prefix=@WINDOWS_QT_PREFIX@\nicon=@RC_ICON@\n" @ONLY)

install(TARGETS veltrane glfaces RUNTIME DESTINATION .)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)
