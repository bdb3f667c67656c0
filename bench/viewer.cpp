// SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
// SPDX-License-Identifier: MIT

#include "viewer.h"

#include "benchmain.h"

// Checks the shared window's exposure and drawing size, then resets the figure for the calling
// benchmark.
TForm1& shownViewer(benchmark::State& state)
{
    TForm1& form = bench::shownWindow(Form1);
    bench::require(state, bench::isExposed(form), "the window is exposed");
    bench::require(state, form.Image1->size() == QSize(486, 480), "the drawing area is 486 x 480");
    form.Button1->click();
    // Otherwise the repaint scheduled by the reset could fall into the caller's timing.
    bench::settle(50);
    return form;
}
