// SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

// The first twelve motions a run picks, Random(6) + 1 from the seed of 0 every run starts with.
// The seeds, each seed * 134775813 + 1 modulo 2^32: 1, 134775814, 3698175007, 870078620,
// 1172187917, 2884733762, 1368768587, 694906232, 1598751577, 1828254910, 352239543, 2039224980;
// each pick is seed * 6 / 2^32 rounded down, plus one (3698175007 * 6 / 2^32 = 5.17: motion 6).
inline constexpr std::uint32_t FirstMotions[] = { 1, 1, 6, 2, 2, 5, 2, 1, 3, 3, 1, 3 };
