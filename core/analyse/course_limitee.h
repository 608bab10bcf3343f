// SPDX-License-Identifier: MIT
// The search of the shortest ways, limited to a number of steps and to the subsets that may make
// the target: what the shortest and the simplest ways share. A way with the fewest steps, k, uses
// every step to build the target: its steps combine exactly the k + 1 numbers of one subset that
// makes the target, and no others. So the search is the window's, limited to k steps, trying only
// steps that stay inside one of the subsets that may be that one. Skipping the other steps skips
// no way of k steps, so the first way found is the first of the shortest in the window's order.
#pragma once

#include "base/au_fil.h"
#include "base/coup.h"
#include "base/ensembles_vus.h"
#include "base/melange.h"
#include "base/nombres.h"
#include "base/operations.h"
#include "base/sous_ensembles.h"
#include "valeurs/cible_atteignable.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace tavelor::course {

// Which numbers of the start each number in play was made from: bit k for a[k].
using Masques = std::array<std::uint8_t, nombre_plaques>;

// Sets of candidate subsets, bit c for the c-th; at most C(6, 3) = 20 subsets share a size.
using Candidats = std::uint32_t;

// The numbers in play that were made by steps, with what they were made from, as `cle` packs
// them; 2^12 slots of sets that failed.
using Echecs = EnsemblesVus<std::uint64_t, nombre_plaques / 2, 12>;

// Four numbers, sorted, and a value they failed to make within the bound; 2^11 slots. The states
// of four numbers a search tests share many of these.
using EchecsBornes = EnsemblesVus<std::int64_t, 5, 11>;

// One per thread, kept from one search to the next, so that a search neither allocates nor
// clears them: the sets that failed, and the reachability test's tables for the search's own
// questions, apart from those that gave the subsets, which its caller may still be reading; and
// the test on six numbers whose work serves the sets of five that the first step leaves.
struct MemoireCourse {
    Echecs echecs;
    EchecsBornes bornes;
    TablesValeurs tables;
    AtteignableSurSix six;
};

// Sets of shapes a way from all six numbers may have, one bit each.
using Coupes = std::uint64_t;

// The shapes a way from all six numbers may still have, as the table of smallest largest results
// tells them (which splits of the numbers its last steps can combine within the bound), and for
// each subset of the numbers the shapes that a step making it rules out: every step makes a part
// of the way's tree, which lies inside one side of each split the tree is made of.
struct Formes {
    Coupes possibles = ~Coupes{0};
    std::array<Coupes, nombre_masques> exclues{};
};

// How the search ends: at the first way of k steps whose results are all at most `borne`, or,
// going on through them all, at the first of those whose largest result is the smallest (each way
// found lowers the bound below its own largest result, so only a better one is found next).
enum class Fin { premiere, plus_petit_maximum };

