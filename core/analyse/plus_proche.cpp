// SPDX-License-Identifier: MIT
// The nearest value, then the shortest way to it.
#include "analyse/plus_proche.h"

#include "analyse/plus_court.h"
#include "valeurs/valeur_proche.h"

#include <algorithm>
#include <string>

namespace tavelor {
namespace {

PlusProche plus_proche_de(const Nombres& a, int n, std::int64_t cible, std::int64_t ecart_min) {
    PlusProche p;
    p.valeur = valeur_la_plus_proche(a, n, cible, ecart_min);
    // The nearest value can be made, so there is a way to it. The thread's tables, built for
    // these numbers, serve the shortest way as they are.
    p.chemin = plus_court(a, n, p.valeur).value_or(Chemin{});
    p.ecart = p.valeur > cible ? p.valeur - cible : cible - p.valeur;
    return p;
}

std::optional<PlusProche> chercher(const Nombres& a, int n, std::int64_t cible,
                                   std::int64_t ecart_min) {
    n = std::clamp(n, 0, nombre_plaques);
    if (n == 0) {
        return std::nullopt;
    }
    return plus_proche_de(a, n, cible, ecart_min);
}

} // namespace

std::optional<PlusProche> chercher_plus_proche(const Nombres& a, int n, std::int64_t cible) {
    return chercher(a, n, cible, 0);
}

std::optional<PlusProche> plus_proche_sans_solution(const Nombres& a, int n, std::int64_t cible) {
    return chercher(a, n, cible, 1);
}

void ecrire_plus_proche(const PlusProche& proche, Volet& volet) {
    volet.ajouter_ligne("  le plus proche : " + std::to_string(proche.valeur) + " (à " +
                        std::to_string(proche.ecart) + " près)");
    ecrire_chemin(proche.chemin, volet);
}

} // namespace tavelor
