// SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
// SPDX-License-Identifier: MIT

// A seeded storm of real input through the window: clicks on the scroll bars' arrows, troughs
// and thumbs and anywhere else, drags, held arrows, wheel turns, context menus, keys, and
// resizes from 1 x 1 to 4000 x 3000. After every batch the scroll positions, the layout, the
// OpenGL errors, the picture in the framebuffer and Qt's messages are checked.

#include "facegeometry.h"
#include "glsurface.h"
#include "pixelformat.h"
#include "scrollbarparts.h"
#include "storm.h"
#include "testguard.h"
#include "tform1.h"

#include <QMenu>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTimer>

#include <GL/gl.h>

namespace {

constexpr int Bar = 17; // the scroll bars' thickness

const QStyle::SubControl Parts[] = { QStyle::SC_ScrollBarAddLine, QStyle::SC_ScrollBarSubLine,
    QStyle::SC_ScrollBarAddPage, QStyle::SC_ScrollBarSubPage, QStyle::SC_ScrollBarSlider };

} // namespace

class tst_Storm : public storm::Test<TForm1> {
    Q_OBJECT

public:
    // Runs before the QApplication exists.
    static void initMain() { SetupPixelFormat(); }

private slots:
    void init() { testguard::failOnWarnings(); }
    void storm();

private:
    QString sendOne();
    QPoint somewhere();
    QString broken();
    void answerPopups();

    QStringList m_glErrors;
    int m_paints = 0, m_pictures = 0, m_menus = 0;
    QSize m_smallest, m_largest;
};

QPoint tst_Storm::somewhere()
{
    // Most points fall on a part of a scroll bar; the rest anywhere in the window.
    const QRect window = m_form->rect();
    if (m_dice->chance(0.7)) {
        const QScrollBar* bar = m_dice->chance(0.5) ? m_form->ScrollBar1 : m_form->ScrollBar2;
        const QRect part = partOf(bar, m_dice->pick(Parts)).intersected(bar->rect());
        if (!part.isEmpty()) {
            const QPoint p(m_dice->between(part.left(), part.right()),
                m_dice->between(part.top(), part.bottom()));
            return bar->mapTo(m_form.get(), p);
        }
    }
    return QPoint(m_dice->between(window.left(), window.right()),
        m_dice->between(window.top(), window.bottom()));
}

// A scroll bar's context menu runs a loop of its own: answer it as a user would, with one of
// its entries or with Escape, so that the storm goes on.
void tst_Storm::answerPopups()
{
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu)
        return;
    ++m_menus;
    QList<QAction*> entries;
    for (QAction* action : menu->actions())
        if (!action->isSeparator() && action->isEnabled())
            entries.append(action);
    if (entries.isEmpty() || m_dice->chance(0.3)) {
        QTest::keyClick(menu, Qt::Key_Escape);
        return;
    }
    const QRect entry = menu->actionGeometry(m_dice->pick(entries));
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, entry.center());
}

QString tst_Storm::sendOne()
{
    enum Kind { Click, DoubleClick, Menu, Drag, Hold, Key, HeldKey, Wheel, Resize };
    // A window larger than the screen is slow to draw on a software renderer: it gets only a few
    // events before the next resize.
    const bool huge = m_form->width() * m_form->height() > 2000000;
    const double weights[] = { 36, 3, 2, 10, 0.15, 34, 2, 6, huge ? 40.0 : 3.0 };
    switch (Kind(m_dice->weighted(weights))) {
    case Click: {
        const QPoint p = somewhere();
        const Qt::KeyboardModifiers modifiers
            = m_dice->chance(0.1) ? m_dice->pick(storm::Modifiers) : Qt::NoModifier;
        const Qt::MouseButton button = m_dice->chance(0.1) ? Qt::MiddleButton : Qt::LeftButton;
        QTest::mouseClick(m_window, button, modifiers, p);
        return QStringLiteral("button %1 click mods %2 ")
                   .arg(int(button))
                   .arg(int(modifiers), 0, 16)
            + storm::describe(p);
    }
    case DoubleClick: {
        const QPoint p = somewhere();
        QTest::mouseDClick(m_window, Qt::LeftButton, Qt::NoModifier, p);
        return "double click " + storm::describe(p);
    }
    case Menu: {
        const QPoint p = somewhere();
        QTimer::singleShot(0, this, &tst_Storm::answerPopups);
        QTest::mouseClick(m_window, Qt::RightButton, Qt::NoModifier, p);
        return "right click " + storm::describe(p);
    }
    case Drag: {
        // Often from a thumb: every point passed on the way is a move of its own.
        const QPoint from = somewhere();
        return storm::drag(m_window, from, somewhere(), m_dice->between(1, 12));
    }
    case Hold: {
        // Held down on an arrow or the trough long enough for the bar to repeat its step.
        const QPoint p = somewhere();
        const int ms = m_dice->between(100, 700);
        QTest::mousePress(m_window, Qt::LeftButton, Qt::NoModifier, p);
        QTest::qWait(ms);
        QTest::mouseRelease(m_window, Qt::LeftButton, Qt::NoModifier, p);
        return QStringLiteral("hold %1 ms at ").arg(ms) + storm::describe(p);
    }
    case Key:
        return storm::key(m_window, *m_dice);
    case HeldKey:
        return storm::heldKey(m_window, *m_dice, 30);
    case Wheel: {
        const QPoint p = somewhere();
        return storm::wheel(m_form.get(), p, m_dice->between(-4, 4), m_dice->chance(0.2));
    }
    case Resize: {
        // Now and then to an extreme: a single pixel, a long strip, or larger than the screen.
        const QSize extremes[]
            = { { 1, 1 }, { 4000, 3000 }, { 1, 3000 }, { 4000, 1 }, { 2, 2 }, { 400, 400 } };
        const QSize size = m_dice->chance(0.2)
            ? m_dice->pick(extremes)
            : QSize(m_dice->between(1, 1200), m_dice->between(1, 1000));
        QString what = QStringLiteral("resize to %1 x %2").arg(size.width()).arg(size.height());
        m_form->resize(size);
        // The window takes the size the layout allows; wait until the window system has it.
        const QSize allowed
            = size.expandedTo(m_form->minimumSize()).boundedTo(m_form->maximumSize());
        if (!QTest::qWaitFor([&] { return m_form->size() == allowed; }, 2000))
            what += QStringLiteral(" (still %1 x %2)").arg(m_form->width()).arg(m_form->height());
        m_smallest = m_smallest.isValid() ? m_smallest.boundedTo(m_form->size()) : m_form->size();
        m_largest = m_largest.expandedTo(m_form->size());
        return what;
    }
    }
    return QString();
}

