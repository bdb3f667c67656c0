// SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
// SPDX-License-Identifier: MIT

#pragma once

class Surface;

// Paints the whole surface with the brush, leaving a one-pixel line in the pen colour along its
// top and left edges, and schedules a repaint of the drawing area.
void ClearSurface(Surface& surface);

// Draws the projected figure (ScreenX / ScreenY) onto the surface without clearing it first and
// without scheduling a repaint.
void DrawFigure(Surface& surface);
