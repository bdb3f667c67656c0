// SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
// SPDX-License-Identifier: MIT

#include "renderer.h"

#include "figure.h"
#include "surface.h"

#include <QPainter>
#include <QPoint>

#include <array>
#include <span>

namespace {

// Each box is one closed 19-point path along all twelve edges; under the even-odd rule the
// edges passed twice cancel, so the fill covers a hexagon of the box's outline.
constexpr std::array<int, 19> BoxPath = { 0, 1, 2, 3, 0, 4, 7, 3, 2, 1, 5, 6, 2, 6, 7, 4, 5, 4, 0 };
constexpr std::array<int, 19> TorsoPath
    = { 0, 1, 2, 3, 7, 6, 2, 1, 5, 6, 7, 4, 5, 1, 0, 4, 7, 3, 0 };

// Each polygon's fill hides the lines of those drawn before it, so the order decides what shows.
constexpr int DrawOrder[] = { 2, 1, 0, 5, 6, 3, 4 }; // head, neck, torso, arms, legs

QPainter& prepare(QPainter& painter, const Surface& surface)
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    // At a ratio of 1 a one-pixel line through a point covers that point's pixel. On a denser
    // screen the pen is one logical pixel wide, scaled like everything else; centred on the
    // middle of the logical pixel it covers that pixel's device pixels exactly, so the picture
    // keeps the same geometry, drawn at the screen's resolution.
    if (painter.device()->devicePixelRatioF() != 1)
        painter.translate(0.5, 0.5);
    painter.setPen(QPen(surface.penColour(), 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(surface.brushColour());
    return painter;
}

} // namespace

void ClearSurface(Surface& surface)
{
    {
        QPainter painter(&surface.canvas());
        // The rectangle from (0, 0) to (1400, 1400), right and bottom edges excluded, is larger
        // than any surface: only its top and left outline falls inside.
        prepare(painter, surface).drawRect(QRect(0, 0, 1399, 1399));
    }
    surface.markChanged();
}

void DrawFigure(Surface& surface)
{
    // Model (0, 0) sits 50 pixels left of and 50 below the area's centre; screen y grows down.
    const int ox = surface.width() / 2 - 50;
    const int oy = surface.height() / 2 + 50;
    const auto screenPoint = [&](int i) { return QPoint(ox + ScreenX[i], oy - ScreenY[i]); };

    QPainter painter(&surface.canvas());
    prepare(painter, surface);
    const auto draw = [&](std::span<const QPoint> points) {
        painter.drawPolygon(points.data(), int(points.size()), Qt::OddEvenFill);
    };

    // The antenna strokes go out and back: a line with no area to fill.
    for (int base : { 56, 58 }) {
        const QPoint stroke[] = { screenPoint(base), screenPoint(base + 1), screenPoint(base) };
        draw(stroke);
    }
    for (int box : DrawOrder) {
        const auto& path = box == 0 ? TorsoPath : BoxPath;
        std::array<QPoint, 19> points;
        for (std::size_t p = 0; p < path.size(); ++p)
            points[p] = screenPoint(8 * box + path[p]);
        draw(points);
    }
}
