// SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
// SPDX-License-Identifier: MIT

// The drawing area on screens of whole and fractional device-pixel ratios (1, 1.25, 1.5, 2),
// side by side on Qt's offscreen platform: at each ratio the raster has one pixel for every
// device pixel, every line keeps one weight along its whole length, and the picture is the
// figure's geometry scaled by the ratio.
#include "figure.h"
#include "pixels.h"
#include "renderer.h"
#include "screens.h"
#include "surface.h"
#include "testguard.h"

#include <QTest>

#include <cmath>

namespace {

const QColor Teal(0, 128, 128);
const QColor White(255, 255, 255);
const QSize AreaSize(486, 480);

// Model (0, 0, 0) is drawn at logical (193, 290) on the 486 x 480 area; depth recedes along 45
// radians at a quarter scale.
QPoint screenPoint(int vertex) { return { 193 + ScreenX[vertex], 290 - ScreenY[vertex] }; }
QPoint screenOf(double x, double y, double z)
{
    const double t = z / 4;
    return { 193 + int(std::nearbyint(x + (std::cos(45.0) * t))),
        290 - int(std::nearbyint(y + (std::sin(45.0) * t))) };
}

// The width of a line in device pixels: one below a ratio of 2, the ratio's whole part above.
int lineWidth(qreal ratio) { return std::max(1, int(std::floor(ratio))); }

// The device pixels [first, last] that logical pixels [from, to] cover at a ratio.
struct Span {
    int first, last;
};
Span devicePixels(int from, int to, qreal ratio)
{
    return { int(std::floor(from * ratio)), int(std::ceil((to + 1) * ratio)) - 1 };
}
QRect devicePixels(QPoint logical, qreal ratio)
{
    const Span x = devicePixels(logical.x(), logical.x(), ratio);
    const Span y = devicePixels(logical.y(), logical.y(), ratio);
    return QRect(QPoint(x.first, y.first), QPoint(x.last, y.last));
}

using pixels::allOf;
using pixels::anyOf;

QString at(QPoint p) { return QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y()); }

} // namespace

class tst_Ratios : public QObject {
    Q_OBJECT

private slots:
    void init();
    void rasterHasEveryDevicePixel_data();
    void rasterHasEveryDevicePixel();
    void straightLinesKeepOneWeight_data();
    void straightLinesKeepOneWeight();
    void slantedLinesKeepOneWeight_data();
    void slantedLinesKeepOneWeight();
    void pointsLieOnTheScaledGeometry_data();
    void pointsLieOnTheScaledGeometry();
    void pictureIsTheFigureScaled_data();
    void pictureIsTheFigureScaled();
    void showsTheRasterOneToOne_data();
    void showsTheRasterOneToOne();

private:
    std::unique_ptr<Surface> drawnOn(qreal ratio);
    std::unique_ptr<Surface> m_surface;
    qreal m_ratio = 0;
};

// A drawing area shown on the screen of that ratio, with the initial pose drawn on it.
std::unique_ptr<Surface> tst_Ratios::drawnOn(qreal ratio)
{
    auto surface = std::make_unique<Surface>();
    surface->resize(AreaSize);
    if (!screens::showOn(*surface, ratio))
        return nullptr;
    surface->SetBrushColour(Teal);
    surface->SetPenColour(White);
    LoadInitialPose();
    ProjectAll(FigureVertexCount);
    ClearSurface(*surface);
    DrawFigure(*surface);
    return surface;
}

void tst_Ratios::init()
{
    testguard::failOnWarnings();
    m_ratio = *static_cast<const qreal*>(QTest::qData("ratio", qMetaTypeId<qreal>()));
    m_surface = drawnOn(m_ratio);
    QVERIFY2(m_surface, "the area is not shown on a screen of that ratio");
}

void tst_Ratios::rasterHasEveryDevicePixel_data() { screens::ratioRows(); }
void tst_Ratios::rasterHasEveryDevicePixel()
{
    const QImage& image = m_surface->canvas();
    QCOMPARE(image.devicePixelRatio(), m_ratio);
    QCOMPARE(image.size(),
        QSize(qRound(AreaSize.width() * m_ratio), qRound(AreaSize.height() * m_ratio)));
    // Sharp lines: no pixel is a blend of the two colours.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            QVERIFY2(c == Teal || c == White, qPrintable(at({ x, y }) + " is " + c.name()));
        }
}

void tst_Ratios::straightLinesKeepOneWeight_data() { screens::ratioRows(); }
void tst_Ratios::straightLinesKeepOneWeight()
{
    // Stretches of vertical and horizontal lines, in logical pixels, clear of other lines.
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
    const QImage& image = m_surface->canvas();
    const int width = lineWidth(m_ratio);
    for (const auto& line : lines) {
        const bool vertical = line.from.x() == line.to.x();
        // Along the line, and across it: where the logical line lies in device pixels.
        const Span along = vertical ? devicePixels(line.from.y(), line.to.y(), m_ratio)
                                    : devicePixels(line.from.x(), line.to.x(), m_ratio);
        const int position = vertical ? line.from.x() : line.from.y();
        const Span across = devicePixels(position, position, m_ratio);
        const auto white = [&](int a, int c) {
            return c >= 0 && image.pixelColor(vertical ? QPoint(c, a) : QPoint(a, c)) == White;
        };
        for (int a = along.first; a <= along.last; ++a) {
            // Every device row (or column) crossing the line holds one run of white of the
            // line's width, inside the device pixels of the line's logical pixel.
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
            QVERIFY2(first <= across.last, qPrintable(where + ", no line"));
            QVERIFY2(first >= across.first && last <= across.last, qPrintable(where));
            QVERIFY2(last - first + 1 == width, qPrintable(where));
        }
    }
}

