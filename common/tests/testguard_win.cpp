// SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
// SPDX-License-Identifier: MIT

#include "testguard.h"

// What Qt for Windows says of its own accord. (Wine's words through Qt, on the monitor interface
// and EnableNonClientDpiScaling, come as the application starts, before the first test function,
// and in the programs' own output, which the tests that start them read: no guard sees them.)
QStringList testguard::platformNotices()
{
    return {
        // Qt's Windows platform gives a native child window the focus when it is clicked, without
        // asking whether it takes any; glfaces's drawing surface takes none, so that a click on
        // the picture leaves the focus on the scroll bar, and QWindow::requestActivate() says so
        // as it refuses. The focus stays where it was, as the window test checks.
        QStringLiteral(R"(requestActivate\(\) called for  GLSurface\(0x[0-9a-f]+\)  which has )"
                       R"(Qt::WindowDoesNotAcceptFocus set\.$)"),
    };
}
