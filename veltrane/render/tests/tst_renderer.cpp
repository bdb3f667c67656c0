// SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
// SPDX-License-Identifier: MIT

#include "figure.h"
#include "paintcounter.h"
#include "renderer.h"
#include "surface.h"
#include "testguard.h"
#include "walk.h"

#include <QTest>

#include <cmath>

namespace {

const QColor Teal(0, 128, 128);
const QColor White(255, 255, 255);
const QSize AreaSize(486, 480);

// Where the oblique projection puts a model point on the 486 x 480 area: depth recedes along
// 45 radians at a quarter scale; model (0, 0, 0) is at (193, 290), 50 pixels left of and below
// the centre.
QPoint screenOf(double x, double y, double z)
{
    const double t = z / 4;
    return { 193 + int(std::nearbyint(x + std::cos(45.0) * t)),
        290 - int(std::nearbyint(y + std::sin(45.0) * t)) };
}

QColor pixel(Surface& surface, QPoint p) { return surface.canvas().pixelColor(p); }

} // namespace

class tst_Renderer : public QObject {
    Q_OBJECT

private slots:
    void init();
    void clearLeavesTopAndLeftLines();
    void initialPoseLines_data();
    void initialPoseLines();
    void fillsAreTeal_data();
    void fillsAreTeal();
    void laterFillsHideEarlierLines();
    void drawingTwiceChangesNothing();
    void clearingRemovesTheOldFigure();
    void drawingWithoutClearingKeepsOldLines();
    void onlyClearingSchedulesARepaint();
    void seededWalk();

private:
    void drawInitialPose(Surface& surface);
    std::unique_ptr<Surface> m_surface;
};

void tst_Renderer::init()
{
    testguard::failOnWarnings();
    m_surface = std::make_unique<Surface>();
    m_surface->resize(AreaSize);
    m_surface->SetBrushColour(Teal);
    m_surface->SetPenColour(White);
    drawInitialPose(*m_surface);
}

void tst_Renderer::drawInitialPose(Surface& surface)
{
    LoadInitialPose();
    ProjectAll(FigureVertexCount);
    ClearSurface(surface);
    DrawFigure(surface);
}

void tst_Renderer::clearLeavesTopAndLeftLines()
{
    Surface surface;
    surface.resize(AreaSize);
    surface.SetBrushColour(Teal);
    surface.SetPenColour(Qt::black);
    ClearSurface(surface);
    const QImage& image = surface.canvas();
    QCOMPARE(image.size(), AreaSize);
    for (int x = 0; x < AreaSize.width(); ++x)
        QCOMPARE(image.pixelColor(x, 0), QColor(Qt::black));
    for (int y = 0; y < AreaSize.height(); ++y)
        QCOMPARE(image.pixelColor(0, y), QColor(Qt::black));
    // Everything else is the brush, up to the far corner: the outline's right and bottom lie
    // beyond the surface.
    for (QPoint p :
        { QPoint(1, 1), QPoint(485, 1), QPoint(1, 479), QPoint(485, 479), QPoint(240, 240) })
        QCOMPARE(image.pixelColor(p), Teal);

    surface.SetPenColour(White);
    ClearSurface(surface);
    QCOMPARE(image.pixelColor(100, 0), White);
    QCOMPARE(image.pixelColor(0, 100), White);
}

void tst_Renderer::initialPoseLines_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::newRow("torso corner 0") << QPoint(193, 290);
    QTest::newRow("torso corner 6") << QPoint(306, 119);
    QTest::newRow("antenna tip 57") << QPoint(200, 29);
    QTest::newRow("antenna tip 59") << screenOf(100, 250, 50);
    QTest::newRow("arm end 52") << QPoint(428, 163);
    QTest::newRow("arm end 44") << screenOf(-130, 120, 35);
    QTest::newRow("leg bottom 26") << QPoint(222, 406);
    // A lattice point on the stroke from 56 to 57: one fifth of (-35, -40) from its foot.
    QTest::newRow("antenna stroke") << screenOf(35, 210, 50) + QPoint(-7, -8);
    QTest::newRow("torso front edge") << screenOf(0, 75, 0);
    QTest::newRow("head top edge") << screenOf(50, 210, 100);
}

void tst_Renderer::initialPoseLines()
{
    QFETCH(QPoint, point);
    QCOMPARE(pixel(*m_surface, point), White);
}

