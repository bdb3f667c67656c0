// SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
// SPDX-License-Identifier: MIT

#include "facegeometry.h"
#include "glsurface.h"
#include "pixelformat.h"
#include "scene.h"
#include "testguard.h"

#include <QOpenGLContext>
#include <QSignalSpy>
#include <QTest>

using namespace facegeometry;

namespace {

// A surface wired the way the viewer wires its own: one-time state, camera on resize, the scene
// at the angles the test sets.
class SceneView : public GLSurface {
public:
    int angle1 = 0;
    int angle2 = 0;

    SceneView()
    {
        connect(this, &GLSurface::contextCreated, this, [] { InitGLState(); });
        connect(
            this, &GLSurface::resized, this, [this] { ResetCamera([this] { requestUpdate(); }); });
        connect(this, &GLSurface::painting, this, [this] { PaintScene(angle1, angle2); });
    }

    QImage pictureAt(int a1, int a2)
    {
        angle1 = a1;
        angle2 = a2;
        return grabFramebuffer();
    }
};

QColor pixelAt(const QImage& image, QPointF p)
{
    return image.pixelColor(int(std::floor(p.x())), int(std::floor(p.y())));
}

} // namespace

class tst_Scene : public QObject {
    Q_OBJECT

public:
    // Runs before the QApplication exists.
    static void initMain();

private slots:
    void initTestCase();
    void init() { testguard::failOnWarnings(); }
    void cleanupTestCase();
    void restingView();
    void matchesGeometry_data();
    void matchesGeometry();
    void halfTurnLeavesAmbientOnly_data();
    void halfTurnLeavesAmbientOnly();
    void oppositeEndsAgree_data();
    void oppositeEndsAgree();
    void nearerFaceHidesFarther_data();
    void nearerFaceHidesFarther();
    void repaintKeepsPicture();
    void fixedFunctionProbe_data();
    void fixedFunctionProbe();

private:
    std::unique_ptr<SceneView> m_view;
};

void tst_Scene::initMain() { SetupPixelFormat(); }

void tst_Scene::initTestCase()
{
    testguard::failOnWarnings();

    // Wider than high, so the square frustum is stretched as in a real window.
    m_view = std::make_unique<SceneView>();
    const QString problem = m_view->createContext();
    QVERIFY2(problem.isEmpty(), qPrintable("no usable OpenGL here: " + problem));
    m_view->resize(360, 270);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    QTRY_VERIFY(m_view->isValid());
    QVERIFY(!m_view->context()->isOpenGLES());
    QVERIFY(m_view->context()->format().profile() != QSurfaceFormat::CoreProfile);
}

void tst_Scene::cleanupTestCase()
{
    testguard::failOnWarnings();
    m_view.reset();
}

void tst_Scene::restingView()
{
    const QMatrix4x4 mv = modelView(0, 0);
    QCOMPARE_LT(std::abs(shadeFactor(Front, mv) - 0.80f), 0.005f);
    QCOMPARE_LT(std::abs(shadeFactor(Left, mv) - 0.92f), 0.005f);
    QCOMPARE_LT(std::abs(shadeFactor(Top, mv) - 0.54f), 0.005f);

    const QImage image = m_view->pictureAt(0, 0);
    const QSize size = image.size();
    QCOMPARE(size, m_view->size() * m_view->devicePixelRatio());
    const QPointF front = project(Faces[Front].centre, size, mv);
    const QPointF left = project(Faces[Left].centre, size, mv);
    const QPointF top = project(Faces[Top].centre, size, mv);
    QCOMPARE_GT(front.x(), left.x());
    QCOMPARE_LT(top.y(), front.y());
    QCOMPARE_LT(top.y(), left.y());

    QVERIFY(close(pixelAt(image, front), QColor::fromRgbF(0.80f, 0.40f, 0.0f)));
    QVERIFY(close(pixelAt(image, left), QColor::fromRgbF(0.92f, 0.46f, 0.92f)));
    QVERIFY(close(pixelAt(image, top), QColor::fromRgbF(0.54f, 0.54f, 0.0f)));
    QVERIFY(close(image.pixelColor(0, 0), QColor(128, 128, 179), 1));
}

