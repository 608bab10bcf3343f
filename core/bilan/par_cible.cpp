// SPDX-License-Identifier: MIT
#include "bilan/par_cible.h"

namespace tavelor {

ParCible::ParCible(int bas_, int haut)
    : bas(bas_), jeux(static_cast<std::size_t>(haut - bas_ + 1)) {}

std::int64_t ParCible::total(std::size_t k) const {
    std::int64_t n = 0;
    for (const std::int64_t j : jeux[k]) {
        n += j;
    }
    return n;
}

void compter(ParCible& par_cible, const JeuHasard& jeu, const Reponses& reponses,
             const GrandesPlaques& grandes) {
    const auto g = static_cast<std::size_t>(grandes_plaques(jeu.plaques, grandes));
    for (std::size_t k = 0; k < reponses.etapes_solution.size(); ++k) {
        if (reponses.etapes_solution[k] != sans_solution) {
            ++par_cible.jeux[k][g];
        }
    }
}

void ajouter(ParCible& par_cible, const ParCible& autre) {
    for (std::size_t k = 0; k < par_cible.jeux.size(); ++k) {
        for (std::size_t g = 0; g < classes_grandes; ++g) {
            par_cible.jeux[k][g] += autre.jeux[k][g];
        }
    }
}

ParJeu par_jeu(const Reponses& reponses) {
    ParJeu p;
    for (std::size_t k = 0; k < reponses.etapes_solution.size(); ++k) {
        if (reponses.etapes_solution[k] != sans_solution) {
            ++p.atteintes;
        } else if (!p.premiere_manquee) {
            p.premiere_manquee = reponses.bas + static_cast<int>(k);
        }
    }
    return p;
}

} // namespace tavelor
