// SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
// SPDX-License-Identifier: MIT

// Closing the window while the figure turns by itself: the program ends cleanly with status 0,
// and no timer of the random motion fires once the window is gone.

#include "figure.h"
#include "remotewindow.h"
#include "testplatform.h"
#include "tform1.h"

#include <QProcess>
#include <QTest>

#include <vector>

namespace {

struct Figure {
    std::vector<double> x, y, z;
    bool operator==(const Figure&) const = default;
};

Figure figureNow()
{
    return { { VertexX, VertexX + VertexCount }, { VertexY, VertexY + VertexCount },
        { VertexZ, VertexZ + VertexCount } };
}

} // namespace

class tst_Closing : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void noTimerAfterDestruction();
    void closedDuringMotion();
};

void tst_Closing::initTestCase() { QTest::failOnWarning(QRegularExpression(".*")); }

void tst_Closing::noTimerAfterDestruction()
{
    auto form = std::make_unique<TForm1>();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    int steps = 0;
    for (QTimer* motion : { &form->Timer3, &form->Timer4, &form->Timer5, &form->Timer6,
             &form->Timer7, &form->Timer8 })
        connect(motion, &QTimer::timeout, this, [&] { ++steps; });

    // Random motion with real timers: the chooser's first tick comes after 1.5 s.
    QTest::mouseClick(form->Button8, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(steps >= 3, 5000);

    form->close();
    form.reset();
    const Figure atClose = figureNow();
    QTest::qWait(1700); // long enough for the chooser and many motion ticks, were any left
    QVERIFY(figureNow() == atClose);
}

void tst_Closing::closedDuringMotion()
{
    // The test plays the user and the window manager: it finds the program's window, clicks in
    // it, reads its pixels, and asks it to close as the window's close button does.
    remote::Desktop x;
    QVERIFY2(x.connected(), "cannot reach the desktop this test runs on");

    QProcess program;
    program.start(VELTRANE_BINARY, QStringList());
    QVERIFY(program.waitForStarted());
    remote::Window window = 0;
    QTRY_VERIFY_WITH_TIMEOUT((window = x.windowOf(program.processId())), 10000);

    // The drawing area (486 x 480 at (1, 1)) keeps still until the motion begins: two reads
    // a moment apart agree once the first picture is up.
    const QRect area(1, 1, 486, 480);
    QImage before;
    const auto still = [&] {
        before = x.pixels(window, area);
        return !before.isNull() && (QTest::qWait(200), x.pixels(window, area) == before);
    };
    QTRY_VERIFY_WITH_TIMEOUT(still(), 5000);

    // "Random" is at (286, 16) in the panel at (0, 487), 189 x 21.
    QVERIFY(x.click(window, QPoint(286 + 94, 487 + 16 + 10)));
    QTRY_VERIFY_WITH_TIMEOUT(x.pixels(window, area) != before, 5000);
    const QImage moving = x.pixels(window, area);
    QTRY_VERIFY_WITH_TIMEOUT(x.pixels(window, area) != moving, 2000); // it goes on turning

    x.askToClose(window);
    QVERIFY2(program.waitForFinished(10000), "the program did not end when its window closed");
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    const QByteArray errors = testplatform::ownErrors(program.readAllStandardError());
    QVERIFY2(errors.isEmpty(), errors.constData());
}

QTEST_MAIN(tst_Closing)
#include "tst_closing.moc"
