// SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
// SPDX-License-Identifier: MIT

// A seeded storm of real input through the window: clicks, double clicks, drags, wheel turns and
// keys at random points and in random order, with the random motion's timers running between
// them. After every batch the figure, the timers, the picture and Qt's messages are checked.

#include "figure.h"
#include "storm.h"
#include "testguard.h"
#include "tform1.h"

#include <QTest>

#include <cmath>

namespace {

const QRgb Teal = qRgb(0, 128, 128);
const QRgb White = qRgb(255, 255, 255);

// A vertex's distance from the origin; every step is a rotation about the origin.
double radius(int i)
{
    return std::sqrt(VertexX[i] * VertexX[i] + VertexY[i] * VertexY[i] + VertexZ[i] * VertexZ[i]);
}

} // namespace

class tst_Storm : public storm::Test<TForm1> {
    Q_OBJECT

private slots:
    void initTestCase();
    void init() { testguard::failOnWarnings(); }
    void storm();

private:
    QString sendOne();
    QPoint somewhere();
    QString broken();
    QString timerState() const;

    double m_initialRadius[FigureVertexCount] = {};
    double m_maxDrift = 0;
    QString m_eventFailure; // seen during an event rather than after a batch
};

void tst_Storm::initTestCase()
{
    testguard::failOnWarnings();
    LoadInitialPose();
    for (int i = 0; i < FigureVertexCount; ++i)
        m_initialRadius[i] = radius(i);
}

QPoint tst_Storm::somewhere()
{
    // Half the points fall on a control, so that the commands really run; the rest anywhere. A
    // part of no size has no point to fall on.
    const QRect window = m_form->rect();
    if (m_dice->chance(0.5)) {
        QList<QWidget*> controls = m_form->findChildren<QWidget*>();
        controls.removeIf([](const QWidget* control) { return control->rect().isEmpty(); });
        const QWidget* control = m_dice->pick(controls);
        const QRect r(control->mapTo(m_form.get(), QPoint(0, 0)), control->size());
        return QPoint(m_dice->between(r.left(), r.right()), m_dice->between(r.top(), r.bottom()));
    }
    return QPoint(m_dice->between(window.left(), window.right()),
        m_dice->between(window.top(), window.bottom()));
}

QString tst_Storm::sendOne()
{
    enum Kind { Click, DoubleClick, OtherButton, Drag, Key, HeldKey, Wheel, Idle, Chooser };
    const double weights[] = { 34, 4, 4, 8, 38, 3, 5, 2, 0.2 };
    switch (Kind(m_dice->weighted(weights))) {
    case Click: {
        const QPoint p = somewhere();
        QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, p);
        return "click " + storm::describe(p);
    }
    case DoubleClick: {
        const QPoint p = somewhere();
        QTest::mouseDClick(m_window, Qt::LeftButton, Qt::NoModifier, p);
        return "double click " + storm::describe(p);
    }
    case OtherButton: {
        const QPoint p = somewhere();
        const Qt::MouseButton button = m_dice->chance(0.5) ? Qt::RightButton : Qt::MiddleButton;
        QTest::mouseClick(m_window, button, Qt::NoModifier, p);
        return QStringLiteral("button %1 click ").arg(int(button)) + storm::describe(p);
    }
    case Drag: {
        // Let go off the button it pressed, it clicks nothing.
        const QPoint from = somewhere();
        return storm::drag(m_window, from, somewhere(), m_dice->between(1, 4));
    }
    case Key:
        return storm::key(m_window, *m_dice);
    case HeldKey:
        return storm::heldKey(m_window, *m_dice, 5);
    case Wheel: {
        const QPoint p = somewhere();
        return storm::wheel(m_form.get(), p, m_dice->between(-3, 3), m_dice->chance(0.2));
    }
    case Idle: {
        // Let the event loop run, so that the chooser and the motion timers tick.
        const int ms = m_dice->between(1, 40);
        QTest::qWait(ms);
        return QStringLiteral("idle %1 ms").arg(ms);
    }
    case Chooser: {
        // In random mode, wait for the chooser's next one to three ticks (1.5 s apart), so that
        // motions start, change and run during the events that follow.
        const int ticks = m_dice->between(1, 3);
        const int after = m_dice->between(50, 400);
        if (m_form->Timer2.isActive()) {
            int ticked = 0;
            const auto tick = connect(&m_form->Timer2, &QTimer::timeout, [&] { ++ticked; });
            for (int t = 1; t <= ticks && m_eventFailure.isEmpty(); ++t) {
                if (!QTest::qWaitFor([&] { return ticked >= t; }, 2000))
                    m_eventFailure = "in random mode the chooser did not tick within 2 s";
                else if (timerState() != "moving")
                    m_eventFailure = "after the chooser's tick the timers are " + timerState();
            }
            QTest::qWait(after); // a few steps of the motion
            disconnect(tick);
        }
        return QStringLiteral("wait for %1 chooser ticks").arg(ticks);
    }
    }
    return QString();
}

