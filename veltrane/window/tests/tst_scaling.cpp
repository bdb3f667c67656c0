// SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
// SPDX-License-Identifier: MIT

// The window on a Windows desktop scaled as most laptops are, to 125 % or 150 %: Windows' one
// DPI for the desktop (LogPixels, which the build sets in a Wine prefix of the scale's own, and
// passes here too) over the base of 96. The native window is the form's logical size times the
// scale; the raster follows the screen, with one pixel for every device pixel; its lines keep one
// weight; the picture is the one a fresh drawing at that scale gives, with the figure's geometry
// where it should be; and the screen shows that raster pixel for pixel.
#include "activation.h"
#include "figure.h"
#include "initialpicture.h"
#include "logpixels.h"
#include "remotewindow.h"
#include "scaledfigure.h"
#include "testguard.h"
#include "tform1.h"

#include <QScreen>
#include <QTest>

#include <cmath>

using namespace scaledfigure;

class tst_Scaling : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void windowIsItsSizeScaled();
    void rasterFollowsTheScreen();
    void linesKeepOneWeight();
    void pictureIsAFreshDrawing();
    void pointsLieOnTheGeometry_data();
    void pointsLieOnTheGeometry();
    void screenShowsTheRaster();

private:
    qreal m_scale = 0;
    std::unique_ptr<TForm1> m_form;
};

void tst_Scaling::initTestCase()
{
    testguard::failOnWarnings();
    logpixels::takeScale(m_scale);
}

void tst_Scaling::init()
{
    testguard::failOnWarnings();
    m_form = std::make_unique<TForm1>();
    m_form->show();
    QVERIFY(activation::activate(m_form.get()));
}

void tst_Scaling::cleanup() { m_form.reset(); }

void tst_Scaling::windowIsItsSizeScaled()
{
    QCOMPARE(m_form->size(), QSize(488, 583));
    QCOMPARE(m_form->devicePixelRatioF(), m_scale);
    // Within a pixel: 583 x 1.25 is 728.75.
    const QRect client = remote::Desktop().clientArea(remote::Window(m_form->winId()));
    qInfo("client area %d x %d at %d, %d", client.width(), client.height(), client.x(), client.y());
    QVERIFY2(
        std::abs(client.width() - 488 * m_scale) < 1, qPrintable(QString::number(client.width())));
    QVERIFY2(std::abs(client.height() - 583 * m_scale) < 1,
        qPrintable(QString::number(client.height())));
}

void tst_Scaling::rasterFollowsTheScreen()
{
    const QImage& raster = m_form->Image1->canvas();
    QCOMPARE(raster.devicePixelRatio(), m_scale);
    QCOMPARE(raster.size(),
        QSize(qRound(AreaSize.width() * m_scale), qRound(AreaSize.height() * m_scale)));
    const QStringList faults = blendFaults(raster);
    QVERIFY2(faults.isEmpty(), qPrintable(firstFaults(faults)));
}

void tst_Scaling::linesKeepOneWeight()
{
    const QImage& raster = m_form->Image1->canvas();
    const QStringList faults
        = straightLineFaults(raster, m_scale) + slantedLineFaults(raster, m_scale);
    QVERIFY2(faults.isEmpty(), qPrintable(firstFaults(faults)));
}

void tst_Scaling::pictureIsAFreshDrawing()
{
    // A drawing area of its own, made here, has the screen's ratio as the window's has.
    const QImage fresh = initialPicture();
    QCOMPARE(fresh.devicePixelRatio(), m_scale);
    QCOMPARE(m_form->Image1->canvas(), fresh);
}

void tst_Scaling::pointsLieOnTheGeometry_data()
{
    QTest::addColumn<QPoint>("logical"); // where the geometry puts it
    QTest::addColumn<bool>("onLine"); // on a line, or inside a fill
    for (const GeometryPoint& point : GeometryPoints)
        QTest::newRow(point.name) << point.logical << point.onLine;
}

void tst_Scaling::pointsLieOnTheGeometry()
{
    QFETCH(QPoint, logical);
    QFETCH(bool, onLine);
    const QString fault = pointFault(m_form->Image1->canvas(), logical, onLine, m_scale);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

// The screen shows the raster pixel for pixel, from the device pixel where the area's logical
// place falls: Image1 stands at (1, 1), which is (1.25, 1.25) at 125 % and (1.5, 1.5) at 150 %.
void tst_Scaling::screenShowsTheRaster()
{
    const QImage& raster = m_form->Image1->canvas();
    const Span x = devicePixels(m_form->Image1->x(), m_form->Image1->x(), m_scale);
    const Span y = devicePixels(m_form->Image1->y(), m_form->Image1->y(), m_scale);
    remote::Desktop desktop;
    QPoint found(-1, -1);
    const auto shown = [&] {
        for (int left = x.first; left <= x.last; ++left)
            for (int top = y.first; top <= y.last; ++top) {
                QImage image = desktop.pixels(
                    remote::Window(m_form->winId()), QRect(QPoint(left, top), raster.size()));
                image.setDevicePixelRatio(raster.devicePixelRatio());
                if (image == raster) {
                    found = { left, top };
                    return true;
                }
            }
        return false;
    };
    QTRY_VERIFY2(shown(), "the screen does not show the raster pixel for pixel");
    qInfo("the raster is shown from device pixel (%d, %d)", found.x(), found.y());
}

QTEST_MAIN(tst_Scaling)
#include "tst_scaling.moc"