void tst_Renderer::fillsAreTeal_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::newRow("torso front") << screenOf(50, 75, 0);
    QTest::newRow("torso side") << screenOf(100, 75, 50);
    QTest::newRow("head front") << screenOf(50, 190, 0);
    QTest::newRow("arm front") << screenOf(170, 130, 35);
    QTest::newRow("leg front") << screenOf(30, -65, 35);
    QTest::newRow("background") << QPoint(60, 60);
}

void tst_Renderer::fillsAreTeal()
{
    QFETCH(QPoint, point);
    QCOMPARE(pixel(*m_surface, point), Teal);
}

void tst_Renderer::laterFillsHideEarlierLines()
{
    // The neck's front-left edge (x 30, z 30) runs from the torso's top face up to the head. The
    // torso is drawn after the neck, so its fill blots out the part that lies over the top face
    // and the part above the torso's far edge stays.
    const QPoint aboveTorso = screenOf(30, 167, 30);
    const QPoint overTopFace = screenOf(30, 152, 30);
    QCOMPARE(pixel(*m_surface, aboveTorso), White);
    QCOMPARE(pixel(*m_surface, QPoint(overTopFace.x(), overTopFace.y() - 4)), Teal);
    // The neck's bottom edge lies wholly on the top face and is hidden along its length.
    const QPoint from = screenOf(30, 150, 30), to = screenOf(70, 150, 30);
    for (int x = from.x() + 2; x <= to.x() - 2; ++x)
        QCOMPARE(pixel(*m_surface, QPoint(x, from.y())), Teal);
}

void tst_Renderer::drawingTwiceChangesNothing()
{
    const QImage once = m_surface->canvas().copy();
    DrawFigure(*m_surface);
    QCOMPARE(m_surface->canvas(), once);
}

void tst_Renderer::clearingRemovesTheOldFigure()
{
    for (int i = 0; i < 5; ++i)
        TurnFigure(Axis::X, 0.1);
    ClearSurface(*m_surface);
    DrawFigure(*m_surface);

    // The same turned figure on a fresh surface.
    Surface fresh;
    fresh.resize(AreaSize);
    fresh.SetBrushColour(Teal);
    fresh.SetPenColour(White);
    ClearSurface(fresh);
    DrawFigure(fresh);
    QCOMPARE(m_surface->canvas(), fresh.canvas());
    QCOMPARE(pixel(fresh, QPoint(200, 29)), Teal); // the antenna tip has moved
}

void tst_Renderer::drawingWithoutClearingKeepsOldLines()
{
    for (int i = 0; i < 5; ++i)
        TurnFigure(Axis::X, 0.1);
    DrawFigure(*m_surface);
    QCOMPARE(pixel(*m_surface, QPoint(200, 29)), White); // the old antenna tip remains
}

void tst_Renderer::onlyClearingSchedulesARepaint()
{
    m_surface->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_surface.get()));
    PaintCounter counter(m_surface.get());
    QCoreApplication::processEvents();
    counter.count = 0;

    DrawFigure(*m_surface);
    QCoreApplication::processEvents();
    QCOMPARE(counter.count, 0);

    ClearSurface(*m_surface);
    DrawFigure(*m_surface);
    QCOMPARE(counter.count, 0); // nothing is shown before the command returns
    QTRY_VERIFY(counter.count > 0);

    // What the area shows is the raster itself.
    QCOMPARE(
        m_surface->grab().toImage().convertToFormat(QImage::Format_RGB32), m_surface->canvas());
}

// The picture after each of the walk's commands, as the viewer draws it (cleared, then the figure),
// pixel for pixel what it was on x86-64.
void tst_Renderer::seededWalk()
{
    walk::Digest rasters;
    const QImage& raster = m_surface->canvas();
    walk::run([&] {
        ClearSurface(*m_surface);
        DrawFigure(*m_surface);
        for (int y = 0; y < raster.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(raster.constScanLine(y));
            for (int x = 0; x < raster.width(); ++x)
                rasters.add(std::uint32_t(line[x]));
        }
    });
    QCOMPARE(raster.size(), AreaSize);
    qInfo("%d commands: %lld pixels compared", walk::Length,
        qint64(walk::Length) * raster.width() * raster.height());
    QCOMPARE(QString::number(rasters.value(), 16), QStringLiteral("63ba3166b42bab64"));
}

QTEST_MAIN(tst_Renderer)
#include "tst_renderer.moc"
