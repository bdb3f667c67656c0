// SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QImage>
#include <QPoint>

#include <vector>

// The floor of a rotation step: the painter work alone, with nothing of the program around it.
// One clear of a 486 x 480 raster and the figure's nine polygons, from points projected
// beforehand, with the viewer's pen, brush and fill rule.
class FigureFloor {
public:
    // Projects the poses of one whole turn of "+ Y" steps from the initial pose (this leaves the
    // figure state in the last of them).
    FigureFloor();

    // Clears the raster and draws the next pose in turn.
    void paintNextPose();

    const QImage& raster() const { return m_raster; }

private:
    using Polygons = std::vector<std::vector<QPoint>>;
    std::vector<Polygons> m_poses;
    std::size_t m_next = 0;
    QImage m_raster;
};
