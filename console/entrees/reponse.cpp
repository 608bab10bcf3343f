// SPDX-License-Identifier: MIT
#include "console/entrees/reponse.h"

#include "base/volet.h"
#include "console/entrees/verification.h"
#include "console/questions/questions.h"
#include "console/sortie/json.h"
#include "jeu/solution.h"

#include <string>

namespace tavelor::console {
namespace {

// A reason quotes the entry's bytes: on a terminal, a control character among them could move the
// cursor or change the colours, so each one shows as '?'.
std::string lisible(std::string texte) {
    for (char& c : texte) {
        if (static_cast<unsigned char>(c) < 0x20 || c == '\x7F') {
            c = '?';
        }
    }
    return texte;
}

} // namespace

Reponse repondre(std::string_view texte, const Reglages& reglages,
                 std::optional<std::size_t> ligne) {
    Reponse r;
    Probleme p;
    const bool seule = seule_posee(reglages);
    std::string_view entree = texte;
    if (seule) {
        const EntreeEtFacon parties = separer_facon(texte);
        entree = parties.entree;
        p.facon = parties.facon;
    }
    VoletMemoire tirage, solution, memo1;
    r.etat = commande_choix_personnel(p.etat, entree, tirage, solution, memo1);
    if (r.etat == Entree::vide) {
        return r;
    }
    const bool accepte = r.etat == Entree::acceptee;
    r.refusee = !accepte;
    const std::string raison =
        !accepte && (reglages.json || reglages.raisons) ? raison_refus(entree) : "";
    if (reglages.raisons && !raison.empty()) {
        r.raison =
            (ligne ? "ligne " + std::to_string(*ligne) + " : " : "") + lisible(raison) + '\n';
    }
    if (accepte && !seule) {
        chercher_solution(p.etat);
        p.nombres = en_jeu(p.etat.plaques);
        p.chemin = chemin_trouve(p.etat);
    }
    if (reglages.json) {
        ObjetJson objet(r.texte);
        champs_entree(objet, entree, ligne, r.etat);
        if (!raison.empty()) {
            objet.champ("raison", raison);
        }
        if (accepte) {
            repondre_questions(p, reglages, {nullptr, &objet, &r.refusee});
        }
        objet.fermer();
        r.texte += '\n';
        return r;
    }
    if (accepte) {
        repondre_questions(p, reglages, {&tirage, nullptr, &r.refusee});
    }
    for (const std::string& l : tirage.lignes) {
        r.texte += l;
        r.texte += '\n';
    }
    r.texte += '\n';
    return r;
}

} // namespace tavelor::console
