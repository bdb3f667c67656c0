// SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
// SPDX-License-Identifier: MIT

#include "figure.h"
#include "firstpicks.h"
#include "initialpicture.h"
#include "random.h"
#include "renderer.h"
#include "testguard.h"
#include "tform1.h"

#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <array>
#include <cmath>

Q_DECLARE_METATYPE(Axis)

using namespace Qt::StringLiterals;

namespace {

// One motion timer and the rotation command it repeats.
struct Motion {
    QTimer TForm1::* timer;
    void (TForm1::*tick)();
    CommandButton* Ui::TForm1::* button;
    Axis axis;
    double angle;
};

const Motion Motions[] = {
    { &TForm1::Timer3, &TForm1::Timer3Timer, &Ui::TForm1::Button2, Axis::Y, -0.1 }, // + Y
    { &TForm1::Timer4, &TForm1::Timer4Timer, &Ui::TForm1::Button3, Axis::Z, 0.1 }, // - Z
    { &TForm1::Timer5, &TForm1::Timer5Timer, &Ui::TForm1::Button4, Axis::Z, -0.1 }, // + Z
    { &TForm1::Timer6, &TForm1::Timer6Timer, &Ui::TForm1::Button5, Axis::Y, 0.1 }, // - Y
    { &TForm1::Timer7, &TForm1::Timer7Timer, &Ui::TForm1::Button6, Axis::X, 0.1 }, // - X
    { &TForm1::Timer8, &TForm1::Timer8Timer, &Ui::TForm1::Button7, Axis::X, -0.1 }, // + X
};

// The figure's vertices at one moment.
struct Pose {
    double x[FigureVertexCount], y[FigureVertexCount], z[FigureVertexCount];
};

Pose currentPose()
{
    Pose pose {};
    std::copy_n(VertexX, FigureVertexCount, pose.x);
    std::copy_n(VertexY, FigureVertexCount, pose.y);
    std::copy_n(VertexZ, FigureVertexCount, pose.z);
    return pose;
}

// How many steps of `step` radians about `axis` (right-handed) lead from `from` to the figure as
// it is now, read from the vertex farthest from the axis; -1000 when the figure is not a whole
// number of such steps from `from` (turned about another axis, or by part of a step). Good for
// turns of less than half a revolution.
int stepsTurned(const Pose& from, Axis axis, double step)
{
    // The plane of the turn, (u, v), and the coordinate along the axis, w.
    const auto coordinates = [axis](const double* x, const double* y, const double* z, int i) {
        switch (axis) {
        case Axis::X:
            return std::array { y[i], z[i], x[i] };
        case Axis::Y:
            return std::array { z[i], x[i], y[i] };
        case Axis::Z:
        default:
            return std::array { x[i], y[i], z[i] };
        }
    };
    int farthest = 0;
    double farthestRadius = 0;
    for (int i = 0; i < FigureVertexCount; ++i) {
        const auto [u, v, w] = coordinates(from.x, from.y, from.z, i);
        if (std::hypot(u, v) > farthestRadius) {
            farthestRadius = std::hypot(u, v);
            farthest = i;
        }
        const auto now = coordinates(VertexX, VertexY, VertexZ, i);
        if (std::abs(now[2] - w) > 1e-6
            || std::abs(std::hypot(now[0], now[1]) - std::hypot(u, v)) > 1e-6)
            return -1000; // moved along the axis, or away from it
    }
    const auto a = coordinates(from.x, from.y, from.z, farthest);
    const auto b = coordinates(VertexX, VertexY, VertexZ, farthest);
    const double turn = std::atan2((a[0] * b[1]) - (a[1] * b[0]), (a[0] * b[0]) + (a[1] * b[1]));
    const double steps = turn / step;
    return std::abs(steps - std::round(steps)) < 1e-3 ? int(std::round(steps)) : -1000;
}

// The random-motion state the timers are in: "off", "waiting", "moving k" (k = 1..6), or
// "broken" when they are in none of these.
QString stateOf(TForm1& form)
{
    QList<int> running;
    for (int k = 1; k <= 6; ++k)
        if ((form.*Motions[k - 1].timer).isActive())
            running.append(k);
    if (!form.Timer2.isActive())
        return running.isEmpty() ? "off" : "broken";
    if (running.isEmpty())
        return "waiting";
    return running.size() == 1 ? QStringLiteral("moving %1").arg(running.first()) : "broken";
}

int movingK(TForm1& form)
{
    const QString state = stateOf(form);
    return state.startsWith("moving") ? state.back().digitValue() : 0;
}

// The motion whose timer runs, or none while random motion moves nothing.
const Motion* runningMotion(TForm1& form)
{
    const int k = movingK(form);
    return k >= 1 && k <= int(std::size(Motions)) ? &Motions[k - 1] : nullptr;
}

} // namespace

