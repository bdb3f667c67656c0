#pragma once

#include <QString>
#include <QSurfaceFormat>

// The drawing surface's pixel format: double-buffered RGBA with a depth buffer, nothing else
// asked for, on a compatibility profile so the fixed-function calls of the scene work.
QSurfaceFormat pixelFormat();

// Makes pixelFormat() the default of every surface and context. Call before the QApplication
// exists, so the widget's surface and the compositor's context agree from the start.
void SetupPixelFormat();

// Why a context made with the given format cannot draw the scene, or an empty string when it can.
// Qt's own notices of the attempt are kept out of the log; the answer says what went wrong.
QString openGLProblem(const QSurfaceFormat& format = QSurfaceFormat::defaultFormat());
