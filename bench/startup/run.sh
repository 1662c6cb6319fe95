#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Start-up to the first painted frame: the game against an empty Qt main
# window with a menu bar, started by turns on an Xvfb display of their own.
#
# Usage: bench/startup/run.sh [BUILD_DIR] [RUNS]
#   BUILD_DIR  a build tree of this project configured with
#              -DCMAKE_BUILD_TYPE=Release (default: build/release in the
#              project's top directory)
#   RUNS       counted starts of each program (default: 20)
#
# Builds ferrypuzzle, emptywindow and firstframe in BUILD_DIR (switching the
# benchmarks on there if they are off), then prints the median and minimum
# milliseconds of each program and the ratios game/baseline.
set -euo pipefail
source_dir="$(cd "$(dirname "$0")/../.." && pwd)"
build="$(realpath -m "${1:-$source_dir/build/release}")"
runs="${2:-20}"

cache="$build/CMakeCache.txt"
if [ ! -f "$cache" ]; then
  echo "$build is not configured; first run: cmake -S $source_dir -B $build -DCMAKE_BUILD_TYPE=Release" >&2
  exit 2
fi
if ! grep -qx 'CMAKE_BUILD_TYPE:STRING=Release' "$cache"; then
  echo "$build is not a Release build; configure it with -DCMAKE_BUILD_TYPE=Release" >&2
  exit 2
fi
grep -qx 'FERRY_BENCH:BOOL=ON' "$cache" || cmake -S "$source_dir" -B "$build" -DFERRY_BENCH=ON >/dev/null
if ! log="$(cmake --build "$build" -j"$(nproc)" --target ferrypuzzle emptywindow firstframe 2>&1)"; then
  echo "$log" >&2
  exit 1
fi

"$build/bench/startup/firstframe" --runs "$runs" \
  --game "$build/ferrypuzzle" --baseline "$build/bench/startup/emptywindow"
