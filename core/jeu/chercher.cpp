// SPDX-License-Identifier: MIT
// The search tries, for each pair (i, j) in order, subtraction, addition, multiplication and
// division, puts the result after the untouched numbers and descends; the first path that
// meets the target wins. These make it fast without changing which path that is:
// - step texts are written only for the winning path, from the operands kept per level;
// - a set of numbers that was searched to the end without success is remembered, since the
//   same numbers in any order can never succeed later in the same search;
// - three numbers in play first go through a test that can only rule them out, and two are
//   tested in place rather than by one more call;
// - below the first call only a step's result is compared with the target, the numbers it
//   left untouched having been compared one level up;
// - a search still running after a hundred calls asks whether the target can be made at
//   all, which ends at once a draw without a solution; if it can, the search starts again,
//   keeping the failures it has remembered, and explores a set of five numbers only if it can
//   make the target;
// - the tables of failures are the thread's, kept from one search to the next, so that a search
//   neither allocates nor clears more than it uses.
#include "jeu/chercher.h"

#include "base/au_fil.h"
#include "base/coup.h"
#include "base/melange.h"
#include "base/operations.h"
#include "valeurs/cible_atteignable.h"

#include <algorithm>
#include <cassert>
#include <memory>

namespace tavelor {
namespace {

// Calls of a search before it asks whether the target can be made at all. More would spare
// the question to more draws with a solution, but a draw without one pays for every call, and
// a draw that needs all six numbers pays for them before its sets of five are tested. Over the
// pool, 100 costs the fewest instructions: the question on six numbers is cheap next to the
// calls it saves, its tables then serving the tests of five.
constexpr std::int64_t budget_appels = 100;

// Sets of numbers in play that cannot reach the target. A lossy cache: a set stored in an
// occupied slot replaces the one there, and forgetting a set only costs searching it again.
// It starts small, so that the many searches that end quickly pay little for it, and grows as a
// search stores more failures, up to a size that is the same for every input: 2^12 slots of
// 48 bytes for sets of 4 and 5 numbers (192 KiB), and 2^15 slots of 8 bytes for sets of 3
// (256 KiB). At 6 numbers there is only the first call, and at 2 a search is cheaper than a
// look-up.
class EchecsConnus {
  public:
    static constexpr int taille_min = 3;
    static constexpr int taille_max = 5;

    // Forgets every set: the next search has another target or other numbers.
    void vider() {
        trois_.vider();
        grandes_.vider();
    }

    bool contient(const Nombres& a, int n) const {
        if (n == 3) {
            const std::uint64_t cle = cle_trois(a);
            return cle != 0 && trois_.contient(cle);
        }
        const Grande cle = cle_grande(a, n);
        const Grande* c = grandes_.trouver(cle.hachage);
        return c != nullptr && c->valeurs == cle.valeurs;
    }

    void ajouter(const Nombres& a, int n) {
        if (n == 3) {
            const std::uint64_t cle = cle_trois(a);
            if (cle != 0) {
                trois_.ranger(cle, cle);
            }
            return;
        }
        const Grande cle = cle_grande(a, n);
        grandes_.ranger(cle.hachage, cle);
    }

  private:
    struct Grande {
        std::array<std::int64_t, taille_max> valeurs{};
        std::uint64_t hachage = 0; // never 0 for a stored set
    };

