// SPDX-License-Identifier: MIT
// The nearest value is most often one or two away: the values around the target are tried in
// turn, nearest first, against the reachability test's tables, built once. A target above
// everything the numbers make needs no trying: the largest value is the nearest. Only when the
// few tries fail are the values of every subset built, which costs more than they do.
#include "analyse/plus_proche.h"

#include "analyse/atteignables.h"
#include "analyse/plus_court.h"
#include "base/sous_ensembles.h"
#include "jeu/cible_atteignable.h"

#include <algorithm>
#include <array>
#include <bit>
#include <limits>

namespace tavelor {
namespace {

// Values tried on either side of the target before the whole table is built instead, by how
// large a value the numbers make, which tells what the table costs: about four tries below 5,000
// (small plates), ten or so below 10^7, twenty beyond (four large plates). Most nearest values
// are one away; more tries would spare the table to a few problems, and make those that still
// need it slower.
constexpr std::int64_t petite_valeur = 5000;
constexpr std::int64_t grande_valeur = 10'000'000;
constexpr std::int64_t ecart_essaye_petits = 1;
constexpr std::int64_t ecart_essaye = 2;
constexpr std::int64_t ecart_essaye_grands = 4;

std::int64_t ecart_essaye_pour(std::int64_t plus_grande) {
    return plus_grande < petite_valeur   ? ecart_essaye_petits
           : plus_grande < grande_valeur ? ecart_essaye
                                         : ecart_essaye_grands;
}

// The largest value positive numbers make, each used at most once: the larger of the sum and
// the product of two parts' largest, over every split; a difference or a quotient is smaller
// than what it is made of. Saturates rather than wrap.
std::int64_t plus_grande_valeur(const Nombres& a, int n) {
    constexpr std::int64_t infini = std::numeric_limits<std::int64_t>::max();
    std::array<std::int64_t, nombre_masques> plus_grande{};
    for (Masque m = 1; m < (1u << n); ++m) {
        std::int64_t& g = plus_grande[m];
        for (Masque u = m; u != 0; u &= u - 1) {
            g = std::max(g, a[std::countr_zero(u)]);
        }
        pour_chaque_coupe(m, [&](Masque p, Masque q) {
            const std::int64_t x = plus_grande[p], y = plus_grande[q];
            std::int64_t r = 0;
            g = std::max(g, __builtin_add_overflow(x, y, &r) ? infini : r);
            g = std::max(g, __builtin_mul_overflow(x, y, &r) ? infini : r);
        });
    }
    return plus_grande[(1u << n) - 1];
}

// Whether some of the numbers make v: the smaller subsets first, which are cheaper to ask and
// spare building the values of four numbers when they do.
bool fait_avec_certains(ValeursFaites& faites, int n, std::int64_t v) {
    for (int taille = 1; taille <= n; ++taille) {
        for (Masque m = 1; m < (1u << n); ++m) {
            if (tavelor::taille(m) == taille && faites.fait(m, v)) {
                return true;
            }
        }
    }
    return false;
}

// The nearest value at `ecart_min` or more from the target, with its way; nullopt when the
// values tried are all too far.
std::optional<PlusProche> essayer_autour(const Nombres& a, int n, std::int64_t cible,
                                         std::int64_t ecart_min) {
    ValeursFaites faites(a, n, tables_du_fil());
    std::optional<std::int64_t> valeur;
    const std::int64_t plus_grande = plus_grande_valeur(a, n);
    if (cible > plus_grande) {
        valeur = plus_grande;
    }
    const std::int64_t essais = ecart_essaye_pour(plus_grande);
    for (std::int64_t d = ecart_min; !valeur && d <= essais; ++d) {
        if (cible - d > 0 && fait_avec_certains(faites, n, cible - d)) {
            valeur = cible - d;
        } else if (d > 0 && cible + d < borne_valeurs && fait_avec_certains(faites, n, cible + d)) {
            valeur = cible + d;
        }
    }
    if (!valeur) {
        return std::nullopt;
    }
    PlusProche p;
    p.valeur = *valeur;
    p.chemin = plus_court(faites, a, n, p.valeur).value_or(Chemin{});
    return p;
}

PlusProche plus_proche_de(const Nombres& a, int n, std::int64_t cible, std::int64_t ecart_min) {
    std::optional<PlusProche> p;
    if (valeurs_exactes(a, n) && cible > 0 && cible < borne_valeurs) {
        p = essayer_autour(a, n, cible, ecart_min);
    }
    if (!p) {
        const Atteignables at = calculer_atteignables(a, n);
        p.emplace();
        p->valeur = plus_proche(at, cible);
        // The nearest value can be made, so there is a way to it.
        if (valeurs_exactes(a, n)) {
            ValeursFaites faites(a, n, tables_du_fil());
            p->chemin = plus_court(faites, a, n, p->valeur).value_or(Chemin{});
        } else {
            p->chemin = plus_court(at, a, n, p->valeur).value_or(Chemin{});
        }
    }
    p->ecart = p->valeur > cible ? p->valeur - cible : cible - p->valeur;
    return *p;
}

std::optional<PlusProche> chercher(const Nombres& a, int n, std::int64_t cible,
                                   std::int64_t ecart_min) {
    n = std::clamp(n, 0, nombre_plaques);
    if (n == 0) {
        return std::nullopt;
    }
    return plus_proche_de(a, n, cible, ecart_min);
}

} // namespace

std::optional<PlusProche> chercher_plus_proche(const Nombres& a, int n, std::int64_t cible) {
    return chercher(a, n, cible, 0);
}

std::optional<PlusProche> plus_proche_sans_solution(const Nombres& a, int n, std::int64_t cible) {
    return chercher(a, n, cible, 1);
}

} // namespace tavelor
