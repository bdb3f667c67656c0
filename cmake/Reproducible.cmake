# SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
# SPDX-License-Identifier: MIT

# The same commit gives the same programs and the same package, in whatever folder, at whatever
# time and by whichever user it is built.
#
# The folders: the compiler writes the source and build folders' paths into what it makes (the
# debug info, and __FILE__ wherever a macro takes it), so both are named "." there. GCC splits the
# option at its first '=', so a folder whose path holds one cannot be mapped and keeps its name.
include(CheckCXXCompilerFlag)
check_cxx_compiler_flag(-ffile-prefix-map=/a=. HAVE_FILE_PREFIX_MAP)
if(HAVE_FILE_PREFIX_MAP)
    # The build folder last: the compiler tries the last mapping first, and a build folder inside
    # the sources (build/) is then "." rather than "./build".
    foreach(dir IN ITEMS "${CMAKE_SOURCE_DIR}" "${CMAKE_BINARY_DIR}")
        if(NOT dir MATCHES "=")
            add_compile_options("-ffile-prefix-map=${dir}=.")
        endif()
    endforeach()
endif()

# The time: tools/source-date-epoch's, asked at every build, so that a new commit gives its own
# without configuring again. The file changes only when the time does, and only what reads it
# (the translations' resources, the package) is made again. The targets that stamp a time take it
# from SOURCE_DATE_EPOCH_FILE and depend on source_date_epoch.
set(SOURCE_DATE_EPOCH_FILE ${CMAKE_BINARY_DIR}/source-date-epoch)
add_custom_target(source_date_epoch
    COMMAND ${CMAKE_COMMAND} -DTOOL=${CMAKE_SOURCE_DIR}/tools/source-date-epoch
    -DOUTPUT=${SOURCE_DATE_EPOCH_FILE} -P ${CMAKE_CURRENT_LIST_DIR}/SourceDateEpoch.cmake
    BYPRODUCTS ${SOURCE_DATE_EPOCH_FILE} VERBATIM)