    // Direct-mapped slots keyed by a non-zero word, in storage kept for the thread's every
    // search: only the first 2^bits_ slots are in use. The slot count grows eightfold, keeping
    // the sets it holds, each time as many sets have been stored as there are slots, until it
    // reaches 2^bits_max.
    template <typename Valeur, int bits_max> class Table {
      public:
        Table() : slots_(std::make_unique<Valeur[]>(std::size_t{1} << bits_max)) {}

        void vider() {
            bits_ = 0;
            ranges_ = 0;
        }

        const Valeur* trouver(std::uint64_t cle) const {
            if (bits_ == 0) {
                return nullptr;
            }
            const Valeur& v = slots_[place(cle)];
            return cle_de(v) == cle ? &v : nullptr;
        }
        bool contient(std::uint64_t cle) const { return trouver(cle) != nullptr; }

        void ranger(std::uint64_t cle, const Valeur& valeur) {
            if (bits_ == 0 || (bits_ < bits_max && ranges_ >= (std::size_t{1} << bits_))) {
                grandir();
            }
            slots_[place(cle)] = valeur;
            ++ranges_;
        }

      private:
        // In place. A slot's place is the top bits of its key's hash, so with more bits the set
        // of slot k moves to a slot from k * 2^d to k * 2^d + 2^d - 1: going from the last slot
        // down, no set lands on one still to be moved.
        void grandir() {
            const std::size_t ancien = bits_ == 0 ? 0 : std::size_t{1} << bits_;
            bits_ = bits_ == 0 ? 8 : std::min(bits_ + 3, bits_max);
            std::fill(slots_.get() + ancien, slots_.get() + (std::size_t{1} << bits_), Valeur{});
            ranges_ = 0;
            for (std::size_t k = ancien; k-- > 0;) {
                const Valeur v = slots_[k];
                slots_[k] = Valeur{};
                if (const std::uint64_t cle = cle_de(v); cle != 0) {
                    slots_[place(cle)] = v;
                    ++ranges_;
                }
            }
        }

        static std::uint64_t cle_de(std::uint64_t v) { return v; }
        static std::uint64_t cle_de(const Grande& g) { return g.hachage; }
        std::size_t place(std::uint64_t cle) const {
            return static_cast<std::size_t>(melanger(cle) >> (64 - bits_));
        }

        int bits_ = 0;
        std::size_t ranges_ = 0;
        std::unique_ptr<Valeur[]> slots_;
    };

    // Three sorted numbers below 2^21 packed into one word, with a marker bit so that no key is
    // 0; 0 for a set that does not pack, which is then not remembered.
    static std::uint64_t cle_trois(const Nombres& a) {
        std::int64_t x = a[0], y = a[1], z = a[2];
        if (x > y)
            std::swap(x, y);
        if (y > z)
            std::swap(y, z);
        if (x > y)
            std::swap(x, y);
        constexpr std::int64_t borne = std::int64_t{1} << 21;
        if (x < 0 || z >= borne) {
            return 0;
        }
        return (std::uint64_t{1} << 63) | (static_cast<std::uint64_t>(x) << 42) |
               (static_cast<std::uint64_t>(y) << 21) | static_cast<std::uint64_t>(z);
    }

    static Grande cle_grande(const Nombres& a, int n) {
        Grande cle;
        // Insertion sort: at most five numbers.
        for (int k = 0; k < n; ++k) {
            int m = k;
            for (; m > 0 && cle.valeurs[m - 1] > a[k]; --m) {
                cle.valeurs[m] = cle.valeurs[m - 1];
            }
            cle.valeurs[m] = a[k];
        }
        std::uint64_t h = static_cast<std::uint64_t>(n);
        for (int k = 0; k < n; ++k) {
            h = (h ^ static_cast<std::uint64_t>(cle.valeurs[k])) * 0x100000001B3ull;
        }
        cle.hachage = h | 1;
        return cle;
    }

    Table<std::uint64_t, 15> trois_;
    Table<Grande, 12> grandes_;
};

// What a thread's searches reuse from one to the next instead of allocating it each time.
struct Memoire {
    EchecsConnus echecs;
    AtteignableSurSix valeurs;
};

// One per thread, so that searches on several threads never share it.
Memoire& memoire_du_fil() {
    return du_fil<Memoire>();
}

class Recherche {
  public:
    Recherche(std::int64_t cible, Memoire& memoire)
        : cible_(cible), echecs_(memoire.echecs), valeurs_(memoire.valeurs) {
        echecs_.vider();
    }

