// SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
// SPDX-License-Identifier: MIT

// The lit-faces viewer's window on a real desktop platform: natively on a Wayland compositor or
// on an X server, at the device pixel ratio the runner gives it (EXPECTED_DEVICE_PIXEL_RATIO,
// 1 when unset). The runner sets QT_QPA_PLATFORM; the window must come up on exactly that
// platform, with OpenGL.
#include "arrowscrollbar.h"
#include "closeafterframe.h"
#include "desktopwindow.h"
#include "exitwatch.h"
#include "facegeometry.h"
#include "focusring.h"
#include "framewatch.h"
#include "glsurface.h"
#include "pixelformat.h"
#include "testguard.h"
#include "tform1.h"
#include "userexposes.h"

#include <QOpenGLContext>
#include <QSignalSpy>
#include <QStyleOptionSlider>
#include <QTest>

#include <GL/gl.h>

using namespace facegeometry;

namespace {

// Where a part of a scroll bar lies, in the bar's coordinates.
QRect partOf(QScrollBar* bar, QStyle::SubControl part)
{
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = bar->orientation();
    if (bar->orientation() == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar);
}

} // namespace

class tst_GlfacesDesktop : public QObject {
    Q_OBJECT

public:
    // Runs before the QApplication exists.
    static void initMain() { SetupPixelFormat(); }

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void mapsWithOpenGL();
    void keepsItsLogicalSize();
    void pictureFillsTheAreaInDevicePixels();
    void scrollBars();
    void closesAfterItsFrame_data();
    void closesAfterItsFrame();
    void focusedBarShowsIt_data();
    void focusedBarShowsIt();

private:
    void openForm();
    void checkPicture(int angle1, int angle2);
    void clickOn(QScrollBar* bar, QStyle::SubControl part);
    std::unique_ptr<TForm1> m_form;
};

void tst_GlfacesDesktop::initTestCase()
{
    userexposes::forTheTests();
    testguard::failOnWarnings();
    QCOMPARE(QGuiApplication::platformName(), qEnvironmentVariable("QT_QPA_PLATFORM"));
}

void tst_GlfacesDesktop::init()
{
    testguard::failOnWarnings();
    openForm();
}

void tst_GlfacesDesktop::openForm()
{
    m_form = std::make_unique<TForm1>();
    Form1 = m_form.get();
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    QVERIFY2(m_form->DC(), "no OpenGL surface was made: OpenGL is missing on this platform");
    QTRY_VERIFY(m_form->DC()->isValid());
}

// Every test's window goes the way the window manager closes it, and none goes with a frame
// callback of the window or of its OpenGL surface in flight.
void tst_GlfacesDesktop::cleanup()
{
    closeLikeTheWindowManager(m_form.get());
    Form1 = nullptr;
    m_form.reset();
}

// The frame the surface renders, read back from its framebuffer, must show the picture that the
// geometry gives over the whole of it.
void tst_GlfacesDesktop::checkPicture(int angle1, int angle2)
{
    QStringList failures;
    int compared = 0;
    QImage frame;
    const auto matches = [&] {
        failures.clear();
        frame = m_form->DC()->grabFramebuffer();
        compared = compareSamples(frame, angle1, angle2, &failures);
        return failures.isEmpty();
    };
    QTRY_VERIFY2(matches(), qPrintable(failures.join("; ")));
    QCOMPARE_GE(compared, 8);
}

void tst_GlfacesDesktop::clickOn(QScrollBar* bar, QStyle::SubControl part)
{
    const QRect r = partOf(bar, part);
    QVERIFY(!r.isEmpty());
    QTest::mouseClick(
        m_form->windowHandle(), Qt::LeftButton, {}, bar->mapTo(m_form.get(), r.center()));
}

void tst_GlfacesDesktop::mapsWithOpenGL()
{
    QWindow* window = m_form->windowHandle();
    QVERIFY(window);
    QVERIFY(window->handle()); // a native window of the platform, not a stand-in
    QVERIFY(window->isExposed());
    QCOMPARE(m_form->windowTitle(), QString("Form1"));
    QOpenGLContext* rc = m_form->RC();
    QVERIFY(rc);
    QVERIFY(!rc->isOpenGLES());
    m_form->DC()->makeCurrent();
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    QVERIFY(renderer && version);
    qInfo("OpenGL %s on %s, through %s", version, renderer,
        qPrintable(QGuiApplication::platformName()));
}

