// SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
// SPDX-License-Identifier: MIT

// The window among screens of different device-pixel ratios, side by side on Qt's offscreen
// platform: the window is made while the primary screen is at 1.5, and its raster follows the
// screen it is painted on, with the current picture drawn again at the new ratio.
#include "figure.h"
#include "renderer.h"
#include "screens.h"
#include "testguard.h"
#include "tform1.h"

#include <QSignalSpy>
#include <QTest>

namespace {

const QColor Teal(0, 128, 128);
const QColor White(255, 255, 255);

// The current pose drawn on a fresh drawing area of the window's size on the screen of that
// ratio: what the window's raster must hold there.
QImage freshPicture(qreal ratio, QSize size)
{
    Surface surface;
    surface.resize(size);
    if (!screens::showOn(surface, ratio))
        return {};
    surface.SetBrushColour(Teal);
    surface.SetPenColour(White);
    ClearSurface(surface);
    DrawFigure(surface);
    return surface.canvas().copy();
}

} // namespace

class tst_Screens : public QObject {
    Q_OBJECT

private slots:
    void init() { testguard::failOnWarnings(); }
    void firstPaintedOnItsScreen_data();
    void firstPaintedOnItsScreen();
    void followsAMoveToAnotherScreen_data();
    void followsAMoveToAnotherScreen();
};

void tst_Screens::firstPaintedOnItsScreen_data() { screens::ratioRows(); }

void tst_Screens::firstPaintedOnItsScreen()
{
    QFETCH(qreal, ratio);
    TForm1 form;
    QVERIFY(screens::showOn(form, ratio));
    const QImage& raster = form.Image1->canvas();
    QTRY_COMPARE(raster.devicePixelRatio(), ratio);
    QCOMPARE(raster, freshPicture(ratio, form.Image1->size()));
    QCOMPARE(form.Image1->grab().toImage().convertToFormat(QImage::Format_RGB32), raster);
}

void tst_Screens::followsAMoveToAnotherScreen_data()
{
    QTest::addColumn<qreal>("from");
    QTest::addColumn<qreal>("to");
    QTest::newRow("1 to 2") << qreal(1) << qreal(2);
    QTest::newRow("2 to 1") << qreal(2) << qreal(1);
    QTest::newRow("1 to 1.25") << qreal(1) << qreal(1.25);
    QTest::newRow("1.25 to 1.5") << qreal(1.25) << qreal(1.5);
    QTest::newRow("1.5 to 1") << qreal(1.5) << qreal(1);
}

void tst_Screens::followsAMoveToAnotherScreen()
{
    QFETCH(qreal, from);
    QFETCH(qreal, to);
    TForm1 form;
    QVERIFY(screens::showOn(form, from));
    // A pose other than the initial one, so that the picture drawn again is the current one.
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(form.Button7, Qt::LeftButton);
    QTest::mouseClick(form.Button2, Qt::LeftButton);
    const QImage before = form.Image1->canvas().copy();
    QCOMPARE(before, freshPicture(from, form.Image1->size()));

    const QSignalSpy remade(form.Image1, &Surface::rasterRemade);
    QVERIFY(screens::showOn(form, to));
    const QImage& raster = form.Image1->canvas();
    QTRY_COMPARE(raster.devicePixelRatio(), to);
    QCOMPARE(remade.size(), 1);
    QCOMPARE(raster, freshPicture(to, form.Image1->size()));
    QCOMPARE(form.Image1->grab().toImage().convertToFormat(QImage::Format_RGB32), raster);
}

SCREENS_TEST_MAIN(tst_Screens)
#include "tst_screens.moc"
