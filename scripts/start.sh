#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the window, the window to play in (build/release/fenetre_partie/tavelor-partie), the
# console solver (build/release/console/tavelor-solve) and its bash completion
# (build/release/console/tavelor-solve.bash), then starts the window.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/paquets.sh
installer_paquets "${paquets_construction[@]}"
cmake --preset release >/dev/null
cmake --build build/release --target tavelor tavelor-partie tavelor-solve completion -j"$(nproc)"
echo "Pour jouer en manches chronométrées : build/release/fenetre_partie/tavelor-partie"
exec build/release/tavelor "$@"
