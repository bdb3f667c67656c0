// SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
// SPDX-License-Identifier: MIT

#include "testguard.h"

// Under Wine, Qt for Windows passes on what Wine has not implemented, which Windows itself never
// answers so.
QStringList testguard::platformNotices()
{
    return {
        // Wine gives its screen no monitor device interface to open: Qt then goes without the
        // monitor's name from it and takes the display's (qt.qpa.screen).
        QStringLiteral(R"("Unable to open monitor interface to )"),
        // Wine has no EnableNonClientDpiScaling: a window's frame is not scaled with the density
        // of its screen, which under Wine is always 1.
        QStringLiteral(R"(EnableNonClientDpiScaling\(\) failed for HWND )"),
    };
}
