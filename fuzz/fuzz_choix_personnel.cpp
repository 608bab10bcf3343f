// SPDX-License-Identifier: MIT
// Any bytes as the entry of CHOIX  PERSONNEL on a fresh draw, then SOLUTION: nothing may crash,
// what is shown must match the draw that is stored, and a reason is given exactly for an entry
// refused.
#include "jeu/choix_personnel.h"
#include "jeu/solution.h"
#include "jeu/tirage.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tavelor;
    EtatTirage etat;
    VoletMemoire tirage, solution, memo1;
    const std::string_view entree(reinterpret_cast<const char*>(data), size);
    const Entree resultat = commande_choix_personnel(etat, entree, tirage, solution, memo1);
    if (raison_refus(entree).empty() == rejetee(resultat)) {
        std::abort();
    }
    if (resultat != Entree::acceptee) {
        if (etat.tirage_pret || tirage.lignes.size() > 1 || !solution.lignes.empty()) {
            std::abort();
        }
        return 0;
    }
    for (std::int32_t p : etat.plaques) {
        if (p < plaque_min || p > plaque_max) {
            std::abort();
        }
    }
    if (etat.nombre_a_trouver < cible_min || etat.nombre_a_trouver > cible_max ||
        tirage.lignes.size() != 1 || tirage.lignes[0] != ligne_tirage(etat)) {
        std::abort();
    }
    commande_solution(etat, solution);
    return 0;
}
