// SPDX-License-Identifier: MIT
#include "bilan/jeux_hasard.h"

#include "base/reserve.h"

#include <algorithm>

namespace tavelor {
namespace {

// The pool's values in ascending order and how many slots hold each.
struct Valeur {
    std::int32_t plaque = 0;
    int exemplaires = 0;
};
constexpr std::size_t valeurs_reserve = 14;
using Valeurs = std::array<Valeur, valeurs_reserve>;

Valeurs valeurs_de(const GrandesPlaques& grandes) {
    const auto reserve = reserve_avec(grandes);
    Valeurs v{};
    std::size_t n = 0;
    for (std::size_t k = 0; k < reserve.size(); ++k) {
        if (k > 0 && reserve[k] == reserve[k - 1]) {
            ++v[n - 1].exemplaires;
        } else {
            v[n++] = Valeur{reserve[k], 1};
        }
    }
    return v;
}

std::int64_t parmi(int n, int k) {
    std::int64_t c = 1;
    for (int i = 0; i < k; ++i) {
        c = c * (n - i) / (i + 1);
    }
    return c;
}

// Takes 0 up to all copies of each value from `v` on, smallest values first, so that the sets
// come out in ascending order.
void completer(const Valeurs& reserve, std::size_t v, JeuHasard& jeu, int pris,
               std::vector<JeuHasard>& jeux) {
    if (pris == nombre_plaques) {
        jeux.push_back(jeu);
        return;
    }
    if (v == reserve.size()) {
        return;
    }
    const std::int64_t poids = jeu.poids;
    // More copies of a value put it earlier in the set, so the most copies come first.
    for (int k = std::min(reserve[v].exemplaires, nombre_plaques - pris); k >= 0; --k) {
        for (int i = 0; i < k; ++i) {
            jeu.plaques[pris + i] = reserve[v].plaque;
        }
        jeu.poids = poids * parmi(reserve[v].exemplaires, k);
        completer(reserve, v + 1, jeu, pris + k, jeux);
    }
    jeu.poids = poids;
}

} // namespace

std::vector<JeuHasard> jeux_hasard(const GrandesPlaques& grandes) {
    std::vector<JeuHasard> jeux;
    JeuHasard jeu;
    jeu.poids = 1;
    completer(valeurs_de(grandes), 0, jeu, 0, jeux);
    return jeux;
}

int grandes_plaques(const Plaques& plaques, const GrandesPlaques& grandes) {
    return static_cast<int>(std::count_if(plaques.begin(), plaques.end(),
                                          [&](std::int32_t p) { return grandes.contient(p); }));
}

} // namespace tavelor
