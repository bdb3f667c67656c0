// SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
// SPDX-License-Identifier: MIT

#include "benchmain.h"

#include <QEventLoop>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <ranges>
#include <vector>

namespace bench {

namespace {
    bool g_failed = false;
    std::vector<std::function<void()>> g_cleanUps;
}

int runWithApplication(int argc, char* argv[], void (*beforeApplication)())
{
    benchmark::Initialize(&argc, argv);
    if (beforeApplication)
        beforeApplication();
    QApplication app(argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    const std::size_t ran = benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Last in, first out.
    for (const auto& cleanUp : std::views::reverse(g_cleanUps))
        cleanUp();
    return ran > 0 && !g_failed ? 0 : 1;
}

void beforeExit(std::function<void()> cleanUp) { g_cleanUps.push_back(std::move(cleanUp)); }

void settle(int milliseconds)
{
    QEventLoop loop;
    QTimer timer; // not QTimer::singleShot, which clang-analyzer takes for a leak (.clang-tidy)
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(milliseconds);
    loop.exec();
}

bool isExposed(const QWidget& window)
{
    return window.windowHandle() && window.windowHandle()->isExposed();
}

void showAndSettle(QWidget& window)
{
    window.show();
    for (int n = 0; n < 500 && !isExposed(window); ++n)
        settle(10);
    settle(200);
}

void require(benchmark::State& state, bool condition, const char* what)
{
    if (condition)
        return;
    std::fprintf(stderr, "benchmark precondition failed: %s\n", what);
    g_failed = true;
    state.SkipWithError(what);
}

} // namespace bench