void tst_GlfacesDesktop::keepsItsLogicalSize()
{
    QCOMPARE(m_form->devicePixelRatioF(), expectedScale());
    QCOMPARE(m_form->size(), QSize(400, 400));
    QCOMPARE(m_form->ScrollBar2->geometry(), QRect(0, 383, 400, 17));
    QCOMPARE(m_form->ScrollBar1->geometry(), QRect(0, 0, 17, 383));
    QCOMPARE(m_form->Panel1->geometry(), QRect(17, 0, 383, 383));
    QCOMPARE(m_form->DC()->geometry(), m_form->Panel1->geometry());
}

void tst_GlfacesDesktop::pictureFillsTheAreaInDevicePixels()
{
    // The framebuffer has a pixel for every device pixel of the area, and the geometry, laid
    // over the whole of it, matches: the picture is drawn at the full resolution.
    QCOMPARE(m_form->DC()->grabFramebuffer().size(), QSize(383, 383) * expectedScale());
    checkPicture(0, 0);
}

void tst_GlfacesDesktop::scrollBars()
{
    // An arrow click on each bar, then the keys on the focused vertical bar; every change
    // repaints with the current angles.
    clickOn(m_form->ScrollBar1, QStyle::SC_ScrollBarAddLine);
    QCOMPARE(m_form->ScrollBar1->value(), 1);
    clickOn(m_form->ScrollBar2, QStyle::SC_ScrollBarSubLine);
    QCOMPARE(m_form->ScrollBar2->value(), -1);
    checkPicture(1, -1);

    m_form->ScrollBar1->setFocus();
    QTest::keyClick(m_form->windowHandle(), Qt::Key_End);
    QCOMPARE(m_form->ScrollBar1->value(), 180);
    for (int i = 0; i < 30; ++i)
        QTest::keyClick(m_form->windowHandle(), Qt::Key_Up);
    QCOMPARE(m_form->ScrollBar1->value(), 150);
    checkPicture(150, -1);
}

void tst_GlfacesDesktop::closesAfterItsFrame_data()
{
    QTest::addColumn<bool>("barHeld");
    QTest::newRow("after a change") << false;
    QTest::newRow("while a bar moves") << true;
}

void tst_GlfacesDesktop::closesAfterItsFrame()
{
    QFETCH(bool, barHeld);
    // A change, and the close right after its frame, which is still on its way to the screen.
    int destroyedBefore = 0;
    untilClosedInTime(
        m_form,
        [&] {
            destroyedBefore = framewatch::counts().destroyed;
            QSignalSpy frames(m_form->DC(), &GLSurface::frameSwapped);
            QScrollBar* bar = m_form->ScrollBar1;
            const QPoint arrow
                = bar->mapTo(m_form.get(), partOf(bar, QStyle::SC_ScrollBarAddLine).center());
            if (barHeld) {
                // The arrow held down: the bar repeats its step and every step is a new frame.
                QTest::mousePress(m_form->windowHandle(), Qt::LeftButton, {}, arrow);
                QTRY_VERIFY_WITH_TIMEOUT(bar->value() >= 3 && frames.count() >= 3, 30000);
            } else {
                bar->setValue(bar->value() + 1);
                QTRY_VERIFY(frames.count() >= 1);
            }
        },
        [this] { openForm(); });
    if (QTest::currentTestFailed())
        return;
    if (onWayland())
        QCOMPARE_GT(framewatch::counts().destroyed.load(), destroyedBefore);
}

void tst_GlfacesDesktop::focusedBarShowsIt_data()
{
    QTest::addColumn<int>("number");
    QTest::newRow("vertical bar") << 1;
    QTest::newRow("horizontal bar") << 2;
}

// The bars as they draw themselves at the platform's device pixel ratio: the focused one ringed
// in the highlight colour round its whole edge, at the ring's width in device pixels, the other
// with none of it there.
void tst_GlfacesDesktop::focusedBarShowsIt()
{
    QFETCH(int, number);
    QScrollBar* focused = number == 1 ? m_form->ScrollBar1 : m_form->ScrollBar2;
    QScrollBar* other = number == 1 ? m_form->ScrollBar2 : m_form->ScrollBar1;
    other->setFocus(Qt::TabFocusReason);
    focused->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(m_form->focusWidget(), focused);

    const QColor ring = focused->palette().color(QPalette::Active, QPalette::Highlight);
    const int width = qRound(ArrowScrollBar::FocusRingWidth * expectedScale());
    for (QScrollBar* b : { focused, other }) {
        const QImage shot = b->grab().toImage();
        QCOMPARE(shot.size(), b->size() * expectedScale());
        const QStringList faults = focusRingFaults(shot, ring, width, b == focused);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
    }
    checkPicture(0, 0);
}

EXITWATCH_QTEST_MAIN(tst_GlfacesDesktop)
#include "tst_glfaces_desktop.moc"
