// SPDX-License-Identifier: MIT
// Subsets of up to three plates keep all of their values, built as the floor of values builds
// them; those of four and five only note the values that fall in the range, the four-plate ones
// keeping theirs, duplicates and all, just long enough to be combined with each plate left out.
#include "bilan/etapes_cibles.h"

#include "base/operations.h"
#include "base/sous_ensembles.h"
#include "valeurs/paires_triples.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>

namespace tavelor {
namespace {

using Valeur = std::int64_t;

// Four plates: a plate and three, 4 times 48 values, 4 results each, or two pairs, 3 splits.
using Quadruple = ListeFixe<4 * 48 * 4 + 3 * 4 * 4 * 4>;

// The fewest steps so far for each value of the range. A value out of the range goes to one slot
// past its end, whose content is never read: no branch on the range, which most values miss.
// That slot is written for nearly every value, so a cache line of padding follows it: the whole
// game's threads share one heap, where the next block may be another thread's, and a line that
// two threads write in turn slows both.
class Meilleurs {
  public:
    Meilleurs(int bas, int haut)
        : bas_(bas), haut_(haut), taille_(static_cast<std::size_t>(haut - bas + 1)),
          etapes_(taille_ + 1 + ligne_de_cache, aucune) {}

    void noter(Valeur v, int etapes) {
        const auto k = std::min(static_cast<std::uint64_t>(v - bas_), std::uint64_t{taille_});
        etapes_[k] = std::min(etapes_[k], static_cast<std::int8_t>(etapes));
    }

    // The same for every value one step makes of x and y, with the division's test put after a
    // cheaper one that most pairs fail.
    void noter_combinaisons(Valeur x, Valeur y, int etapes) {
        const Valeur grand = std::max(x, y), petit = std::min(x, y);
        noter(x + y, etapes);
        noter(grand - petit, etapes);
        noter(x * y, etapes);
        if (grand >= petit * bas_ && grand <= petit * haut_ && grand % petit == 0) {
            noter(grand / petit, etapes);
        }
    }

    // A copy of the range alone: the whole game keeps every set's answers until their turn to be
    // written, and the padding would more than double what a narrow range of targets keeps.
    std::vector<std::int8_t> resultat() const {
        std::vector<std::int8_t> r(etapes_.begin(),
                                   etapes_.begin() + static_cast<std::ptrdiff_t>(taille_));
        std::replace(r.begin(), r.end(), aucune, std::int8_t{-1});
        return r;
    }

  private:
    static constexpr std::int8_t aucune = 127;
    static constexpr std::size_t ligne_de_cache = 64;

    Valeur bas_;
    Valeur haut_;
    std::size_t taille_;
    std::vector<std::int8_t> etapes_;
};

// The values y for which one step on x and y can land in [bas, haut]: y + x, y - x, x - y,
// y * x, y / x and x / y each need y in one window.
class Fenetres {
  public:
    Fenetres(Valeur x, Valeur bas, Valeur haut)
        : f_{{{bas - x, haut - x},
              {bas + x, haut + x},
              {x - haut, x - bas},
              {(bas + x - 1) / x, haut / x},
              {x * bas, x * haut},
              {(x + haut - 1) / haut, x / bas}}} {}

    bool utile(Valeur y) const {
        bool dedans = false;
        for (const auto& [bas, haut] : f_) {
            dedans |= (y >= bas) & (y <= haut);
        }
        return dedans;
    }

  private:
    std::array<std::pair<Valeur, Valeur>, 6> f_;
};

} // namespace

std::vector<std::int8_t> etapes_sur_cinq_plaques(const Plaques& plaques, int bas, int haut) {
    constexpr unsigned tout = (1u << nombre_plaques) - 1;
    Meilleurs meilleurs(bas, haut);
    PairesTriples pt;
    construire_paires_triples(plaques, pt);
    const auto& paires = pt.paires;
    const auto& triples = pt.triples;

    for (int k = 0; k < nombre_plaques; ++k) {
        meilleurs.noter(plaques[k], 0);
    }
    for (unsigned m = 1; m <= tout; ++m) {
        for (const Valeur r : paires[m]) {
            meilleurs.noter(r, 1);
        }
        for (const Valeur r : triples[m]) {
            meilleurs.noter(r, 2);
        }
    }
    Quadruple q;
    // Over a narrow range, most values of four plates fall in no window, and testing first pays.
    const bool etroit = haut - bas < 100;
    for (unsigned m = 1; m <= tout; ++m) {
        if (taille(m) != 4) {
            continue;
        }
        q.n = 0;
        pour_chaque_coupe(m, [&](Masque a, Masque b) {
            const auto ajouter = [&](Valeur r) { q.ajouter(r); };
            if (taille(a) == 1) {
                for (const Valeur y : triples[b]) {
                    combiner(plaques[std::countr_zero(a)], y, ajouter);
                }
            } else if (taille(b) == 1) {
                for (const Valeur y : triples[a]) {
                    combiner(plaques[std::countr_zero(b)], y, ajouter);
                }
            } else {
                for (const Valeur x : paires[a]) {
                    for (const Valeur y : paires[b]) {
                        combiner(x, y, ajouter);
                    }
                }
            }
        });
        for (const Valeur r : q) {
            meilleurs.noter(r, 3);
        }
        // Five plates as one of the two left out with these four.
        for (int k = 0; k < nombre_plaques; ++k) {
            if (!((m >> k) & 1)) {
                const Fenetres f(plaques[k], bas, haut);
                for (const Valeur y : q) {
                    if (!etroit || f.utile(y)) {
                        meilleurs.noter_combinaisons(plaques[k], y, 4);
                    }
                }
            }
        }
    }
    // Five plates as two against three.
    for (unsigned p = 1; p <= tout; ++p) {
        if (taille(p) != 2) {
            continue;
        }
        for (unsigned t = 1; t <= tout; ++t) {
            if (taille(t) == 3 && (p & t) == 0) {
                for (const Valeur x : paires[p]) {
                    for (const Valeur y : triples[t]) {
                        meilleurs.noter_combinaisons(x, y, 4);
                    }
                }
            }
        }
    }
    return meilleurs.resultat();
}

} // namespace tavelor
