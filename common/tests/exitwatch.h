// SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
// SPDX-License-Identifier: MIT

#pragma once

// A test program that has printed its result must then exit. Qt 6.4's Wayland plugin can hang at
// exit (the display's teardown waits on its event thread, stuck reading from the compositor):
// rather than sit until CTest's timeout, the program fails a few seconds after its result, and
// says why.

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <unistd.h>

namespace exitwatch {

constexpr std::chrono::seconds Grace { 10 };

// Call with the test's status once the result is printed, before the application goes.
inline void arm(const char* program, int status)
{
    const std::string message = std::string(program) + ": the tests finished (status "
        + std::to_string(status) + ") but the program has not exited "
        + std::to_string(Grace.count())
        + " s later: it hangs at exit; failing now rather than at the runner's timeout\n";
    std::thread([message] {
        std::this_thread::sleep_for(Grace);
        [[maybe_unused]] const auto written = write(STDERR_FILENO, message.data(), message.size());
        _exit(1);
    }).detach();
}

} // namespace exitwatch

// QTEST_MAIN, with the exit watched.
#define EXITWATCH_QTEST_MAIN(TestObject)                                                           \
    int main(int argc, char* argv[])                                                               \
    {                                                                                              \
        QTest::Internal::callInitMain<TestObject>();                                               \
        QTEST_MAIN_SETUP()                                                                         \
        TestObject test;                                                                           \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        const int status = QTest::qExec(&test, argc, argv);                                        \
        exitwatch::arm(#TestObject, status);                                                       \
        return status;                                                                             \
    }
