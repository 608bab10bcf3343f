// SPDX-License-Identifier: MIT
#include "console/reponse.h"

#include "analyse/plus_court.h"
#include "analyse/toutes.h"
#include "base/volet.h"
#include "jeu/solution.h"

namespace tavelor::console {
namespace {

// SOLUTION's report opens with five empty lines that only space it out in the window.
constexpr std::size_t lignes_d_espacement = 5;

std::string ligne_etape(const Coup& coup) {
    return "  " + texte_coup(coup);
}

} // namespace

Reponse repondre(std::string_view entree, const Reglages& reglages) {
    Reponse r;
    r.entree = entree;
    EtatTirage etat;
    VoletMemoire tirage, solution, memo1;
    r.etat = commande_choix_personnel(etat, entree, tirage, solution, memo1);
    r.lignes = std::move(tirage.lignes);
    if (r.etat != Entree::acceptee) {
        return r;
    }
    r.plaques = etat.plaques;
    r.cible = etat.nombre_a_trouver;
    VoletMemoire rapport;
    commande_solution(etat, rapport);
    r.trouve = etat.trouve;
    r.chemin = chemin_trouve(etat);
    const Nombres nombres = en_jeu(etat.plaques);
    // One step is as short as a way gets.
    const bool raccourcir = reglages.plus_court && r.chemin.size() > 1;
    if (reglages.toutes) {
        // No way without a solution; but a solution may have no way, when it needs what the
        // rules leave out (10 / 10 for a 1): then the count is 0.
        r.toutes.emplace();
        if (!r.trouve) {
            r.lignes.push_back("  il n'y a pas de solution !");
        } else {
            *r.toutes = toutes_les_facons(nombres, nombre_plaques, r.cible);
            r.lignes.push_back("  nombre de façons : " + std::to_string(r.toutes->size()));
            for (const std::string& facon : *r.toutes) {
                r.lignes.push_back("  " + facon);
            }
        }
    } else if (raccourcir) {
        r.chemin = plus_court(nombres, nombre_plaques, r.cible, r.chemin).value_or(r.chemin);
        for (const Coup& coup : r.chemin) {
            r.lignes.push_back(ligne_etape(coup));
        }
    } else {
        r.lignes.insert(r.lignes.end(), rapport.lignes.begin() + lignes_d_espacement,
                        rapport.lignes.end());
    }
    if (reglages.plus_proche && !r.trouve) {
        r.plus_proche = chercher_plus_proche(nombres, nombre_plaques, r.cible);
        if (r.plus_proche) {
            r.lignes.push_back("  le plus proche : " + std::to_string(r.plus_proche->valeur) +
                               " (à " + std::to_string(r.plus_proche->ecart) + " près)");
            for (const Coup& coup : r.plus_proche->chemin) {
                r.lignes.push_back(ligne_etape(coup));
            }
        }
    }
    return r;
}

} // namespace tavelor::console
