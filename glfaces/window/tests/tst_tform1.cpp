// SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
// SPDX-License-Identifier: MIT

#include "activation.h"
#include "arrowscrollbar.h"
#include "facegeometry.h"
#include "focusring.h"
#include "glsurface.h"
#include "pixelformat.h"
#include "remotewindow.h"
#include "scrollbarparts.h"
#include "testguard.h"
#include "testplatform.h"
#include "tform1.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QOpenGLContext>
#include <QScreen>
#include <QSignalSpy>
#include <QStyleOptionSlider>
#include <QTest>

#include <atomic>
#include <thread>

using namespace facegeometry;

Q_DECLARE_METATYPE(QStyle::SubControl)

namespace {

// Counts the events of one type that reach an object.
class EventCounter : public QObject {
public:
    EventCounter(QObject* watched, QEvent::Type type, int* count)
        : m_type(type)
        , m_count(count)
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == m_type)
            ++*m_count;
        return false;
    }

private:
    QEvent::Type m_type;
    int* m_count;
};

} // namespace

class tst_TForm1 : public QObject {
    Q_OBJECT

public:
    // Runs before the QApplication exists.
    static void initMain();

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void formCreate();
    void layoutFollowsResize_data();
    void layoutFollowsResize();
    void tabOrder();
    void keys_data();
    void keys();
    void clicks_data();
    void clicks();
    void dragMovesContinuously();
    void changeRepaintsWithCurrentAngles_data();
    void changeRepaintsWithCurrentAngles();
    void arrowAtEndChangesNothing_data();
    void arrowAtEndChangesNothing();
    void repaintWithoutChangeKeepsPicture();
    void uncoveredPartIsRepainted();
    void accessibleTree_data();
    void accessibleTree();
    void valueFromAScreenReader_data();
    void valueFromAScreenReader();
    void manyChangesFewFrames();
    void clickOnPictureKeepsFocus_data();
    void clickOnPictureKeepsFocus();
    void focusedBarShowsIt_data();
    void focusedBarShowsIt();
    void otherThreadsHeardWhileStarting();
    void contextNotCurrentDrawsNothing();
    void form1IsTheNewestFormAlive();

private:
    QScrollBar* bar(int number) const;
    QImage shown() const;
    void checkShown(int angle1, int angle2);
    QImage turnedAndShown();
    remote::Desktop m_desktop;
    std::unique_ptr<TForm1> m_form;
};

void tst_TForm1::initMain() { SetupPixelFormat(); }

QScrollBar* tst_TForm1::bar(int number) const
{
    return number == 1 ? m_form->ScrollBar1 : m_form->ScrollBar2;
}

// What the screen shows of the drawing surface, as the display server gives it.
QImage tst_TForm1::shown() const
{
    const qreal ratio = m_form->devicePixelRatio();
    return m_desktop.pixels(
        m_form->winId(), QRect(m_form->DC()->position() * ratio, m_form->DC()->size() * ratio));
}

// Waits until the screen shows the picture that the geometry gives for the two angles.
void tst_TForm1::checkShown(int angle1, int angle2)
{
    QStringList failures;
    int compared = 0;
    const auto matches = [&] {
        failures.clear();
        compared = compareSamples(shown(), angle1, angle2, &failures);
        return failures.isEmpty();
    };
    QTRY_VERIFY2(matches(), qPrintable(failures.join("; ")));
    QCOMPARE_GE(compared, 8);
}

void tst_TForm1::initTestCase() { testguard::failOnWarnings(); }

void tst_TForm1::init()
{
    testguard::failOnWarnings();
    m_form = std::make_unique<TForm1>();
    m_form->show();
    QVERIFY(activation::activate(m_form.get()));
    QVERIFY2(m_form->DC(), "no OpenGL surface was made: OpenGL is missing");
    QTRY_VERIFY(m_form->DC()->isValid());
}

void tst_TForm1::cleanup() { m_form.reset(); }

