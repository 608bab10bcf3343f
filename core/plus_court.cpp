// SPDX-License-Identifier: MIT
// A way with the fewest steps, k, uses every step to build the target: its steps combine exactly
// the k + 1 numbers of one subset whose values hold the target, and no others. So the search is
// the window's, limited to k steps, trying only steps that stay inside one of those subsets; the
// subsets come from the table of values each subset makes, and so does k. Skipping the other
// steps skips no way of k steps, so the first one found is the first in the window's order.
#include "plus_court.h"

#include <algorithm>
#include <array>
#include <bit>
#include <unordered_set>

namespace tavelor {
namespace {

constexpr int nombre_masques = 1 << nombre_plaques;

// Which numbers of the start each number in play was made from: bit k for a[k].
using Masques = std::array<std::uint8_t, nombre_plaques>;

// Sets of candidate subsets, bit c for the c-th; at most C(6, 3) = 20 subsets share a size.
using Candidats = std::uint32_t;

class CourseLimitee {
  public:
    CourseLimitee(std::int64_t cible, int etapes, const std::vector<unsigned>& sous_ensembles)
        : cible_(cible), etapes_(etapes) {
        for (std::size_t c = 0; c < sous_ensembles.size(); ++c) {
            for (unsigned u = 1; u < nombre_masques; ++u) {
                if ((u & sous_ensembles[c]) == u) {
                    contenant_[u] |= Candidats{1} << c;
                }
            }
        }
        tous_ = sous_ensembles.size() >= 32 ? ~Candidats{0}
                                            : (Candidats{1} << sous_ensembles.size()) - 1;
    }

    Chemin chercher(const Nombres& a, int n) {
        Masques m{};
        for (int k = 0; k < n; ++k) {
            m[k] = static_cast<std::uint8_t>(1u << k);
        }
        explorer(a, m, n, tous_, 0);
        return Chemin(chemin_.begin(), chemin_.begin() + etapes_);
    }

  private:
    // The numbers in play that were made by steps, with what they were made from: this decides
    // whether the steps left can succeed, whatever order the steps so far came in. Sorted by
    // subset, which are disjoint; 0 when a value is too large to pack.
    struct Cle {
        std::array<std::uint64_t, nombre_plaques / 2> parts{};
        bool operator==(const Cle&) const = default;
    };
    struct Hachage {
        std::size_t operator()(const Cle& c) const {
            std::uint64_t h = 0;
            for (std::uint64_t p : c.parts) {
                h = (h ^ p) * 0x100000001B3ull;
            }
            return static_cast<std::size_t>(h ^ (h >> 29));
        }
    };
    static std::optional<Cle> cle(const Nombres& a, const Masques& m, int n) {
        Cle c;
        std::size_t p = 0;
        for (int k = 0; k < n; ++k) {
            if (std::popcount(m[k]) >= 2) {
                if (a[k] < 0 || a[k] >= (std::int64_t{1} << 56) || p == c.parts.size()) {
                    return std::nullopt;
                }
                // Insertion in order: at most three parts.
                const std::uint64_t part =
                    std::uint64_t{m[k]} << 56 | static_cast<std::uint64_t>(a[k]);
                std::size_t q = p++;
                for (; q > 0 && c.parts[q - 1] > part; --q) {
                    c.parts[q] = c.parts[q - 1];
                }
                c.parts[q] = part;
            }
        }
        return c;
    }

    // `faites` steps made; true once the k-th step made the target. A set of numbers in play that
    // failed is remembered, since it fails again however it is reached.
    bool explorer(const Nombres& a, const Masques& m, int n, Candidats candidats, int faites) {
        const bool derniere = faites + 1 == etapes_;
        std::optional<Cle> c;
        if (!derniere && faites > 0) {
            c = cle(a, m, n);
            if (c && echecs_.contains(*c)) {
                return false;
            }
        }
        if (explorer_paires(a, m, n, candidats, faites, derniere)) {
            return true;
        }
        if (c) {
            echecs_.insert(*c);
        }
        return false;
    }

