# SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
# SPDX-License-Identifier: MIT

# Run by CPack once it has made the .deb and before it puts it in its output folder. CPack's
# archive writer gives each member of the .deb's ar container (debian-binary, control.tar.gz,
# data.tar.gz) the mode of the file it wrote it from, which the umask of who builds made: each is
# set to 0644 here, as dpkg-deb writes them. Then SHA256SUMS, in sha256sum's form
# ("HASH  NAME", one package a line), goes into the output folder beside the packages, for
# `sha256sum -c --ignore-missing SHA256SUMS` where they are downloaded.

# ar: "!<arch>\n", then each member a 60-byte header of fixed-width text fields (the name in 16,
# the time in 12, owner and group in 6 each, the mode in octal in 8, the size in 10, "`\n"), its
# data, and a byte of padding after data of odd length.
set(mode "100644  ")
set(patch "${CPACK_TOPLEVEL_DIRECTORY}/ar-mode")
file(WRITE "${patch}" "${mode}")
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    file(SIZE "${package}" size)
    file(READ "${package}" magic LIMIT 8)
    if(NOT magic STREQUAL "!<arch>\n")
        message(FATAL_ERROR "veltrane-glfaces: ${package} is not an ar archive")
    endif()
    set(offset 8)
    while(offset LESS size)
        file(READ "${package}" header OFFSET ${offset} LIMIT 60)
        string(SUBSTRING "${header}" 40 8 member_mode)
        string(SUBSTRING "${header}" 48 10 member_size)
        string(SUBSTRING "${header}" 58 2 end)
        string(STRIP "${member_size}" member_size)
        if(NOT end STREQUAL "`\n" OR NOT member_size MATCHES "^[0-9]+$")
            message(FATAL_ERROR "veltrane-glfaces: ${package} has no ar member header at byte "
                "${offset}")
        endif()
        if(NOT member_mode STREQUAL mode)
            math(EXPR at "${offset} + 40")
            execute_process(COMMAND dd "of=${package}" bs=1 seek=${at} conv=notrunc status=none
                INPUT_FILE "${patch}" COMMAND_ERROR_IS_FATAL ANY)
        endif()
        math(EXPR offset "${offset} + 60 + ${member_size} + ${member_size} % 2")
    endwhile()
endforeach()
file(REMOVE "${patch}")

set(sums "")
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    file(SHA256 "${package}" hash)
    cmake_path(GET package FILENAME name)
    string(APPEND sums "${hash}  ${name}\n")
endforeach()
file(WRITE "${CPACK_OUTPUT_FILE_PREFIX}/SHA256SUMS" "${sums}")
file(CHMOD "${CPACK_OUTPUT_FILE_PREFIX}/SHA256SUMS" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ
    WORLD_READ)
