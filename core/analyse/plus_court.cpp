// SPDX-License-Identifier: MIT
// The shortest way: the limited search's first way, or the window's when it has to be.
#include "analyse/plus_court.h"

#include "analyse/course_limitee.h"

#include "base/au_fil.h"
#include "base/ensembles_vus.h"
#include "base/melange.h"
#include "base/operations.h"
#include "base/sous_ensembles.h"
#include "jeu/chercher.h"
#include "jeu/solution.h"
#include "valeurs/cible_atteignable.h"
#include "valeurs/sous_ensembles_minimaux.h"

#include <algorithm>
#include <array>
#include <bit>

namespace tavelor {
namespace {

using course::CourseLimitee;
using course::MemoireCourse;

// The window's first way, read back from its step texts. It is asked for targets that need all
// six numbers, most often known to be made, so the search skips the test that tells a target
// out of reach; it still finds none for those.
std::optional<Chemin> chemin_fenetre(const Nombres& a, std::uint16_t cible) {
    EtatTirage etat;
    etat.nombre_a_trouver = cible;
    chercher_faisable(etat, a, nombre_plaques);
    if (!etat.trouve) {
        return std::nullopt;
    }
    return chemin_trouve(etat);
}

// `fenetre`, when given, is the window's first way to `cible`: it is the first of the shortest
// whenever it has the fewest steps.
std::optional<Chemin> plus_court_de(const Nombres& a, int n, std::int64_t cible,
                                    const Chemin* fenetre) {
    n = std::clamp(n, 0, nombre_plaques);
    // The window's search can be asked about six numbers and a target it can hold; when four
    // steps do not do, every way takes five, and its first way is the first of the shortest.
    const bool fenetre_sait = n == nombre_plaques && cible >= 1 && cible <= UINT16_MAX;
    const SousEnsemblesMinimaux s =
        sous_ensembles_minimaux(a, n, cible, fenetre_sait ? nombre_plaques - 2 : n - 1);
    if (s.etapes == SousEnsemblesMinimaux::aucune) {
        return std::nullopt;
    }
    if (s.etapes == SousEnsemblesMinimaux::au_dela) {
        if (fenetre != nullptr) {
            return *fenetre;
        }
        return chemin_fenetre(a, static_cast<std::uint16_t>(cible));
    }
    if (s.etapes == 0) {
        return Chemin{};
    }
    if (fenetre != nullptr && fenetre->size() == static_cast<std::size_t>(s.etapes)) {
        return *fenetre;
    }
    return CourseLimitee(cible, s.etapes, s.masques).chercher(a, n);
}

} // namespace

Pret preter_memoire_plus_court() {
    return preter_au_fil<MemoireCourse>();
}

std::optional<Chemin> plus_court(const Nombres& a, int n, std::int64_t cible) {
    return plus_court_de(a, n, cible, nullptr);
}

void ecrire_plus_court(const std::optional<Chemin>& court, Volet& volet) {
    if (!court) {
        volet.ajouter_ligne(ligne_pas_de_solution);
    } else if (court->empty()) {
        volet.ajouter_ligne(ligne_figure_1);
        volet.ajouter_ligne(ligne_figure_2);
    } else {
        ecrire_chemin(*court, volet);
    }
}

std::optional<Chemin> plus_court(const Nombres& a, int n, std::int64_t cible,
                                 const Chemin& fenetre) {
    return plus_court_de(a, n, cible, &fenetre);
}

} // namespace tavelor
