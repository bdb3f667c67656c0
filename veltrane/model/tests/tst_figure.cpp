// SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
// SPDX-License-Identifier: MIT

#include "figure.h"
#include "testguard.h"
#include "walk.h"

#include <QTest>

#include <cmath>

namespace {

constexpr double Tolerance = 5e-6; // five decimals

bool near(double actual, double expected, double tolerance = Tolerance)
{
    return std::abs(actual - expected) <= tolerance;
}

double distanceFromOrigin(int i)
{
    return std::sqrt(VertexX[i] * VertexX[i] + VertexY[i] * VertexY[i] + VertexZ[i] * VertexZ[i]);
}

void loadAndProject()
{
    LoadInitialPose();
    ProjectAll(FigureVertexCount);
}

struct Snapshot {
    double x[VertexCount], y[VertexCount], z[VertexCount];
    std::int32_t sx[VertexCount], sy[VertexCount];
};

Snapshot snapshot()
{
    Snapshot s {};
    std::copy(std::begin(VertexX), std::end(VertexX), s.x);
    std::copy(std::begin(VertexY), std::end(VertexY), s.y);
    std::copy(std::begin(VertexZ), std::end(VertexZ), s.z);
    std::copy(std::begin(ScreenX), std::end(ScreenX), s.sx);
    std::copy(std::begin(ScreenY), std::end(ScreenY), s.sy);
    return s;
}

} // namespace

class tst_Figure : public QObject {
    Q_OBJECT

private slots:
    void init() { testguard::failOnWarnings(); }
    void initialPose_data();
    void initialPose();
    void projectPoint_data();
    void projectPoint();
    void oneStep_data();
    void oneStep();
    void stepAndBack_data();
    void stepAndBack();
    void moreThanAFullTurn();
    void spareEntriesStayZero();
    void seededWalk();
};

void tst_Figure::initialPose_data()
{
    QTest::addColumn<int>("vertex");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("z");
    QTest::addColumn<int>("sx");
    QTest::addColumn<int>("sy");

    QTest::newRow("torso corner 0") << 0 << 0.0 << 0.0 << 0.0 << 0 << 0;
    QTest::newRow("torso 1") << 1 << 0.0 << 0.0 << 100.0 << 13 << 21;
    QTest::newRow("torso 2") << 2 << 0.0 << 150.0 << 100.0 << 13 << 171;
    QTest::newRow("torso 4") << 4 << 100.0 << 0.0 << 0.0 << 100 << 0;
    QTest::newRow("torso 6") << 6 << 100.0 << 150.0 << 100.0 << 113 << 171;
    QTest::newRow("neck 15") << 15 << 70.0 << 170.0 << 30.0 << 74 << 176;
    QTest::newRow("leg 26, yb below ya") << 26 << 20.0 << -130.0 << 65.0 << 29 << -116;
    QTest::newRow("arm 44, xb left of xa") << 44 << -130.0 << 120.0 << 35.0 << -125 << 127;
    QTest::newRow("arm 52") << 52 << 230.0 << 120.0 << 35.0 << 235 << 127;
    QTest::newRow("antenna tip 57") << 57 << 0.0 << 250.0 << 50.0 << 7 << 261;
    QTest::newRow("antenna foot 58") << 58 << 65.0 << 210.0 << 50.0 << 72 << 221;
}

void tst_Figure::initialPose()
{
    QFETCH(int, vertex);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(double, z);
    QFETCH(int, sx);
    QFETCH(int, sy);

    loadAndProject();
    QCOMPARE(VertexX[vertex], x);
    QCOMPARE(VertexY[vertex], y);
    QCOMPARE(VertexZ[vertex], z);
    QCOMPARE(ScreenX[vertex], sx);
    QCOMPARE(ScreenY[vertex], sy);
}

void tst_Figure::projectPoint_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("z");
    QTest::addColumn<int>("sx");
    QTest::addColumn<int>("sy");

    // 45 radians, not degrees: a depth of 4000 moves a point by (525.32, 850.90).
    QTest::newRow("depth direction") << 0.0 << 0.0 << 4000.0 << 525 << 851;
    QTest::newRow("negative depth") << 0.0 << 0.0 << -4000.0 << -525 << -851;
    QTest::newRow("half to even, down") << 2.5 << -2.5 << 0.0 << 2 << -2;
    QTest::newRow("half to even, up") << 3.5 << -3.5 << 0.0 << 4 << -4;
    QTest::newRow("just above half") << 2.5000001 << 0.4999999 << 0.0 << 3 << 0;
}

void tst_Figure::projectPoint()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(double, z);
    QFETCH(int, sx);
    QFETCH(int, sy);

    const auto [px, py] = ProjectPoint(x, y, z);
    QCOMPARE(px, sx);
    QCOMPARE(py, sy);
}

void tst_Figure::oneStep_data()
{
    QTest::addColumn<Axis>("axis");
    QTest::addColumn<int>("vertex");
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<double>("z");
    QTest::addColumn<int>("sx");
    QTest::addColumn<int>("sy");

    // Each row is one step of -0.1 radian from the initial pose.
    QTest::newRow("X, vertex 2") << Axis::X << 2 << 0.0 << 159.23397 << 84.52540 << 11 << 177;
    QTest::newRow("X, vertex 6") << Axis::X << 6 << 100.0 << 159.23397 << 84.52540 << 111 << 177;
    QTest::newRow("Y, vertex 1") << Axis::Y << 1 << -9.98334 << 0.0 << 99.50042 << 3 << 21;
    QTest::newRow("Y, vertex 4") << Axis::Y << 4 << 99.50042 << 0.0 << 9.98334 << 101 << 2;
    QTest::newRow("Z, vertex 4") << Axis::Z << 4 << 99.50042 << -9.98334 << 0.0 << 100 << -10;
    QTest::newRow("Z, origin stays") << Axis::Z << 0 << 0.0 << 0.0 << 0.0 << 0 << 0;
}

