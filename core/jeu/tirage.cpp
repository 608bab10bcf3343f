// SPDX-License-Identifier: MIT
#include "jeu/tirage.h"

#include <utility>

namespace tavelor {

void trier_plaques(Plaques& plaques) {
    for (int i = 0; i < nombre_plaques - 1; ++i) {
        for (int j = i + 1; j < nombre_plaques; ++j) {
            if (plaques[j] < plaques[i]) {
                std::swap(plaques[i], plaques[j]);
            }
        }
    }
}

std::string ligne_tirage(const Plaques& plaques, std::uint16_t cible) {
    std::string ligne = " il faut obtenir   " + std::to_string(cible) + "    avec  :    ";
    for (std::int32_t plaque : plaques) {
        ligne += "   " + std::to_string(plaque);
    }
    return ligne;
}

void afficher_tirage(EtatTirage& etat, const Plaques& plaques, std::uint16_t cible, Volet& tirage,
                     Volet& solution) {
    tirage.ajouter_ligne(ligne_tirage(plaques, cible));
    etat.plaques = plaques;
    etat.nombre_a_trouver = cible;
    etat.tirage_pret = true;
    for (int k = 0; k < nombre_plaques; ++k) {
        solution.ajouter_ligne(" ");
    }
}

} // namespace tavelor
