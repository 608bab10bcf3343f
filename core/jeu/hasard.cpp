// SPDX-License-Identifier: MIT
#include "jeu/hasard.h"

#include "base/reserve.h"
#include "jeu/tirage.h"

#include <random>

namespace tavelor {
namespace {

int entier_sous(std::mt19937& generateur, int borne) {
    return std::uniform_int_distribution<int>(0, borne - 1)(generateur);
}

} // namespace

Tirage tirer_au_hasard(std::uint32_t graine) {
    Tirage t;
    std::mt19937 generateur(graine);
    auto reserve = reserve_hasard;
    for (int b = 0; b < nombre_plaques; ++b) {
        // The live part of the pool is slots 0..last-1; the plate drawn moves to slot last-1.
        const int last = taille_reserve - b;
        const int idx = entier_sous(generateur, last);
        t.plaques[b] = reserve[idx];
        reserve[idx] = reserve[last - 1];
        reserve[last - 1] = t.plaques[b];
    }
    trier_plaques(t.plaques);
    t.cible =
        static_cast<std::uint16_t>(cible_min + entier_sous(generateur, cible_max - cible_min + 1));
    return t;
}

void commande_hasard(EtatTirage& etat, Volet& tirage, Volet& solution, std::uint32_t graine) {
    const Tirage t = tirer_au_hasard(graine);
    afficher_tirage(etat, t.plaques, t.cible, tirage, solution);
}

} // namespace tavelor
