// SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
// SPDX-License-Identifier: MIT

#pragma once

// The initial pose's picture on the 486 x 480 drawing area at a device-pixel ratio, whole or
// fractional, checked against the figure's geometry: where each logical pixel lies in device
// pixels, the weight of the lines, the geometry's points, and the picture at 1 scaled. Each check
// gives the faults it found, empty when there are none.
#include "figure.h"
#include "pixels.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace scaledfigure {

inline const QColor Teal(0, 128, 128);
inline const QColor White(255, 255, 255);
inline const QSize AreaSize(486, 480);

// Model (0, 0, 0) is drawn at logical (193, 290) on the 486 x 480 area; depth recedes along 45
// radians at a quarter scale.
inline QPoint screenPoint(int vertex) { return { 193 + ScreenX[vertex], 290 - ScreenY[vertex] }; }
inline QPoint screenOf(double x, double y, double z)
{
    const double t = z / 4;
    return { 193 + int(std::nearbyint(x + (std::cos(45.0) * t))),
        290 - int(std::nearbyint(y + (std::sin(45.0) * t))) };
}

// The width of a line in device pixels: one below a ratio of 2, the ratio's whole part above.
inline int lineWidth(qreal ratio) { return std::max(1, int(std::floor(ratio))); }

// The device pixels [first, last] that logical pixels [from, to] cover at a ratio.
struct Span {
    int first, last;
};
inline Span devicePixels(int from, int to, qreal ratio)
{
    return { int(std::floor(from * ratio)), int(std::ceil((to + 1) * ratio)) - 1 };
}
inline QRect devicePixels(QPoint logical, qreal ratio)
{
    const Span x = devicePixels(logical.x(), logical.x(), ratio);
    const Span y = devicePixels(logical.y(), logical.y(), ratio);
    return QRect(QPoint(x.first, y.first), QPoint(x.last, y.last));
}

// The first few faults, for a failure's message.
inline QString firstFaults(const QStringList& faults) { return faults.mid(0, 5).join("; "); }

inline QString at(QPoint p) { return QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y()); }

// Sharp lines: no pixel is a blend of the two colours.
inline QStringList blendFaults(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c != Teal && c != White)
                return { at({ x, y }) + " is " + c.name() };
        }
    return {};
}

// Stretches of vertical and horizontal lines, in logical pixels, clear of other lines: every
// device row (or column) crossing one holds one run of white of the line's width, inside the
// device pixels of the line's logical pixel.
inline QStringList straightLineFaults(const QImage& image, qreal ratio)
{
    const struct {
        const char* name = nullptr;
        QPoint from, to;
    } lines[] = {
        // The torso's front left edge, from vertex 3 down to vertex 0.
        { "torso front edge", { 193, 175 }, { 193, 280 } },
        // The torso's bottom front edge, from vertex 0 to vertex 4.
        { "torso bottom edge", { 196, 290 }, { 210, 290 } },
        // The lines that clearing leaves along the top and left edges of the area.
        { "top edge", { 300, 0 }, { 480, 0 } },
        { "left edge", { 0, 5 }, { 0, 470 } },
    };
    const int width = lineWidth(ratio);
    QStringList faults;
    for (const auto& line : lines) {
        const bool vertical = line.from.x() == line.to.x();
        // Along the line, and across it: where the logical line lies in device pixels.
        const Span along = vertical ? devicePixels(line.from.y(), line.to.y(), ratio)
                                    : devicePixels(line.from.x(), line.to.x(), ratio);
        const int position = vertical ? line.from.x() : line.from.y();
        const Span across = devicePixels(position, position, ratio);
        const auto white = [&](int a, int c) {
            return c >= 0 && image.pixelColor(vertical ? QPoint(c, a) : QPoint(a, c)) == White;
        };
        for (int a = along.first; a <= along.last; ++a) {
            int first = across.first - 1;
            while (first <= across.last + 1 && !white(a, first))
                ++first;
            int last = first;
            while (white(a, last + 1))
                ++last;
            const QString where = QStringLiteral("%1, at %2 %3: white %4..%5")
                                      .arg(line.name)
                                      .arg(vertical ? "row" : "column")
                                      .arg(a)
                                      .arg(first)
                                      .arg(last);
            if (first > across.last)
                faults.append(where + ", no line");
            else if (first < across.first || last > across.last || last - first + 1 != width)
                faults.append(where);
        }
    }
    return faults;
}

