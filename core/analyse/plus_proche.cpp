// SPDX-License-Identifier: MIT
// The nearest value is most often one or two away: the values around the target are tried in
// turn, nearest first, against the reachability test's tables, built once. A target above
// everything the numbers make needs no trying: the largest value is the nearest. Only when the
// few tries fail is every value within a window around the target walked through, from the sorted
// values of up to four numbers, widening the window until it holds one.
#include "analyse/plus_proche.h"

#include "analyse/atteignables.h"
#include "analyse/plus_court.h"
#include "base/operations.h"
#include "base/sous_ensembles.h"
#include "jeu/cible_atteignable.h"

#include <algorithm>
#include <array>
#include <bit>
#include <vector>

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

// The first window walked through on either side of the target once the tries fail: the nearest
// value is then most often within a few tens, and a wider window costs little more.
constexpr std::int64_t fenetre_premiere = 64;

std::int64_t ecart_essaye_pour(std::int64_t plus_grande) {
    return plus_grande < petite_valeur   ? ecart_essaye_petits
           : plus_grande < grande_valeur ? ecart_essaye
                                         : ecart_essaye_grands;
}

// The largest value positive numbers make, each used at most once: the larger of the sum and
// the product of two parts' largest, over every split; a difference or a quotient is smaller
// than what it is made of. Saturates rather than wrap.
std::int64_t plus_grande_valeur(const Nombres& a, int n) {
    std::array<std::int64_t, nombre_masques> plus_grande{};
    for (Masque m = 1; m < (1u << n); ++m) {
        std::int64_t& g = plus_grande[m];
        for (Masque u = m; u != 0; u &= u - 1) {
            g = std::max(g, a[std::countr_zero(u)]);
        }
        pour_chaque_coupe(m, [&](Masque p, Masque q) {
            const std::int64_t x = plus_grande[p], y = plus_grande[q];
            g = std::max({g, somme_bornee(x, y), produit_borne(x, y)});
        });
    }
    return plus_grande[(1u << n) - 1];
}

// A value handed on, by reference to what takes it, so that the walk through five and six numbers
// can call itself with a new one at each level.
class Voir {
  public:
    template <typename F>
    explicit Voir(const F& f)
        : f_(&f), appel_([](const void* g, std::int64_t v) { (*static_cast<const F*>(g))(v); }) {}
    void operator()(std::int64_t v) const { appel_(f_, v); }

  private:
    const void* f_;
    void (*appel_)(const void*, std::int64_t);
};

// The values of every subset of one to four numbers, sorted, one per mask; kept from one question
// to the next on the thread so that they allocate nothing.
using Listes = std::array<std::vector<std::int64_t>, nombre_masques>;

Listes& listes_du_fil(ValeursFaites& faites, int n) {
    thread_local Listes listes;
    for (Masque m = 1; m < (1u << n); ++m) {
        listes[m].clear();
        if (taille(m) <= 4) {
            faites.valeurs(m, listes[m]);
            std::sort(listes[m].begin(), listes[m].end());
        }
    }
    return listes;
}

void visiter(const Listes& l, Masque m, std::int64_t bas, std::int64_t haut, Voir voir);

// Every value from `bas` to `haut` that the numbers of m make, some more than once.
void dans(const Listes& l, Masque m, std::int64_t bas, std::int64_t haut, Voir voir) {
    if (bas > haut) {
        return;
    }
    if (taille(m) > 4) {
        visiter(l, m, bas, haut, voir);
        return;
    }
    const std::vector<std::int64_t>& v = l[m];
    for (auto it = std::lower_bound(v.begin(), v.end(), bas); it != v.end() && *it <= haut; ++it) {
        voir(*it);
    }
}

