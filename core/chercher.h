// SPDX-License-Identifier: MIT
// The depth-first search for a way to reach the target from the numbers in play.
#pragma once

#include "etat_tirage.h"

#include <array>
#include <cstdint>
#include <string>

namespace tavelor {

// Numbers in play. The search computes in 64 bits: six plates of at most 100 make at most
// 10^12, so a result never wraps and a step shown is always true arithmetic.
using Nombres = std::array<std::int64_t, nombre_plaques>;

inline Nombres en_jeu(const Plaques& p) {
    return {p[0], p[1], p[2], p[3], p[4], p[5]};
}

// "100   -   8   =   92"; signe is one of '-', '+', 'x', '/'.
std::string texte_etape(std::int64_t gauche, char signe, std::int64_t droite,
                        std::int64_t resultat);

// Searches from a[0..n-1] for `etat.nombre_a_trouver`, trying pairs and operations in the
// game's fixed order, and stops at the first success. Expects `trouve` false and the steps
// empty. On success sets `trouve`, `niveau_trouve`, and etapes[n-1] down to
// etapes[niveau_trouve] to the path, first step first; the other slots stay as they were.
void chercher(EtatTirage& etat, const Nombres& a, int n);

} // namespace tavelor
