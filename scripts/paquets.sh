# SPDX-License-Identifier: MIT
# Installs the Debian packages named as arguments that are missing: with apt-get as root,
# through sudo otherwise. Quick when everything is there. Meant to be sourced.
installer_paquets() {
    local manquants=()
    for paquet in "$@"; do
        dpkg-query -W -f='${Status}' "$paquet" 2>/dev/null | grep -q "install ok installed" ||
            manquants+=("$paquet")
    done
    [ ${#manquants[@]} -eq 0 ] && return 0
    echo "Installation des paquets manquants : ${manquants[*]}"
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "Il faut être root, ou avoir sudo, pour installer : ${manquants[*]}" >&2
            return 1
        fi
        sudo=(sudo)
    fi
    "${sudo[@]}" apt-get update -q &&
        "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${manquants[@]}"
}

# What building the window and running it need (libqt6svg6 draws its icon; nlohmann-json3-dev
# is the JSON encoder of tavelor-solve --json).
paquets_construction=(
    cmake g++ make pkg-config
    qt6-base-dev qt6-qpa-plugins qt6-translations-l10n
    fonts-liberation2 libqt6svg6
    nlohmann-json3-dev
)

# What the tests need besides: GoogleTest, Google Benchmark, the desktop file checkers, and
# clang with its runtimes for the fuzz targets, and clang-format; strace counts tavelor-solve's
# writes; GNU parallel runs the shards of a sweep as the README shows.
paquets_tests=(
    libgtest-dev libbenchmark-dev
    desktop-file-utils appstream
    clang libclang-rt-14-dev clang-format
    strace parallel
)

# What building the Debian package and checking it need: dpkg-buildpackage also requires
# build-essential, which a minimal system lacks.
paquets_paquet=(
    build-essential dpkg-dev debhelper lintian
)