QString tst_Storm::timerState() const
{
    int running = 0;
    for (const QTimer* motion : { &m_form->Timer3, &m_form->Timer4, &m_form->Timer5,
             &m_form->Timer6, &m_form->Timer7, &m_form->Timer8 })
        running += motion->isActive();
    if (!m_form->Timer2.isActive())
        return running == 0 ? "off"
                            : QStringLiteral("%1 motion timers without the chooser").arg(running);
    if (running <= 1)
        return running == 0 ? "waiting" : "moving";
    return QStringLiteral("%1 motion timers at once").arg(running);
}

// Everything that must hold whatever came before; empty when it all does.
QString tst_Storm::broken()
{
    for (int i = FigureVertexCount; i < VertexCount; ++i)
        if (VertexX[i] != 0 || VertexY[i] != 0 || VertexZ[i] != 0 || ScreenX[i] != 0
            || ScreenY[i] != 0)
            return QStringLiteral("spare entry %1 is not zero").arg(i);

    for (int i = 0; i < FigureVertexCount; ++i) {
        if (m_initialRadius[i] > 0) // vertex 0 sits on the origin
            m_maxDrift = std::max(m_maxDrift, std::abs(radius(i) / m_initialRadius[i] - 1));
        const double drift = std::abs(radius(i) - m_initialRadius[i]);
        if (drift > 1e-9 * m_initialRadius[i])
            return QStringLiteral("vertex %1 is %2 from the origin, not %3")
                .arg(i)
                .arg(radius(i), 0, 'g', 17)
                .arg(m_initialRadius[i], 0, 'g', 17);
    }

    if (!m_eventFailure.isEmpty())
        return m_eventFailure;
    const QString state = timerState();
    if (state != "off" && state != "waiting" && state != "moving")
        return "timers: " + state;
    if (StepAngle != 0 && StepAngle != 0.1 && StepAngle != -0.1)
        return QStringLiteral("step angle %1").arg(StepAngle);

    if (!m_form->isVisible())
        return "the window was closed";
    if (m_form->size() != QSize(488, 583) || m_form->Image1->size() != QSize(486, 480))
        return "the window changed its size";
    for (const QPushButton* button : m_form->Panel2->findChildren<QPushButton*>())
        if (!button->isEnabled())
            return button->objectName() + " is disabled";

    // The picture holds white lines on teal only, and the last box drawn, a leg, shows a line
    // through every one of its corners that falls on the raster: a white pixel within one
    // pixel of it (an aliased line passes a corner on either side).
    const QImage& picture = m_form->Image1->canvas();
    for (int y = 0; y < picture.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            if (line[x] != Teal && line[x] != White)
                return QStringLiteral("pixel (%1, %2) is %3").arg(x).arg(y).arg(line[x], 0, 16);
    }
    const int ox = picture.width() / 2 - 50;
    const int oy = picture.height() / 2 + 50;
    for (int i = 32; i < 40; ++i) {
        const QPoint corner(ox + ScreenX[i], oy - ScreenY[i]);
        if (!picture.rect().adjusted(1, 1, -1, -1).contains(corner))
            continue;
        bool lit = false;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                lit = lit || picture.pixel(corner + QPoint(dx, dy)) == White;
        if (!lit)
            return QStringLiteral("no line through leg corner %1 at (%2, %3)")
                .arg(i)
                .arg(corner.x())
                .arg(corner.y());
    }
    return QString();
}

void tst_Storm::storm()
{
    storm::MessageWatch messages;
    QVERIFY(start(3000));

    int steps = 0, resets = 0, choices = 0, motionTicks = 0;
    for (QPushButton* button : { m_form->Button2, m_form->Button3, m_form->Button4, m_form->Button5,
             m_form->Button6, m_form->Button7 })
        connect(button, &QPushButton::clicked, this, [&] { ++steps; });
    connect(m_form->Button1, &QPushButton::clicked, this, [&] { ++resets; });
    connect(&m_form->Timer2, &QTimer::timeout, this, [&] { ++choices; });
    for (QTimer* motion : { &m_form->Timer3, &m_form->Timer4, &m_form->Timer5, &m_form->Timer6,
             &m_form->Timer7, &m_form->Timer8 })
        connect(motion, &QTimer::timeout, this, [&] { ++motionTicks; });

    const QString failure
        = timedRun(messages, [this] { return sendOne(); }, [this] { return broken(); });
    QVERIFY2(failure.isEmpty(), qPrintable(failure));

    // What the screen shows is the raster.
    QTRY_COMPARE(m_form->Image1->grab().toImage().convertToFormat(QImage::Format_RGB32),
        m_form->Image1->canvas());
    // A motion tick performs its step without clicking the button.
    qInfo("storm: %d events in %.1f s: %d rotation steps (%d clicked, %d by the motion timers), "
          "%d resets, %d chooser ticks; largest relative drift in a vertex's distance %.3g",
        m_settings.events, seconds(), steps + motionTicks, steps, motionTicks, resets, choices,
        m_maxDrift);
    m_form.reset();
}

QTEST_MAIN(tst_Storm)
#include "tst_storm.moc"
