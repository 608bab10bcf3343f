// SPDX-License-Identifier: MIT
// Small helpers shared by the core tests.
#pragma once

#include "base/coup.h"
#include "base/etat_tirage.h"
#include "base/nombres.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tavelor::test {

// The numbers in play from a list of up to six, the other slots 0.
inline Nombres nombres_de(const std::vector<std::int64_t>& v) {
    Nombres a{};
    std::copy(v.begin(), v.end(), a.begin());
    return a;
}

// A state holding a ready draw, as a draw command leaves it.
inline EtatTirage etat_pret(const Plaques& plaques, std::uint16_t cible) {
    EtatTirage etat;
    etat.plaques = plaques;
    etat.nombre_a_trouver = cible;
    etat.tirage_pret = true;
    return etat;
}

// The steps of the path found, first step first.
inline std::vector<std::string> chemin(const EtatTirage& etat, int n = nombre_plaques) {
    std::vector<std::string> etapes;
    if (etat.trouve) {
        for (int niveau = n; niveau > etat.niveau_trouve; --niveau) {
            etapes.push_back(etat.etapes[niveau - 1]);
        }
    }
    return etapes;
}

// A way's steps as the window writes them.
inline std::vector<std::string> textes(const Chemin& chemin) {
    std::vector<std::string> t;
    for (const Coup& coup : chemin) {
        t.push_back(texte_coup(coup));
    }
    return t;
}

} // namespace tavelor::test
