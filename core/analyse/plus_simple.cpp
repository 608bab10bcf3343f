// SPDX-License-Identifier: MIT
// The simplest way in two moves: the smallest largest result the shortest ways can have, from the
// table of each subset's values, then the limited search of the shortest ways bounded by it,
// whose first way is the first of the simplest in the window's order. The target itself is tried
// as that bound first.
#include "analyse/plus_simple.h"

#include "analyse/course_limitee.h"
#include "analyse/plus_court.h"
#include "analyse/sommets.h"
#include "base/operations.h"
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

// Whether the subset u has numbers on both sides of the split of m into g and m ^ g.
bool chevauche(Masque u, Masque m, Masque g) {
    return (u & g) != 0 && (u & m & ~g) != 0;
}

// The shapes a way from all six numbers to `cible` within `borne` may have. A shape is a split of
// the six that its last step combines and the table finds can make the target within the bound;
// when one side is one number, most often so on the slowest draws, each split of the other five
// that a last step can combine into a value that number turns into the target is a shape of its
// own. Those shapes are dropped again when they would be more than 64.
course::Formes formes_possibles(const Sommets& sommets, std::int64_t cible, std::int64_t borne) {
    constexpr Masque six = (Masque{1} << nombre_plaques) - 1;
    struct Forme {
        Masque coupe;      // the side of the six holding the first number
        Masque sous_coupe; // for one number against five, a side of the five; else 0
    };
    std::vector<Forme> formes;
    std::vector<Forme> simples;
    for (Masque g = 1; g < six; g += 2) {
        if (!sommets.coupe_possible(g, six ^ g, cible, borne)) {
            continue;
        }
        simples.push_back({g, 0});
        const Masque cinq = taille(g) == 1 ? six ^ g : taille(g) == 5 ? g : 0;
        if (cinq == 0) {
            formes.push_back({g, 0});
            continue;
        }
        const Masque seul = six ^ cinq;
        const Masque bas = cinq & -cinq;
        for (Masque h = (cinq - 1) & cinq; h != 0; h = (h - 1) & cinq) {
            if ((h & bas) != 0 && sommets.sous_coupe_possible(seul, h, cinq ^ h, cible, borne)) {
                formes.push_back({g, h});
            }
        }
    }
    if (formes.size() > 64) {
        formes = simples;
    }
    course::Formes f;
    if (formes.empty()) {
        return f; // not when the table found a way; then nothing is ruled out
    }
    f.possibles =
        formes.size() == 64 ? ~course::Coupes{0} : (course::Coupes{1} << formes.size()) - 1;
    for (Masque u = 1; u < six; ++u) {
        for (std::size_t k = 0; k < formes.size(); ++k) {
            const Forme& forme = formes[k];
            const Masque cinq = taille(forme.coupe) == 1 ? six ^ forme.coupe : forme.coupe;
            const bool exclue =
                chevauche(u, six, forme.coupe) ||
                (forme.sous_coupe != 0 && u != cinq && chevauche(u, cinq, forme.sous_coupe));
            if (exclue) {
                f.exclues[u] |= course::Coupes{1} << k;
            }
        }
    }
    return f;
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
    if (!cinq) {
        if (std::optional<Chemin> dessous =
                CourseLimitee(cible, etapes, masques, cible).chercher(a, n)) {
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
        const course::Formes formes = formes_possibles(sommets, cible, borne);
        return CourseLimitee(cible, etapes, masques, borne).chercher(a, n, true, &formes);
    }
    return CourseLimitee(cible, etapes, masques, borne).chercher(a, n, true);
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
