// SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
// SPDX-License-Identifier: MIT

#include "figurefloor.h"

#include "figure.h"

#include <QPainter>

#include <array>

namespace {

constexpr int SurfaceWidth = 486;
constexpr int SurfaceHeight = 480;

} // namespace

FigureFloor::FigureFloor()
    : m_raster(SurfaceWidth, SurfaceHeight, QImage::Format_RGB32)
{
    // The polygons in drawing order: the two antenna strokes out and back, then the head, neck,
    // torso, arms and legs, each box as one closed path along its twelve edges.
    constexpr std::array<int, 19> box = { 0, 1, 2, 3, 0, 4, 7, 3, 2, 1, 5, 6, 2, 6, 7, 4, 5, 4, 0 };
    constexpr std::array<int, 19> torso
        = { 0, 1, 2, 3, 7, 6, 2, 1, 5, 6, 7, 4, 5, 1, 0, 4, 7, 3, 0 };
    const auto at = [](int i) {
        return QPoint(SurfaceWidth / 2 - 50 + ScreenX[i], SurfaceHeight / 2 + 50 - ScreenY[i]);
    };

    LoadInitialPose();
    ProjectAll(FigureVertexCount);
    for (int step = 0; step < 63; ++step) { // 63 steps of 0.1 radian: one whole turn
        TurnFigure(Axis::Y, -0.1);
        Polygons polygons;
        for (int base : { 56, 58 })
            polygons.push_back({ at(base), at(base + 1), at(base) });
        for (int k : { 2, 1, 0, 5, 6, 3, 4 }) {
            std::vector<QPoint> points;
            for (int corner : k == 0 ? torso : box)
                points.push_back(at(8 * k + corner));
            polygons.push_back(points);
        }
        m_poses.push_back(polygons);
    }
    m_raster.fill(Qt::white);
}

void FigureFloor::paintNextPose()
{
    QPainter painter(&m_raster);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(QColor(255, 255, 255), 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(QColor(0, 128, 128));
    painter.drawRect(QRect(0, 0, 1399, 1399));
    for (const std::vector<QPoint>& polygon : m_poses[m_next])
        painter.drawPolygon(polygon.data(), int(polygon.size()), Qt::OddEvenFill);
    m_next = (m_next + 1) % m_poses.size();
}
