// SPDX-License-Identifier: MIT
#include "console/entrees/reponse.h"

#include "analyse/plus_simple.h"
#include "base/volet.h"
#include "console/entrees/verification.h"
#include "console/questions/questions.h"
#include "console/sortie/json.h"
#include "jeu/choix_personnel.h"
#include "jeu/solution.h"

#include <optional>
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
    // A way after no entry is an entry refused, not a line skipped.
    bool sans_entree = false;
    if (seule) {
        // No line number: the command line's arguments.
        const EntreeEtFacon parties = ligne ? separer_facon(texte) : separer_arguments(texte);
        entree = parties.entree;
        p.facon = parties.facon;
        sans_entree = entree.empty() && texte.find_first_not_of(' ') != texte.npos;
    }
    VoletMemoire tirage, solution, memo1;
    r.etat = commande_choix_personnel(p.etat, entree, tirage, solution, memo1);
    if (sans_entree) {
        tirage.ajouter_ligne(ligne_format_incorrect);
        r.etat = Entree::format_incorrect;
    }
    if (r.etat == Entree::vide) {
        return r;
    }
    const bool accepte = r.etat == Entree::acceptee;
    r.refusee = !accepte;
    const std::string raison =
        !accepte && (reglages.json || reglages.raisons)
            ? sans_entree ? std::to_string(nombre_plaques + 1) + " nombres attendus, 0 lu"
                          : raison_refus(entree)
            : "";
    const std::string devant = ligne ? "ligne " + std::to_string(*ligne) + " : " : "";
    if (reglages.raisons && !raison.empty()) {
        r.raison = devant + lisible(raison) + '\n';
    }
    // A way refused says why there too, on a line of its own.
    std::string raison_facon;
    std::string* pourquoi = reglages.raisons && seule ? &raison_facon : nullptr;
    if (accepte && !seule) {
        const auto simple = question("--plus-simple", Mode::entrees);
        p.simple = simple && posee(reglages, *simple);
        p.nombres = en_jeu(p.etat.plaques);
        if (p.simple) {
            // It stands in the window's place and tells whether there is a way: the window's
            // search would only find another one first.
            const std::optional<Chemin> chemin =
                plus_simple(p.nombres, nombre_plaques, p.etat.nombre_a_trouver);
            p.etat.trouve = chemin.has_value();
            p.chemin = chemin.value_or(Chemin{});
        } else {
            chercher_solution(p.etat);
            p.chemin = chemin_trouve(p.etat);
        }
    }
    if (reglages.json) {
        ObjetJson objet(r.texte);
        champs_entree(objet, entree, ligne, r.etat);
        if (!raison.empty()) {
            objet.champ("raison", raison);
        }
        if (accepte) {
            repondre_questions(p, reglages, {nullptr, &objet, &r.refusee, pourquoi});
        }
        objet.fermer();
        r.texte += '\n';
        return r;
    }
    if (accepte) {
        repondre_questions(p, reglages, {&tirage, nullptr, &r.refusee, pourquoi});
    }
    if (!raison_facon.empty()) {
        r.raison += devant + lisible(raison_facon) + '\n';
    }
    for (const std::string& l : tirage.lignes) {
        r.texte += l;
        r.texte += '\n';
    }
    r.texte += '\n';
    return r;
}

} // namespace tavelor::console
