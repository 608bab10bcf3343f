// SPDX-License-Identifier: MIT
#include "resolution.h"

#include "solution.h"
#include "volet.h"

#include <string>

namespace tavelor::console {
namespace {

// SOLUTION's report opens with five empty lines that only space it out in the window.
constexpr std::size_t lignes_d_espacement = 5;

} // namespace

Entree resoudre_entree(std::string_view entree, std::ostream& sortie) {
    EtatTirage etat;
    VoletMemoire tirage, solution, memo1;
    const Entree resultat = commande_choix_personnel(etat, entree, tirage, solution, memo1);
    if (resultat == Entree::vide) {
        return resultat;
    }
    for (const std::string& ligne : tirage.lignes) {
        sortie << ligne << '\n';
    }
    if (resultat == Entree::acceptee) {
        VoletMemoire rapport;
        commande_solution(etat, rapport);
        for (std::size_t k = lignes_d_espacement; k < rapport.lignes.size(); ++k) {
            sortie << rapport.lignes[k] << '\n';
        }
    }
    sortie << '\n';
    sortie.flush();
    return resultat;
}

Bilan resoudre_lignes(std::istream& entrees, std::ostream& sortie) {
    Bilan bilan;
    // A stream turns whatever a read throws into its bad state: asking it to throw instead lets
    // running out of memory inside a long line escape as itself, and leaves read errors here.
    const std::ios::iostate masque = entrees.exceptions();
    entrees.exceptions(std::ios::badbit);
    std::string ligne;
    try {
        while (std::getline(entrees, ligne)) {
            if (!ligne.empty() && ligne.back() == '\r') {
                ligne.pop_back();
            }
            const Entree resultat = resoudre_entree(ligne, sortie);
            bilan.une_rejetee = bilan.une_rejetee || rejetee(resultat);
        }
    } catch (const std::ios_base::failure&) {
        bilan.lecture_impossible = true;
    }
    entrees.clear(entrees.rdstate() & ~std::ios::badbit);
    entrees.exceptions(masque);
    return bilan;
}

} // namespace tavelor::console
