#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DFERRY_BENCH=OFF
cmake --build build/release -j"$(nproc)" --target ferrypuzzle
exec build/release/ferrypuzzle
