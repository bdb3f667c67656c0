// SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
// SPDX-License-Identifier: MIT

#pragma once

// What both windows' tests on a real desktop platform ask of it: the scale the runner set up,
// which platform it is, and a close the way the window manager closes a window.

#include "closeafterframe.h"

#include <QGuiApplication>
#include <QTest>
#include <QWidget>

// The device pixel ratio the runner sets up: an output scale or QT_SCALE_FACTOR.
inline qreal expectedScale()
{
    return qEnvironmentVariable("EXPECTED_DEVICE_PIXEL_RATIO", "1").toDouble();
}

inline bool onWayland() { return QGuiApplication::platformName() == QLatin1String("wayland"); }

// QWidget::close() on a window goes the window manager's way: the platform window's close, then
// the close event that Qt delivers for the compositor's close request.
inline void closeLikeTheWindowManager(QWidget* window)
{
    if (!window || !window->isVisible())
        return;
    window->close();
    QTRY_VERIFY_WITH_TIMEOUT(!window->isVisible(), CloseAfterFrame::Deadline + 1000);
}
