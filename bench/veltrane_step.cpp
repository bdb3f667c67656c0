// SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
// SPDX-License-Identifier: MIT

// What one rotation command of the box-figure viewer costs, and what showing it costs, each
// against the work it cannot avoid.
//
//   RotationCommand  a programmatic click on "+ Y": ClearSurface + TurnFigure + DrawFigure on
//                    the real window's 486 x 480 surface (the repaint it schedules is left pending)
//   RotationFloor    the painter work alone on a raster of the same size and format: one clear
//                    and the nine polygons from points projected beforehand, same pen, brush and
//                    fill rule
//   ScreenUpdate     the command, then the drawing area repainted into the window's backing store
#include "benchmain.h"
#include "figurefloor.h"
#include "paintcounter.h"
#include "viewer.h"

namespace {

void RotationCommand(benchmark::State& state)
{
    TForm1& form = shownViewer(state);
    for ([[maybe_unused]] auto _ : state)
        form.Button2->click();
    QCoreApplication::processEvents();
}
BENCHMARK(RotationCommand);

void ScreenUpdate(benchmark::State& state)
{
    TForm1& form = shownViewer(state);
    {
        PaintCounter painted(form.Image1);
        form.Button2->click();
        form.Image1->repaint();
        bench::require(state, painted.count == 1, "repaint() paints the drawing area at once");
    }
    for ([[maybe_unused]] auto _ : state) {
        form.Button2->click();
        form.Image1->repaint();
    }
    QCoreApplication::processEvents();
}
BENCHMARK(ScreenUpdate);

void RotationFloor(benchmark::State& state)
{
    FigureFloor floor;
    for ([[maybe_unused]] auto _ : state)
        floor.paintNextPose();
}
BENCHMARK(RotationFloor);

} // namespace

int main(int argc, char* argv[]) { return bench::runWithApplication(argc, argv); }
