/*
 * Sorts plates in place, and announces a draw from its state, which it then marks ready.
 */
#include "tirage.h"

#include <utility>

namespace tavelor {

void trier_plaques(std::array<std::int32_t, nombre_plaques>& plaques) {
    for (int i = 0; i < nombre_plaques - 1; ++i) {
        // After this loop, slot i holds the smallest plate from i onward: 25, 6, 100 gives 6
        // first.
        for (int j = i + 1; j < nombre_plaques; ++j) {
            if (plaques[j] < plaques[i]) {
                std::swap(plaques[i], plaques[j]);
            }
        }
    }
}

std::string ligne_tirage(const EtatTirage& etat) {
    std::string ligne =
        " il faut obtenir   " + std::to_string(etat.nombre_a_trouver) + "    avec  :    ";
    // Plates print in stored order, so an ascending line needs trier_plaques called beforehand.
    for (std::int32_t plaque : etat.plaques) {
        ligne += "   " + std::to_string(plaque);
    }
    return ligne;
}

void afficher_tirage(EtatTirage& etat, Volet& tirage, Volet& solution) {
    tirage.ajouter_ligne(ligne_tirage(etat));
    for (int k = 0; k < nombre_plaques; ++k) {
        solution.ajouter_ligne(" ");
    }
    // Set only once both panes have their lines.
    etat.tirage_pret = true;
}

} // namespace tavelor
