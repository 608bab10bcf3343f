// SPDX-License-Identifier: MIT
#include "console/verification.h"

#include "analyse/verifier.h"
#include "base/nombres.h"
#include "console/json.h"

#include <nlohmann/json.hpp>

namespace tavelor::console {
namespace {

// The entry's numbers are separated by spaces only, as CHOIX  PERSONNEL reads them.
std::string_view sans_blancs(std::string_view texte) {
    const std::size_t debut = texte.find_first_not_of(' ');
    if (debut == texte.npos) {
        return {};
    }
    return texte.substr(debut, texte.find_last_not_of(' ') + 1 - debut);
}

// Past the draw's plates and its target.
constexpr int mots_d_une_entree = nombre_plaques + 1;

} // namespace

EntreeEtFacon separer_facon(std::string_view ligne) {
    if (const std::size_t point_virgule = ligne.find(';'); point_virgule != ligne.npos) {
        return {sans_blancs(ligne.substr(0, point_virgule)),
                sans_blancs(ligne.substr(point_virgule + 1))};
    }
    std::size_t k = 0;
    for (int mot = 0; mot < mots_d_une_entree && k < ligne.size(); ++mot) {
        k = ligne.find_first_not_of(' ', k);
        k = k == ligne.npos ? ligne.size() : ligne.find(' ', k);
        k = k == ligne.npos ? ligne.size() : k;
    }
    return {sans_blancs(ligne.substr(0, k)), sans_blancs(ligne.substr(k))};
}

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
    Json& champs = *e.champs;
    champs["plaques"] = p.etat.plaques;
    champs["cible"] = p.etat.nombre_a_trouver;
    champs["facon"] = v.facon;
    champs["valide"] = v.valide;
    if (!v.valide) {
        champs["erreur"] = {
            {"code", code_erreur(v.erreur)}, {"texte", v.raison}, {"position", v.position}};
    }
    // The same fields for every way, null when a refused one has no value.
    champs["valeur"] = v.valide ? Json(v.valeur) : Json(nullptr);
    champs["ecart"] = v.valide ? Json(v.ecart) : Json(nullptr);
    champs["points"] = v.points;
    champs["meilleur"] = {{"valeur", v.meilleur.valeur},
                          {"ecart", v.meilleur.ecart},
                          {"etapes", etapes_json(v.meilleur.etapes)}};
}

} // namespace tavelor::console
