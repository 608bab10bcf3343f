// SPDX-License-Identifier: MIT
// The simplest way in two moves: the smallest largest result the shortest ways can have, from the
// table of each subset's values, then the limited search of the shortest ways bounded by it,
// whose first way is the first of the simplest in the window's order. The target itself is tried
// as that bound first.
#include "analyse/plus_simple.h"

#include "analyse/course_limitee.h"
#include "analyse/formes.h"
#include "analyse/plus_court.h"
#include "analyse/sommets.h"
#include "base/operations.h"
#include "valeurs/cible_atteignable.h"
#include "valeurs/sous_ensembles_minimaux.h"
#include "valeurs/valeur_proche.h"

#include <algorithm>

namespace tavelor {
namespace {

using course::CourseLimitee;
using course::Fin;

std::int64_t plus_grand_resultat(const Chemin& chemin) {
    std::int64_t haut = 0;
    for (const Coup& coup : chemin) {
        haut = std::max(haut, coup.resultat);
    }
    return haut;
}

std::optional<Chemin> plus_simple_de(const Nombres& a, int n, std::int64_t cible,
                                     const Chemin* fenetre) {
    n = std::clamp(n, 0, nombre_plaques);
    if (n == 0 || cible < 1) {
        return std::nullopt;
    }
    // Five steps are told from the table below, far sooner than by listing the subsets.
    const SousEnsemblesMinimaux s = sous_ensembles_minimaux(a, n, cible, std::max(n - 2, 0));
    if (s.etapes == SousEnsemblesMinimaux::aucune) {
        return std::nullopt;
    }
    if (s.etapes == 0) {
        return Chemin{};
    }
    const bool cinq = s.etapes == SousEnsemblesMinimaux::au_dela;
    if (cinq && n < 2) {
        return std::nullopt;
    }
    // Five steps or none: the test on six numbers tells which far sooner than the table would,
    // which matters to a draw without a solution, asked its nearest value next.
    if (cinq && n == nombre_plaques && !cible_atteignable(a, n, cible, tables_du_fil())) {
        return std::nullopt;
    }
    const int etapes = cinq ? n - 1 : s.etapes;
    const std::vector<Masque> masques =
        cinq ? std::vector<Masque>{(Masque{1} << n) - 1} : s.masques;
    // A one-step way's only result is the target.
    if (etapes == 1) {
        return CourseLimitee(cible, etapes, masques).chercher(a, n);
    }
    // The window's way, when it has the fewest steps, is the first of the shortest ways: the first
    // of the simplest too when it stays at the target, and otherwise its largest result caps what
    // the table needs to hold.
    const bool fenetre_courte =
        fenetre != nullptr && fenetre->size() == static_cast<std::size_t>(etapes);
    const std::int64_t plafond = fenetre_courte ? plus_grand_resultat(*fenetre) : infini;
    if (fenetre_courte && plafond == cible) {
        return *fenetre;
    }
    const bool positifs =
        std::all_of(a.begin(), a.begin() + n, [](std::int64_t v) { return v > 0; });
    if (!positifs) {
        return CourseLimitee(cible, etapes, masques, plafond, Fin::plus_petit_maximum)
            .chercher(a, n);
    }
    // The last step makes the target, so no way has a smaller largest result: the first way
    // within it, when there is one, is the answer. Most draws have one, found sooner than the
    // table is made; with five steps, the search would go through too many ways to learn it.
    // The window's way, or the first shortest way, tells where the searches may start.
    const auto course = [&](std::int64_t borne) {
        CourseLimitee c(cible, etapes, masques, borne);
        if (fenetre != nullptr) {
            c.apres(*fenetre);
        }
        return c;
    };
    if (!cinq) {
        if (std::optional<Chemin> dessous = course(cible).chercher(a, n)) {
            return dessous;
        }
    }
    Sommets& sommets = du_fil<Sommets>();
    sommets.preparer(a, n, plafond, etapes + 1);
    std::int64_t borne = Sommets::aucun;
    for (const Masque m : masques) {
        borne = std::min(borne, sommets.sommet(m, cible));
    }
    if (borne == Sommets::aucun) {
        return std::nullopt; // only when five steps were not known to make it
    }
    // The first of the shortest ways is the first of the simplest when it reaches the bound.
    if (fenetre_courte && borne == plafond) {
        return *fenetre;
    }
    // The table found a way: the search need not test whether the target can be made.
    if (cinq && n == nombre_plaques) {
        const course::Formes formes = formes_possibles(sommets, a, cible, borne);
        return course(borne).chercher(a, n, true, &formes);
    }
    return course(borne).chercher(a, n, true);
}

} // namespace

Pret preter_memoire_plus_simple() {
    return preter_au_fil<Sommets>();
}

std::optional<Chemin> plus_simple(const Nombres& a, int n, std::int64_t cible) {
    return plus_simple_de(a, n, cible, nullptr);
}

std::optional<Chemin> plus_simple(const Nombres& a, int n, std::int64_t cible,
                                  const Chemin& fenetre) {
    return plus_simple_de(a, n, cible, &fenetre);
}

std::optional<PlusProche> plus_proche_simple(const Nombres& a, int n, std::int64_t cible) {
    n = std::clamp(n, 0, nombre_plaques);
    if (n == 0) {
        return std::nullopt;
    }
    PlusProche p;
    p.valeur = valeur_la_plus_proche(a, n, cible, 0);
    p.ecart = p.valeur > cible ? p.valeur - cible : cible - p.valeur;
    // The shortest way, whose search is bounded by the steps alone, is most often the simplest.
    const std::optional<Chemin> court = plus_court(a, n, p.valeur);
    p.chemin = court ? plus_simple(a, n, p.valeur, *court).value_or(*court) : Chemin{};
    return p;
}

} // namespace tavelor
