# SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
# SPDX-License-Identifier: MIT

# Run by CPack once it has installed the files into its staging folder and before it makes the
# .deb of them: it adds what a Debian binary package carries besides the programs, the changelog
# in Debian's form, compressed as a native package's is, and the licence as a machine-readable
# copyright file. The programs, already stripped of their symbols, lose the notes and the
# compiler's comments too, as dh_strip leaves them. Last, every file and folder gets the mode
# Debian's policy gives it, whatever the umask of who builds the package.
set(root "${CPACK_TEMPORARY_DIRECTORY}")

# The package's times, as CPack's archive writer takes them from SOURCE_DATE_EPOCH: the build's
# (cmake/Reproducible.cmake), read here after CPack's own build of the project has brought it up
# to date, so that the package and the programs' resources give the same time.
file(STRINGS "${CPACK_VELTRANE_SOURCE_DATE_EPOCH_FILE}" epoch LIMIT_COUNT 1)
if(NOT epoch MATCHES "^[0-9]+$")
    message(FATAL_ERROR "veltrane-glfaces: ${CPACK_VELTRANE_SOURCE_DATE_EPOCH_FILE} gives no "
        "time; build the project before packaging it")
endif()
set(ENV{SOURCE_DATE_EPOCH} "${epoch}")
set(doc "${root}${CPACK_PACKAGING_INSTALL_PREFIX}/share/doc/${CPACK_PACKAGE_NAME}")
file(MAKE_DIRECTORY "${doc}")

# Debian's changelog trailer gives the date as RFC 5322 does.
execute_process(COMMAND date -u -R -d "${CPACK_VELTRANE_RELEASE_DATE}"
    OUTPUT_VARIABLE changelog_date OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
configure_file("${CPACK_VELTRANE_CHANGELOG}" "${doc}/changelog" @ONLY)
execute_process(COMMAND gzip -9nf "${doc}/changelog" COMMAND_ERROR_IS_FATAL ANY)

# The licence's holders, and its text from the permission paragraph on as a DEP-5 stand-alone
# licence paragraph: each line indented by one space, an empty line as " .". Debian calls this
# licence Expat.
file(STRINGS "${CPACK_VELTRANE_LICENSE}" lines)
set(copyright "")
set(text "")
set(started FALSE)
foreach(line IN LISTS lines)
    if(line MATCHES "^Copyright \\(c\\) (.+)$")
        set(copyright "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^Permission is hereby granted")
        set(started TRUE)
    endif()
    if(NOT started)
        continue()
    elseif(line STREQUAL "")
        string(APPEND text " .\n")
    else()
        string(APPEND text " ${line}\n")
    endif()
endforeach()
if(NOT started OR copyright STREQUAL "")
    message(FATAL_ERROR "veltrane-glfaces: ${CPACK_VELTRANE_LICENSE} has no copyright line or no "
        "permission paragraph")
endif()
file(WRITE "${doc}/copyright"
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: ${CPACK_PACKAGE_NAME}

Files: *
Copyright: ${copyright}
License: Expat
Comment: SPDX calls this licence MIT; the text is the project's LICENSE.

License: Expat
${text}")

foreach(program IN LISTS CPACK_VELTRANE_PROGRAMS)
    execute_process(COMMAND "${CPACK_VELTRANE_STRIP}" --remove-section=.comment
        --remove-section=.note "${root}${CPACK_PACKAGING_INSTALL_PREFIX}/bin/${program}"
        COMMAND_ERROR_IS_FATAL ANY)
endforeach()

# 0755 for folders and programs, 0644 for everything else, owned by root (CPack's archive writer
# names root:root for every entry).
set(directory_mode OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ
    WORLD_EXECUTE)
set(file_mode OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
file(GLOB_RECURSE entries LIST_DIRECTORIES true "${root}/*")
foreach(entry IN LISTS entries)
    cmake_path(GET entry PARENT_PATH parent)
    if(IS_DIRECTORY "${entry}" OR parent STREQUAL "${root}${CPACK_PACKAGING_INSTALL_PREFIX}/bin")
        file(CHMOD "${entry}" PERMISSIONS ${directory_mode})
    else()
        file(CHMOD "${entry}" PERMISSIONS ${file_mode})
    endif()
endforeach()
