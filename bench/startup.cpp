// SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
// SPDX-License-Identifier: MIT

// The programs as a user meets them, measured from outside on the X server the run is given:
// each iteration starts the real program's process, and an X client of the benchmark's own
// watches for its window. That client is the display's window manager, as on a desktop: the
// program's window is mapped when the client has carried out its request to map it.
//
//   Startup/NAME  the time from just before the process is started until its window is mapped
//                 and every pixel of it has been drawn, and the process's peak memory (RSS, from
//                 wait4 once it has been ended right after that frame); mapped_s is the part
//                 of the time until the window was mapped, cpu_s the process's CPU time until the
//                 frame, waited_s the time its threads were ready to run but waited for a CPU
//   Keys/NAME     the CPU time the whole process spends while it takes 150 presses of the Down
//                 arrow on its focused scroll bar, 30 a second, with the frames they bring
//
// NAME is one of
//   veltrane, bare_veltrane   the box-figure viewer and its floor: a plain Qt window of its size
//                             with as many plain controls
//   glfaces, bare_glfaces     the lit-faces viewer and its floor: a plain Qt window of its size
//                             with the same scroll bars, whose drawing area is a native OpenGL
//                             child window drawing the same scene (bench/bare_window.cpp)
//   glxgears                  Mesa's classic demo, a peer: one OpenGL window, no toolkit
#include "xwatch.h"

#include <benchmark/benchmark.h>

#include <dirent.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

XWatch& watch()
{
    static XWatch watch;
    if (!watch.problem().empty()) {
        std::fprintf(stderr, "bench_startup: %s\n", watch.problem().c_str());
        std::exit(1);
    }
    return watch;
}

