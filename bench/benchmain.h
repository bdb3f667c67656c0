#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>

#include <functional>

// A Google Benchmark program that needs widgets: the application object lives for the whole run,
// made before the benchmarks and destroyed after them.
namespace bench {

int runWithApplication(int argc, char* argv[]);

// Raises a benchmark error (and ends the run) when a condition that the measurement relies on
// does not hold, so a benchmark never reports a figure for the wrong work.
// Runs `cleanUp` after the benchmarks, while the application still exists: widgets that the
// benchmarks keep between runs go there.
void beforeExit(std::function<void()> cleanUp);

// Runs the event loop for the time given, so that what is pending (a repaint, a flush to the
// display) gets done.
void settle(int milliseconds);

void require(benchmark::State& state, bool condition, const char* what);

} // namespace bench
