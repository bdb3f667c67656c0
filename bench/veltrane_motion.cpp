// SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
// SPDX-License-Identifier: MIT

// The CPU time the box-figure viewer's process uses while its figure turns by itself (random
// motion, 20 steps a second) and while it stands still, each over the same stretch of wall time.
// The window is the real TForm1, shown on the display the run is given (an X server).
//
//   MotionMoving  "Random", then the stretch once the first motion has started
//   MotionIdle    after the reset, every timer off
//   MotionFloor   what 20 steps a second cost with nothing of the program: a timer every 50 ms
//                 that clears a raster, draws the nine polygons from points projected beforehand
//                 and has a plain widget of the drawing area's size show it
//
//   --seconds=S   the length of each stretch (10 by default); the smoke test makes it short
#include "benchmain.h"
#include "figurefloor.h"
#include "viewer.h"

#include <QAbstractEventDispatcher>
#include <QEventLoop>
#include <QPainter>
#include <QTimer>

#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <cstring>

namespace {

double g_seconds = 10;

struct CpuTimes {
    double user = 0, system = 0, mainThread = 0;
    long faults = 0;
};

CpuTimes cpuTimes()
{
    const auto seconds
        = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    rusage process {}, thread {};
    getrusage(RUSAGE_SELF, &process); // every thread of the process
    getrusage(RUSAGE_THREAD, &thread); // the user-interface thread alone
    return { seconds(process.ru_utime), seconds(process.ru_stime),
        seconds(thread.ru_utime) + seconds(thread.ru_stime),
        process.ru_minflt + process.ru_majflt };
}

bool moving(TForm1& form)
{
    for (QTimer* motion :
        { &form.Timer3, &form.Timer4, &form.Timer5, &form.Timer6, &form.Timer7, &form.Timer8 })
        if (motion->isActive())
            return true;
    return false;
}

// Runs the event loop for the stretch and reports the process's CPU time over it as a share of
// one core, with the rotation steps taken (one for each tick of the step timers) and the times
// the event loop woke up.
void measure(benchmark::State& state, const QList<QTimer*>& stepTimers)
{
    int steps = 0, wakeUps = 0;
    auto* const dispatcher = QAbstractEventDispatcher::instance();
    QList<QMetaObject::Connection> counting;
    counting.append(
        QObject::connect(dispatcher, &QAbstractEventDispatcher::awake, [&] { ++wakeUps; }));
    for (QTimer* timer : stepTimers)
        counting.append(QObject::connect(timer, &QTimer::timeout, [&] { ++steps; }));

    CpuTimes cpu;
    double wall = 0;
    for ([[maybe_unused]] auto _ : state) {
        QEventLoop loop;
        // A timer object: QTimer::singleShot clang-analyzer takes for a leak (.clang-tidy).
        QTimer stretch;
        stretch.setSingleShot(true);
        stretch.setTimerType(Qt::PreciseTimer);
        QObject::connect(&stretch, &QTimer::timeout, &loop, &QEventLoop::quit);
        stretch.start(std::chrono::milliseconds(qRound64(g_seconds * 1000)));
        const auto start = std::chrono::steady_clock::now();
        const CpuTimes before = cpuTimes();
        loop.exec();
        const CpuTimes after = cpuTimes();
        cpu = { after.user - before.user, after.system - before.system,
            after.mainThread - before.mainThread, after.faults - before.faults };
        wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(wall);
    }
    for (const auto& connection : counting)
        QObject::disconnect(connection);
    // A share of one core: the process's CPU time over the wall time of the stretch.
    state.counters["cpu_share"] = (cpu.user + cpu.system) / wall;
    state.counters["user_share"] = cpu.user / wall;
    state.counters["system_share"] = cpu.system / wall;
    state.counters["ui_thread_share"] = cpu.mainThread / wall;
    state.counters["steps_per_s"] = steps / wall;
    state.counters["page_faults_per_s"] = double(cpu.faults) / wall;
    state.counters["wakeups_per_s"] = wakeUps / wall;
}

// Each tick of a motion timer performs one rotation step.
QList<QTimer*> stepTimersOf(TForm1& form)
{
    return { &form.Timer3, &form.Timer4, &form.Timer5, &form.Timer6, &form.Timer7, &form.Timer8 };
}

void MotionMoving(benchmark::State& state)
{
    TForm1& form = shownViewer(state);
    form.Button8->click();
    // The chooser starts the first motion 1.5 s after "Random".
    for (int n = 0; n < 300 && !moving(form); ++n)
        bench::settle(10);
    bench::require(state, moving(form), "random motion has started");
    measure(state, stepTimersOf(form));
    bench::require(state, moving(form), "random motion was still running");
    form.Button1->click();
}
BENCHMARK(MotionMoving)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void MotionIdle(benchmark::State& state)
{
    TForm1& form = shownViewer(state);
    bench::require(state, !form.Timer2.isActive() && !moving(form), "every timer is off");
    measure(state, stepTimersOf(form));
}
BENCHMARK(MotionIdle)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// A plain widget that shows the floor's raster.
class FloorView : public QWidget {
public:
    explicit FloorView(const FigureFloor& floor)
        : m_floor(floor)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFixedSize(floor.raster().size());
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(0, 0, m_floor.raster()); }

private:
    const FigureFloor& m_floor;
};

void MotionFloor(benchmark::State& state)
{
    FigureFloor floor;
    FloorView view(floor);
    bench::showAndSettle(view);
    bench::require(state, bench::isExposed(view), "the floor's widget is exposed");
    // Each tick stands for one step, which it performs itself, as the viewer's motion timers
    // perform their commands.
    QTimer timer;
    timer.setInterval(50);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        floor.paintNextPose();
        view.update();
    });
    timer.start();
    measure(state, { &timer });
}
BENCHMARK(MotionFloor)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char* argv[])
{
    // Takes --seconds=S out of the arguments before Google Benchmark reads them.
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--seconds=", 10) == 0)
            g_seconds = std::atof(argv[i] + 10);
        else
            argv[kept++] = argv[i];
    }
    argv[kept] = nullptr;
    return bench::runWithApplication(kept, argv);
}
