#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian 12 packages that building, running and testing the
# game need, where they are missing. Works as root or through sudo.
set -euo pipefail

packages=(
  cmake g++ make                           # the toolchain
  qt6-base-dev qt6-qpa-plugins             # Qt Widgets, its xcb and offscreen platforms
  libxcb1-dev                              # hints to the X11 window manager
  fonts-lato                               # the labels' font, embedded by the build
  libgtest-dev libbenchmark-dev            # tests and benchmarks
  xvfb xdotool libx11-dev openbox          # end-to-end tests on a virtual X server
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -q
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
