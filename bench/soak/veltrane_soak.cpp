// SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
// SPDX-License-Identifier: MIT

// The soak: an hour's worth of random motion, 72,000 rotation steps, driven through the real
// window as fast as the event loop allows. Every step is a mouse click on the button whose
// command the running motion timer repeats, and is painted before the next; every 30 steps the
// chooser picks the next motion, as its tick would after 1.5 s. Prints the resident memory at the
// start, half-way and at the end, and the largest relative drift of a vertex's distance from the
// origin, which rotations alone would keep.
//
//   tools/xvfb-exec build-rel/bin/veltrane_soak [--steps=N]
//
// Exit status 0 when the memory levelled off: over the second half the resident memory grew by
// 64 KiB at the most and the heap in use by 256 KiB at the most; 1 otherwise.

#include "figure.h"
#include "soak.h"
#include "startup.h"
#include "tform1.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

#include <cmath>
#include <cstdio>

namespace {

double radius(int i)
{
    return std::sqrt(VertexX[i] * VertexX[i] + VertexY[i] * VertexY[i] + VertexZ[i] * VertexZ[i]);
}

} // namespace

int main(int argc, char* argv[])
{
    startup::maskFloatingPointExceptions();
    startup::DisplayGuard display("veltrane_soak");
    QApplication app(argc, argv);
    display.opened();

    const int steps = soak::stepsFromArguments(app.arguments(), "veltrane_soak", 72000);
    if (steps < 0)
        return 2;

    TForm1 form;
    form.show();
    form.activateWindow();
    if (!QTest::qWaitForWindowExposed(&form)) {
        std::fprintf(stderr, "veltrane_soak: the window was never shown\n");
        return 2;
    }
    QWindow* window = form.windowHandle();
    const auto click = [&](QWidget* button) {
        QTest::mouseClick(
            window, Qt::LeftButton, Qt::NoModifier, button->mapTo(&form, button->rect().center()));
    };

    double initial[FigureVertexCount];
    for (int i = 0; i < FigureVertexCount; ++i)
        initial[i] = radius(i);

    int done = 0, byTimers = 0;
    CommandButton* const buttons[]
        = { form.Button2, form.Button3, form.Button4, form.Button5, form.Button6, form.Button7 };
    for (CommandButton* button : buttons)
        QObject::connect(button, &QPushButton::clicked, [&] { ++done; });
    QTimer* const motions[]
        = { &form.Timer3, &form.Timer4, &form.Timer5, &form.Timer6, &form.Timer7, &form.Timer8 };
    // A tick performs its step without clicking the button: counted here.
    for (QTimer* motion : motions)
        QObject::connect(motion, &QTimer::timeout, [&] {
            ++byTimers;
            ++done;
        });

    QCoreApplication::processEvents();
    const soak::Memory start = soak::memoryNow();
    soak::Memory half;
    int last = 0;
    double maxDrift = 0;
    int worstVertex = -1;
    QElapsedTimer clock;
    clock.start();

    click(form.Button8); // "Random": the chooser's real timer runs from here on, too
    int sinceChoice = 30;
    while (done < steps) {
        if (sinceChoice == 30) {
            form.Timer2Timer();
            sinceChoice = 0;
        }
        for (int k = 0; k < 6; ++k)
            if (motions[k]->isActive())
                click(buttons[k]);
        ++sinceChoice;
        QCoreApplication::processEvents(); // the paint, and any timer that is due

        for (int i = 0; i < FigureVertexCount; ++i) {
            if (initial[i] == 0)
                continue; // vertex 0 sits on the origin
            const double drift = std::abs(radius(i) / initial[i] - 1);
            if (drift > maxDrift) {
                maxDrift = drift;
                worstVertex = i;
            }
        }
        if (done >= steps / 2 && half.residentKiB < 0)
            half = soak::memoryNow();
        if (done != last) {
            soak::reportProgress(done, steps);
            last = done;
        }
    }
    const double seconds = double(clock.elapsed()) / 1000.0;
    click(form.Button1); // reset: the timers stop
    QCoreApplication::processEvents();
    const soak::Memory end = soak::memoryNow();

    std::printf("veltrane_soak: %d rotation steps (%d of them by the real motion timers) in "
                "%.1f s\n",
        done, byTimers, seconds);
    std::printf("largest relative drift of a vertex's distance from the origin: %.3g "
                "(vertex %d)\n",
        maxDrift, worstVertex);
    return soak::reportMemory(start, half, end);
}