class tst_Motion : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    // Runs first: the generator starts from zero in a fresh process.
    void firstPicksOfARun();
    void stateTable_data();
    void stateTable();
    void eachTickPerformsItsCommand_data();
    void eachTickPerformsItsCommand();
    void pressSurvivesTheMotion_data();
    void pressSurvivesTheMotion();
    void samePickKeepsTheRunningInterval();
    void randomKeepsTheChoosersInterval();
    void realTimeMotion();
    void resetDuringMotion();
    void descriptionTellsTheMotion();

private:
    void click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    std::unique_ptr<TForm1> m_form;
};

void tst_Motion::initTestCase() { testguard::failOnWarnings(); }

void tst_Motion::init()
{
    testguard::failOnWarnings();
    m_form = std::make_unique<TForm1>();
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
}

void tst_Motion::cleanup() { m_form.reset(); }

void tst_Motion::firstPicksOfARun()
{
    QCOMPARE(RandSeed, 0u);
    click(m_form->Button8);
    for (int n = 0; n < int(std::size(FirstMotions)); ++n) {
        if (n == 6) { // a reset and "Random" again continue the sequence
            click(m_form->Button1);
            QCOMPARE(stateOf(*m_form), "off");
            click(m_form->Button8);
        }
        m_form->Timer2Timer();
        QCOMPARE(stateOf(*m_form), QStringLiteral("moving %1").arg(FirstMotions[n]));
    }
}

void tst_Motion::stateTable_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("event");
    QTest::addColumn<QString>("to");

    QTest::newRow("off, Random") << "off"
                                 << "random"
                                 << "waiting";
    QTest::newRow("waiting, chooser") << "waiting"
                                      << "chooser"
                                      << "moving";
    QTest::newRow("moving, chooser") << "moving"
                                     << "chooser"
                                     << "moving";
    QTest::newRow("moving, motion tick") << "moving"
                                         << "motion"
                                         << "same";
    QTest::newRow("waiting, Random") << "waiting"
                                     << "random"
                                     << "waiting";
    QTest::newRow("moving, Random") << "moving"
                                    << "random"
                                    << "waiting";
    QTest::newRow("off, reset") << "off"
                                << "reset"
                                << "off";
    QTest::newRow("waiting, reset") << "waiting"
                                    << "reset"
                                    << "off";
    QTest::newRow("moving, reset") << "moving"
                                   << "reset"
                                   << "off";
    QTest::newRow("off, manual step") << "off"
                                      << "manual"
                                      << "same";
    QTest::newRow("waiting, manual step") << "waiting"
                                          << "manual"
                                          << "same";
    QTest::newRow("moving, manual step") << "moving"
                                         << "manual"
                                         << "same";
    QTest::newRow("moving, key") << "moving"
                                 << "key"
                                 << "same";
}

void tst_Motion::stateTable()
{
    QFETCH(QString, from);
    QFETCH(QString, event);
    QFETCH(QString, to);

    if (from != "off")
        click(m_form->Button8);
    if (from == "moving")
        m_form->Timer2Timer();
    const QString before = stateOf(*m_form);
    QVERIFY(before.startsWith(from));

    if (event == "random") {
        click(m_form->Button8);
    } else if (event == "chooser") {
        m_form->Timer2Timer();
    } else if (event == "motion") {
        const Motion* motion = runningMotion(*m_form);
        QVERIFY(motion);
        const Pose pose = currentPose();
        (m_form.get()->*motion->tick)();
        QCOMPARE(StepAngle, motion->angle);
        QCOMPARE(stepsTurned(pose, motion->axis, motion->angle), 1);
    } else if (event == "reset") {
        click(m_form->Button1);
    } else if (event == "manual") {
        click(m_form->Button4);
        QCOMPARE(StepAngle, -0.1);
    } else if (event == "key") {
        m_form->Button8->clearFocus();
        QTest::keyClick(m_form.get(), Qt::Key_M);
        QCOMPARE(StepAngle, -0.1);
    }

    const QString after = stateOf(*m_form);
    if (to == "same")
        QCOMPARE(after, before);
    else
        QVERIFY2(after.startsWith(to), qPrintable(after));
}