    // At most `appels` calls below the first, after which the search gives up: interrompue()
    // then tells it apart from a search that went to the end. Below 0: no limit.
    void limiter(std::int64_t appels) {
        restant_ = appels;
        interrompue_ = false;
    }
    bool interrompue() const { return interrompue_; }

    // From now on a set of five numbers is explored only if it can make the target at all: for
    // a search from six numbers, `valeurs_` has just tested them.
    void tester_cinq() { tester_cinq_ = true; }

    // True when the target was met; then niveau() is the count in play at that moment and
    // etape(n) the step made at level n, for n above it.
    bool chercher(const Nombres& a, int n) {
        depart_ = n;
        for (int k = 0; k < n; ++k) {
            if (a[k] == cible_) {
                niveau_ = n;
                return true;
            }
        }
        return n >= 2 && explorer(a, n);
    }

    int niveau() const { return niveau_; }
    const Coup& etape(int n) const { return chemin_[n]; }

  private:
    // The same below the first call, where none of the numbers in play is the target: those
    // that a step leaves untouched were tested one level up, so only its result needs testing.
    bool explorer(const Nombres& a, int n) {
        if (n == 2) {
            return dernier_niveau(a[0], a[1]);
        }
        if (restant_ == 0) {
            interrompue_ = true;
            return false;
        }
        if (restant_ > 0) {
            --restant_;
        }
        const bool memorisable = n >= EchecsConnus::taille_min && n <= EchecsConnus::taille_max;
        if (memorisable && echecs_.contient(a, n)) {
            return false;
        }
        if (n == 3 && !trois_possible(a[0], a[1], a[2])) {
            echecs_.ajouter(a, n);
            return false;
        }
        if (n == 5 && tester_cinq_ && !cinq_possible(a)) {
            echecs_.ajouter(a, n);
            return false;
        }
        Nombres b{};
        const auto paire = [&](int i, int j) {
            if (n == nombre_plaques) {
                paire_ = {i, j};
            }
            return true;
        };
        const bool trouve = essayer_paires(a, n, b, paire, [&](const Coup& etape) {
            chemin_[n] = etape;
            if (etape.resultat == cible_) {
                niveau_ = n - 1;
                return true;
            }
            b[n - 2] = etape.resultat;
            return explorer(b, n - 1) || interrompue_;
        });
        if (trouve) {
            return !interrompue_;
        }
        if (memorisable) {
            echecs_.ajouter(a, n);
        }
        return false;
    }

    // Whether five numbers can make the target: below six, those a step on the pair paire_ left.
    bool cinq_possible(const Nombres& a) {
        if (depart_ == nombre_plaques) {
            return valeurs_.tester_cinq(paire_[0], paire_[1], a[n_cinq - 1]);
        }
        return valeurs_.tester(a, n_cinq, cible_);
    }

    // Whether three numbers, none the target, may make it; false only when they cannot. The
    // pair (x, y) makes r, which the third number z must then turn into the target with one
    // of its operations; each test is multiplied out so that no division is needed, in
    // wrapping arithmetic, where a value that wraps can only let more through.
    bool trois_possible(std::int64_t a0, std::int64_t a1, std::int64_t a2) const {
        const auto t = static_cast<std::uint64_t>(cible_);
        const auto u = [](std::int64_t v) { return static_cast<std::uint64_t>(v); };
        const auto deux = [t](std::uint64_t z, std::uint64_t r) {
            return (z - r == t) | (r - z == t) | (z + r == t) | (z * r == t) | (z == r * t) |
                   (r == z * t) | (r == t);
        };
        // r = g / p, with each test of deux(z, r) multiplied by p.
        const auto quotient = [t](std::uint64_t z, std::uint64_t g, std::uint64_t p) {
            return (p * (z - t) == g) | (g == p * (z + t)) | (g == p * (t - z)) | (z * g == t * p) |
                   (z * p == g * t) | (g == p * z * t) | (g == p * t);
        };
        const auto paire = [&](std::uint64_t x, std::uint64_t y, std::uint64_t z) {
            const std::uint64_t g = std::max(x, y), p = std::min(x, y);
            return deux(z, g - p) | deux(z, g + p) | deux(z, g * p) | quotient(z, g, p);
        };
        // Signed values keep their order through the casts only when none is negative.
        if ((a0 | a1 | a2) < 0) {
            return true;
        }
        return paire(u(a0), u(a1), u(a2)) | paire(u(a0), u(a2), u(a1)) | paire(u(a1), u(a2), u(a0));
    }

