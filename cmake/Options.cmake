# SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
# SPDX-License-Identifier: MIT

# Build options that are on only where they can build. Each takes AUTO (the default), ON or OFF:
# AUTO turns it on where everything it needs is found, and says what is missing where not; ON
# asks for it by name and stops the configure, naming the Debian packages to install, when
# anything it needs is missing; OFF leaves it out without looking.
#
#   feature(NAME "what it adds" [GATE OTHER])   GATE: AUTO is off while OTHER is off
#   if(NAME_CHECK)                              whether to look for what it needs
#       feature_need(NAME PACKAGE "what" FOUND)     FOUND: a variable, true when found
#       feature_need_program(NAME VARIABLE PROGRAM PACKAGE)
#       feature_need_modules(NAME MODULE=PACKAGE...)   pkg-config modules
#   endif()
#   feature_decide(NAME)                        NAME becomes ON or OFF
#
# The cache keeps what was asked (AUTO, ON or OFF); NAME itself is a normal variable that
# shadows it, so that if(NAME) reads the decision and CTest's option(BUILD_TESTING) leaves it.
function(feature name doc)
    cmake_parse_arguments(F "" "GATE" "" ${ARGN})
    # A folder configured before these options took three values holds a BOOL of option(), whose
    # ON was the default where a part was found (or always, for BUILD_TESTING) rather than a
    # choice: it is taken as AUTO from now on, and an OFF stays OFF.
    get_property(type CACHE ${name} PROPERTY TYPE)
    if(type STREQUAL "BOOL")
        set_property(CACHE ${name} PROPERTY TYPE STRING)
        if($CACHE{${name}})
            message(STATUS "${name}: the ON of an earlier configure's option is taken as AUTO")
            set_property(CACHE ${name} PROPERTY VALUE AUTO)
        endif()
    endif()
    set(${name} AUTO CACHE STRING "${doc}: AUTO (on where all it needs is found), ON or OFF")
    set_property(CACHE ${name} PROPERTY STRINGS AUTO ON OFF)
    string(TOUPPER "$CACHE{${name}}" asked)
    if(asked STREQUAL "AUTO")
        set(mode AUTO)
        if(F_GATE AND NOT ${F_GATE})
            set(mode OFF)
        endif()
    elseif($CACHE{${name}})
        set(mode ON)
    else()
        set(mode OFF)
    endif()
    set(${name}_MODE ${mode} PARENT_SCOPE)
    if(mode STREQUAL "OFF")
        set(${name}_CHECK OFF PARENT_SCOPE)
    else()
        set(${name}_CHECK ON PARENT_SCOPE)
    endif()
    set(${name}_MISSING "" PARENT_SCOPE)
    set(${name}_PACKAGES "" PARENT_SCOPE)
endfunction()

macro(feature_need name package what found)
    if(NOT ${found})
        list(APPEND ${name}_MISSING "${what} (${package})")
        list(APPEND ${name}_PACKAGES ${package})
    endif()
endmacro()

macro(feature_need_program name variable program package)
    find_program(${variable} NAMES ${program})
    feature_need(${name} ${package} ${program} ${variable})
endmacro()

macro(feature_need_modules name)
    find_package(PkgConfig QUIET)
    foreach(_feature_pair ${ARGN})
        string(REPLACE "=" ";" _feature_pair "${_feature_pair}")
        list(GET _feature_pair 0 _feature_module)
        list(GET _feature_pair 1 _feature_package)
        if(PKG_CONFIG_FOUND)
            pkg_check_modules(_feature_${_feature_module} QUIET ${_feature_module})
            feature_need(${name} ${_feature_package} "pkg-config's ${_feature_module}"
                _feature_${_feature_module}_FOUND)
        else()
            feature_need(${name} pkgconf pkg-config PKG_CONFIG_FOUND)
            feature_need(${name} ${_feature_package} "pkg-config's ${_feature_module}"
                PKG_CONFIG_FOUND)
        endif()
    endforeach()
endmacro()

function(feature_decide name)
    set(value OFF)
    if(${name}_CHECK)
        list(REMOVE_DUPLICATES ${name}_MISSING)
        list(REMOVE_DUPLICATES ${name}_PACKAGES)
        list(JOIN ${name}_MISSING ", " missing)
        list(JOIN ${name}_PACKAGES " " packages)
        set(install "sudo apt-get install --no-install-recommends ${packages}")
        if(${name}_MISSING STREQUAL "")
            set(value ON)
        elseif(${name}_MODE STREQUAL "ON")
            message(FATAL_ERROR "${name} is asked for, but it needs what is missing here: "
                "${missing}. Install what is missing with\n  ${install}\n"
                "(tools/setup.sh deps installs everything), or configure with -D${name}=OFF.")
        else()
            message(STATUS "${name}: off, for want of ${missing}; with `${install}` it turns on")
        endif()
    endif()
    set(${name} ${value} PARENT_SCOPE)
endfunction()
