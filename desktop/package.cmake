# SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
# SPDX-License-Identifier: MIT

# Run by CPack once it has installed the files into its staging folder and before it makes the
# .deb of them: it adds what a Debian binary package carries besides the programs, the changelog
# in Debian's form, compressed as a native package's is, and the licence as a machine-readable
# copyright file. The programs, already stripped of their symbols, lose the notes and the
# compiler's comments too, as dh_strip leaves them.
set(root "${CPACK_TEMPORARY_DIRECTORY}")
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
