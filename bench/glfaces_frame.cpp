// SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
// SPDX-License-Identifier: MIT

// What one frame of the lit-faces viewer costs under Mesa's llvmpipe, against a frame of the same
// widget that only clears, and how many paints a fast drag of a scroll bar makes.
//
//   GLFrame      the whole frame that reaches the window, at the drawing surface's start size:
//                FormResize (context current, ResetCamera), FormPaint (PaintScene) and the swap
//                of RC for DC, which hands the finished picture to the X server
//   ClearFrame   the same window's context made current, the picture only cleared (colour and
//                depth), and the same swap
//   ScrollDrag   360 changes of the vertical bar in one turn of the event loop, as a fast drag
//                delivers them; counts the paints that follow
#include "benchmain.h"
#include "glsurface.h"
#include "pixelformat.h"
#include "tform1.h"

#include <QOpenGLContext>
#include <QScrollBar>

#include <GL/gl.h>

#include <cstring>

namespace {

// The window as shown, with its drawing surface current; the benchmarks that take it stop when
// it has no surface.
TForm1& shownViewer(benchmark::State& state)
{
    static QSize startSize;
    TForm1& form = bench::shownWindow(Form1);
    // The drawing window is shown once the top-level window is, and checks its context then.
    for (int n = 0; n < 500 && form.DC() && !form.DC()->isValid(); ++n)
        bench::settle(10);
    if (startSize.isEmpty() && form.DC())
        startSize = form.DC()->size();
    bench::require(state, bench::isExposed(form), "the window is exposed");
    bench::require(state, form.DC() && form.DC()->isValid(), "the drawing surface has a context");
    if (!form.DC() || !form.DC()->isValid())
        return form;
    bench::require(state, form.DC()->size() == startSize, "the surface has its start size");
    form.DC()->makeCurrent();
    const auto* const renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    bench::require(state, renderer && std::strstr(renderer, "llvmpipe"), "Mesa's llvmpipe draws");
    return form;
}

// Counts the paints of the drawing surface.
int paintsDuring(TForm1& form, const std::function<void()>& action)
{
    int paints = 0;
    const auto counting = QObject::connect(form.DC(), &GLSurface::painting, [&] { ++paints; });
    action();
    QObject::disconnect(counting);
    return paints;
}

void GLFrame(benchmark::State& state)
{
    TForm1& form = shownViewer(state);
    if (!form.DC() || !form.DC()->isValid())
        return;
    for ([[maybe_unused]] auto _ : state) {
        form.FormResize(); // makes the context current, ResetCamera, requests a frame
        form.FormPaint(); // PaintScene with the bars' positions
        form.RC()->swapBuffers(form.DC());
    }
    bench::settle(50);
}
BENCHMARK(GLFrame);

void ClearFrame(benchmark::State& state)
{
    TForm1& form = shownViewer(state);
    if (!form.DC() || !form.DC()->isValid())
        return;
    for ([[maybe_unused]] auto _ : state) {
        form.DC()->makeCurrent();
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        form.RC()->swapBuffers(form.DC());
    }
    bench::settle(50);
}
BENCHMARK(ClearFrame);

void ScrollDrag(benchmark::State& state)
{
    TForm1& form = shownViewer(state);
    if (!form.DC() || !form.DC()->isValid())
        return;
    int changes = 0, paints = 0;
    const auto counting
        = QObject::connect(form.ScrollBar1, &QScrollBar::valueChanged, [&] { ++changes; });
    for ([[maybe_unused]] auto _ : state) {
        form.ScrollBar1->setValue(-180);
        bench::settle(100);
        changes = 0;
        paints = paintsDuring(form, [&] {
            for (int value = -179; value <= 180; ++value)
                form.ScrollBar1->setValue(value);
            bench::settle(200);
        });
    }
    QObject::disconnect(counting);
    bench::require(state, changes == 360, "the bar changed 360 times");
    state.counters["changes"] = changes;
    state.counters["paints"] = paints;
    form.ScrollBar1->setValue(0);
    bench::settle(100);
}
BENCHMARK(ScrollDrag)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char* argv[]) { return bench::runWithApplication(argc, argv, SetupPixelFormat); }
