// SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
// SPDX-License-Identifier: MIT

// The drawing area on screens of whole and fractional device-pixel ratios (1, 1.25, 1.5, 2),
// side by side on Qt's offscreen platform: at each ratio the raster has one pixel for every
// device pixel, every line keeps one weight along its whole length, and the picture is the
// figure's geometry scaled by the ratio.
#include "figure.h"
#include "renderer.h"
#include "scaledfigure.h"
#include "screens.h"
#include "surface.h"
#include "testguard.h"

#include <QTest>

using namespace scaledfigure;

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
    const QStringList faults = blendFaults(image);
    QVERIFY2(faults.isEmpty(), qPrintable(firstFaults(faults)));
}

void tst_Ratios::straightLinesKeepOneWeight_data() { screens::ratioRows(); }
void tst_Ratios::straightLinesKeepOneWeight()
{
    const QStringList faults = straightLineFaults(m_surface->canvas(), m_ratio);
    QVERIFY2(faults.isEmpty(), qPrintable(firstFaults(faults)));
}

void tst_Ratios::slantedLinesKeepOneWeight_data() { screens::ratioRows(); }
void tst_Ratios::slantedLinesKeepOneWeight()
{
    const QStringList faults = slantedLineFaults(m_surface->canvas(), m_ratio);
    QVERIFY2(faults.isEmpty(), qPrintable(firstFaults(faults)));
}

void tst_Ratios::pointsLieOnTheScaledGeometry_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QPoint>("logical"); // where the geometry puts it
    QTest::addColumn<bool>("onLine"); // on a line, or inside a fill
    for (const qreal ratio : { 1.0, 1.25, 1.5, 2.0 })
        for (const GeometryPoint& point : GeometryPoints)
            QTest::addRow("%g %s", ratio, point.name) << ratio << point.logical << point.onLine;
}

void tst_Ratios::pointsLieOnTheScaledGeometry()
{
    QFETCH(QPoint, logical);
    QFETCH(bool, onLine);
    const QString fault = pointFault(m_surface->canvas(), logical, onLine, m_ratio);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void tst_Ratios::pictureIsTheFigureScaled_data() { screens::ratioRows(); }
void tst_Ratios::pictureIsTheFigureScaled()
{
    // The same figure on the screen at 1, scaled by the ratio (scaledPictureFaults).
    const auto reference = drawnOn(1);
    QVERIFY(reference);
    const QStringList faults
        = scaledPictureFaults(m_surface->canvas(), reference->canvas(), m_ratio);
    QVERIFY2(faults.isEmpty(), qPrintable(firstFaults(faults)));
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
