// SPDX-License-Identifier: MIT
// Subsets of up to four numbers are listed whole: at most 960 values for four. Larger ones are
// asked one value at a time, from a side of three numbers or fewer listed whole and the value the
// other side must make for it, which takes a handful of look-ups where listing would take
// thousands of steps. Each subset keeps its entries together and has its own small index of
// them, 67 KB for all, where one table keyed by subset and value took 512 KB: the table is made
// anew for every question, and a smaller one stays in the nearest caches from one to the next.
#include "analyse/sommets.h"

#include "base/melange.h"
#include "base/operations.h"

#include <algorithm>
#include <bit>

namespace tavelor {
namespace {

// Entries of the subsets of up to four of six numbers: 6 x 1 + 15 x 4 + 20 x 48 + 15 x 960.
constexpr std::size_t entrees_max = 15426;
constexpr int taille_listee = 4;

// The slots of a subset's index, by its size: more than twice the values it can hold (4 for two
// numbers, 48 for three, 960 for four). A number alone needs none.
constexpr std::array<int, taille_listee + 1> bits_index = {0, 0, 3, 7, 11};

// Where each subset's index starts: those of two to four numbers one after the other.
constexpr std::array<std::uint32_t, nombre_masques + 1> debut_index = [] {
    std::array<std::uint32_t, nombre_masques + 1> d{};
    for (Masque m = 0; m < nombre_masques; ++m) {
        const int t = taille(m);
        d[m + 1] = d[m] + (t >= 2 && t <= taille_listee ? 1u << bits_index[t] : 0);
    }
    return d;
}();

std::size_t premiere_place(std::int64_t valeur, int t) {
    return static_cast<std::size_t>(melanger(static_cast<std::uint64_t>(valeur)) >>
                                    (64 - bits_index[t]));
}

} // namespace

Sommets::Sommets()
    : entrees_(std::make_unique_for_overwrite<Entree[]>(entrees_max)),
      index_(std::make_unique_for_overwrite<std::uint16_t[]>(debut_index[nombre_masques])) {}

void Sommets::preparer(const Nombres& a, int n, std::int64_t plafond, int taille_max) {
    nombre_ = 0;
    plafond_ = plafond;
    debut_.fill(0);
    fin_.fill(0);
    const Masque tous = (Masque{1} << n) - 1;
    for (int t = 1; t <= std::min({n, taille_listee, taille_max}); ++t) {
        for (Masque m = 1; m <= tous; ++m) {
            if (taille(m) != t) {
                continue;
            }
            const std::uint32_t debut = nombre_;
            debut_[m] = debut;
            if (t == 1) {
                entrees_[nombre_++] = {a[static_cast<std::size_t>(std::countr_zero(m))], 0};
                fin_[m] = nombre_;
                continue;
            }
            std::uint16_t* const index = index_.get() + debut_index[m];
            const std::size_t masque_index = (std::size_t{1} << bits_index[t]) - 1;
            std::fill(index, index + masque_index + 1, std::uint16_t{0});
            // Inline, with the subset's index at hand: it runs some 18,000 times a table.
            const auto garder = [&](std::int64_t valeur, std::int64_t sommet) {
                for (std::size_t k = premiere_place(valeur, t);; k = (k + 1) & masque_index) {
                    const std::uint16_t i = index[k];
                    if (i == 0) {
                        index[k] = static_cast<std::uint16_t>(nombre_ - debut + 1);
                        entrees_[nombre_++] = {valeur, sommet};
                        return;
                    }
                    Entree& e = entrees_[debut + i - 1];
                    if (e.valeur == valeur) {
                        e.sommet = std::min(e.sommet, sommet);
                        return;
                    }
                }
            };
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
                            if (r <= plafond) {
                                garder(r, std::max(haut, r));
                            }
                        });
                    }
                }
            }
            fin_[m] = nombre_;
        }
    }
}

std::int64_t Sommets::sommet(Masque masque, std::int64_t valeur, std::int64_t au_dessous) const {
    const int t = taille(masque);
    if (t > taille_listee) {
        return chercher_grand(masque, valeur, au_dessous);
    }
    const std::int64_t s = sommet_liste(masque, valeur);
    return s < au_dessous ? s : aucun;
}

std::int64_t Sommets::sommet_liste(Masque masque, std::int64_t valeur) const {
    const int t = taille(masque);
    // None when the subset was not listed, or none of its values is within the ceiling.
    if (debut_[masque] == fin_[masque]) {
        return aucun;
    }
    const Entree* const entrees = entrees_.get() + debut_[masque];
    if (t == 1) {
        return entrees[0].valeur == valeur ? 0 : aucun;
    }
    const std::uint16_t* const index = index_.get() + debut_index[masque];
    const std::size_t masque_index = (std::size_t{1} << bits_index[t]) - 1;
    for (std::size_t k = premiere_place(valeur, t);; k = (k + 1) & masque_index) {
        const std::uint16_t i = index[k];
        if (i == 0) {
            return aucun;
        }
        if (entrees[i - 1].valeur == valeur) {
            return entrees[i - 1].sommet;
        }
    }
}

bool Sommets::coupe_possible(Masque g, Masque d, std::int64_t valeur, std::int64_t borne) const {
    // The side with fewer numbers, at most three, listed whole.
    if (taille(g) > taille(d)) {
        std::swap(g, d);
    }
    bool possible = false;
    for (std::uint32_t i = debut_[g]; i < fin_[g] && !possible; ++i) {
        const Entree y = entrees_[i];
        if (y.sommet > borne) {
            continue;
        }
        chaque_operande(valeur, y.valeur, [&](std::int64_t x) {
            // The other side, of two numbers or more, makes x by a step.
            if (possible || x > borne) {
                return;
            }
            const std::int64_t s = sommet(d, x, borne == aucun ? aucun : borne + 1);
            possible = s != aucun && s <= borne;
        });
    }
    return possible;
}

std::int64_t Sommets::chercher_grand(Masque masque, std::int64_t valeur,
                                     std::int64_t au_dessous) const {
    std::int64_t meilleur = au_dessous;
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
            chaque_operande(valeur, y.valeur, [&](std::int64_t x) {
                // The other side, of three numbers or more, makes x by a step: above the
                // ceiling, or not below the best way found, it gives nothing better. Five
                // numbers are asked for ways below that best only, which ends their look
                // sooner.
                if (x > plafond_ || x >= meilleur) {
                    return;
                }
                const std::int64_t s = sommet(d, x, meilleur);
                if (s != aucun) {
                    meilleur = std::min(meilleur, std::max(haut, s));
                }
            });
        }
    }
    return meilleur < au_dessous ? meilleur : aucun;
}

} // namespace tavelor
