// SPDX-License-Identifier: MIT
#include "console/reponse.h"

#include "base/volet.h"
#include "console/json.h"
#include "console/questions.h"
#include "jeu/solution.h"

namespace tavelor::console {

Reponse repondre(std::string_view entree, const Reglages& reglages,
                 std::optional<std::size_t> ligne) {
    Reponse r;
    Probleme p;
    VoletMemoire tirage, solution, memo1;
    r.etat = commande_choix_personnel(p.etat, entree, tirage, solution, memo1);
    if (r.etat == Entree::vide) {
        return r;
    }
    const bool accepte = r.etat == Entree::acceptee;
    if (accepte) {
        chercher_solution(p.etat);
        p.nombres = en_jeu(p.etat.plaques);
        p.chemin = chemin_trouve(p.etat);
    }
    if (reglages.json) {
        ObjetJson objet(r.texte);
        champs_entree(objet, entree, ligne, r.etat);
        if (accepte) {
            repondre_questions(p, reglages, {nullptr, &objet});
        }
        objet.fermer();
        r.texte += '\n';
        return r;
    }
    if (accepte) {
        repondre_questions(p, reglages, {&tirage, nullptr});
    }
    for (const std::string& l : tirage.lignes) {
        r.texte += l;
        r.texte += '\n';
    }
    r.texte += '\n';
    return r;
}

} // namespace tavelor::console
