#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the window, the window to play in (build/release/fenetre_partie/tavelor-partie) and the
# console solver (build/release/console/tavelor-solve), then starts the window.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/paquets.sh
installer_paquets "${paquets_construction[@]}"
cmake --preset release >/dev/null
cmake --build build/release --target tavelor tavelor-partie tavelor-solve -j"$(nproc)"
echo "Pour jouer en manches chronométrées : build/release/fenetre_partie/tavelor-partie"
exec build/release/tavelor "$@"
