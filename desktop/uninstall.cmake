# SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
# SPDX-License-Identifier: MIT

# Removes from PREFIX what `cmake --install BUILD --prefix PREFIX` puts there: the install rules
# run once more into a scratch folder, and each file they write there is removed from PREFIX.
# The build's install_manifest.txt, which every install rewrites, is kept as it was.
#   cmake -DBUILD=build-folder -DPREFIX=install-prefix -P uninstall.cmake
if(NOT BUILD OR NOT PREFIX)
    message(FATAL_ERROR "uninstall.cmake needs -DBUILD=... and -DPREFIX=...")
endif()
set(stage "${BUILD}/uninstall-stage")
set(manifest "${BUILD}/install_manifest.txt")
file(REMOVE_RECURSE "${stage}")
if(EXISTS "${manifest}")
    file(RENAME "${manifest}" "${manifest}.kept")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${stage}"
    RESULT_VARIABLE result OUTPUT_QUIET)
# What the rules wrote, as the install's own manifest lists it: read as text, not found by a
# pattern, which would take the brackets or stars of the build folder's path for wildcards.
set(files "")
if(EXISTS "${manifest}")
    file(STRINGS "${manifest}" installed ENCODING UTF-8)
    string(LENGTH "${stage}/" stage_length)
    foreach(path IN LISTS installed)
        string(SUBSTRING "${path}" 0 ${stage_length} head)
        if(head STREQUAL "${stage}/")
            string(SUBSTRING "${path}" ${stage_length} -1 file)
            list(APPEND files "${file}")
        endif()
    endforeach()
endif()
file(REMOVE "${manifest}")
if(EXISTS "${manifest}.kept")
    file(RENAME "${manifest}.kept" "${manifest}")
endif()
file(REMOVE_RECURSE "${stage}")
if(NOT result EQUAL 0)
    message(FATAL_ERROR "uninstall: the install rules failed (${result})")
endif()

foreach(file IN LISTS files)
    if(EXISTS "${PREFIX}/${file}" OR IS_SYMLINK "${PREFIX}/${file}")
        message(STATUS "Removing ${PREFIX}/${file}")
        file(REMOVE "${PREFIX}/${file}")
    endif()
endforeach()