void tst_TForm1::formCreate()
{
    QCOMPARE(m_form->windowTitle(), QString("Form1"));
    for (int number : { 1, 2 }) {
        QCOMPARE(bar(number)->minimum(), -180);
        QCOMPARE(bar(number)->maximum(), 180);
        QCOMPARE(bar(number)->value(), 0);
    }
    QCOMPARE(m_form->ScrollBar1->orientation(), Qt::Vertical);
    QCOMPARE(m_form->ScrollBar2->orientation(), Qt::Horizontal);

    QCOMPARE(m_form->size(), QSize(400, 400));
    QCOMPARE(m_form->ScrollBar2->geometry(), QRect(0, 383, 400, 17));
    QCOMPARE(m_form->ScrollBar1->geometry(), QRect(0, 0, 17, 383));
    QCOMPARE(m_form->Panel1->geometry(), QRect(17, 0, 383, 383));
    QCOMPARE(m_form->DC()->geometry(), m_form->Panel1->geometry());

    QOpenGLContext* rc = m_form->RC();
    QVERIFY(rc);
    QVERIFY(!rc->isOpenGLES());
    QVERIFY(rc->format().profile() != QSurfaceFormat::CoreProfile);
    bool current = false;
    connect(m_form->DC(), &GLSurface::painting, this,
        [&] { current = QOpenGLContext::currentContext() == rc; });
    m_form->DC()->requestUpdate();
    QTRY_VERIFY(current);

    checkShown(0, 0);
}

void tst_TForm1::layoutFollowsResize_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("smaller") << QSize(250, 180);
    QTest::newRow("larger") << QSize(640, 520);
    QTest::newRow("tall") << QSize(260, 480);
}

// The bars keep their places and thickness, and the scene fills the drawing area at any size.
void tst_TForm1::layoutFollowsResize()
{
    QFETCH(QSize, size);
    m_form->resize(size);
    const int w = size.width(), h = size.height();
    QTRY_COMPARE(m_form->ScrollBar2->geometry(), QRect(0, h - 17, w, 17));
    QCOMPARE(m_form->ScrollBar1->geometry(), QRect(0, 0, 17, h - 17));
    QCOMPARE(m_form->Panel1->geometry(), QRect(17, 0, w - 17, h - 17));
    QCOMPARE(m_form->DC()->geometry(), m_form->Panel1->geometry());
    QCOMPARE(m_form->DC()->grabFramebuffer().size(),
        m_form->Panel1->size() * m_form->devicePixelRatio());
    checkShown(0, 0);
}

void tst_TForm1::tabOrder()
{
    for (int number : { 1, 2 })
        QVERIFY(bar(number)->focusPolicy() & Qt::TabFocus);
    m_form->ScrollBar1->setFocus();
    QTRY_VERIFY(m_form->ScrollBar1->hasFocus());
    QTest::keyClick(m_form.get(), Qt::Key_Tab);
    QTRY_VERIFY(m_form->ScrollBar2->hasFocus());
    QTest::keyClick(m_form.get(), Qt::Key_Tab);
    QTRY_VERIFY(m_form->ScrollBar1->hasFocus());
    QTest::keyClick(m_form.get(), Qt::Key_Backtab);
    QTRY_VERIFY(m_form->ScrollBar2->hasFocus());
}

void tst_TForm1::keys_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<int>("expected");
    const struct {
        const char* name;
        Qt::Key key;
        int expected;
    } keys[] = { { "up", Qt::Key_Up, -1 }, { "down", Qt::Key_Down, 1 },
        { "left", Qt::Key_Left, -1 }, { "right", Qt::Key_Right, 1 },
        { "page up", Qt::Key_PageUp, -1 }, { "page down", Qt::Key_PageDown, 1 },
        { "home", Qt::Key_Home, -180 }, { "end", Qt::Key_End, 180 } };
    for (int number : { 1, 2 })
        for (const auto& k : keys)
            QTest::addRow("bar %d %s", number, k.name) << number << k.key << k.expected;
}

void tst_TForm1::keys()
{
    QFETCH(int, number);
    QFETCH(Qt::Key, key);
    QFETCH(int, expected);
    QScrollBar* b = bar(number);
    b->setFocus();
    QTRY_VERIFY(b->hasFocus());
    QSignalSpy changes(b, &QScrollBar::valueChanged);
    QTest::keyClick(b, key);
    QCOMPARE(b->value(), expected);
    QCOMPARE(changes.count(), 1);
}

void tst_TForm1::clicks_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QStyle::SubControl>("part");
    QTest::addColumn<int>("expected");
    for (int number : { 1, 2 }) {
        QTest::addRow("bar %d add arrow", number) << number << QStyle::SC_ScrollBarAddLine << 1;
        QTest::addRow("bar %d sub arrow", number) << number << QStyle::SC_ScrollBarSubLine << -1;
        QTest::addRow("bar %d add page", number) << number << QStyle::SC_ScrollBarAddPage << 1;
        QTest::addRow("bar %d sub page", number) << number << QStyle::SC_ScrollBarSubPage << -1;
    }
}

