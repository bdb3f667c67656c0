// SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
// SPDX-License-Identifier: MIT

// The drawing area on a screen of twice the density (run with QT_SCALE_FACTOR=2): the raster has
// one pixel for every device pixel, and the figure keeps its geometry in logical pixels, drawn
// with lines one logical pixel wide at the screen's own resolution.
#include "figure.h"
#include "pixels.h"
#include "renderer.h"
#include "surface.h"
#include "testguard.h"

#include <QTest>

namespace {

const QColor Teal(0, 128, 128);
const QColor White(255, 255, 255);
const QSize AreaSize(486, 480);
constexpr int Ratio = 2;

// Model (0, 0, 0) is drawn at logical (193, 290) on the 486 x 480 area.
QPoint screenPoint(int vertex) { return { 193 + ScreenX[vertex], 290 - ScreenY[vertex] }; }

// The device pixels of logical pixel p.
QRect devicePixels(QPoint p) { return { p * Ratio, QSize(Ratio, Ratio) }; }

using pixels::allOf;

} // namespace

class tst_HiDpi : public QObject {
    Q_OBJECT

private slots:
    void init();
    void rasterHasEveryDevicePixel();
    void onlyTealAndWhite();
    void initialPoseOnLines_data();
    void initialPoseOnLines();
    void straightLinesAreOneLogicalPixelWide_data();
    void straightLinesAreOneLogicalPixelWide();
    void slantedLinesFollowTheDevicePixels();
    void showsTheRasterUnscaled();

private:
    std::unique_ptr<Surface> m_surface;
};

void tst_HiDpi::init()
{
    testguard::failOnWarnings();
    m_surface = std::make_unique<Surface>();
    m_surface->resize(AreaSize);
    QCOMPARE(m_surface->devicePixelRatioF(), qreal(Ratio));
    m_surface->SetBrushColour(Teal);
    m_surface->SetPenColour(White);
    LoadInitialPose();
    ProjectAll(FigureVertexCount);
    ClearSurface(*m_surface);
    DrawFigure(*m_surface);
}

void tst_HiDpi::rasterHasEveryDevicePixel()
{
    const QImage& image = m_surface->canvas();
    QCOMPARE(image.size(), AreaSize * Ratio);
    QCOMPARE(image.devicePixelRatio(), qreal(Ratio));
    QCOMPARE(image.deviceIndependentSize(), QSizeF(AreaSize));
    QCOMPARE(m_surface->size(), AreaSize);
}

void tst_HiDpi::onlyTealAndWhite()
{
    // Sharp lines: no pixel is a blend of the two colours.
    const QImage& image = m_surface->canvas();
    int white = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            QVERIFY2(c == Teal || c == White,
                qPrintable(QStringLiteral("(%1, %2) is %3").arg(x).arg(y).arg(c.name())));
            white += c == White;
        }
    QVERIFY(white > 0);
}

void tst_HiDpi::initialPoseOnLines_data()
{
    QTest::addColumn<int>("vertex");
    QTest::addColumn<QPoint>("logical"); // where the geometry puts it
    QTest::newRow("torso corner 0") << 0 << QPoint(193, 290);
    QTest::newRow("torso corner 6") << 6 << QPoint(306, 119);
    QTest::newRow("antenna tip 57") << 57 << QPoint(200, 29);
    QTest::newRow("antenna tip 59") << 59 << QPoint(200 + 100, 29);
    QTest::newRow("arm end 52") << 52 << QPoint(428, 163);
    QTest::newRow("arm end 44") << 44 << QPoint(193 - 125, 290 - 127);
    QTest::newRow("leg bottom 26") << 26 << QPoint(222, 406);
}

void tst_HiDpi::initialPoseOnLines()
{
    QFETCH(int, vertex);
    QFETCH(QPoint, logical);
    QCOMPARE(screenPoint(vertex), logical);
    QVERIFY(allOf(m_surface->canvas(), devicePixels(logical), White));
}

