// SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
// SPDX-License-Identifier: MIT

#pragma once

// A long walk of the viewer's rotation commands, each chosen by the viewer's own generator from
// its first seed: the same commands in the same order on every machine and with every compiler,
// so that what the figure and its pictures come to after it can be written down once and
// compared to the last bit anywhere.
#include "figure.h"
#include "random.h"

#include <cstdint>
#include <cstring>
#include <iterator>

namespace walk {

struct Command {
    Axis axis;
    double angle;
};

// The six rotation buttons' commands: a tenth of a radian either way about each axis.
inline constexpr Command Commands[] = { { Axis::X, 0.1 }, { Axis::X, -0.1 }, { Axis::Y, 0.1 },
    { Axis::Y, -0.1 }, { Axis::Z, 0.1 }, { Axis::Z, -0.1 } };

inline constexpr int Length = 600;

// FNV-1a over 32-bit words: one number for a long sequence of values, which changes with any bit
// of any of them.
class Digest {
public:
    void add(std::uint32_t word) { m_value = (m_value ^ word) * 0x100000001b3u; }
    void add(double value)
    {
        std::uint64_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        add(std::uint32_t(bits));
        add(std::uint32_t(bits >> 32));
    }
    std::uint64_t value() const { return m_value; }

private:
    std::uint64_t m_value = 0xcbf29ce484222325u;
};

// From the initial pose and the generator's first seed, Length commands; after each one,
// `afterCommand()`.
template <typename AfterCommand> void run(AfterCommand afterCommand)
{
    LoadInitialPose();
    ProjectAll(FigureVertexCount);
    RandSeed = 0;
    for (int n = 0; n < Length; ++n) {
        const Command& command = Commands[Random(std::size(Commands))];
        TurnFigure(command.axis, command.angle);
        afterCommand();
    }
}

} // namespace walk
