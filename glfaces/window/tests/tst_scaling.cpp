// SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
// SPDX-License-Identifier: MIT

// The window on a Windows desktop scaled as most laptops are, to 125 % or 150 %: Windows' one
// DPI for the desktop (LogPixels, which the build sets in a Wine prefix of the scale's own, and
// passes here too) over the base of 96. The native window is the form's logical size times the
// scale; the OpenGL surface's native window fills the area between the scroll bars at that size,
// its frames are of that size, and the lit faces the screen shows stand where the cube's geometry
// puts them at that size.
#include "activation.h"
#include "facegeometry.h"
#include "glsurface.h"
#include "logpixels.h"
#include "pixelformat.h"
#include "remotewindow.h"
#include "testguard.h"
#include "tform1.h"

#include <QScreen>
#include <QTest>

#include <cmath>

using namespace facegeometry;

namespace {

// Whether a length in device pixels is the logical one scaled, within a pixel.
bool scaled(int device, int logical, qreal scale) { return std::abs(device - logical * scale) < 1; }

QString describe(const QRect& r)
{
    return QStringLiteral("%1 x %2 at %3, %4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
}

} // namespace

class tst_Scaling : public QObject {
    Q_OBJECT

public:
    // Runs before the QApplication exists.
    static void initMain() { SetupPixelFormat(); }

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void windowIsItsSizeScaled();
    void pictureFillsTheAreaBetweenTheBars();
    void facesStandWhereTheGeometrySays_data();
    void facesStandWhereTheGeometrySays();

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
    QVERIFY2(m_form->DC(), "no OpenGL surface was made: OpenGL is missing");
    QTRY_VERIFY(m_form->DC()->isValid());
}

void tst_Scaling::cleanup() { m_form.reset(); }

void tst_Scaling::windowIsItsSizeScaled()
{
    QCOMPARE(m_form->size(), QSize(400, 400));
    QCOMPARE(m_form->devicePixelRatioF(), m_scale);
    const QRect client = remote::Desktop().clientArea(remote::Window(m_form->winId()));
    qInfo("client area %s", qPrintable(describe(client)));
    QVERIFY2(scaled(client.width(), 400, m_scale) && scaled(client.height(), 400, m_scale),
        qPrintable(describe(client)));
}

// The surface's native window covers Panel1, 383 x 383 at (17, 0), scaled: from the vertical
// bar's edge to the window's right and from its top to the horizontal bar; OpenGL draws its
// frames at that size.
void tst_Scaling::pictureFillsTheAreaBetweenTheBars()
{
    QCOMPARE(m_form->DC()->geometry(), QRect(17, 0, 383, 383));
    const QRect window = remote::Desktop().clientArea(remote::Window(m_form->winId()));
    const QRect surface = remote::Desktop().clientArea(remote::Window(m_form->DC()->winId()));
    const QRect area = surface.translated(-window.topLeft());
    qInfo("surface %s", qPrintable(describe(area)));
    QVERIFY2(scaled(area.x(), 17, m_scale) && area.y() == 0, qPrintable(describe(area)));
    QVERIFY2(scaled(area.width(), 383, m_scale) && scaled(area.height(), 383, m_scale),
        qPrintable(describe(area)));
    QVERIFY2(std::abs(area.right() + 1 - window.width()) <= 1, qPrintable(describe(area)));
    QCOMPARE(m_form->DC()->grabFramebuffer().size(), area.size());
}

void tst_Scaling::facesStandWhereTheGeometrySays_data()
{
    QTest::addColumn<int>("angle1");
    QTest::addColumn<int>("angle2");
    QTest::newRow("at the start") << 0 << 0;
    QTest::newRow("turned") << 40 << -70;
}

// What the screen shows of the surface's native window, in device pixels, against the geometry
// at that size: each face's centre and four points halfway to its corners, and the area's corners.
void tst_Scaling::facesStandWhereTheGeometrySays()
{
    QFETCH(int, angle1);
    QFETCH(int, angle2);
    m_form->ScrollBar1->setValue(angle1);
    m_form->ScrollBar2->setValue(angle2);
    const QRect surface = remote::Desktop().clientArea(remote::Window(m_form->DC()->winId()));
    remote::Desktop desktop;
    QStringList failures;
    int compared = 0;
    const auto matches = [&] {
        failures.clear();
        const QImage shown = desktop.pixels(
            remote::Window(m_form->DC()->winId()), QRect(QPoint(0, 0), surface.size()));
        compared = compareSamples(shown, angle1, angle2, &failures);
        return failures.isEmpty();
    };
    QTRY_VERIFY2(matches(), qPrintable(failures.join("; ")));
    QCOMPARE_GE(compared, 8);
}

QTEST_MAIN(tst_Scaling)
#include "tst_scaling.moc"
