# SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
# SPDX-License-Identifier: MIT

# cmake -DTOOL=tools/source-date-epoch -DOUTPUT=FILE -P SourceDateEpoch.cmake
#   writes the build's time into FILE, and leaves FILE as it is (its time too) where the time is
#   the same.
# cmake -DEPOCH_FILE=FILE -P SourceDateEpoch.cmake -- COMMAND [ARG...]
#   runs COMMAND with SOURCE_DATE_EPOCH set to FILE's time, and fails as it fails.
if(DEFINED TOOL)
    execute_process(COMMAND ${TOOL} OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE
        COMMAND_ERROR_IS_FATAL ANY)
    file(WRITE ${OUTPUT}.new "${epoch}\n")
    file(COPY_FILE ${OUTPUT}.new ${OUTPUT} ONLY_IF_DIFFERENT)
    file(REMOVE ${OUTPUT}.new)
    return()
endif()
file(STRINGS ${EPOCH_FILE} epoch LIMIT_COUNT 1)
set(ENV{SOURCE_DATE_EPOCH} "${epoch}")
set(command "")
set(started FALSE)
foreach(i RANGE 1 ${CMAKE_ARGC})
    if(started AND i LESS CMAKE_ARGC)
        list(APPEND command "${CMAKE_ARGV${i}}")
    elseif(CMAKE_ARGV${i} STREQUAL "--")
        set(started TRUE)
    endif()
endforeach()
execute_process(COMMAND ${command} COMMAND_ERROR_IS_FATAL ANY)