void tst_Motion::eachTickPerformsItsCommand_data()
{
    QTest::addColumn<int>("k");
    QTest::newRow("Timer3: + Y") << 1;
    QTest::newRow("Timer4: - Z") << 2;
    QTest::newRow("Timer5: + Z") << 3;
    QTest::newRow("Timer6: - Y") << 4;
    QTest::newRow("Timer7: - X") << 5;
    QTest::newRow("Timer8: + X") << 6;
}

// A real tick of the motion timer turns the figure one step of its command and draws it; it
// does not click the button, which sees neither a press nor a click.
void tst_Motion::eachTickPerformsItsCommand()
{
    QFETCH(int, k);
    const Motion& motion = Motions[k - 1];
    QTimer& timer = m_form.get()->*motion.timer;
    QPushButton* button = m_form.get()->*motion.button;
    QSignalSpy pressed(button, &QPushButton::pressed);
    QSignalSpy clicked(button, &QPushButton::clicked);
    QSignalSpy ticks(&timer, &QTimer::timeout);
    const Pose pose = currentPose();

    // One tick: the timer stops itself once the form has handled it, so the pose is known.
    connect(&timer, &QTimer::timeout, &timer, &QTimer::stop);
    timer.start(); // as the chooser starts it
    QVERIFY(ticks.wait());
    QCOMPARE(ticks.count(), 1);
    QCOMPARE(StepAngle, motion.angle);
    QCOMPARE(stepsTurned(pose, motion.axis, motion.angle), 1);
    // The raster shows the turned figure: a line through each of these corners, which no box
    // hides after one step, where it is projected now.
    const QImage& picture = m_form->Image1->canvas();
    for (int i : { 1, 2, 4 })
        QCOMPARE(picture.pixelColor(193 + ScreenX[i], 290 - ScreenY[i]), QColor(Qt::white));
    QVERIFY(picture != initialPicture());
    QCOMPARE(pressed.count(), 0);
    QCOMPARE(clicked.count(), 0);
}

void tst_Motion::pressSurvivesTheMotion_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<Axis>("axis");
    QTest::addColumn<double>("angle");
    QTest::addColumn<int>("key"); // a key for the window, or none: the motion's ticks
    QTest::addColumn<QString>("text");

    QTest::newRow("+ Y, its motion ticks") << "Button2" << Axis::Y << -0.1 << 0 << "";
    QTest::newRow("+ X, a key to the window")
        << "Button7" << Axis::X << -0.1 << int(Qt::Key_Q) << "q";
    QTest::newRow("- X, Enter to the window")
        << "Button6" << Axis::X << 0.1 << int(Qt::Key_Return) << "\r";
}

// The user holds the mouse down on a button while its command is performed by other means; the
// button stays down, and letting go clicks it once, with its own step.
void tst_Motion::pressSurvivesTheMotion()
{
    QFETCH(QString, button);
    QFETCH(Axis, axis);
    QFETCH(double, angle);
    QFETCH(int, key);
    QFETCH(QString, text);

    auto* target = m_form->findChild<QPushButton*>(button);
    QSignalSpy clicked(target, &QPushButton::clicked);
    QSignalSpy ticks(&m_form->Timer3, &QTimer::timeout);
    int byOthers = 0; // the steps not made by the user's click
    if (!key) {
        RandSeed = 0; // the first two picks of a run are both "+ Y"
        click(m_form->Button8);
        m_form->Timer2Timer();
        QCOMPARE(stateOf(*m_form), "moving 1");
    }
    const Pose pose = currentPose();

    QTest::mousePress(target, Qt::LeftButton);
    QVERIFY(target->isDown());
    if (!key) {
        QTRY_VERIFY(ticks.count() >= 3);
        byOthers = int(ticks.count());
    } else {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(m_form.get(), &press);
        byOthers = 1;
    }
    QVERIFY(target->isDown());
    QCOMPARE(stepsTurned(pose, axis, angle), byOthers);
    QCOMPARE(clicked.count(), 0);

    QTest::mouseRelease(target, Qt::LeftButton);
    QVERIFY(!target->isDown());
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(stepsTurned(pose, axis, angle), byOthers + 1);
}

void tst_Motion::samePickKeepsTheRunningInterval()
{
    RandSeed = 0; // the first two picks of a run are both 1, "+ Y"
    click(m_form->Button8);
    m_form->Timer2Timer();
    QCOMPARE(stateOf(*m_form), "moving 1");
    QTest::qSleep(30); // let time pass without delivering the tick

    m_form->Timer2Timer();
    QCOMPARE(stateOf(*m_form), "moving 1");
    // A restarted timer would have its whole 50 ms ahead of it again.
    QVERIFY2(m_form->Timer3.remainingTime() <= 30,
        qPrintable(QString::number(m_form->Timer3.remainingTime())));
}

