// SPDX-License-Identifier: MIT
// Subsets of up to three plates keep their values as lists; those of four and five as bits
// below `borne` too, so that the last step of the six plates, whose values are by far the most
// numerous, marks whole words of targets at once: x + y = t and y - x = t are the bits of y
// shifted by x. Only the targets are marked for the six; the last step stops once all are met.
#include "bilan/atteintes.h"

#include "base/etat_tirage.h"
#include "base/operations.h"

#include <algorithm>
#include <bit>

namespace tavelor {
namespace {

// Beyond every value a last step on the six plates looks up in the bits of four or five: a
// target times a plate, a target plus a value of two plates (at most 100 x 99).
constexpr std::int64_t borne = std::int64_t{1} << 17;
constexpr std::size_t mots = borne / 64;
static_assert(cible_max * plaque_max < borne &&
              cible_max + plaque_max * (plaque_max - 1) + 64 < borne);

// The masks by growing size, so that a subset's parts are built before it.
constexpr std::array<Masque, nombre_masques - 2> par_taille = [] {
    std::array<Masque, nombre_masques - 2> ordre{};
    std::size_t n = 0;
    for (int t = 1; t < nombre_plaques; ++t) {
        for (Masque m = 1; m + 1 < nombre_masques; ++m) {
            if (taille(m) == t) {
                ordre[n++] = m;
            }
        }
    }
    return ordre;
}();

// The 64 bits from bit `pos` on, those out of the bits read as 0.
std::uint64_t extraire(const std::vector<std::uint64_t>& b, std::int64_t pos) {
    if (pos >= borne || pos <= -64) {
        return 0;
    }
    if (pos < 0) {
        return b[0] << -pos;
    }
    const auto w = static_cast<std::size_t>(pos >> 6);
    const int s = static_cast<int>(pos & 63);
    std::uint64_t r = b[w] >> s;
    if (s != 0 && w + 1 < mots) {
        r |= b[w + 1] << (64 - s);
    }
    return r;
}

bool lire(const std::vector<std::uint64_t>& b, std::int64_t v) {
    return v >= 0 && v < borne && (b[static_cast<std::size_t>(v >> 6)] >> (v & 63) & 1) != 0;
}

// Each value from lo to hi that `b` holds.
template <typename Voir>
void pour_chaque_bit(const std::vector<std::uint64_t>& b, std::int64_t lo, std::int64_t hi,
                     Voir&& voir) {
    lo = std::max<std::int64_t>(lo, 0);
    hi = std::min(hi, borne - 1);
    for (std::int64_t w = lo >> 6; w <= hi >> 6 && lo <= hi; ++w) {
        std::uint64_t m = b[static_cast<std::size_t>(w)];
        if (w == lo >> 6) {
            m &= ~std::uint64_t{0} << (lo & 63);
        }
        if (w == hi >> 6 && (hi & 63) != 63) {
            m &= (std::uint64_t{1} << ((hi & 63) + 1)) - 1;
        }
        for (; m != 0; m &= m - 1) {
            voir(w * 64 + std::countr_zero(m));
        }
    }
}

// Every value x op y makes, x from one list and y from the other, handed to garder: the
// combiner's values, with the shorter list outside and a multiplication for the divisions.
template <typename Garder>
void pour_chaque_paire(const std::vector<std::int64_t>& g, const std::vector<std::int64_t>& d,
                       Garder&& garder) {
    const std::vector<std::int64_t>* dehors = &g;
    const std::vector<std::int64_t>* dedans = &d;
    if (dehors->size() > dedans->size()) {
        std::swap(dehors, dedans); // x op y = y op x
    }
    for (const std::int64_t vx : *dehors) {
        const auto x = static_cast<std::uint64_t>(vx);
        // y a multiple of x exactly when y c <= c - 1, for y below 2^32: no division.
        const std::uint64_t c = ~std::uint64_t{0} / x + 1;
        for (const std::int64_t vy : *dedans) {
            const auto y = static_cast<std::uint64_t>(vy);
            garder(x + y);
            garder(x * y);
            if (y > x) {
                garder(y - x);
                if (y < (std::uint64_t{1} << 32) ? y * c <= c - 1 : y % x == 0) {
                    garder(y / x);
                }
            } else if (y < x) {
                garder(x - y);
                if (x % y == 0) {
                    garder(x / y);
                }
            } else {
                garder(1);
            }
        }
    }
}

} // namespace

// Entries of five plates kept: in a sweep over sets of four large plates, the 55 of three large
// plates and two small ones that the next set of four asks again, and the 10 of the four and
// one small one, outlive the 175 a set of four builds for itself alone.
constexpr std::size_t places_cinq = 320;

Atteintes::Atteintes(int bas, int haut)
    : bas_(bas), haut_(haut), taille_(haut - bas + 1), cinq_(places_cinq) {
    for (const Masque m : par_taille) {
        if (taille(m) == 4) {
            bits_[m].assign(mots, 0);
        }
    }
    cles_.reserve(2 * places_cinq);
    for (int t = 0; t < taille_; ++t) {
        plein_[static_cast<std::size_t>(t >> 6)] |= std::uint64_t{1} << (t & 63);
    }
}

void Atteintes::choisir_cinq(Masque m) {
    std::array<std::int64_t, 5> v{};
    std::size_t n = 0;
    for (std::size_t k = 0; k < a_.size(); ++k) {
        if ((m >> k & 1) != 0) {
            v[n++] = a_[k];
        }
    }
    std::sort(v.begin(), v.end());
    std::uint64_t cle = 1; // plates from 1 to 100, 8 bits each; 0 is no entry
    for (const std::int64_t x : v) {
        cle = cle << 8 | static_cast<std::uint64_t>(x);
    }
    if (const auto it = cles_.find(cle); it != cles_.end()) {
        place_[m] = it->second;
        cinq_[it->second].vu = horloge_;
        return;
    }
    // Those the current set uses were seen at this call: never the oldest.
    const auto vieux = std::min_element(cinq_.begin(), cinq_.end(),
                                        [](const Cinq& x, const Cinq& y) { return x.vu < y.vu; });
    const auto i = static_cast<std::size_t>(vieux - cinq_.begin());
    if (vieux->cle != 0) {
        cles_.erase(vieux->cle);
    }
    if (vieux->bits.empty()) {
        vieux->bits.assign(mots, 0);
    }
    vieux->cle = cle;
    vieux->vu = horloge_;
    cles_.emplace(cle, i);
    place_[m] = i;
    construire_cinq(m, vieux->bits);
}

void Atteintes::construire_cinq(Masque m, Bits& b) {
    std::fill(b.begin(), b.end(), 0);
    pour_chaque_coupe(m, [&](Masque g, Masque d) {
        pour_chaque_paire(listes_[g], listes_[d], [&](std::uint64_t r) {
            if (r < static_cast<std::uint64_t>(borne)) {
                b[static_cast<std::size_t>(r >> 6)] |= std::uint64_t{1} << (r & 63);
            }
        });
    });
}

void Atteintes::construire(Masque m, Bits& b) {
    std::vector<std::int64_t>& l = listes_[m];
    l.clear();
    const int n = taille(m);
    if (n == 1) {
        l.push_back(a_[static_cast<std::size_t>(std::countr_zero(m))]);
        return;
    }
    if (n <= 3) {
        pour_chaque_coupe(m, [&](Masque g, Masque d) {
            for (const std::int64_t x : listes_[g]) {
                for (const std::int64_t y : listes_[d]) {
                    combiner(x, y, [&](std::int64_t r) { l.push_back(r); });
                }
            }
        });
        std::sort(l.begin(), l.end());
        l.erase(std::unique(l.begin(), l.end()), l.end());
        return;
    }
    std::fill(b.begin(), b.end(), 0);
    // Those beyond `borne` after the others, once each.
    grands_.clear();
    pour_chaque_coupe(m, [&](Masque g, Masque d) {
        pour_chaque_paire(listes_[g], listes_[d], [&](std::uint64_t r) {
            if (r >= static_cast<std::uint64_t>(borne)) {
                grands_.push_back(static_cast<std::int64_t>(r));
                return;
            }
            std::uint64_t& w = b[static_cast<std::size_t>(r >> 6)];
            const std::uint64_t bit = std::uint64_t{1} << (r & 63);
            if ((w & bit) == 0) {
                l.push_back(static_cast<std::int64_t>(r));
            }
            w |= bit;
        });
    });
    std::sort(grands_.begin(), grands_.end());
    l.insert(l.end(), grands_.begin(), std::unique(grands_.begin(), grands_.end()));
}

void Atteintes::marquer_liste(Masque m) {
    for (const std::int64_t v : listes_[m]) {
        if (v >= bas_ && v <= haut_) {
            cibles_[static_cast<std::size_t>((v - bas_) >> 6)] |= std::uint64_t{1}
                                                                  << ((v - bas_) & 63);
        }
    }
}

void Atteintes::marquer_bits(const Bits& b) {
    for (std::size_t w = 0; w * 64 < static_cast<std::size_t>(taille_); ++w) {
        cibles_[w] |= extraire(b, bas_ + static_cast<std::int64_t>(w) * 64);
    }
}

void Atteintes::combiner_bits(std::int64_t x, const Bits& b,
                              const std::vector<std::int64_t>* liste) {
    const auto noter = [&](std::int64_t t) {
        if (t >= bas_ && t <= haut_) {
            cibles_[static_cast<std::size_t>((t - bas_) >> 6)] |= std::uint64_t{1}
                                                                  << ((t - bas_) & 63);
        }
    };
    for (std::size_t w = 0; w * 64 < static_cast<std::size_t>(taille_); ++w) {
        const std::int64_t t = bas_ + static_cast<std::int64_t>(w) * 64;
        cibles_[w] |= extraire(b, t - x) | extraire(b, t + x); // y + x, y - x
    }
    pour_chaque_bit(b, x - haut_, x - bas_, [&](std::int64_t y) { noter(x - y); });
    if (x < 2) {
        return; // y times or over 1 is y, already marked
    }
    pour_chaque_bit(b, (bas_ + x - 1) / x, haut_ / x, [&](std::int64_t y) { noter(x * y); });
    for (std::int64_t y = std::max<std::int64_t>(1, (x + haut_ - 1) / haut_); y <= x / bas_; ++y) {
        if (lire(b, y) && x % y == 0) {
            noter(x / y);
        }
    }
    // y / x: asked only of the targets not met yet.
    for (std::size_t w = 0; w * 64 < static_cast<std::size_t>(taille_); ++w) {
        for (std::uint64_t z = ~cibles_[w]; z != 0; z &= z - 1) {
            const std::int64_t t = bas_ + static_cast<std::int64_t>(w) * 64 + std::countr_zero(z);
            if (t > haut_ || t * x >= borne) {
                break;
            }
            if (lire(b, t * x)) {
                noter(t);
            }
        }
    }
    if (liste != nullptr && haut_ * x >= borne) {
        // Those beyond `borne` end the list, ascending: from the last down to x bas.
        for (auto it = liste->rbegin(); it != liste->rend() && *it >= borne && *it >= x * bas_;
             ++it) {
            if (*it <= x * haut_ && *it % x == 0) {
                noter(*it / x);
            }
        }
    }
}

void Atteintes::combiner_listes(Masque g, Masque d) {
    // Both lists ascending: for each x, only the y whose result with x falls among the targets.
    // As x rises, each range of such y moves one way, and so does a pointer to its first y.
    const std::vector<std::int64_t>& ld = listes_[d];
    const std::int64_t* const debut = ld.data();
    const std::int64_t* const fin = debut + ld.size();
    const auto noter = [&](std::int64_t t) {
        cibles_[static_cast<std::size_t>((t - bas_) >> 6)] |= std::uint64_t{1} << ((t - bas_) & 63);
    };
    // The first y >= lo, lo rising or falling with x.
    const auto monter = [&](const std::int64_t*& p, std::int64_t lo) {
        while (p != fin && *p < lo) {
            ++p;
        }
    };
    const auto descendre = [&](const std::int64_t*& p, std::int64_t lo) {
        while (p != debut && p[-1] >= lo) {
            --p;
        }
    };
    const std::int64_t* somme = fin;
    const std::int64_t* produit = fin;
    const std::int64_t* plus = debut;
    const std::int64_t* moins = debut;
    const std::int64_t* multiple = debut;
    const std::int64_t* diviseur = debut;
    for (const std::int64_t x : listes_[g]) {
        descendre(somme, bas_ - x);
        for (const std::int64_t* q = somme; q != fin && *q <= haut_ - x; ++q) {
            noter(x + *q);
        }
        monter(plus, x + bas_);
        for (const std::int64_t* q = plus; q != fin && *q <= x + haut_; ++q) {
            noter(*q - x);
        }
        monter(moins, x - haut_);
        for (const std::int64_t* q = moins; q != fin && *q <= x - bas_; ++q) {
            noter(x - *q);
        }
        descendre(produit, (bas_ + x - 1) / x);
        for (const std::int64_t* q = produit; q != fin && *q <= haut_ / x; ++q) {
            noter(x * *q);
        }
        monter(multiple, x * bas_);
        for (const std::int64_t* q = multiple; q != fin && *q <= x * haut_; ++q) {
            if (*q % x == 0) {
                noter(*q / x);
            }
        }
        monter(diviseur, (x + haut_ - 1) / haut_);
        for (const std::int64_t* q = diviseur; q != fin && *q <= x / bas_; ++q) {
            if (x % *q == 0) {
                noter(x / *q);
            }
        }
    }
}

int Atteintes::atteintes() const {
    int n = 0;
    for (std::size_t w = 0; w < cibles_.size(); ++w) {
        std::uint64_t m = cibles_[w];
        const std::int64_t reste = taille_ - static_cast<std::int64_t>(w) * 64;
        if (reste <= 0) {
            break;
        }
        if (reste < 64) {
            m &= (std::uint64_t{1} << reste) - 1;
        }
        n += std::popcount(m);
    }
    return n;
}

int Atteintes::compter(const Nombres& a) {
    Masque changes = 0;
    for (std::size_t k = 0; k < a.size(); ++k) {
        if (!pret_ || a[k] != a_[k]) {
            changes |= Masque{1} << k;
        }
    }
    a_ = a;
    ++horloge_;
    for (const Masque m : par_taille) {
        if (pret_ && taille(m) == 5 && (m & changes) == 0) {
            cinq_[place_[m]].vu = horloge_; // still in use: kept
        }
    }
    pret_ = true;
    for (const Masque m : par_taille) {
        if ((m & changes) == 0) {
            continue;
        }
        if (taille(m) == 5) {
            choisir_cinq(m);
        } else {
            construire(m, bits_[m]);
        }
    }
    cibles_.fill(0);
    for (const Masque m : par_taille) {
        if (taille(m) <= 3) {
            marquer_liste(m);
        } else {
            marquer_bits(bits(m));
        }
    }
    constexpr Masque tout = nombre_masques - 1;
    for (int k = 0; k < nombre_plaques && !toutes(); ++k) {
        combiner_bits(a[static_cast<std::size_t>(k)], bits(tout ^ (Masque{1} << k)), nullptr);
    }
    pour_chaque_coupe(tout, [&](Masque g, Masque d) {
        if (toutes()) {
            return true;
        }
        if (taille(g) == 3) {
            combiner_listes(g, d);
        } else if (taille(g) == 2 || taille(d) == 2) {
            const Masque paire = taille(g) == 2 ? g : d;
            const Masque quatre = tout ^ paire;
            for (const std::int64_t x : listes_[paire]) {
                combiner_bits(x, bits_[quatre], &listes_[quatre]);
            }
        }
        return false;
    });
    return atteintes();
}

} // namespace tavelor
