#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Veltrane and glfaces developers
# SPDX-License-Identifier: MIT

# Runs every benchmark of a Release build and prints one table: each row's figure as measured,
# against its floor in the same run, with its goal, and draws each ratio against its floor and goal
# in an SVG picture (PLOT; BUILD_DIR/bench-results/ratios.svg unless given). tools/setup.sh bench
# builds and calls it, with docs/performance.svg for the picture.
#   bench/run.sh BUILD_DIR [PLOT]
# The programs' own output, their JSON results and the table (table.md) stay in
# BUILD_DIR/bench-results.
set -euo pipefail

root=$(cd -- "$(dirname -- "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd -- "${1:?usage: bench/run.sh BUILD_DIR [PLOT]}" && pwd)
bin=$build/bin
if ! grep -q '^CMAKE_BUILD_TYPE:STRING=Release$' "$build/CMakeCache.txt" 2>/dev/null; then
    echo "bench/run.sh: $build is not a Release build; times from it would mislead" >&2
    exit 2
fi
results=$build/bench-results
plot=$(realpath -m "${2:-$results/ratios.svg}")
rm -rf "$results"
mkdir -p "$results"
# The machine's load average (1, 5 and 15 minutes) before the first program and after the last:
# a figure is worth publishing only from a machine that ran nothing else meanwhile.
load_average() { cut -d' ' -f1-3 /proc/loadavg; }
load_start=$(load_average)

# Each program: NAME, then how to start it. Repetitions are interleaved at random, so a drift of
# the machine's speed touches a figure and its floor alike; the table takes medians.
run() {
    local name=$1
    shift
    echo "bench: $name" >&2
    "$@" --benchmark_out="$results/$name.json" --benchmark_out_format=json \
        >"$results/$name.txt" 2>&1 || {
        echo "bench: $name failed:" >&2
        tail -20 "$results/$name.txt" >&2
        return 1
    }
}
interleaved=(--benchmark_enable_random_interleaving=true)

QT_QPA_PLATFORM=offscreen run step "$bin/bench_veltrane_step" \
    --benchmark_repetitions=15 --benchmark_min_time=0.2 "${interleaved[@]}"
run frame "$root/tools/xvfb-exec" "$bin/bench_glfaces_frame" \
    --benchmark_repetitions=15 --benchmark_min_time=0.2 "${interleaved[@]}"
# Start-up from outside, and the 150 scroll keys (5 s a run, twice per repetition).
run startup "$root/tools/xvfb-exec" "$bin/bench_startup" \
    --benchmark_repetitions=8 --benchmark_min_time=0.3 "${interleaved[@]}"
# Stretches of 5 s of the motion, its floor and idle, four of each interleaved: the motion row is
# a ratio, and a drift of the machine within one stretch would otherwise fall on one side only.
run motion "$root/tools/xvfb-exec" "$bin/bench_veltrane_motion" --seconds=5 \
    --benchmark_repetitions=4 "${interleaved[@]}"

"$bin/bench_table" --svg="$plot" --load="$load_start" --load="$(load_average)" --cpus="$(nproc)" \
    "$results"/{step,frame,startup,motion}.json | tee "$results/table.md"
echo "bench: the plot is in $plot" >&2
