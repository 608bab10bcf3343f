// SPDX-License-Identifier: MIT
// The JSON object holds the whole game, so it goes out only at the end, as the summary does; the
// sets' counts are kept, a few bytes each, and written at the end a set at a time.
#include "console/questions/tableaux_bilan.h"

#include "console/sortie/json.h"

namespace tavelor::console {

TableauBilan::TableauBilan(Tableau tableau, int bas, int haut, bool json, std::size_t jeux,
                           const GrandesPlaques& grandes)
    : tableau_(tableau), bas_(bas), haut_(haut), json_(json), grandes_(grandes),
      par_cible_(bas, haut) {
    if (tableau_ == Tableau::par_jeu && json_) {
        par_jeu_.reserve(jeux);
    }
}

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
        par_jeu_.push_back(p);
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

void TableauBilan::fin(std::span<const JeuHasard> jeux, std::ostream& sortie) const {
    std::string morceau;
    const auto ecrire = [&] {
        sortie.write(morceau.data(), static_cast<std::streamsize>(morceau.size()));
        morceau.clear();
    };
    if (tableau_ == Tableau::par_jeu) {
        if (!json_) {
            return;
        }
        morceau = "{\"cibles\":";
        ObjetJson cibles(morceau);
        cibles.champ("min", bas_);
        cibles.champ("max", haut_);
        cibles.fermer();
        if (!grandes_.standard()) {
            morceau += ",\"valeurs_grandes\":";
            ecrire_valeur(morceau, grandes_.valeurs);
        }
        morceau += ",\"par_jeu\":[";
        for (std::size_t k = 0; k < par_jeu_.size() && k < jeux.size(); ++k) {
            morceau += k == 0 ? "" : ",";
            ObjetJson objet(morceau);
            objet.champ("plaques", jeux[k].plaques);
            objet.champ("cibles_atteintes", par_jeu_[k].atteintes);
            objet.champ("premiere_manquee", par_jeu_[k].premiere_manquee);
            objet.fermer();
            ecrire();
        }
        morceau += "]}\n";
        ecrire();
        return;
    }
    std::optional<ObjetJson> objet;
    if (json_) {
        objet.emplace(morceau);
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
            ecrire();
            continue;
        }
        morceau += std::to_string(cible) + ',' + std::to_string(par_cible_.total(k));
        for (const std::int64_t n : grandes) {
            morceau += ',' + std::to_string(n);
        }
        morceau += '\n';
        ecrire();
    }
    if (objet) {
        objet->fermer();
        objet->fermer();
        morceau += '\n';
    }
    ecrire();
}

} // namespace tavelor::console
