// SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
// SPDX-License-Identifier: MIT

#pragma once

// The desktop's scale for the scaling runs under Wine: the build sets Windows' LogPixels in the
// run's own prefix before the program starts and passes the same DPI as LOGPIXELS, so a test
// knows what the screen must say.

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

namespace logpixels {

// The scale the run was given, checked against the screen Qt found; a failed check fails the
// calling test function (QTest::currentTestFailed()).
inline void takeScale(qreal& scale)
{
    const int logPixels = qEnvironmentVariableIntValue("LOGPIXELS");
    QVERIFY2(logPixels > 96, "LOGPIXELS gives the desktop's DPI, which the build set");
    scale = logPixels / 96.0;
    qInfo("LogPixels %d: scale %g", logPixels, scale);
    QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(), scale);
}

} // namespace logpixels