void tst_Motion::randomKeepsTheChoosersInterval()
{
    click(m_form->Button8);
    m_form->Timer2Timer();
    QTest::qSleep(300);
    click(m_form->Button8); // stops the motion; the chooser runs on
    QCOMPARE(stateOf(*m_form), "waiting");
    QVERIFY(m_form->Timer2.remainingTime() <= 1300);
}

void tst_Motion::realTimeMotion()
{
    QSignalSpy plusY(&m_form->Timer3, &QTimer::timeout);
    const Pose pose = currentPose();
    RandSeed = 0; // the first pick is "+ Y"
    QTest::keyClick(m_form->Button8, Qt::Key_Space); // "Random" holds the focus at start
    QCOMPARE(stateOf(*m_form), "waiting");

    // The chooser's tick comes about 1.5 s later and the steps follow every 50 ms.
    QTRY_COMPARE_WITH_TIMEOUT(stateOf(*m_form), "moving 1", 5000);
    QTRY_VERIFY_WITH_TIMEOUT(plusY.count() >= 5, 5000);
    QCOMPARE(StepAngle, -0.1);
    QCOMPARE(stepsTurned(pose, Axis::Y, -0.1), plusY.count());
}

void tst_Motion::resetDuringMotion()
{
    const QImage initial = initialPicture();
    click(m_form->Button8);
    m_form->Timer2Timer();
    const Motion* motion = runningMotion(*m_form);
    QVERIFY(motion);
    QSignalSpy steps(&(m_form.get()->*motion->timer), &QTimer::timeout);
    const Pose pose = currentPose();
    QTRY_VERIFY(steps.count() >= 2);
    QCOMPARE(stepsTurned(pose, motion->axis, motion->angle), steps.count());
    QVERIFY(m_form->Image1->canvas() != initial);

    click(m_form->Button1);
    QCOMPARE(stateOf(*m_form), "off");
    QCOMPARE(m_form->Image1->canvas(), initial);
    const qsizetype stepsAtReset = steps.count();
    QTest::qWait(300); // long enough for six motion ticks, were any timer still running
    QCOMPARE(steps.count(), stepsAtReset);
    QCOMPARE(m_form->Image1->canvas(), initial);
}

// The drawing area's description tells a screen reader which way random motion turns the figure,
// and so do the descriptions of "Random" and of the reset button, which a screen reader says
// when they change while the button has the focus.
void tst_Motion::descriptionTellsTheMotion()
{
    const QString figure
        = u"Фигура из семи блоков и двух антенн, белые контуры на бирюзовом фоне. "_s;
    const QString off = u"Случайное движение выключено."_s;
    const QString waiting = u"Случайное движение включено: направление выбирается."_s;
    const QString stopped
        = u"Случайное движение: текущее движение остановлено, новое начнётся в течение 1,5 с."_s;
    // Motion k in the terms of the button it repeats.
    const QString turning[]
        = { {}, u"Y, положительный"_s, u"Z, отрицательный"_s, u"Z, положительный"_s,
              u"Y, отрицательный"_s, u"X, отрицательный"_s, u"X, положительный"_s };
    const auto told = [&](const QString& motion) {
        return m_form->Image1->accessibleDescription() == figure + motion
            && m_form->Button8->accessibleDescription() == motion
            && m_form->Button1->accessibleDescription() == motion;
    };

    QVERIFY(told(off));
    click(m_form->Button8);
    QVERIFY(told(waiting));
    click(m_form->Button8); // nothing runs yet, so nothing is stopped
    QVERIFY(told(waiting));
    QSet<int> seen;
    for (int n = 0; n < 100 && seen.size() < 6; ++n) {
        m_form->Timer2Timer();
        const int k = movingK(*m_form);
        QVERIFY2(told(u"Случайное движение: поворот вокруг "_s + turning[k] + '.'),
            qPrintable(m_form->Button8->accessibleDescription()));
        seen.insert(k);
    }
    QCOMPARE(seen.size(), 6);
    click(m_form->Button8);
    QVERIFY(told(stopped));
    m_form->Timer2Timer();
    QVERIFY(told(u"Случайное движение: поворот вокруг "_s + turning[movingK(*m_form)] + '.'));
    click(m_form->Button1);
    QVERIFY(told(off));
}

QTEST_MAIN(tst_Motion)
#include "tst_motion.moc"