void tst_Scene::matchesGeometry_data()
{
    QTest::addColumn<int>("angle1");
    QTest::addColumn<int>("angle2");
    QTest::newRow("rest") << 0 << 0;
    QTest::newRow("turned 90") << 90 << 0;
    QTest::newRow("turned -135") << -135 << 0;
    QTest::newRow("tilted 60") << 0 << 60;
    QTest::newRow("tilted -110") << 0 << -110;
    QTest::newRow("both") << 35 << -70;
    QTest::newRow("both ends") << 180 << -180;
}

void tst_Scene::matchesGeometry()
{
    QFETCH(int, angle1);
    QFETCH(int, angle2);
    QStringList failures;
    const int compared
        = compareSamples(m_view->pictureAt(angle1, angle2), angle1, angle2, &failures);
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join("; ")));
    QCOMPARE_GE(compared, 8);
}

void tst_Scene::halfTurnLeavesAmbientOnly_data()
{
    QTest::addColumn<int>("angle1");
    QTest::addColumn<int>("angle2");
    QTest::newRow("vertical 180") << 180 << 0;
    QTest::newRow("vertical -180") << -180 << 0;
    QTest::newRow("horizontal 180") << 0 << 180;
    QTest::newRow("horizontal -180") << 0 << -180;
}

// Turned half-way, the three faces are seen from behind and only the ambient fifth lights them.
void tst_Scene::halfTurnLeavesAmbientOnly()
{
    QFETCH(int, angle1);
    QFETCH(int, angle2);
    const QImage image = m_view->pictureAt(angle1, angle2);
    const QMatrix4x4 mv = modelView(angle1, angle2);
    int seen = 0;
    for (int face : { Front, Left, Top }) {
        const QPointF centre = project(Faces[face].centre, image.size(), mv);
        const std::vector<Hit> found = hits(centre, image.size(), mv);
        if (!clearOfEdges(centre, image.size(), mv) || found.front().face != face)
            continue;
        ++seen;
        const QVector3D fifth = Faces[face].colour / 5;
        const QColor want = QColor::fromRgbF(fifth.x(), fifth.y(), fifth.z());
        QVERIFY2(close(pixelAt(image, centre), want),
            qPrintable(QStringLiteral("%1 face: %2, expected %3")
                    .arg(Faces[face].name, describe(pixelAt(image, centre)), describe(want))));
    }
    QCOMPARE_GE(seen, 2);
}

void tst_Scene::oppositeEndsAgree_data()
{
    QTest::addColumn<bool>("vertical");
    QTest::newRow("vertical bar") << true;
    QTest::newRow("horizontal bar") << false;
}

void tst_Scene::oppositeEndsAgree()
{
    QFETCH(bool, vertical);
    const QImage plus = vertical ? m_view->pictureAt(180, 0) : m_view->pictureAt(0, 180);
    const QImage minus = vertical ? m_view->pictureAt(-180, 0) : m_view->pictureAt(0, -180);
    // The turns by +180 and -180 degrees differ only in the last bits of their sines, which can
    // tip a shade that falls half-way between two levels the other way.
    QCOMPARE(plus.size(), minus.size());
    for (int y = 0; y < plus.height(); ++y)
        for (int x = 0; x < plus.width(); ++x)
            if (!close(plus.pixelColor(x, y), minus.pixelColor(x, y), 1))
                QFAIL(qPrintable(QStringLiteral("at (%1, %2): %3 and %4")
                        .arg(x)
                        .arg(y)
                        .arg(describe(plus.pixelColor(x, y)), describe(minus.pixelColor(x, y)))));
    QVERIFY(plus != m_view->pictureAt(0, 0));
}

