// SPDX-License-Identifier: MIT
#include "jeux_hasard.h"

#include <algorithm>

namespace tavelor {
namespace {

// The pool's values in ascending order and how many slots hold each: 1 to 10 twice, then the
// large plates once.
struct Valeur {
    std::int32_t plaque;
    int exemplaires;
};
constexpr std::array<Valeur, 14> reserve{{{1, 2},
                                          {2, 2},
                                          {3, 2},
                                          {4, 2},
                                          {5, 2},
                                          {6, 2},
                                          {7, 2},
                                          {8, 2},
                                          {9, 2},
                                          {10, 2},
                                          {25, 1},
                                          {50, 1},
                                          {75, 1},
                                          {100, 1}}};

std::int64_t parmi(int n, int k) {
    std::int64_t c = 1;
    for (int i = 0; i < k; ++i) {
        c = c * (n - i) / (i + 1);
    }
    return c;
}

// Takes 0 up to all copies of each value from `v` on, smallest values first, so that the sets
// come out in ascending order.
void completer(std::size_t v, JeuHasard& jeu, int pris, std::vector<JeuHasard>& jeux) {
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
        completer(v + 1, jeu, pris + k, jeux);
    }
    jeu.poids = poids;
}

} // namespace

std::vector<JeuHasard> jeux_hasard() {
    std::vector<JeuHasard> jeux;
    JeuHasard jeu;
    jeu.poids = 1;
    completer(0, jeu, 0, jeux);
    return jeux;
}

int grandes_plaques(const Plaques& plaques) {
    return static_cast<int>(std::count_if(plaques.begin(), plaques.end(), [](std::int32_t p) {
        return p == 25 || p == 50 || p == 75 || p == 100;
    }));
}

} // namespace tavelor
