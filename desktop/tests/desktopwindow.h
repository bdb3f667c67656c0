// SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
// SPDX-License-Identifier: MIT

#pragma once

// What both windows' tests on a real desktop platform ask of it: the scale the runner set up,
// which platform it is, and a close the way the window manager closes a window.

#include "closeafterframe.h"
#include "framewatch.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTest>
#include <QWidget>

#include <functional>
#include <memory>

// The device pixel ratio the runner sets up: an output scale or QT_SCALE_FACTOR.
inline qreal expectedScale()
{
    return qEnvironmentVariable("EXPECTED_DEVICE_PIXEL_RATIO", "1").toDouble();
}

inline bool onWayland() { return QGuiApplication::platformName() == QLatin1String("wayland"); }

// A close the window manager's way: the platform window's close, then the close event that Qt
// delivers for the compositor's close request. On Wayland the window stays until its frames are
// in, and none of its frame callbacks may be in flight when it goes; unless the close took the
// whole of CloseAfterFrame::Deadline, the compositor not having answered its frames by then (held
// up for seconds, as on a loaded, emulated machine). What goes in flight then is the deadline's:
// the close says so, and tells the caller, who may try again, through atDeadline.
inline void closeLikeTheWindowManager(QWidget* window, bool* atDeadline = nullptr)
{
    if (atDeadline)
        *atDeadline = false;
    if (!window || !window->isVisible())
        return;
    const int inFlightBefore = framewatch::counts().inFlight;
    QElapsedTimer took;
    took.start();
    window->close();
    if (onWayland())
        QVERIFY2(window->isVisible(), "the window went before its last frames were in");
    QTRY_VERIFY_WITH_TIMEOUT(!window->isVisible(), CloseAfterFrame::Deadline + 1000);
    const int leftInFlight = framewatch::counts().inFlight - inFlightBefore;
    if (took.elapsed() < CloseAfterFrame::Deadline) {
        QCOMPARE(leftInFlight, 0);
        return;
    }
    qInfo("the compositor answered none of the close's frames in %d ms; the close went at its "
          "deadline, with %d frame callbacks in flight",
        CloseAfterFrame::Deadline, leftInFlight);
    if (atDeadline)
        *atDeadline = true;
}

// Runs a scenario that ends in the close of the form, which closes as above, until the close goes
// before its deadline: five times at most, the form made anew by reopen before each new try.
template <typename Form>
void untilClosedInTime(const std::unique_ptr<Form>& form, const std::function<void()>& scenario,
    const std::function<void()>& reopen)
{
    constexpr int Attempts = 5;
    for (int attempt = 1;; ++attempt) {
        scenario();
        if (QTest::currentTestFailed())
            return;
        bool atDeadline = false;
        closeLikeTheWindowManager(form.get(), &atDeadline);
        if (QTest::currentTestFailed() || !atDeadline)
            return;
        QVERIFY2(attempt < Attempts, "the compositor was late with the frames of every close");
        reopen();
        if (QTest::currentTestFailed())
            return;
    }
}