void tst_TForm1::clicks()
{
    QFETCH(int, number);
    QFETCH(QStyle::SubControl, part);
    QFETCH(int, expected);
    QScrollBar* b = bar(number);
    const QRect r = partOf(b, part);
    QVERIFY(!r.isEmpty());
    QSignalSpy changes(b, &QScrollBar::valueChanged);
    QTest::mouseClick(b, Qt::LeftButton, {}, r.center());
    QCOMPARE(b->value(), expected);
    QCOMPARE(changes.count(), 1);
}

// Every position the thumb passes while dragged is a change of its own.
void tst_TForm1::dragMovesContinuously()
{
    for (int number : { 1, 2 }) {
        QScrollBar* b = bar(number);
        const QPoint start = partOf(b, QStyle::SC_ScrollBarSlider).center();
        const QPoint step = b->orientation() == Qt::Vertical ? QPoint(0, 4) : QPoint(4, 0);
        QSignalSpy changes(b, &QScrollBar::valueChanged);
        QTest::mousePress(b, Qt::LeftButton, {}, start);
        for (int i = 1; i <= 10; ++i)
            QTest::mouseMove(b, start + i * step);
        QTest::mouseRelease(b, Qt::LeftButton, {}, start + 10 * step);
        QCOMPARE_GE(changes.count(), 5);
        int previous = 0;
        for (const QList<QVariant>& change : changes) {
            QCOMPARE_GT(change.at(0).toInt(), previous);
            previous = change.at(0).toInt();
        }
        QCOMPARE(b->value(), previous);
    }
}

void tst_TForm1::changeRepaintsWithCurrentAngles_data()
{
    QTest::addColumn<Qt::Key>("key1");
    QTest::addColumn<int>("presses1");
    QTest::addColumn<Qt::Key>("key2");
    QTest::addColumn<int>("presses2");
    QTest::addColumn<int>("angle1");
    QTest::addColumn<int>("angle2");
    QTest::newRow("vertical to the end") << Qt::Key_End << 1 << Qt::Key_Home << 0 << 180 << 0;
    QTest::newRow("horizontal to the start") << Qt::Key_End << 0 << Qt::Key_Home << 1 << 0 << -180;
    QTest::newRow("both by steps") << Qt::Key_Down << 40 << Qt::Key_Left << 70 << 40 << -70;
}

void tst_TForm1::changeRepaintsWithCurrentAngles()
{
    QFETCH(Qt::Key, key1);
    QFETCH(int, presses1);
    QFETCH(Qt::Key, key2);
    QFETCH(int, presses2);
    QFETCH(int, angle1);
    QFETCH(int, angle2);
    checkShown(0, 0);

    QSignalSpy paints(m_form->DC(), &GLSurface::painting);
    for (int i = 0; i < presses1; ++i)
        QTest::keyClick(m_form->ScrollBar1, key1);
    for (int i = 0; i < presses2; ++i)
        QTest::keyClick(m_form->ScrollBar2, key2);
    QCOMPARE(m_form->ScrollBar1->value(), angle1);
    QCOMPARE(m_form->ScrollBar2->value(), angle2);
    QTRY_VERIFY(!paints.isEmpty());
    checkShown(angle1, angle2);
}

void tst_TForm1::arrowAtEndChangesNothing_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<Qt::Key>("end");
    QTest::addColumn<QStyle::SubControl>("arrow");
    QTest::addColumn<QStyle::SubControl>("back");
    QTest::newRow("vertical at the end")
        << 1 << Qt::Key_End << QStyle::SC_ScrollBarAddLine << QStyle::SC_ScrollBarSubLine;
    QTest::newRow("vertical at the start")
        << 1 << Qt::Key_Home << QStyle::SC_ScrollBarSubLine << QStyle::SC_ScrollBarAddLine;
    QTest::newRow("horizontal at the end")
        << 2 << Qt::Key_End << QStyle::SC_ScrollBarAddLine << QStyle::SC_ScrollBarSubLine;
    QTest::newRow("horizontal at the start")
        << 2 << Qt::Key_Home << QStyle::SC_ScrollBarSubLine << QStyle::SC_ScrollBarAddLine;
}

