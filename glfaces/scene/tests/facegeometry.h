// SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
// SPDX-License-Identifier: MIT

#pragma once

// What the picture should look like, worked out from the cube's geometry alone: a ray through
// each pixel finds the faces it meets, the nearest one decides the colour, and a face's shade is
// its colour times (0.2 ambient + the eye-space normal's z where that is positive), clamped.

#include <QColor>
#include <QImage>
#include <QMatrix4x4>
#include <QString>
#include <QVector3D>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace facegeometry {

struct Face {
    const char* name = nullptr;
    QVector3D centre;
    QVector3D normal;
    QVector3D across; // half-edges from the centre: the face spans centre ± across ± up
    QVector3D up;
    QVector3D colour;
};

enum FaceIndex { Front, Left, Top };

inline const std::array<Face, 3> Faces { {
    { "front", { 0, 0, 1 }, { 0, 0, 1 }, { 1, 0, 0 }, { 0, 1, 0 }, { 1, 0.5f, 0 } },
    { "left", { -1, 0, 0 }, { -1, 0, 0 }, { 0, 0, 1 }, { 0, 1, 0 }, { 1, 0.5f, 1 } },
    { "top", { 0, 1, 0 }, { 0, 1, 0 }, { 1, 0, 0 }, { 0, 0, 1 }, { 1, 1, 0 } },
} };

inline const QColor Background = QColor::fromRgbF(0.5f, 0.5f, 0.7f);

// Eye space from model space: pushed back and down, then the scroll angles over the fixed 50
// degree turn and 20 degree tilt (the rightmost factor acts first).
inline QMatrix4x4 modelView(int angle1, int angle2)
{
    QMatrix4x4 m;
    m.translate(0, -0.5f, -9.5f);
    m.rotate(float(angle1), 0, 1, 0);
    m.rotate(float(angle2), 1, 0, 0);
    m.rotate(20, 1, 0, 0);
    m.rotate(50, 0, 1, 0);
    return m;
}

// The part of a face's colour that the light gives it.
inline float shadeFactor(FaceIndex face, const QMatrix4x4& mv)
{
    const QVector3D n = mv.mapVector(Faces[face].normal);
    return 0.2f + std::max(0.0f, n.z());
}

inline QColor shade(FaceIndex face, const QMatrix4x4& mv)
{
    const QVector3D c = Faces[face].colour * shadeFactor(face, mv);
    return QColor::fromRgbF(std::min(c.x(), 1.0f), std::min(c.y(), 1.0f), std::min(c.z(), 1.0f));
}

// The frustum is ±1 wide at the near plane 3, stretched over the whole image; y grows down.
inline QPointF project(QVector3D model, QSize size, const QMatrix4x4& mv)
{
    const QVector3D e = mv.map(model);
    const float x = 3 * e.x() / -e.z(), y = 3 * e.y() / -e.z();
    return { (x + 1) / 2 * float(size.width()), (1 - y) / 2 * float(size.height()) };
}

struct Hit {
    FaceIndex face;
    float depth;
};

// The faces that the ray through a point of the image meets, nearest first.
inline std::vector<Hit> hits(QPointF pixel, QSize size, const QMatrix4x4& mv)
{
    const QVector3D ray(float(pixel.x() / size.width() * 2 - 1) / 3,
        float(1 - pixel.y() / size.height() * 2) / 3, -1);
    std::vector<Hit> found;
    for (int i = 0; i < int(Faces.size()); ++i) {
        const QVector3D c = mv.map(Faces[i].centre), n = mv.mapVector(Faces[i].normal);
        const float along = QVector3D::dotProduct(ray, n);
        if (std::abs(along) < 1e-6f)
            continue;
        const QVector3D p = ray * (QVector3D::dotProduct(c, n) / along);
        const QVector3D d = p - c;
        if (std::abs(QVector3D::dotProduct(d, mv.mapVector(Faces[i].across))) < 1
            && std::abs(QVector3D::dotProduct(d, mv.mapVector(Faces[i].up))) < 1 && p.z() < 0)
            found.push_back({ FaceIndex(i), -p.z() });
    }
    std::sort(found.begin(), found.end(), [](Hit a, Hit b) { return a.depth < b.depth; });
    return found;
}

inline QColor expectedColour(QPointF pixel, QSize size, const QMatrix4x4& mv)
{
    const std::vector<Hit> found = hits(pixel, size, mv);
    return found.empty() ? Background : shade(found.front().face, mv);
}

// True when every point within a few pixels sees the same faces in the same order, so rounding
// at an edge cannot decide the sample.
inline bool clearOfEdges(QPointF pixel, QSize size, const QMatrix4x4& mv)
{
    const auto order = [&](QPointF p) {
        std::vector<int> faces;
        for (const Hit& h : hits(p, size, mv))
            faces.push_back(h.face);
        return faces;
    };
    const std::vector<int> here = order(pixel);
    for (int dx : { -3, 0, 3 })
        for (int dy : { -3, 0, 3 })
            if (order(pixel + QPointF(dx, dy)) != here)
                return false;
    return true;
}

inline bool close(QColor a, QColor b, int tolerance = 3)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
        && std::abs(a.blue() - b.blue()) <= tolerance;
}

inline QString describe(QColor c)
{
    return QStringLiteral("(%1, %2, %3)").arg(c.red()).arg(c.green()).arg(c.blue());
}

// Compares the image with the geometry at each face's centre and four points halfway to its
// corners, and at the image's corners. Returns how many points were compared; mismatches are
// added to failures.
inline int compareSamples(const QImage& image, int angle1, int angle2, QStringList* failures)
{
    const QMatrix4x4 mv = modelView(angle1, angle2);
    const QSize size = image.size();
    std::vector<QPointF> points { { 2, 2 }, { size.width() - 3.0, 2 }, { 2, size.height() - 3.0 },
        { size.width() - 3.0, size.height() - 3.0 } };
    for (const Face& face : Faces)
        for (float a : { 0.0f, -0.5f, 0.5f })
            for (float u : { 0.0f, -0.5f, 0.5f })
                if ((a == 0) == (u == 0))
                    points.push_back(
                        project(face.centre + a * face.across + u * face.up, size, mv));
    int compared = 0;
    for (QPointF p : points) {
        if (!QRectF(QPointF(0, 0), size).contains(p) || !clearOfEdges(p, size, mv))
            continue;
        ++compared;
        const QColor want = expectedColour(p, size, mv);
        const QColor got = image.pixelColor(int(std::floor(p.x())), int(std::floor(p.y())));
        if (!close(got, want))
            failures->append(QStringLiteral("at (%1, %2): %3, expected %4")
                    .arg(p.x(), 0, 'f', 1)
                    .arg(p.y(), 0, 'f', 1)
                    .arg(describe(got), describe(want)));
    }
    return compared;
}

} // namespace facegeometry
