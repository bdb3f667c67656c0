// SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
// SPDX-License-Identifier: MIT

#include "random.h"

std::uint32_t RandSeed = 0;

std::uint32_t Random(std::uint32_t range)
{
    RandSeed = RandSeed * 134775813u + 1u; // modulo 2^32 by unsigned wrap-around
    // The upper half of the 64-bit product maps the seed evenly onto 0 .. range-1.
    return static_cast<std::uint32_t>((std::uint64_t(RandSeed) * range) >> 32);
}