    bool explorer_paires(const Nombres& a, const Masques& m, int n, Candidats candidats, int faites,
                         bool derniere) {
        Nombres b{};
        Masques mb{};
        for (int i = 0; i < n - 1; ++i) {
            for (int j = i + 1; j < n; ++j) {
                const unsigned u = m[i] | m[j];
                const Candidats restants = candidats & contenant_[u];
                if (restants == 0) {
                    continue;
                }
                int p = 0;
                for (int k = 0; k < n; ++k) {
                    if (k != i && k != j) {
                        b[p] = a[k];
                        mb[p] = m[k];
                        ++p;
                    }
                }
                mb[n - 2] = static_cast<std::uint8_t>(u);
                const bool trouve = essayer_paire(a[i], a[j], [&](const Coup& coup) {
                    if (derniere) {
                        if (coup.resultat != cible_) {
                            return false;
                        }
                        chemin_[faites] = coup;
                        return true;
                    }
                    chemin_[faites] = coup;
                    b[n - 2] = coup.resultat;
                    return explorer(b, mb, n - 1, restants, faites + 1);
                });
                if (trouve) {
                    return true;
                }
            }
        }
        return false;
    }

    // The four operations on x = a[i] and y = a[j], in the window's order and with its pruning.
    template <typename Descendre>
    static bool essayer_paire(std::int64_t x, std::int64_t y, Descendre&& descendre) {
        const std::int64_t grand = std::max(x, y);
        const std::int64_t petit = std::min(x, y);
        std::int64_t r = 0;
        if (!__builtin_sub_overflow(grand, petit, &r) && r != 0 && r != petit &&
            descendre(Coup{grand, '-', petit, r})) {
            return true;
        }
        if (!__builtin_add_overflow(x, y, &r) && descendre(Coup{x, '+', y, r})) {
            return true;
        }
        if (x != 0 && x != 1 && y != 0 && y != 1 && !__builtin_mul_overflow(x, y, &r) &&
            descendre(Coup{x, 'x', y, r})) {
            return true;
        }
        if (petit != 0 && petit != 1 && grand % petit == 0 && grand / petit != petit &&
            descendre(Coup{grand, '/', petit, grand / petit})) {
            return true;
        }
        return false;
    }

    std::int64_t cible_;
    int etapes_;
    Candidats tous_ = 0;
    std::array<Candidats, nombre_masques> contenant_{};
    std::array<Coup, nombre_plaques> chemin_{};
    std::unordered_set<Cle, Hachage> echecs_;
};

} // namespace

std::optional<Chemin> plus_court(const Atteignables& at, const Nombres& a, int n,
                                 std::int64_t cible) {
    n = std::clamp(n, 0, nombre_plaques);
    const int etapes = etapes_minimales(at, cible);
    if (etapes < 0) {
        return std::nullopt;
    }
    if (etapes == 0) {
        return Chemin{};
    }
    std::vector<unsigned> sous_ensembles;
    for (unsigned s = 1; s < (1u << n); ++s) {
        if (std::popcount(s) == etapes + 1 &&
            std::binary_search(at.valeurs[s].begin(), at.valeurs[s].end(), cible)) {
            sous_ensembles.push_back(s);
        }
    }
    if (etapes == nombre_plaques - 1 && n == nombre_plaques && cible >= 0 && cible <= UINT16_MAX) {
        // Every way then has five steps, so the window's first way is the first shortest, and
        // its search, which remembers more, finds it sooner.
        EtatTirage etat;
        etat.nombre_a_trouver = static_cast<std::uint16_t>(cible);
        chercher(etat, a, n);
        return chemin_trouve(etat);
    }
    return CourseLimitee(cible, etapes, sous_ensembles).chercher(a, n);
}

std::optional<Chemin> plus_court(const Nombres& a, int n, std::int64_t cible) {
    n = std::clamp(n, 0, nombre_plaques);
    return plus_court(calculer_atteignables(a, n), a, n, cible);
}

} // namespace tavelor
