// SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
// SPDX-License-Identifier: MIT

#include "pixelformat.h"

QSurfaceFormat pixelFormat()
{
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
    // A minimum of one bit: the system picks the depth, and its choice always has a depth buffer.
    format.setDepthBufferSize(1);
    return format;
}

void SetupPixelFormat() { QSurfaceFormat::setDefaultFormat(pixelFormat()); }
