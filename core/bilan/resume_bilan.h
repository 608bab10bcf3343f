// SPDX-License-Identifier: MIT
// The whole game's figures, gathered set of plates by set of plates, and the summary's lines.
#pragma once

#include "bilan/bilan.h"
#include "bilan/jeux_hasard.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tavelor {

struct Totaux {
    struct Compte {
        std::int64_t jeux = 0;
        std::int64_t problemes = 0;
        std::int64_t avec_solution = 0;
    };
    Compte tout;
    std::array<Compte, 5> par_grandes_plaques{}; // by how many large plates a set holds
    // Each set's solvable targets times its weight, and the weights times the targets.
    std::int64_t chance_solvables = 0;
    std::int64_t chance_problemes = 0;
    // Solvable problems by the steps SOLUTION shows, and by the fewest steps.
    std::array<std::int64_t, nombre_plaques> etapes_solution{};
    std::array<std::int64_t, nombre_plaques> etapes_plus_court{};
};

// `grandes`: the pool's large plates, which the counts by large plates go by.
void compter(Totaux& totaux, const JeuHasard& jeu, const Reponses& reponses,
             const GrandesPlaques& grandes = {});

// "91,23 %": hundredths rounded half up, a decimal comma and a blank before the sign.
std::string pourcentage(std::int64_t part, std::int64_t tout);

// "jeux de plaques : 13243", "problèmes : 11918700", … down to "étapes au plus court : …".
std::vector<std::string> lignes_bilan(const Totaux& totaux);

} // namespace tavelor