// The antenna stroke from vertex 56 to vertex 57 runs 35 logical pixels left over 40 up. Its
// centre line in device pixels runs from the centre of 56's logical pixel, scaled, to that of
// 57's. Every device row along it is crossed by one run of white where that line crosses the
// row: one pixel for a one-pixel line this steep, and for a wider pen its width or one more.
inline QStringList slantedLineFaults(const QImage& image, qreal ratio)
{
    const int width = lineWidth(ratio);
    const QPointF foot = (QPointF(screenPoint(56)) + QPointF(0.5, 0.5)) * ratio;
    const QPointF tip = (QPointF(screenPoint(57)) + QPointF(0.5, 0.5)) * ratio;
    if (screenPoint(57) != QPoint(200, 29))
        return { "vertex 57 is at " + at(screenPoint(57)) + ", not (200, 29)" };
    QStringList faults;
    // Below logical row 59 the head, drawn later, covers the stroke.
    const int firstRow = int(std::ceil(tip.y() + (2 * ratio)));
    const int lastRow = int(std::floor(57 * ratio));
    for (int y = firstRow; y <= lastRow; ++y) {
        const double centre
            = tip.x() + ((y + 0.5 - tip.y()) * (foot.x() - tip.x()) / (foot.y() - tip.y()));
        int left = int(std::floor(centre)) - 2;
        while (left <= int(centre) + 2 && image.pixelColor(left, y) != White)
            ++left;
        int right = left;
        while (image.pixelColor(right + 1, y) == White)
            ++right;
        const QString where = QStringLiteral("row %1, centre %2: white %3..%4")
                                  .arg(y)
                                  .arg(centre)
                                  .arg(left)
                                  .arg(right);
        const int run = right - left + 1;
        if (left > int(centre) + 2)
            faults.append(where + ", no line");
        else if (!(width == 1 ? run == 1 : run == width || run == width + 1)
            || std::abs(((left + right + 1) / 2.0) - centre) > 1.0)
            faults.append(where);
    }
    return faults;
}

// Points where the geometry puts a line or the inside of a fill, in logical pixels.
struct GeometryPoint {
    const char* name = nullptr;
    QPoint logical;
    bool onLine = false; // on a line, or inside a fill
};
inline const GeometryPoint GeometryPoints[] = {
    { "torso corner 0", { 193, 290 }, true },
    { "torso corner 6", { 306, 119 }, true },
    { "antenna tip 57", { 200, 29 }, true },
    { "arm end 52", { 428, 163 }, true },
    { "leg bottom 26", { 222, 406 }, true },
    { "torso front", screenOf(50, 75, 0), false },
    { "head front", screenOf(50, 190, 0), false },
    { "arm front", screenOf(170, 130, 35), false },
    { "background", { 60, 60 }, false },
};

// A point of the geometry: some white among its device pixels where it is on a line, all of them
// teal where it is inside a fill.
inline QString pointFault(const QImage& image, QPoint logical, bool onLine, qreal ratio)
{
    const QRect pixels = devicePixels(logical, ratio);
    const bool right
        = onLine ? pixels::anyOf(image, pixels, White) : pixels::allOf(image, pixels, Teal);
    return right ? QString() : at(pixels.topLeft());
}

// The picture against the same figure at 1, itself checked against the geometry by the renderer's
// own test. Scaled by the ratio, the two pictures have their lines in the same places: no line is
// missing, doubled or displaced, at any ratio. Near means within two logical pixels: where the
// fill of a later box cuts an earlier line along an edge that is nearly parallel to it, a shift
// of the edge by a fraction of a pixel moves the cut along the line by more.
inline QStringList scaledPictureFaults(const QImage& image, const QImage& one, qreal ratio)
{
    constexpr int Near = 2;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) != White)
                continue;
            const QPoint logical(int(std::floor(x / ratio)), int(std::floor(y / ratio)));
            if (!pixels::anyOf(one,
                    QRect(logical - QPoint(Near, Near), QSize((2 * Near) + 1, (2 * Near) + 1)),
                    White))
                return { QStringLiteral("device ") + at({ x, y }) + " is white, logical "
                    + at(logical) + " has no line near" };
        }
    for (int y = 0; y < one.height(); ++y)
        for (int x = 0; x < one.width(); ++x) {
            if (one.pixelColor(x, y) != White)
                continue;
            const QRect near = devicePixels({ x - Near, y - Near }, ratio)
                                   .united(devicePixels({ x + Near, y + Near }, ratio));
            if (!pixels::anyOf(image, near, White))
                return { QStringLiteral("logical ") + at({ x, y }) + " is white, device "
                    + at(near.topLeft()) + " has no line near" };
        }
    return {};
}

} // namespace scaledfigure
