// SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
// SPDX-License-Identifier: MIT

#pragma once

#include "figure.h"
#include "renderer.h"
#include "surface.h"

#include <QImage>

// The picture of the initial pose, drawn on a 486 x 480 surface of its own with the window's
// colours: what the drawing area must show after a reset.
inline QImage initialPicture()
{
    Surface surface;
    surface.resize(486, 480);
    surface.SetBrushColour(QColor(0, 128, 128));
    surface.SetPenColour(QColor(255, 255, 255));
    ClearSurface(surface);
    LoadInitialPose();
    ProjectAll(FigureVertexCount);
    DrawFigure(surface);
    return surface.canvas().copy();
}
