# SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
# SPDX-License-Identifier: MIT

# Read by CPack before it makes anything: a package goes out only with its publisher named as
# its maintainer, never with a made-up one.
if(NOT CPACK_DEBIAN_PACKAGE_MAINTAINER MATCHES "^[^<>@]*[^<>@ ] <[^<>@ ]+@[^<>@ ]+>$")
    message(FATAL_ERROR "veltrane-glfaces: the package needs its publisher as its maintainer; "
        "configure the build with -DPACKAGE_MAINTAINER=\"Name <address>\" "
        "(now: \"${CPACK_DEBIAN_PACKAGE_MAINTAINER}\")")
endif()
