// SPDX-License-Identifier: MIT
// The search's order of pairs and operations does not depend on the target: it only stops at
// the first number that equals it. So one run of the same search with no target, noting each
// value the first time a step makes it, and at which level, finds for every target the path
// SOLUTION would show. Two things keep that run short without changing what it notes:
// - a set of numbers in play already explored shows nothing new (it is never an ancestor, being
//   the same size), so it is skipped;
// - at the last level, where nothing descends, the results are only noted.
// A value the run meets is one the six plates can make; the fewest steps come from the subsets
// of up to five plates, and are 5 for a value only all six make.
#include "bilan/bilan.h"

#include "base/ensembles_vus.h"
#include "base/melange.h"
#include "base/operations.h"
#include "bilan/etapes_cibles.h"
#include "jeu/chercher.h"

#include <algorithm>

namespace tavelor {
namespace {

// With three numbers in play or more, each is made of at most four plates of at most 100, so it
// fits in 32 bits.
using Petit = std::uint32_t;

// Sets of `K` numbers explored in this run, sorted, and their hash: exploring a set again that
// was forgotten only meets values met before.
template <std::size_t K, int bits> class Explores {
  public:
    void vider() { vus_.vider(); }

    // Whether the numbers were explored in this run; if not, they are noted as explored.
    bool vu(const Nombres& a) {
        typename EnsemblesVus<Petit, K, bits>::Cle c{};
        for (std::size_t k = 0; k < K; ++k) {
            std::size_t m = k;
            for (; m > 0 && c[m - 1] > static_cast<Petit>(a[k]); --m) {
                c[m] = c[m - 1];
            }
            c[m] = static_cast<Petit>(a[k]);
        }
        std::uint64_t h = 0;
        for (std::size_t k = 0; k < K; ++k) {
            h = melanger(h + c[k]);
        }
        return vus_.vu(c, h);
    }

  private:
    EnsemblesVus<Petit, K, bits> vus_;
};

} // namespace

struct Repondeur::Tables {
    Explores<3, 14> trois;
    Explores<4, 12> quatre;
    Explores<5, 8> cinq;

    void vider() {
        trois.vider();
        quatre.vider();
        cinq.vider();
    }
    bool vu(const Nombres& a, int n) {
        switch (n) {
        case 3:
            return trois.vu(a);
        case 4:
            return quatre.vu(a);
        case 5:
            return cinq.vu(a);
        default:
            return false;
        }
    }
};

namespace {

class Parcours {
  public:
    Parcours(Repondeur::Tables& tables, int bas, std::vector<std::int8_t>& niveaux)
        : tables_(tables), bas_(bas), fin_(bas + static_cast<std::int64_t>(niveaux.size()) - 1),
          hors_(niveaux.size() - 1), niveaux_(niveaux), restants_(static_cast<int>(hors_)) {}

    void lancer(const Nombres& a) {
        for (int k = 0; k < nombre_plaques; ++k) {
            noter(a[k], nombre_plaques);
        }
        if (restants_ > 0) {
            explorer(a, nombre_plaques);
        }
    }

  private:
    // A value met at `niveau` numbers in play; only the first meeting counts. A value out of
    // the range goes to the slot past its end, always taken: late in a run nearly every value
    // has been met, and one branch that is seldom taken then costs less than two.
    void noter(std::int64_t v, int niveau) {
        const auto k = std::min(static_cast<std::uint64_t>(v - bas_), hors_);
        if (niveaux_[k] == 0) {
            niveaux_[k] = static_cast<std::int8_t>(niveau);
            --restants_;
        }
    }

    // The last step, where only the results count: an operation the search leaves out would
    // make a number already in play, and so already met.
    void feuille(std::int64_t x, std::int64_t y) {
        const std::int64_t grand = std::max(x, y), petit = std::min(x, y);
        noter(grand - petit, 1);
        noter(grand + petit, 1);
        noter(grand * petit, 1);
        if (grand >= petit * bas_ && grand < petit * fin_ && grand % petit == 0) {
            noter(grand / petit, 1);
        }
    }

    // True once every target has been met.
    bool explorer(const Nombres& a, int n) {
        if (tables_.vu(a, n)) {
            return false;
        }
        if (n == 3) {
            return trois(a[0], a[1], a[2]) || trois(a[0], a[2], a[1]) || trois(a[1], a[2], a[0]);
        }
        Nombres b{};
        return essayer_paires(a, n, b, [&](const Coup& coup) {
            const std::int64_t r = coup.resultat;
            noter(r, n - 1);
            if (restants_ == 0) {
                return true;
            }
            b[n - 2] = r;
            return explorer(b, n - 1);
        });
    }

    // Three numbers in play: the pair (x, y), then each result with z.
    bool trois(std::int64_t x, std::int64_t y, std::int64_t z) {
        return essayer_operations(x, y, [&](const Coup& coup) {
            const std::int64_t r = coup.resultat;
            noter(r, 2);
            feuille(z, r);
            return restants_ == 0;
        });
    }

    Repondeur::Tables& tables_;
    std::int64_t bas_;
    std::int64_t fin_; // one past the last target
    std::uint64_t hors_;
    std::vector<std::int8_t>& niveaux_; // 0 until met; one slot more, never 0
    int restants_;
};

} // namespace

Repondeur::Repondeur() : tables_(std::make_unique<Tables>()) {}
Repondeur::~Repondeur() = default;

Reponses Repondeur::repondre(const Plaques& plaques, int bas, int haut) {
    Reponses r;
    r.bas = bas;
    r.etapes_plus_court = etapes_sur_cinq_plaques(plaques, bas, haut);

    std::vector<std::int8_t> niveaux(r.etapes_plus_court.size() + 1, 0);
    niveaux.back() = 1;
    tables_->vider();
    Parcours(*tables_, bas, niveaux).lancer(en_jeu(plaques));

    r.etapes_solution.resize(r.etapes_plus_court.size());
    for (std::size_t k = 0; k < r.etapes_solution.size(); ++k) {
        if (niveaux[k] == 0) {
            r.etapes_solution[k] = sans_solution;
            r.etapes_plus_court[k] = sans_solution;
        } else {
            r.etapes_solution[k] = static_cast<std::int8_t>(nombre_plaques - niveaux[k]);
            if (r.etapes_plus_court[k] == sans_solution) {
                r.etapes_plus_court[k] = nombre_plaques - 1;
            }
        }
    }
    return r;
}

} // namespace tavelor
