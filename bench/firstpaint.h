#pragma once

class QWidget;

// For the start-up harnesses: once `widget` has had its first paint and the event loop has come
// round again (so the whole window's first frame has been painted and handed to the display),
// writes the CLOCK_MONOTONIC time in nanoseconds as one line on standard output and quits the
// application. The launcher that started the process reads the line.
void quitAfterFirstPaint(QWidget* widget);

// The same for a frame that has just been handed to the display some other way (a native OpenGL
// window's buffer swap): writes the time and quits once the event loop comes round again.
void quitAfterThisTurn();