void tst_Ratios::slantedLinesKeepOneWeight_data() { screens::ratioRows(); }
void tst_Ratios::slantedLinesKeepOneWeight()
{
    // The antenna stroke from vertex 56 to vertex 57 runs 35 logical pixels left over 40 up. Its
    // centre line in device pixels runs from the centre of 56's logical pixel, scaled, to that of
    // 57's. Every device row along it is crossed by one run of white where that line crosses the
    // row: one pixel for a one-pixel line this steep, and for a wider pen its width or one more.
    const QImage& image = m_surface->canvas();
    const int width = lineWidth(m_ratio);
    const QPointF foot = (QPointF(screenPoint(56)) + QPointF(0.5, 0.5)) * m_ratio;
    const QPointF tip = (QPointF(screenPoint(57)) + QPointF(0.5, 0.5)) * m_ratio;
    QCOMPARE(screenPoint(57), QPoint(200, 29));
    // Below logical row 59 the head, drawn later, covers the stroke.
    const int firstRow = int(std::ceil(tip.y() + (2 * m_ratio)));
    const int lastRow = int(std::floor(57 * m_ratio));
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
        QVERIFY2(left <= int(centre) + 2, qPrintable(where + ", no line"));
        const int run = right - left + 1;
        QVERIFY2(width == 1 ? run == 1 : run == width || run == width + 1, qPrintable(where));
        QVERIFY2(std::abs(((left + right + 1) / 2.0) - centre) <= 1.0, qPrintable(where));
    }
}

void tst_Ratios::pointsLieOnTheScaledGeometry_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QPoint>("logical"); // where the geometry puts it
    QTest::addColumn<bool>("onLine"); // on a line, or inside a fill
    const struct {
        const char* name = nullptr;
        QPoint logical;
        bool onLine = false;
    } points[] = {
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
    for (const qreal ratio : { 1.0, 1.25, 1.5, 2.0 })
        for (const auto& point : points)
            QTest::addRow("%g %s", ratio, point.name) << ratio << point.logical << point.onLine;
}

void tst_Ratios::pointsLieOnTheScaledGeometry()
{
    QFETCH(QPoint, logical);
    QFETCH(bool, onLine);
    const QImage& image = m_surface->canvas();
    const QRect pixels = devicePixels(logical, m_ratio);
    if (onLine)
        QVERIFY2(anyOf(image, pixels, White), qPrintable(at(pixels.topLeft())));
    else
        QVERIFY2(allOf(image, pixels, Teal), qPrintable(at(pixels.topLeft())));
}

void tst_Ratios::pictureIsTheFigureScaled_data() { screens::ratioRows(); }
void tst_Ratios::pictureIsTheFigureScaled()
{
    // The same figure on the screen at 1, itself checked against the geometry by the renderer's
    // own test. Scaled by the ratio, the two pictures have their lines in the same places: no
    // line is missing, doubled or displaced, at any ratio. Near means within two logical pixels:
    // where the fill of a later box cuts an earlier line along an edge that is nearly parallel
    // to it, a shift of the edge by a fraction of a pixel moves the cut along the line by more.
    constexpr int Near = 2;
    const auto reference = drawnOn(1);
    QVERIFY(reference);
    const QImage& one = reference->canvas();
    const QImage& image = m_surface->canvas();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) != White)
                continue;
            const QPoint logical(int(std::floor(x / m_ratio)), int(std::floor(y / m_ratio)));
            QVERIFY2(anyOf(one,
                         QRect(logical - QPoint(Near, Near), QSize((2 * Near) + 1, (2 * Near) + 1)),
                         White),
                qPrintable(QStringLiteral("device ") + at({ x, y }) + " is white, logical "
                    + at(logical) + " has no line near"));
        }
    for (int y = 0; y < one.height(); ++y)
        for (int x = 0; x < one.width(); ++x) {
            if (one.pixelColor(x, y) != White)
                continue;
            const QRect near = devicePixels({ x - Near, y - Near }, m_ratio)
                                   .united(devicePixels({ x + Near, y + Near }, m_ratio));
            QVERIFY2(anyOf(image, near, White),
                qPrintable(QStringLiteral("logical ") + at({ x, y }) + " is white, device "
                    + at(near.topLeft()) + " has no line near"));
        }
}

void tst_Ratios::showsTheRasterOneToOne_data() { screens::ratioRows(); }
void tst_Ratios::showsTheRasterOneToOne()
{
    // Painting the area puts the raster on a device of the screen's ratio pixel for pixel, even
    // where the ratio makes the area's size a fraction of a device pixel.
    const QImage shown = m_surface->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.devicePixelRatio(), m_ratio);
    QCOMPARE(shown, m_surface->canvas());
}

SCREENS_TEST_MAIN(tst_Ratios)
#include "tst_ratios.moc"
