// SPDX-License-Identifier: MIT
#include "console/verification.h"

#include "analyse/verifier.h"
#include "base/nombres.h"
#include "console/json.h"

#include <optional>

namespace tavelor::console {
namespace {

// The entry's numbers are separated by spaces only, as CHOIX  PERSONNEL reads them.
std::string_view sans_blancs(std::string_view texte) {
    // Returns a view into texte, not a copy. Only the space is trimmed, so a tab stays. Past the
    // check below a last non-space must exist, so the subtraction cannot wrap.
    const std::size_t debut = texte.find_first_not_of(' ');
    if (debut == texte.npos) {
        return {};
    }
    return texte.substr(debut, texte.find_last_not_of(' ') + 1 - debut);
}

// Past the draw's plates and its target.
constexpr int mots_d_une_entree = nombre_plaques + 1;

} // namespace

// Both parts are views into ligne, which must outlive them. A ';' decides alone, without counting
// the numbers before it; a later one stays in the way.
EntreeEtFacon separer_facon(std::string_view ligne) {
    if (const std::size_t point_virgule = ligne.find(';'); point_virgule != ligne.npos) {
        return {sans_blancs(ligne.substr(0, point_virgule)),
                sans_blancs(ligne.substr(point_virgule + 1))};
    }
    std::size_t k = 0;
    // Each turn leaves k just past a word. A line that runs out early puts k at its end, so the
    // way is empty and substr(k) stays in range.
    for (int mot = 0; mot < mots_d_une_entree && k < ligne.size(); ++mot) {
        k = ligne.find_first_not_of(' ', k);
        k = k == ligne.npos ? ligne.size() : ligne.find(' ', k);
        k = k == ligne.npos ? ligne.size() : k;
    }
    return {sans_blancs(ligne.substr(0, k)), sans_blancs(ligne.substr(k))};
}

// The outputs of Ecriture are independent, and a null pointer skips its own. They all come from a
// single verdict.
void verifier(const Probleme& p, const Ecriture& e) {
    const Verdict v = verifier_facon(p.etat.plaques, p.etat.nombre_a_trouver, p.facon);
    if (e.refus != nullptr) {
        *e.refus = !v.valide;
    }
    if (e.lignes != nullptr) {
        ecrire_jugement(v, *e.lignes);
    }
    if (e.champs == nullptr) {
        return;
    }
    ObjetJson& champs = *e.champs;
    champs.champ("plaques", p.etat.plaques);
    champs.champ("cible", p.etat.nombre_a_trouver);
    champs.champ("facon", v.facon);
    champs.champ("valide", v.valide);
    if (!v.valide) {
        // Present only for a refused way; fermer() must come before the next fields, which belong
        // to the outer object.
        champs.ouvrir("erreur");
        champs.champ("code", code_erreur(v.erreur));
        champs.champ("texte", v.raison);
        champs.champ("position", v.position);
        champs.fermer();
    }
    // The same fields for every way, null when a refused one has no value.
    champs.champ("valeur", v.valide ? std::optional(v.valeur) : std::nullopt);
    champs.champ("ecart", v.valide ? std::optional(v.ecart) : std::nullopt);
    champs.champ("points", v.points);
    // Written whether the way is valid or refused.
    champs.ouvrir("meilleur");
    champs.champ("valeur", v.meilleur.valeur);
    champs.champ("ecart", v.meilleur.ecart);
    champs.champ("etapes", v.meilleur.etapes);
    champs.fermer();
}

} // namespace tavelor::console
