#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds and runs every test: the source format, the normal build, the same suite under
# AddressSanitizer and UndefinedBehaviorSanitizer, and a short run of each fuzz target.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/paquets.sh
installer_paquets "${paquets_construction[@]}" "${paquets_tests[@]}"
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

echo "== Mise en forme (clang-format)"
find Projet_Tavelor.cpp core ui console tests bench fuzz -name '*.cpp' -o -name '*.h' |
    xargs clang-format --dry-run --Werror

echo "== Tests"
cmake --preset dev >/dev/null
cmake --build build/dev -j"$jobs"
ctest --test-dir build/dev -j"$jobs" --output-on-failure

echo "== Tests sous AddressSanitizer et UndefinedBehaviorSanitizer"
cmake --preset asan >/dev/null
cmake --build build/asan -j"$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build/asan -j"$jobs" --output-on-failure

echo "== Fuzzing court"
bash scripts/fuzz.sh "${TAVELOR_FUZZ_SECONDES:-25}"