// One run of a program, ended by the benchmark.
class Process {
public:
    explicit Process(const std::vector<std::string>& command)
    {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // glxgears prints its frame rate every 5 s; nobody reads it.
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        std::vector<char*> argv;
        argv.reserve(command.size() + 1);
        for (const std::string& word : command)
            argv.push_back(const_cast<char*>(word.c_str()));
        argv.push_back(nullptr);
        startedNs = monotonicNs();
        if (access(argv[0], X_OK) != 0)
            m_error = errno;
        else
            m_error = posix_spawn(&m_pid, argv[0], &actions, nullptr, argv.data(), environ);
        if (m_error != 0)
            m_pid = 0;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~Process() { end(); }
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    bool started() const { return m_pid > 0; }
    // Why it did not start: the errno of access() or posix_spawn().
    int error() const { return m_error; }

    // The CPU time of every thread the process has now, in seconds.
    double cpuSeconds() const { return threadsSeconds(0); }
    // The time every thread the process has now spent ready to run but waiting for a CPU (on a
    // run queue), in seconds: next to nothing on a machine that runs nothing else.
    double waitedSeconds() const { return threadsSeconds(1); }

    // Ends the process (if it has not ended by itself) and returns its peak RSS in KiB.
    long end()
    {
        if (m_pid <= 0)
            return m_peakKib;
        kill(m_pid, SIGKILL);
        rusage usage {};
        // A killed process is gone at once unless the kernel holds it in a wait of its own.
        const long long deadline = monotonicNs() + EndTimeoutMs * 1000000LL;
        while (wait4(m_pid, nullptr, WNOHANG, &usage) == 0) {
            if (monotonicNs() > deadline) {
                std::fprintf(stderr,
                    "bench_startup: process %d did not end within %d s of SIGKILL\n", int(m_pid),
                    EndTimeoutMs / 1000);
                std::exit(1);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        m_pid = 0;
        m_peakKib = usage.ru_maxrss; // kilobytes on Linux
        return m_peakKib;
    }

    long long startedNs = 0;
    static constexpr int EndTimeoutMs = 10000;

private:
    // One field of the scheduler's statistics, summed over the process's threads:
    // /proc/PID/task/TID/schedstat holds the nanoseconds on a CPU, those waiting on a run queue,
    // and the number of time slices.
    double threadsSeconds(int field) const
    {
        double nanoseconds = 0;
        const std::string tasks = "/proc/" + std::to_string(m_pid) + "/task";
        DIR* directory = opendir(tasks.c_str());
        if (!directory)
            return 0;
        while (const dirent* task = readdir(directory)) {
            if (task->d_name[0] == '.')
                continue;
            std::ifstream schedstat(tasks + '/' + task->d_name + "/schedstat");
            double values[2] = {};
            if (schedstat >> values[0] >> values[1])
                nanoseconds += values[field];
        }
        closedir(directory);
        return nanoseconds / 1e9;
    }

    pid_t m_pid = 0;
    int m_error = 0;
    long m_peakKib = 0;
};

[[noreturn]] void fail(
    benchmark::State& state, const std::vector<std::string>& command, const char* what)
{
    std::fprintf(stderr, "%s: %s\n", command.front().c_str(), what);
    state.SkipWithError(what);
    std::exit(1); // a smoke run must fail, not report nothing
}

// A deadline for a program that hangs, not a measure: under an emulator (the arm64 leg) beside
// other work, glxgears has taken more than 20 s for its first frame.
constexpr int FrameTimeoutMs = 60000;

// Starts the program and waits for its first whole frame.
XWatch::Frame firstFrame(benchmark::State& state, const std::vector<std::string>& command,
    std::unique_ptr<Process>& process)
{
    process.reset(); // the last run has ended before the next one starts
    process = std::make_unique<Process>(command);
    if (!process->started()) {
        const std::string why
            = std::string("cannot be started: ") + std::strerror(process->error());
        fail(state, command, why.c_str());
    }
    const XWatch::Frame frame = watch().nextFrame(FrameTimeoutMs);
    if (!frame.window && !frame.mapped)
        fail(state, command, "no window of it was mapped within 60 s");
    if (!frame.window) {
        const std::string what = frame.undrawn < 0
            ? std::string("its window was mapped but nothing of it was drawn within 60 s")
            : "its window was mapped but " + std::to_string(frame.undrawn)
                + " of its pixels were still undrawn after 60 s";
        fail(state, command, what.c_str());
    }
    return frame;
}

// Whether the lit scene's clear colour (0.5, 0.5, 0.7) is at the top right of a lit-faces
// window's drawing area: the frame counted holds the picture, not something drawn before it.
bool showsScene(XWatch& x, xcb_window_t window)
{
    const std::vector<std::uint8_t> pixel = x.pixels(window, 398, 1, 1, 1); // blue, green, red
    const auto near = [](int value, int expected) { return std::abs(value - expected) <= 2; };
    return pixel.size() >= 3 && near(pixel[0], 178) && near(pixel[1], 128) && near(pixel[2], 128);
}

void Startup(benchmark::State& state, const std::vector<std::string>& command, bool litScene)
{
    std::unique_ptr<Process> process;
    firstFrame(state, command, process); // the first start fills the system's caches
    double peakKib = 0, mappedSeconds = 0, cpuSeconds = 0, waitedSeconds = 0;
    for ([[maybe_unused]] auto _ : state) {
        const XWatch::Frame frame = firstFrame(state, command, process);
        if (litScene && !showsScene(watch(), frame.window))
            fail(state, command, "the first whole frame does not show the scene");
        state.SetIterationTime(double(frame.drawnNs - process->startedNs) / 1e9);
        mappedSeconds += double(frame.mappedNs - process->startedNs) / 1e9;
        cpuSeconds += process->cpuSeconds();
        waitedSeconds += process->waitedSeconds();
        peakKib += double(process->end());
    }
    state.counters["peak_rss_kib"]
        = benchmark::Counter(peakKib, benchmark::Counter::kAvgIterations);
    // Of the time, how much went by before the window was mapped.
    state.counters["mapped_s"]
        = benchmark::Counter(mappedSeconds, benchmark::Counter::kAvgIterations);
    // ... and how much of it the process spent working, on all its threads.
    state.counters["cpu_s"] = benchmark::Counter(cpuSeconds, benchmark::Counter::kAvgIterations);
    // ... and how long its threads were ready to run but had no CPU: what a busy machine adds.
    state.counters["waited_s"]
        = benchmark::Counter(waitedSeconds, benchmark::Counter::kAvgIterations);
}

constexpr int KeyPresses = 150;
constexpr int KeysPerSecond = 30;

void Keys(benchmark::State& state, const std::vector<std::string>& command)
{
    XWatch& x = watch();
    const std::uint8_t down = x.keycodeOf(0xff54); // XK_Down
    if (!down)
        fail(state, command, "the X server's keyboard has no Down key");
    std::unique_ptr<Process> process;
    double cpu = 0;
    for ([[maybe_unused]] auto _ : state) {
        const XWatch::Frame frame = firstFrame(state, command, process);
        // Both windows are 400 x 400 with the 17-pixel bars on the left and at the bottom; the
        // drawing area is the rest.
        const auto picture = [&] { return x.pixels(frame.window, 17, 0, 383, 383); };
        x.focus(frame.window);
        std::this_thread::sleep_for(std::chrono::milliseconds(300)); // the focus arrives
        const std::vector<std::uint8_t> before = picture();

        const double cpuBefore = process->cpuSeconds();
        const long long start = monotonicNs();
        for (int n = 0; n < KeyPresses; ++n) {
            std::this_thread::sleep_until(std::chrono::steady_clock::time_point(
                std::chrono::nanoseconds(start + n * 1000000000LL / KeysPerSecond)));
            x.tapKey(down);
        }
        // The last frame is drawn.
        std::this_thread::sleep_for(std::chrono::milliseconds(1000 / KeysPerSecond));
        const double seconds = process->cpuSeconds() - cpuBefore;
        const double wall = double(monotonicNs() - start) / 1e9;
        if (picture() == before || before.empty())
            fail(state, command, "the keys did not turn the picture");
        process->end();
        state.SetIterationTime(wall);
        cpu += seconds;
    }
    state.counters["cpu_s"] = benchmark::Counter(cpu, benchmark::Counter::kAvgIterations);
}

// The arguments after the program's path select the floor's kind.
const std::vector<std::string> g_veltrane { VELTRANE }, g_glfaces { GLFACES },
    g_bareVeltrane { BARE_WINDOW, "veltrane" }, g_bareGlfaces { BARE_WINDOW, "glfaces" },
    g_glxgears { GLXGEARS };

} // namespace

BENCHMARK_CAPTURE(Startup, veltrane, g_veltrane, false)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Startup, bare_veltrane, g_bareVeltrane, false)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Startup, glfaces, g_glfaces, true)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Startup, bare_glfaces, g_bareGlfaces, true)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Startup, glxgears, g_glxgears, false)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Keys, glfaces, g_glfaces)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Keys, bare_glfaces, g_bareGlfaces)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
