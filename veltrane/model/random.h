// SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

// The viewer's pseudo-random generator: a linear congruential sequence that starts from zero at
// every run and is never seeded from the clock, so the random motion repeats run after run.
extern std::uint32_t RandSeed;

// Draws a whole number in 0 .. range-1 (range > 0).
std::uint32_t Random(std::uint32_t range);