void tst_TForm1::arrowAtEndChangesNothing()
{
    QFETCH(int, number);
    QFETCH(Qt::Key, end);
    QFETCH(QStyle::SubControl, arrow);
    QFETCH(QStyle::SubControl, back);
    QScrollBar* b = bar(number);
    QSignalSpy paints(m_form->DC(), &GLSurface::painting);
    QTest::keyClick(b, end);
    QTRY_VERIFY(!paints.isEmpty());
    const int atEnd = b->value();
    QCOMPARE(std::abs(atEnd), 180);

    // Whatever the click would repaint is requested by the time the posted events are handled.
    QTest::qWait(0);
    paints.clear();
    QSignalSpy changes(b, &QScrollBar::valueChanged);
    QTest::mouseClick(b, Qt::LeftButton, {}, partOf(b, arrow).center());
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCOMPARE(b->value(), atEnd);
    QCOMPARE(changes.count(), 0);
    QCOMPARE(paints.count(), 0);

    // The other arrow does move the bar and repaint, so the spies above could have seen it.
    QTest::mouseClick(b, Qt::LeftButton, {}, partOf(b, back).center());
    QCOMPARE(b->value(), atEnd > 0 ? 179 : -179);
    QCOMPARE(changes.count(), 1);
    QTRY_VERIFY(!paints.isEmpty());
}

// Turns the scene to 30° and -15° with the bars' keys, and gives what the screen shows once the
// picture is that of those angles.
QImage tst_TForm1::turnedAndShown()
{
    for (int i = 0; i < 30; ++i)
        QTest::keyClick(m_form->ScrollBar1, Qt::Key_Down);
    for (int i = 0; i < 15; ++i)
        QTest::keyClick(m_form->ScrollBar2, Qt::Key_Up);
    checkShown(30, -15);
    return shown();
}

// A repaint that no scroll change asked for shows the same angles again.
void tst_TForm1::repaintWithoutChangeKeepsPicture()
{
    const QImage before = turnedAndShown();

    QSignalSpy paints(m_form->DC(), &GLSurface::painting);
    for (int repaint = 1; repaint <= 3; ++repaint) {
        m_form->DC()->requestUpdate();
        QTRY_COMPARE(paints.count(), repaint);
    }
    QTRY_COMPARE(shown(), before);
    checkShown(30, -15);
}

// Another window over the picture, and gone again: the uncovered part is painted anew.
void tst_TForm1::uncoveredPartIsRepainted()
{
    if (const char* why = testplatform::lacks(testplatform::Need::UncoveredGLRepaint))
        QSKIP(why);
    const QImage before = turnedAndShown();

    QSignalSpy paints(m_form->DC(), &GLSurface::painting);
    QWidget cover;
    cover.setAutoFillBackground(true);
    cover.setGeometry(QRect(m_form->Panel1->mapToGlobal(QPoint(40, 40)), QSize(150, 150)));
    cover.show();
    QVERIFY(QTest::qWaitForWindowExposed(&cover));
    QTRY_VERIFY(shown() != before);
    paints.clear();
    cover.hide();
    QTRY_VERIFY(!paints.isEmpty());
    QTRY_COMPARE(shown(), before);
    checkShown(30, -15);
}

// A fast drag delivers its changes in one turn of the event loop: the repaints they ask for come
// to one frame, or a few, of the last position.
void tst_TForm1::manyChangesFewFrames()
{
    checkShown(0, 0);
    QSignalSpy changes(m_form->ScrollBar1, &QScrollBar::valueChanged);
    QSignalSpy paints(m_form->DC(), &GLSurface::painting);
    for (int value = -179; value <= 180; ++value)
        m_form->ScrollBar1->setValue(value);
    QCOMPARE(changes.count(), 360);
    QCOMPARE(paints.count(), 0);
    checkShown(180, 0);
    QCOMPARE_GE(paints.count(), 1);
    QCOMPARE_LE(paints.count(), 3);
}

// A real click on the picture, through the window system (remotewindow.h), leaves
// the keyboard focus on the bar: the next key still moves it.
void tst_TForm1::clickOnPictureKeepsFocus_data()
{
    QTest::addColumn<int>("number");
    QTest::newRow("vertical bar") << 1;
    QTest::newRow("horizontal bar") << 2;
}

