// SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
// SPDX-License-Identifier: MIT

#pragma once

#include "tform1.h"

#include <benchmark/benchmark.h>

// The box-figure viewer's real window, made and shown the first time and kept to the end of the
// benchmark program. Every call puts the figure back in its first pose (a click on the reset
// button) and lets the repaint that follows through.
TForm1& shownViewer(benchmark::State& state);
