// SPDX-License-Identifier: MIT
// The nearest value is most often one away: the two values one away from the target are tried
// first, against the reachability test's tables, built once. A target above everything the
// numbers make needs no trying: the largest value is the nearest. Only when the tries fail is
// every value within a window around the target walked through, from the sorted values of up to
// four numbers, widening the window until it holds one.
#include "valeurs/valeur_proche.h"

#include "base/au_fil.h"
#include "base/operations.h"
#include "base/sous_ensembles.h"
#include "valeurs/atteignables.h"
#include "valeurs/tables_valeurs.h"
#include "valeurs/valeurs_faites.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <memory>
#include <optional>
#include <span>
#include <utility>

namespace tavelor {
namespace {

// The values one away from the target are tried before the window: most nearest values are one
// away, and a try, a test on six numbers, costs about a quarter of the window. More tries spared
// the window to a few more problems, and made slower those that still needed it, the slowest.
constexpr std::int64_t ecart_essaye = 1;

// The first window walked through on either side of the target once the tries fail: the nearest
// value is then most often within a few tens, and a wider window costs little more.
constexpr std::int64_t fenetre_premiere = 64;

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

// The values of every subset of one to four numbers, sorted, one list per mask, in storage kept
// from one question to the next on the thread so that they allocate nothing.
using Liste = std::span<const std::int64_t>;
using Listes = std::array<Liste, nombre_masques>;

struct ListesDuFil {
    Listes listes{};
    const std::unique_ptr<std::int64_t[]> tampon = [] {
        std::size_t place = 0;
        for (Masque m = 1; m < nombre_masques; ++m) {
            place += taille(m) <= 4 ? ValeursFaites::valeurs_max(taille(m)) : 0;
        }
        return std::make_unique_for_overwrite<std::int64_t[]>(place);
    }();
    // Where a list of four numbers is sorted through.
    const std::unique_ptr<std::int64_t[]> tri =
        std::make_unique_for_overwrite<std::int64_t[]>(ValeursFaites::valeurs_max(4));
};

// Sorts v[0..n-1], values from 0 to below 2^40, by their bytes from the lowest,
// through `tampon`, as long. A list in the order of a table's slots has no order that the
// branches of a comparison sort could guess: on the slowest nearest values, std::sort took a
// quarter of the time of the nearest value (with the window's search), for a sixth of its
// instructions. Each byte's counts are made in one pass; a byte that every value shares is not
// sorted on.
void trier(std::int64_t* v, std::size_t n, std::int64_t* tampon) {
    constexpr int octets = 5;
    static_assert(borne_valeurs <= std::int64_t{1} << (8 * octets));
    if (n < 2) {
        return;
    }
    std::array<std::array<std::uint32_t, 256>, octets> debut{};
    for (std::size_t k = 0; k < n; ++k) {
        const auto x = static_cast<std::uint64_t>(v[k]);
        for (int o = 0; o < octets; ++o) {
            ++debut[static_cast<std::size_t>(o)][(x >> (8 * o)) & 0xff];
        }
    }
    std::int64_t* de = v;
    std::int64_t* vers = tampon;
    for (int o = 0; o < octets; ++o) {
        auto& d = debut[static_cast<std::size_t>(o)];
        const auto x0 = static_cast<std::uint64_t>(v[0]);
        if (d[(x0 >> (8 * o)) & 0xff] == n) {
            continue;
        }
        std::uint32_t place = 0;
        for (std::uint32_t& c : d) {
            const std::uint32_t compte = c;
            c = place;
            place += compte;
        }
        for (std::size_t k = 0; k < n; ++k) {
            const auto x = static_cast<std::uint64_t>(de[k]);
            vers[d[(x >> (8 * o)) & 0xff]++] = de[k];
        }
        std::swap(de, vers);
    }
    if (de != v) {
        std::copy(de, de + n, v);
    }
}

Listes& listes_du_fil(ValeursFaites& faites, int n) {
    ListesDuFil& fil = du_fil<ListesDuFil>();
    Listes& listes = fil.listes;
    std::int64_t* libre = fil.tampon.get();
    for (Masque m = 1; m < nombre_masques; ++m) {
        listes[m] = {};
        if (m < (1u << n) && taille(m) <= 4) {
            const std::size_t k = faites.valeurs(m, libre);
            if (taille(m) == 4) {
                trier(libre, k, fil.tri.get());
            } else {
                std::sort(libre, libre + k);
            }
            listes[m] = {libre, k};
            libre += ValeursFaites::valeurs_max(taille(m));
        }
    }
    return listes;
}

// The first value of v not below x. The walk below asks this some ten thousand times of short
// lists, with outcomes no branch predictor guesses: each halving step selects rather than jumps.
const std::int64_t* premier_non_inferieur(const Liste& v, std::int64_t x) {
    const std::int64_t* base = v.data();
    std::size_t n = v.size();
    if (n == 0) {
        return base;
    }
    while (n > 1) {
        const std::size_t moitie = n / 2;
        base = base[moitie] < x ? base + moitie : base;
        n -= moitie;
    }
    return base + (*base < x ? 1 : 0);
}

// Every value of v from `bas` to `haut`.
template <typename Voir>
void dans_liste(const Liste& v, std::int64_t bas, std::int64_t haut, const Voir& voir) {
    if (bas > haut) {
        return;
    }
    const std::int64_t* const fin = v.data() + v.size();
    for (const std::int64_t* y = premier_non_inferieur(v, bas); y != fin && *y <= haut; ++y) {
        voir(*y);
    }
}

// Every value from `bas` (at least 1) to `haut` of a sum or a difference of x and a value of the
// other part, which `autre(de, a, voir)` hands on from the range that gives such a result.
template <typename Autre, typename Voir>
void apres_une_somme(std::int64_t x, std::int64_t bas, std::int64_t haut, const Autre& autre,
                     const Voir& voir) {
    autre(bas - x, haut - x, [&](std::int64_t y) { voir(x + y); });
    autre(somme_bornee(x, bas), somme_bornee(x, haut), [&](std::int64_t y) { voir(y - x); });
    autre(x - haut, x - bas, [&](std::int64_t y) { voir(x - y); });
}

// The same for a product or a quotient.
template <typename Autre, typename Voir>
void apres_un_produit(std::int64_t x, std::int64_t bas, std::int64_t haut, const Autre& autre,
                      const Voir& voir) {
    autre((bas - 1) / x + 1, haut / x, [&](std::int64_t y) { voir(x * y); });
    autre(produit_borne(x, bas), produit_borne(x, haut), [&](std::int64_t y) {
        if (y % x == 0 && y / x >= bas && y / x <= haut) {
            voir(y / x);
        }
    });
    autre((x - 1) / haut + 1, x / bas, [&](std::int64_t y) {
        if (x % y == 0 && x / y >= bas && x / y <= haut) {
            voir(x / y);
        }
    });
}

// Each split of m in two parts as voir(petite, grande), the part walked value by value first:
// the fewer numbers, or the shorter list.
template <typename Voir> void pour_chaque_partage(const Listes& l, Masque m, const Voir& voir) {
    pour_chaque_coupe(m, [&](Masque g, Masque d) {
        if (taille(g) > taille(d) || (taille(g) == taille(d) && l[g].size() > l[d].size())) {
            std::swap(g, d);
        }
        voir(g, d);
    });
}

// Whether x, a value of the pair p, is its sum or its difference.
bool somme_de_paire(const Listes& l, Masque p, std::int64_t x) {
    return somme_ou_difference(x, l[p & -p][0], l[p & (p - 1)][0]);
}

// Every value from `bas` to `haut` that the five numbers of m make, some more than once: a last
// step on two parts, each a subset of up to four numbers; with `produits_seuls`, only the last
// steps that multiply or divide. A sum or a difference of a pair's sum or difference and three
// numbers' value is left out: it is one of a number and four numbers' value, or, when two of its
// terms cancel out, one of the numbers.
template <bool produits_seuls, typename Voir>
void dans_cinq(const Listes& l, Masque m, std::int64_t bas, std::int64_t haut, const Voir& voir) {
    bas = std::max<std::int64_t>(bas, 1);
    if (bas > haut) {
        return;
    }
    pour_chaque_partage(l, m, [&](Masque petite, Masque grande) {
        const auto autre = [&](std::int64_t de, std::int64_t a, const auto& f) {
            dans_liste(l[grande], de, a, f);
        };
        const bool paire = taille(petite) == 2;
        for (const std::int64_t x : l[petite]) {
            if constexpr (!produits_seuls) {
                if (!paire || !somme_de_paire(l, petite, x)) {
                    apres_une_somme(x, bas, haut, autre, voir);
                }
            }
            apres_un_produit(x, bas, haut, autre, voir);
        }
    });
}

// The same for six numbers, whose parts of five are walked through in turn. A sum or a
// difference of one number and five whose own last step is a sum or a difference is left out:
// it is a sum or a difference of two numbers and four, or of three and three, or, when two of its
// terms cancel out, a value of four numbers or fewer, all of them walked through.
template <typename Voir>
void dans_six(const Listes& l, Masque m, std::int64_t bas, std::int64_t haut, const Voir& voir) {
    bas = std::max<std::int64_t>(bas, 1);
    if (bas > haut) {
        return;
    }
    pour_chaque_partage(l, m, [&](Masque petite, Masque grande) {
        for (const std::int64_t x : l[petite]) {
            if (taille(grande) == 5) {
                apres_une_somme(
                    x, bas, haut,
                    [&](std::int64_t de, std::int64_t a, const auto& f) {
                        dans_cinq<true>(l, grande, de, a, f);
                    },
                    voir);
                apres_un_produit(
                    x, bas, haut,
                    [&](std::int64_t de, std::int64_t a, const auto& f) {
                        dans_cinq<false>(l, grande, de, a, f);
                    },
                    voir);
            } else {
                const auto autre = [&](std::int64_t de, std::int64_t a, const auto& f) {
                    dans_liste(l[grande], de, a, f);
                };
                apres_une_somme(x, bas, haut, autre, voir);
                apres_un_produit(x, bas, haut, autre, voir);
            }
        }
    });
}

// The value nearest to the target that some of the numbers make, the lower one on a tie: the
// nearest among up to four numbers bounds how far to look; then every value of five and six
// numbers within a window, first a narrow one, which holds the nearest value most often.
std::int64_t plus_proche_par_fenetres(ValeursFaites& faites, int n, std::int64_t cible) {
    const Listes& l = listes_du_fil(faites, n);
    PlusProcheVu p{cible};
    const auto retenir = [&](std::int64_t v) { p.retenir(v); };
    for (Masque m = 1; m < (1u << n); ++m) {
        p.retenir_autour(l[m]);
    }
    for (std::int64_t fenetre = fenetre_premiere;; fenetre *= 8) {
        const std::int64_t f = std::min(fenetre, p.ecart);
        for (Masque m = 1; m < (1u << n); ++m) {
            if (taille(m) == 5) {
                dans_cinq<false>(l, m, cible - f, somme_bornee(cible, f), retenir);
            } else if (taille(m) == 6) {
                dans_six(l, m, cible - f, somme_bornee(cible, f), retenir);
            }
        }
        if (p.ecart <= f) {
            return p.valeur;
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
    for (std::int64_t d = ecart_min; d <= ecart_essaye; ++d) {
        if (cible - d > 0 && fait_avec_certains(faites, n, cible - d)) {
            return cible - d;
        }
        if (d > 0 && cible + d < borne_valeurs && fait_avec_certains(faites, n, cible + d)) {
            return cible + d;
        }
    }
    return std::nullopt;
}

} // namespace

Pret preter_listes_du_fil() {
    return preter_au_fil<ListesDuFil>();
}

std::int64_t valeur_la_plus_proche(const Nombres& a, int n, std::int64_t cible,
                                   std::int64_t ecart_min) {
    n = std::clamp(n, 0, nombre_plaques);
    assert(n > 0);
    if (valeurs_exactes(a, n) && cible > 0 && cible < borne_valeurs) {
        ValeursFaites faites(a, n, tables_du_fil());
        const std::optional<std::int64_t> essaye = essayer_autour(faites, a, n, cible, ecart_min);
        return essaye ? *essaye : plus_proche_par_fenetres(faites, n, cible);
    }
    return plus_proche(calculer_atteignables(a, n), cible);
}

} // namespace tavelor
