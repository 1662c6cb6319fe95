#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, then builds and runs every test twice: in a
# normal build and in one with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
jobs="$(nproc)"
for variant in test sanitize; do
  sanitize=OFF
  [ "$variant" = sanitize ] && sanitize=ON
  echo "== $variant build =="
  cmake -S . -B "build/$variant" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFERRY_SANITIZE="$sanitize"
  cmake --build "build/$variant" -j"$jobs"
  ctest --test-dir "build/$variant" --output-on-failure -j"$jobs"
done
