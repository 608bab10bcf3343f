// SPDX-License-Identifier: MIT
// The fewest steps with at most five plates, against the values of every subset.
#include "bilan/etapes_cibles.h"
#include "bilan/jeux_hasard.h"
#include "valeurs/atteignables.h"

#include <gtest/gtest.h>

namespace tavelor {
namespace {

TEST(EtapesSurCinqPlaques, AgreeWithTheSubsetsValues) {
    std::vector<Plaques> jeux{
        {2, 12, 16, 48, 72, 96}, {7, 7, 7, 7, 7, 7}, {100, 99, 98, 97, 96, 95}, {1, 1, 1, 1, 1, 1}};
    // And one set in 97 of those HASARD draws.
    const std::vector<JeuHasard> hasard = jeux_hasard();
    for (std::size_t k = 0; k < hasard.size(); k += 97) {
        jeux.push_back(hasard[k].plaques);
    }
    for (const Plaques& plaques : jeux) {
        const Atteignables at = calculer_atteignables(en_jeu(plaques), nombre_plaques);
        const std::vector<int> attendu = etapes_minimales(at, cible_min, cible_max);
        const std::vector<std::int8_t> etapes =
            etapes_sur_cinq_plaques(plaques, cible_min, cible_max);
        ASSERT_EQ(etapes.size(), attendu.size());
        for (std::size_t k = 0; k < etapes.size(); ++k) {
            const int cinq_plaques = attendu[k] == nombre_plaques - 1 ? -1 : attendu[k];
            ASSERT_EQ(etapes[k], cinq_plaques)
                << plaques[0] << " " << plaques[1] << " " << plaques[2] << " " << plaques[3] << " "
                << plaques[4] << " " << plaques[5] << " → " << cible_min + static_cast<int>(k);
        }
    }
}

} // namespace
} // namespace tavelor
