#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs each fuzz target for the given number of seconds (default 25), from the seed corpus in
# fuzz/corpus, which it leaves as it is. Any crash, leak or sanitizer report fails the run, and
# the input that caused it is kept in build/fuzz/crashes.
set -euo pipefail
cd "$(dirname "$0")/.."
racine=$(pwd)
secondes=${1:-25}
cmake --preset fuzz >/dev/null
cmake --build build/fuzz -j"$(nproc)"
mkdir -p build/fuzz/crashes
travail=$(mktemp -d)
trap 'rm -rf "$travail"' EXIT
for cible in choix_personnel:entree console:console en_parallele:console facon:facon; do
    nom=${cible%%:*}
    mkdir -p "$travail/$nom"
    echo "== fuzz_$nom, $secondes s"
    statut=0
    (cd "$travail" && "$racine/build/fuzz/fuzz/fuzz_$nom" -max_total_time="$secondes" \
        -dict="$racine/fuzz/entree.dict" -timeout=10 -max_len=4096 -print_final_stats=1 \
        -artifact_prefix="$racine/build/fuzz/crashes/$nom-" \
        "$travail/$nom" "$racine/fuzz/corpus/${cible#*:}") >"$travail/$nom.log" 2>&1 || statut=$?
    grep -E 'stat::number_of_executed_units|ERROR|SUMMARY|Test unit written' "$travail/$nom.log" || true
    if [ "$statut" -ne 0 ]; then
        tail -n 60 "$travail/$nom.log"
        echo "fuzz_$nom a échoué (statut $statut)"
        exit 1
    fi
done