void tst_TForm1::clickOnPictureKeepsFocus()
{
    QFETCH(int, number);
    QScrollBar* b = bar(number);
    b->setFocus();
    QTRY_VERIFY(b->hasFocus());
    QVERIFY(m_desktop.connected());

    int released = 0;
    EventCounter counter(m_form->DC(), QEvent::MouseButtonRelease, &released);
    QVERIFY(m_desktop.click(m_form->DC()->winId(), QPoint(m_form->DC()->width() / 2, 20)));
    QTRY_COMPARE(released, 1);
    QVERIFY(m_desktop.press(Qt::Key_Down));
    QTRY_COMPARE(b->value(), 1);
    QVERIFY(b->hasFocus());
    QCOMPARE(QGuiApplication::focusWindow(), m_form->windowHandle());
}

void tst_TForm1::focusedBarShowsIt_data()
{
    QTest::addColumn<int>("number");
    QTest::newRow("vertical bar") << 1;
    QTest::newRow("horizontal bar") << 2;
}

// What the screen shows of both bars: the focused one ringed in the highlight colour round its
// whole edge, the other with none of it there; the picture stays the one of the angles.
void tst_TForm1::focusedBarShowsIt()
{
    QFETCH(int, number);
    QScrollBar* focused = bar(number);
    QScrollBar* other = bar(3 - number);
    focused->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(focused->hasFocus());

    const QColor ring = focused->palette().color(QPalette::Active, QPalette::Highlight);
    const int width = qRound(ArrowScrollBar::FocusRingWidth * m_form->devicePixelRatio());
    const auto faults = [&](QScrollBar* b, bool hasFocus) {
        const QImage shot
            = m_form->screen()
                  ->grabWindow(m_form->winId(), b->x(), b->y(), b->width(), b->height())
                  .toImage();
        return focusRingFaults(shot, ring, width, hasFocus);
    };
    QTRY_VERIFY2(faults(focused, true).isEmpty(), qPrintable(faults(focused, true).join("; ")));
    QTRY_VERIFY2(faults(other, false).isEmpty(), qPrintable(faults(other, false).join("; ")));
    QCOMPARE(focused->value(), 0);
    QCOMPARE(other->value(), 0);
    checkShown(0, 0);
}

void tst_TForm1::accessibleTree_data()
{
    QTest::addColumn<QString>("object");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");

    const QString angles = "Angle in degrees, from -180 to 180";
    QTest::newRow("window") << "TForm1" << QAccessible::Window << "Form1"
                            << "";
    QTest::newRow("Panel1") << "Panel1" << QAccessible::Graphic << "Cube faces"
                            << "The front, left and top faces of a cube, orange, pink and yellow, "
                               "lit by one light; turned 0° about the vertical axis and 0° about "
                               "the horizontal axis.";
    QTest::newRow("ScrollBar1") << "ScrollBar1" << QAccessible::ScrollBar
                                << "Turn about the vertical axis" << angles;
    QTest::newRow("ScrollBar2") << "ScrollBar2" << QAccessible::ScrollBar
                                << "Turn about the horizontal axis" << angles;
}

// Each part has the role, name and description a screen reader tells; the drawing area is one
// picture, with no parts of its own in the tree, whatever draws the scene over it.
void tst_TForm1::accessibleTree()
{
    QFETCH(QString, object);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);
    QFETCH(QString, description);

    QWidget* widget = object == "TForm1" ? m_form.get() : m_form->findChild<QWidget*>(object);
    QVERIFY(widget);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    QVERIFY(iface);
    QCOMPARE(iface->role(), role);
    QCOMPARE(iface->text(QAccessible::Name), name);
    QCOMPARE(iface->text(QAccessible::Description), description);
    if (widget == m_form.get()) {
        QCOMPARE(iface->childCount(), 3);
    } else {
        QCOMPARE(iface->parent(), QAccessible::queryAccessibleInterface(m_form.get()));
        QVERIFY(iface->parent()->indexOfChild(iface) >= 0);
    }
    if (widget == m_form->Panel1) {
        QVERIFY(m_form->DC() && m_form->DC()->isVisible()); // the surface is there ...
        QCOMPARE(iface->childCount(), 0); // ... but not in the tree
        QVERIFY(!iface->childAt(iface->rect().center().x(), iface->rect().center().y()));
    }
}

void tst_TForm1::valueFromAScreenReader_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("angle1");
    QTest::addColumn<int>("angle2");
    QTest::newRow("vertical") << 1 << 90 << 90 << 0;
    QTest::newRow("horizontal") << 2 << -45 << 0 << -45;
    QTest::newRow("vertical to the end") << 1 << 180 << 180 << 0;
}