class CourseLimitee {
  public:
    CourseLimitee(std::int64_t cible, int etapes, const std::vector<unsigned>& sous_ensembles,
                  std::int64_t borne = infini, Fin fin = Fin::premiere)
        : cible_(cible), etapes_(etapes), borne_(borne), fin_(fin), sous_ensembles_(sous_ensembles),
          echecs_(du_fil<MemoireCourse>().echecs), bornes_(du_fil<MemoireCourse>().bornes),
          tables_(du_fil<MemoireCourse>().tables), six_(du_fil<MemoireCourse>().six) {
        echecs_.vider();
        bornes_.vider();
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

    // `premiere`: the first way the window's search finds from the numbers the search will be
    // given, in their order, or the first of those with k steps in the window's order. Every
    // step the search would take before one of its steps, from the same numbers, leads to no way
    // of k steps: the window's search went through it to the end and found none. So the search
    // starts along it, skipping those. A step of it that the numbers do not offer ends this.
    void apres(const Chemin& premiere) { premiere_ = &premiere; }

    // The way of k steps the search ends on; nullopt when there is none inside the subsets and
    // the bound given. `faite`: the target is known to be made from a[0..n-1], which spares
    // testing it. `formes`, for a way from all six numbers: the shapes it may have; a step that
    // rules out every shape left is not taken.
    std::optional<Chemin> chercher(const Nombres& a, int n, bool faite = false,
                                   const Formes* formes = nullptr) {
        Masques m{};
        for (int k = 0; k < n; ++k) {
            m[k] = static_cast<std::uint8_t>(1u << k);
        }
        const Coupes possibles = formes != nullptr ? formes->possibles : ~Coupes{0};
        if (formes != nullptr) {
            chevauche_ = formes->exclues;
        }
        // With every number of six in one candidate subset, the first step leaves five numbers
        // that must make the target: asked of the six numbers' tables, far sooner than anew.
        // The test on six numbers that readies them costs more than most searches when the
        // target needs all six, as it then does.
        const auto tous_six = [](unsigned u) { return u == six_numeros; };
        six_pret_ = n == nombre_plaques && etapes_ - 1 >= 3 &&
                    std::any_of(sous_ensembles_.begin(), sous_ensembles_.end(), tous_six);
        if (six_pret_ && faite) {
            six_.admettre(a, n, cible_);
        } else if (six_pret_) {
            six_pret_ = six_.tester(a, n, cible_);
        }
        reperer(a, n);
        const bool arret = longueur_premiere_ > 0
                               ? explorer<true>(a, m, n, tous_, possibles, 0, 0)
                               : explorer<false>(a, m, n, tous_, possibles, 0, 0);
        if (fin_ == Fin::plus_petit_maximum) {
            return meilleur_;
        }
        if (!arret) {
            return std::nullopt;
        }
        return Chemin(chemin_.begin(), chemin_.begin() + etapes_);
    }

  private:
    static constexpr unsigned six_numeros = nombre_masques - 1;

    // Where a step stands in the search's order: its pair, then its operation's rank.
    struct Place {
        int i = 0;
        int j = 0;
        int operation = 0;
    };

    // The places of premiere_'s steps, each in the numbers the steps before it leave, as far as
    // they are found there and the search goes.
    void reperer(const Nombres& a, int n) {
        longueur_premiere_ = 0;
        if (premiere_ == nullptr) {
            return;
        }
        Nombres x = a;
        for (const Coup& coup : *premiere_) {
            if (longueur_premiere_ == etapes_ || n < 2) {
                return;
            }
            Nombres b{};
            Place place;
            const bool vu = essayer_paires(
                x, n, b,
                [&](int i, int j) {
                    place.i = i;
                    place.j = j;
                    return true;
                },
                [&](const Coup& c) { return c == coup; });
            if (!vu) {
                return;
            }
            place.operation = rang_operation(coup.signe);
            places_premiere_[static_cast<std::size_t>(longueur_premiere_++)] = place;
            b[n - 2] = coup.resultat;
            x = b;
            --n;
        }
    }

    // The numbers in play that were made by steps, with what they were made from: this decides
    // whether the steps left can succeed, whatever order the steps so far came in. Sorted by
    // subset, which are disjoint; none when a value is too large to pack.
    struct Cle {
        Echecs::Cle parts{};
        std::uint64_t hachage = 0;
    };
    static std::optional<Cle> cle(const Nombres& a, const Masques& m, int n) {
        Cle c;
        std::size_t p = 0;
        for (int k = 0; k < n; ++k) {
            if ((m[k] & (m[k] - 1)) != 0) {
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
        for (const std::uint64_t part : c.parts) {
            c.hachage = (c.hachage ^ part) * 0x100000001B3ull;
        }
        c.hachage = melanger(c.hachage);
        return c;
    }

    // Whether the steps made so far, whose largest result is `haut`, can no longer lead to a way
    // the search still wants: the bound fell to or below it, or below the target.
    bool perdu(std::int64_t haut) const { return haut > borne_ || borne_ < cible_; }

    // `faites` steps made, the largest result `haut`. True when the search stops here: at the
    // first way found, or, going through them all, when the steps made are lost. A set of numbers
    // in play that failed is remembered, since it fails again however it is reached: with no way
    // left whose steps to come stay within the bound, which only falls. `sur_premiere`: the steps
    // made are premiere_'s first ones; a search of its own for the other states, which ask
    // nothing of it.
    template <bool sur_premiere>
    bool explorer(const Nombres& a, const Masques& m, int n, Candidats candidats, Coupes coupes,
                  int faites, std::int64_t haut) {
        const bool derniere = faites + 1 == etapes_;
        std::optional<Cle> c;
        if (!derniere && faites > 0) {
            c = cle(a, m, n);
            if (c && echecs_.contient(c->parts, c->hachage)) {
                return false;
            }
        }
        if (peut_reussir(a, m, n, candidats, faites) &&
            explorer_paires<sur_premiere>(a, m, n, candidats, coupes, faites, derniere, haut)) {
            return true;
        }
        if (c) {
            echecs_.ajouter(c->parts, c->hachage);
        }
        return false;
    }

    // Whether the numbers in play inside some candidate subset can make the target. With the
    // fewest steps, they must all take part, and then they do whenever some of them do: a way
    // using fewer would be shorter. Asked with three steps left or more, where the steps below
    // cost far more than the question. Inline in both searches, along premiere_ and not: out of
    // line, it cost the shortest way 0.4% more instructions over the pool's draws.
    [[gnu::always_inline]] bool peut_reussir(const Nombres& a, const Masques& m, int n,
                                             Candidats candidats, int faites) {
        if (faites == 0 || etapes_ - faites < 3) {
            return true;
        }
        for (std::size_t s = 0; s < sous_ensembles_.size(); ++s) {
            if ((candidats >> s & 1) == 0) {
                continue;
            }
            Nombres dedans{};
            int p = 0;
            for (int k = 0; k < n; ++k) {
                if ((m[k] & ~sous_ensembles_[s]) == 0) {
                    dedans[p++] = a[k];
                }
            }
            const bool atteint = borne_ != infini && fin_ == Fin::premiere && p <= 4
                                     ? dans_la_borne_retenu(dedans.data(), p, cible_)
                                 : faites == 1 && six_pret_ && sous_ensembles_[s] == six_numeros
                                     ? six_.tester_cinq(premier_i_, premier_j_, a[n - 1])
                                     : cible_atteignable(dedans, p, cible_, tables_);
            if (atteint) {
                return true;
            }
        }
        return false;
    }

    // Whether the p numbers (1 to 4) make v, every one of them taking part, with no result above
    // the bound: what a way within it needs of them, far stronger than the unbounded test when the
    // bound is low, and asked from v down, at a few steps a number. True when a number is not
    // positive, which it does not rule on.
    bool dans_la_borne(const std::int64_t* x, int p, std::int64_t v) const {
        if (v <= 0 || std::any_of(x, x + p, [](std::int64_t y) { return y <= 0; })) {
            return true;
        }
        switch (p) {
        case 1:
            return x[0] == v;
        case 2:
            return fait(x[0], x[1], v);
        case 3:
            return trois_dans_la_borne(x[0], x[1], x[2], v);
        default:
            return quatre_dans_la_borne(x, v);
        }
    }

    // dans_la_borne on three positive numbers and a positive value, as every value asked below
    // is: the last step on one number and what one step on the other two makes. Written out,
    // with no check: a search asks it some 500 times a draw.
    bool trois_dans_la_borne(std::int64_t x, std::int64_t y, std::int64_t z, std::int64_t v) const {
        const auto dernier = [&](std::int64_t u, std::int64_t p, std::int64_t q) {
            return un_operande(v, u, [&](std::int64_t w) { return w <= borne_ && fait(p, q, w); });
        };
        return dernier(x, y, z) || dernier(y, x, z) || dernier(z, x, y);
    }

    // The same on four: the last step on one number and what the other three make, or on what
    // two of them make and what the other two make.
    bool quatre_dans_la_borne(const std::int64_t* x, std::int64_t v) const {
        constexpr int uns[4][4] = {{0, 1, 2, 3}, {1, 0, 2, 3}, {2, 0, 1, 3}, {3, 0, 1, 2}};
        for (const auto& g : uns) {
            if (un_operande(v, x[g[0]], [&](std::int64_t z) {
                    return z <= borne_ && trois_dans_la_borne(x[g[1]], x[g[2]], x[g[3]], z);
                })) {
                return true;
            }
        }
        constexpr int paires[3][4] = {{0, 1, 2, 3}, {0, 2, 1, 3}, {0, 3, 1, 2}};
        for (const auto& g : paires) {
            bool trouve = false;
            chaque_resultat(x[g[0]], x[g[1]], [&](std::int64_t y) {
                if (!trouve && y <= borne_) {
                    trouve = un_operande(v, y, [&](std::int64_t z) {
                        return z <= borne_ && fait(x[g[2]], x[g[3]], z);
                    });
                }
            });
            if (trouve) {
                return true;
            }
        }
        return false;
    }

    // dans_la_borne, its failures on four numbers remembered for the search: the bound does not
    // change while they are asked. On the slowest draws a search asks the same four numbers and
    // value again one time in four, and the same three one time in twelve: three are worked out
    // again, which costs less than the look-up and the keeping.
    bool dans_la_borne_retenu(const std::int64_t* x, int p, std::int64_t v) {
        if (p != 4 || v <= 0 || std::any_of(x, x + p, [](std::int64_t y) { return y <= 0; })) {
            return dans_la_borne(x, p, v);
        }
        EchecsBornes::Cle cle{};
        std::copy(x, x + 4, cle.begin());
        std::sort(cle.begin(), cle.begin() + 4);
        cle[4] = v;
        std::uint64_t hachage = 0;
        for (const std::int64_t part : cle) {
            hachage = (hachage ^ static_cast<std::uint64_t>(part)) * 0x100000001B3ull;
        }
        hachage = melanger(hachage);
        if (bornes_.contient(cle, hachage)) {
            return false;
        }
        if (dans_la_borne(cle.data(), 4, v)) {
            return true;
        }
        bornes_.ajouter(cle, hachage);
        return false;
    }

    // Whether one step on x and y, positive, makes v, positive: the quotients told by a product,
    // far cheaper than a division.
    static bool fait(std::int64_t x, std::int64_t y, std::int64_t v) {
        std::int64_t r = 0;
        return v - x == y || x - y == v || y - x == v ||
               (!__builtin_mul_overflow(x, y, &r) && r == v) ||
               (!__builtin_mul_overflow(y, v, &r) && r == x) ||
               (!__builtin_mul_overflow(x, v, &r) && r == y);
    }

    template <bool sur_premiere>
    bool explorer_paires(const Nombres& a, const Masques& m, int n, Candidats candidats,
                         Coupes coupes, int faites, bool derniere, std::int64_t haut) {
        Nombres b{};
        Masques mb{};
        Candidats restants = 0;
        Coupes coupes_restantes = 0;
        // Along premiere_, none of the steps before its own.
        const bool guidee = sur_premiere && faites < longueur_premiere_;
        const Place devant = guidee ? places_premiere_[static_cast<std::size_t>(faites)] : Place{};
        bool sur_sa_paire = false;
        // Only steps that stay inside a candidate subset, and that leave a shape possible.
        const auto paire = [&](int i, int j) {
            if constexpr (sur_premiere) {
                if (guidee && (i < devant.i || (i == devant.i && j < devant.j))) {
                    return false;
                }
                sur_sa_paire = guidee && i == devant.i && j == devant.j;
            }
            const unsigned u = m[i] | m[j];
            restants = candidats & contenant_[u];
            coupes_restantes = coupes & ~chevauche_[u];
            if (restants == 0 || (!derniere && coupes_restantes == 0)) {
                return false;
            }
            sans_paire(m, n, i, j, mb);
            mb[n - 2] = static_cast<std::uint8_t>(u);
            if (faites == 0) {
                premier_i_ = i;
                premier_j_ = j;
            }
            return true;
        };
        return essayer_paires(a, n, b, paire, [&](const Coup& coup) {
            bool suivante = false;
            if constexpr (sur_premiere) {
                if (sur_sa_paire) {
                    const int r = rang_operation(coup.signe);
                    if (r < devant.operation) {
                        return false;
                    }
                    suivante = r == devant.operation;
                }
            }
            if (coup.resultat > borne_) {
                return false;
            }
            chemin_[faites] = coup;
            if (derniere) {
                if (coup.resultat != cible_) {
                    return false;
                }
                if (fin_ == Fin::premiere) {
                    return true;
                }
                // Its other last steps make the same way's largest result: none is better.
                meilleur_ = Chemin(chemin_.begin(), chemin_.begin() + etapes_);
                borne_ = std::max(haut, coup.resultat) - 1;
                return true;
            }
            b[n - 2] = coup.resultat;
            const std::int64_t h = std::max(haut, coup.resultat);
            if (!(suivante
                      ? explorer<true>(b, mb, n - 1, restants, coupes_restantes, faites + 1, h)
                      : explorer<false>(b, mb, n - 1, restants, coupes_restantes, faites + 1, h))) {
                return false;
            }
            return fin_ == Fin::premiere || perdu(haut);
        });
    }

    std::int64_t cible_;
    int etapes_;
    std::int64_t borne_;
    Fin fin_;
    const std::vector<unsigned>& sous_ensembles_;
    Candidats tous_ = 0;
    std::array<Candidats, nombre_masques> contenant_{};
    std::array<Coupes, nombre_masques> chevauche_{}; // the shapes a step on each subset rules out
    std::array<Coup, nombre_plaques> chemin_{};
    std::optional<Chemin> meilleur_;
    Echecs& echecs_;
    EchecsBornes& bornes_;
    TablesValeurs& tables_;
    AtteignableSurSix& six_;
    bool six_pret_ = false;
    const Chemin* premiere_ = nullptr;
    std::array<Place, nombre_plaques> places_premiere_{};
    int longueur_premiere_ = 0;
    int premier_i_ = 0; // the first step's pair, while the search is below it
    int premier_j_ = 0;
};

} // namespace tavelor::course