    // Two numbers in play, neither the target: one step, and its result tested. Most such pairs
    // cannot make the target at all, so a test without branches, which lets through every pair
    // that can (and a few more), comes first; the steps in order only for those it lets through.
    bool dernier_niveau(std::int64_t x, std::int64_t y) {
        const auto t = static_cast<std::uint64_t>(cible_);
        const auto g = static_cast<std::uint64_t>(std::max(x, y));
        const auto p = static_cast<std::uint64_t>(std::min(x, y));
        const bool possible = (g - p == t) | (g + p == t) | (g * p == t) | (t * p == g);
        if (!possible) {
            return false;
        }
        return essayer_operations(x, y, [&](const Coup& etape) {
            if (etape.resultat != cible_) {
                return false;
            }
            chemin_[2] = etape;
            niveau_ = 1;
            return true;
        });
    }

    std::int64_t cible_;
    int niveau_ = 0;
    std::array<Coup, nombre_plaques + 1> chemin_{};
    EchecsConnus& echecs_;
    AtteignableSurSix& valeurs_;
    static constexpr int n_cinq = 5;
    int depart_ = 0;             // how many numbers the search started from
    std::array<int, 2> paire_{}; // the pair of the step at six numbers being explored
    std::int64_t restant_ = -1;
    bool interrompue_ = false;
    bool tester_cinq_ = false;
};

} // namespace

Pret preter_memoire_recherche() {
    return preter_au_fil<Memoire>();
}

namespace {

void chercher_de(EtatTirage& etat, const Nombres& a, int n, bool faisable) {
    assert(!etat.trouve && std::all_of(etat.etapes.begin(), etat.etapes.end(),
                                       [](const std::string& e) { return e.empty(); }));
    n = std::clamp(n, 0, nombre_plaques);
    Memoire& memoire = memoire_du_fil();
    Recherche recherche(etat.nombre_a_trouver, memoire);
    // Two pool draws in three end within the budget; only the others pay for the test that
    // tells a draw without a solution, and only then are sets of five tested. Starting again
    // from the first call costs little: the sets already searched are remembered as failures.
    recherche.limiter(budget_appels);
    bool trouve = recherche.chercher(a, n);
    if (recherche.interrompue()) {
        if (faisable) {
            memoire.valeurs.admettre(a, n, etat.nombre_a_trouver);
        } else if (!memoire.valeurs.tester(a, n, etat.nombre_a_trouver)) {
            return;
        }
        recherche.limiter(-1);
        recherche.tester_cinq();
        trouve = recherche.chercher(a, n);
    }
    if (!trouve) {
        return;
    }
    etat.trouve = true;
    etat.niveau_trouve = static_cast<std::uint8_t>(recherche.niveau());
    for (int niveau = n; niveau > recherche.niveau(); --niveau) {
        etat.etapes[niveau - 1] = texte_coup(recherche.etape(niveau));
    }
}

} // namespace

void chercher(EtatTirage& etat, const Nombres& a, int n) {
    chercher_de(etat, a, n, false);
}

void chercher_faisable(EtatTirage& etat, const Nombres& a, int n) {
    chercher_de(etat, a, n, true);
}

} // namespace tavelor