// A screen reader sets a bar's value: the description tells the new angles, and the picture
// follows as it does a drag of the thumb. (That the change is announced is seen on the AT-SPI
// bus, by tst_glfaces_atspi: in here no bridge listens.)
void tst_TForm1::valueFromAScreenReader()
{
    QFETCH(int, number);
    QFETCH(int, value);
    QFETCH(int, angle1);
    QFETCH(int, angle2);

    QAccessibleValueInterface* values
        = QAccessible::queryAccessibleInterface(bar(number))->valueInterface();
    QVERIFY(values);
    QCOMPARE(values->minimumValue(), -180);
    QCOMPARE(values->maximumValue(), 180);
    QCOMPARE(values->currentValue(), 0);

    values->setCurrentValue(value);
    QCOMPARE(bar(number)->value(), value);
    QCOMPARE(values->currentValue(), value);
    QVERIFY2(m_form->Panel1->accessibleDescription().endsWith(
                 QStringLiteral("turned %1° about the vertical axis and %2° about the horizontal "
                                "axis.")
                     .arg(angle1)
                     .arg(angle2)),
        qPrintable(m_form->Panel1->accessibleDescription()));
    checkShown(angle1, angle2);
}

// A window makes its context as it starts, and leaves out Qt's own warnings of that thread while
// it does (it says why in one line); what another thread says meanwhile is still passed on.
void tst_TForm1::otherThreadsHeardWhileStarting()
{
    static std::atomic<int> heard = 0;
    static QtMessageHandler passOn = nullptr;
    passOn = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (message == QLatin1String("from another thread"))
                ++heard;
            else
                passOn(type, context, message);
        });
    std::atomic<bool> done = false;
    std::atomic<int> said = 0;
    std::thread other([&] {
        while (!done) {
            qInfo("from another thread");
            ++said;
        }
    });
    QTRY_VERIFY(said > 0);
    // On a loaded machine the other thread may not run at all while one window starts; windows
    // are made until it has spoken during one.
    int during = 0;
    for (int window = 0; window < 50 && during == 0; ++window) {
        const int before = said;
        delete new TForm1; // its context is made as it is built
        during = said - before;
    }
    done = true;
    other.join();
    qInstallMessageHandler(passOn);
    QCOMPARE_GT(during, 0);
    QCOMPARE(heard.load(), said.load());
}

// A context that can no longer be made current draws no frame, and the window says so in one
// line, not at every frame. The context cannot be made current on a surface whose native window
// is gone.
void tst_TForm1::contextNotCurrentDrawsNothing()
{
    QTest::failOnWarning(QRegularExpression(".*"));
    // A native window that cannot take an OpenGL context: the context fails on it, as it would
    // on a surface whose driver has gone.
    GLSurface* surface = m_form->DC();
    surface->destroy();
    surface->setSurfaceType(QSurface::RasterSurface);
    surface->create();
    QTest::ignoreMessage(
        QtWarningMsg, "glfaces: the OpenGL context cannot be made current; nothing is drawn");
    const QSignalSpy painted(surface, &GLSurface::painting);
    for (const int angle : { 10, 20, 30 }) {
        // Qt itself says so at each of the two tries, the camera's and the frame's.
        for (int attempt = 0; attempt < 2; ++attempt)
            QTest::ignoreMessage(QtWarningMsg,
                QRegularExpression(
                    "^QOpenGLContext::makeCurrent\\(\\) called with non-opengl surface"));
        m_form->ScrollBar1->setValue(angle); // makes the context current for the new camera
        QVERIFY(m_form->DC()->grabFramebuffer().isNull()); // a frame, drawn at once
    }
    QCOMPARE(painted.size(), 0);
}

// Form1 names the newest form, and no form once that one is gone: an older form that goes
// leaves it to the newer one.
void tst_TForm1::form1IsTheNewestFormAlive()
{
    QCOMPARE(Form1, m_form.get());
    auto newer = std::make_unique<TForm1>();
    QCOMPARE(Form1, newer.get());
    m_form.reset();
    QCOMPARE(Form1, newer.get());
    newer.reset();
    QCOMPARE(Form1, nullptr);
}

QTEST_MAIN(tst_TForm1)
#include "tst_tform1.moc"
