// SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
// SPDX-License-Identifier: MIT

#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>

#include <functional>
#include <memory>

// A Google Benchmark program that needs widgets: the application object lives for the whole run,
// made before the benchmarks and destroyed after them.
namespace bench {

// Runs the benchmarks the command line selects; `beforeApplication`, when given, runs before the
// application object is made (a default surface format is set there).
int runWithApplication(int argc, char* argv[], void (*beforeApplication)() = nullptr);

// Raises a benchmark error (and ends the run) when a condition that the measurement relies on
// does not hold, so a benchmark never reports a figure for the wrong work.
// Runs `cleanUp` after the benchmarks, while the application still exists: widgets that the
// benchmarks keep between runs go there.
void beforeExit(std::function<void()> cleanUp);

// Runs the event loop for the time given, so that what is pending (a repaint, a flush to the
// display) gets done.
void settle(int milliseconds);

// Shows a window and runs the event loop until the display has exposed it and painted it.
void showAndSettle(QWidget& window);
bool isExposed(const QWidget& window);

// The program's one window of class Window (a viewer's TForm1), made, assigned to `global` (the
// viewer's Form1) and shown the first time; it stays until the benchmarks are over.
template <class Window> Window& shownWindow(Window*& global)
{
    static std::unique_ptr<Window> window;
    if (!window) {
        window = std::make_unique<Window>();
        global = window.get();
        beforeExit([&global] {
            window.reset();
            global = nullptr;
        });
        showAndSettle(*window);
    }
    return *window;
}

void require(benchmark::State& state, bool condition, const char* what);

} // namespace bench
