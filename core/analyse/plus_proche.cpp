// SPDX-License-Identifier: MIT
#include "analyse/plus_proche.h"

#include "analyse/atteignables.h"
#include "analyse/plus_court.h"

#include <algorithm>

namespace tavelor {

std::optional<PlusProche> chercher_plus_proche(const Nombres& a, int n, std::int64_t cible) {
    n = std::clamp(n, 0, nombre_plaques);
    if (n == 0) {
        return std::nullopt;
    }
    const Atteignables at = calculer_atteignables(a, n);
    PlusProche resultat;
    resultat.valeur = plus_proche(at, cible);
    resultat.ecart = resultat.valeur > cible ? resultat.valeur - cible : cible - resultat.valeur;
    // The nearest value can be made, so there is a way to it.
    resultat.chemin = plus_court(at, a, n, resultat.valeur).value_or(Chemin{});
    return resultat;
}

} // namespace tavelor
