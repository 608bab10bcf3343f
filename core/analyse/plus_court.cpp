// SPDX-License-Identifier: MIT
// A way with the fewest steps, k, uses every step to build the target: its steps combine exactly
// the k + 1 numbers of one subset that makes the target, and no others. So the search is the
// window's, limited to k steps, trying only steps that stay inside one of the subsets that may
// be that one. Skipping the other steps skips no way of k steps, so the first way found is the
// first of the shortest in the window's order.
#include "analyse/plus_court.h"

#include "base/au_fil.h"
#include "base/ensembles_vus.h"
#include "base/melange.h"
#include "base/operations.h"
#include "base/sous_ensembles.h"
#include "jeu/chercher.h"
#include "jeu/solution.h"
#include "valeurs/cible_atteignable.h"
#include "valeurs/sous_ensembles_minimaux.h"

#include <algorithm>
#include <array>
#include <bit>

namespace tavelor {
namespace {

// Which numbers of the start each number in play was made from: bit k for a[k].
using Masques = std::array<std::uint8_t, nombre_plaques>;

// Sets of candidate subsets, bit c for the c-th; at most C(6, 3) = 20 subsets share a size.
using Candidats = std::uint32_t;

// The numbers in play that were made by steps, with what they were made from, as `cle` packs
// them; 2^12 slots of sets that failed.
using Echecs = EnsemblesVus<std::uint64_t, nombre_plaques / 2, 12>;

// One per thread, kept from one search to the next, so that a search neither allocates nor
// clears them: the sets that failed, and the reachability test's tables for the search's own
// questions, apart from those that gave the subsets, which its caller may still be reading.
struct MemoireCourse {
    Echecs echecs;
    TablesValeurs tables;
};

class CourseLimitee {
  public:
    CourseLimitee(std::int64_t cible, int etapes, const std::vector<unsigned>& sous_ensembles)
        : cible_(cible), etapes_(etapes), sous_ensembles_(sous_ensembles),
          echecs_(du_fil<MemoireCourse>().echecs), tables_(du_fil<MemoireCourse>().tables) {
        echecs_.vider();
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

    // The first way of k steps; nullopt when there is none inside the subsets given.
    std::optional<Chemin> chercher(const Nombres& a, int n) {
        Masques m{};
        for (int k = 0; k < n; ++k) {
            m[k] = static_cast<std::uint8_t>(1u << k);
        }
        if (!explorer(a, m, n, tous_, 0)) {
            return std::nullopt;
        }
        return Chemin(chemin_.begin(), chemin_.begin() + etapes_);
    }

  private:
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

    // `faites` steps made; true once the k-th step made the target. A set of numbers in play that
    // failed is remembered, since it fails again however it is reached.
    bool explorer(const Nombres& a, const Masques& m, int n, Candidats candidats, int faites) {
        const bool derniere = faites + 1 == etapes_;
        std::optional<Cle> c;
        if (!derniere && faites > 0) {
            c = cle(a, m, n);
            if (c && echecs_.contient(c->parts, c->hachage)) {
                return false;
            }
        }
        if (peut_reussir(a, m, n, candidats, faites) &&
            explorer_paires(a, m, n, candidats, faites, derniere)) {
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
    // cost far more than the question.
    bool peut_reussir(const Nombres& a, const Masques& m, int n, Candidats candidats, int faites) {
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
            if (cible_atteignable(dedans, p, cible_, tables_)) {
                return true;
            }
        }
        return false;
    }

    bool explorer_paires(const Nombres& a, const Masques& m, int n, Candidats candidats, int faites,
                         bool derniere) {
        Nombres b{};
        Masques mb{};
        Candidats restants = 0;
        // Only steps that stay inside a candidate subset.
        const auto paire = [&](int i, int j) {
            const unsigned u = m[i] | m[j];
            restants = candidats & contenant_[u];
            if (restants == 0) {
                return false;
            }
            sans_paire(m, n, i, j, mb);
            mb[n - 2] = static_cast<std::uint8_t>(u);
            return true;
        };
        return essayer_paires(a, n, b, paire, [&](const Coup& coup) {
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
    }

    std::int64_t cible_;
    int etapes_;
    const std::vector<unsigned>& sous_ensembles_;
    Candidats tous_ = 0;
    std::array<Candidats, nombre_masques> contenant_{};
    std::array<Coup, nombre_plaques> chemin_{};
    Echecs& echecs_;
    TablesValeurs& tables_;
};

// The window's first way, read back from its step texts. It is asked for targets that need all
// six numbers, most often known to be made, so the search skips the test that tells a target
// out of reach; it still finds none for those.
std::optional<Chemin> chemin_fenetre(const Nombres& a, std::uint16_t cible) {
    EtatTirage etat;
    etat.nombre_a_trouver = cible;
    chercher_faisable(etat, a, nombre_plaques);
    if (!etat.trouve) {
        return std::nullopt;
    }
    return chemin_trouve(etat);
}

// `fenetre`, when given, is the window's first way to `cible`: it is the first of the shortest
// whenever it has the fewest steps.
std::optional<Chemin> plus_court_de(const Nombres& a, int n, std::int64_t cible,
                                    const Chemin* fenetre) {
    n = std::clamp(n, 0, nombre_plaques);
    // The window's search can be asked about six numbers and a target it can hold; when four
    // steps do not do, every way takes five, and its first way is the first of the shortest.
    const bool fenetre_sait = n == nombre_plaques && cible >= 1 && cible <= UINT16_MAX;
    const SousEnsemblesMinimaux s =
        sous_ensembles_minimaux(a, n, cible, fenetre_sait ? nombre_plaques - 2 : n - 1);
    if (s.etapes == SousEnsemblesMinimaux::aucune) {
        return std::nullopt;
    }
    if (s.etapes == SousEnsemblesMinimaux::au_dela) {
        if (fenetre != nullptr) {
            return *fenetre;
        }
        return chemin_fenetre(a, static_cast<std::uint16_t>(cible));
    }
    if (s.etapes == 0) {
        return Chemin{};
    }
    if (fenetre != nullptr && fenetre->size() == static_cast<std::size_t>(s.etapes)) {
        return *fenetre;
    }
    return CourseLimitee(cible, s.etapes, s.masques).chercher(a, n);
}

} // namespace

Pret preter_memoire_plus_court() {
    return preter_au_fil<MemoireCourse>();
}

std::optional<Chemin> plus_court(const Nombres& a, int n, std::int64_t cible) {
    return plus_court_de(a, n, cible, nullptr);
}

void ecrire_plus_court(const std::optional<Chemin>& court, Volet& volet) {
    if (!court) {
        volet.ajouter_ligne(ligne_pas_de_solution);
    } else if (court->empty()) {
        volet.ajouter_ligne(ligne_figure_1);
        volet.ajouter_ligne(ligne_figure_2);
    } else {
        ecrire_chemin(*court, volet);
    }
}

std::optional<Chemin> plus_court(const Nombres& a, int n, std::int64_t cible,
                                 const Chemin& fenetre) {
    return plus_court_de(a, n, cible, &fenetre);
}

} // namespace tavelor