// The same for five or six numbers: a last step on two parts, the smaller walked value by value,
// the larger asked only for the range that gives a result from `bas` to `haut`.
void visiter(const Listes& l, Masque m, std::int64_t bas, std::int64_t haut, Voir voir) {
    bas = std::max<std::int64_t>(bas, 1);
    pour_chaque_coupe(m, [&](Masque g, Masque d) {
        if (taille(g) > taille(d) || (taille(g) == taille(d) && l[g].size() > l[d].size())) {
            std::swap(g, d);
        }
        for (const std::int64_t x : l[g]) {
            const auto somme = [&](std::int64_t y) { voir(x + y); };
            const auto difference = [&](std::int64_t y) { voir(y - x); };
            const auto retranche = [&](std::int64_t y) { voir(x - y); };
            const auto produit = [&](std::int64_t y) { voir(x * y); };
            const auto quotient = [&](std::int64_t y) {
                if (y % x == 0 && y / x >= bas && y / x <= haut) {
                    voir(y / x);
                }
            };
            const auto diviseur = [&](std::int64_t y) {
                if (x % y == 0 && x / y >= bas && x / y <= haut) {
                    voir(x / y);
                }
            };
            dans(l, d, bas - x, haut - x, Voir(somme));
            dans(l, d, somme_bornee(x, bas), somme_bornee(x, haut), Voir(difference));
            dans(l, d, x - haut, x - bas, Voir(retranche));
            dans(l, d, (bas - 1) / x + 1, haut / x, Voir(produit));
            dans(l, d, produit_borne(x, bas), produit_borne(x, haut), Voir(quotient));
            dans(l, d, (x - 1) / haut + 1, x / bas, Voir(diviseur));
        }
    });
}

// The value nearest to the target that some of the numbers make, the lower one on a tie: the
// nearest among up to four numbers bounds how far to look; then every value of five and six
// numbers within a window, first a narrow one, which holds the nearest value most often.
std::int64_t plus_proche_par_fenetres(ValeursFaites& faites, int n, std::int64_t cible) {
    const Listes& l = listes_du_fil(faites, n);
    std::int64_t meilleur = 0;
    std::int64_t ecart = infini;
    const auto retenir = [&](std::int64_t v) {
        const std::int64_t e = v > cible ? v - cible : cible - v;
        if (e < ecart || (e == ecart && v < meilleur)) {
            meilleur = v;
            ecart = e;
        }
    };
    for (Masque m = 1; m < (1u << n); ++m) {
        const auto it = std::lower_bound(l[m].begin(), l[m].end(), cible);
        if (it != l[m].end()) {
            retenir(*it);
        }
        if (it != l[m].begin()) {
            retenir(*(it - 1));
        }
    }
    for (std::int64_t fenetre = fenetre_premiere;; fenetre *= 8) {
        const std::int64_t f = std::min(fenetre, ecart);
        for (Masque m = 1; m < (1u << n); ++m) {
            if (taille(m) > 4) {
                visiter(l, m, cible - f, somme_bornee(cible, f), Voir(retenir));
            }
        }
        if (ecart <= f) {
            return meilleur;
        }
    }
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

// The nearest value at `ecart_min` or more from the target among the few tried; nullopt when
// they are all too far.
std::optional<std::int64_t> essayer_autour(ValeursFaites& faites, const Nombres& a, int n,
                                           std::int64_t cible, std::int64_t ecart_min) {
    const std::int64_t plus_grande = plus_grande_valeur(a, n);
    if (cible > plus_grande) {
        return plus_grande;
    }
    const std::int64_t essais = ecart_essaye_pour(plus_grande);
    for (std::int64_t d = ecart_min; d <= essais; ++d) {
        if (cible - d > 0 && fait_avec_certains(faites, n, cible - d)) {
            return cible - d;
        }
        if (d > 0 && cible + d < borne_valeurs && fait_avec_certains(faites, n, cible + d)) {
            return cible + d;
        }
    }
    return std::nullopt;
}

PlusProche plus_proche_de(const Nombres& a, int n, std::int64_t cible, std::int64_t ecart_min) {
    PlusProche p;
    if (valeurs_exactes(a, n) && cible > 0 && cible < borne_valeurs) {
        ValeursFaites faites(a, n, tables_du_fil());
        const std::optional<std::int64_t> essaye = essayer_autour(faites, a, n, cible, ecart_min);
        p.valeur = essaye ? *essaye : plus_proche_par_fenetres(faites, n, cible);
        p.chemin = plus_court(faites, a, n, p.valeur).value_or(Chemin{});
    } else {
        const Atteignables at = calculer_atteignables(a, n);
        p.valeur = plus_proche(at, cible);
        // The nearest value can be made, so there is a way to it.
        p.chemin = plus_court(at, a, n, p.valeur).value_or(Chemin{});
    }
    p.ecart = p.valeur > cible ? p.valeur - cible : cible - p.valeur;
    return p;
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
