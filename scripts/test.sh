#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds and runs every test: the source format, the normal build, the same suite under
# AddressSanitizer and UndefinedBehaviorSanitizer, the tests that start threads under
# ThreadSanitizer, the quick start's first command, the Debian package with lintian, and a short
# run of each fuzz target.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/paquets.sh
installer_paquets "${paquets_construction[@]}" "${paquets_tests[@]}"
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

echo "== Mise en forme (clang-format)"
find Projet_Tavelor.cpp core ui fenetre_partie console tests bench fuzz -name '*.cpp' -o -name '*.h' |
    xargs clang-format --dry-run --Werror

echo "== Tests"
cmake --preset dev >/dev/null
cmake --build build/dev -j"$jobs"
ctest --preset dev -j"$jobs"

echo "== Tests sous AddressSanitizer et UndefinedBehaviorSanitizer"
cmake --preset asan >/dev/null
cmake --build build/asan -j"$jobs"
ctest --preset asan -j"$jobs"

echo "== Tests sous ThreadSanitizer (ceux qui lancent des fils)"
cmake --preset tsan >/dev/null
cmake --build --preset tsan -j"$jobs"
ctest --preset tsan -j"$jobs"

echo "== Premier lancement (scripts/start.sh, sans affichage)"
# The quick start's first command builds the three programs; with no display the window then says
# so.
statut=0
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM bash scripts/start.sh >/dev/null 2>&1 || statut=$?
[ "$statut" -eq 1 ] && build/release/console/tavelor-solve 5 6 6 8 25 100 987 >/dev/null &&
    build/release/fenetre_partie/tavelor-partie --version >/dev/null ||
    { echo "scripts/start.sh : statut $statut, ou tavelor-solve ou tavelor-partie absent"; exit 1; }

echo "== Paquet Debian et lintian"
installer_paquets "${paquets_paquet[@]}"
if command -v dpkg-buildpackage >/dev/null; then
    # dpkg-buildpackage writes beside the source folder and into it: it works on a copy.
    paquet=$(mktemp -d)
    trap 'rm -rf "$paquet"' EXIT
    mkdir "$paquet/tavelor"
    tar -cf - --exclude=./build --exclude=./.git . | tar -xf - -C "$paquet/tavelor"
    # The two builds above ran the suite: the package is built without it, to keep CI short.
    if ! (cd "$paquet/tavelor" && DEB_BUILD_OPTIONS="nocheck parallel=$jobs" \
        DEB_BUILD_PROFILES=nocheck dpkg-buildpackage -us -uc -b) >"$paquet/construction.log" 2>&1; then
        tail -n 60 "$paquet/construction.log"
        echo "La construction du paquet a échoué"
        exit 1
    fi
    lintian --fail-on error,warning --info --pedantic "$paquet"/tavelor_*.changes
    echo "lintian : ni erreur ni avertissement"
    mkdir -p build/paquet
    cp "$paquet"/tavelor_*.deb build/paquet/
    ls build/paquet/tavelor_*.deb
else
    echo "dpkg-buildpackage absent : pas de paquet"
fi

echo "== Fuzzing court"
bash scripts/fuzz.sh "${TAVELOR_FUZZ_SECONDES:-25}"
