// SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
// SPDX-License-Identifier: MIT

#pragma once

// A test program's windows get from Qt's Wayland plugin the buffers a user's program gets, and no
// other. Qt 6.10's plugin, in a program that QTest runs (QTest::qExec sets QT_QTESTLIB_RUNNING),
// commits a buffer of its own after every expose event that attached no new one
// (QtWaylandClient::QWaylandWindow::sendExposeEvent, the branch under that variable, there for
// Qt's own tests of bare QWindows): a transparent buffer of the window's size in logical pixels,
// at a buffer scale of 1. A widget commits nothing new for an expose when nothing in it changed:
// a window whose frame comes later than the plugin's frame-callback timeout (100 ms; a compositor
// that has just started took about 240 ms for the first) is unexposed, and exposed again when the
// frame comes, and the widget commits its last buffer once more. The plugin does not count that
// commit, and puts its transparent buffer over the picture. On a screen of scale 2 the surface's
// buffer scale is 2, and a buffer of an odd size (the 488 x 583 box-figure window, the 383 x 383
// OpenGL surface of the lit faces) is no whole multiple of it: Weston 16 ends the connection with
// "surface size (488x583) was not an integer multiple of scale (2)". At scale 1 the window goes
// transparent until its next paint. No program outside QTest has the variable, so the plugin never
// does this for a user; the tests go without it from their first window on. Qt 6.8.2 has no such
// branch and 6.11.2 has it (it seems to have come with the plugin's synchronous exposes in 6.10;
// no Debian release has 6.9 or 6.10 to tell), so from 6.9 on. Only the plugin reads the variable.

#include <QGuiApplication>
#include <QLatin1String>
#include <QtGlobal>

namespace userexposes {

// Call in initTestCase: after QTest::qExec has set the variable, before any window is shown (the
// plugin reads it once, at its first expose).
inline void forTheTests()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 9, 0)
    if (QGuiApplication::platformName() == QLatin1String("wayland"))
        qunsetenv("QT_QTESTLIB_RUNNING");
#endif
}

} // namespace userexposes
