// SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QSurfaceFormat>

// The drawing surface's pixel format: double-buffered RGBA with a depth buffer, nothing else
// asked for, on a compatibility profile so the fixed-function calls of the scene work.
QSurfaceFormat pixelFormat();

// Makes pixelFormat() the default of every surface and context, so the drawing surface and its
// context take it. Call before the QApplication exists.
void SetupPixelFormat();
