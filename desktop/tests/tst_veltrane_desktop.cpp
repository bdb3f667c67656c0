// SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
// SPDX-License-Identifier: MIT

// The box-figure viewer's window on a real desktop platform: natively on a Wayland compositor or
// on an X server, at the device pixel ratio the runner gives it (EXPECTED_DEVICE_PIXEL_RATIO,
// 1 when unset). The runner sets QT_QPA_PLATFORM; the window must come up on exactly that
// platform.
#include "closeafterframe.h"
#include "desktopwindow.h"
#include "exitwatch.h"
#include "figure.h"
#include "framewatch.h"
#include "paintcounter.h"
#include "testguard.h"
#include "tform1.h"
#include "userexposes.h"

#include <QSignalSpy>
#include <QTest>

namespace {

const QColor White(255, 255, 255);

} // namespace

class tst_VeltraneDesktop : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void mapsOnThePlatform();
    void keepsItsLogicalSize();
    void showsTheRaster();
    void focusedButtonKeys_data();
    void focusedButtonKeys();
    void windowKeys_data();
    void windowKeys();
    void closesAfterItsFrame_data();
    void closesAfterItsFrame();

private:
    void openForm();
    void press(Qt::Key key);
    std::unique_ptr<TForm1> m_form;
    QImage m_initial;
};

void tst_VeltraneDesktop::initTestCase()
{
    userexposes::forTheTests();
    testguard::failOnWarnings();
    QCOMPARE(QGuiApplication::platformName(), qEnvironmentVariable("QT_QPA_PLATFORM"));
}

void tst_VeltraneDesktop::init()
{
    testguard::failOnWarnings();
    openForm();
}

void tst_VeltraneDesktop::openForm()
{
    m_form = std::make_unique<TForm1>();
    Form1 = m_form.get();
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    if (onWayland()) {
        // The headless compositor has no seat, so it activates no window and nothing gets the
        // keyboard focus by itself: give it where activation would, to the first button in tab
        // order. Keys then reach the window the way the compositor's would.
        m_form->Button8->setFocus(Qt::ActiveWindowFocusReason);
    } else {
        m_form->activateWindow(); // no window manager under Xvfb
        QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    }
    QCOMPARE(m_form->focusWidget(), m_form->Button8);
    m_initial = m_form->Image1->canvas().copy();
}

// Every test's window goes the way the window manager closes it, and none goes with a frame
// callback in flight.
void tst_VeltraneDesktop::cleanup()
{
    closeLikeTheWindowManager(m_form.get());
    Form1 = nullptr;
    m_form.reset();
}

void tst_VeltraneDesktop::press(Qt::Key key) { QTest::keyClick(m_form->windowHandle(), key); }

void tst_VeltraneDesktop::mapsOnThePlatform()
{
    QWindow* window = m_form->windowHandle();
    QVERIFY(window);
    QVERIFY(window->handle()); // a native window of the platform, not a stand-in
    QVERIFY(window->isExposed());
    QCOMPARE(m_form->windowTitle(), QString("Veltrane"));
}

void tst_VeltraneDesktop::keepsItsLogicalSize()
{
    QCOMPARE(m_form->devicePixelRatioF(), expectedScale());
    QCOMPARE(m_form->size(), QSize(488, 583));
    QCOMPARE(m_form->Image1->size(), QSize(486, 480));
    // The raster has a pixel for every device pixel of the area.
    QCOMPARE(m_initial.size(), QSize(486, 480) * expectedScale());
}

void tst_VeltraneDesktop::showsTheRaster()
{
    // The area shows the raster pixel for pixel, at the screen's resolution. Model (0, 0, 0)
    // lies at logical (193, 290).
    QTRY_COMPARE(m_form->Image1->grab().toImage().convertToFormat(QImage::Format_RGB32), m_initial);
    const qreal scale = expectedScale();
    QCOMPARE(m_initial.pixelColor(int(193.5 * scale), int(290.5 * scale)), White);
}

void tst_VeltraneDesktop::focusedButtonKeys_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::newRow("Return") << Qt::Key_Return;
    QTest::newRow("Space") << Qt::Key_Space;
}

void tst_VeltraneDesktop::focusedButtonKeys()
{
    QFETCH(Qt::Key, key);
    // The key clicks the focused "Random" and starts the chooser.
    QSignalSpy random(m_form->Button8, &QPushButton::clicked);
    press(key);
    QCOMPARE(random.count(), 1);
    QVERIFY(m_form->Timer2.isActive());

    // On "- X" it turns the figure one step; on "+ X" back to the first picture.
    m_form->Button1->click();
    m_form->Button6->setFocus();
    press(key);
    QCOMPARE(StepAngle, 0.1);
    QCOMPARE(ScreenY[2], 164); // vertex 2 (0, 150, 100) turned by +0.1 about X
    QVERIFY(m_form->Image1->canvas() != m_initial);
    m_form->Button7->setFocus();
    press(key);
    QCOMPARE(StepAngle, -0.1);
    QCOMPARE(ScreenY[2], 171);
    QCOMPARE(m_form->Image1->canvas(), m_initial);
}

void tst_VeltraneDesktop::windowKeys_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<double>("angle");
    QTest::addColumn<int>("screenY2"); // vertex 2, (0, 150, 100) at the start
    QTest::newRow("Return: - X") << Qt::Key_Return << 0.1 << 164;
    QTest::newRow("letter: + X") << Qt::Key_Q << -0.1 << 177;
}

void tst_VeltraneDesktop::windowKeys()
{
    QFETCH(Qt::Key, key);
    QFETCH(double, angle);
    QFETCH(int, screenY2);
    // With no button focused the character goes to the window's own key handler.
    m_form->focusWidget()->clearFocus();
    QVERIFY(!m_form->focusWidget());
    press(key);
    QCOMPARE(StepAngle, angle);
    QCOMPARE(ScreenY[2], screenY2);
}

void tst_VeltraneDesktop::closesAfterItsFrame_data()
{
    QTest::addColumn<bool>("randomMotion");
    QTest::newRow("after a command") << false;
    QTest::newRow("in random motion") << true;
}

void tst_VeltraneDesktop::closesAfterItsFrame()
{
    QFETCH(bool, randomMotion);
    // A repaint, and the close right after it, while its frame is still on its way to the screen.
    int destroyedBefore = 0;
    untilClosedInTime(
        m_form,
        [&] {
            destroyedBefore = framewatch::counts().destroyed;
            PaintCounter paints(m_form->Image1);
            if (randomMotion) {
                m_form->Button8->click();
                QTRY_VERIFY_WITH_TIMEOUT(paints.count >= 3, 30000); // the motion turns the figure
            } else {
                m_form->Button2->click();
                QTRY_VERIFY(paints.count >= 1);
            }
        },
        [this] { openForm(); });
    if (QTest::currentTestFailed() || !onWayland())
        return;
    QCOMPARE_GT(framewatch::counts().destroyed.load(), destroyedBefore);
    // The motion stopped when the close began: the figure stays as last shown.
    for (const QTimer* timer : { &m_form->Timer2, &m_form->Timer3, &m_form->Timer4, &m_form->Timer5,
             &m_form->Timer6, &m_form->Timer7, &m_form->Timer8 })
        QVERIFY(!timer->isActive());
}

EXITWATCH_QTEST_MAIN(tst_VeltraneDesktop)
#include "tst_veltrane_desktop.moc"
