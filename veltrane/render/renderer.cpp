// SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
// SPDX-License-Identifier: MIT

#include "renderer.h"

#include "figure.h"
#include "surface.h"

#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QPointF>

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

namespace {

// Each box is one closed 19-point path along all twelve edges; under the even-odd rule the
// edges passed twice cancel, so the fill covers a hexagon of the box's outline.
constexpr std::array<int, 19> BoxPath = { 0, 1, 2, 3, 0, 4, 7, 3, 2, 1, 5, 6, 2, 6, 7, 4, 5, 4, 0 };
constexpr std::array<int, 19> TorsoPath
    = { 0, 1, 2, 3, 7, 6, 2, 1, 5, 6, 7, 4, 5, 1, 0, 4, 7, 3, 0 };

// Each polygon's fill hides the lines of those drawn before it, so the order decides what shows.
constexpr int DrawOrder[] = { 2, 1, 0, 5, 6, 3, 4 }; // head, neck, torso, arms, legs

// The surface's raster in device pixels. A line is drawn a whole number of device pixels wide,
// one below a ratio of 2 and the ratio's whole part from there, and every point is put on the
// device-pixel grid, so that each line keeps one weight along its whole length at any ratio,
// whole or fractional. Logical pixel x is drawn by the run of the line's width whose centre is
// the device pixel nearest the centre of that logical pixel.
class DeviceGrid {
public:
    explicit DeviceGrid(const QImage& raster)
        : m_ratio(raster.devicePixelRatio())
        , m_lineWidth(std::max(1, int(std::floor(m_ratio + Slack))))
    {
        // Qt's one-pixel lines fall on the pixels right of and below their points; wider ones
        // are centred on them.
        m_offset = m_lineWidth == 1 ? 0 : m_lineWidth / 2.0;
    }

    int lineWidth() const { return m_lineWidth; }

    QPointF operator()(QPoint logical) const
    {
        return { place(logical.x()) + m_offset, place(logical.y()) + m_offset };
    }

private:
    // The first device pixel of the run that draws logical pixel x.
    double place(int x) const
    {
        return std::floor(((x + 0.5) * m_ratio) - (m_lineWidth / 2.0) + 0.5 + Slack);
    }

    // Ratios such as 1.1 are not exact in binary; a whole product must not round down below
    // itself.
    static constexpr double Slack = 1e-9;
    double m_ratio;
    int m_lineWidth;
    double m_offset;
};

// The raster's pixels addressed one to one, whatever its device-pixel ratio: the painter then
// works in device pixels and the grid above places every point.
QImage devicePixels(QImage& raster)
{
    return QImage(
        raster.bits(), raster.width(), raster.height(), raster.bytesPerLine(), raster.format());
}

QPainter& prepare(QPainter& painter, const Surface& surface, const DeviceGrid& grid)
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(
        QPen(surface.penColour(), grid.lineWidth(), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(surface.brushColour());
    return painter;
}

} // namespace

void ClearSurface(Surface& surface)
{
    {
        QImage& raster = surface.canvas();
        const DeviceGrid grid(raster);
        QImage pixels = devicePixels(raster);
        QPainter painter(&pixels);
        // The rectangle from (0, 0) to (1400, 1400), right and bottom edges excluded, is larger
        // than any surface: only its top and left outline falls inside.
        prepare(painter, surface, grid).drawRect(QRectF(grid({ 0, 0 }), grid({ 1399, 1399 })));
    }
    surface.markChanged();
}

void DrawFigure(Surface& surface)
{
    // Model (0, 0) sits 50 pixels left of and 50 below the area's centre; screen y grows down.
    const int ox = surface.width() / 2 - 50;
    const int oy = surface.height() / 2 + 50;
    QImage& raster = surface.canvas();
    const DeviceGrid grid(raster);
    const auto screenPoint = [&](int i) { return grid(QPoint(ox + ScreenX[i], oy - ScreenY[i])); };

    QImage pixels = devicePixels(raster);
    QPainter painter(&pixels);
    prepare(painter, surface, grid);
    const auto draw = [&](std::span<const QPointF> points) {
        painter.drawPolygon(points.data(), int(points.size()), Qt::OddEvenFill);
    };

    // The antenna strokes go out and back: a line with no area to fill.
    for (int base : { 56, 58 }) {
        const QPointF stroke[] = { screenPoint(base), screenPoint(base + 1), screenPoint(base) };
        draw(stroke);
    }
    for (int box : DrawOrder) {
        const auto& path = box == 0 ? TorsoPath : BoxPath;
        std::array<QPointF, 19> points;
        for (std::size_t p = 0; p < path.size(); ++p)
            points[p] = screenPoint(8 * box + path[p]);
        draw(points);
    }
}
