// SPDX-License-Identifier: MIT
// The JSON object holds the whole game, so it goes out only at the end, as the summary does; the
// sets' objects are kept written, a few tens of bytes each.
#include "console/questions/tableaux_bilan.h"

#include "console/sortie/json.h"

namespace tavelor::console {

TableauBilan::TableauBilan(Tableau tableau, int bas, int haut, bool json,
                           const GrandesPlaques& grandes)
    : tableau_(tableau), bas_(bas), haut_(haut), json_(json), grandes_(grandes),
      par_cible_(bas, haut) {}

std::string TableauBilan::entete() const {
    if (json_) {
        return "";
    }
    return tableau_ == Tableau::par_cible
               ? "cible,jeux,grandes_0,grandes_1,grandes_2,grandes_3,grandes_4\n"
               : "plaque1,plaque2,plaque3,plaque4,plaque5,plaque6,cibles_atteintes,"
                 "premiere_manquee\n";
}

void TableauBilan::ajouter(const JeuHasard& jeu, const Reponses& reponses, std::string& lignes) {
    if (tableau_ == Tableau::par_cible) {
        compter(par_cible_, jeu, reponses, grandes_);
        return;
    }
    const ParJeu p = par_jeu(reponses);
    if (json_) {
        objets_ += objets_.empty() ? "" : ",";
        ObjetJson objet(objets_);
        objet.champ("plaques", jeu.plaques);
        objet.champ("cibles_atteintes", p.atteintes);
        objet.champ("premiere_manquee", p.premiere_manquee);
        objet.fermer();
        return;
    }
    for (const std::int32_t plaque : jeu.plaques) {
        lignes += std::to_string(plaque) + ',';
    }
    lignes += std::to_string(p.atteintes) + ',';
    if (p.premiere_manquee) {
        lignes += std::to_string(*p.premiere_manquee);
    }
    lignes += '\n';
}

std::string TableauBilan::fin() const {
    if (tableau_ == Tableau::par_jeu) {
        if (!json_) {
            return "";
        }
        std::string objet = "{\"cibles\":";
        ObjetJson cibles(objet);
        cibles.champ("min", bas_);
        cibles.champ("max", haut_);
        cibles.fermer();
        if (!grandes_.standard()) {
            objet += ",\"valeurs_grandes\":";
            ecrire_valeur(objet, grandes_.valeurs);
        }
        return objet + ",\"par_jeu\":[" + objets_ + "]}\n";
    }
    std::string texte;
    std::optional<ObjetJson> objet;
    if (json_) {
        objet.emplace(texte);
        objet->ouvrir("cibles");
        objet->champ("min", bas_);
        objet->champ("max", haut_);
        objet->fermer();
        if (!grandes_.standard()) {
            objet->champ("valeurs_grandes", grandes_.valeurs);
        }
        objet->ouvrir_liste("par_cible");
    }
    for (std::size_t k = 0; k < par_cible_.jeux.size(); ++k) {
        const int cible = bas_ + static_cast<int>(k);
        const auto& grandes = par_cible_.jeux[k];
        if (json_) {
            objet->ouvrir();
            objet->champ("cible", cible);
            objet->champ("jeux", par_cible_.total(k));
            objet->champ("grandes", grandes);
            objet->fermer();
            continue;
        }
        texte += std::to_string(cible) + ',' + std::to_string(par_cible_.total(k));
        for (const std::int64_t n : grandes) {
            texte += ',' + std::to_string(n);
        }
        texte += '\n';
    }
    if (objet) {
        objet->fermer();
        objet->fermer();
        texte += '\n';
    }
    return texte;
}

} // namespace tavelor::console
