// SPDX-License-Identifier: MIT
// Subsets of up to four numbers are listed whole: at most 960 values for four. Larger ones are
// asked one value at a time, from a side of three numbers or fewer listed whole and the value the
// other side must make for it, which takes a handful of look-ups where listing would take
// thousands of steps.
#include "analyse/sommets.h"

#include "base/melange.h"
#include "base/operations.h"

#include <algorithm>
#include <bit>

namespace tavelor {
namespace {

constexpr int bits_cases = 15;
// Entries of the subsets of up to four of six numbers: 6 x 1 + 15 x 4 + 20 x 48 + 15 x 960.
constexpr std::size_t entrees_max = 15426;
constexpr int taille_listee = 4;

// Each x that one step on x and y can make v from, positive, handed to `garder`.
template <typename Garder> void operandes(std::int64_t v, std::int64_t y, Garder&& garder) {
    std::int64_t x = 0;
    if (v > y) {
        garder(v - y); // x + y
    }
    if (!__builtin_add_overflow(v, y, &x)) {
        garder(x); // x - y
    }
    if (y > v) {
        garder(y - v); // y - x
    }
    if (v >= y && v % y == 0) {
        garder(v / y); // x * y
    }
    if (!__builtin_mul_overflow(v, y, &x)) {
        garder(x); // x / y
    }
    if (y >= v && y % v == 0) {
        garder(y / v); // y / x
    }
}

} // namespace

Sommets::Sommets() : cases_(std::size_t{1} << bits_cases) {
    entrees_.reserve(entrees_max);
    reponses_.reserve(std::size_t{1} << (bits_cases - 1));
}

Sommets::Case* Sommets::trouver(Masque masque, std::int64_t valeur, bool& nouvelle) {
    const std::uint64_t cle = static_cast<std::uint64_t>(valeur) << 6 | masque;
    const std::size_t masque_cases = cases_.size() - 1;
    for (std::size_t k = melanger(cle) & masque_cases;; k = (k + 1) & masque_cases) {
        Case& c = cases_[k];
        if (c.serie != serie_) {
            c = {cle, serie_, 0};
            nouvelle = true;
            return &c;
        }
        if (c.cle == cle) {
            nouvelle = false;
            return &c;
        }
    }
}

void Sommets::garder(Masque masque, std::int64_t valeur, std::int64_t sommet) {
    bool nouvelle = false;
    Case* c = trouver(masque, valeur, nouvelle);
    if (nouvelle) {
        c->indice = static_cast<std::uint32_t>(entrees_.size());
        entrees_.push_back({valeur, sommet});
    } else if (sommet < entrees_[c->indice].sommet) {
        entrees_[c->indice].sommet = sommet;
    }
}

void Sommets::preparer(const Nombres& a, int n, std::int64_t plafond, int taille_max) {
    if (++serie_ == 0) {
        std::fill(cases_.begin(), cases_.end(), Case{});
        serie_ = 1;
    }
    entrees_.clear();
    reponses_.clear();
    plafond_ = plafond;
    debut_.fill(0);
    fin_.fill(0);
    const Masque tous = (Masque{1} << n) - 1;
    for (int t = 1; t <= std::min({n, taille_listee, taille_max}); ++t) {
        for (Masque m = 1; m <= tous; ++m) {
            if (taille(m) != t) {
                continue;
            }
            debut_[m] = static_cast<std::uint32_t>(entrees_.size());
            if (t == 1) {
                entrees_.push_back({a[static_cast<std::size_t>(std::countr_zero(m))], 0});
                bool nouvelle = false;
                trouver(m, entrees_.back().valeur, nouvelle)->indice = debut_[m];
                fin_[m] = debut_[m] + 1;
                continue;
            }
            // Each split once: the side with the lowest number, and the rest.
            const Masque bas = m & -m;
            for (Masque g = (m - 1) & m; g != 0; g = (g - 1) & m) {
                const Masque d = m ^ g;
                if ((g & bas) == 0 || d == 0) {
                    continue;
                }
                for (std::uint32_t i = debut_[g]; i < fin_[g]; ++i) {
                    const Entree x = entrees_[i];
                    for (std::uint32_t j = debut_[d]; j < fin_[d]; ++j) {
                        const Entree y = entrees_[j];
                        const std::int64_t haut = std::max(x.sommet, y.sommet);
                        chaque_resultat(x.valeur, y.valeur, [&](std::int64_t r) {
                            if (r <= plafond_) {
                                garder(m, r, std::max(haut, r));
                            }
                        });
                    }
                }
            }
            fin_[m] = static_cast<std::uint32_t>(entrees_.size());
        }
    }
}

std::int64_t Sommets::sommet(Masque masque, std::int64_t valeur) {
    if (taille(masque) > taille_listee) {
        return chercher_grand(masque, valeur);
    }
    const std::uint64_t cle = static_cast<std::uint64_t>(valeur) << 6 | masque;
    // A look-up must not leave a slot behind for a value that is not there.
    const std::size_t masque_cases = cases_.size() - 1;
    for (std::size_t k = melanger(cle) & masque_cases;; k = (k + 1) & masque_cases) {
        const Case& c = cases_[k];
        if (c.serie != serie_) {
            return aucun;
        }
        if (c.cle == cle) {
            return entrees_[c.indice].sommet;
        }
    }
}

std::int64_t Sommets::chercher_grand(Masque masque, std::int64_t valeur) {
    bool nouvelle = false;
    Case* c = trouver(masque, valeur, nouvelle);
    if (!nouvelle) {
        return reponses_[c->indice];
    }
    const std::uint32_t place = static_cast<std::uint32_t>(reponses_.size());
    c->indice = place;
    reponses_.push_back(aucun);
    std::int64_t meilleur = aucun;
    const int t = taille(masque);
    // Each split once, its small side listed whole: at most three numbers of six. No way's
    // largest result is below the value its last step makes: reaching it ends the look.
    for (Masque g = (masque - 1) & masque; g != 0 && meilleur > valeur; g = (g - 1) & masque) {
        const Masque d = masque ^ g;
        const int tg = taille(g);
        if (2 * tg > t || (2 * tg == t && g > d)) {
            continue;
        }
        for (std::uint32_t i = debut_[g]; i < fin_[g] && meilleur > valeur; ++i) {
            const Entree y = entrees_[i];
            const std::int64_t haut = std::max(y.sommet, valeur);
            if (haut >= meilleur) {
                continue;
            }
            operandes(valeur, y.valeur, [&](std::int64_t x) {
                if (x > plafond_) {
                    return; // the other side, of two numbers or more, makes it by a step
                }
                const std::int64_t s = sommet(d, x);
                if (s != aucun) {
                    meilleur = std::min(meilleur, std::max(haut, s));
                }
            });
        }
    }
    reponses_[place] = meilleur;
    return meilleur;
}

} // namespace tavelor
