// SPDX-License-Identifier: MIT
// The shapes are found from the top down: the table tells which splits of a set a last step can
// combine within the bound, and for one number against the rest, the values the rest must make,
// whose own splits are asked in turn.
#include "analyse/formes.h"

#include "base/operations.h"

#include <algorithm>
#include <array>
#include <bit>
#include <vector>

namespace tavelor {
namespace {

// Whether the subset u has numbers on both sides of the split of m into g and m ^ g.
bool chevauche(Masque u, Masque m, Masque g) {
    return (u & g) != 0 && (u & m & ~g) != 0;
}

// A shape of a way's tree: the split its last step combines, and while one side of it is one
// number, the split the last step on the other side combines, down to three numbers.
struct Forme {
    std::array<Masque, nombre_plaques> ensembles{}; // the set split at each level
    std::array<Masque, nombre_plaques> cotes{};     // its side holding its lowest number
    int niveaux = 0;
};

// Adds to `formes` each shape made of `debut`'s levels then those of a way from exactly the
// numbers of x (three or more) to v within the bound, at most `profondeur` levels down; false
// once they are more than `max_formes`.
bool ajouter_formes(const Sommets& sommets, const Nombres& a, Masque x, std::int64_t v,
                    std::int64_t borne, int profondeur, const Forme& debut,
                    std::vector<Forme>& formes, std::size_t max_formes) {
    const Masque bas = x & -x;
    for (Masque g = (x - 1) & x; g != 0; g = (g - 1) & x) {
        if ((g & bas) == 0) {
            continue;
        }
        Forme forme = debut;
        forme.ensembles[forme.niveaux] = x;
        forme.cotes[forme.niveaux] = g;
        ++forme.niveaux;
        const Masque seul = taille(g) == 1 ? g : taille(x ^ g) == 1 ? x ^ g : 0;
        const Masque reste = x ^ seul;
        if (seul != 0 && taille(reste) >= 3 && profondeur > 1) {
            // One number and the rest: the rest's own last split, for each value it may make.
            const std::size_t avant = formes.size();
            bool assez = true;
            chaque_operande(
                v, a[static_cast<std::size_t>(std::countr_zero(seul))], [&](std::int64_t w) {
                    if (assez && w <= borne && sommets.sommet(reste, w, borne + 1) <= borne) {
                        assez = ajouter_formes(sommets, a, reste, w, borne, profondeur - 1, forme,
                                               formes, max_formes);
                    }
                });
            if (!assez) {
                return false;
            }
            // The same shape from another value is kept once.
            std::vector<Forme> uniques(formes.begin(), formes.begin() + avant);
            for (std::size_t k = avant; k < formes.size(); ++k) {
                const Forme& f = formes[k];
                const bool vue = std::any_of(uniques.begin() + avant, uniques.end(),
                                             [&](const Forme& u) { return u.cotes == f.cotes; });
                if (!vue) {
                    uniques.push_back(f);
                }
            }
            formes = std::move(uniques);
        } else if (sommets.coupe_possible(g, x ^ g, v, borne)) {
            formes.push_back(forme);
        }
        if (formes.size() > max_formes) {
            return false;
        }
    }
    return true;
}

} // namespace

course::Formes formes_possibles(const Sommets& sommets, const Nombres& a, std::int64_t cible,
                                std::int64_t borne) {
    constexpr Masque six = (Masque{1} << nombre_plaques) - 1;
    std::vector<Forme> formes;
    for (int profondeur = 4; profondeur >= 1; --profondeur) {
        formes.clear();
        if (ajouter_formes(sommets, a, six, cible, borne, profondeur, Forme{}, formes, 64)) {
            break;
        }
    }
    course::Formes f;
    if (formes.empty() || formes.size() > 64) {
        return f; // not when the table found a way; then nothing is ruled out
    }
    f.possibles =
        formes.size() == 64 ? ~course::Coupes{0} : (course::Coupes{1} << formes.size()) - 1;
    for (Masque u = 1; u < six; ++u) {
        for (std::size_t k = 0; k < formes.size(); ++k) {
            const Forme& forme = formes[k];
            for (int n = 0; n < forme.niveaux; ++n) {
                const Masque x = forme.ensembles[static_cast<std::size_t>(n)];
                if ((u & x) == u && u != x &&
                    chevauche(u, x, forme.cotes[static_cast<std::size_t>(n)])) {
                    f.exclues[u] |= course::Coupes{1} << k;
                }
            }
        }
    }
    return f;
}

} // namespace tavelor
