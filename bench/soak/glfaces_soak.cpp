// SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
// SPDX-License-Identifier: MIT

// The soak of the lit-faces viewer: 72,000 scroll changes driven through the real window as fast
// as the event loop allows, each painted before the next. The two bars are swept from end to end
// in turn with the arrow keys. Prints the resident memory and the heap in use at the start,
// half-way and at the end.
//
//   tools/xvfb-exec build-rel/bin/glfaces_soak [--steps=N]
//
// Exit status 0 when the memory levelled off: over the second half the resident memory grew by
// 64 KiB at the most and the heap in use by 256 KiB at the most; 1 otherwise.

#include "glsurface.h"
#include "pixelformat.h"
#include "soak.h"
#include "startup.h"
#include "tform1.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QTest>

#include <cstdio>

int main(int argc, char* argv[])
{
    startup::maskFloatingPointExceptions();
    SetupPixelFormat();
    startup::DisplayGuard display("glfaces_soak");
    QApplication app(argc, argv);
    display.opened();

    const int steps = soak::stepsFromArguments(app.arguments(), "glfaces_soak", 72000);
    if (steps < 0)
        return 2;

    TForm1 form;
    form.show();
    form.activateWindow();
    if (!QTest::qWaitForWindowActive(&form) || !form.DC()) {
        std::fprintf(stderr, "glfaces_soak: no window with an OpenGL surface\n");
        return 2;
    }
    int changes = 0, paints = 0;
    for (QScrollBar* bar : { form.ScrollBar1, form.ScrollBar2 })
        QObject::connect(bar, &QScrollBar::valueChanged, [&] { ++changes; });
    QObject::connect(form.DC(), &GLSurface::painting, [&] { ++paints; });

    QCoreApplication::processEvents();
    const soak::Memory start = soak::memoryNow();
    soak::Memory half;
    int last = 0;
    QElapsedTimer clock;
    clock.start();

    QScrollBar* bar = form.ScrollBar1;
    Qt::Key key = Qt::Key_Down;
    bar->setFocus();
    while (changes < steps) {
        if (bar->value() == (key == Qt::Key_Down ? bar->maximum() : bar->minimum())) {
            // At an end: turn back, and every other sweep move to the other bar.
            key = key == Qt::Key_Down ? Qt::Key_Up : Qt::Key_Down;
            if (key == Qt::Key_Down) {
                bar = bar == form.ScrollBar1 ? form.ScrollBar2 : form.ScrollBar1;
                bar->setFocus();
            }
        }
        const int painted = paints;
        QTest::keyClick(form.windowHandle(), key);
        // The change asks for a frame; the drawing surface draws it at its next update request.
        QDeadlineTimer deadline(2000);
        while (paints == painted && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        if (paints == painted) {
            std::fprintf(stderr, "glfaces_soak: a scroll change was not painted\n");
            return 2;
        }
        if (changes >= steps / 2 && half.residentKiB < 0)
            half = soak::memoryNow();
        if (changes != last) {
            soak::reportProgress(changes, steps);
            last = changes;
        }
    }
    const double seconds = double(clock.elapsed()) / 1000.0;
    QCoreApplication::processEvents();
    const soak::Memory end = soak::memoryNow();

    std::printf(
        "glfaces_soak: %d scroll changes and %d paints in %.1f s\n", changes, paints, seconds);
    return soak::reportMemory(start, half, end);
}
