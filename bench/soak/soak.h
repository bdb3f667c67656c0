// SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
// SPDX-License-Identifier: MIT

#pragma once

// What the two soak runs share: their one option, the resident memory, and the memory report.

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

// Prints the resident memory at the start, after the first 1000 steps and at the end, and the
// heap in use at the start and the end; returns the exit status: 0 when the resident memory grew
// by 1 MiB at the most.
inline int reportMemory(long startKiB, long warmKiB, long endKiB, long startHeapKiB)
{
    std::printf("resident memory: %ld KiB at the start, %ld KiB after 1000 steps, %ld KiB at "
                "the end: %+ld KiB in all\n",
        startKiB, warmKiB, endKiB, endKiB - startKiB);
    const long endHeapKiB = heapInUseKiB();
    std::printf("heap in use: %ld KiB at the start, %ld KiB at the end: %+ld KiB\n", startHeapKiB,
        endHeapKiB, endHeapKiB - startHeapKiB);
    const bool held = startKiB > 0 && endKiB - startKiB <= 1024;
    std::printf(
        "%s\n", held ? "memory grew by 1 MiB at the most" : "memory grew by more than 1 MiB");
    return held ? 0 : 1;
}

} // namespace soak
