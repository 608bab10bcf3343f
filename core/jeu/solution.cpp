// SPDX-License-Identifier: MIT
#include "jeu/solution.h"

#include "jeu/chercher.h"

namespace tavelor {

void ecrire_solution(const EtatTirage& etat, Volet& solution) {
    if (!etat.trouve) {
        solution.ajouter_ligne(ligne_pas_de_solution);
    } else if (etat.niveau_trouve == nombre_plaques) {
        solution.ajouter_ligne(ligne_figure_1);
        solution.ajouter_ligne(ligne_figure_2);
    } else {
        for (int niveau = nombre_plaques; niveau > etat.niveau_trouve; --niveau) {
            solution.ajouter_ligne("  " + etat.etapes[niveau - 1]);
        }
    }
}

void chercher_solution(EtatTirage& etat) {
    etat.etapes = {};
    etat.trouve = false;
    chercher(etat, en_jeu(etat.plaques), nombre_plaques);
}

void commande_solution(EtatTirage& etat, Volet& solution) {
    if (!etat.tirage_pret) {
        solution.ajouter_ligne(ligne_tirage_prealable);
        return;
    }
    for (int k = 0; k < 5; ++k) {
        solution.ajouter_ligne("");
    }
    chercher_solution(etat);
    ecrire_solution(etat, solution);
}

} // namespace tavelor
