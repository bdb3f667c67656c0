// Start-up of each viewer against a bare Qt window of the same size with as many controls: the
// time from the process's start to its first painted frame, and its peak memory (RSS). Each
// iteration starts a harness process (startup_*), which quits after its first frame and tells
// when that was.
//
//   Startup/veltrane, Startup/glfaces            the viewers' windows, made as their entries make
//                                                them
//   Startup/bare_veltrane, Startup/bare_glfaces  their floors
//   Startup/bare_gl                              the lit-faces floor with an OpenGL widget that
//                                                only clears: what OpenGL itself costs at start
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

namespace {

struct Start {
    bool ok = false;
    double seconds = 0; // from just before the process was started to its first frame
    long peakKib = 0;
};

long long monotonicNs()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

Start startOnce(const std::vector<std::string>& command)
{
    int out[2];
    if (pipe(out) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::vector<char*> argv;
    argv.reserve(command.size() + 1);
    for (const std::string& word : command)
        argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);

    const long long started = monotonicNs();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        return {};
    }
    std::string text;
    char buffer[64];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, std::size_t(n));
    close(out[0]);
    int status = 0;
    rusage usage {};
    wait4(pid, &status, 0, &usage);

    Start start;
    const long long painted = std::atoll(text.c_str());
    start.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 && painted > started;
    start.seconds = double(painted - started) / 1e9;
    start.peakKib = usage.ru_maxrss; // kilobytes on Linux
    return start;
}

void Startup(benchmark::State& state, std::vector<std::string> command)
{
    startOnce(command); // the first start fills the system's caches; it is not counted
    double peakKib = 0;
    for ([[maybe_unused]] auto _ : state) {
        const Start start = startOnce(command);
        if (!start.ok) {
            std::fprintf(stderr, "%s did not paint its first frame and quit cleanly\n",
                command.front().c_str());
            state.SkipWithError("the harness failed");
            std::exit(1); // a smoke run must fail, not report nothing
        }
        state.SetIterationTime(start.seconds);
        peakKib += double(start.peakKib);
    }
    state.counters["peak_rss_kib"]
        = benchmark::Counter(peakKib, benchmark::Counter::kAvgIterations);
}

BENCHMARK_CAPTURE(Startup, veltrane, std::vector<std::string> { STARTUP_VELTRANE })
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Startup, bare_veltrane, std::vector<std::string> { STARTUP_BARE, "veltrane" })
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Startup, glfaces, std::vector<std::string> { STARTUP_GLFACES })
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Startup, bare_glfaces, std::vector<std::string> { STARTUP_BARE, "glfaces" })
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Startup, bare_gl, std::vector<std::string> { STARTUP_BARE, "gl" })
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
