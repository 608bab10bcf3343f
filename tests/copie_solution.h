// SPDX-License-Identifier: MIT
// The SOLUTION pane as a player copies it to send back as a way: what the judge's tests and its
// benchmark read.
#pragma once

#include "base/volet.h"
#include "jeu/solution.h"

#include <cstdint>
#include <string>

namespace tavelor::test {

// The whole pane for the draw, empty lines included, one line each; empty unless it lists steps.
inline std::string copie_solution(const Plaques& plaques, std::uint16_t cible) {
    EtatTirage etat;
    etat.plaques = plaques;
    etat.nombre_a_trouver = cible;
    etat.tirage_pret = true;
    VoletMemoire solution;
    commande_solution(etat, solution);
    std::string copie;
    if (etat.trouve && etat.niveau_trouve < nombre_plaques) {
        for (const std::string& ligne : solution.lignes) {
            copie += ligne + "\n";
        }
    }
    return copie;
}

} // namespace tavelor::test