void tst_Figure::oneStep()
{
    QFETCH(Axis, axis);
    QFETCH(int, vertex);
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(double, z);
    QFETCH(int, sx);
    QFETCH(int, sy);

    loadAndProject();
    TurnFigure(axis, -0.1);
    QCOMPARE(StepAngle, -0.1);
    QVERIFY2(near(VertexX[vertex], x), qPrintable(QString::number(VertexX[vertex], 'f', 6)));
    QVERIFY2(near(VertexY[vertex], y), qPrintable(QString::number(VertexY[vertex], 'f', 6)));
    QVERIFY2(near(VertexZ[vertex], z), qPrintable(QString::number(VertexZ[vertex], 'f', 6)));
    QCOMPARE(ScreenX[vertex], sx);
    QCOMPARE(ScreenY[vertex], sy);
}

void tst_Figure::stepAndBack_data()
{
    QTest::addColumn<Axis>("axis");
    QTest::newRow("X") << Axis::X;
    QTest::newRow("Y") << Axis::Y;
    QTest::newRow("Z") << Axis::Z;
}

void tst_Figure::stepAndBack()
{
    QFETCH(Axis, axis);

    loadAndProject();
    const Snapshot start = snapshot();
    TurnFigure(axis, 0.1);
    QVERIFY(VertexX[6] != start.x[6] || VertexY[6] != start.y[6] || VertexZ[6] != start.z[6]);
    TurnFigure(axis, -0.1);

    for (int i = 0; i < FigureVertexCount; ++i) {
        // Back only within rounding of the stored doubles ...
        QVERIFY2(near(VertexX[i], start.x[i], 1e-9) && near(VertexY[i], start.y[i], 1e-9)
                && near(VertexZ[i], start.z[i], 1e-9),
            qPrintable(QStringLiteral("vertex %1").arg(i)));
        // ... and exactly back on the screen.
        QCOMPARE(ScreenX[i], start.sx[i]);
        QCOMPARE(ScreenY[i], start.sy[i]);
    }
}

void tst_Figure::moreThanAFullTurn()
{
    loadAndProject();
    double startDistance[FigureVertexCount];
    for (int i = 0; i < FigureVertexCount; ++i)
        startDistance[i] = distanceFromOrigin(i);
    for (int step = 0; step < 63; ++step)
        TurnFigure(Axis::Z, 0.1);

    // 6.3 radians is 0.0168 past a full turn: vertex 4, (100, 0, 0) at the start, ends near
    // (100 cos 6.3, 100 sin 6.3, 0), not back where it began.
    QVERIFY(near(VertexX[4], 100 * std::cos(6.3), 1e-6));
    QVERIFY(near(VertexY[4], 100 * std::sin(6.3), 1e-6));
    QCOMPARE(VertexZ[4], 0.0);
    QCOMPARE(ScreenY[4], 2); // 1.68 rounds to 2; the start pose has 0
    // Only rounding accumulates: every vertex keeps its distance from the origin.
    for (int i = 0; i < FigureVertexCount; ++i)
        QVERIFY(near(distanceFromOrigin(i), startDistance[i], 1e-9 * (1 + startDistance[i])));
}

void tst_Figure::spareEntriesStayZero()
{
    LoadInitialPose();
    ProjectAll(VertexCount);
    const Axis axes[] = { Axis::X, Axis::Y, Axis::Z };
    for (int round = 0; round < 50; ++round) {
        TurnFigure(axes[round % 3], round % 2 ? 0.1 : -0.1);
        if (round % 17 == 16)
            loadAndProject();
    }
    for (int i = FigureVertexCount; i < VertexCount; ++i) {
        QCOMPARE(VertexX[i], 0.0);
        QCOMPARE(VertexY[i], 0.0);
        QCOMPARE(VertexZ[i], 0.0);
        QCOMPARE(ScreenX[i], 0);
        QCOMPARE(ScreenY[i], 0);
    }
}

// Every projected point after each of the walk's commands, and every coordinate, each to the last
// bit, are what they were on x86-64, where the long double is the x87 unit's own format.
void tst_Figure::seededWalk()
{
    walk::Digest points;
    walk::Digest coordinates;
    walk::run([&] {
        for (int i = 0; i < FigureVertexCount; ++i) {
            points.add(std::uint32_t(ScreenX[i]));
            points.add(std::uint32_t(ScreenY[i]));
            coordinates.add(VertexX[i]);
            coordinates.add(VertexY[i]);
            coordinates.add(VertexZ[i]);
        }
    });
    qInfo("%d commands: %d projected points and %d coordinates compared", walk::Length,
        walk::Length * FigureVertexCount, walk::Length * FigureVertexCount * 3);
    QCOMPARE(QString::number(points.value(), 16), QStringLiteral("def9a1021c841998"));
    QCOMPARE(QString::number(coordinates.value(), 16), QStringLiteral("23f6a02a7f6cd6d4"));
}

QTEST_GUILESS_MAIN(tst_Figure)
#include "tst_figure.moc"