// Everything that must hold whatever came before; empty when it all does.
QString tst_Storm::broken()
{
    if (!m_glErrors.isEmpty())
        return "OpenGL errors after a paint: " + m_glErrors.join(", ");
    for (const QScrollBar* bar : { m_form->ScrollBar1, m_form->ScrollBar2 }) {
        if (bar->minimum() != -180 || bar->maximum() != 180)
            return QStringLiteral("%1 has the range %2 .. %3")
                .arg(bar->objectName())
                .arg(bar->minimum())
                .arg(bar->maximum());
        if (bar->value() < -180 || bar->value() > 180)
            return QStringLiteral("%1 stands at %2").arg(bar->objectName()).arg(bar->value());
    }
    if (!m_form->isVisible())
        return "the window was closed";
    if (QApplication::activePopupWidget() || QApplication::activeModalWidget())
        return "a popup or a modal window was left open";

    // The bars keep their places and thickness at every size the window takes.
    const int w = m_form->width(), h = m_form->height();
    if (m_form->ScrollBar2->geometry() != QRect(0, h - Bar, w, Bar)
        || m_form->ScrollBar1->geometry() != QRect(0, 0, Bar, h - Bar)
        || m_form->Panel1->geometry() != QRect(Bar, 0, w - Bar, h - Bar)
        || m_form->DC()->geometry() != m_form->Panel1->geometry())
        return QStringLiteral("at %1 x %2 the layout is off").arg(w).arg(h);
    if (!m_form->DC()->isValid())
        return "the OpenGL surface lost its context";

    // The framebuffer shows the cube at the two current angles, as the geometry gives it.
    const QSize area = m_form->DC()->size();
    if (area.width() >= 16 && area.height() >= 16 && area.width() * area.height() <= 2000000) {
        const QImage picture = m_form->DC()->grabFramebuffer();
        if (picture.size() != area * m_form->devicePixelRatio())
            return QStringLiteral("the framebuffer is %1 x %2 for a surface of %3 x %4")
                .arg(picture.width())
                .arg(picture.height())
                .arg(area.width())
                .arg(area.height());
        QStringList failures;
        facegeometry::compareSamples(
            picture, m_form->ScrollBar1->value(), m_form->ScrollBar2->value(), &failures);
        if (!failures.isEmpty())
            return QStringLiteral("the picture at angles %1, %2 is off: %3")
                .arg(m_form->ScrollBar1->value())
                .arg(m_form->ScrollBar2->value())
                .arg(failures.join("; "));
        ++m_pictures;
    }
    return QString();
}

void tst_Storm::storm()
{
    storm::MessageWatch messages;
    QVERIFY(start(2000));
    QVERIFY2(m_form->DC(), "no OpenGL surface was made: OpenGL is missing");
    QTRY_VERIFY(m_form->DC()->isValid());

    // Connected after the window's own handler, so this runs right after each paint, with the
    // context still current.
    connect(m_form->DC(), &GLSurface::painting, this, [this] {
        ++m_paints;
        for (GLenum error = glGetError(); error != GL_NO_ERROR; error = glGetError())
            m_glErrors.append(QStringLiteral("0x%1").arg(error, 0, 16));
    });
    int changes = 0;
    for (const QScrollBar* bar : { m_form->ScrollBar1, m_form->ScrollBar2 })
        connect(bar, &QScrollBar::valueChanged, this, [&] { ++changes; });
    // Should a popup or a dialog ever get past answerPopups, this closes it rather than hang.
    QTimer unstick;
    connect(&unstick, &QTimer::timeout, this, [] {
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    });
    unstick.start(500);

    const QString failure
        = timedRun(messages, [this] { return sendOne(); }, [this] { return broken(); });
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QVERIFY(m_paints > 0);
    qInfo("storm: %d events in %.1f s: %d scroll changes, %d paints, %d pictures checked, %d "
          "context menus; the window from %d x %d to %d x %d",
        m_settings.events, seconds(), changes, m_paints, m_pictures, m_menus, m_smallest.width(),
        m_smallest.height(), m_largest.width(), m_largest.height());
    m_form.reset();
}

QTEST_MAIN(tst_Storm)
#include "tst_storm.moc"
