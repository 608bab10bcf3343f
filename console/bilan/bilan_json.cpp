// SPDX-License-Identifier: MIT
#include "console/bilan/bilan_json.h"

#include "console/sortie/json.h"

#include <cassert>

namespace tavelor::console {

std::string objet_json_bilan(const Totaux& t, int bas, int haut, const GrandesPlaques& grandes) {
    assert(bas <= haut);
    std::string texte;
    ObjetJson objet(texte);
    objet.ouvrir("cibles");
    objet.champ("min", bas);
    objet.champ("max", haut);
    objet.fermer();
    if (!grandes.standard()) {
        objet.champ("valeurs_grandes", grandes.valeurs);
    }
    objet.champ("jeux", t.tout.jeux);
    objet.champ("problemes", t.tout.problemes);
    objet.champ("avec_solution", t.tout.avec_solution);
    // The text's percentage, unrounded: a double carries each digit of the ratio it can.
    objet.champ("chance_hasard", t.chance_problemes > 0
                                     ? static_cast<double>(t.chance_solvables) /
                                           static_cast<double>(t.chance_problemes)
                                     : 0.0);
    objet.ouvrir_liste("grandes_plaques");
    for (std::size_t g = 0; g < t.par_grandes_plaques.size(); ++g) {
        const Totaux::Compte& c = t.par_grandes_plaques[g];
        objet.ouvrir();
        objet.champ("grandes", g);
        objet.champ("jeux", c.jeux);
        objet.champ("problemes", c.problemes);
        objet.champ("avec_solution", c.avec_solution);
        objet.fermer();
    }
    objet.fermer();
    objet.champ("etapes_solution", t.etapes_solution);
    objet.champ("etapes_plus_court", t.etapes_plus_court);
    objet.fermer();
    return texte;
}

} // namespace tavelor::console
