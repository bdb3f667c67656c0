// SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
// SPDX-License-Identifier: MIT

#pragma once

// What the two soak runs share: their one option, the resident memory, when it is taken, and the
// memory report.

#include <QByteArray>
#include <QFile>
#include <QStringList>

#include <cstdio>
#include <malloc.h>

namespace soak {

// The number of steps from --steps=N, or `fallback`; -1 after printing the usage when an
// argument is not understood.
inline int stepsFromArguments(const QStringList& arguments, const char* program, int fallback)
{
    int steps = fallback;
    for (const QString& argument : arguments.mid(1)) {
        bool ok = false;
        if (argument.startsWith("--steps="))
            steps = argument.mid(8).toInt(&ok);
        if (!ok || steps <= 0) {
            std::fprintf(stderr, "usage: %s [--steps=N]\n", program);
            return -1;
        }
    }
    return steps;
}

// The process's resident memory in KiB, from the kernel's own account (-1 if it cannot be read).
inline long residentKiB()
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

// The bytes the C and C++ heap has handed out and not had back, in KiB: what a leak in the
// program, Qt or the driver's heap would make grow, as opposed to pages the allocator keeps.
inline long heapInUseKiB()
{
    const struct mallinfo2 info = mallinfo2();
    return long((info.uordblks + info.hblkhd) / 1024);
}

// Prints the resident memory after `step` steps of `steps` at every tenth of the run, to tell
// growth that levels off from growth that goes on.
inline void reportProgress(int step, int steps)
{
    if (steps >= 10 && step % (steps / 10) == 0)
        std::printf("  after %d steps: resident %ld KiB, heap in use %ld KiB\n", step,
            residentKiB(), heapInUseKiB());
}

// The resident memory and the heap in use at one moment of a run, in KiB.
struct Memory {
    long residentKiB = -1;
    long heapKiB = -1;
};

inline Memory memoryNow() { return { residentKiB(), heapInUseKiB() }; }

// How much resident memory and heap in use may still grow over the second half of a run. Memory
// that levels off passes, whatever the first half took: the allocator and the driver keep pages
// they have had once (a pool, a buffer renewed while its predecessor is still held), while a leak
// goes on growing with the steps.
constexpr long SecondHalfResidentKiB = 64;
constexpr long SecondHalfHeapKiB = 256;

// Prints the resident memory and the heap in use at the start, half-way and at the end, with the
// growth over the second half beside the growth in all; returns the exit status: 0 when both
// levelled off over the second half.
inline int reportMemory(const Memory& start, const Memory& half, const Memory& end)
{
    const long residentLate = end.residentKiB - half.residentKiB;
    const long heapLate = end.heapKiB - half.heapKiB;
    std::printf("resident memory: %ld KiB at the start, %ld KiB half-way, %ld KiB at the end: "
                "%+ld KiB over the second half (at most %+ld), %+ld KiB in all\n",
        start.residentKiB, half.residentKiB, end.residentKiB, residentLate, SecondHalfResidentKiB,
        end.residentKiB - start.residentKiB);
    std::printf("heap in use: %ld KiB at the start, %ld KiB half-way, %ld KiB at the end: %+ld "
                "KiB over the second half (at most %+ld), %+ld KiB in all\n",
        start.heapKiB, half.heapKiB, end.heapKiB, heapLate, SecondHalfHeapKiB,
        end.heapKiB - start.heapKiB);
    const bool measured = start.residentKiB > 0 && half.residentKiB > 0 && end.residentKiB > 0;
    const bool levelled
        = measured && residentLate <= SecondHalfResidentKiB && heapLate <= SecondHalfHeapKiB;
    std::printf("%s\n",
        levelled ? "memory levelled off over the second half"
                 : "memory still grew over the second half");
    return levelled ? 0 : 1;
}

// The memory over a run of `steps` steps: taken at the start, when it is made; half-way; at
// every tenth, printed; and at the end.
class Sampler {
public:
    explicit Sampler(int steps)
        : m_steps(steps)
        , m_start(memoryNow())
    {
    }

    // After each turn of the run's loop, with the steps done so far.
    void after(int done)
    {
        if (done >= m_steps / 2 && m_half.residentKiB < 0)
            m_half = memoryNow();
        if (done != m_last) {
            reportProgress(done, m_steps);
            m_last = done;
        }
    }

    void end() { m_end = memoryNow(); }

    // The report of reportMemory() and its exit status.
    int report() const { return reportMemory(m_start, m_half, m_end); }

private:
    int m_steps;
    int m_last = 0;
    Memory m_start, m_half, m_end;
};

} // namespace soak