void tst_Scene::nearerFaceHidesFarther_data()
{
    QTest::addColumn<int>("angle1");
    QTest::addColumn<int>("angle2");
    QTest::addColumn<int>("nearer");
    QTest::addColumn<int>("farther");
    // Drawn in the order front, left, top: in two rows the nearer face is drawn first, in the
    // other two it is drawn last.
    QTest::newRow("front over left") << -90 << 0 << int(Front) << int(Left);
    QTest::newRow("front over top") << 0 << -60 << int(Front) << int(Top);
    QTest::newRow("left over front") << 60 << 0 << int(Left) << int(Front);
    QTest::newRow("top over left") << 0 << 90 << int(Top) << int(Left);
}

void tst_Scene::nearerFaceHidesFarther()
{
    QFETCH(int, angle1);
    QFETCH(int, angle2);
    QFETCH(int, nearer);
    QFETCH(int, farther);
    const QImage image = m_view->pictureAt(angle1, angle2);
    const QMatrix4x4 mv = modelView(angle1, angle2);
    QVERIFY(!close(shade(FaceIndex(nearer), mv), shade(FaceIndex(farther), mv), 12));

    int overlaps = 0;
    for (int y = 4; y < image.height() - 4; y += 6) {
        for (int x = 4; x < image.width() - 4; x += 6) {
            const QPointF p(x + 0.5, y + 0.5);
            const std::vector<Hit> found = hits(p, image.size(), mv);
            if (found.size() < 2 || found[0].face != nearer || found[1].face != farther
                || !clearOfEdges(p, image.size(), mv))
                continue;
            ++overlaps;
            QVERIFY2(close(image.pixelColor(x, y), shade(FaceIndex(nearer), mv)),
                qPrintable(QStringLiteral("at (%1, %2): %3")
                        .arg(x)
                        .arg(y)
                        .arg(describe(image.pixelColor(x, y)))));
        }
    }
    QCOMPARE_GE(overlaps, 5);
}

// Painting again with no new camera must not turn the picture any further.
void tst_Scene::repaintKeepsPicture()
{
    const QImage first = m_view->pictureAt(30, -40);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(m_view->grabFramebuffer(), first);
    QStringList failures;
    QCOMPARE_GE(compareSamples(first, 30, -40, &failures), 8);
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join("; ")));
}

void tst_Scene::fixedFunctionProbe_data()
{
    QTest::addColumn<QSurfaceFormat>("format");
    QTest::addColumn<QString>("problem");
    QTest::newRow("viewer's format") << pixelFormat() << QString();
    QSurfaceFormat core = pixelFormat();
    core.setVersion(3, 3);
    core.setProfile(QSurfaceFormat::CoreProfile);
    QTest::newRow("core profile") << core << "core profile has no fixed-function pipeline";
}

// The context's own check, on a window of its own: what it finds when the context is made, or
// else when it is first current on the shown window.
void tst_Scene::fixedFunctionProbe()
{
    QFETCH(QSurfaceFormat, format);
    QFETCH(QString, problem);
    GLSurface surface;
    surface.setFormat(format);
    QSignalSpy failures(&surface, &GLSurface::failed);
    QString found = surface.createContext();
    if (found.isEmpty()) {
        surface.resize(64, 64);
        surface.show();
        QVERIFY(QTest::qWaitForWindowExposed(&surface));
        QTRY_VERIFY(surface.isValid() || !failures.isEmpty());
        if (!failures.isEmpty())
            found = failures.first().first().toString();
    }
    if (problem.isEmpty()) {
        QCOMPARE(found, QString());
        QVERIFY(failures.isEmpty());
        QVERIFY(surface.isValid());
    } else {
        QVERIFY2(found.endsWith(problem), qPrintable(found));
        QVERIFY(!surface.isValid());
        QCOMPARE(surface.grabFramebuffer(), QImage());
    }
}

QTEST_MAIN(tst_Scene)
#include "tst_scene.moc"
