// SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
// SPDX-License-Identifier: MIT

#pragma once

#include <functional>

// The lit scene: three faces of a cube two units wide, seen through a fixed perspective camera.
// Every routine issues OpenGL 1.1 calls on the current context, so the caller makes the
// drawing surface's context current first.

// The state set once after the context is made: the grey-blue clear colour, then lighting,
// light 0, the depth test and colour-tracking material. Everything else keeps its default.
void InitGLState();

// The camera: a square frustum and the viewing transform that pushes the cube 9.5 units away and
// half a unit down. Ends by asking for a repaint through requestRepaint.
void ResetCamera(const std::function<void()>& requestRepaint);

// Clears the picture and draws the three faces turned by angle1 degrees about the vertical axis
// and angle2 degrees about the horizontal axis, over the fixed turn of 50 and tilt of 20 degrees.
// The model-view matrix is left as the camera set it, so every paint starts from the camera.
void PaintScene(int angle1, int angle2);