void tst_HiDpi::straightLinesAreOneLogicalPixelWide_data()
{
    // A stretch of a vertical or horizontal line, in logical pixels, and the step across it.
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QPoint>("across");
    // The torso's front left edge, from vertex 3 down to vertex 0, clear of the arm and legs.
    QTest::newRow("torso front edge") << QPoint(193, 175) << QPoint(193, 280) << QPoint(1, 0);
    // The torso's bottom front edge, from vertex 0 to vertex 4.
    QTest::newRow("torso bottom edge") << QPoint(196, 290) << QPoint(210, 290) << QPoint(0, 1);
    // The lines that clearing leaves along the top and left edges of the area.
    QTest::newRow("top edge") << QPoint(300, 0) << QPoint(480, 0) << QPoint(0, 1);
    QTest::newRow("left edge") << QPoint(0, 5) << QPoint(0, 470) << QPoint(1, 0);
}

void tst_HiDpi::straightLinesAreOneLogicalPixelWide()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(QPoint, across);
    const QImage& image = m_surface->canvas();
    const QPoint along
        = (to - from) / std::max(std::abs((to - from).x()), std::abs((to - from).y()));
    for (QPoint p = from; p != to + along; p += along) {
        const QRect line = devicePixels(p);
        QVERIFY2(allOf(image, line, White),
            qPrintable(QStringLiteral("at (%1, %2)").arg(p.x()).arg(p.y())));
        // Teal on both sides in device pixels: the line is exactly its logical pixel wide.
        for (QPoint side : { line.topLeft() - across, line.topLeft() + across * Ratio }) {
            if (side.x() < 0 || side.y() < 0)
                continue; // the area's own edge
            QCOMPARE(image.pixelColor(side), Teal);
            QCOMPARE(image.pixelColor(side + QPoint(across.y(), across.x())), Teal);
        }
    }
}

void tst_HiDpi::slantedLinesFollowTheDevicePixels()
{
    // The antenna stroke from vertex 56 to vertex 57 runs 35 logical pixels left over 40 up. In
    // device pixels its centre line runs from the centre of 56's logical pixel to that of 57's,
    // and every device row along it is drawn where that line crosses the row. An enlarged
    // logical-pixel raster would start every run of white on an even column; this one, drawn at
    // the device resolution, starts many on odd ones.
    const QImage& image = m_surface->canvas();
    const QPointF foot = QPointF(screenPoint(56) * Ratio) + QPointF(1, 1);
    const QPointF tip = QPointF(screenPoint(57) * Ratio) + QPointF(1, 1);
    int oddStarts = 0;
    // Below logical row 59 the head, drawn later, covers the stroke.
    for (int y = int(tip.y()) + 4; y <= 2 * 59 - 4; ++y) {
        const double centre
            = tip.x() + (y + 0.5 - tip.y()) * (foot.x() - tip.x()) / (foot.y() - tip.y());
        int left = int(centre);
        QVERIFY2(image.pixelColor(left, y) == White, qPrintable(QStringLiteral("row %1").arg(y)));
        while (image.pixelColor(left - 1, y) == White)
            --left;
        int right = int(centre);
        while (image.pixelColor(right + 1, y) == White)
            ++right;
        // A pen of two device pixels across a line this steep covers two or three on a row.
        QVERIFY2(right - left + 1 >= 2 && right - left + 1 <= 3,
            qPrintable(QStringLiteral("row %1: %2..%3").arg(y).arg(left).arg(right)));
        QVERIFY(std::abs((left + right + 1) / 2.0 - centre) <= 1.0);
        oddStarts += left % 2;
    }
    QVERIFY2(oddStarts >= 10, qPrintable(QString::number(oddStarts)));
}

void tst_HiDpi::showsTheRasterUnscaled()
{
    m_surface->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_surface.get()));
    const QImage shown = m_surface->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), AreaSize * Ratio);
    QCOMPARE(shown, m_surface->canvas());
}

QTEST_MAIN(tst_HiDpi)
#include "tst_hidpi.moc"
