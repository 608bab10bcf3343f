#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Starts the real window under a virtual X server, types a draw, presses CHOIX  PERSONNEL and
# SOLUTION, and saves a picture of the window to docs/fenetre.png.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/paquets.sh
installer_paquets "${paquets_construction[@]}" xvfb xauth xdotool imagemagick
cmake --preset release >/dev/null
cmake --build build/release --target tavelor -j"$(nproc)"

export DISPLAY=:97
Xvfb "$DISPLAY" -screen 0 1100x800x24 -nolisten tcp &
xvfb=$!
trap 'kill $app $xvfb 2>/dev/null || true' EXIT
sleep 1
build/release/tavelor &
app=$!
xdotool search --sync --name '^Form1$' >/dev/null
sleep 1

# The client area's corner is at 202, 107: no window manager draws a frame here.
clic() { xdotool mousemove $((202 + $1)) $((107 + $2)) click 1; sleep 0.3; }
clic 300 294                     # Edit5
xdotool type --delay 20 "5 6 6 8 25 100 987"
clic 636 196                     # CHOIX  PERSONNEL
clic 629 76                      # SOLUTION
sleep 0.5
import -window root -crop 787x585+202+107 +repage docs/fenetre.png
echo "docs/fenetre.png"
